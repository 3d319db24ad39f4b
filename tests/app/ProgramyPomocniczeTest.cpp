// The buttons beside the partition fields that open the estimator and the mean-U calculator over
// the visible main window, and where their results land.
#include "app/PolaPrzyjmujace.h"
#include "auxiliary/okna/KalkSrU.h"
#include "auxiliary/okna/kalkPow.h"
#include "optim/okna/velu15.h"
#include "support/OknoTest.h"

#include <algorithm>

namespace orvik::test {
namespace {

class ProgramyPomocniczeTest : public OknoTest {
protected:
    void SetUp() override
    {
        OknoTest::SetUp();
        UtworzOknoGlowne().Show();
        Form37 = Application->CreateForm<TForm37>(PolaPrzyjmujaceOknaGlownego(*Form1));
        Form100 = Application->CreateForm<TForm100>(PolaPrzyjmujaceOknaGlownego(*Form1));
    }
    void TearDown() override
    {
        Form37 = nullptr;
        Form100 = nullptr;
        OknoTest::TearDown();
    }

    TEdit* Pole(const std::string& nazwa) const { return dynamic_cast<TEdit*>(Form1->FindComponent(nazwa)); }
    // The button's own handler: the tab holding it need not be the one shown.
    void Nacisnij(const std::string& przycisk) const
    {
        dynamic_cast<TBitBtn*>(Form1->FindComponent(przycisk))->OnClick();
    }
};

TEST_F(ProgramyPomocniczeTest, EachMeanUButtonSendsIntoTheUFieldOfItsRow)
{
    const std::pair<int, const char*> przyciski[] = {
        {30, "Edit18"},  {31, "Edit20"},  {32, "Edit22"},  {33, "Edit24"},  {34, "Edit26"},  {35, "Edit28"},
        {36, "Edit30"},  {37, "Edit32"},  {38, "Edit60"},  {39, "Edit149"}, {40, "Edit151"}, {41, "Edit153"},
        {42, "Edit62"},  {43, "Edit155"}, {44, "Edit64"},  {45, "Edit157"}, {46, "Edit66"},  {47, "Edit68"},
        {48, "Edit70"},  {49, "Edit159"}, {50, "Edit161"}, {51, "Edit72"},
    };
    std::vector<std::string> wypelnione;
    for (const auto& [numer, pole] : przyciski) {
        const std::string u = "0," + std::to_string(numer);
        Application->SetModalPump([&](TForm& okno) {
            EXPECT_EQ(&okno, Form37);
            EXPECT_TRUE(Form1->Visible());
            Kontrolka(*Form37, KalkSrU::Edit1)->UserType("1");
            Kontrolka(*Form37, KalkSrU::Edit2)->UserType(u);
            Kontrolka(*Form37, KalkSrU::BitBtn11)->UserClick();
        });
        Nacisnij("BitBtn" + std::to_string(numer));
        EXPECT_EQ(Pole(pole)->Text(), u) << numer;
        wypelnione.push_back(pole);
        for (const auto& [inny, innePole] : przyciski)
            if (std::find(wypelnione.begin(), wypelnione.end(), innePole) == wypelnione.end()) {
                EXPECT_EQ(Pole(innePole)->Text(), "") << "BitBtn" << numer << " wrote " << innePole;
            }
    }
}

TEST_F(ProgramyPomocniczeTest, OszacujFOpensTheEstimatorOverTheMainWindowWhoseTotalsFollowTheSend)
{
    Pole("Edit15")->UserType("1000");
    Application->SetModalPump([&](TForm& okno) {
        EXPECT_EQ(&okno, Form100);
        EXPECT_TRUE(Form1->Visible());
        Kontrolka(*Form100, kalkPow::ComboBox1)->UserChoose(0);
        Kontrolka(*Form100, kalkPow::BitBtn1)->UserClick();
        Kontrolka(*Form100, kalkPow::BitBtn2)->UserClick();
    });
    Nacisnij("BitBtn29");
    EXPECT_EQ(Pole("Edit17")->Text(), "144,4");
    EXPECT_EQ(Pole("Edit138")->Text(), "SZCZYT.");
    EXPECT_EQ(Pole("Edit33")->Text(), "733,70");
    EXPECT_EQ(Pole("Edit58")->Text(), "220,50");
    EXPECT_FALSE(Form100->Visible());
}

// What another window sends is weighed where it arrives: a value outside its field's range is
// refused by the field's name, and nothing of the sending is written.
TEST_F(ProgramyPomocniczeTest, AValueNoBuildingHasIsRefusedWhereItIsSentAndNothingIsWritten)
{
    Application->SetModalPump([&](TForm&) {
        Kontrolka(*Form37, KalkSrU::Edit1)->UserType("1");
        Kontrolka(*Form37, KalkSrU::Edit2)->UserType("60");
        Kontrolka(*Form37, KalkSrU::BitBtn11)->UserClick();
    });
    services.messages->takeShown();
    Nacisnij("BitBtn30");
    EXPECT_EQ(Pole("Edit18")->Text(), "");
    auto komunikaty = services.messages->takeShown();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].caption, "ORVIK - Błędne dane");
    EXPECT_EQ(komunikaty[0].text, "Wartość podana w polu \"Współczynnik U - ściany zewnętrzne - 1\" jest błędna.");

