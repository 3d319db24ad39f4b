// The program's file dialogs speak Polish whatever the system's locale: under C, which writes a
// date "14 Dec 2026 03:30:00" and a size "1.50 KiB", the file list writes both as Polish does,
// while the process's locale, and the numbers the program reads and writes, stay as they were.
// Their list reads whole as it opens, names the program's files by their kind, and each kind of
// file starts where one of its kind was chosen last.
#include "platform/services/QtFileDialogService.h"
#include "support/Watchdog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <clocale>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

using namespace orvik;
using namespace std::chrono_literals;

namespace {

class QtFileDialogServiceTest : public ::testing::Test {
protected:
    // Set before the application first reads the system's locale, and with a settings folder of
    // its own: Qt keeps the dialog's column widths and last folder there between runs. The folder
    // goes with the test program.
    static int UnderTheCLocaleWithFreshSettings()
    {
        ::setenv("LC_ALL", "C", 1);
        static const QTemporaryDir settings(QDir::tempPath() + QStringLiteral("/orvik-dialog-settings-XXXXXX"));
        ::setenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()).constData(), 1);
        return 1;
    }

    // Runs `look` on the file dialog as soon as it is shown; it must close the dialog.
    static void WhenShown(std::function<void(QFileDialog&)> look, bool& seen)
    {
        QTimer::singleShot(0, [look = std::move(look), &seen] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no file dialog";
                return;
            }
            seen = true;
            look(*dialog);
        });
    }

    // Returns once the dialog's model has read `folder`, sizes and dates included.
    static void Loaded(QFileDialog& dialog, const QString& folder)
    {
        auto* files = dialog.findChild<QFileSystemModel*>();
        ASSERT_NE(files, nullptr);
        QEventLoop loop;
        QObject::connect(files, &QFileSystemModel::directoryLoaded, &loop, [&](const QString& path) {
            if (QDir(path) == QDir(folder)) loop.quit();
        });
        const test::Watchdog watchdog("the folder " + folder.toStdString() + " loaded", 60s);
        loop.exec();
        // What the load changed of the dialog's size and layout.
        QApplication::processEvents();
    }

    // The texts the dialog's list shows of each file, by column: name, size, kind, date.
    static std::map<QString, QStringList> Listed(QFileDialog& dialog)
    {
        const auto* view = dialog.findChild<QTreeView*>();
        const QAbstractItemModel& model = *view->model();
        std::map<QString, QStringList> listed;
        for (int row = 0; row < model.rowCount(view->rootIndex()); ++row) {
            QStringList texts;
            for (int column = 0; column < 4; ++column)
                texts << model.index(row, column, view->rootIndex()).data().toString();
            listed[texts.first()] = texts;
        }
        return listed;
    }

    static QString File(const QTemporaryDir& folder, const QString& name, qint64 size, const QDateTime& modified)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
        EXPECT_TRUE(file.flush()); // a write left for the closing would date the file anew
        EXPECT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
        return path;
    }

    int argc = UnderTheCLocaleWithFreshSettings();
    char name[8] = "pliki";
    char* argv[2] = {name, nullptr};
    QApplication app{argc, argv};
    QtFileDialogService dialogs;
};

TEST_F(QtFileDialogServiceTest, TheFileListWritesDatesAndSizesInPolishUnderTheCLocale)
{
    ASSERT_EQ(QLocale::system().monthName(12, QLocale::ShortFormat).toStdString(), "Dec") << "not under the C locale";
    QTemporaryDir folder;
    File(folder, QStringLiteral("dom.okp"), 1536, QDateTime(QDate(2026, 12, 14), QTime(3, 30)));

    bool seen = false;
    WhenShown(
        [&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.locale().language(), QLocale::Polish);
            Loaded(dialog, folder.path());
            const QStringList dom = Listed(dialog)[QStringLiteral("dom.okp")];
            ASSERT_EQ(dom.size(), 4);
            EXPECT_EQ(dom[3].toStdString(), "14.12.2026 03:30");
            EXPECT_EQ(dom[1].toStdString(), "1,50 KiB");
            dialog.reject();
        },
        seen);
    {
        const test::Watchdog watchdog("the open dialog", 60s);
        EXPECT_FALSE(dialogs
                         .openFile({"ORVIK - otwórz projekt z pliku", "ORVIK Projekt (*.okp)|*.okp", "okp",
                                    folder.path().toStdString(), ""})
                         .has_value());
    }
    EXPECT_TRUE(seen);

    // Nothing else speaks Polish: the process's locales, and numbers written and read through
    // them, are as before.
    EXPECT_EQ(QLocale::system().name().toStdString(), "C");
    EXPECT_EQ(QLocale().name().toStdString(), "C");
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    EXPECT_EQ(QLocale().toString(1.25).toStdString(), "1.25");
    EXPECT_EQ(std::strtod("1,25", nullptr), 1.0);
}

