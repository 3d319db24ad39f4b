#include "app/velu1.h"

#include "app/PolaDanych.h"
#include "app/ZakladkaE.h"
#include "app/ZakladkaOceny.h"
#include "app/ZakladkaOptymalizacji.h"
#include "app/ZakladkaQ.h"
#include "app/velu1_oblicz.h"
#include "app/velu1_obliczU.h"
#include "app/velu1_optymalizacja.h"
#include "app/velu1_pomocnicze.h"
#include "app/velu1_projekt.h"
#include "app/Przeciaganie.h"
#include "app/velu1_poTermomodernizacji.h"
#include "app/velu1_pomoceWprowadzania.h"
#include "app/velu1_stacje.h"
#include "app/velu1_trybyPracy.h"
#include "app/velu1_walidacja.h"
#include "app/velu1_wyczysc.h"
#include "app/velu1_zrodloCiepla.h"
#include "auxiliary/okna/velu10.h"
#include "auxiliary/okna/velu6.h"
#include "calc/OrientacjaOkien.h"
#include "calc/WierszePrzegrod.h"
#include "platform/base/Errors.h"
#include "platform/services/InstallDirectory.h"
#include "platform/services/Program.h"
#include "platform/services/ProgramInfo.h"
#include "platform/services/Services.h"
#include "platform/services/ShowHelp.h"
#include "platform/ui/NowaKontrolka.h"
#include "reports/okna/drukuj_do_UT.h"
#include "reports/okna/wydruk.h"

namespace orvik {

TForm1* Form1 = nullptr;

TForm1::TForm1() : TForm("Form1")
{
    SetCaption(nazwaProgramu);
    SetClientSize(726, 508);
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);

    UtworzMenu();
    UtworzZakladki();
    ZbudujFormularz(*this, TabelaPolDanych(), {{sFormalne, TabSheet0}, {sObliczenia, TabSheet1}});
    UtworzZakladkiWynikow();
    UtworzWspolpracownikow();
    PodlaczZdarzenia();

    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
}

TForm1::~TForm1() = default;

// In the order they need each other; each is given the window, its parts and the collaborators it
// works with.
void TForm1::UtworzWspolpracownikow()
{
    tryby_ = std::make_unique<TrybyPracy>(*this, *Tylkooptymalizacja1, *Podpowiedzi1, *Uproszczona, *Dokladna);
    stacje_ = std::make_unique<StacjeMeteorologiczne>(*this, [this] { Edit89Change(); });
    zrodloCiepla_ = std::make_unique<ZrodloCiepla>(*this, *stacje_);
    walidacja_ = std::make_unique<WalidacjaDanych>(*this, *PageControl1, *Uproszczona, *stacje_);
    optymalizacja_ = std::make_unique<OptymalizacjaPrzegrod>(*this);
    ocena_ = std::make_unique<OcenaPoTermomodernizacji>(*this, *TabSheet19);
    obliczenia_ = std::make_unique<SekwencjaObliczen>(*this, *walidacja_, *zrodloCiepla_, *optymalizacja_, *ocena_);
    czyszczenie_ = std::make_unique<CzyszczenieProjektu>(*this, *stacje_);
    projekt_ = std::make_unique<PoleceniaProjektu>(*this, *czyszczenie_);
    pomocnicze_ = std::make_unique<ProgramyPomocnicze>(*this);
    kalkulatorU_ = std::make_unique<OtwieranieKalkulatoraU>(*this);
    pomoce_ = std::make_unique<PomoceWprowadzania>(*this, *Podpowiedzi1);
    przeciaganie_ = std::make_unique<PrzeciaganiePudel>(*this);
}