    Application->SetModalPump([&](TForm&) {
        Kontrolka(*Form100, kalkPow::ComboBox1)->UserChoose(0);
        Kontrolka(*Form100, kalkPow::Edit1)->UserType("1E12");
        Kontrolka(*Form100, kalkPow::BitBtn2)->UserClick();
    });
    Nacisnij("BitBtn29");
    EXPECT_EQ(Pole("Edit17")->Text(), "");
    EXPECT_EQ(Pole("Edit138")->Text(), "1");
    komunikaty = services.messages->takeShown();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].text, "Wartość podana w polu \"Pole powierzchni - ściany zewnętrzne - 1\" jest błędna.");
}

// "PRZEŚLIJ V" into the main window and into the ventilation-after window: all six fields or none.
TEST_F(ProgramyPomocniczeTest, AnAirStreamNoBuildingHasIsRefusedByBothWindowsItIsSentTo)
{
    Form15 = Application->CreateForm<TForm15>();
    const auto przeslanie = [](const std::string& strumien) {
        return std::vector<PrzeslanyTekst>{{velu1::Edit73, "0"}, {velu1::Edit75, "0"}, {velu1::Edit77, "0"},
                                           {velu1::Edit79, "0"}, {velu1::Edit86, "1"}, {velu1::Edit87, strumien}};
    };
    const struct {
        std::unique_ptr<PolaOkna> pola;
        const char* nazwa;
    } odbiorcy[] = {{PolaPrzyjmujaceOknaGlownego(*Form1), "Kubatura pomieszczeń ogrzewanych"},
                    {PolaPrzyjmujaceWentylacjiPo(*Form15), "Kubatura pomieszczeń ogrzewanych"}};
    for (const auto& o : odbiorcy) {
        o.pola->ustawTekst(velu1::Edit73, "3");
        for (const char* strumien : {"3,4E38", "-5", "1,1E9"}) {
            SCOPED_TRACE(strumien);
            services.messages->takeShown();
            EXPECT_FALSE(o.pola->przyjmij(przeslanie(strumien)));
            EXPECT_EQ(o.pola->tekst(velu1::Edit73), "3");
            EXPECT_NE(o.pola->tekst(velu1::Edit87), strumien);
            const auto komunikaty = services.messages->takeShown();
            ASSERT_EQ(komunikaty.size(), 1u);
            EXPECT_EQ(komunikaty[0].text, "Wartość podana w polu \"" + std::string(o.nazwa) + "\" jest błędna.");
        }
        EXPECT_TRUE(o.pola->przyjmij(przeslanie("87,5")));
        EXPECT_EQ(o.pola->tekst(velu1::Edit73), "0");
        EXPECT_EQ(o.pola->tekst(velu1::Edit87), "87,5");
        EXPECT_TRUE(services.messages->takeShown().empty());
    }
    Form15 = nullptr;
}

} // namespace
} // namespace orvik::test
