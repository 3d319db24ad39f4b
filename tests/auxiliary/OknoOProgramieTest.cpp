#include "support/OknoTest.h"

#include "auxiliary/velu6.h"
#include "platform/services/Program.h"

namespace orvik::test {
namespace {

using OknoOProgramieTest = OknoTest;

TEST_F(OknoOProgramieTest, ShowsTheVersionAndClosesWithOk)
{
    katalogProgramu = ORVIK_SHIPPED_DATA_DIR;
    TForm6* okno = Application->CreateForm<TForm6>();

    EXPECT_EQ(Kontrolka(*okno, velu6::Label2)->Caption(), "wersja 3.2.1");
    EXPECT_EQ(Kontrolka(*okno, velu6::Label1)->Caption(), "ORVIK");
    EXPECT_EQ(Kontrolka(*okno, velu6::Image1)->PictureWidth(), 86);
    EXPECT_EQ(Kontrolka(*okno, velu6::Image1)->PictureHeight(), 86);

    Application->SetModalPump([okno](TForm&) { Kontrolka(*okno, velu6::BitBtn1)->UserClick(); });
    EXPECT_EQ(okno->ShowModal(), mrOk);
    EXPECT_FALSE(okno->Visible());
}

TEST_F(OknoOProgramieTest, OpensWithoutItsIconWhenThePictureIsMissing)
{
    TForm6* okno = Application->CreateForm<TForm6>();

    EXPECT_TRUE(Kontrolka(*okno, velu6::Image1)->Empty());
    EXPECT_EQ(Kontrolka(*okno, velu6::Label2)->Caption(), "wersja 3.2.1");
}

} // namespace
} // namespace orvik::test
