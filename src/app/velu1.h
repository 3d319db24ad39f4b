#pragma once
// The main window: the building data live in its fields, the results in its result tabs, and
// every command of the program starts from its menu.
#include "platform/ui/Ui.h"

#include <functional>
#include <string>

namespace orvik {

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

    // Opens a project file. Until projects can be read, a reader may be put in its place.
    void OtworzPlik(const std::string& nazwaPliku);
    std::function<void(const std::string&)> czytnikProjektu;

    // Runs the system calculator; other windows call it too.
    void KALKULATOR1Click();

    // False when the program's directory could not be prepared: the start-up then ends.
    bool Zainstalowany() const { return zainstalowany_; }

    // The building data's controls by name, e.g. Edyta("Edit17"); a name that is missing or of
    // another kind is a fault of the code and raises std::logic_error.
    TEdit* Edyta(const std::string& nazwa) const;
    TComboBox* Lista(const std::string& nazwa) const;
    TCheckBox* PoleWyboru(const std::string& nazwa) const;
    TLabel* Etykieta(const std::string& nazwa) const;
    TGroupBox* Ramka(const std::string& nazwa) const;
    TBitBtn* Przycisk(const std::string& nazwa) const;
    TStringGrid* Siatka(const std::string& nazwa) const;

    // Window rows 1 to 32 face S, W, N, E, S-W, N-W, N-E, S-E in turn.
    void UstawOrientacjeOkien();

    // Copies the input fields into daneObliczen, as OBLICZ does before it computes.
    void ZbierzDaneObliczen();

private:
    void UtworzMenu();
    void UtworzZakladki();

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
    void Kalkulatorpowierzchni1Click();
    void Estymatorpowierzchniprzegrd1Click();

    // A modal auxiliary window shown with the main window hidden, which comes back afterwards
    // whatever the window's result.
    void PokazZamiastOknaGlownego(TForm& okno);

    bool pierwszePokazanie = true;
    bool zainstalowany_ = false;

    // Work modes and data-entry aids (TrybyPracy.cpp, PomoceWprowadzania.cpp, Przeciaganie.cpp).
public:
    // The mode handlers act on the current check marks: code that needs a given state sets the
    // opposite mark first and then runs the handler.
    void Tylkooptymalizacja1Click();
    void Podpowiedzi1Click();
    void UproszczonaClick();
    void DokladnaClick();
    // Running totals: wall areas into Edit33, window and door areas into Edit58, the ventilation
    // air stream into Edit117.
    void Edit17Change();
    void Edit34Change();
    void Edit73Change();
    void KopiujPoleAdresu(TEdit& zrodlo, TEdit& cel);

private:
    void UstawTrybyPracy();
    void UstawPomoceWprowadzania();
    void UstawPrzeciaganie();
    // Where the left button went down on a scroll box's background; one for all of them.
    int poczatekPrzeciagania = 0;
};

extern TForm1* Form1;

} // namespace orvik
