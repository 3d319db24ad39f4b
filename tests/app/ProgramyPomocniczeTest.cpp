// The buttons beside the partition fields that open the estimator and the mean-U calculator over
// the visible main window, and where their results land.
#include "app/PolaFormy.h"
#include "auxiliary/okna/KalkSrU.h"
#include "auxiliary/okna/kalkPow.h"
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
        Form37 = Application->CreateForm<TForm37>(std::make_unique<PolaFormy>(*Form1));
        Form100 = Application->CreateForm<TForm100>(std::make_unique<PolaFormy>(*Form1));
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

} // namespace
} // namespace orvik::test
