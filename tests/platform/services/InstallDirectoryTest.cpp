#include "platform/services/InstallDirectory.h"

#include "platform/base/RegularFile.h"
#include "platform/base/TypedFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

using namespace orvik;
namespace fs = std::filesystem;

namespace {

class InstallDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("orvik-install-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        shipped = root / "share" / "orvik";
        write(shipped / "Temp.dta", "stacje fabryczne");
        write(shipped / "PrzegrodyTypowe" / "KERVA" / "sciana.okt", "przegroda");
        fs::create_directories(shipped / "MatOpt");
        user = root / "home" / ".local" / "share" / "ORVIK";
        locations = {.userDataDir = user, .shippedDataCandidates = {root / "brak", shipped}, .requiredFiles = {}};
    }
    void TearDown() override { fs::remove_all(root); }

    static void write(const fs::path& file, const std::string& text)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string read(const fs::path& file)
    {
        const auto bytes = ReadRegularFile(file, 1 << 30);
        return std::string(bytes.begin(), bytes.end());
    }

    fs::path root, shipped, user;
    InstallLocations locations;
};

} // namespace

TEST_F(InstallDirectoryTest, FirstStartCopiesTheShippedData)
{
    EXPECT_EQ(PrepareProgramDirectory(locations), user);
    EXPECT_EQ(read(user / "Temp.dta"), "stacje fabryczne");
    EXPECT_EQ(read(user / "PrzegrodyTypowe" / "KERVA" / "sciana.okt"), "przegroda");
    EXPECT_TRUE(fs::is_directory(user / "MatOpt"));
}

TEST_F(InstallDirectoryTest, LaterStartsKeepTheUsersFilesAndAddOnlyMissingOnes)
{
    ASSERT_TRUE(PrepareProgramDirectory(locations));
    write(user / "Temp.dta", "stacje użytkownika");
    write(user / "danefirmy.dta", "Firma");
    fs::remove(user / "PrzegrodyTypowe" / "KERVA" / "sciana.okt");
    write(shipped / "MAT0.dta", "materiały");

    EXPECT_EQ(PrepareProgramDirectory(locations), user);
    EXPECT_EQ(read(user / "Temp.dta"), "stacje użytkownika");
    EXPECT_EQ(read(user / "danefirmy.dta"), "Firma");
    EXPECT_EQ(read(user / "PrzegrodyTypowe" / "KERVA" / "sciana.okt"), "przegroda");
    EXPECT_EQ(read(user / "MAT0.dta"), "materiały");
}

TEST_F(InstallDirectoryTest, WithoutShippedDataNothingIsWritten)
{
    fs::remove_all(shipped);
    EXPECT_EQ(PrepareProgramDirectory(locations), std::nullopt);
    EXPECT_FALSE(fs::exists(root / "home"));
}

TEST_F(InstallDirectoryTest, AShippedFolderWithoutItsRequiredCataloguesIsNoInstallation)
{
    locations.requiredFiles = {"Temp.dta"};
    fs::remove(shipped / "Temp.dta");
    EXPECT_EQ(PrepareProgramDirectory(locations), std::nullopt);
    EXPECT_FALSE(fs::exists(root / "home"));

    // A folder of that name is no catalogue either.
    fs::create_directories(shipped / "Temp.dta");
    EXPECT_EQ(PrepareProgramDirectory(locations), std::nullopt);
}

// An empty user catalogue is filled again unless the user emptied it by deleting every record.
TEST_F(InstallDirectoryTest, AnEmptyCatalogueIsReseededUnlessTheUserEmptiedIt)
{
    locations.requiredFiles = {"Temp.dta"};
    write(user / "Temp.dta", "");
    ASSERT_EQ(PrepareProgramDirectory(locations), user);
    EXPECT_EQ(read(user / "Temp.dta"), "stacje fabryczne");

    TypedFile(user / "Temp.dta", 1, 100).replaceAll({});
    ASSERT_EQ(PrepareProgramDirectory(locations), user);
    EXPECT_EQ(read(user / "Temp.dta"), "");

    // An empty shipped catalogue gives nothing to reseed from.
    fs::remove(EmptiedByUserMarker(user / "Temp.dta"));
    write(shipped / "Temp.dta", "");
    ASSERT_EQ(PrepareProgramDirectory(locations), user);
    EXPECT_EQ(read(user / "Temp.dta"), "");
}

TEST_F(InstallDirectoryTest, TheFirstExistingFolderAmongTheCandidatesIsTheShippedData)
{
    write(root / "plik", "nie folder");
    fs::create_directories(root / "drugi");
    EXPECT_EQ(FindShippedData({root / "brak", root / "plik", shipped, root / "drugi"}), shipped);
    EXPECT_EQ(FindShippedData({root / "brak", root / "plik"}), std::nullopt);
    EXPECT_EQ(FindShippedData({}), std::nullopt);
}

TEST_F(InstallDirectoryTest, EnvironmentVariablesOverrideTheDefaults)
{
    ::setenv("ORVIK_DATA_DIR", user.c_str(), 1);
    ::setenv("ORVIK_SHIPPED_DATA", shipped.c_str(), 1);
    const InstallLocations fromEnvironment = DefaultInstallLocations();
    EXPECT_EQ(fromEnvironment.userDataDir, user);
    // A named shipped folder is the only candidate, so a broken installation is not mended from elsewhere.
    EXPECT_EQ(fromEnvironment.shippedDataCandidates, std::vector<fs::path>{shipped});

    ::unsetenv("ORVIK_DATA_DIR");
    ::unsetenv("ORVIK_SHIPPED_DATA");
    ::setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
    const InstallLocations byDefault = DefaultInstallLocations();
    EXPECT_EQ(byDefault.userDataDir, root / "xdg" / "ORVIK");
    ASSERT_FALSE(byDefault.shippedDataCandidates.empty());
    EXPECT_NE(byDefault.shippedDataCandidates.front(), shipped);
    EXPECT_EQ(byDefault.shippedDataCandidates.front().filename(), "orvik");
    ::unsetenv("XDG_DATA_HOME");
}
