// The snapshot that OBLICZ takes of the main window: every field from its own control, at its own
// offset, cut to its capacity; item indexes as bytes; the reserved runs left alone.
#include "support/OknoTest.h"

#include "app/velu1_oblicz.h"
#include "calc/DaneObliczen.h"
#include "platform/base/RecordBuffer.h"
#include "platform/base/Utf8.h"
#include "platform/ui/Ui.h"

#include <array>
#include <set>
#include <string>
#include <vector>

namespace orvik::test {

using namespace velu1;
namespace {

// The project record keeps the snapshot from its byte 11; the offsets below are the record's.
constexpr std::size_t Baza = 11;

std::string Edit(int numer) { return "Edit" + std::to_string(numer); }

struct Miejsce {
    std::string kontrolka;
    std::size_t offset;  // in the project record
    std::size_t pojemnosc;
};

// Where each written text lies, as the record's layout gives it.
std::vector<Miejsce> UkladRekordu()
{
    std::vector<Miejsce> m;
    const std::vector<std::string> formalne = {"EImie", "EUpraw", "MaskEdit1", "EInwest"};
    for (std::size_t k = 0; k < 4; ++k) m.push_back({formalne[k], 11 + 101 * k, 100});
    for (std::size_t k = 4; k < 16; ++k) m.push_back({Edit(static_cast<int>(k) - 3), 11 + 101 * k, 100});

    std::vector<std::string> a2 = {"Edit13", "Edit14", "Edit15", "Edit16"};
    for (int i = 1; i <= 8; ++i) {
        a2.push_back(Edit(15 + 2 * i));
        a2.push_back(Edit(16 + 2 * i));
    }
    a2.push_back("Edit33");
    for (int r = 1; r <= 32; ++r) {
        const int pole = r <= 8 ? 31 + 3 * r : 146 + 4 * r;
        for (int j = 0; j < 3; ++j) a2.push_back(Edit(pole + j));
    }
    for (const char* nazwa : {"Edit58", "Edit118", "Edit119"}) a2.push_back(nazwa);
    for (int numer = 59; numer <= 80; ++numer) a2.push_back(Edit(numer));
    for (const char* nazwa : {"Edit86", "Edit87", "Edit117", "Edit81", "Edit82", "Edit83", "ComboBox1", "ComboBox2",
                              "Edit107"})
        a2.push_back(nazwa);
    for (std::size_t k = 0; k < a2.size(); ++k) m.push_back({a2[k], 1627 + 51 * k, 50});

    const int a3[] = {149, 151, 153, 148, 150, 152, 155, 154, 157, 156, 158, 159, 160, 161};
    for (std::size_t j = 0; j < 14; ++j) m.push_back({Edit(a3[j]), 9360 + 51 * j, 50});

    const int a5[] = {89, 90, 91, 92, 93, 96, 100, 101, 114, 111, 102, 103, 104, 105, 106, 99, 112, 113};
    for (std::size_t j = 0; j < 18; ++j) m.push_back({Edit(a5[j]), 10461 + 21 * j, 20});
    return m;
}

class ZbierzDaneObliczenTest : public OknoTest {
protected:
    void SetUp() override
    {
        OknoTest::SetUp();
        daneObliczen = TDaneObliczen{};
    }

    static void Wpisz(const std::string& kontrolka, const std::string& tekst) { WpiszWPole(*Form1, kontrolka, tekst); }

