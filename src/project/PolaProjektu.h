#pragma once
// The project file's one record, TProjekt (92500 bytes), as one table: every field with its
// offset, type and the window property it holds. The writer, the reader and the readers of the
// older layouts work from this table; no code outside the project records knows an offset.
#include "calc/NazwyOknaGlownego.h"
#include "project/OknaProjektu.h"

#include <cstddef>
#include <string>
#include <vector>

namespace orvik {

inline constexpr std::size_t RozmiarProjektu = 92500;

enum class TypPola {
    S,   // length byte, then n cp1250 bytes
    I8,  // low 8 bits, read sign-extended
    U8,  // 0 or 1 written; read by the field's rule
    I32, // little-endian, at a multiple of 4
};

// The regions of the record: building inputs; results; optimisation inputs; ventilation after
// modernisation, comparison, page visibility and the fields added last.
enum class ObszarRekordu { A, B, C, D };

enum class Wlasciwosc {
    Tekst,            // text of an edit, masked edit or combo box, caption of a label
    Komorka,          // grid cell (kolumna, wiersz)
    Indeks,           // item index
    Zaznaczenie,      // check mark of a check box or menu item
    ZakladkaWidoczna, // TabVisible
    WierszSiatki,     // a grid's current Row
    Kryterium,        // the optimisation criterion: 0 while SPBT1 is checked, else 1
    Werdykt,          // index of the first visible of velu1::EtykietyWerdyktu; 0 when none is
};

// What a stored U8 means when it reads as true.
enum class RegulaBajtu {
    Niezerowy,  // any byte but 0
    TylkoJeden, // exactly 1: the calculation method, where any other value means "Dokładna"
};

struct PoleProjektu {
    std::size_t offset;
    TypPola typ;
    std::size_t pojemnosc; // characters of an S field; 0 otherwise
    ObszarRekordu obszar;
    Forma forma;
    NazwaPola kontrolka;
    Wlasciwosc wlasciwosc;
    int kolumna = 0;
    int wiersz = 0;
    RegulaBajtu regula = RegulaBajtu::Niezerowy;
    std::size_t numer = 0; // the field's place in PolaProjektu()

    std::size_t rozmiar() const;
    // The control as the grid or the page its property says it is.
    NazwaSiatki siatka() const { return JakoKlasy<KlasaKontrolki::Siatka>(kontrolka); }
    NazwaStrony strona() const { return JakoKlasy<KlasaKontrolki::Strona>(kontrolka); }
};

// Ordered by offset; each byte of the record lies in at most one field.
const std::vector<PoleProjektu>& PolaProjektu();

} // namespace orvik
