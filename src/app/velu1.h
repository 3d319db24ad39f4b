#pragma once
// The main window: the building data live in its fields, the results in its result tabs, and
// every command of the program starts from its menu.
#include "app/SprawdzaneDane.h"
#include "calc/NazwyOknaGlownego.h"
#include "platform/ui/Formularz.h"
#include "project/KatalogStacji.h"
#include "project/KodekProjektu.h"
#include "project/UkladyProjektu.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvik {

struct WejscieOptymalizacji;
struct WierszPrzegrody;

class TForm1 : public TForm {
public:
    TForm1();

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

    // ---- The menu "Projekty" (velu1_projekt.cpp) ----
    // New: offers to save first; clears the project unless the answer or the save was given up.
    void Nowy1Click();
    // Open: the project of the file chosen, read and checked before the project is cleared.
    void Otwrz1Click();
    // Save: true when the project was written to the file chosen.
    bool ZapiszPlik();
    // Opens a project file by name over the windows as they are (the start-up's argument).
    void OtworzPlik(const std::string& nazwaPliku);

    // Runs the system calculator; other windows call it too.
    void KALKULATOR1Click();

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
    // A control whose name is made from its row number (a partition's or window's row); a
    // missing one or one of another class raises std::logic_error.
    TEdit* Edyta(const std::string& nazwa) const;
    // A typed name of another class does not reach the edit by its text either.
    template <KlasaKontrolki K> TEdit* Edyta(NazwaKontrolki<K>) const = delete;

    // Window rows 1 to 32 face S, W, N, E, S-W, N-W, N-E, S-E in turn.
    void UstawOrientacjeOkien();

    // A new project: every input of this window, of the optimisation input window and of the
    // ventilation-after window at its default, results emptied, result tabs hidden, the
    // optimisation-only mode off, the simplified method. The hints mode and the selected page stay.
    void WyczyscProjekt();
    // The 32 window and door rows: orientations in turn, names "1" to "32", the rest emptied.
    void WyczyscOkna();

    // Copies the input fields into daneObliczen, as OBLICZ does before it computes.
    void ZbierzDaneObliczen();

    // The weather-station group of "Dane do obliczeń" and the degree days read from its grid
    // (velu1_stacje.cpp). Stations are reached by their record number in Temp.dta, which each
    // item of velu1::ComboBox2 keeps beside it, never by their place in the list.
    void WczytajListeStacji();
    void PokazStacje(std::int32_t numerRekordu);
    void UsunStacje(std::int32_t numerRekordu);
    void WyczyscSiatkeStacji();
    bool SprawdzDaneStacji();
    void ComboBox2Change();
    void BitBtn1Click();
    void BitBtn2Click();
    float ObliczStopniodni(std::int32_t tw);
    float ObliczStopniodniZProgiem(std::int32_t tw, std::int32_t t);
    std::int32_t ObliczDniOgrzewania();

    // Seasonal heat demand E (tab "Obliczenie E", built by UtworzZakladkeE): computes it from
    // daneObliczen and the window's fields; OBLICZ takes the snapshot first.
    void ObliczE();

    // The partition optimisation (velu1_optymalizacja.cpp), after the optimisation window's command:
    // the result pages prepared for the slots ticked there, and those optimised on its records.
    void OptymalizujPrzegrody();
    // The optimisation itself: fills the result page of every chosen slot from its record, opaque
    // ones by SPBT or NPV, window rows by their replacements, the U before from daneObliczen. A
    // zero divisor ends the run at that slot (EZeroDivide).
    void OptymalizujPrzegrody(const WejscieOptymalizacji& wejscie);

