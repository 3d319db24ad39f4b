// The report prints on the printer "Ustawienia drukarki" set up: with no print server, Qt's PDF
// output chosen in that dialog takes "Drukuj wszystko" into its file; before it, the print
// library's no-printer error.
#include "OknoRaportu.h"

#include "platform/services/QtPrinterSetupService.h"
#include "print/QmSystemPrintDevice.h"
#include "RenderHarness.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTimer>

using namespace orvik;
using namespace orvik::test;

namespace {

class RaportDrukarkaTest : public UiTest {
protected:
    void TearDown() override
    {
        UiTest::TearDown();
        Form28 = nullptr;
    }

    // Shows the report modally and runs `wOknie` in it; "Koniec" closes it.
    void Pokaz(const std::function<void()>& wOknie)
    {
        Application->SetModalPump([&](TForm&) {
            wOknie();
            okno->Koniec1->UserClick();
        });
        okno->ShowModal();
        Application->SetModalPump(nullptr);
    }

    KatalogTestowy katalog{"form30-drukarka"};
    TForm30* okno = nullptr;
};

// The user's part of Qt's printer dialog: the PDF output picked among the printers, the file named.
void WybierzPlikPdf(const QString& plik)
{
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Ustawienia drukarki");
    QComboBox* drukarki = nullptr;
    for (QComboBox* lista : dialog->findChildren<QComboBox*>())
        if (lista->findText("Drukuj do pliku (PDF)") >= 0) drukarki = lista;
    ASSERT_NE(drukarki, nullptr) << "the PDF output is not among the printers";
    drukarki->setCurrentIndex(drukarki->findText("Drukuj do pliku (PDF)"));
    auto* nazwa = dialog->findChild<QLineEdit*>("filename");
    ASSERT_NE(nazwa, nullptr);
    ASSERT_TRUE(nazwa->isEnabled());
    nazwa->setText(plik);
    dialog->accept();
}

TEST_F(RaportDrukarkaTest, DrukujWszystkoPrintsIntoThePdfFileChosenInThePrinterSetup)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a print server offers printers here";
    Form28 = Application->CreateForm<TForm28>();
    okno = Application->CreateForm<TForm30>(PolaOznaczone(), PolaOptymalizacjiOznaczone(),
                                            std::make_unique<TQmSystemPrintDevice>());

    Pokaz([&] { okno->Drukujwszystko1->UserClick(); });
    const auto bledy = services.messages->takeShown();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_NE(bledy[0].text.find("There is no default printer currently selected"), std::string::npos) << bledy[0].text;

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString plik = QDir(folder.path()).filePath("raport.pdf");
    Services::install(std::make_unique<QtPrinterSetupService>());
    QTimer::singleShot(0, [&] { WybierzPlikPdf(plik); });
    ASSERT_TRUE(Services::printerSetup().setup());

    Pokaz([&] { okno->Drukujwszystko1->UserClick(); });
    EXPECT_TRUE(services.messages->takeShown().empty());
    const std::vector<std::string> strony = render::PdfPageTexts(plik.toStdString());
    ASSERT_EQ(strony.size(), static_cast<std::size_t>(okno->Podglad().PageCount()));
    EXPECT_NE(strony[0].find("Strona 1 z " + std::to_string(strony.size())), std::string::npos) << strony[0];
    EXPECT_NE(strony[0].find("Edit1"), std::string::npos) << strony[0];
}

} // namespace
