#pragma once
// A text for a record's field of fixed capacity. Numbers are kept as the texts the user typed or
// the program wrote, and a number cut to the field would come back as another number without a
// word: a number that does not fit goes in as a shorter text of the same value, or not at all.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvik {

// How the field's text is read back.
enum class RodzajPola {
    Tekst,     // a name or a sentence: cut to the field, as it always was
    Liczba,    // a real number
    Calkowita, // a whole number: read back as one only when the text was one
};

// What the field of `pojemnosc` cp1250 characters holds for `tekst`: the text itself when it fits.
// A number that does not fit: its general form ("13000000" for "13000000,0") or else its mantissa
// and exponent ("1,3E8" for "130000000,0"), whichever fits first and reads back as the same
// number, a whole number only when the text was one; nothing otherwise. A text that is no number,
// cut to the field, unless the cut would read as a number.
std::optional<std::string> TekstDoPola(std::string_view tekst, std::size_t pojemnosc, RodzajPola rodzaj);

} // namespace orvik
