// What the area calculator sends into the main window's wall and window rows, worked out on the
// main window's fields held as a plain table.
#include "auxiliary/okna/PrzeslanieWynikowF.h"

#include "PolaWPamieci.h"
#include "calc/WierszePrzegrod.h"

#include <gtest/gtest.h>

namespace orvik::test {
namespace {

using Strings = std::vector<std::string>;

const std::vector<WierszPrzegrody> Sciany = WierszeRodzaju(RodzajPrzegrody::ScianaZewnetrzna);
const std::vector<WierszPrzegrody> Okna = WierszeRodzaju(RodzajPrzegrody::Okno);

// The main window as it starts: every area, U and TR empty, every short name its number, every
// orientation list on its first item.
PolaWPamieci SwiezeOkno()
{
    PolaWPamieci okno;
    for (const WierszPrzegrody& w : WierszePrzegrod()) {
        okno.teksty[w.pole] = "";
        okno.teksty[w.u] = "";
        if (w.tr) okno.teksty[*w.tr] = "";
        if (w.opis) okno.teksty[*w.opis] = DomyslnyOpis(w);
        if (w.orientacja) okno.teksty[*w.orientacja] = "S";
    }
    return okno;
}

void DodajWiersz(TTabela& tabela, const Strings& komorki)
{
    const int wiersz = PoliczWypelnioneWiersze(tabela, 0);
    for (std::size_t k = 0; k < komorki.size(); ++k) tabela.SetCells(static_cast<int>(k), wiersz, komorki[k]);
}

void Sciana(TWynikiPowierzchni& w, const std::string& typ, const std::string& netto)
{
    DodajWiersz(w.sciany, {std::to_string(PoliczWypelnioneWiersze(w.sciany, 0) + 1), typ, "", "", netto});
}

void Grupa(TTabela& t, const std::string& orientacja, const std::string& pole, const std::string& u, const std::string& tr)
{
    DodajWiersz(t, {std::to_string(PoliczWypelnioneWiersze(t, 0) + 1), orientacja, pole, u, tr});
}

// Two wall types, windows facing two ways and a door.
TWynikiPowierzchni Budynek()
{
    TWynikiPowierzchni w;
    Sciana(w, "A", "50,80");
    Sciana(w, "B", "26,40");
    Grupa(w.oknaWgOrientacji, "S", "7,20", "1,30", "0,64");
    Grupa(w.oknaWgOrientacji, "N", "3,60", "1,30", "0,64");
    Grupa(w.drzwiWgOrientacji, "S", "2,00", "2,60", "0,00");
    return w;
}

Strings WierszSciany(const PolaOkna& okno, int i)
{
    return {okno.tekst(Sciany[i].pole), okno.tekst(Sciany[i].u), okno.tekst(*Sciany[i].opis)};
}

Strings WierszOkna(const PolaOkna& okno, int i)
{
    const WierszPrzegrody& w = Okna[i];
    return {okno.tekst(w.pole), okno.tekst(w.u), okno.tekst(*w.tr), okno.tekst(*w.opis), okno.tekst(*w.orientacja)};
}

TEST(PrzeslanieWynikowFTest, AFreshMainWindowTakesEveryRowWithoutAQuestion)
{
    PolaWPamieci okno = SwiezeOkno();
    const PrzeslanieWynikowF przeslanie = PrzygotujPrzeslanie(Budynek(), okno);
    EXPECT_EQ(przeslanie.pytanie, "");
    ASSERT_TRUE(Przeslij(przeslanie, okno));

    EXPECT_EQ(WierszSciany(okno, 0), (Strings{"50,80", "", "A"}));
    EXPECT_EQ(WierszSciany(okno, 1), (Strings{"26,40", "", "B"}));
    for (int i = 2; i < 8; ++i) EXPECT_EQ(WierszSciany(okno, i), (Strings{"", "", std::to_string(i + 1)})) << i;
    EXPECT_EQ(WierszOkna(okno, 0), (Strings{"7,20", "1,30", "0,64", "OKNA", "S"}));
    EXPECT_EQ(WierszOkna(okno, 1), (Strings{"3,60", "1,30", "0,64", "OKNA", "N"}));
    EXPECT_EQ(WierszOkna(okno, 2), (Strings{"2,00", "2,60", "0,00", "DRZWI", "S"}));
    for (int i = 3; i < 32; ++i) EXPECT_EQ(WierszOkna(okno, i), (Strings{"", "", "", std::to_string(i + 1), "S"})) << i;
}

// A wall keeps the U typed for its type; every other value typed is replaced or emptied, and the
// question names each row with the values it loses.
TEST(PrzeslanieWynikowFTest, TheQuestionNamesWhatIsReplacedAndAWallKeepsTheUOfItsType)
{
    PolaWPamieci okno = SwiezeOkno();
    okno.teksty[velu1::Edit138] = "A";    // wall 1: the same type, its U kept
    okno.teksty[velu1::Edit18] = "0,30";
    okno.teksty[velu1::Edit20] = "0,25";  // wall 2, named "2": its U goes
    okno.teksty[velu1::Edit21] = "12";    // wall 3, past the types: emptied
    okno.teksty[velu1::Edit22] = "0,20";
    okno.teksty[velu1::Edit140] = "C";
    okno.teksty[velu1::Edit37] = "4";     // window row 2: replaced
    okno.teksty[velu1::Edit43] = "1";     // window row 4, past the groups: emptied
    okno.teksty[velu1::Edit45] = "0,5";
    okno.teksty[velu1::Edit176] = "BALKON";
    okno.teksty[velu1::ComboBox7] = "E";

    const PrzeslanieWynikowF przeslanie = PrzygotujPrzeslanie(Budynek(), okno);
    EXPECT_EQ(przeslanie.pytanie, "Przesłanie wyników zastąpi dane wpisane w oknie głównym:\n"
                                  "ściany zewnętrzne 2 (U), 3 (powierzchnia, U)\n"
                                  "okna i drzwi 2 (powierzchnia), 4 (powierzchnia, TR)\n"
                                  "Czy chcesz je zastąpić?");
    ASSERT_TRUE(Przeslij(przeslanie, okno));
    EXPECT_EQ(WierszSciany(okno, 0), (Strings{"50,80", "0,30", "A"}));
    EXPECT_EQ(WierszSciany(okno, 1), (Strings{"26,40", "", "B"}));
    EXPECT_EQ(WierszSciany(okno, 2), (Strings{"", "", "3"}));
    EXPECT_EQ(WierszOkna(okno, 1), (Strings{"3,60", "1,30", "0,64", "OKNA", "N"}));
    // An emptied row keeps its orientation: nothing says which it should face.
    EXPECT_EQ(WierszOkna(okno, 3), (Strings{"", "", "", "4", "E"}));
}

// The type as the short name holds it: cut to its characters (not bytes), a blank one the row's
// number; the U stays when the name, so cut, was already there.
TEST(PrzeslanieWynikowFTest, AWallTypeIsCutToTheShortNameAndABlankOneIsTheRowsNumber)
{
    TWynikiPowierzchni w;
    Sciana(w, "ŚcianaŻelbetowaPółnocna", "10,00");
    Sciana(w, " ", "5,00");
    PolaWPamieci okno = SwiezeOkno();
    okno.teksty[velu1::Edit138] = "ŚcianaŻelb";
    okno.teksty[velu1::Edit18] = "0,40";
    okno.teksty[velu1::Edit20] = "0,50";
    ASSERT_TRUE(Przeslij(PrzygotujPrzeslanie(w, okno), okno));
    EXPECT_EQ(WierszSciany(okno, 0), (Strings{"10,00", "0,40", "ŚcianaŻelb"}));
    EXPECT_EQ(WierszSciany(okno, 1), (Strings{"5,00", "0,50", "2"}));
}

TEST(PrzeslanieWynikowFTest, ResultsTheMainWindowHasNoRowsForAreRefused)
{
    struct Przypadek {
        int sciany, okna, drzwi;
        std::string orientacjaOkien;
        std::optional<std::string> powod;
    };
    const std::string bezOrientacji = "Okna lub drzwi leżą w ścianie bez podanej orientacji, a w oknie głównym każde "
                                      "okno i drzwi mają orientację.\nPodaj orientację tej ściany.";
    const Przypadek przypadki[] = {
        {8, 20, 12, "S", std::nullopt},
        {9, 0, 0, "S",
         "Wyniki nie mieszczą się w oknie głównym.\nTypy ścian: 9 (okno główne ma 8 wierszy ścian zewnętrznych).\n"
         "Grupy okien i drzwi: 0 (okna 0, drzwi 0; okno główne ma 32 wiersze okien i drzwi)."},
        {8, 30, 3, "S",
         "Wyniki nie mieszczą się w oknie głównym.\nTypy ścian: 8 (okno główne ma 8 wierszy ścian zewnętrznych).\n"
         "Grupy okien i drzwi: 33 (okna 30, drzwi 3; okno główne ma 32 wiersze okien i drzwi)."},
        {1, 1, 0, "", bezOrientacji},
        {1, 0, 1, "", bezOrientacji},
    };
    for (const Przypadek& p : przypadki) {
        TWynikiPowierzchni w;
        for (int i = 0; i < p.sciany; ++i) Sciana(w, "T" + std::to_string(i), "1,00");
        for (int i = 0; i < p.okna; ++i) Grupa(w.oknaWgOrientacji, p.orientacjaOkien, "1,00", std::to_string(i), "0,5");
        for (int i = 0; i < p.drzwi; ++i) Grupa(w.drzwiWgOrientacji, p.orientacjaOkien, "1,00", std::to_string(i), "0");
        EXPECT_EQ(PowodOdmowyPrzeslania(w), p.powod) << p.sciany << " " << p.okna << " " << p.drzwi;
    }
}

// The main window weighs the values first: when it refuses one, nothing is emptied or chosen.
TEST(PrzeslanieWynikowFTest, AValueTheMainWindowRefusesLeavesEveryFieldAsItWas)
{
    struct Odmawiajace : PolaWPamieci {
        bool przyjmij(const std::vector<PrzeslanyTekst>&) override { return false; }
    };
    Odmawiajace okno;
    static_cast<PolaWPamieci&>(okno) = SwiezeOkno();
    okno.teksty[velu1::Edit21] = "12";
    okno.teksty[velu1::Edit182] = "3";
    okno.teksty[velu1::ComboBox5] = "W";
    const PolaWPamieci przed = okno;
    EXPECT_FALSE(Przeslij(PrzygotujPrzeslanie(Budynek(), okno), okno));
    EXPECT_EQ(okno.teksty, przed.teksty);
}

} // namespace
} // namespace orvik::test
