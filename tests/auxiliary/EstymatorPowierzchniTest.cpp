// The estimator window: pictures and their lists, the indicator, the base figure and sending the
// six areas into the main window's fields.
#include "auxiliary/okna/kalkPow.h"

#include "PolaWPamieci.h"
#include "platform/services/Program.h"
#include "support/OknoTest.h"

namespace orvik::test {
namespace {

using namespace kalkPow;

class EstymatorPowierzchniTest : public OknoTest {
protected:
    void SetUp() override
    {
        OknoTest::SetUp();
        katalogProgramu = ORVIK_SHIPPED_DATA_DIR;
        auto pola = std::make_unique<PolaWPamieci>();
        glowne = pola.get();
        glowne->teksty = {{velu1::Edit15, "1000"}, {velu1::Edit16, "500"}};
        okno = Application->CreateForm<TForm100>(std::move(pola));
    }

    // Opens the window, runs the steps as the user, then presses the button that closes it.
    void Otworz(const std::function<void()>& kroki, NazwaKontrolki<KlasaKontrolki::Przycisk> zamknij = BitBtn2)
    {
        Application->SetModalPump([&](TForm&) {
            kroki();
            if (okno->ModalResult() == mrNone) Kontrolka(*okno, zamknij)->UserClick();
        });
        okno->ShowModal();
    }

    std::vector<std::string> Wyniki() const
    {
        std::vector<std::string> w;
        for (auto etykieta : {Label5, Label6, Label7, Label8, Label9, Label10})
            w.push_back(Kontrolka(*okno, etykieta)->Caption());
        return w;
    }

    int Wyrozniony() const
    {
        int ile = 0, ktory = 0;
        for (std::size_t i = 0; i < Obrazki.size(); ++i) {
            const TShape* ramka = Kontrolka(*okno, Obrazki[i].ramka);
            const bool zolta = ramka->BrushColor() == clYellow;
            EXPECT_EQ(ramka->PenWidth(), zolta ? 3 : 1);
            if (!zolta) { EXPECT_EQ(ramka->BrushColor(), clWhite); }
            if (zolta) ++ile, ktory = static_cast<int>(i) + 1;
        }
        EXPECT_LE(ile, 1);
        return ktory;
    }