    RecordBuffer Rekord() const
    {
        RecordBuffer rekord(Baza + TDaneObliczen::Rozmiar);
        daneObliczen.zapisz(rekord, Baza);
        return rekord;
    }
};

TEST_F(ZbierzDaneObliczenTest, ADistinctTextInEveryFieldLandsAtItsOffset)
{
    UtworzOknoGlowne();
    const std::vector<Miejsce> uklad = UkladRekordu();
    ASSERT_EQ(uklad.size(), 16u + 165u + 18u);
    std::set<std::string> nazwy;
    for (const Miejsce& m : uklad) nazwy.insert(m.kontrolka);
    ASSERT_EQ(nazwy.size(), uklad.size());

    // Each tag starts with the control's name and runs past every capacity.
    auto znacznik = [](const std::string& nazwa) { return nazwa + "ąż" + std::string(120, '.'); };
    for (const Miejsce& m : uklad)
        if (m.kontrolka != "MaskEdit1") Wpisz(m.kontrolka, znacznik(m.kontrolka));
    Wpisz("MaskEdit1", "310524");
    // The boiler house's unit price follows the costs written after it: write it again last.
    Wpisz("Edit111", znacznik("Edit111"));
    Form1->Obliczenia().ZbierzDaneObliczen();

    const RecordBuffer rekord = Rekord();
    for (const Miejsce& m : uklad) {
        const std::string oczekiwany = m.kontrolka == "MaskEdit1" ? "31.05.24" : Utf8Left(znacznik(m.kontrolka), m.pojemnosc);
        EXPECT_EQ(rekord.getString(m.offset, m.pojemnosc), oczekiwany) << m.kontrolka << " at " << m.offset;
    }
}

TEST_F(ZbierzDaneObliczenTest, TextsAreCutToTheirCapacity)
{
    UtworzOknoGlowne();
    const std::string ulica = std::string(58, 'u') + "ść";  // 60 characters
    Wpisz("Edit3", ulica);
    Wpisz("Edit17", std::string(60, '1'));
    Wpisz("ComboBox2", "Stacja spoza katalogu " + std::string(40, 'x'));
    Wpisz("Edit113", std::string(25, '9'));
    Form1->Obliczenia().ZbierzDaneObliczen();

    EXPECT_EQ(daneObliczen.ulicaBudynku, ulica);
    EXPECT_EQ(daneObliczen.scianaZewnPole[0], std::string(50, '1'));
    EXPECT_EQ(daneObliczen.nazwaStacji, "Stacja spoza katalogu " + std::string(28, 'x'));
    EXPECT_EQ(daneObliczen.rzeczywisteKosztyCiepla, std::string(20, '9'));
    // The window keeps the whole texts.
    EXPECT_EQ(Form1->Edyta(Edit17)->Text(), std::string(60, '1'));
}

TEST_F(ZbierzDaneObliczenTest, ItemIndexesAndChecksBecomeBytes)
{
    UtworzOknoGlowne();
    Form1->Obliczenia().ZbierzDaneObliczen();
    EXPECT_EQ(daneObliczen.sposobOgrzewania, 0);
    EXPECT_EQ(daneObliczen.typPaliwa, 255);  // no fuel chosen
    EXPECT_EQ(daneObliczen.kosztZmienny, (std::array<std::uint8_t, 7>{}));
    EXPECT_EQ(daneObliczen.temperaturaWewn, "20");
    EXPECT_EQ(daneObliczen.wymianaNaKuchnie, "70");
    EXPECT_EQ(daneObliczen.dataAudytu, "  .  .  ");

    dynamic_cast<TRadioGroup*>(Form1->FindComponent("RadioGroup1"))->SetItemIndex(1);
    Form1->Lista(ComboBox4)->SetItemIndex(6);
    Form1->PoleWyboru(CheckBox1)->SetChecked(true);
    Form1->PoleWyboru(CheckBox7)->SetChecked(true);
    Form1->Obliczenia().ZbierzDaneObliczen();
    EXPECT_EQ(daneObliczen.sposobOgrzewania, 1);
    EXPECT_EQ(daneObliczen.typPaliwa, 6);
    EXPECT_EQ(daneObliczen.kosztZmienny, (std::array<std::uint8_t, 7>{1, 0, 0, 0, 0, 0, 1}));

    // A typed fuel is no item of the list.
    Form1->Lista(ComboBox4)->SetText("torf");
    Form1->Obliczenia().ZbierzDaneObliczen();
    EXPECT_EQ(daneObliczen.typPaliwa, 255);
    EXPECT_EQ(Rekord().getU8(10460), 255);
}

// Orientations, partition descriptions and the station grid are the project record's: however
// the window is filled, the snapshot leaves their bytes zero.
TEST_F(ZbierzDaneObliczenTest, ReservedRunsStayZero)
{
    UtworzOknoGlowne();
    for (int numer = 162; numer <= 172; ++numer) Wpisz(Edit(numer), "opis" + std::to_string(numer));
    for (int c = 0; c < 12; ++c) {
        Form1->Siatka(StringGrid1)->SetCells(c, 0, "-2,5");
        Form1->Siatka(StringGrid1)->SetCells(c, 1, "31");
    }
    Wpisz("ComboBox2", "Warszawa");
    Form1->Obliczenia().ZbierzDaneObliczen();

    const RecordBuffer rekord = Rekord();
    const std::pair<std::size_t, std::size_t> zarezerwowane[] = {{9328, 9360}, {10074, 10459}};
    for (const auto& [od, doo] : zarezerwowane)
        for (std::size_t i = od; i < doo; ++i) ASSERT_EQ(rekord.getU8(i), 0) << "byte " << i;
    EXPECT_EQ(rekord.getString(9226, 50), "Warszawa");
}

} // namespace
} // namespace orvik::test
