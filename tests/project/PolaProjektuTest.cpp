#include "project/PolaProjektu.h"

#include "WzorzecRekordu.h"
#include "calc/PrzegrodyDoOptymalizacji.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

using namespace orvik;

namespace {

TEST(PolaProjektu, TileTheRecord)
{
    const auto& pola = PolaProjektu();
    EXPECT_EQ(pola.size(), 7391u);

    std::vector<int> pokrycie(RozmiarProjektu, 0);
    for (const auto& p : pola) {
        ASSERT_LE(p.offset + p.rozmiar(), RozmiarProjektu) << TekstNazwy(p.kontrolka);
        for (std::size_t i = 0; i < p.rozmiar(); ++i) ++pokrycie[p.offset + i];
        if (p.typ == TypPola::I32) { EXPECT_EQ(p.offset % 4, 0u) << p.offset; }
    }
    std::vector<std::size_t> wolne;
    for (std::size_t i = 0; i < RozmiarProjektu; ++i) {
        EXPECT_LE(pokrycie[i], 1) << "byte " << i;
        if (pokrycie[i] == 0) wolne.push_back(i);
    }
    EXPECT_EQ(wolne.size(), 86u);

    // Reserved bytes and the tail; the rest lies right before the current-row integers of the
    // result blocks: two bytes in an opaque block, one in a window block.
    std::set<std::size_t> stale = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10846, 10847, 11627, 92498, 92499};
    std::set<std::size_t> przedWierszem;
    std::map<std::string, std::size_t> dlugoscPrzerwy;
    for (const auto& p : pola) {
        if (p.wlasciwosc != Wlasciwosc::WierszSiatki) continue;
        std::size_t i = p.offset;
        while (pokrycie[i - 1] == 0) przedWierszem.insert(--i);
        dlugoscPrzerwy[TekstNazwy(p.kontrolka)] = p.offset - i;
    }
    ASSERT_EQ(dlugoscPrzerwy.size(), LiczbaSlotow);
    for (const auto& s : PrzegrodyDoOptymalizacji())
        EXPECT_EQ(dlugoscPrzerwy[TekstNazwy(s.wyniki.siatkaWariantow)], s.jestOknem() ? 1u : 2u) << s.numer;
    std::set<std::size_t> wszystkie = stale;
    wszystkie.insert(przedWierszem.begin(), przedWierszem.end());
    EXPECT_EQ(std::set<std::size_t>(wolne.begin(), wolne.end()), wszystkie);
}

TEST(PolaProjektu, RegionsEndWhereTheRecordSays)
{
    std::map<ObszarRekordu, std::size_t> koniec, poczatek;
    for (const auto& p : PolaProjektu()) {
        koniec[p.obszar] = std::max(koniec[p.obszar], p.offset + p.rozmiar() - 1);
        if (!poczatek.count(p.obszar)) poczatek[p.obszar] = p.offset;
    }
    EXPECT_EQ(poczatek[ObszarRekordu::A], 11u);
    EXPECT_EQ(koniec[ObszarRekordu::A], 10852u);
    EXPECT_EQ(poczatek[ObszarRekordu::B], 10853u);
    EXPECT_EQ(koniec[ObszarRekordu::B], 68569u);
    EXPECT_EQ(poczatek[ObszarRekordu::C], 68570u);
    EXPECT_EQ(koniec[ObszarRekordu::C], 89007u);
    EXPECT_EQ(poczatek[ObszarRekordu::D], 89008u);
    EXPECT_EQ(koniec[ObszarRekordu::D], 92497u);
}

// Field for field, the program's table says what the independent model says.
TEST(PolaProjektu, NameTheControlsTheRecordIsTakenFrom)
{
    const auto& pola = PolaProjektu();
    const auto& wzor = wzorzec::Pola();
    ASSERT_EQ(pola.size(), wzor.size());
    for (std::size_t i = 0; i < pola.size(); ++i) {
        const auto& p = pola[i];
        const auto& w = wzor[i];
        ASSERT_EQ(p.offset, w.offset) << "field " << i << " " << w.kontrolka;
        EXPECT_EQ(p.typ, w.typ) << p.offset;
        if (p.typ == TypPola::S) { EXPECT_EQ(p.pojemnosc, w.n) << p.offset; }
        EXPECT_EQ(p.forma, w.forma) << p.offset;
        EXPECT_EQ(TekstNazwy(p.kontrolka), w.kontrolka) << p.offset;
        EXPECT_EQ(p.wlasciwosc, w.wlasciwosc) << p.offset << " " << TekstNazwy(p.kontrolka);
        EXPECT_EQ(p.kolumna, w.kolumna) << p.offset << " " << TekstNazwy(p.kontrolka);
        EXPECT_EQ(p.wiersz, w.wiersz) << p.offset << " " << TekstNazwy(p.kontrolka);
    }
}

TEST(PolaProjektu, OnlyTheMethodByteNeedsExactlyOne)
{
    for (const auto& p : PolaProjektu()) {
        if (p.typ != TypPola::U8) continue;
        EXPECT_EQ(p.regula == RegulaBajtu::TylkoJeden, p.offset == 91774) << p.offset;
    }
}

} // namespace