void TForm1::UtworzMenu()
{
    auto* menu = new TMainMenu(this, "MainMenu1");
    auto odstep = [menu](NazwaKontrolki<KlasaKontrolki::PozycjaMenu> nazwa) { new TMenuItem(menu, nazwa, ""); };

    auto* pliki = new TMenuItem(menu, velu1::Pliki1, "Projekty");
    new TMenuItem(pliki, velu1::Nowy1, "Nowy");
    Otwrz1 = new TMenuItem(pliki, velu1::Otwrz1, "Otwórz");
    new TMenuItem(pliki, velu1::Zapisz1, "Zapisz");
    auto* zapiszDlaIRu = new TMenuItem(pliki, velu1::ZapiszdlaiRu1, "Zapisz dla iRu <= 2.1.5");
    // The other program's project format is described nowhere: a file written in a format made up
    // here would be read by no program.
    zapiszDlaIRu->SetEnabled(false);
    zapiszDlaIRu->SetHint("Niedostępne|Zapis projektu dla starszych wersji programu iRu nie jest dostępny.");
    new TMenuItem(pliki, velu1::Koniec1, "Koniec");

    auto* wydruki = new TMenuItem(menu, velu1::Wydruki1, "Wydruki");
    new TMenuItem(wydruki, velu1::Ustawienia1, "Ustawienia drukarki");
    new TMenuItem(wydruki, velu1::Drukuj1, "Analiza energetyczna");
    new TMenuItem(wydruki, velu1::DrukujdoiRuUT1, "Drukuj do iRu UT");

    auto* pomoc = new TMenuItem(menu, velu1::Pomoc1, "Pomoc");
    Pomoc2 = new TMenuItem(pomoc, velu1::Pomoc2, "Pomoc");
    new TMenuItem(pomoc, velu1::Oprogramie1, "O programie");

    odstep(velu1::N1);
    auto* trybPracy = new TMenuItem(menu, velu1::Trybpracy1, "Tryb pracy");
    Tylkooptymalizacja1 = new TMenuItem(trybPracy, velu1::Tylkooptymalizacja1, "Tylko optymalizacja przegród");
    Podpowiedzi1 = new TMenuItem(trybPracy, velu1::Podpowiedzi1, "Podpowiedzi");
    Podpowiedzi1->SetChecked(true);

    odstep(velu1::N2);
    auto* metoda = new TMenuItem(menu, velu1::Metodaobliczeniowa1, "Metoda obliczeniowa");
    Uproszczona = new TMenuItem(metoda, velu1::Uproszczona, "Uproszczona");
    Dokladna = new TMenuItem(metoda, velu1::Dokladna, "Dokładna");
    for (TMenuItem* item : {Uproszczona, Dokladna}) {
        item->SetRadioItem(true);
        item->SetGroupIndex(1);
    }
    Uproszczona->SetChecked(true);

    odstep(velu1::N3);
    auto* pomocnicze = new TMenuItem(menu, velu1::Pomocnicze, "Programy pomocnicze");
    Wspczynnikprzenikaniaciepa1 = new TMenuItem(pomocnicze, velu1::Wspczynnikprzenikaniaciepa1, "Współczynnik przenikania ciepła");
    new TMenuItem(pomocnicze, velu1::Analizawymianypowietrza1, "Analiza wymiany powietrza");
    new TMenuItem(pomocnicze, velu1::Kalkulatorpowierzchni1, "Kalkulator powierzchni");
    new TMenuItem(pomocnicze, velu1::Estymatorpowierzchniprzegrd1, "Estymator powierzchni przegród");

    odstep(velu1::N4);
    KALKULATOR1 = new TMenuItem(menu, velu1::KALKULATOR1, "KALKULATOR");
    odstep(velu1::N5);
    auto* oblicz1 = new TMenuItem(menu, velu1::Oblicz1, "OBLICZ");
    oblicz1->SetDefault(true);
}

void TForm1::UtworzZakladki()
{
    StatusBar1 = new TStatusBar(this, "StatusBar1");
    StatusBar1->SetAlign(alBottom);
    StatusBar1->SetAutoHint(true);

    PageControl1 = NowaKontrolka(this, velu1::PageControl1);
    PageControl1->SetAlign(alClient);
    auto zakladka = [this](NazwaStrony nazwa, const std::string& tytul) {
        auto* strona = NowaKontrolka(PageControl1, nazwa);
        strona->SetCaption(tytul);
        return strona;
    };
    TabSheet0 = zakladka(velu1::TabSheet0, "Dane formalne");
    TabSheet1 = zakladka(velu1::TabSheet1, "Dane do obliczeń");
    TabSheet2 = zakladka(velu1::TabSheet2, "Obliczenie E");
    TabSheet3 = zakladka(velu1::TabSheet3, "Obliczenie Q");
    TabSheet4 = zakladka(velu1::TabSheet4, "Optymalizacja przegród");
    TabSheet19 = zakladka(velu1::TabSheet19, "Ocena budynku");
    // A result tab is shown only while its results are current.
    for (TTabSheet* wyniki : {TabSheet2, TabSheet3, TabSheet4, TabSheet19}) wyniki->SetTabVisible(false);
}

// Every result tab from its table, in one place.
void TForm1::UtworzZakladkiWynikow()
{
    ZbudujFormularz(*this, TabelaZakladkiE(), {{sZakladkaE, TabSheet2}}, MetrykiZakladkiE());
    ZbudujFormularz(*this, TabelaZakladkiQ(), {{sZakladkaQ, TabSheet3}});
    UtworzZakladkeOceny(*this, *TabSheet19);
    UtworzZakladkeOptymalizacji(*this, *TabSheet4);
}

