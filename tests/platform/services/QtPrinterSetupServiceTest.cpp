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
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <string>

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

    // The captions of the dialog's commands (its push buttons), without their mnemonic marks.
    static QStringList Commands(QPrintDialog& dialog)
    {
        QStringList captions;
        for (const QPushButton* button : dialog.findChildren<QPushButton*>())
            captions << QString(button->text()).remove(QLatin1Char('&'));
        return captions;
    }

    // Every text the dialog shows on its buttons and labels.
    static QStringList Texts(QPrintDialog& dialog)
    {
        QStringList texts;
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) texts << button->text();
        for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
        return texts;
    }

    // Shows the dialog's options ("Options >>"), where copies, collation, duplex and colour are.
    static void ShowOptions(QPrintDialog& dialog)
    {
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text().contains(QStringLiteral(">>"))) button->click();
        QApplication::processEvents();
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

    // The captions while the dialog is open: as it opens, with its options shown, with the PDF
    // output picked.
    static void ExpectNoPrintCaption(bool polish)
    {
        const QString pdf = polish ? QString::fromUtf8("Drukuj do pliku (PDF)") : QStringLiteral("Print to File (PDF)");
        const bool accepted = Setup([&](QPrintDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Ustawienia drukarki");
            for (const char* moment : {"as it opens", "with its options shown", "with the PDF output picked"}) {
                QPushButton* confirm = Confirming(dialog);
                ASSERT_NE(confirm, nullptr);
                EXPECT_EQ(confirm->text(), "OK") << moment;
                EXPECT_TRUE(confirm->isDefault()) << moment;
                for (const QString& caption : Commands(dialog)) {
                    EXPECT_FALSE(caption.contains(QString::fromUtf8("rukuj"), Qt::CaseInsensitive)) << moment << ": " << caption.toStdString();
                    EXPECT_FALSE(caption.contains(QStringLiteral("Print"), Qt::CaseInsensitive)) << moment << ": " << caption.toStdString();
                }
                for (const QString& text : Texts(dialog))
                    EXPECT_FALSE(text.contains(QString::fromUtf8("Wydrukuj"), Qt::CaseInsensitive)) << moment << ": " << text.toStdString();
                if (std::string(moment) == "as it opens") ShowOptions(dialog);
                else PickPdfFile(dialog, pdf, QStringLiteral("/tmp/any.pdf"));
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
