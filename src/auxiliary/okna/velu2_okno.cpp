// The U-value calculator's commands around the calculation: the layer list, the code table, the
// formal data, sending the result and the menu.
#include "auxiliary/okna/duzySchematPrzegrody.h"
#include "auxiliary/okna/katalogPrzegrod.h"
#include "auxiliary/okna/velu2.h"
#include "auxiliary/okna/velu3.h"
#include "auxiliary/okna/velu4.h"
#include "auxiliary/okna/velu6.h"
#include "calc/NazwyOknaGlownego.h"

#include "platform/services/Services.h"
#include "platform/services/ShowHelp.h"
#include "platform/ui/PokazZamiast.h"

namespace orvik {

using namespace velu2;

void TForm2::UtworzMenu()
{
    MainMenu1 = new TMainMenu(this, "MainMenu1");
    const auto polecenie = [](TMenuItem* item, std::function<void()> handler) {
        item->OnClick = std::move(handler);
        return item;
    };
    Projekty1 = new TMenuItem(MainMenu1, velu2::Projekty1, "Projekty");
    Nowy1 = polecenie(new TMenuItem(Projekty1, velu2::Nowy1, "Nowy"), [this] { Nowy1Click(); });
    Otwrz1 = polecenie(new TMenuItem(Projekty1, velu2::Otwrz1, "Otwórz"), [this] { Otwrz1Click(); });
    Zapisz1 = polecenie(new TMenuItem(Projekty1, velu2::Zapisz1, "Zapisz"), [this] { ZapiszProjektU(); });
    Koniec1 = polecenie(new TMenuItem(Projekty1, velu2::Koniec1, "Koniec"), [this] { Close(); });
    Wydruki1 = new TMenuItem(MainMenu1, velu2::Wydruki1, "Wydruki");
    Ustawienia1 = polecenie(new TMenuItem(Wydruki1, velu2::Ustawienia1, "Ustawienia"), [] { Services::printerSetup().setup(); });
    Drukuj2 = polecenie(new TMenuItem(Wydruki1, velu2::Drukuj2, "Drukuj"), [this] {
        if (oknoGlowne_.wydruk) oknoGlowne_.wydruk();
    });
    Pomoc1 = new TMenuItem(MainMenu1, velu2::Pomoc1, "Pomoc");
    Pomoc2 = polecenie(new TMenuItem(Pomoc1, velu2::Pomoc2, "Pomoc"), [] { ShowHelp(100); });
    f1 = polecenie(new TMenuItem(Pomoc1, velu2::f1, "O programie"), [] { Form6->ShowModal(); });
    PRZEGRODYTYPOWE1 = polecenie(new TMenuItem(MainMenu1, velu2::PRZEGRODYTYPOWE1, "PRZEGRODY TYPOWE"), [] { Form41->ShowModal(); });
    KALKULATOR1 = polecenie(new TMenuItem(MainMenu1, velu2::KALKULATOR1, "KALKULATOR"), [this] {
        if (oknoGlowne_.kalkulator) oknoGlowne_.kalkulator();
    });
    StatusBar1 = new TStatusBar(this, "StatusBar1");
    StatusBar1->SetAlign(alBottom);
}

void TForm2::PokazMaterialy(int zamiana)
{
    zamianaWarstwy = zamiana;
    PokazZamiast(*this, *Form3);
}

void TForm2::PodlaczWarstwy()
{
    Kontrolka(*this, BitBtn2)->OnClick = [this] { PokazMaterialy(0); };
    Kontrolka(*this, BitBtn9)->OnClick = [this] {
        if (liczbaWarstw > 0 && Kontrolka(*this, SG1)->Row() < liczbaWarstw) PokazMaterialy(1);
    };
    Kontrolka(*this, BitBtn3)->OnClick = [this] {
        if (liczbaWarstw != 0) Form4->ShowModal();
    };
    Kontrolka(*this, BitBtn6)->OnClick = [this] { PrzesunWarstwe(-1); };
    Kontrolka(*this, BitBtn7)->OnClick = [this] { PrzesunWarstwe(1); };
    Kontrolka(*this, Button1)->OnClick = [this] { Kontrolka(*this, Panel8)->SetVisible(true); };
    Kontrolka(*this, BitBtn5)->OnClick = [this] { Kontrolka(*this, Panel8)->SetVisible(false); };
    Kontrolka(*this, BitBtn1)->OnClick = [this] { BitBtn1Click(); };
}

// The selected layer changes place with its neighbour, its name, λ, d, code and the other λ with
// it; the layer numbers stay where they are.
void TForm2::PrzesunWarstwe(int przesuniecie)
{
    TStringGrid* sg1 = Kontrolka(*this, SG1);
    TStringGrid* sg2 = Kontrolka(*this, SG2);
    const int r = sg1->Row();
    const int cel = r + przesuniecie;
    if (r < 0 || r >= liczbaWarstw || cel < 0 || cel >= liczbaWarstw) return;
    for (int k = 1; k <= 4; ++k) {
        const std::string tekst = sg1->Cells(k, r);
        sg1->SetCells(k, r, sg1->Cells(k, cel));
        sg1->SetCells(k, cel, tekst);
    }
    const std::string inna = sg2->Cells(0, r);
    sg2->SetCells(0, r, sg2->Cells(0, cel));
    sg2->SetCells(0, cel, inna);
    sg1->SetRow(cel);
}

void TForm2::BitBtn1Click()
{
    if (!oknoGlowne_.pola || !oknoGlowne_.kodPrzegrodyU) return;
    const std::optional<NazwaEdycji> pole = PoleUPrzegrody(oknoGlowne_.kodPrzegrodyU());
    if (!pole) return;
    // The result shown, computed or opened from a file; the reset's figure (also after a refused
    // calculation) is no U of this partition, nor is a file's empty one.
    const std::string uk = Kontrolka(*this, Label30)->Caption();
    if (!WynikUObliczony(uk)) {
        ShowMessage(" - Błąd", "Brak wyniku do przesłania - najpierw oblicz współczynnik Uk przyciskiem \"OBLICZ U\".",
                    MsgIcon::Error);
        Kontrolka(*this, BitBtn4)->SetFocus();
        return;
    }
    oknoGlowne_.pola->przyjmij({{*pole, uk}});
}

void TForm2::PodlaczDaneFormalne()
{
    const auto glowne = [this](NazwaPola pole) { return TekstGlownego(pole); };
    const auto para = [glowne](NazwaEdycji a, NazwaEdycji b) { return glowne(a) + " " + glowne(b); };
    const auto ustaw = [this](NazwaKontrolki<KlasaKontrolki::Edycja> pole, const std::string& tekst) {
        Kontrolka(*this, pole)->SetText(tekst);
    };
    Kontrolka(*this, BitBtnWstawInwestora)->OnClick = [=] {
        ustaw(EditNazwaInwestora, glowne(velu1::EInwest));
        ustaw(EditUlicaInwestora, para(velu1::Edit9, velu1::Edit10));
        ustaw(EditMiejscowoscInwestora, para(velu1::Edit8, velu1::Edit7));
    };
    Kontrolka(*this, BitBtnWstawProjektanta)->OnClick = [=, this] {
        const FirmaProjektanta firma = oknoGlowne_.firma ? oknoGlowne_.firma() : FirmaProjektanta{};
        ustaw(EditFirmaProjektanta, firma.nazwa);
        ustaw(EditUlicaProjektanta, firma.ulica);
        ustaw(EditMiejscowoscProjektanta, firma.miejscowosc);
        ustaw(EditImieProjektanta, glowne(velu1::EImie));
        ustaw(EditUprawnieniaProjektanta, glowne(velu1::EUpraw));
    };
    Kontrolka(*this, BitBtnWstawObiekt)->OnClick = [=] {
        ustaw(EditTypObiektu, glowne(velu1::EditTypObiektu));
        ustaw(EditUlicaObiektu, para(velu1::Edit3, velu1::Edit4));
        ustaw(EditMiejscowoscObiektu, para(velu1::Edit2, velu1::Edit1));
    };
    Kontrolka(*this, BitBtnWstawPozostale)->OnClick = [=, this] {
        ustaw(EditTytulProjektu, glowne(velu1::EditTytulProjektu));
        Kontrolka(*this, MaskEditData)->SetText(glowne(velu1::MaskEdit1));
    };
    Kontrolka(*this, BitBtnWstawWeryfikatora)->OnClick = [=] {
        ustaw(EditWeryfikator, glowne(velu1::EditSprawdzajacy));
        ustaw(EditUprawnieniaWeryfikatora, glowne(velu1::EditUprawnieniaSprawdzajacego));
    };
    Kontrolka(*this, BitBtn10)->OnClick = [this] { BitBtn10Click(); };
}

void TForm2::BitBtn10Click()
{
    const TImage* schemat = Kontrolka(*this, ImageSchemat);
    if (schemat->Empty()) return;
    Form42->PokazSchemat(*schemat);
}

} // namespace orvik
