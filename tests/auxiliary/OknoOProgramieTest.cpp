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

    EXPECT_EQ(okno->Label2->Caption(), "wersja 3.2.1");
    EXPECT_EQ(okno->Label1->Caption(), "ORVIK");
    EXPECT_EQ(okno->Image1->PictureWidth(), 86);
    EXPECT_EQ(okno->Image1->PictureHeight(), 86);

    Application->SetModalPump([okno](TForm&) { okno->BitBtn1->UserClick(); });
    EXPECT_EQ(okno->ShowModal(), mrOk);
    EXPECT_FALSE(okno->Visible());
}

TEST_F(OknoOProgramieTest, OpensWithoutItsIconWhenThePictureIsMissing)
{
    TForm6* okno = Application->CreateForm<TForm6>();

    EXPECT_TRUE(okno->Image1->Empty());
    EXPECT_EQ(okno->Label2->Caption(), "wersja 3.2.1");
}

} // namespace
} // namespace orvik::test
