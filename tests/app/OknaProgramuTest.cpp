// The project record on the real windows: every field's control exists on its window and holds
// the field's property, and the adapter reads and writes what the controls show.
#include "support/OknoTest.h"

#include "app/OknaProgramu.h"
#include "optim/velu15.h"
#include "optim/velu5.h"
#include "platform/ui/Ui.h"
#include "project/PolaProjektu.h"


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
    for (const PoleProjektu& pole : PolaProjektu())
        EXPECT_TRUE(okna.pasuje(pole)) << Nazwa(pole.forma) << "." << pole.kontrolka << " at " << pole.offset;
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
