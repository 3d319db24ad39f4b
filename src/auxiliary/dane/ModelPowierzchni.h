#pragma once
// The model of the area calculator: walls with their windows and doors, and the named opening
// types that fix the dimensions of every opening of their name. Walls and openings are addressed
// by their zero-based position, the row of the window's lists. Dimensions are kept as 32-bit
// floats and every product and partial sum is rounded to 32 bits, so the areas match the ones
// the calculator has always shown; U and TR stay texts.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace orvik {

// The orientations a wall may face; index 0, the empty text, is no orientation.
inline const std::array<std::string, 9> orientacje = {"", "S", "W", "N", "E", "S-W", "N-W", "N-E", "S-E"};

struct TTypOtworu {
    TTypOtworu(float wysokosc, float szerokosc, std::string nazwa);

    float wysokosc;
    float szerokosc;
    std::string nazwa;
};

struct TOtwor {
    std::string typ;
    float wysokosc = 0;
    float szerokosc = 0;
    std::int32_t ilosc = 0;
    bool drzwi = false;
    std::string u;
    std::string tr;

    float Pole() const;
    float PoleWszystkich() const;
    // Both jambs and the head; the sill is the width alone.
    float ObwodOsciezy() const;
};

struct TSciana {
    std::string typ;
    float wysokosc = 0;
    float szerokosc = 0;
    std::string orientacja;
    std::vector<TOtwor> otwory;

    float PoleCalkowite() const;
    float PoleOtworow() const;
    // Negative when the openings are larger than the wall.
    float PoleNetto() const;
};

struct TBudynek {
    std::vector<TSciana> sciany;
};

// Every operation that takes texts converts them as typed numbers (decimal comma); a text that
// does not convert is reported in a message box and nothing changes. Those operations return
// whether they changed the model.
class TKontroler {
public:
    bool DodajSciane(const std::string& typ, const std::string& h, const std::string& b, const std::string& orientacja);
    bool ZmienSciane(const std::string& typ, const std::string& h, const std::string& b, const std::string& orientacja,
                     int sciana);
    void UsunSciane(int sciana);
    int LiczbaScian() const;
    const TSciana& Sciana(int sciana) const;

    bool DodajOtwor(int sciana, const std::string& typ, const std::string& h, const std::string& b,
                    const std::string& n, bool drzwi, const std::string& u, const std::string& tr);
    bool ZmienOtwor(const std::string& typ, const std::string& h, const std::string& b, const std::string& n,
                    bool drzwi, const std::string& u, const std::string& tr, int sciana, int otwor);
    void UsunOtwor(int sciana, int otwor);
    int LiczbaOtworow(int sciana) const;
    const TOtwor& Otwor(int sciana, int otwor) const;

    void DodajTypOtworu(TTypOtworu typ);
    int LiczbaTypowOtworow() const;
    const TTypOtworu& TypOtworu(int indeks) const;
    bool IstniejeTypOtworu(const std::string& nazwa) const;
    bool TypOtworuZgodny(const std::string& nazwa, float h, float b) const;
    // -1 when no type has that name.
    int IndeksTypuOtworu(const std::string& nazwa) const;
    // "0.00"; empty when no type has that name.
    std::string WysokoscTypuOtworu(const std::string& nazwa) const;
    std::string SzerokoscTypuOtworu(const std::string& nazwa) const;

    const TBudynek& budynek() const { return budynek_; }

private:
    bool IstniejeSciana(int sciana) const;

    TBudynek budynek_;
    std::vector<TTypOtworu> typyOtworow_;
    // The positions of each name's types, in order of creation: a file may name types by the
    // thousand, and every one is looked up as it is read.
    std::unordered_map<std::string, std::vector<int>> typyWgNazwy_;
};

// The calculator's one model; NowyKontroler replaces it by an empty one.
extern std::unique_ptr<TKontroler> kontroler;
void NowyKontroler();

// The most walls the window's add command takes, and openings on one wall; a file may hold more,
// and the lists grow to show them.
inline constexpr int LimitScian = 100;
inline constexpr int LimitOtworow = 50;

// A height or width as typed (decimal comma): true with the value held in 32 bits when the text
// is a dimension (Zakresy.h) above zero: a wall or opening has both.
bool WymiarZTekstu(const std::string& tekst, float& wymiar);

// The fields of a wall or an opening the calculator computes with, in the order they are checked;
// Brak when all pass. U and TR are not among them: nothing is computed from them, they are kept
// and grouped as typed.
enum class PoleOtworu { Brak, Wysokosc, Szerokosc, Ilosc };

// The first field of typed texts the checks of DodajSciane (h, b) or DodajOtwor (h, b, the count
// a whole number of at least 1) refuse, without a message.
PoleOtworu BlednePoleSciany(const std::string& h, const std::string& b);
PoleOtworu BlednePoleOtworu(const std::string& h, const std::string& b, const std::string& n);

// The rule every new opening passes before it is added: a new type name creates the type with
// these dimensions, a known one must have exactly them. False (with its message) when the
// opening may not be added.
bool SprawdzTypOtworu(TKontroler& model, const std::string& nazwa, const std::string& h, const std::string& b);

} // namespace orvik
