#pragma once
// The main window: the building data live in its fields, the results in its result tabs, and
// every command of the program starts from its menu. The window builds its controls and attaches
// its handlers; each handler hands its work to the collaborator of that job (the velu1_*.h
// headers), which the window owns and gives what it needs.
#include "calc/NazwyOknaGlownego.h"
#include "platform/ui/Formularz.h"

#include <memory>

namespace orvik {

class CzyszczenieProjektu;
class OcenaPoTermomodernizacji;
class OptymalizacjaPrzegrod;
class OtwieranieKalkulatoraU;
class PoleceniaProjektu;
class PomoceWprowadzania;
class ProgramyPomocnicze;
class PrzeciaganiePudel;
class SekwencjaObliczen;
class StacjeMeteorologiczne;
class TrybyPracy;
class WalidacjaDanych;
class ZrodloCiepla;
struct WierszPrzegrody;

class TForm1 : public TForm {
public:
    TForm1();
    ~TForm1() override;

    TPageControl* PageControl1;
    TTabSheet* TabSheet0;
    TTabSheet* TabSheet1;
    TTabSheet* TabSheet2;
    TTabSheet* TabSheet3;
    TTabSheet* TabSheet4;
    TTabSheet* TabSheet19;
    TStatusBar* StatusBar1;

    TMenuItem* Otwrz1;
    TMenuItem* Pomoc2;
    TMenuItem* KALKULATOR1;
    TMenuItem* Tylkooptymalizacja1;
    TMenuItem* Podpowiedzi1;
    TMenuItem* Uproszczona;
    TMenuItem* Dokladna;
    TMenuItem* Wspczynnikprzenikaniaciepa1;

    // False when the program's directory could not be prepared: the start-up then ends.
    bool Zainstalowany() const { return zainstalowany_; }

    // The building data's controls by their typed names (calc/NazwyOknaGlownego.h), e.g.
    // Edyta(velu1::Edit17): a name of another class does not compile.
    TEdit* Edyta(NazwaEdycji nazwa) const { return Kontrolka(*this, nazwa); }
    TEdit* Edyta(NazwaKontrolki<KlasaKontrolki::Data> nazwa) const { return Kontrolka(*this, nazwa); }
    TComboBox* Lista(NazwaListy nazwa) const { return Kontrolka(*this, nazwa); }
    TCheckBox* PoleWyboru(NazwaPolaWyboru nazwa) const { return Kontrolka(*this, nazwa); }
    TLabel* Etykieta(NazwaEtykiety nazwa) const { return Kontrolka(*this, nazwa); }
    TGroupBox* Ramka(NazwaRamki nazwa) const { return Kontrolka(*this, nazwa); }
    TBitBtn* Przycisk(NazwaPrzycisku nazwa) const { return Kontrolka(*this, nazwa); }
    TStringGrid* Siatka(NazwaSiatki nazwa) const { return Kontrolka(*this, nazwa); }
    // A typed name of another class does not reach an edit.
    template <KlasaKontrolki K> TEdit* Edyta(NazwaKontrolki<K>) const = delete;

    // Window rows 1 to 32 face S, W, N, E, S-W, N-W, N-E, S-E in turn.
    void UstawOrientacjeOkien();

    // The collaborators, for the code that runs their steps on their own: the project reader,
    // the start-up and the tests.
    PoleceniaProjektu& Projekt() const { return *projekt_; }
    CzyszczenieProjektu& Czyszczenie() const { return *czyszczenie_; }
    StacjeMeteorologiczne& Stacje() const { return *stacje_; }
    WalidacjaDanych& Walidacja() const { return *walidacja_; }
    SekwencjaObliczen& Obliczenia() const { return *obliczenia_; }
    OptymalizacjaPrzegrod& Optymalizacja() const { return *optymalizacja_; }
    OcenaPoTermomodernizacji& Ocena() const { return *ocena_; }

    // The handlers that code runs as the user would. Setting an item or a check mark from code
    // runs nothing: the reset and the project reader run these afterwards. The work modes act on
    // the current check marks: code that needs a given state sets the opposite mark first.
    void Nowy1Click();
    void Otwrz1Click();
    void ObliczClick();
    void ComboBox2Change();
    void ComboBoxProdukcjaCieplaChange();
    void ComboBox4Change();
    void Edit89Change();
    void Tylkooptymalizacja1Click();
    void Podpowiedzi1Click();
    void UproszczonaClick();
    void DokladnaClick();

private:
    void UtworzMenu();
    void UtworzZakladki();
    void UtworzZakladkiWynikow();
    void UtworzWspolpracownikow();
    // Every handler of the menu and the fields (velu1_zdarzenia.cpp).
    void PodlaczZdarzenia();

    void FormCreate();
    void FormShow();
    void Koniec1Click();
    void Ustawienia1Click();
    void Drukuj1Click();
    void DrukujdoiRuUT1Click();
    void Pomoc2Click();
    void Oprogramie1Click();
    void KALKULATOR1Click();
    void Wspczynnikprzenikaniaciepa1Click();
    void Analizawymianypowietrza1Click();
    void Kalkulatorpowierzchni1Click();
    void Estymatorpowierzchniprzegrd1Click();
    // "Dodaj" and "Usuń" of the station group.
    void BitBtn1Click();
    void BitBtn2Click();
    // "Oblicz V": the air-exchange analysis sends its result into the ventilation fields.
    void BitBtn18Click();
    // "Oblicz U" of a partition row.
    void Button2Click(const WierszPrzegrody& przegroda);
    // The cost group of the chosen heating mode.
    void RadioGroup1Click();
    // The sum of the boiler house's cost items.
    void Edit102Change();

    // The running totals of the data-entry aids, and the investor's address field following the
    // building's.
    void Edit17Change();
    void Edit34Change();
    void Edit73Change();
    void KopiujPoleAdresu(TEdit& zrodlo, TEdit& cel);

    bool pierwszePokazanie = true;
    bool zainstalowany_ = false;

    std::unique_ptr<TrybyPracy> tryby_;
    std::unique_ptr<StacjeMeteorologiczne> stacje_;
    std::unique_ptr<ZrodloCiepla> zrodloCiepla_;
    std::unique_ptr<WalidacjaDanych> walidacja_;
    std::unique_ptr<OptymalizacjaPrzegrod> optymalizacja_;
    std::unique_ptr<OcenaPoTermomodernizacji> ocena_;
    std::unique_ptr<SekwencjaObliczen> obliczenia_;
    std::unique_ptr<CzyszczenieProjektu> czyszczenie_;
    std::unique_ptr<PoleceniaProjektu> projekt_;
    std::unique_ptr<ProgramyPomocnicze> pomocnicze_;
    std::unique_ptr<OtwieranieKalkulatoraU> kalkulatorU_;
    std::unique_ptr<PomoceWprowadzania> pomoce_;
    std::unique_ptr<PrzeciaganiePudel> przeciaganie_;
};

extern TForm1* Form1;

} // namespace orvik
