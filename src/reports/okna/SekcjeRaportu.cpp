#include "reports/okna/SekcjeRaportu.h"

#include "calc/NazwyOknaGlownego.h"
#include "reports/okna/NazwyRaportu.h"

namespace orvik {

// The pages of the building's figures lay out their tables 10 mm left of the report's edge but
// those of the title page and the building's figures, with the windows beside the walls. The
// optimisation pages are their slots'.
const std::array<SekcjaRaportu, LiczbaSekcji>& SekcjeRaportu()
{
    using namespace wydruk;
    using D = Dostepnosc;
    using U = UkladStrony;
    // An optimisation page shows when its slot's result page does.
    const auto StronaSlotu = [](std::size_t k) { return PrzegrodyDoOptymalizacji().at(k).wyniki.zakladka; };
    static const std::array<SekcjaRaportu, LiczbaSekcji> sekcje = {{
        {"Strona tytułowa", D::Zawsze, std::nullopt,
         U{"Analiza energetyczna budynku", 20, 60_mm,
           {{QmGrid1, 0_mm, 110_mm, 150_mm}, {QmGrid2, 0_mm, 164_mm, 150_mm}, {QmGrid3, 0_mm, 180_mm, 150_mm}}}},
        {"Dane o budynku", D::Zawsze, std::nullopt,
         U{"Dane o budynku", 14, 30_mm,
           {{QmGrid4c, 0_mm, 45_mm, 150_mm}, {QmGrid4, -10_mm, 90_mm, 80_mm}, {QmGrid4a, 80_mm, 90_mm, 80_mm}}}},
        {"Dane o budynku - przegrody", D::Strona, velu1::TabSheet2,
         U{"Dane o budynku - przegrody", 14, 30_mm, {{QmGrid4b, -10_mm, 45_mm, 170_mm}}}},
        {"Sezonowe zap. na ciepło do ogrzewania (E)", D::Strona, velu1::TabSheet2,
         U{"Sezonowe zapotrzebowanie na ciepło do ogrzewania (E)", 14, 30_mm,
           {{QmGrid11, -10_mm, 55_mm, 170_mm}, {QmGrid11a, -10_mm, 145_mm, 170_mm},
            {QmGrid11b, -10_mm, 178_mm, 170_mm}, {QmGrid11c, -10_mm, 190_mm, 170_mm}}}},
        {"Sezonowe zap. na moc cieplną (Q)", D::Strona, velu1::TabSheet3,
         U{"Sezonowe zapotrzebowanie na moc cieplną (Q)", 14, 30_mm,
           {{QmGrid5, -10_mm, 55_mm, 170_mm}, {QmGrid5a, -10_mm, 145_mm, 170_mm}}}},
        {"Opt. - ściany zewn. - 1", D::Optymalizacja, StronaSlotu(0)},
        {"Opt. - ściany zewn. - 2", D::Optymalizacja, StronaSlotu(1)},
        {"Opt. - ściany zewn. - 3", D::Optymalizacja, StronaSlotu(2)},
        {"Opt. - ściany zewn. - 4", D::Optymalizacja, StronaSlotu(3)},
        {"Opt. - ściany zewn. - 5", D::Optymalizacja, StronaSlotu(4)},
        {"Opt. - ściany zewn. - 6", D::Optymalizacja, StronaSlotu(5)},
        {"Opt. - ściany zewn. - 7", D::Optymalizacja, StronaSlotu(6)},
        {"Opt. - ściany zewn. - 8", D::Optymalizacja, StronaSlotu(7)},
        {"Opt. - okna - 1", D::Optymalizacja, StronaSlotu(8)},
        {"Opt. - okna - 2", D::Optymalizacja, StronaSlotu(9)},
        {"Opt. - okna - 3", D::Optymalizacja, StronaSlotu(10)},
        {"Opt. - okna - 4", D::Optymalizacja, StronaSlotu(11)},
        {"Opt. - okna - 5", D::Optymalizacja, StronaSlotu(12)},
        {"Opt. - okna - 6", D::Optymalizacja, StronaSlotu(13)},
        {"Opt. - okna - 7", D::Optymalizacja, StronaSlotu(14)},
        {"Opt. - okna - 8", D::Optymalizacja, StronaSlotu(15)},
        {"Opt. - okna - 9", D::Optymalizacja, StronaSlotu(16)},
        {"Opt. - okna - 10", D::Optymalizacja, StronaSlotu(17)},
        {"Opt. - okna - 11", D::Optymalizacja, StronaSlotu(18)},
        {"Opt. - okna - 12", D::Optymalizacja, StronaSlotu(19)},
        {"Opt. - okna - 13", D::Optymalizacja, StronaSlotu(20)},
        {"Opt. - okna - 14", D::Optymalizacja, StronaSlotu(21)},
        {"Opt. - okna - 15", D::Optymalizacja, StronaSlotu(22)},
        {"Opt. - okna - 16", D::Optymalizacja, StronaSlotu(23)},
        {"Opt. - okna - 17", D::Optymalizacja, StronaSlotu(24)},
        {"Opt. - okna - 18", D::Optymalizacja, StronaSlotu(25)},
        {"Opt. - okna - 19", D::Optymalizacja, StronaSlotu(26)},
        {"Opt. - okna - 20", D::Optymalizacja, StronaSlotu(27)},
        {"Opt. - okna - 21", D::Optymalizacja, StronaSlotu(28)},
        {"Opt. - okna - 22", D::Optymalizacja, StronaSlotu(29)},
        {"Opt. - okna - 23", D::Optymalizacja, StronaSlotu(30)},
        {"Opt. - okna - 24", D::Optymalizacja, StronaSlotu(31)},
        {"Opt. - okna - 25", D::Optymalizacja, StronaSlotu(32)},
        {"Opt. - okna - 26", D::Optymalizacja, StronaSlotu(33)},
        {"Opt. - okna - 27", D::Optymalizacja, StronaSlotu(34)},
        {"Opt. - okna - 28", D::Optymalizacja, StronaSlotu(35)},
        {"Opt. - okna - 29", D::Optymalizacja, StronaSlotu(36)},
        {"Opt. - okna - 30", D::Optymalizacja, StronaSlotu(37)},
        {"Opt. - okna - 31", D::Optymalizacja, StronaSlotu(38)},
        {"Opt. - okna - 32", D::Optymalizacja, StronaSlotu(39)},
        {"Opt. - dach / stropdach / taras - 1", D::Optymalizacja, StronaSlotu(40)},
        {"Opt. - dach / stropdach / taras - 2", D::Optymalizacja, StronaSlotu(41)},
        {"Opt. - dach / stropdach / taras - 3", D::Optymalizacja, StronaSlotu(42)},
        {"Opt. - dach / stropdach / taras - 4", D::Optymalizacja, StronaSlotu(43)},
        {"Opt. - strop nad piwnicą nieogrzewaną - 1", D::Optymalizacja, StronaSlotu(44)},
        {"Opt. - strop nad piwnicą nieogrzewaną - 2", D::Optymalizacja, StronaSlotu(45)},
        {"Opt. - podłoga na gruncie w piwnicy - I strefa", D::Optymalizacja, StronaSlotu(46)},
        {"Opt. - Ściany pom. ogrz. w piwnicy stykające się z gruntem - 1", D::Optymalizacja, StronaSlotu(47)},
        {"Opt. - Ściany pom. ogrz. w piwnicy stykające się z gruntem - 2", D::Optymalizacja, StronaSlotu(48)},
        {"Opt. - Ściany pom. ogrz. w piwnicy stykające się z gruntem - 3", D::Optymalizacja, StronaSlotu(49)},
        {"Opt. - Strop nad przejazdem", D::Optymalizacja, StronaSlotu(50)},
        {"Porównanie sezonowego zap. na ciepło do ogrzewania (E)", D::Porownanie, velu1::TabSheet20,
         U{"Porównanie sezonowego zapotrzebowania na ciepło do ogrzewania (E)", 14, 30_mm,
           {{QmGrid10, -10_mm, 55_mm, 170_mm}, {QmGrid10a, -10_mm, 165_mm, 170_mm},
            {QmGrid10b, -10_mm, 195_mm, 170_mm}, {QmGrid10c, -10_mm, 210_mm, 170_mm}}}},
        {"Porównanie sezonowego zap. na moc cieplną (Q)", D::Porownanie, velu1::TabSheet21,
         U{"Porównanie sezonowego zapotrzebowania na moc cieplną (Q)", 14, 30_mm,
           {{QmGrid12, -10_mm, 55_mm, 170_mm}, {QmGrid12a, -10_mm, 150_mm, 170_mm},
            {QmGrid12b, -10_mm, 178_mm, 170_mm}}}},
    }};
    return sekcje;
}

const SekcjaRaportu& OpisSekcji(Sekcja sekcja) { return SekcjeRaportu().at(static_cast<std::size_t>(sekcja)); }

const std::array<TabelaRaportu, LiczbaTabel>& TabeleRaportu()
{
    using namespace wydruk;
    static const std::array<TabelaRaportu, LiczbaTabel> tabele = {{
        {SG1, TabSheet2, QmGrid1, 3, 7, 1, 1, {100, 100, 100}, 10, 10, false, {0}, {}},
        {SG2, TabSheet2, QmGrid2, 2, 1, 1, 0, {100, 200}, 10, 10, false, {}, {}},
        {SG3, TabSheet2, QmGrid3, 2, 4, 1, 0, {100, 200}, 10, 10, false, {}, {}},
        {SG4, TabSheet3, QmGrid4, 3, 10, 1, 1, {40, 40, 40}, 8, 8, true, {0}, {1, 2}},
        {SG4a, TabSheet3, QmGrid4a, 4, 34, 1, 1, {40, 40, 40, 22}, 8, 8, true, {0}, {1, 2, 3}},
        {SG4b, TabSheet3, QmGrid4b, 3, 15, 1, 1, {40, 13, 12}, 10, 10, true, {0}, {1, 2}},
        {SG4c, TabSheet3, QmGrid4c, 2, 6, 1, 0, {100, 65}, 10, 10, false, {}, {1}},
        {SG11, TabSheet7, QmGrid11, 2, 13, 1, 1, {100, 29}, 10, 10, true, {0, 10, 11, 12}, {1}},
        {SG11a, TabSheet7, QmGrid11a, 2, 4, 1, 1, {100, 29}, 10, 10, true, {0, 3}, {1}},
        {SG11b, TabSheet7, QmGrid11b, 2, 1, 1, 0, {100, 29}, 10, 10, true, {0}, {1}},
        {SG11c, TabSheet7, QmGrid11c, 2, 3, 1, 0, {100, 29}, 10, 10, true, {0}, {1}},
        {SG5, TabSheet4, QmGrid5, 2, 13, 1, 1, {100, 43}, 10, 10, false, {0, 12}, {1}},
        {SG5a, TabSheet4, QmGrid5a, 2, 2, 1, 0, {100, 43}, 10, 10, false, {}, {1}},
        {SGOptS, TabSheet5, QmGridOptS, 6, 15, 0, 1, {40, 40, 40, 40, 40, 40}, 10, 8, false, {0}, {}},
        {SGOptSp, TabSheet5, QmGridOptSp, 3, 6, 1, 0, {40, 37, 77}, 10, 10, false, {}, {1, 2}},
        {SGOptSNPV, TabSheet5, QmGridOptSNPV, 2, 3, 1, 0, {40, 7}, 10, 10, false, {}, {1}},
        {SG10, TabSheet6, QmGrid10, 4, 13, 1, 1, {100, 15, 14, 26}, 10, 10, true, {0, 10, 11, 12}, {1, 2, 3}},
        {SG10a, TabSheet6, QmGrid10a, 3, 4, 1, 1, {100, 20, 27}, 10, 10, true, {0, 3}, {1, 2}},
        {SG10b, TabSheet6, QmGrid10b, 3, 1, 1, 0, {100, 24, 21}, 10, 10, true, {0}, {1, 2}},
        {SG10c, TabSheet6, QmGrid10c, 2, 1, 1, 0, {100, 45}, 10, 10, true, {0}, {1}},
        {SG12, TabSheet8, QmGrid12, 3, 13, 1, 1, {100, 36, 16}, 10, 10, true, {0, 12}, {1, 2}},
        {SG12a, TabSheet8, QmGrid12a, 3, 3, 1, 1, {100, 36, 33}, 10, 10, true, {0}, {1, 2}},
        {SG12b, TabSheet8, QmGrid12b, 2, 2, 1, 0, {100, 36}, 10, 10, true, {}, {1}},
    }};
    return tabele;
}

bool SekcjaDostepna(const SekcjaRaportu& sekcja, const PolaOkna& pola)
{
    switch (sekcja.kiedy) {
    case Dostepnosc::Zawsze: return true;
    case Dostepnosc::Strona: return pola.widoczny(*sekcja.strona);
    case Dostepnosc::Optymalizacja: return pola.widoczny(velu1::TabSheet4) && pola.widoczny(*sekcja.strona);
    case Dostepnosc::Porownanie: return pola.widoczny(velu1::TabSheet19) && pola.widoczny(*sekcja.strona);
    }
    return false;
}

} // namespace orvik
