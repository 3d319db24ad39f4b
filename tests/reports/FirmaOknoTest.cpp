// The company-data window: its file at creation and at the end, the logo's picture and path.
#include "reports/logo.h"

#include "KatalogTestowy.h"
#include "support/UiTest.h"

#include <QImage>
#include <QString>

#include <filesystem>
#include <memory>

using namespace orvik;
using namespace orvik::test;
using namespace orvik::logo;
namespace fs = std::filesystem;

namespace {

class FirmaOknoTest : public UiTest {
protected:
    void TearDown() override
    {
        UiTest::TearDown();
        katalog.reset();
    }

    std::string Obraz(const std::string& nazwa, int w, int h, const char* format) const
    {
        QImage obraz(w, h, QImage::Format_RGB32);
        obraz.fill(Qt::red);
        const std::string sciezka = (folder / nazwa).string();
        obraz.save(QString::fromStdString(sciezka), format);
        return sciezka;
    }
    void Zapisz(const std::string& nazwa, const std::string& bajty) const { katalog->zapisz(nazwa, bajty); }
    std::string Czytaj(const std::string& nazwa) const { return katalog->czytaj(nazwa); }

    std::unique_ptr<KatalogTestowy> katalog = std::make_unique<KatalogTestowy>("form28");
    const fs::path folder = katalog->folder;
};

TEST_F(FirmaOknoTest, WithoutACompanyFileTheFieldsStartEmptyAndTheEndWritesFiveLines)
{
    TForm28* okno = Application->CreateForm<TForm28>();
    EXPECT_EQ(okno->Caption(), "ORVIK - dane firmy");
    EXPECT_EQ(okno->OpenPictureDialog1.title, "ORVIK - logo firmy");
    EXPECT_TRUE(SprawdzFormularz(*okno, TForm28::Tabela()).empty());
    EXPECT_EQ(Kontrolka(*okno, Edit4)->Text(), "");
    EXPECT_TRUE(Kontrolka(*okno, Image1)->Empty());
    Kontrolka(*okno, Edit4)->SetText("Zorza");
    Application->DestroyForms();
    EXPECT_EQ(Czytaj("danefirmy.dta"), "\r\n\r\n\r\n\r\nZorza\r\n");
    EXPECT_TRUE(services.messages->takeShown().empty());
}

TEST_F(FirmaOknoTest, ALogoThatFailsAtStartKeepsEveryFieldAndItsPath)
{
    Zapisz("danefirmy.dta", "\xA3\xF3" "d\x9F\r\nPiotrkowska 1\r\n42 100\r\n/nie/ma/logo.png\r\nZorza\r\n");
    TForm28* okno = Application->CreateForm<TForm28>();
    const auto komunikaty = services.messages->takeShown();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_NE(komunikaty[0].text.find("/nie/ma/logo.png"), std::string::npos);
    EXPECT_EQ(Kontrolka(*okno, Edit1)->Text(), "Łódź");
    EXPECT_EQ(Kontrolka(*okno, Edit2)->Text(), "Piotrkowska 1");
    EXPECT_EQ(Kontrolka(*okno, Edit3)->Text(), "42 100");
    EXPECT_EQ(Kontrolka(*okno, Edit4)->Text(), "Zorza");
    EXPECT_EQ(okno->OpenPictureDialog1.fileName, "/nie/ma/logo.png");
    EXPECT_TRUE(okno->Logo().rgb.empty());
}

TEST_F(FirmaOknoTest, ALogoPickThatFailsKeepsThePreviousPictureWithItsPath)
{
    const std::string bmp = Obraz("logo.bmp", 20, 10, "BMP");
    const std::string png = Obraz("logo.png", 30, 12, "PNG");
    Zapisz("zepsuty.png", "to nie jest obraz");
    Zapisz("danefirmy.dta", "\r\n\r\n\r\n" + bmp + "\r\nZorza\r\n");
    TForm28* okno = Application->CreateForm<TForm28>();
    okno->Show();
    EXPECT_EQ(Kontrolka(*okno, Image1)->PictureWidth(), 20);

    services.files->queuePath((folder / "zepsuty.png").string());
    Kontrolka(*okno, BitBtn1)->UserClick();
    EXPECT_EQ(services.messages->takeShown().size(), 1u);
    EXPECT_EQ(Kontrolka(*okno, Image1)->PictureWidth(), 20);
    EXPECT_EQ(okno->OpenPictureDialog1.fileName, bmp);

    services.files->queuePath(png);
    Kontrolka(*okno, BitBtn1)->UserClick();
    EXPECT_EQ(Kontrolka(*okno, Image1)->PictureHeight(), 12);
    EXPECT_EQ(okno->OpenPictureDialog1.fileName, png);
    EXPECT_EQ(services.files->asked().back().title, "ORVIK - logo firmy");

    Kontrolka(*okno, Button1)->UserClick();
    EXPECT_TRUE(Kontrolka(*okno, Image1)->Empty());
    Application->DestroyForms();
    EXPECT_EQ(Czytaj("danefirmy.dta"), "\r\n\r\n\r\n\r\nZorza\r\n");
}

TEST_F(FirmaOknoTest, AFailingWriteAtTheEndIsShownAndLeavesWhatWasThere)
{
    fs::create_directories(folder / "danefirmy.dta");
    Zapisz("danefirmy.dta/dawne", "dawne");
    Application->CreateForm<TForm28>();
    Application->DestroyForms();
    EXPECT_EQ(services.messages->takeShown().size(), 1u);
    EXPECT_EQ(Czytaj("danefirmy.dta/dawne"), "dawne");
}

} // namespace