    PolaWPamieci* glowne = nullptr;
    TForm100* okno = nullptr;
};

TEST_F(EstymatorPowierzchniTest, OpensOnTheFirstPictureWithItsTypesAndNoFigure)
{
    Otworz([&] {
        EXPECT_EQ(Wyrozniony(), 1);
        const TComboBox* lista = Kontrolka(*okno, ComboBox1);
        ASSERT_EQ(lista->Items().Count(), 7);
        EXPECT_EQ(lista->Items()[6], "mieszkalny, WBL, lata 70, powyżej 8 kondygnacji");
        EXPECT_EQ(lista->ItemIndex(), -1);
        EXPECT_EQ(Kontrolka(*okno, RadioGroup1)->ItemIndex(), 0);
        EXPECT_EQ(Kontrolka(*okno, Edit1)->Text(), "");
        EXPECT_EQ(Wyniki(), std::vector<std::string>(6, "0"));
        EXPECT_EQ(okno->typBudynku, -1);
        EXPECT_EQ(Kontrolka(*okno, Image1)->PictureWidth(), 160);
        EXPECT_EQ(Kontrolka(*okno, Image9)->Hint(), "Budynki jednorodzinne");
    });
}

TEST_F(EstymatorPowierzchniTest, TheFigureFromTheMainWindowAndTheIndicator)
{
    Otworz([&] {
        Kontrolka(*okno, ComboBox1)->UserChoose(0);
        Kontrolka(*okno, BitBtn1)->UserClick();
        EXPECT_EQ(Kontrolka(*okno, Edit1)->Text(), "1000");
        EXPECT_EQ(Wyniki(), (std::vector<std::string>{"144,4", "589,3", "3,5", "217,0", "178,6", "175,3"}));

        Kontrolka(*okno, RadioGroup1)->UserChoose(1);
        EXPECT_EQ(Kontrolka(*okno, Label2)->Caption(), "Kubatura:");
        EXPECT_EQ(Kontrolka(*okno, Label4)->Caption(), "3");
        EXPECT_EQ(Wyniki(), (std::vector<std::string>{"58,4", "237,0", "1,4", "87,5", "72,0", "70,7"}));
        Kontrolka(*okno, BitBtn1)->UserClick();
        EXPECT_EQ(Kontrolka(*okno, Edit1)->Text(), "500");

        Kontrolka(*okno, Edit1)->UserType("500,x");
        EXPECT_EQ(Wyniki(), std::vector<std::string>(6, "0"));
        Kontrolka(*okno, RadioGroup1)->UserChoose(0);
        EXPECT_EQ(Kontrolka(*okno, Label2)->Caption(), "Powierzchnia:");
        EXPECT_EQ(Kontrolka(*okno, Label4)->Caption(), "2");
    });
}

TEST_F(EstymatorPowierzchniTest, AnotherPictureClearsTheChoiceTheHighlightedOneKeepsIt)
{
    Otworz([&] {
        Kontrolka(*okno, Edit1)->UserType("150");
        Kontrolka(*okno, ComboBox1)->UserChoose(2);
        EXPECT_EQ(okno->typBudynku, 2);
        Kontrolka(*okno, Image1)->UserClick();
        EXPECT_EQ(Kontrolka(*okno, ComboBox1)->ItemIndex(), 2);
        EXPECT_EQ(okno->typBudynku, 2);

        Kontrolka(*okno, Image9)->UserClick();
        EXPECT_EQ(Wyrozniony(), 9);
        EXPECT_EQ(okno->typBudynku, -1);
        EXPECT_EQ(Kontrolka(*okno, ComboBox1)->ItemIndex(), -1);
        EXPECT_EQ(Kontrolka(*okno, ComboBox1)->Items().Count(), 3);
        EXPECT_EQ(Wyniki(), std::vector<std::string>(6, "0,0"));
        Kontrolka(*okno, ComboBox1)->UserChoose(0);
        EXPECT_EQ(okno->typBudynku, 16);
        EXPECT_EQ(Wyniki(), (std::vector<std::string>{"0,0", "145,3", "14,2", "15,4", "146,2", "117,6"}));
    });
}

TEST_F(EstymatorPowierzchniTest, SendingFillsTheSixFieldsAndTheirNamesAndCloses)
{
    Otworz([&] {
        Kontrolka(*okno, Image4)->UserClick();
        Kontrolka(*okno, ComboBox1)->UserChoose(1); // type 20
        Kontrolka(*okno, Edit1)->UserType("1000");
    });
    EXPECT_FALSE(okno->Visible());
    const WartosciPol<std::string> oczekiwane = {
        {velu1::Edit15, "1000"},   {velu1::Edit16, "500"},     {velu1::Edit17, "0,0"},   {velu1::Edit138, "SZCZYT."},
        {velu1::Edit19, "612,3"},  {velu1::Edit139, "PODŁÓŻ."}, {velu1::Edit34, "14,2"},  {velu1::Edit173, "D.WEJ."},
        {velu1::Edit37, "282,6"},  {velu1::Edit174, "OKNA"},    {velu1::Edit59, "556,5"}, {velu1::Edit162, "DACH"},
        {velu1::Edit61, "299,5"},  {velu1::Edit166, "STROP"},
    };
    EXPECT_EQ(glowne->teksty, oczekiwane);
}

TEST_F(EstymatorPowierzchniTest, ReopeningKeepsTheFirstPicturesChoiceButEmptiesTheFigure)
{
    Otworz([&] {
        Kontrolka(*okno, ComboBox1)->UserChoose(3);
        Kontrolka(*okno, RadioGroup1)->UserChoose(1);
        Kontrolka(*okno, Edit1)->UserType("100");
    });
    Otworz([&] {
        EXPECT_EQ(Kontrolka(*okno, ComboBox1)->ItemIndex(), 3);
        EXPECT_EQ(Kontrolka(*okno, RadioGroup1)->ItemIndex(), 0);
        EXPECT_EQ(Kontrolka(*okno, Label2)->Caption(), "Powierzchnia:");
        EXPECT_EQ(Wyniki(), std::vector<std::string>(6, "0"));
        Kontrolka(*okno, Image2)->UserClick();
    });
    Otworz([&] { EXPECT_EQ(Kontrolka(*okno, ComboBox1)->ItemIndex(), -1); });
}

TEST_F(EstymatorPowierzchniTest, TheTableResolves)
{
    EXPECT_EQ(SprawdzFormularz(*okno, TForm100::Tabela()), std::vector<std::string>{});
}

} // namespace
} // namespace orvik::test
