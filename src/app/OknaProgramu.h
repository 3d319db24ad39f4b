#pragma once
// The project record's view of the program's own windows: Form1, Form5 and Form15 found by
// name. Reading serves the save; the setters serve the load and behave as the controls do for
// code (an edit's change handler runs when its text changes, a check box's click when its mark
// changes, a radio group's click when its selection changes; item indexes, menu marks, cells,
// rows, captions and visibility run nothing).
#include "project/OknaProjektu.h"
#include "project/PolaProjektu.h"

#include <string>

namespace orvik {

class TComponent;
class TForm;

class OknaProgramu : public OknaProjektu {
public:
    OknaProgramu(TForm& form1, TForm& form5, TForm& form15) : form1_(form1), form5_(form5), form15_(form15) {}

    std::string tekst(Forma forma, const std::string& kontrolka) const override;
    std::string komorka(Forma forma, const std::string& siatka, int kolumna, int wiersz) const override;
    int indeks(Forma forma, const std::string& kontrolka) const override;
    bool zaznaczony(Forma forma, const std::string& kontrolka) const override;
    bool zakladkaWidoczna(Forma forma, const std::string& zakladka) const override;
    int wierszSiatki(Forma forma, const std::string& siatka) const override;
    bool widoczna(Forma forma, const std::string& kontrolka) const override;

    void ustawTekst(Forma forma, const std::string& kontrolka, const std::string& tekst) const;
    void ustawKomorke(Forma forma, const std::string& siatka, int kolumna, int wiersz, const std::string& tekst) const;
    void ustawIndeks(Forma forma, const std::string& kontrolka, int indeks) const;
    void ustawZaznaczenie(Forma forma, const std::string& kontrolka, bool zaznaczony) const;
    void ustawZakladke(Forma forma, const std::string& zakladka, bool widoczna) const;
    void ustawWierszSiatki(Forma forma, const std::string& siatka, int wiersz) const;
    void ustawWidocznosc(Forma forma, const std::string& kontrolka, bool widoczna) const;

    // Whether the field's control exists on its window and is of a kind that holds its property.
    // A name that is missing and a control of another kind are told apart by `istnieje`.
    bool pasuje(const PoleProjektu& pole, bool* istnieje = nullptr) const;

    TForm& okno(Forma forma) const;

private:
    TComponent* znajdz(Forma forma, const std::string& nazwa) const;

    TForm& form1_;
    TForm& form5_;
    TForm& form15_;
};

} // namespace orvik
