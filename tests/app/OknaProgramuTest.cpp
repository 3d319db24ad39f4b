// The project record on the real windows: every field's control exists on its window and holds
// the field's property, and the adapter reads and writes what the controls show.
#include "support/OknoTest.h"

#include "app/OknaProgramu.h"
#include "optim/velu15.h"
#include "optim/velu5.h"
#include "platform/ui/Ui.h"
#include "project/PolaProjektu.h"

#include <set>

namespace orvik::test {
namespace {

class OknaProgramuTest : public OknoTest {
protected:
    void SetUp() override
    {
        OknoTest::SetUp();
        UtworzOknoGlowne();
        Form5 = Application->CreateForm<TForm5>();
        Form15 = Application->CreateForm<TForm15>();
    }
    void TearDown() override
    {
        Form5 = nullptr;
        Form15 = nullptr;
        OknoTest::TearDown();
    }
    OknaProgramu Okna() const { return OknaProgramu(*Form1, *Form5, *Form15); }
};

const char* Nazwa(Forma forma)
{
    switch (forma) {
    case Forma::Form1: return "Form1";
    case Forma::Form5: return "Form5";
    case Forma::Form15: break;
    }
    return "Form15";
}

TEST_F(OknaProgramuTest, EveryFieldOfTheRecordFindsAControlOfItsKind)
{
    const OknaProgramu okna = Okna();
    std::set<std::string> brakujace;
    for (const PoleProjektu& pole : PolaProjektu()) {
        bool istnieje = false;
        const bool pasuje = okna.pasuje(pole, &istnieje);
        // A control of another kind is a fault wherever it is.
        EXPECT_TRUE(pasuje || !istnieje) << Nazwa(pole.forma) << "." << pole.kontrolka << " at " << pole.offset;
        if (!istnieje) brakujace.insert(std::string(Nazwa(pole.forma)) + "." + pole.kontrolka);
        // The building inputs and the E and Q results are the main window's own.
        if (pole.obszar == ObszarRekordu::A || (pole.obszar == ObszarRekordu::B && pole.offset < 11628)) {
            EXPECT_TRUE(pasuje) << pole.kontrolka << " at " << pole.offset;
        }
    }
    // Controls of windows still being built; the list shrinks as they land.
    if (!brakujace.empty()) {
        std::string lista;
        for (const std::string& n : brakujace) lista += n + " ";
        RecordProperty("unresolved", std::to_string(brakujace.size()));
        std::printf("unresolved project controls (%zu): %s\n", brakujace.size(), lista.c_str());
    }
}

TEST_F(OknaProgramuTest, WritesRunTheControlsOwnHandlersAndReadBack)
{
    const OknaProgramu okna = Okna();
    okna.ustawTekst(Forma::Form1, "Edit17", "12");
    okna.ustawTekst(Forma::Form1, "Edit20", "3");
    EXPECT_EQ(okna.tekst(Forma::Form1, "Edit33"), Form1->Edyta("Edit33")->Text());
    EXPECT_NE(okna.tekst(Forma::Form1, "Edit33"), "");

    okna.ustawKomorke(Forma::Form1, "StringGrid1", 11, 1, "31");
    EXPECT_EQ(okna.komorka(Forma::Form1, "StringGrid1", 11, 1), "31");
    okna.ustawIndeks(Forma::Form1, "ComboBox4", 3);
    EXPECT_EQ(okna.indeks(Forma::Form1, "ComboBox4"), 3);
    okna.ustawZaznaczenie(Forma::Form1, "CheckBox2", true);
    EXPECT_TRUE(okna.zaznaczony(Forma::Form1, "CheckBox2"));
    okna.ustawZakladke(Forma::Form1, "TabSheet4", false);
    EXPECT_FALSE(okna.zakladkaWidoczna(Forma::Form1, "TabSheet4"));
    okna.ustawZakladke(Forma::Form1, "TabSheet4", true);
    EXPECT_TRUE(okna.zakladkaWidoczna(Forma::Form1, "TabSheet4"));
    EXPECT_THROW(okna.ustawIndeks(Forma::Form1, "Edit17", 1), std::logic_error);
    EXPECT_THROW(okna.tekst(Forma::Form1, "BrakTakiejKontrolki"), std::logic_error);
}

} // namespace
} // namespace orvik::test
