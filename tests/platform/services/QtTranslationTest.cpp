// Qt's own file and printer dialogs speak Polish once Qt's translation is loaded; without the
// translation they stay English and nothing fails.
#include "platform/services/QtTranslation.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTreeView>

using namespace orvik;

namespace {

class QtTranslationTest : public ::testing::Test {
protected:
    // What a dialog shows in words: its buttons, its lists' items and its columns' headers.
    static QStringList Words(QWidget& dialog)
    {
        dialog.show();
        QApplication::processEvents();
        QStringList words;
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) words << button->text();
        for (const QComboBox* list : dialog.findChildren<QComboBox*>())
            for (int k = 0; k < list->count(); ++k) words << list->itemText(k);
        for (const QTreeView* view : dialog.findChildren<QTreeView*>())
            if (view->model())
                for (int c = 0; c < view->model()->columnCount(); ++c)
                    words << view->model()->headerData(c, Qt::Horizontal).toString();
        dialog.hide();
        return words;
    }
    static QStringList FileDialogWords()
    {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        return Words(dialog);
    }
    static QStringList PrinterDialogWords()
    {
        QPrinter printer;
        QPrintDialog dialog(&printer);
        return Words(dialog);
    }

    int argc = 1;
    char name[16] = "tlumaczenie";
    char* argv[2] = {name, nullptr};
    QApplication app{argc, argv};
};

TEST_F(QtTranslationTest, FileAndPrinterDialogsSpeakPolish)
{
    ASSERT_TRUE(LoadQtPolishTranslation());
    const QStringList files = FileDialogWords();
    EXPECT_TRUE(files.contains(QString::fromUtf8("Anuluj"))) << files.join(" | ").toStdString();
    EXPECT_TRUE(files.contains(QString::fromUtf8("Nazwa"))) << files.join(" | ").toStdString();
    const QStringList printers = PrinterDialogWords();
    EXPECT_TRUE(printers.contains(QString::fromUtf8("Anuluj"))) << printers.join(" | ").toStdString();
    EXPECT_TRUE(printers.contains(QString::fromUtf8("Drukuj do pliku (PDF)"))) << printers.join(" | ").toStdString();
}

TEST_F(QtTranslationTest, WithoutTheTranslationTheDialogsStayEnglish)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_FALSE(LoadQtPolishTranslation(empty.path().toStdString()));
    const QStringList files = FileDialogWords();
    EXPECT_TRUE(files.contains(QString::fromUtf8("Cancel"))) << files.join(" | ").toStdString();
    EXPECT_TRUE(files.contains(QString::fromUtf8("Name"))) << files.join(" | ").toStdString();
    const QStringList printers = PrinterDialogWords();
    EXPECT_TRUE(printers.contains(QString::fromUtf8("Print to File (PDF)"))) << printers.join(" | ").toStdString();
}

} // namespace
