#pragma once
// The main window: the building data live in its fields, the results in its result tabs, and
// every command of the program starts from its menu.
#include "app/SprawdzaneDane.h"
#include "calc/NazwyOknaGlownego.h"
#include "platform/ui/Formularz.h"
#include "project/KodekProjektu.h"
#include "project/UkladyProjektu.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvik {

class CzyszczenieProjektu;
class OcenaPoTermomodernizacji;
class OptymalizacjaPrzegrod;
class OtwieranieKalkulatoraU;
class PoleceniaProjektu;
class ProgramyPomocnicze;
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

    TMainMenu* MainMenu1;
    TMenuItem* Pliki1;
    TMenuItem* Nowy1;
    TMenuItem* Otwrz1;
    TMenuItem* Zapisz1;
    TMenuItem* ZapiszdlaiRu1;
    TMenuItem* Koniec1;
    TMenuItem* Wydruki1;
    TMenuItem* Ustawienia1;
    TMenuItem* Drukuj1;
    TMenuItem* DrukujdoiRuUT1;
    TMenuItem* Pomoc1;
    TMenuItem* Pomoc2;
    TMenuItem* Oprogramie1;
    TMenuItem* Trybpracy1;
    TMenuItem* Tylkooptymalizacja1;
    TMenuItem* Podpowiedzi1;
    TMenuItem* Metodaobliczeniowa1;
    TMenuItem* Uproszczona;
    TMenuItem* Dokladna;
    TMenuItem* Pomocnicze;
    TMenuItem* Wspczynnikprzenikaniaciepa1;
    TMenuItem* Analizawymianypowietrza1;
    TMenuItem* Kalkulatorpowierzchni1;
    TMenuItem* Estymatorpowierzchniprzegrd1;
    TMenuItem* KALKULATOR1;
    TMenuItem* Oblicz1;

    // The menu "Projekty" (velu1_projekt.h): New and Open.
    PoleceniaProjektu& Projekt() const { return *projekt_; }
    void Nowy1Click();
    void Otwrz1Click();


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

    // The reset to a new project (velu1_wyczysc.h).
    CzyszczenieProjektu& Czyszczenie() const { return *czyszczenie_; }

    // The weather-station group of "Dane do obliczeń" (velu1_stacje.h).
    StacjeMeteorologiczne& Stacje() const { return *stacje_; }
    // The station chosen in velu1::ComboBox2 into the grid.
    void ComboBox2Change();

    // The check of "Dane do obliczeń" (velu1_walidacja.h).
    WalidacjaDanych& Walidacja() const { return *walidacja_; }
    // OBLICZ and its steps (velu1_oblicz.h), the partition optimisation it offers
    // (velu1_optymalizacja.h) and the assessment after it (velu1_poTermomodernizacji.h).
    SekwencjaObliczen& Obliczenia() const { return *obliczenia_; }
    OptymalizacjaPrzegrod& Optymalizacja() const { return *optymalizacja_; }
    OcenaPoTermomodernizacji& Ocena() const { return *ocena_; }
    // OBLICZ (menu item Oblicz1).
    void ObliczClick();

    // ---- The heat source (velu1_zrodloCiepla.h). Setting an item from code runs nothing: the reset
    // and the project reader call these afterwards. ----
    // The heating mode and both cost groups for the chosen heat production.
    void ComboBoxProdukcjaCieplaChange();
    // Units and calorific value of the chosen fuel.
    void ComboBox4Change();
    // The district-heating unit price into velu1::Edit96.
    void Edit89Change();

private:
    // The cost group of the chosen heating mode.
    void RadioGroup1Click();
    // The sum of the boiler house's cost items.
    void Edit102Change();
    std::unique_ptr<ZrodloCiepla> zrodloCiepla_;
    std::unique_ptr<WalidacjaDanych> walidacja_;
    std::unique_ptr<OptymalizacjaPrzegrod> optymalizacja_;
    std::unique_ptr<OcenaPoTermomodernizacji> ocena_;
    std::unique_ptr<SekwencjaObliczen> obliczenia_;

private:
    std::unique_ptr<CzyszczenieProjektu> czyszczenie_;
    std::unique_ptr<PoleceniaProjektu> projekt_;
    void UtworzMenu();
    void UtworzZakladki();
    void UtworzZakladkiWynikow();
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
    void Wspczynnikprzenikaniaciepa1Click();
    void Analizawymianypowietrza1Click();
    // "Oblicz V": the air-exchange analysis sends its result into the ventilation fields.
    void BitBtn18Click();
    void Kalkulatorpowierzchni1Click();
    void Estymatorpowierzchniprzegrd1Click();
    void KALKULATOR1Click();
    std::unique_ptr<ProgramyPomocnicze> pomocnicze_;


    // "Oblicz U" of a partition row (velu1_obliczU.h).
    void Button2Click(const WierszPrzegrody& przegroda);
    std::unique_ptr<OtwieranieKalkulatoraU> kalkulatorU_;

    bool pierwszePokazanie = true;
    bool zainstalowany_ = false;

    // "Dodaj" and "Usuń" of the station group.
    void BitBtn1Click();
    void BitBtn2Click();
    std::unique_ptr<StacjeMeteorologiczne> stacje_;

public:
    // The work modes (velu1_trybyPracy.h) act on the current check marks: code that needs a given
    // state sets the opposite mark first and then runs the handler.
    void Tylkooptymalizacja1Click();
    void Podpowiedzi1Click();
    void UproszczonaClick();
    void DokladnaClick();
    // The data-entry aids (velu1_pomoceWprowadzania.cpp, Przeciaganie.cpp).
    // Running totals: wall areas into velu1::Edit33, window and door areas into velu1::Edit58, the ventilation
    // air stream into velu1::Edit117.
    void Edit17Change();
    void Edit34Change();
    void Edit73Change();
    void KopiujPoleAdresu(TEdit& zrodlo, TEdit& cel);

private:
    std::unique_ptr<TrybyPracy> tryby_;
    void UstawPomoceWprowadzania();
    void UstawPrzeciaganie();
    // Where the left button went down on a scroll box's background; one for all of them.
    int poczatekPrzeciagania = 0;
};

extern TForm1* Form1;

} // namespace orvik