// At the dialog's default size every column of every file shows its whole text, and the
// program's own files are named by their kind, not "unknown".
TEST_F(QtFileDialogServiceTest, EveryColumnReadsWholeAtTheDefaultSize)
{
    QTemporaryDir folder;
    const QDateTime modified(QDate(2026, 12, 14), QTime(8, 27));
    File(folder, QStringLiteral("dom.oku"), 92160, modified);
    File(folder, QStringLiteral("biurowiec przy ulicy Długiej.oku"), 1048000, modified);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("stare")));

    bool seen = false;
    WhenShown(
        [&](QFileDialog& dialog) {
            Loaded(dialog, folder.path());
            const auto listed = Listed(dialog);
            ASSERT_EQ(listed.size(), 3u);
            EXPECT_EQ(listed.at(QStringLiteral("dom.oku")).join('|').toStdString(),
                      "dom.oku|90,00 KiB|ORVIK U|14.12.2026 08:27");

            const auto* view = dialog.findChild<QTreeView*>();
            const QHeaderView& header = *view->header();
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
                for (int column = 0; column < header.count(); ++column) {
                    const QModelIndex cell = view->model()->index(row, column, view->rootIndex());
                    EXPECT_LE(view->sizeHintForIndex(cell).width(), header.sectionSize(column))
                        << cell.data().toString().toStdString() << " is cut";
                    EXPECT_LE(header.sectionViewportPosition(column) + header.sectionSize(column),
                              view->viewport()->width())
                        << "column " << column << " lies beyond the list's edge";
                }
            }
            EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
            dialog.reject();
        },
        seen);
    const test::Watchdog watchdog("the open dialog", 60s);
    dialogs.openFile({"ORVIK - otwórz projekt z pliku", "ORVIK U (*.oku)|*.oku", "oku", folder.path().toStdString(), ""});
    EXPECT_TRUE(seen);
}

// A file saved in one folder: the next dialog of its kind, open or save, starts there, though the
// caller proposes a file elsewhere; the proposed name stays.
TEST_F(QtFileDialogServiceTest, ADialogStartsWhereAFileOfItsKindWasChosenLast)
{
    QTemporaryDir zapisane;
    QTemporaryDir proponowane;
    const QString zapisany = zapisane.filePath(QStringLiteral("szkola.okp"));

    bool seen = false;
    WhenShown(
        [&](QFileDialog& dialog) {
            dialog.selectFile(zapisany);
            static_cast<QDialog&>(dialog).accept(); // as the "Zapisz" button does
        },
        seen);
    const test::Watchdog watchdog("the dialogs", 60s);
    EXPECT_EQ(dialogs.saveFile({"ORVIK - zapisz projekt do pliku", "ORVIK Projekt (*.okp)|*.okp", "okp", "", ""}),
              zapisany.toStdString());
    ASSERT_TRUE(seen);

    seen = false;
    WhenShown(
        [&](QFileDialog& dialog) {
            EXPECT_EQ(QDir(dialog.directory()), QDir(zapisane.path()));
            EXPECT_EQ(dialog.selectedFiles().value(0).toStdString(),
                      QDir(zapisane.path()).filePath(QStringLiteral("dom.okp")).toStdString());
            dialog.reject();
        },
        seen);
    dialogs.openFile({"ORVIK - otwórz projekt z pliku", "ORVIK Projekt (*.okp)|*.okp", "okp", "",
                      proponowane.filePath(QStringLiteral("dom.okp")).toStdString()});
    EXPECT_TRUE(seen);
}

} // namespace
