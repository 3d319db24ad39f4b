#include "platform/base/Errors.h"
#include "platform/base/SafeReplace.h"
#include "platform/base/RegularFile.h"
#include "platform/base/TypedFile.h"
#include "support/Watchdog.h"
#include "support/ZapisJakoWlasciciel.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvik;
namespace fs = std::filesystem;

namespace {

class SafeReplaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("orvik-safe-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        target = folder / "projekt.okp";
        std::ofstream(target, std::ios::binary) << "old contents";
    }
    void TearDown() override
    {
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }
    std::string contents() const
    {
        const auto bytes = ReadRegularFile(target, 1 << 30);
        return std::string(bytes.begin(), bytes.end());
    }
    std::size_t filesInFolder() const { return std::distance(fs::directory_iterator(folder), fs::directory_iterator()); }

    static detail::SaveCalls AsTheOwner() { return testy::ZapisJakoWlasciciel(); }
    void SaveAsTheOwner(std::string_view text) const
    {
        detail::ReplaceFileSafely(target, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                                  AsTheOwner());
    }

    fs::path folder;
    fs::path target;
};

TEST_F(SafeReplaceTest, ReplacesTheWholeFile)
{
    ReplaceFileSafely(target, std::string_view("new"));
    EXPECT_EQ(contents(), "new");
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(SafeReplaceTest, AFailedWriteLeavesTheOldFileAndNoLeftovers)
{
    const std::string big(100000, 'x');
    int calls = 0;
    auto failHalfWay = [&](int fd, const std::uint8_t* data, std::size_t size) -> long {
        if (++calls > 1) { errno = ENOSPC; return -1; }
        return ::write(fd, data, size / 2);
    };
    detail::SaveCalls failing = detail::SystemSaveCalls();
    failing.write = failHalfWay;
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(big.data()), big.size());
    EXPECT_THROW(detail::ReplaceFileSafely(target, bytes, failing), EInOutError);
    EXPECT_EQ(contents(), "old contents");
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(SafeReplaceTest, StandInCallsServeTheProgramsSavesForTheirScopeOnly)
{
    {
        detail::SaveCalls failing = detail::SystemSaveCalls();
        failing.write = [](int, const std::uint8_t*, std::size_t) -> long { errno = EIO; return -1; };
        const detail::ScopedSaveCalls standIn(failing);
        EXPECT_THROW(ReplaceFileSafely(target, std::string_view("new")), EInOutError);
        EXPECT_EQ(contents(), "old contents");
    }
    ReplaceFileSafely(target, std::string_view("new"));
    EXPECT_EQ(contents(), "new");
}

TEST_F(SafeReplaceTest, AReadOnlyFolderLeavesTheOldFile)
{
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(SaveAsTheOwner("new"), EInOutError);
    EXPECT_EQ(contents(), "old contents");
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(SafeReplaceTest, ANameNearTheSystemsLimitCanBeSaved)
{
    const fs::path longName = folder / (std::string(250, 'p') + ".okp");
    ReplaceFileSafely(longName, std::string_view("new"));
    EXPECT_EQ(FileSize(longName), 3u);
}

TEST_F(SafeReplaceTest, ALinkIsFollowedAndStays)
{
    const fs::path link = folder / "skrot.okp";
    fs::create_symlink(target, link);
    ReplaceFileSafely(link, std::string_view("new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contents(), "new");
}

// A link to a file not made yet, near or far, directly or through another link: the save writes
// the file the link names and the link stays. One that names a file in no folder is refused.
TEST_F(SafeReplaceTest, ALinkToAFileNotMadeYetGetsItsFileWritten)
{
    fs::create_directory(folder / "wydruki");
    const struct {
        const char* opis;
        fs::path link, naCo, plik;
    } przypadki[] = {
        {"beside it", folder / "a.okp", "a-2026.okp", folder / "a-2026.okp"},
        {"in another folder", folder / "b.okp", "wydruki/b.okp", folder / "wydruki" / "b.okp"},
        {"by its full path", folder / "c.okp", folder / "wydruki" / "c.okp", folder / "wydruki" / "c.okp"},
        {"through another link", folder / "d.okp", "a.okp", folder / "a-2026.okp"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        fs::create_symlink(p.naCo, p.link);
        ReplaceFileSafely(p.link, std::string_view(p.opis));
        EXPECT_TRUE(fs::is_symlink(p.link));
        EXPECT_EQ(fs::read_symlink(p.link), p.naCo);
        const auto bytes = ReadRegularFile(p.plik, 1 << 20);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), p.opis);
    }
    EXPECT_EQ(filesInFolder(), 7u); // the target, the four links, a-2026.okp and the folder
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "wydruki"), fs::directory_iterator()), 2);

    const fs::path nigdzie = folder / "nigdzie.okp";
    fs::create_symlink("brak/nigdzie.okp", nigdzie);
    EXPECT_THROW(ReplaceFileSafely(nigdzie, std::string_view("new")), EInOutError);
    EXPECT_EQ(fs::read_symlink(nigdzie), "brak/nigdzie.okp");
}

