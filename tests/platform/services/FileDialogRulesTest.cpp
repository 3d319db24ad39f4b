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
