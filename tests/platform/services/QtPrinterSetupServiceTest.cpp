// "Ustawienia drukarki" only chooses the printer and how it prints: its dialog confirms with "OK",
// never with Qt's "Print" ("Wydrukuj"), whichever printer is picked in it, and what it is
// confirmed with stays on the program's printer.
#include "platform/services/QtPrinterSetupService.h"

#include "platform/services/ProgramPrinter.h"
#include "platform/services/QtTranslation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using namespace orvik;

namespace {

class QtPrinterSetupServiceTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        QPrinter& printer = ProgramPrinter();
        printer.setOutputFileName({});
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setCopyCount(1);
    }

    // Runs the service's dialog with `inside` acting in it, as the user would; the dialog's answer.
    static bool Setup(const std::function<void(QPrintDialog&)>& inside)
    {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                ADD_FAILURE() << "no printer dialog";
                return;
            }
            inside(*dialog);
            if (dialog->isVisible()) dialog->reject();
        });
        return QtPrinterSetupService().setup();
    }

    static QPushButton* Confirming(QPrintDialog& dialog)
    {
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        return buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
    }

    // Every button's caption without its mnemonic mark.
    static QStringList Captions(QPrintDialog& dialog)
    {
        QStringList captions;
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            captions << QString(button->text()).remove(QLatin1Char('&'));
        return captions;
    }

    // The printer list's entry for Qt's PDF output, picked, and the file named.
    static void PickPdfFile(QPrintDialog& dialog, const QString& translatedName, const QString& file)
    {
        QComboBox* printers = nullptr;
        for (QComboBox* list : dialog.findChildren<QComboBox*>())
            if (list->findText(translatedName) >= 0) printers = list;
        ASSERT_NE(printers, nullptr) << "the PDF output is not among the printers";
        printers->setCurrentIndex(printers->findText(translatedName));
        auto* name = dialog.findChild<QLineEdit*>("filename");
        ASSERT_NE(name, nullptr);
        name->setText(file);
    }

    // The captions while the dialog is open, first as it opens and then with the PDF output picked.
    static void ExpectNoPrintCaption(bool polish)
    {
        const QString pdf = polish ? QString::fromUtf8("Drukuj do pliku (PDF)") : QStringLiteral("Print to File (PDF)");
        const bool accepted = Setup([&](QPrintDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Ustawienia drukarki");
            for (const char* moment : {"as it opens", "with the PDF output picked"}) {
                QPushButton* confirm = Confirming(dialog);
                ASSERT_NE(confirm, nullptr);
                EXPECT_EQ(confirm->text(), "OK") << moment;
                EXPECT_TRUE(confirm->isDefault()) << moment;
                for (const QString& caption : Captions(dialog)) {
                    EXPECT_FALSE(caption.contains(QString::fromUtf8("rukuj"), Qt::CaseInsensitive)) << moment << ": " << caption.toStdString();
                    EXPECT_FALSE(caption.contains(QStringLiteral("Print"), Qt::CaseInsensitive)) << moment << ": " << caption.toStdString();
                }
                PickPdfFile(dialog, pdf, QStringLiteral("/tmp/any.pdf"));
                QApplication::processEvents();
            }
        });
        EXPECT_FALSE(accepted);
    }

    int argc = 1;
    char name[16] = "drukarka";
    char* argv[2] = {name, nullptr};
    QApplication app{argc, argv};
};

TEST_F(QtPrinterSetupServiceTest, ConfirmsWithOkNotWithPrintInPolish)
{
    ASSERT_TRUE(LoadQtPolishTranslation());
    ExpectNoPrintCaption(true);
}

TEST_F(QtPrinterSetupServiceTest, ConfirmsWithOkNotWithPrintWithoutTheTranslation)
{
    ExpectNoPrintCaption(false);
}

TEST_F(QtPrinterSetupServiceTest, OkKeepsThePdfFileAndTheCopiesOnTheProgramsPrinter)
{
    ASSERT_TRUE(LoadQtPolishTranslation());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = QDir(folder.path()).filePath("wydruk.pdf");
    const bool accepted = Setup([&](QPrintDialog& dialog) {
        PickPdfFile(dialog, QString::fromUtf8("Drukuj do pliku (PDF)"), file);
        auto* copies = dialog.findChild<QSpinBox*>("copies");
        ASSERT_NE(copies, nullptr);
        copies->setValue(3);
        QPushButton* confirm = Confirming(dialog);
        ASSERT_NE(confirm, nullptr);
        confirm->click();
    });
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(PrintsToPdfFile(ProgramPrinter()));
    EXPECT_EQ(ProgramPrinter().outputFileName(), file);
    EXPECT_EQ(ProgramPrinter().copyCount(), 3);
}

} // namespace
