#include "platform/services/FileDialogRules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace orvik;

TEST(FileDialogRulesTest, WindowsFiltersBecomeQtNameFilters)
{
    const std::pair<std::string, std::string> cases[] = {
        {"ORVIK Projekt (*.okp)|*.okp", "ORVIK Projekt (*.okp)"},
        {"Opis (*.a;*.b)|*.a;*.b", "Opis (*.a *.b)"},
        {"Projekty ORVIK (*.okp)|*.okp|Wszystkie pliki (*.*)|*.*", "Projekty ORVIK (*.okp);;Wszystkie pliki (*)"},
        // The pattern list after "|" is what filters, whatever the description says.
        {"Obrazy (*.jpg)|*.jpg; *.jpeg", "Obrazy (*.jpg *.jpeg)"},
        {"Obrazy JPEG|*.jpg", "Obrazy JPEG (*.jpg)"},
        // Parentheses that hold no pattern belong to the description.
        {"Skoroszyt (Excel 97)|*.xls", "Skoroszyt (Excel 97) (*.xls)"},
        {"|*.okf", "*.okf"},
        {"Projekt (*.okp)|*.okp|Bez wzorca", "Projekt (*.okp)"},
        {"", ""},
    };
    for (const auto& [filter, expected] : cases) EXPECT_EQ(QtNameFilters(filter), expected) << filter;
}

TEST(FileDialogRulesTest, DefaultExtensionIsAddedOnlyToANameWithoutOne)
{
    struct Case {
        std::string path, defaultExt, expected;
    };
    const Case cases[] = {
        {"/home/u/dom", "okp", "/home/u/dom.okp"},
        {"/home/u/dom", ".okp", "/home/u/dom.okp"},
        {"/home/u/dom.okp", "okp", "/home/u/dom.okp"},
        {"/home/u/dom.txt", "okp", "/home/u/dom.txt"},
        {"/home/u/wersja.2/dom", "okp", "/home/u/wersja.2/dom.okp"},
        {"/home/u/.ukryty", "okp", "/home/u/.ukryty.okp"},
        {"dom", "", "dom"},
        {"", "okp", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(WithDefaultExtension(c.path, c.defaultExt), c.expected) << c.path;
}

TEST(FileDialogRulesTest, AnOpenDialogTakesAnExistingFileAsNamed)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("orvik-dialog-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string existing = (folder / "CZYTAJ").string();
    std::ofstream(existing) << "x";

    EXPECT_EQ(ChosenPath(existing, "okp", true), existing);
    EXPECT_EQ(ChosenPath(existing, "okp", false), existing + ".okp");
    EXPECT_EQ(ChosenPath((folder / "brak").string(), "okp", true), (folder / "brak.okp").string());
    std::filesystem::remove_all(folder);
}

TEST(FileDialogRulesTest, TheFileListNamesAFileByTheFilterEntryThatTakesIt)
{
    struct Case {
        std::string filter, file, kind;
    };
    const Case cases[] = {
        {"ORVIK U (*.oku)|*.oku", "dom.oku", "ORVIK U"},
        {"ORVIK Projekt (*.okp)|*.okp", "DOM.OKP", "ORVIK Projekt"},
        {"Plik MS Excel z audytem UT (*.xls)|*.xls", "audyt.xls", "Plik MS Excel z audytem UT"},
        // Each entry by its own patterns, whichever of them takes the name.
        {"Obrazy (*.jpg;*.jpeg;*.bmp;*.png)|*.jpg;*.jpeg;*.bmp;*.png|Wszystkie pliki (*.*)|*.*", "logo.png", "Obrazy"},
        {"Obrazy JPEG|*.jpg|Mapy bitowe|*.bmp", "logo.bmp", "Mapy bitowe"},
        // Every file's entry names nothing: such a file keeps the kind the system gives it.
        {"Obrazy (*.jpg)|*.jpg|Wszystkie pliki (*.*)|*.*", "opis.txt", ""},
        {"ORVIK U (*.oku)|*.oku", "dom.oku.bak", ""},
        {"ORVIK U (*.oku)|*.oku", "oku", ""},
        {"", "dom.oku", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FileKind(c.filter, c.file), c.kind) << c.filter << " / " << c.file;
}

TEST(FileDialogRulesTest, EachKindOfFileStartsWhereOneOfItsKindWasChosenLast)
{
    const FileDialogOptions otworzU{"ORVIK - otwórz projekt z pliku", "ORVIK U (*.oku)|*.oku", "oku", "", ""};
    const FileDialogOptions zapiszU{"ORVIK - zapisz projekt do pliku", "ORVIK U (*.oku)|*.oku", ".oku", "", ""};
    const FileDialogOptions otworzV{"ORVIK - otwórz projekt z pliku", "ORVIK V (*.okv)|*.okv", "okv", "", ""};
    const FileDialogOptions projekt{"ORVIK - otwórz projekt z pliku", "ORVIK Projekt (*.okp)|*.okp", "okp", "",
                                    "/dom/stary.okp"};
    const FileDialogOptions pdf{"ORVIK - zapisz wydruk do pliku", "Dokument PDF (*.pdf)|*.pdf", "pdf", "/wydruki",
                                "raport.pdf"};
    const FileDialogOptions logo{"ORVIK - logo firmy", "Obrazy (*.png)|*.png", "", "", ""};
    const FileDialogOptions innyObraz{"ORVIK - obraz", "Obrazy JPEG (*.jpg)|*.jpg", "", "", ""};

    DialogFolders foldery;
    struct Step {
        const FileDialogOptions* options;
        std::string chosen; // empty: the dialog is only looked at
        std::string folder, fileName;
    };
    const Step steps[] = {
        // Nothing chosen yet: the dialog's own default, or the folder of the file it proposes.
        {&otworzU, "", "", ""},
        {&projekt, "", "/dom", "stary.okp"},
        // Saved or opened, with or without the dot in the extension: the same kind.
        {&zapiszU, "/audyty/szkola.oku", "", ""},
        {&otworzU, "", "/audyty", ""},
        {&otworzU, "/inne/dom.oku", "/audyty", ""},
        {&zapiszU, "", "/inne", ""},
        // Another kind keeps its own.
        {&otworzV, "", "", ""},
        // The last folder of the kind wins over the proposed file's own; its name stays proposed.
        {&projekt, "/nowe/biuro.okp", "/dom", "stary.okp"},
        {&projekt, "", "/nowe", "stary.okp"},
        // A folder the caller names wins over everything.
        {&pdf, "/tmp/inny.pdf", "/wydruki", "raport.pdf"},
        {&pdf, "", "/wydruki", "raport.pdf"},
        // Without a default extension the filter tells the kinds apart.
        {&logo, "/obrazy/logo.png", "", ""},
        {&logo, "", "/obrazy", ""},
        {&innyObraz, "", "", ""},
    };
    for (const Step& step : steps) {
        const DialogFolders::Start start = foldery.start(*step.options);
        EXPECT_EQ(start.folder, step.folder) << step.options->filter << " before " << step.chosen;
        EXPECT_EQ(start.fileName, step.fileName) << step.options->filter << " before " << step.chosen;
        if (!step.chosen.empty()) foldery.chosen(*step.options, step.chosen);
    }
}
