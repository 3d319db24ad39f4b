#pragma once
// A length on a printed page, in millimetres from the paper's top-left corner. The printouts
// compute with it, so no bare number stands for a length; the calls below hand it to the print
// library together with its measurement.
#include <compare>
#include <string>

namespace orvik {

class TQmAbstractGridPrint;
class TQmCanvas;
class TQmDrawFont;
class TQmGraphic;
class TQmPreview;
class TQmValue;

class Milimetry {
public:
    constexpr Milimetry() = default;
    constexpr explicit Milimetry(long double mm) : mm_(mm) {}

    constexpr long double mm() const { return mm_; }

    constexpr Milimetry& operator+=(Milimetry d)
    {
        mm_ += d.mm_;
        return *this;
    }
    constexpr Milimetry operator-() const { return Milimetry(-mm_); }
    friend constexpr Milimetry operator+(Milimetry a, Milimetry b) { return Milimetry(a.mm_ + b.mm_); }
    friend constexpr Milimetry operator-(Milimetry a, Milimetry b) { return Milimetry(a.mm_ - b.mm_); }
    friend constexpr Milimetry operator*(long double k, Milimetry a) { return Milimetry(k * a.mm_); }
    friend constexpr Milimetry operator*(Milimetry a, long double k) { return Milimetry(a.mm_ * k); }
    friend constexpr Milimetry operator/(Milimetry a, long double k) { return Milimetry(a.mm_ / k); }
    friend constexpr auto operator<=>(Milimetry, Milimetry) = default;

private:
    long double mm_ = 0;
};

constexpr Milimetry operator""_mm(long double mm) { return Milimetry(mm); }
constexpr Milimetry operator""_mm(unsigned long long mm) { return Milimetry(static_cast<long double>(mm)); }

Milimetry SzerokoscStrony(TQmPreview& podglad);
Milimetry WysokoscStrony(TQmPreview& podglad);
// The height of a line of text in the font.
Milimetry WysokoscCzcionki(const TQmDrawFont& czcionka);
Milimetry WMilimetrach(const TQmValue& wartosc);
void Ustaw(TQmValue& wartosc, Milimetry dlugosc);

// The text's cell with its top-left corner at (x, y) / centred on x.
void Napisz(TQmCanvas& plotno, Milimetry x, Milimetry y, const std::string& tekst);
void NapiszNaSrodku(TQmCanvas& plotno, Milimetry x, Milimetry y, const std::string& tekst);
// A paragraph in the current font, wrapped at blanks within the width from (x, y), unframed; the
// height it takes.
void Akapit(TQmCanvas& plotno, Milimetry x, Milimetry y, Milimetry szerokosc, const std::string& tekst);
Milimetry WysokoscAkapitu(TQmCanvas& plotno, const std::string& tekst, Milimetry szerokosc);
void Linia(TQmCanvas& plotno, Milimetry x1, Milimetry y1, Milimetry x2, Milimetry y2);
void Prostokat(TQmCanvas& plotno, Milimetry x1, Milimetry y1, Milimetry x2, Milimetry y2);
void Rozciagnij(TQmCanvas& plotno, Milimetry x1, Milimetry y1, Milimetry x2, Milimetry y2, const TQmGraphic& obraz);
// The table's top-left corner at (x, y), its columns scaled to the width.
void Drukuj(TQmAbstractGridPrint& drukarka, Milimetry x, Milimetry y, Milimetry szerokosc);
// The height the row takes printed at that width; the lowest Y a table's row may reach.
Milimetry WysokoscWiersza(TQmAbstractGridPrint& drukarka, int wiersz, Milimetry szerokosc);
Milimetry DolnaGranica(const TQmAbstractGridPrint& drukarka);

} // namespace orvik
