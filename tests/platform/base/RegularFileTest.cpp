#include "platform/base/Errors.h"
#include "platform/base/RegularFile.h"
#include "support/Watchdog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvik;
namespace fs = std::filesystem;

namespace {

class RegularFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("orvik-regular-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path write(const std::string& name, const std::string& text) const
    {
        std::ofstream(folder / name, std::ios::binary) << text;
        return folder / name;
    }

    fs::path folder;
};

TEST_F(RegularFileTest, ReadsARegularFileAndOneALinkNames)
{
    const fs::path file = write("plik.dta", "abc");
    fs::create_symlink(file, folder / "link.dta");
    EXPECT_EQ(ReadRegularFile(file, 3), (std::vector<std::uint8_t>{'a', 'b', 'c'}));
    EXPECT_EQ(ReadRegularFile(folder / "link.dta", 100).size(), 3u);
    EXPECT_TRUE(ReadRegularFile(write("pusty.dta", ""), 0).empty());
}

// A format that reads a prefix gets at most that many bytes of a longer file, and what there is of
// a shorter one; what is not a regular file is refused as by the whole read.
TEST_F(RegularFileTest, APrefixIsReadFromALongerFileAndAShorterOneWhole)
{
    const fs::path file = write("plik.dta", "abcdef");
    EXPECT_EQ(ReadRegularFilePrefix(file, 4), (std::vector<std::uint8_t>{'a', 'b', 'c', 'd'}));
    EXPECT_EQ(ReadRegularFilePrefix(file, 6).size(), 6u);
    EXPECT_EQ(ReadRegularFilePrefix(file, 100).size(), 6u);
    EXPECT_TRUE(ReadRegularFilePrefix(file, 0).empty());
    ASSERT_EQ(::mkfifo((folder / "fifo.dta").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "zero.dta");
    for (const char* name : {"fifo.dta", "zero.dta", "brak.dta"}) {
        const test::Watchdog watchdog(std::string("a prefix read from ") + name);
        EXPECT_THROW(ReadRegularFilePrefix(folder / name, 100), EInOutError) << name;
    }
}

// Nothing but a regular file within its size is read, and nothing waits: a FIFO with no writer
// would block an ordinary open for ever, /dev/zero would feed a read without end.
TEST_F(RegularFileTest, AnythingElseIsRefusedAtOnceWithAPolishMessage)
{
    ASSERT_EQ(::mkfifo((folder / "fifo.dta").c_str(), 0600), 0);
    fs::create_directories(folder / "folder.dta");
    fs::create_symlink("/dev/zero", folder / "zero.dta");
    write("duzy.dta", std::string(101, 'x'));
    const std::pair<const char*, const char*> cases[] = {
        {"fifo.dta", "to nie jest zwykły plik"},
        {"folder.dta", "to nie jest zwykły plik"},
        {"zero.dta", "to nie jest zwykły plik"},
        {"duzy.dta", "plik jest za duży"},
        {"brak.dta", "nie ma takiego pliku ani folderu"},
    };
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        const test::Watchdog watchdog(std::string("a read from ") + name);
        try {
            ReadRegularFile(folder / name, 100);
            ADD_FAILURE() << "read";
        } catch (const EInOutError& e) {
            const std::string text = e.what();
            EXPECT_EQ(text.rfind("Nie można odczytać pliku \"" + (folder / name).string() + "\"", 0), 0u) << text;
            EXPECT_NE(text.find(reason), std::string::npos) << text;
        }
    }
}

} // namespace