// What stands in the file's place and is no regular file stays what it is: a save never turns a
// FIFO, a folder or a looping link into a file.
TEST_F(SafeReplaceTest, SomethingThatIsNoRegularFileIsNotReplaced)
{
    const fs::path fifo = folder / "fifo.okp", loop = folder / "petla.okp", linkToFifo = folder / "do-fifo.okp";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(loop, loop);
    fs::create_symlink(fifo, linkToFifo);
    fs::create_directory(folder / "folder.okp");
    for (const fs::path& path : {fifo, loop, linkToFifo, folder / "folder.okp"}) {
        SCOPED_TRACE(path);
        const test::Watchdog watchdog("a save over " + path.string());
        EXPECT_THROW(ReplaceFileSafely(path, std::string_view("new")), EInOutError);
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_symlink(loop));
    EXPECT_TRUE(fs::is_symlink(linkToFifo));
    EXPECT_TRUE(fs::is_directory(folder / "folder.okp"));
    EXPECT_EQ(filesInFolder(), 5u);
}

TEST_F(SafeReplaceTest, AFileTheUserMayNotWriteStaysAsItIs)
{
    fs::permissions(target, fs::perms::owner_read);
    EXPECT_THROW(SaveAsTheOwner("new"), EInOutError);
    EXPECT_EQ(contents(), "old contents");
    EXPECT_EQ(filesInFolder(), 1u);
}

// The new beginning, then the file's own bytes from the given one on; a full disk while the kept
// part is copied leaves the old file whole.
TEST_F(SafeReplaceTest, AKeptTailFollowsTheNewBeginning)
{
    std::string old = "head\n";
    for (int k = 0; old.size() < 300000; ++k) old += "line " + std::to_string(k) + "\n";
    std::ofstream(target, std::ios::binary) << old;
    ReplaceFileKeepingTail(target, "HEAD\r\n", {std::string_view(old).substr(0, 5), old.size()});
    EXPECT_EQ(contents(), "HEAD\r\n" + old.substr(5));
    EXPECT_EQ(filesInFolder(), 1u);

    const std::string kept = contents();
    detail::SaveCalls full = detail::SystemSaveCalls();
    std::size_t written = 0;
    full.write = [&written](int fd, const std::uint8_t* data, std::size_t size) -> long {
        if (written > 100000) { errno = ENOSPC; return -1; }
        const long n = ::write(fd, data, size);
        written += static_cast<std::size_t>(n);
        return n;
    };
    const detail::ScopedSaveCalls standIn(full);
    EXPECT_THROW(ReplaceFileKeepingTail(target, "x", {std::string_view(kept).substr(0, 7), kept.size()}), EInOutError);
    EXPECT_EQ(contents(), kept);
    EXPECT_EQ(filesInFolder(), 1u);
}

