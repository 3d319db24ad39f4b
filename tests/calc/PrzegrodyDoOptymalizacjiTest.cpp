#include "calc/PrzegrodyDoOptymalizacji.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>

using namespace orvik;

namespace {

const TPrzegrodaDoOptymalizacji& Slot(int numer) { return PrzegrodyDoOptymalizacji().at(static_cast<std::size_t>(numer - 1)); }

TEST(PrzegrodyDoOptymalizacji, PageOrderGroupsTheKinds)
{
    using R = RodzajSlotu;
    const std::pair<R, int> grupy[] = {{R::ScianaZewnetrzna, 8}, {R::Okno, 32},         {R::Dach, 4},
                                       {R::StropNadPiwnica, 2},  {R::Podloga, 1},        {R::ScianaPiwnicy, 3},
                                       {R::StropNadPrzejazdem, 1}};
    int numer = 1;
    for (const auto& [rodzaj, liczba] : grupy)
        for (int n = 1; n <= liczba; ++n, ++numer) {
            const auto& s = Slot(numer);
            EXPECT_EQ(s.numer, numer);
            EXPECT_EQ(s.rodzaj, rodzaj) << numer;
            EXPECT_EQ(s.numerWRodzaju, n) << numer;
        }
    EXPECT_EQ(numer, 52);
}

TEST(PrzegrodyDoOptymalizacji, IndexesAreEachAPermutation)
{
    std::set<int> uPo, rekordyPrzegrod, rekordyOkien;
    for (const auto& s : PrzegrodyDoOptymalizacji()) {
        uPo.insert(s.indeksUPo);
        (s.jestOknem() ? rekordyOkien : rekordyPrzegrod).insert(s.rekord);
    }
    ASSERT_EQ(uPo.size(), 51u);
    EXPECT_EQ(*uPo.begin(), 0);
    EXPECT_EQ(*uPo.rbegin(), 50);
    ASSERT_EQ(rekordyPrzegrod.size(), 19u);
    EXPECT_EQ(*rekordyPrzegrod.rbegin(), 18);
    ASSERT_EQ(rekordyOkien.size(), 32u);
    EXPECT_EQ(*rekordyOkien.rbegin(), 31);
}

TEST(PrzegrodyDoOptymalizacji, IndexOrderOfTheUAfterModernisation)
{
    // slot (page order) -> index
    const std::pair<int, int> przypadki[] = {{1, 0},   {8, 7},   {9, 8},   {41, 9},  {45, 10}, {47, 11}, {48, 12},
                                             {51, 13}, {10, 14}, {16, 20}, {17, 21}, {40, 44}, {42, 45}, {44, 47},
                                             {46, 48}, {49, 49}, {50, 50}};
    for (const auto& [slot, indeks] : przypadki) EXPECT_EQ(Slot(slot).indeksUPo, indeks) << "slot " << slot;
}

TEST(PrzegrodyDoOptymalizacji, InputRecordNumbers)
{
    const std::pair<int, int> przypadki[] = {{1, 0},   {8, 7},   {41, 8},  {45, 9},  {47, 10}, {48, 11}, {51, 12},
                                             {42, 13}, {44, 15}, {46, 16}, {49, 17}, {50, 18}, {9, 0},   {40, 31}};
    for (const auto& [slot, rekord] : przypadki) EXPECT_EQ(Slot(slot).rekord, rekord) << "slot " << slot;
}

TEST(PrzegrodyDoOptymalizacji, ASlotIsFoundByItsKindAndNumber)
{
    EXPECT_EQ(orvik::Slot(RodzajSlotu::Dach, 2).numer, 42);
    EXPECT_EQ(orvik::Slot(RodzajSlotu::Okno, 32).numer, 40);
    EXPECT_EQ(orvik::Slot(RodzajSlotu::StropNadPrzejazdem, 1).numer, 51);
    EXPECT_THROW(orvik::Slot(RodzajSlotu::Podloga, 2), std::out_of_range);
}

// Every control a slot names, window by window.
std::vector<NazwaPola> NazwyForm5(const TPrzegrodaDoOptymalizacji& s)
{
    std::vector<NazwaPola> n = {s.poleWyboru, s.etykietaU, s.przyciskStandardowy};
    if (s.rodzaj != RodzajSlotu::Podloga && s.rodzaj != RodzajSlotu::StropNadPrzejazdem) n.push_back(s.zakladka);
    const auto& p = s.przegroda;
    const auto& o = s.okno;
    if (s.jestOknem())
        n.insert(n.end(), {o.grupa, o.a0, o.l0, o.siatkaU, o.siatkaA, o.cennik, o.tw, o.tz});
    else
        n.insert(n.end(), {p.grupaOgolna, p.material, p.lambda, p.tw, p.dodajMaterial, p.usunMaterial, p.grupaSPBT,
                           p.cennik, p.tz, p.panelVAT, p.grupaNPV, p.liczbaLat, p.kosztStaly, p.kosztMaterialu});
    return n;
}

std::vector<NazwaPola> NazwyForm1(const TPrzegrodaDoOptymalizacji& s)
{
    const auto& w = s.wyniki;
    std::vector<NazwaPola> n = {s.poleU, w.ramka, w.kryterium, w.jednostkaKryterium, w.siatkaWariantow, w.siatkaWybranego};
    if (s.rodzaj != RodzajSlotu::Podloga && s.rodzaj != RodzajSlotu::StropNadPrzejazdem) n.push_back(w.zakladka);
    if (s.opis) n.push_back(*s.opis);
    if (s.orientacja) n.push_back(*s.orientacja);
    else n.insert(n.end(), {w.podpisTz, w.indeksTz, w.jednostkaTz});
    for (const NazwaEtykiety& wartosc : w.wartosci) n.push_back(wartosc);
    return n;
}

TEST(PrzegrodyDoOptymalizacji, NoControlServesTwoSlotsOrTwoRoles)
{
    std::set<std::string> form5, form1;
    std::size_t liczba5 = 0, liczba1 = 0;
    for (const auto& s : PrzegrodyDoOptymalizacji()) {
        for (NazwaPola n : NazwyForm5(s)) { EXPECT_FALSE(std::string(TekstNazwy(n)).empty()) << s.numer; form5.insert(TekstNazwy(n)); ++liczba5; }
        for (NazwaPola n : NazwyForm1(s)) { EXPECT_FALSE(std::string(TekstNazwy(n)).empty()) << s.numer; form1.insert(TekstNazwy(n)); ++liczba1; }
        EXPECT_EQ(s.wyniki.wartosci.size(), s.jestOknem() ? 5u : 4u);
    }
    EXPECT_EQ(form5.size(), liczba5);
    EXPECT_EQ(form1.size(), liczba1);
    // The floor and the passage ceiling have no leaf page of their own: their kind tab is it.
    EXPECT_EQ(Slot(47).zakladka, Slot(47).opisRodzaju().zakladkaWejsciowa);
    EXPECT_FALSE(Slot(47).opis);
    EXPECT_EQ(Slot(47).jestOknem(), Slot(47).orientacja.has_value());
    EXPECT_EQ(Slot(51).wyniki.zakladka, Slot(51).opisRodzaju().zakladkaWynikow);
}

// A slot's names as text, joined, so a row's numbering reads as one string.
template <KlasaKontrolki K> std::string Tekst(NazwaKontrolki<K> nazwa) { return TekstNazwy(nazwa); }
template <KlasaKontrolki K> std::string Tekst(const std::optional<NazwaKontrolki<K>>& nazwa) { return nazwa ? TekstNazwy(*nazwa) : ""; }
std::string Razem(const auto&... nazwy) { return (Tekst(nazwy) + ...); }
std::vector<std::string> Teksty(const std::vector<NazwaEtykiety>& nazwy)
{
    std::vector<std::string> teksty;
    for (const NazwaEtykiety& n : nazwy) teksty.push_back(TekstNazwy(n));
    return teksty;
}

TEST(PrzegrodyDoOptymalizacji, WindowRowsFollowTheirNumberingRules)
{
    const auto& w2 = SlotOkna(2);
    EXPECT_EQ(Razem(w2.zakladka), "TabSheet26");
    EXPECT_EQ(w2.podpisZakladki, "W");
    EXPECT_EQ(Razem(w2.poleWyboru), "CheckBox8");
    EXPECT_EQ(Razem(w2.okno.tw, w2.okno.tz, w2.okno.a0, w2.okno.l0), "Edit85Edit86Edit87Edit88");
    EXPECT_EQ(Razem(w2.okno.siatkaA, w2.okno.cennik, w2.okno.siatkaU), "StringGrid17StringGrid18StringGrid19");
    EXPECT_EQ(Razem(w2.okno.grupa), "GroupBox41");
    EXPECT_EQ(Razem(w2.wyniki.zakladka, w2.wyniki.ramka), "TabSheet7GroupBox46");
    EXPECT_EQ(Teksty(w2.wyniki.wartosci), (std::vector<std::string>{"Label773", "Label774", "Label785", "Label775", "Label776"}));
    EXPECT_EQ(Razem(w2.wyniki.kryterium, w2.wyniki.jednostkaKryterium), "Label765Label766");
    EXPECT_EQ(Razem(w2.orientacja, w2.opis, w2.poleU), "ComboBox5Edit174Edit38");

    const auto& w8 = SlotOkna(8);
    EXPECT_EQ(Razem(w8.wyniki.zakladka, w8.wyniki.ramka), "TabSheet23GroupBox52");
    EXPECT_EQ(Razem(w8.poleWyboru, w8.etykietaU, w8.przyciskStandardowy), "CheckBox19Label556BitBtn47");
    EXPECT_EQ(Razem(w8.wyniki.siatkaWariantow, w8.wyniki.siatkaWybranego), "StringGrid45StringGrid46");

    const auto& w9 = SlotOkna(9);
    EXPECT_EQ(Razem(w9.zakladka, w9.poleWyboru, w9.etykietaU, w9.przyciskStandardowy), "TabSheet33CheckBox26Label599BitBtn102");
    EXPECT_EQ(Razem(w9.okno.grupa, w9.okno.a0, w9.okno.siatkaU), "GroupBox93Edit151StringGrid46");
    EXPECT_EQ(Razem(w9.wyniki.zakladka, w9.wyniki.ramka, w9.orientacja, w9.opis), "TabSheet41GroupBox59ComboBox12Edit181");
    EXPECT_EQ(Razem(w9.wyniki.wartosci.front(), w9.wyniki.siatkaWariantow, w9.wyniki.siatkaWybranego),
              "Label1347StringGrid59StringGrid60");
    EXPECT_EQ(Razem(w9.poleU), "Edit183");
    EXPECT_EQ(Razem(SlotOkna(10).opis), "Edit185");

    const auto& w32 = SlotOkna(32);
    EXPECT_EQ(Razem(w32.zakladka, w32.poleWyboru, w32.etykietaU, w32.przyciskStandardowy), "TabSheet56CheckBox49Label1105BitBtn148");
    EXPECT_EQ(Razem(w32.okno.tw, w32.okno.tz, w32.okno.a0, w32.okno.l0), "Edit241Edit242Edit243Edit244");
    EXPECT_EQ(Razem(w32.okno.siatkaA, w32.okno.cennik, w32.okno.siatkaU), "StringGrid113StringGrid114StringGrid115");
    EXPECT_EQ(Razem(w32.okno.grupa), "GroupBox139");
    EXPECT_EQ(Razem(w32.wyniki.zakladka, w32.wyniki.ramka, w32.orientacja, w32.opis, w32.poleU),
              "TabSheet64GroupBox82ComboBox35Edit273Edit275");
    EXPECT_EQ(Teksty(w32.wyniki.wartosci), (std::vector<std::string>{"Label2474", "Label2475", "Label2486", "Label2476", "Label2477"}));
    EXPECT_EQ(Razem(w32.wyniki.siatkaWariantow, w32.wyniki.siatkaWybranego), "StringGrid105StringGrid106");
}

TEST(PrzegrodyDoOptymalizacji, SnapshotFieldsAndUMaxima)
{
    TDaneObliczen dane;
    dane.scianaZewnU[7] = "wall 8 U";
    dane.oknoPole[8] = "row 9 area";
    dane.dachU[1] = "roof 2 U";
    dane.podlogaStrefa1U = "floor U";
    dane.scianaPiwnicyPole[2] = "basement wall 3 area";
    dane.stropNadPrzejazdemU = "passage U";
    EXPECT_EQ(Slot(8).uWDanych(dane), "wall 8 U");
    EXPECT_EQ(SlotOkna(9).poleWDanych(dane), "row 9 area");
    EXPECT_EQ(Slot(42).uWDanych(dane), "roof 2 U");
    EXPECT_EQ(Slot(47).uWDanych(dane), "floor U");
    EXPECT_EQ(Slot(50).poleWDanych(dane), "basement wall 3 area");
    EXPECT_EQ(Slot(51).uWDanych(dane), "passage U");

    const std::pair<int, double> maksima[] = {{1, 0.25}, {9, 1.9}, {41, 0.22}, {45, 0.5}, {47, 0.5}, {48, 0.25}, {51, 0.22}};
    for (const auto& [slot, uMaks] : maksima) EXPECT_DOUBLE_EQ(Slot(slot).opisRodzaju().uMaks, uMaks) << slot;
}

} // namespace
