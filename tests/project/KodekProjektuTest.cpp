#include "project/KodekProjektu.h"
#include "project/WypelnijProjekt.h"

#include "WzorzecRekordu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

using namespace orvik;

namespace {

constexpr Forma F1 = Forma::Form1;
constexpr Forma F5 = Forma::Form5;

std::vector<std::uint8_t> Zapisz(const OknaProjektu& okna) { return ZakodujProjekt(WypelnijProjekt(okna)).bytes(); }

std::vector<std::uint8_t> Bajty(const std::vector<std::uint8_t>& rekord, std::size_t offset, std::size_t liczba)
{
    return {rekord.begin() + static_cast<std::ptrdiff_t>(offset), rekord.begin() + static_cast<std::ptrdiff_t>(offset + liczba)};
}

std::vector<std::uint8_t> Tekst(const std::string& bajty)
{
    std::vector<std::uint8_t> wynik(1 + bajty.size(), static_cast<std::uint8_t>(bajty.size()));
    std::copy(bajty.begin(), bajty.end(), wynik.begin() + 1);
    return wynik;
}

std::size_t Indeks(std::size_t offset)
{
    const auto& pola = PolaProjektu();
    const auto it = std::find_if(pola.begin(), pola.end(), [&](const PoleProjektu& p) { return p.offset == offset; });
    if (it == pola.end()) throw std::out_of_range("no field at " + std::to_string(offset));
    return static_cast<std::size_t>(it - pola.begin());
}

TEST(KodekProjektu, FillAndEncodeGiveTheModelsBytes)
{
    const OknaWPamieci okna = wzorzec::OknaTestowe();
    const auto rekord = Zapisz(okna);
    const auto oczekiwany = wzorzec::Rekord(okna);
    ASSERT_EQ(rekord.size(), 92500u);
    for (std::size_t i = 0; i < rekord.size(); ++i) ASSERT_EQ(rekord[i], oczekiwany[i]) << "byte " << i;
}

TEST(KodekProjektu, DecodingTheModelsBytesGivesBackEveryValue)
{
    const OknaWPamieci okna = wzorzec::OknaTestowe();
    const auto wartosci = OdkodujProjekt(RecordBuffer(wzorzec::Rekord(okna)));
    const auto& wzor = wzorzec::Pola();
    ASSERT_EQ(wartosci.size(), wzor.size());
    for (std::size_t i = 0; i < wzor.size(); ++i)
        EXPECT_EQ(wartosci[i], wzorzec::Wartosc(okna, wzor[i])) << wzor[i].offset << " " << wzor[i].kontrolka;
    EXPECT_EQ(wartosci[Indeks(68569)], WartoscPola(std::int32_t{2})) << "the first visible verdict label";
    EXPECT_EQ(wartosci[Indeks(11628)], WartoscPola(std::int32_t{1})) << "NPV";
}

TEST(KodekProjektu, WritingOnlyReads)
{
    const OknaWPamieci okna = wzorzec::OknaTestowe();
    OknaWPamieci kopia = okna;
    Zapisz(kopia);
    EXPECT_EQ(kopia.teksty, okna.teksty);
    EXPECT_EQ(kopia.zaznaczenia, okna.zaznaczenia);
}

struct PrzypadekZapisu {
    const char* nazwa;
    std::function<void(OknaWPamieci&)> ustaw;
    std::size_t offset;
    std::vector<std::uint8_t> bajty;
};


std::string Cyfry(std::size_t ile)
{
    std::string s;
    for (std::size_t i = 0; i < ile; ++i) s += static_cast<char>('0' + i % 10);
    return s;
}

void Tekst(OknaWPamieci& o, Forma f, const std::string& k, const std::string& t) { o.teksty[{f, k}] = t; }
void Komorka(OknaWPamieci& o, Forma f, const std::string& s, int c, int r, const std::string& t) { o.komorki[{f, s, c, r}] = t; }

std::vector<std::uint8_t> Plus(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(KodekProjektu, ByteCases)
{
    const std::string kotlownia = "kotłownia gazowa\u00A0 -\u00A0 47 zł/GJ";
    const PrzypadekZapisu przypadki[] = {
        {"text of exactly n, no terminator", [](auto& o) { Tekst(o, F1, "Edit108", Cyfry(20)); }, 10853,
         Plus(Tekst(Cyfry(20)), {5})}, // the next field's length byte follows at once
        {"text of n + 1, cut", [](auto& o) { Tekst(o, F1, "Edit108", Cyfry(21)); }, 10853, Tekst(Cyfry(20))},
        {"67-character station name", [](auto& o) { Tekst(o, F1, "ComboBox2", Cyfry(67)); }, 9226, Tekst(Cyfry(50))},
        {"7-character Form5 edit kept as 6", [](auto& o) { Tekst(o, F5, "Edit1", "1234567"); }, 68570 + 213,
         Tekst("123456")},
        {"15 characters whole in an opaque block's chosen row",
         [](auto& o) { Komorka(o, F1, "StringGrid16", 0, 0, Cyfry(15)); }, 11632 + 1008, Plus(Tekst(Cyfry(15)), {0, 0, 0, 0, 0})},
        {"15 characters cut to 10 in a window block's chosen row",
         [](auto& o) { Komorka(o, F1, "StringGrid24", 0, 0, Cyfry(15)); }, 26452 + 1029, Tekst(Cyfry(10))},
        {"orientation -1", [](auto& o) { o.indeksy[{F1, "ComboBox3"}] = -1; }, 9328, {0xFF}},
        {"orientation of row 32", [](auto& o) { o.indeksy[{F1, "ComboBox35"}] = 7; }, 9359, {7}},
        {"heat production -1", [](auto& o) { o.indeksy[{F1, "ComboBoxProdukcjaCiepla"}] = -1; }, 10848, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"heat production 8", [](auto& o) { o.indeksy[{F1, "ComboBoxProdukcjaCiepla"}] = 8; }, 10846, {0, 0, 8, 0, 0, 0}},
        {"roofs 2 to 4: U, U, U, area, area, area",
         [](auto& o) {
             for (const auto& [k, t] : std::map<std::string, std::string>{{"Edit149", "U2"}, {"Edit151", "U3"}, {"Edit153", "U4"},
                                                                          {"Edit148", "A2"}, {"Edit150", "A3"}, {"Edit152", "A4"}})
                 Tekst(o, F1, k, t);
         },
         9360,
         [] {
             std::vector<std::uint8_t> b;
             for (const char* t : {"U2", "U3", "U4", "A2", "A3", "A4"}) {
                 auto pole = Tekst(t);
                 pole.resize(51, 0);
                 b = Plus(b, pole);
             }
             return b;
         }()},
        {"December's heating days right before the heating mode",
         [](auto& o) {
             Komorka(o, F1, "StringGrid1", 11, 1, "31");
             o.indeksy[{F1, "RadioGroup1"}] = 1;
         },
         10448, {2, '3', '1', 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"StringGrid31 (1, 0)", [](auto& o) { Komorka(o, F1, "StringGrid31", 1, 0, "x"); }, 91117, Tekst("x")},
        {"StringGrid31 (0, 1)", [](auto& o) { Komorka(o, F1, "StringGrid31", 0, 1, "y"); }, 91138, Tekst("y")},
        {"StringGrid32 (0, 1)", [](auto& o) { Komorka(o, F1, "StringGrid32", 0, 1, "z"); }, 90739, Tekst("z")},
        {"StringGrid32 (1, 0)", [](auto& o) { Komorka(o, F1, "StringGrid32", 1, 0, "w"); }, 90907, Tekst("w")},
        {"no verdict visible gives 0",
         [](auto& o) {
             for (auto& [klucz, widoczna] : o.widoczne) widoczna = false;
         },
         68569, {0}},
        {"the worst verdict alone", [](auto& o) { o.widoczne[{F1, "Label689"}] = false; }, 68569, {4}},
        {"SPBT is 0", [](auto& o) { o.zaznaczenia[{F5, "SPBT1"}] = true; }, 11628, {0, 0, 0, 0}},
        {"window 17's edits stored in its own slot",
         [](auto& o) { Tekst(o, F5, "Edit183", "a17"); }, 81138 + 1, Tekst("a17")},
        {"window 17's edits stored again in window 18's slot",
         [](auto& o) { Tekst(o, F5, "Edit182", "tz17"); }, 81629 + 484, Tekst("tz17")},
        {"window 18's edits stored in window 19's slot",
         [](auto& o) { Tekst(o, F5, "Edit185", "tw18"); }, 82120 + 477, Tekst("tw18")},
        {"window 32's slot holds window 31's edits",
         [](auto& o) { Tekst(o, F5, "Edit240", "l31"); }, 88503 + 8, Tekst("l31")},
        {"Polish letters in cp1250", [](auto& o) { Tekst(o, F1, "EImie", "Żółć"); }, 11, {4, 0xAF, 0xF3, 0xB3, 0xE6}},
        {"heat-production item text with no-break spaces",
         [kotlownia](auto& o) { Tekst(o, F1, "EditTytulProjektu", kotlownia); }, 92006,
         Tekst("kot\xB3ownia gazowa\xA0 -\xA0 47 z\xB3/GJ")},
        {"a character cp1250 lacks", [](auto& o) { Tekst(o, F1, "Edit1", "Ж1"); }, 415, Tekst("?1")},
        {"method byte", [](auto& o) { o.zaznaczenia[{F1, "Uproszczona"}] = true; }, 91774, {1}},
    };
    for (const auto& p : przypadki) {
        OknaWPamieci okna = wzorzec::OknaTestowe();
        p.ustaw(okna);
        const auto rekord = Zapisz(okna);
        EXPECT_EQ(Bajty(rekord, p.offset, p.bajty.size()), p.bajty) << p.nazwa;
    }
}

TEST(KodekProjektu, WindowRow32sEditsHaveNoField)
{
    // The test windows hold no value for them: a fill that asked would fail.
    OknaWPamieci okna = wzorzec::OknaTestowe();
    for (const char* edycja : {"Edit241", "Edit242", "Edit243", "Edit244"})
        ASSERT_EQ(okna.teksty.count({F5, edycja}), 0u) << edycja;
    EXPECT_NO_THROW(Zapisz(okna));
}

TEST(KodekProjektu, TextsRoundTrip)
{
    OknaWPamieci okna = wzorzec::OknaTestowe();
    const std::string teksty[] = {"Żółć gęślą jaźń", "kotłownia gazowa\u00A0 -\u00A0 47 zł/GJ", "ciepłownia\u00A0 -\u00A0 50 zł/GJ"};
    for (const auto& t : teksty) {
        Tekst(okna, F1, "EditTypObiektu", t);
        const auto wartosci = OdkodujProjekt(ZakodujProjekt(WypelnijProjekt(okna)));
        EXPECT_EQ(wartosci[Indeks(92107)], WartoscPola(t));
    }
}

struct PrzypadekOdczytu {
    const char* nazwa;
    std::size_t offset;
    std::vector<std::uint8_t> bajty;
    std::size_t pole;
    WartoscPola wartosc;
};

TEST(KodekProjektu, DecodingCases)
{
    const std::vector<std::uint8_t> dlugosc255 = {255, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k'};
    const PrzypadekOdczytu przypadki[] = {
        {"length 255 in an S 6 field", 88994, dlugosc255, 88994, std::string("abcdef")},
        {"length 255 in the last field", 92487, dlugosc255, 92487, std::string("abcdefghij")},
        {"check byte 2 is checked", 68570, {2}, 68570, true},
        {"page byte 2 shows the page", 91310, {2}, 91310, true},
        {"mode byte 7 is on", 10852, {7}, 10852, true},
        {"method byte 1 is the simplified method", 91774, {1}, 91774, true},
        {"method byte 2 is the detailed method", 91774, {2}, 91774, false},
        {"orientation 0xFF", 9328, {0xFF}, 9328, std::int32_t{-1}},
        {"orientation 0x80", 9329, {0x80}, 9329, std::int32_t{-128}},
        {"heat production FF FF FF FF", 10848, {0xFF, 0xFF, 0xFF, 0xFF}, 10848, std::int32_t{-1}},
        {"criterion 5", 11628, {5, 0, 0, 0}, 11628, std::int32_t{5}},
        {"verdict 0xFF", 68569, {0xFF}, 68569, std::int32_t{-1}},
        {"current row 14", 11632 + 1136, {14, 0, 0, 0}, 11632 + 1136, std::int32_t{14}},
    };
    for (const auto& p : przypadki) {
        std::vector<std::uint8_t> rekord(92500, 0);
        std::copy(p.bajty.begin(), p.bajty.end(), rekord.begin() + static_cast<std::ptrdiff_t>(p.offset));
        const auto wartosci = OdkodujProjekt(RecordBuffer(rekord));
        EXPECT_EQ(wartosci[Indeks(p.pole)], p.wartosc) << p.nazwa;
    }
}

TEST(KodekProjektu, BytesNoFieldCoversAreIgnored)
{
    const OknaWPamieci okna = wzorzec::OknaTestowe();
    auto bajty = wzorzec::Rekord(okna);
    const auto czyste = OdkodujProjekt(RecordBuffer(bajty));
    for (std::size_t i : {0, 5, 10, 10846, 10847, 11627, 12766, 12767, 27547, 92498, 92499}) bajty[i] = 0xEE;
    EXPECT_EQ(OdkodujProjekt(RecordBuffer(bajty)), czyste);
}

TEST(KodekProjektu, ARecordOfAnotherSizeIsNotDecoded)
{
    EXPECT_THROW(OdkodujProjekt(RecordBuffer(91772)), std::invalid_argument);
}

} // namespace