// The kept tail follows only the file that was read: one another program rewrote meanwhile, even
// at the same size, is refused and stays as that program left it.
TEST_F(SafeReplaceTest, AKeptTailIsCopiedOnlyFromTheFileThatWasRead)
{
    std::string old = "first\nsecond\n";
    for (int k = 0; old.size() < 200000; ++k) old += "line " + std::to_string(k) + "\n";
    const std::string_view read = std::string_view(old).substr(0, 13);
    const struct {
        const char* opis;
        std::string now;
    } przypadki[] = {
        {"same size, its first lines rewritten", "1st\n2nd\n3rd!\n" + old.substr(13)},
        {"longer", old + "more\n"},
        {"shorter", old.substr(0, old.size() - 7)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        std::ofstream(target, std::ios::binary | std::ios::trunc) << p.now;
        EXPECT_THROW(ReplaceFileKeepingTail(target, "HEAD\n", {read, old.size()}), EFileChangedError);
        EXPECT_TRUE(contents() == p.now); // not printed: 200 kB
        EXPECT_EQ(filesInFolder(), 1u);
    }
    std::ofstream(target, std::ios::binary | std::ios::trunc) << old;
    ReplaceFileKeepingTail(target, "HEAD\n", {read, old.size()});
    EXPECT_TRUE(contents() == "HEAD\n" + old.substr(13));
}

// Another program that renames its own version into place while the kept tail is copied keeps
// it: the save is refused as for a file rewritten before, and leaves nothing behind.
TEST_F(SafeReplaceTest, AVersionRenamedIntoPlaceDuringTheSaveIsNotReplaced)
{
    std::string old = "first\n";
    for (int k = 0; old.size() < 200000; ++k) old += "line " + std::to_string(k) + "\n";
    std::ofstream(target, std::ios::binary | std::ios::trunc) << old;
    const fs::path theirs = folder / "their-version";
    std::ofstream(theirs, std::ios::binary) << old; // the same bytes: only the file's identity tells
    int writes = 0;
    detail::SaveCalls renaming = detail::SystemSaveCalls();
    renaming.write = [&](int fd, const std::uint8_t* data, std::size_t size) -> long {
        // The new beginning is the first write; the tail's copy follows.
        if (++writes == 2) fs::rename(theirs, target);
        return ::write(fd, data, size);
    };
    const detail::ScopedSaveCalls standIn(renaming);
    struct stat before {};
    ASSERT_EQ(::stat(theirs.c_str(), &before), 0);
    EXPECT_THROW(ReplaceFileKeepingTail(target, "HEAD\n", {std::string_view(old).substr(0, 6), old.size()}),
                 EFileChangedError);
    ASSERT_GE(writes, 2);
    struct stat after {};
    ASSERT_EQ(::stat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_TRUE(contents() == old);
    EXPECT_EQ(filesInFolder(), 1u);
}

// A save beyond what its reader takes writes nothing and says so; one at the bound is written.
TEST_F(SafeReplaceTest, ContentsBeyondTheReadersBoundAreNotWritten)
{
    const std::string atBound(2048, 'x');
    EXPECT_THROW(ReplaceFileSafely(target, atBound + "y", 2048), EFileTooLargeError);
    EXPECT_EQ(contents(), "old contents");
    EXPECT_EQ(filesInFolder(), 1u);
    try {
        ReplaceFileSafely(target, std::string(5 << 20, 'x'), 4 << 20);
        ADD_FAILURE() << "saved";
    } catch (const EFileTooLargeError& e) {
        EXPECT_EQ(std::string(e.what()), "Nie można zapisać pliku \"" + target.string()
                                             + "\": byłby większy niż 4 MB, a większego program nie odczyta.");
    }
    ReplaceFileSafely(target, atBound, 2048);
    EXPECT_EQ(contents(), atBound);
}

// The reason is the program's own Polish text, whatever the system's locale says.
TEST_F(SafeReplaceTest, TheFileAndTheReasonAreReportedInPolish)
{
    const fs::path missing = folder / "brak" / "x.okp";
    try {
        ReplaceFileSafely(missing, std::string_view("new"));
        ADD_FAILURE() << "saved";
    } catch (const EInOutError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Nie można zapisać pliku \"" + missing.string() + "\": nie ma takiego pliku ani folderu.");
    }
    detail::SaveCalls full = detail::SystemSaveCalls();
    full.write = [](int, const std::uint8_t*, std::size_t) -> long { errno = ENOSPC; return -1; };
    const detail::ScopedSaveCalls standIn(full);
    try {
        ReplaceFileSafely(target, std::string_view("new"));
        ADD_FAILURE() << "saved";
    } catch (const EInOutError& e) {
        EXPECT_EQ(std::string(e.what()), "Nie można zapisać pliku \"" + target.string() + "\": brak miejsca na dysku.");
    }
}

} // namespace
