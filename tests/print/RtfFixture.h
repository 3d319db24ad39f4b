#pragma once
// A rich text with every kind of formatting the reader knows, as a rich edit writes it (the
// Polish letters as bytes of cp1250), with a skipped destination, an unknown destination and an
// unknown control word among them.
#include <string_view>

namespace orvik::test {

inline constexpr std::string_view RtfWithEveryFeature =
    R"({\rtf1\ansi\ansicpg1250\deff0\deftab720)"
    R"({\fonttbl{\f0\fswiss\fcharset238 Arial;}{\f1\froman\fcharset238{\*\panose 02020603050405020304} Times New Roman;}})"
    "\r\n"
    R"({\colortbl ;\red255\green0\blue0;\red0\green0\blue255;})"
    "\r\n"
    R"({\*\generator Riched20 10.0.19041;}{\info{\title Ukryty}{\author Nikt}}\viewkind4\uc1)"
    "\r\n"
    R"(\pard\f0\fs20 Zwyk\'b3y \b pogrubiony\b0 , \i kursywa\i0 , \b\i obie\b0\i0 , \ul podkre\'9clony\ulnone , )"
    R"(\strike przekre\'9clony\strike0 .\par)"
    "\r\n"
    R"(\pard\qc\fs32 Wy\'9crodkowany\par)"
    "\r\n"
    R"(\pard\qr\fs20\cf1 Dosuni\'eaty w prawo\cf0\par)"
    "\r\n"
    R"(\pard\qj\li720\ri720\fi-360\sb240\sa120\f1 Justowany akapit pisany kr\'f3jem Times New Roman z wci\'eaciami, )"
    R"(kt\'f3ry jest na tyle d\'b3ugi, \'bfe zawija si\'ea w kilku wierszach i pokazuje wyr\'f3wnanie tekstu )"
    R"(do obu kraw\'eadzi strony.\par)"
    "\r\n"
    R"(\pard\f0 Linia\line druga\tab po tabulatorze, \u8364?uro i \uc2\u322\'3f\'3f \cf2 niebieski\cf0\par)"
    "\r\n"
    R"({\*\nieznany ukryty}\nieznaneslowo Koniec\par)"
    "\r\n}";

} // namespace orvik::test
