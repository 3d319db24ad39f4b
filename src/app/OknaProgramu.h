#pragma once
// The project record's view of the program's own windows: Form1, Form5 and Form15, each read and
// written through its fields (PolaFormy), as the calculations reach them. Reading serves the save;
// the setters serve the load and behave as the controls do for code (an edit's change handler runs
// when its text changes, a check box's click when its mark changes, a radio group's click when its
// selection changes; item indexes, menu marks, cells, rows, captions and visibility run nothing).
#include "app/PolaFormy.h"
#include "project/OknaProjektu.h"
#include "project/PolaProjektu.h"

#include <array>
#include <string>

namespace orvik {

class TComponent;
class TForm;

class OknaProgramu : public OknaProjektu {
public:
    OknaProgramu(TForm& form1, TForm& form5, TForm& form15);

    std::string tekst(const PoleProjektu& pole) const override;
    std::string komorka(const PoleProjektu& pole) const override;
    int indeks(const PoleProjektu& pole) const override;
    bool zaznaczony(const PoleProjektu& pole) const override;
    bool zakladkaWidoczna(const PoleProjektu& pole) const override;
    int wierszSiatki(const PoleProjektu& pole) const override;
    bool widoczna(Forma forma, NazwaPola kontrolka) const override;

    void ustawTekst(const PoleProjektu& pole, const std::string& tekst) const;
    void ustawKomorke(const PoleProjektu& pole, const std::string& tekst) const;
    void ustawIndeks(const PoleProjektu& pole, int indeks) const;
    void ustawZaznaczenie(const PoleProjektu& pole, bool zaznaczony) const;
    void ustawZakladke(const PoleProjektu& pole, bool widoczna) const;
    void ustawWierszSiatki(const PoleProjektu& pole, int wiersz) const;

    // The same properties of any control of the windows, found by its name.
    std::string tekst(Forma forma, NazwaPola kontrolka) const;
    std::string komorka(Forma forma, NazwaSiatki siatka, int kolumna, int wiersz) const;
    int indeks(Forma forma, NazwaPola kontrolka) const;
    bool zaznaczony(Forma forma, NazwaPola kontrolka) const;
    bool zakladkaWidoczna(Forma forma, NazwaStrony zakladka) const;
    int wierszSiatki(Forma forma, NazwaSiatki siatka) const;
    void ustawTekst(Forma forma, NazwaPola kontrolka, const std::string& tekst) const;
    void ustawKomorke(Forma forma, NazwaSiatki siatka, int kolumna, int wiersz, const std::string& tekst) const;
    void ustawIndeks(Forma forma, NazwaPola kontrolka, int indeks) const;
    void ustawZaznaczenie(Forma forma, NazwaPola kontrolka, bool zaznaczony) const;
    void ustawZakladke(Forma forma, NazwaStrony zakladka, bool widoczna) const;
    void ustawWierszSiatki(Forma forma, NazwaSiatki siatka, int wiersz) const;

    // Whether the field's control is on its window, of the class its name says, and of a class
    // that holds the field's property.
    bool pasuje(const PoleProjektu& pole) const;

private:
    PolaFormy& pola(Forma forma) const { return pola_[static_cast<std::size_t>(forma)]; }
    // The field's control; one the windows lack, or one without the field's property, is a fault
    // of the program's code.
    TComponent& kontrolka(const PoleProjektu& pole) const;

    // In the order of Forma. A view of the windows: a write changes a window, not this object.
    mutable std::array<PolaFormy, 3> pola_;
    std::array<TForm*, 3> formy_;
};

} // namespace orvik
