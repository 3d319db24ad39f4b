// Loading the LibreOffice module. This test program links no UNO library, so a module whose UNO
// libraries are missing really fails to load here, as on a machine without LibreOffice.
#include "platform/spreadsheet/LibreOfficeModule.h"
#include "platform/spreadsheet/LibreOfficeSpreadsheet.h"
#include "platform/spreadsheet/SpreadsheetErrors.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

using namespace orvik;
namespace fs = std::filesystem;

namespace {

const fs::path module = ORVIK_TEST_MODULE;
const fs::path withoutUno = ORVIK_TEST_MODULE_WITHOUT_UNO;
const fs::path withoutFactory = ORVIK_TEST_MODULE_WITHOUT_FACTORY;

class LibreOfficeModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("orvik-module-test-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        std::ofstream(folder / "no-library.so") << "not a shared library\n";
    }
    void TearDown() override
    {
        ::unsetenv("ORVIK_LIBREOFFICE_MODULE");
        fs::remove_all(folder);
    }
    fs::path folder;
};

TEST_F(LibreOfficeModuleTest, AModuleThatCannotServeGivesNoFactory)
{
    struct Case {
        const char* name;
        fs::path path;
    };
    for (const Case& c : {Case{"missing", folder / "missing.so"}, Case{"a folder", folder},
                          Case{"no library", folder / "no-library.so"}, Case{"UNO libraries missing", withoutUno},
                          Case{"no factory", withoutFactory}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoadLibreOfficeModule({c.path}), nullptr);
    }
    EXPECT_EQ(LoadLibreOfficeModule({}), nullptr);
}

TEST_F(LibreOfficeModuleTest, TheFirstCandidateThatLoadsGivesTheModulesLauncher)
{
    const LibreOfficeFactory factory =
        LoadLibreOfficeModule({folder / "missing.so", withoutUno, withoutFactory, module, folder / "no-library.so"});
    ASSERT_NE(factory, nullptr);
    // The module's own launcher, with the program folder it is given: there is no LibreOffice there.
    LibreOfficeOptions options;
    options.programFolder = folder;
    const std::unique_ptr<SpreadsheetLauncher> launcher(factory(options));
    EXPECT_THROW(launcher->start(), ESpreadsheetNotInstalled);
}

TEST_F(LibreOfficeModuleTest, TheEnvironmentNamesTheOnlyCandidate)
{
    // Beside the program, in an installation's lib/orvik, and in development builds the build tree's.
    const fs::path binaries = fs::read_symlink("/proc/self/exe").parent_path();
    const std::vector<fs::path> usual = LibreOfficeModuleCandidates();
    EXPECT_EQ(usual, (std::vector<fs::path>{binaries / module.filename(),
                                            binaries.parent_path() / "lib" / "orvik" / module.filename(), module}));
    ::setenv("ORVIK_LIBREOFFICE_MODULE", (folder / "missing.so").c_str(), 1);
    EXPECT_EQ(LibreOfficeModuleCandidates(), std::vector<fs::path>{folder / "missing.so"});
    ::setenv("ORVIK_LIBREOFFICE_MODULE", "", 1);
    EXPECT_EQ(LibreOfficeModuleCandidates(), usual);
}

// A program folder that looks like LibreOffice's to the module, but whose soffice exits at once.
fs::path brokenInstallation(const fs::path& folder)
{
    fs::create_directories(folder);
    for (const char* file : {"libsclo.so", "fundamentalrc", "unorc"}) std::ofstream(folder / file) << "";
    std::ofstream(folder / "soffice") << "#!/bin/sh\nexit 3\n";
    fs::permissions(folder / "soffice", fs::perms::owner_all);
    return folder;
}

TEST_F(LibreOfficeModuleTest, TheLauncherReportsAnUnloadableModuleAsNotInstalled)
{
    LibreOfficeOptions options;
    options.programFolder = brokenInstallation(folder / "program");
    options.startTimeout = std::chrono::milliseconds(700);
    for (const fs::path& path : {folder / "missing.so", withoutUno, withoutFactory}) {
        SCOPED_TRACE(path);
        ::setenv("ORVIK_LIBREOFFICE_MODULE", path.c_str(), 1);
        LibreOfficeLauncher launcher(options);
        EXPECT_THROW(launcher.start(), ESpreadsheetNotInstalled);
        // A failed load is not remembered: the next start loads the module, which gets as far as
        // starting soffice.
        ::setenv("ORVIK_LIBREOFFICE_MODULE", module.c_str(), 1);
        EXPECT_THROW(launcher.start(), ESpreadsheetStartFailed);
    }
}

} // namespace
