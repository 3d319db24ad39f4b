#pragma once
// The fixture of the program's window tests: the component model's fixture (one application for
// the whole test program, scripted services, every form destroyed after each test) with the
// program's directory in a fresh temporary folder, and beside it a shipped data folder holding only
// empty catalogues of stations and materials.
#include "app/velu1.h"
#include "support/UiTest.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace orvik::test {

class OknoTest : public UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The main window as the start-up creates it (FormCreate run).
    TForm1& UtworzOknoGlowne();

    // The windows OBLICZ shows after the main window, created as the start-up does and forgotten
    // with the forms after the test: the optimisation window, the ventilation-after window, the
    // air-exchange analysis and the coefficient help it opens.
    static void UtworzOknaObliczenia(TForm1& okno);

    // The small building of the OBLICZ tests and scenarios typed into the main window: 1 flat,
    // 4 occupants, 100 m², V 250 m³, tw 20 °C, tz -20 °C; six heating months at 0 °C and 30 days;
    // wall 100 m² U 0,3; window row 1 10 m² U 2,0 TR 0,7; roof 100 m² U 0,2 under an attic at
    // -10 °C; basement ceiling 100 m² U 0,4 at 5 °C; a bathroom and a kitchen; 200 m³ of rooms
    // used over 12 h a day.
    static void WpiszMalyBudynek(TForm1& okno);

    // The tests that write a window's layout out by its controls' numbers ("Edit" + 17), apart
    // from the program's tables, reach a control so; a missing one, or one of another class,
    // raises std::logic_error.
    template <class T> static T* PoNazwie(const TForm& okno, const std::string& nazwa)
    {
        if (auto* kontrolka = dynamic_cast<T*>(okno.FindComponent(nazwa))) return kontrolka;
        throw std::logic_error(okno.Name() + " has no " + nazwa + " of the kind asked for");
    }
    // The text of the main window's edit or combo box of that name.
    static void WpiszWPole(const TForm1& okno, const std::string& nazwa, const std::string& tekst);

    // Writes a file of the program's directory with exactly these bytes.
    void Zapisz(const std::string& nazwa, const std::string& tresc) const;

    std::filesystem::path folder;
    std::filesystem::path katalog; // the program's directory
};

} // namespace orvik::test
