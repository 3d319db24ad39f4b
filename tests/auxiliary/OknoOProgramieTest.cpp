#include "support/Klawisz.h"
#include "support/OknoTest.h"

#include "auxiliary/okna/velu6.h"
#include "auxiliary/okna/velu9.h"
#include "platform/services/Program.h"
#include "platform/services/ProgramInfo.h"

#include <QWidget>

#include <cstdlib>

namespace orvik::test {
namespace {

using OknoOProgramieTest = OknoTest;

TEST_F(OknoOProgramieTest, ShowsTheVersionAndClosesWithOk)
{
    katalogProgramu = ORVIK_SHIPPED_DATA_DIR;
    TForm6* okno = Application->CreateForm<TForm6>();

    EXPECT_EQ(Kontrolka(*okno, velu6::Label2)->Caption(), "wersja " + wersjaProgramu);
    EXPECT_EQ(Kontrolka(*okno, velu6::Label1)->Caption(), "ORVIK");
    EXPECT_EQ(Kontrolka(*okno, velu6::Image1)->PictureWidth(), 86);
    EXPECT_EQ(Kontrolka(*okno, velu6::Image1)->PictureHeight(), 86);

    Application->SetModalPump([okno](TForm&) { Kontrolka(*okno, velu6::BitBtn1)->UserClick(); });
    EXPECT_EQ(okno->ShowModal(), mrOk);
    EXPECT_FALSE(okno->Visible());
}

// Return and Escape close it as they close a message box with its one OK button, wherever the
// focus stands in it.
TEST_F(OknoOProgramieTest, ReturnAndEscapeCloseIt)
{
    TForm6* okno = Application->CreateForm<TForm6>();
    const struct {
        Qt::Key klawisz;
        bool naPrzycisku;
        TModalResult wynik;
    } przypadki[] = {
        {Qt::Key_Return, true, mrOk},
        {Qt::Key_Enter, false, mrOk},
        {Qt::Key_Escape, true, mrCancel},
        {Qt::Key_Escape, false, mrCancel},
    };
    for (const auto& p : przypadki) {
        bool nacisniety = false;
        Application->SetModalPump([&](TForm&) {
            // The key left the window open: it is closed with a result no key gives.
            if (nacisniety) return okno->SetModalResult(mrYes);
            nacisniety = true;
            QWidget* przycisk = Kontrolka(*okno, velu6::BitBtn1)->EnsureWidget();
            if (p.naPrzycisku) przycisk->setFocus();
            else przycisk->clearFocus();
            NacisnijKlawisz(*okno, p.klawisz);
        });
        EXPECT_EQ(okno->ShowModal(), p.wynik) << p.klawisz << (p.naPrzycisku ? " on the button" : "");
        EXPECT_FALSE(okno->Visible());
    }
}

TEST_F(OknoOProgramieTest, TheNameInASerifAndNoContactDataItCannotVouchFor)
{
    TForm6* okno = Application->CreateForm<TForm6>();
    TFont& nazwa = Kontrolka(*okno, velu6::Label1)->Font();
    EXPECT_TRUE(nazwa.Bold());
    EXPECT_TRUE(nazwa.Italic());
    EXPECT_EQ(nazwa.Name(), "Liberation Serif");
    EXPECT_EQ(nazwa.Color(), clMaroon);

    const auto* autorzy = dynamic_cast<const TLabel*>(okno->FindComponent("Label4"));
    ASSERT_NE(autorzy, nullptr);
    for (const char* zmyslone : {"ul.", "tel.", "e-mail", "@", "http"})
        EXPECT_EQ(autorzy->Caption().find(zmyslone), std::string::npos) << zmyslone;
}

TEST_F(OknoOProgramieTest, OpensWithoutItsIconWhenThePictureIsMissing)
{
    TForm6* okno = Application->CreateForm<TForm6>();

    EXPECT_TRUE(Kontrolka(*okno, velu6::Image1)->Empty());
    EXPECT_EQ(Kontrolka(*okno, velu6::Label2)->Caption(), "wersja " + wersjaProgramu);
}

TEST_F(OknoOProgramieTest, TheSplashShowsItsFullSizePictureUnderTheVersionAndTheBar)
{
    ::setenv("ORVIK_SHIPPED_DATA", ORVIK_SHIPPED_DATA_DIR, 1);
    TForm9 powitanie;
    ::unsetenv("ORVIK_SHIPPED_DATA");

    auto* obraz = dynamic_cast<TImage*>(powitanie.FindComponent("Image1"));
    ASSERT_NE(obraz, nullptr);
    EXPECT_EQ(obraz->PictureWidth(), 730);
    EXPECT_EQ(obraz->PictureHeight(), 523);
    EXPECT_EQ(powitanie.Label1->Caption(), "v. " + wersjaProgramu);
    EXPECT_EQ(powitanie.ProgressBar1->Max(), 42);
    // The version and the bar stand on the picture, not under it.
    const QObjectList& warstwy = obraz->EnsureWidget()->parent()->children();
    EXPECT_GT(warstwy.indexOf(powitanie.Label1->EnsureWidget()), warstwy.indexOf(obraz->EnsureWidget()));
    EXPECT_GT(warstwy.indexOf(powitanie.ProgressBar1->EnsureWidget()), warstwy.indexOf(obraz->EnsureWidget()));
}

} // namespace
} // namespace orvik::test