void TForm1::FormCreate()
{
    SetCaption(nazwaProgramu);
    std::optional<std::filesystem::path> katalog;
    try {
        InstallLocations miejsca = DefaultInstallLocations();
        // Without its catalogues of stations and insulation materials the program cannot compute
        // or optimise: that is no installation.
        miejsca.requiredFiles = {"Temp.dta", "MatDoc.dta"};
        katalog = PrepareProgramDirectory(miejsca);
    } catch (const EInOutError& e) {
        ShowMessage(" - Błąd", e.what(), MsgIcon::Error);
        Application->Terminate();
        return;
    }
    if (!katalog) {
        ShowMessage(" - Niepoprawna instalacja", "Program nie został poprawnie zainstalowany na tym komputerze!",
                    MsgIcon::Warning);
        Application->Terminate();
        return;
    }
    katalogProgramu = katalog->string();
    zainstalowany_ = true;
    PageControl1->SetActivePage(TabSheet0);
    stacje_->WczytajListeStacji();
    UstawOrientacjeOkien();
}


void TForm1::UstawOrientacjeOkien()
{
    const int liczbaOrientacji = static_cast<int>(OrientacjeOkien().size());
    for (const WierszPrzegrody& w : WierszeRodzaju(RodzajPrzegrody::Okno))
        Lista(*w.orientacja)->SetItemIndex((w.numer - 1) % liczbaOrientacji);
}

void TForm1::FormShow()
{
    // The main window is hidden and shown again around several modal windows: the command-line
    // project is opened at the first showing only.
    if (!pierwszePokazanie || argumentyProgramu.empty()) return;
    pierwszePokazanie = false;
    projekt_->OtworzPlik(argumentyProgramu.front());
}

void TForm1::ComboBox2Change() { stacje_->PokazWybrana(); }

void TForm1::BitBtn1Click() { stacje_->DodajStacje(); }

void TForm1::BitBtn2Click() { stacje_->UsunWybrana(); }

void TForm1::Nowy1Click() { projekt_->Nowy(); }

void TForm1::Otwrz1Click() { projekt_->Otworz(); }

void TForm1::Tylkooptymalizacja1Click() { tryby_->PrzelaczTylkoOptymalizacje(); }

void TForm1::Podpowiedzi1Click() { tryby_->PrzelaczPodpowiedzi(); }

void TForm1::UproszczonaClick() { tryby_->WybierzUproszczona(); }

void TForm1::DokladnaClick() { tryby_->WybierzDokladna(); }

void TForm1::Edit17Change() { pomoce_->SumujPowierzchnieScian(); }

void TForm1::Edit34Change() { pomoce_->SumujPowierzchnieOkien(); }

void TForm1::Edit73Change() { pomoce_->SumujStrumienPowietrza(); }

void TForm1::KopiujPoleAdresu(TEdit& zrodlo, TEdit& cel) { cel.SetText(zrodlo.Text()); }

void TForm1::ObliczClick() { obliczenia_->Oblicz(); }

void TForm1::RadioGroup1Click() { zrodloCiepla_->PokazKosztyTrybu(); }

void TForm1::ComboBoxProdukcjaCieplaChange() { zrodloCiepla_->UstawProdukcjeCiepla(); }

void TForm1::ComboBox4Change() { zrodloCiepla_->UstawPaliwo(); }

void TForm1::Edit89Change() { zrodloCiepla_->ObliczCeneCieplowni(); }

void TForm1::Edit102Change() { zrodloCiepla_->SumujKosztyKotlowni(); }

void TForm1::Koniec1Click() { Close(); }

void TForm1::Ustawienia1Click() { Services::printerSetup().setup(); }

void TForm1::Drukuj1Click() { Form30->ShowModal(); }

void TForm1::DrukujdoiRuUT1Click() { DrukujDoUT->ShowModal(); }

void TForm1::Pomoc2Click() { ShowHelp(std::nullopt); }

void TForm1::Oprogramie1Click() { Form6->ShowModal(); }

void TForm1::KALKULATOR1Click() { UruchomKalkulator(); }

void TForm1::Wspczynnikprzenikaniaciepa1Click() { kalkulatorU_->ObliczUBezPrzegrody(); }

void TForm1::Button2Click(const WierszPrzegrody& przegroda) { kalkulatorU_->ObliczU(przegroda); }

void TForm1::Analizawymianypowietrza1Click() { pomocnicze_->AnalizaWymianyPowietrza(CelPrzeslania::Nigdzie); }

void TForm1::BitBtn18Click() { pomocnicze_->AnalizaWymianyPowietrza(CelPrzeslania::OknoGlowne); }

void TForm1::Kalkulatorpowierzchni1Click() { pomocnicze_->KalkulatorPowierzchni(); }

void TForm1::Estymatorpowierzchniprzegrd1Click() { pomocnicze_->EstymatorPowierzchni(); }

} // namespace orvik
