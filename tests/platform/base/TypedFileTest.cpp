#include "platform/base/Errors.h"
#include "platform/base/RegularFile.h"
#include "platform/base/SafeReplace.h"
#include "platform/base/TypedFile.h"
#include "support/Watchdog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvik;
namespace fs = std::filesystem;

namespace {

RecordBuffer recordOf(std::uint8_t fill)
{
    return RecordBuffer(std::vector<std::uint8_t>(4, fill));
}

class TypedFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = fs::temp_directory_path() / ("orvik-typed-" + std::to_string(::getpid()) + ".dta");
        fs::remove(path);
    }
    void TearDown() override
    {
        fs::remove(path);
        fs::remove(EmptiedByUserMarker(path));
    }
    fs::path path;
};

TEST_F(TypedFileTest, WritesAndReadsRecords)
{
    TypedFile file(path, 4, 100);
    file.create();
    EXPECT_EQ(file.recordCount(), 0u);
    file.replaceAll({recordOf(3), recordOf(2)});
    ASSERT_EQ(file.recordCount(), 2u);
    EXPECT_EQ(file.read(0).bytes(), recordOf(3).bytes());
    EXPECT_EQ(file.read(1).bytes(), recordOf(2).bytes());
    EXPECT_THROW(file.read(2), EInOutError);
}

TEST_F(TypedFileTest, ATrailingPartialRecordIsIgnoredAndDroppedByARewrite)
{
    std::ofstream(path, std::ios::binary) << "AAAABBBBCC";
    TypedFile file(path, 4, 100);
    EXPECT_EQ(file.recordCount(), 2u);
    EXPECT_EQ(file.readAll().size(), 2u);
    std::vector<RecordBuffer> records = file.readAll();
    records.push_back(recordOf(9));
    file.replaceAll(records);
    EXPECT_EQ(FileSize(path), 12u);
    EXPECT_EQ(file.read(2).bytes(), recordOf(9).bytes());
}

TEST_F(TypedFileTest, ReplaceAllKeepsExactlyTheGivenRecords)
{
    TypedFile file(path, 4, 100);
    file.replaceAll({recordOf(0), recordOf(1), recordOf(2), recordOf(3), recordOf(4)});
    file.replaceAll({recordOf(0), recordOf(2)});
    const auto records = file.readAll();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].bytes(), recordOf(2).bytes());
}

TEST_F(TypedFileTest, AMissingFileIsAnError)
{
    EXPECT_THROW(FileSize(path), EInOutError);
    EXPECT_THROW(TypedFile(path, 4, 100).recordCount(), EInOutError);
}

TEST_F(TypedFileTest, AFileBeyondItsRecordLimitIsRefusedUnreadAndAPartialTailIsReported)
{
    std::ofstream(path, std::ios::binary) << "AAAABBBBC";
    const TypedFile::Contents contents = TypedFile(path, 4, 2).readContents();
    EXPECT_EQ(contents.records.size(), 2u);
    EXPECT_EQ(contents.trailing, std::vector<std::uint8_t>{'C'});
    std::ofstream(path, std::ios::binary) << "AAAABBBBCCCC";
    EXPECT_THROW(TypedFile(path, 4, 2).readAll(), EInOutError);
}

// A rewrite never makes a file its reader refuses: beyond the bound nothing is written.
TEST_F(TypedFileTest, MoreRecordsThanTheFileMayHoldAreNotWritten)
{
    const TypedFile file(path, 4, 2);
    file.replaceAll({recordOf(1), recordOf(2)});
    EXPECT_THROW(file.replaceAll({recordOf(1), recordOf(2), recordOf(3)}), EFileTooLargeError);
    ASSERT_EQ(file.readAll().size(), 2u);
    EXPECT_EQ(file.read(1).bytes(), recordOf(2).bytes());
}

// The start-up fills an empty catalogue from the shipped one unless the user emptied it.
TEST_F(TypedFileTest, EmptyingTheFileLeavesTheUsersMarkAndFillingItRemovesIt)
{
    TypedFile file(path, 4, 100);
    file.replaceAll({});
    EXPECT_FALSE(fs::exists(EmptiedByUserMarker(path))) << "created empty, not emptied";
    file.replaceAll({recordOf(1)});
    EXPECT_FALSE(fs::exists(EmptiedByUserMarker(path)));
    file.replaceAll({});
    EXPECT_TRUE(fs::exists(EmptiedByUserMarker(path)));
    EXPECT_EQ(FileSize(path), 0u);
    file.replaceAll({recordOf(2)});
    EXPECT_FALSE(fs::exists(EmptiedByUserMarker(path)));
    fs::remove(EmptiedByUserMarker(path));
}

// A folder or a pipe in a data file's place is refused at once: opening a pipe would wait for a
// writer that never comes.
TEST_F(TypedFileTest, OnlyARegularFileIsRead)
{
    fs::create_directory(path);
    EXPECT_THROW(ReadRegularFile(path, 100), EInOutError);
    EXPECT_THROW(TypedFile(path, 4, 100).read(0), EInOutError);
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    const test::Watchdog watchdog("a typed file read from a FIFO");
    EXPECT_THROW(TypedFile(path, 4, 100).readAll(), EInOutError);
    EXPECT_THROW(TypedFile(path, 4, 100).read(0), EInOutError);
}

} // namespace
