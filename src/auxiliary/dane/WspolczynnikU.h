#pragma once
// The heat transfer coefficient Uk of a layered partition ("OBLICZ U"): the layers' resistances
// d/λ with the air layers' equivalent λ, the surface or ground resistances, the corrections for
// gaps, fasteners, linear bridges, the designer's own addition and the inverted roof, and the
// check for condensation on the inner surface. Everything here works on the texts of the
// calculator's fields, as the window holds them, and writes its results back as texts.
#include "auxiliary/dane/TablicaCisnien.h"
#include "platform/base/NazwaKontrolki.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace orvik {

inline constexpr int MaksLiczbaWarstw = 13;

// One entered layer: the λ for the chosen working conditions and for the other ones, the
// thickness d [m] and the layer code ("" or NG, NP, ND, SG, SP, SD, D, PD).
struct WarstwaU {
    std::string lambda;
    std::string lambdaInna;
    std::string grubosc;
    std::string kod;
};

// The calculator's inputs as texts; the pages' controls are named beside them.
struct DaneU {
    std::vector<WarstwaU> warstwy;  // the entered layers, inside first (SG1, SG2)
    std::string rsi, rse;           // Edit8 (Rg for the ground kinds), Edit9
    std::string ti, te;             // Edit6, Edit7
    bool wilgotne = false;          // RG2 item 1

    // "Mostki cieplne"
    bool nieszczelnosci = false;  // CheckBox1
    std::string warstwaNieszczelnosci, poziomNieszczelnosci;  // Edit1, ComboBox1
    bool laczniki = false;  // CheckBox3
    std::string lambdaLacznika, alfa, liczbaLacznikow, przekrojLacznika;  // Edit2, ComboBoxAlfa, Edit3, Edit4
    bool dodatekWlasny = false;  // CheckBox2
    std::string dodatek;         // Edit5
    bool stropodachOdwrocony = false;  // CheckBox5
    std::string opad, drenaz, wspolczynnikX, warstwaMembrany;  // Edit14 p, Edit15 f, Edit16 x, Edit19 n
    std::string oporNadMembrana, oporCalkowity;                // Edit17 R1, Edit18 RT (may be empty)

    // "Mostki liniowe"
    int mostkiUproszczone = 0;  // RadioGroup1 item, -1 none
    bool mostkiObliczone = false;  // CheckBox4
    std::string dodatekObliczony;  // Edit13
    bool elementyPionowe = false;  // CheckBox6
    std::string dodatekPionowy;    // Edit20
    bool elementyPoziome = false;  // CheckBox7
    bool ciezkaPodloga = false;    // ComboBox3 item 1
    std::string dodatekPoziomy;    // Edit21
    bool otwory = false;           // CheckBox8
    std::string dodatekOtworow;    // Edit22
};

// Where the calculator's window holds each text and each ticked box of the calculation (the
// layers, the working conditions, the simplified bridges and the kind of floor aside).
template <class T> struct PoleDanychU {
    T DaneU::*pole;
    NazwaPola nazwa;
};
const std::vector<PoleDanychU<std::string>>& TekstyDanychU();
const std::vector<PoleDanychU<bool>>& ZaznaczeniaDanychU();

// A cell of the layer grid SG1: its column (2 λ, 3 d) and row.
struct KomorkaWarstwy {
    int kolumna = 0;
    int wiersz = 0;
};

// A refused input: the page of the calculator to show (0 "Przegroda termiczna", 1 "Mostki
// cieplne", 2 "Mostki liniowe"), the message and the edit or layer cell that takes the focus, if
// any.
struct BladDanychU {
    int strona = 0;
    std::string komunikat;
    std::optional<NazwaPola> fokus; // the field to mend, where there is one
    std::optional<KomorkaWarstwy> komorka;
};

struct WynikU {
    float u0 = 0;
    float uk = 0;
    std::string tekstUk;  // Label30
    // The condensation verdict (Label33 warns or not) and the dew point it rests on; neither when
    // a temperature the check reads the pressure table at lies outside it, and then `bezOceny`
    // says why.
    std::optional<bool> kondensacja;
    std::optional<double> punktRosy;
    std::string bezOceny;
    // The inverted roof's R1 and RT, "0.00", when their fields were empty.
    std::optional<std::string> oporNadMembrana;
    std::optional<std::string> oporCalkowity;
};

inline constexpr const char* TekstUkPozaZakresem =
    "Błąd - obliczony współczynnik przenikania ciepła Uk leży poza zakresem możliwym dla przegrody! Sprawdź warstwy i poprawki.";

inline constexpr const char* TekstKondensacji = "Kondensacja pary wodnej na wewnętrznej powierzchni!";

// The checks before the calculation, in their order: layers, roof spaces, each layer's λ and d,
// the corrections, the resistances and temperatures. A field must hold a number, and one within
// its quantity's range (Zakresy.h); what the calculation does not read (a correction not ticked,
// the λ of an air layer or of a layer the first well-ventilated one cuts off) is not checked.
std::optional<BladDanychU> SprawdzDaneU(const DaneU& dane);

// The layer-code passes: the equivalent λ = d/R of the air layers (written as "0.000" into both
// λ texts), the 0.15 limit of slightly ventilated layers, λ "0" for well-ventilated ones. A λ or d
// that is no number raises EConvertError, a layer 0 m thick EInvalidOp; rows rewritten before
// that keep their new texts.
void UstawWarstwyNiewentylowane(std::vector<WarstwaU>& warstwy);
void UstawWarstwySlaboWentylowane(std::vector<WarstwaU>& warstwy);
void OgraniczWarstwySlaboWentylowane(std::vector<WarstwaU>& warstwy);
void UstawWarstwyWentylowane(std::vector<WarstwaU>& warstwy);

// Σ d/λ of the layers after `wiersz` up to the last one or the first "D", whichever comes first.
float OporZewnetrzny(const std::vector<WarstwaU>& warstwy, int wiersz);

int LiczbaPrzestrzeniDachowych(const std::vector<WarstwaU>& warstwy);

// Uk from checked inputs whose layer codes have been applied. An inverted roof with RT <= 0, no
// resistance at all, or a Uk outside the range of U or shown as zero gives an error instead of a
// result; a conversion or a division by zero raises its error.
std::variant<BladDanychU, WynikU> ObliczWspolczynnikU(const DaneU& dane, const TablicaCisnien& cisnienia);

// The whole command: the checks, the passes on dane.warstwy, the calculation.
std::variant<BladDanychU, WynikU> ObliczU(DaneU& dane, const TablicaCisnien& cisnienia);

// The condensation line of a result computed at the room temperature `ti` (Edit6's text) that got
// no verdict because the room lies beyond the pressure table, saying why; empty for a room within
// it, and for a text the calculation does not take as a room temperature (no result came from it).
std::string BrakOcenyKondensacji(const std::string& ti);

// The fields filled as the user types: Rg of floor zone II from B and Z, Rg of a wall against the
// ground from H ("0.000", empty when a text is no dimension of the range of dimensions).
std::string TekstOporuGruntuStrefyII(const std::string& b, const std::string& z);
std::string TekstOporuGruntuSciany(const std::string& h);

} // namespace orvik
