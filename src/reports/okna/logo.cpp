#include "reports/okna/logo.h"

#include "platform/base/Errors.h"
#include "platform/services/Program.h"

namespace orvik {

TForm28* Form28 = nullptr;

using namespace logo;

namespace {

const char* const NazwaPlikuFirmy = "danefirmy.dta";

void Blad(const std::string& tekst) { ShowMessage(" - Błąd", tekst, MsgIcon::Error); }

} // namespace

const TabelaFormy& TForm28::Tabela()
{
    enum : int { pDane };
    static const TabelaFormy tabela = {
        {.nazwa = Panel1, .id = pDane, .obszar = {8, 8, 402, 288}},
        {.nazwa = Label4, .rodzic = pDane, .podpis = "Nazwa:", .obszar = {12, 12}},
        {.nazwa = Edit4, .rodzic = pDane, .obszar = {12, 28, 378, 21}},
        {.nazwa = Label1, .rodzic = pDane, .podpis = "Miejscowość:", .obszar = {12, 56}},
        {.nazwa = Edit1, .rodzic = pDane, .obszar = {12, 72, 378, 21}},
        {.nazwa = Label2, .rodzic = pDane, .podpis = "Ulica:", .obszar = {12, 100}},
        {.nazwa = Edit2, .rodzic = pDane, .obszar = {12, 116, 378, 21}},
        {.nazwa = Label3, .rodzic = pDane, .podpis = "Telefon:", .obszar = {12, 144}},
        {.nazwa = Edit3, .rodzic = pDane, .obszar = {12, 160, 378, 21}},
        {.nazwa = BitBtn1, .rodzic = pDane, .podpis = "Logo", .obszar = {12, 196, 105, 33}},
        {.nazwa = Button1, .rodzic = pDane, .podpis = "Czyść logo", .obszar = {12, 236, 105, 25}},
        {.nazwa = Image1, .rodzic = pDane, .obszar = {132, 192, 258, 129}},
        {.nazwa = BitBtn2, .podpis = "OK", .obszar = {168, 304, 82, 31}, .wynik = mrOk},
    };
    return tabela;
}

TForm28::TForm28()
    : TForm("Form28"),
      OpenPictureDialog1{"ORVIK - logo firmy",
                         "Obrazy (*.jpg;*.jpeg;*.bmp;*.png;*.gif)|*.jpg;*.jpeg;*.bmp;*.png;*.gif|"
                         "Wszystkie pliki (*.*)|*.*",
                         "", "", ""}
{
    SetCaption("ORVIK - dane firmy");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(418, 343);
    ZbudujFormularz(*this, *this, Tabela());
    Kontrolka(*this, Image1)->SetStretch(true);
    Kontrolka(*this, BitBtn1)->OnClick = [this] { BitBtn1Click(); };
    Kontrolka(*this, Button1)->OnClick = [this] { Button1Click(); };
    OnCreate = [this] { WczytajDaneFirmy(); };
    OnDestroy = [this] { ZapiszDaneFirmy(); };
}

DaneFirmy TForm28::Dane() const
{
    return {Kontrolka(*this, Edit1)->Text(), Kontrolka(*this, Edit2)->Text(), Kontrolka(*this, Edit3)->Text(),
            OpenPictureDialog1.fileName, Kontrolka(*this, Edit4)->Text()};
}

const RgbImage& TForm28::Logo() const { return Kontrolka(*this, Image1)->Picture(); }

void TForm28::WczytajDaneFirmy()
{
    try {
        wczytany_ = WczytajPlikFirmy(PlikProgramu(NazwaPlikuFirmy));
    } catch (const EInOutError& e) {
        // Never written over at the end: what it holds is not known.
        wczytany_ = {{}, TekstPliku::Nieczytelny()};
        Blad(e.what());
        return;
    }
    const DaneFirmy& dane = wczytany_.dane;
    // Every field is in place before the picture is tried: a logo that fails to load loses
    // nothing else.
    Kontrolka(*this, Edit1)->SetText(dane.miejscowosc);
    Kontrolka(*this, Edit2)->SetText(dane.ulica);
    Kontrolka(*this, Edit3)->SetText(dane.telefon);
    Kontrolka(*this, Edit4)->SetText(dane.nazwa);
    OpenPictureDialog1.fileName = dane.logo;
    TImage& obraz = *Kontrolka(*this, Image1);
    obraz.Clear();
    if (dane.logo.empty()) return;
    try {
        obraz.LoadFromFile(dane.logo);
    } catch (const EInOutError& e) {
        Blad(e.what());
    }
}

void TForm28::ZapiszDaneFirmy()
{
    try {
        ZapiszPlikFirmy(PlikProgramu(NazwaPlikuFirmy), wczytany_, Dane());
    } catch (const EInOutError& e) {
        Blad(e.what());
    }
}

void TForm28::BitBtn1Click()
{
    const auto wybrany = Services::files().openPicture(OpenPictureDialog1);
    if (!wybrany) return;
    try {
        Kontrolka(*this, Image1)->LoadFromFile(*wybrany);
    } catch (const EInOutError& e) {
        // The path stays with the picture that is still shown.
        Blad(e.what());
        return;
    }
    OpenPictureDialog1.fileName = *wybrany;
}

void TForm28::Button1Click()
{
    Kontrolka(*this, Image1)->Clear();
    OpenPictureDialog1.fileName.clear();
}

} // namespace orvik
