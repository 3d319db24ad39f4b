// The calculations reach a real window's fields by name: reads, writes that run the change
// handler as typing does, and a loud failure for a name the window does not have.
#include "support/OknoTest.h"

#include "app/PolaFormy.h"
#include "calc/KosztyKotlowni.h"
#include "calc/Stopniodni.h"
#include "platform/ui/Ui.h"

#include <stdexcept>

namespace orvik::test {

using namespace velu1;
namespace {

// Names the main window lacks, or has as controls of another class.
namespace brak {
ORVIK_KONTROLKA(Edycja, Edit999);
} // namespace brak
namespace innaKlasa {
ORVIK_KONTROLKA(Siatka, Edit17);
ORVIK_KONTROLKA(Siatka, Label163);
} // namespace innaKlasa

class PolaFormyTest : public OknoTest {};

TEST_F(PolaFormyTest, ReadsEveryKindOfField)
{
    TForm1& okno = UtworzOknoGlowne();
    PolaFormy pola(okno);
    okno.Lista(ComboBox1)->SetItemIndex(2);
    okno.Etykieta(Label161)->SetCaption("GJ/t");
    okno.Siatka(StringGrid1)->SetCells(11, 1, "31");

    EXPECT_EQ(pola.tekst(Edit83), "20");
    EXPECT_EQ(pola.tekst(MaskEdit1), "  .  .  ");
    EXPECT_EQ(pola.tekst(ComboBox1), "-20");
    EXPECT_EQ(pola.tekst(ComboBoxProdukcjaCiepla), "koszt obliczeniowy");
    EXPECT_EQ(pola.tekst(Label161), "GJ/t");
    EXPECT_EQ(pola.indeks(ComboBox1), 2);
    EXPECT_EQ(pola.indeks(ComboBox4), -1);
    EXPECT_EQ(pola.indeks(RadioGroup1), 0);
    EXPECT_FALSE(pola.zaznaczony(CheckBox3));
    EXPECT_TRUE(pola.zaznaczony(Podpowiedzi1));
    EXPECT_TRUE(pola.zaznaczony(Uproszczona));
    EXPECT_FALSE(pola.zaznaczony(Dokladna));
    EXPECT_EQ(pola.komorka(StringGrid1, 11, 1), "31");
    EXPECT_EQ(pola.komorka(StringGrid1, 0, 0), "");
}

TEST_F(PolaFormyTest, WritesGoThroughTheControls)
{
    TForm1& okno = UtworzOknoGlowne();
    PolaFormy pola(okno);
    int zmiany = 0;
    okno.Edyta(Edit113)->OnChange = [&] { ++zmiany; };
    pola.ustawTekst(Edit113, "1500,00");
    pola.ustawTekst(Edit113, "1500,00");
    EXPECT_EQ(okno.Edyta(Edit113)->Text(), "1500,00");
    EXPECT_EQ(zmiany, 1);

    pola.ustawTekst(ComboBox2, "Kraków");
    EXPECT_EQ(okno.Lista(ComboBox2)->Text(), "Kraków");
    pola.ustawTekst(Label163, "kWh");
    EXPECT_EQ(okno.Etykieta(Label163)->Caption(), "kWh");
    pola.ustawKomorke(StringGrid1, 3, 0, "-1,5");
    EXPECT_EQ(okno.Siatka(StringGrid1)->Cells(3, 0), "-1,5");
    pola.ustawKolorCzcionki(Edit111, KolorCzerwony);
    EXPECT_EQ(okno.Edyta(Edit111)->Font().Color(), clRed);
    pola.ustawBiezacyWiersz(StringGrid1, 1);
    EXPECT_EQ(okno.Siatka(StringGrid1)->Row(), 1);
    pola.ustawLewo(Label163, 31);
    EXPECT_EQ(okno.Etykieta(Label163)->Left(), 31);
}

TEST_F(PolaFormyTest, AMissingNameOrAnotherKindIsAFaultOfTheCode)
{
    TForm1& okno = UtworzOknoGlowne();
    PolaFormy pola(okno);
    EXPECT_THROW(pola.tekst(brak::Edit999), std::logic_error);
    EXPECT_THROW(pola.ustawTekst(CheckBox1, "x"), std::logic_error);
    EXPECT_THROW(pola.indeks(Edit17), std::logic_error);
    EXPECT_THROW(pola.zaznaczony(ComboBox4), std::logic_error);
    EXPECT_THROW(pola.komorka(innaKlasa::Edit17, 0, 0), std::logic_error);
    EXPECT_THROW(pola.ustawBiezacyWiersz(innaKlasa::Label163, 0), std::logic_error);
    EXPECT_THROW(Kontrolka<TEdit>(okno, NazwaPola(velu1::ComboBox1)), std::logic_error);
}

// The calculations' own code on the real window: the boiler-house cost sum and the station grid.
TEST_F(PolaFormyTest, CalculationsRunOnTheMainWindow)
{
    TForm1& okno = UtworzOknoGlowne();
    PolaFormy pola(okno);
    okno.Edyta(Edit102)->SetText("1000");
    okno.Edyta(Edit105)->SetText("500");
    SumujKosztyKotlowni(pola);
    EXPECT_EQ(okno.Edyta(Edit113)->Text(), "1500,00");

    for (int m = 0; m < 12; ++m) {
        okno.Siatka(StringGrid1)->SetCells(m, 0, std::to_string(m));
        okno.Siatka(StringGrid1)->SetCells(m, 1, "30");
    }
    const KomorkiStacji komorki = KomorkiStacjiOkna(pola);
    EXPECT_EQ(komorki[7][0], "7");
    EXPECT_EQ(komorki[11][1], "30");
}

} // namespace
} // namespace orvik::test
