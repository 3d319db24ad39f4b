// The program's file dialogs speak Polish whatever the system's locale: under C, which writes a
// date "14 Dec 2026 03:30:00" and a size "1.50 KiB", the file list writes both as Polish does,
// while the process's locale, and the numbers the program reads and writes, stay as they were.
#include "platform/base/Numbers.h"
#include "platform/services/QtFileDialogService.h"
#include "support/Watchdog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <clocale>
#include <cstdlib>
#include <string>

using namespace orvik;
using namespace std::chrono_literals;

namespace {

class QtFileDialogServiceTest : public ::testing::Test {
protected:
    // Set before the application first reads the system's locale.
    static int UnderTheCLocale()
    {
        ::setenv("LC_ALL", "C", 1);
        return 1;
    }

    // The date and size the dialog's file list shows for `name`, once it has read them.
    static std::pair<QString, QString> Listed(QFileDialog& dialog, const QString& name)
    {
        auto* view = dialog.findChild<QTreeView*>();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 20000) {
            QApplication::processEvents(QEventLoop::AllEvents, 50);
            const QModelIndex folder = view->rootIndex();
            for (int row = 0; row < view->model()->rowCount(folder); ++row) {
                if (view->model()->index(row, 0, folder).data().toString() != name) continue;
                const QString date = view->model()->index(row, 3, folder).data().toString();
                if (!date.isEmpty()) return {date, view->model()->index(row, 1, folder).data().toString()};
            }
        }
        ADD_FAILURE() << "the dialog never listed " << name.toStdString();
        return {};
    }

    int argc = UnderTheCLocale();
    char name[8] = "pliki";
    char* argv[2] = {name, nullptr};
    QApplication app{argc, argv};
};

TEST_F(QtFileDialogServiceTest, TheFileListWritesDatesAndSizesInPolishUnderTheCLocale)
{
    ASSERT_EQ(QLocale::system().monthName(12, QLocale::ShortFormat).toStdString(), "Dec") << "not under the C locale";
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("dom.okp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1536, 'x'));
    ASSERT_TRUE(file.flush()); // a write left for the closing would date the file anew
    const QDateTime modified(QDate(2026, 12, 14), QTime(3, 30));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    const QLocale polish(QLocale::Polish, QLocale::Poland);

    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no file dialog";
            return;
        }
        seen = true;
        EXPECT_EQ(dialog->locale().language(), QLocale::Polish);
        const auto [date, size] = Listed(*dialog, QStringLiteral("dom.okp"));
        EXPECT_EQ(date.toStdString(), polish.toString(modified, QLocale::ShortFormat).toStdString());
        EXPECT_EQ(date.toStdString(), "14.12.2026 03:30");
        EXPECT_EQ(size.toStdString(), polish.formattedDataSize(1536).toStdString());
        EXPECT_EQ(size.toStdString(), "1,50 KiB");
        dialog->reject();
    });
    {
        const test::Watchdog watchdog("the open dialog", 60s);
        EXPECT_FALSE(QtFileDialogService()
                         .openFile({"ORVIK - otwórz projekt z pliku", "ORVIK Projekt (*.okp)|*.okp", "okp",
                                    folder.path().toStdString(), ""})
                         .has_value());
    }
    EXPECT_TRUE(seen);

    // Nothing else speaks Polish: the process's locales and the program's numbers are as before.
    EXPECT_EQ(QLocale::system().name().toStdString(), "C");
    EXPECT_EQ(QLocale().name().toStdString(), "C");
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    EXPECT_EQ(FormatFloat("0.00", 1234.5), "1234,50");
    EXPECT_EQ(StrToFloat("1,25"), 1.25);
}

} // namespace