    // ---- Input validation, OBLICZ and the heat-cost check (velu1_walidacja.cpp, velu1_oblicz.cpp,
    // velu1_kosztyCiepla.cpp) ----
    // Field validators, true when the field passes. A failing one brings page `strona` of
    // PageControl1 to the front, names the field (`nazwa`, quotation marks included) in a message
    // and puts the focus on it; a disabled field becomes the window's active control instead.
    bool SprawdzPoleLubZero(TEdit& pole, const std::string& nazwa, RodzajLiczby rodzaj, int strona);
    bool SprawdzPoleLubJeden(TEdit& pole, const std::string& nazwa, RodzajLiczby rodzaj, int strona);
    bool SprawdzPoleWymagane(TEdit& pole, const std::string& nazwa, RodzajLiczby rodzaj, int strona);
    bool SprawdzListeWymagana(TComboBox& lista, const std::string& nazwa, RodzajLiczby rodzaj, int strona);
    // The whole of "Dane do obliczeń" before E and Q; only the partitions before an
    // optimisation-only run.
    bool SprawdzDaneObliczen();
    bool SprawdzDanePrzegrod();
    // Whether the chosen heating mode's cost data can price an optimisation; says what is wrong
    // when not, and warns of a unit heat price below 10 or above 150 zł/GJ.
    bool SprawdzKosztyCiepla();
    // OBLICZ (menu item Oblicz1).
    void ObliczClick();
    // The optimisation input window (Form5) in place of the main window. True when its command
    // closed it: the input records are gathered and the optimisation may run on them. False after
    // the close box: nothing was gathered, and OBLICZ goes on as after declining the optimisation.
    bool PokazOptymalizacje();
    // Everything after the partitions have been optimised: the ventilation-after window shown
    // modally in place of this one, the U after, the building recalculated, compared and assessed
    // on "Ocena budynku", which is then shown.
    void PoTermomodernizacji();
    // Whether the optimisation covered exactly the partitions the optimisation window offered.
    bool SprawdzKompletnoscOptymalizacji();

private:
    // "U śr.": the mean-U calculator, whose result goes into the U field `poleU` of its row
    // (velu1_pomocnicze.cpp).
    void SrednieUClick(NazwaEdycji poleU);
    // The full run's guarded steps, from the snapshot to the success message.
    void ObliczWyniki();
    // A run that cannot finish: its result tabs hidden, the reason told.
    void PrzerwijObliczenia(const std::string& komunikat);
    // A local boiler house's heat use after E: the computed one, asked first when one was typed.
    void UstalZuzycieCiepla();
    // The heat-cost check, then the question whether to optimise.
    void ZaproponujOptymalizacje();
    void ObliczTylkoOptymalizacje();
    // Hides the four result tabs.
    void UkryjWyniki();
    // Hides "Ocena budynku" and marks the project as having no assessment.
    void UkryjOcene();
    bool SprawdzKroki(const std::vector<KrokSprawdzania>& kroki);
    bool SprawdzTekstPola(TWinControl& kontrolka, const std::string& tekst, const std::string& nazwa,
                          RodzajLiczby rodzaj, int strona);
    bool OdrzucPole(TWinControl& kontrolka, const std::string& komunikat, int strona);
    // The missing-value message for an empty text, the conversion message for any other.
    bool OdrzucTekstPola(TWinControl& kontrolka, const std::string& tekst, const std::string& nazwa, int strona);
    // What conversion alone does not catch: an over-long text, a negative quantity, a running total
    // beyond any float.
    bool SprawdzWartoscPola(const KrokSprawdzania& krok, TWinControl& kontrolka, const std::string& nazwa,
                            std::map<std::string, float>& sumy, int strona);
    void PrzytnijTekst(NazwaPola pole);
    // ---- end of validation and OBLICZ ----

public:
    // ---- Heat source and heating costs (velu1_zrodloCiepla.cpp), the station cells (velu1_stacje.cpp),
    // the tab "Obliczenie Q" (velu1_obliczQ.cpp) ----
    // Shows the cost group of the chosen heating mode.
    void RadioGroup1Click();
    // Sets up the heating mode and both cost groups for the chosen heat production. Setting the
    // item from code runs nothing: the reset and the project reader call this afterwards.
    void ComboBoxProdukcjaCieplaChange();
    // Units and calorific value of the chosen fuel.
    void ComboBox4Change();
    // The district-heating unit price into velu1::Edit96. Writing the station grid from code runs
    // nothing: code that fills the grid (a station shown or deleted) calls this afterwards.
    void Edit89Change();
    // The local boiler house's chain: fuel use, heat use, unit price, the sum of the cost items.
    void ObliczZuzyciePaliwa();
    void ObliczZuzycieCiepla();
    void ObliczCeneCiepla();
    void Edit102Change();
    // OBLICZ's steps on the tab "Obliczenie Q", from the snapshot daneObliczen.
    void ObliczQ();
    void ObliczKosztyEksploatacji();

private:
    bool StacjaKompletna();
    void KomorkaStacjiZmieniona();
    // ---- end of the heat source ----

private:
    // Gives each named control back the state the window's tables start it with.
    void Przywroc(const std::vector<std::string>& nazwy);

    // The file's project, or the damaged-file message and none. A file of an older layout that
    // cannot be loaded raises its error for the default handler instead.
    std::optional<ProjektOdczytany> CzytajPlikProjektu(const std::string& nazwaPliku);
    // The values into the windows, then the success message (the versions 1: a warning), caption
    // and status bar.
    void PokazProjekt(const std::string& nazwaPliku, const ProjektOdczytany& projekt);
    void PokazNazwePliku(const std::string& nazwaPliku);
    // Each dialog starts from the name last chosen in it.
    std::string ostatniOtwarty_;
    std::string ostatniZapisany_;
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

    // A modal auxiliary window shown with the main window hidden, which comes back afterwards
    // whatever the window's result.
    TModalResult PokazZamiastOknaGlownego(TForm& okno);

    // The U-value calculator's openers (velu1_obliczU.cpp): the 22 "Oblicz U" buttons, each with
    // its own partition, and the menu item without one.
    void PodlaczObliczU();
    void Button2Click(const WierszPrzegrody& przegroda);
    void PokazKalkulatorU();
    // The partition whose U field "PRZEŚLIJ U" fills; kept for the life of the window.
    std::int32_t kodPrzegrodyU = 0;

    bool pierwszePokazanie = true;
    bool zainstalowany_ = false;

    // The record number of velu1::ComboBox2's item at that index.
    std::int32_t NumerRekorduStacji(int indeks) const;
    // velu1::ComboBox2's items in the same order, each with its record number.
    std::vector<PozycjaListyStacji> pozycjeStacji_;

    // Work modes and data-entry aids (velu1_trybyPracy.cpp, velu1_pomoceWprowadzania.cpp, Przeciaganie.cpp).
public:
    // The mode handlers act on the current check marks: code that needs a given state sets the
    // opposite mark first and then runs the handler.
    void Tylkooptymalizacja1Click();
    void Podpowiedzi1Click();
    void UproszczonaClick();
    void DokladnaClick();
    // Running totals: wall areas into velu1::Edit33, window and door areas into velu1::Edit58, the ventilation
    // air stream into velu1::Edit117.
    void Edit17Change();
    void Edit34Change();
    void Edit73Change();
    void KopiujPoleAdresu(TEdit& zrodlo, TEdit& cel);

private:
    void UstawPomoceWprowadzania();
    void UstawPrzeciaganie();
    // Where the left button went down on a scroll box's background; one for all of them.
    int poczatekPrzeciagania = 0;
};

extern TForm1* Form1;

} // namespace orvik
