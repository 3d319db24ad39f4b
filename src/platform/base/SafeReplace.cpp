#include "platform/base/SafeReplace.h"

#include "platform/base/Errors.h"
#include "platform/base/OpisBledu.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace orvik {
namespace {

const detail::SaveCalls* standInCalls = nullptr;

[[noreturn]] void fail(const std::filesystem::path& target, const std::string& reason)
{
    throw EInOutError(SaveFailureText(target, reason));
}

[[noreturn]] void fail(const std::filesystem::path& target, int error) { fail(target, OpisBleduSystemu(error)); }

// A replaced file keeps its permissions; a new one, or one in a link's place, gets a user's usual
// ones, not mkstemp's 0600.
mode_t permissionsFor(const std::filesystem::path& target, detail::Links links)
{
    struct stat existing {};
    const int found = links == detail::Links::Follow ? ::stat(target.c_str(), &existing) : ::lstat(target.c_str(), &existing);
    if (found == 0 && S_ISREG(existing.st_mode)) return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Up to `size` bytes from `offset` on, fewer only at the file's end; -1 when the read fails.
long readAt(int fd, std::uint8_t* data, std::size_t size, off_t offset)
{
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, data + got, size - got, offset + static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<long>(got);
}

void syncFolder(const std::filesystem::path& folder, const std::filesystem::path& target)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) fail(target, errno);
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!synced) fail(target, error);
}

// The file a save replaces: a link is followed to the file it names, one not made yet included,
// so the link stays and its file is written. A chain of links that never ends (a loop) names none.
std::filesystem::path linkedFile(const std::filesystem::path& requested)
{
    constexpr int mostLinks = 40; // the system's own bound on links followed while opening a path
    std::filesystem::path target = requested;
    for (int followed = 0;; ++followed) {
        std::error_code error;
        if (!std::filesystem::is_symlink(target, error)) return target;
        if (followed == mostLinks) fail(requested, ELOOP);
        const std::filesystem::path linked = std::filesystem::read_symlink(target, error);
        if (error) fail(requested, error.value());
        target = linked.is_absolute() ? linked : target.parent_path() / linked;
    }
}

} // namespace

namespace detail {

SaveCalls SystemSaveCalls()
{
    return {
        [](int fd, const std::uint8_t* data, std::size_t size) -> long { return ::write(fd, data, size); },
        [](const std::filesystem::path& path) { return ::access(path.c_str(), W_OK) == 0 ? 0 : errno; },
    };
}

std::filesystem::path CheckSaveTarget(const std::filesystem::path& requested, const SaveCalls& calls, Links links)
{
    const std::filesystem::path target = links == Links::Follow ? linkedFile(requested) : requested;
    struct stat existing {};
    // A link replaced is the folder's entry alone: what it names is neither looked at nor written.
    const bool replacedLink = links == Links::Replace && ::lstat(target.c_str(), &existing) == 0 && S_ISLNK(existing.st_mode);
    if (!replacedLink && ::stat(target.c_str(), &existing) == 0) {
        // A FIFO, a device or a folder in the file's place stays what it is: renaming a file over
        // it would destroy what the user put there.
        if (!S_ISREG(existing.st_mode)) fail(target, "to nie jest zwykły plik");
        // A file the user may not write stays as it is, though the folder would let it be renamed over.
        if (const int denied = calls.mayWrite(target)) fail(target, denied);
    }
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    // Nor does a folder the user may not write into; asked through the same check as the file.
    if (const int denied = calls.mayWrite(folder)) fail(target, denied);
    return target;
}

void ReplaceFileSafely(const std::filesystem::path& requested, std::span<const std::uint8_t> contents,
                       const SaveCalls& calls, const std::optional<ReadBeginning>& read, Links links)
{
    const std::filesystem::path target = CheckSaveTarget(requested, calls, links);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";

    // A short name of its own, so a target with a name near the system's limit can still be saved.
    std::string temporary = (folder / ".orvik-zapis-XXXXXX").string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) fail(target, errno);

    // The file a kept tail is copied from, held open until the rename: while it is open its inode
    // cannot be given to another file, so the same device and inode under the name are that file.
    int kept = -1;
    struct stat keptFile {};
    auto closeKept = [&] {
        if (kept >= 0) ::close(kept);
        kept = -1;
    };
    auto discard = [&] {
        closeKept();
        ::close(fd);
        ::unlink(temporary.c_str());
    };
    auto abandon = [&](int error) {
        discard();
        fail(target, error);
    };
    auto changed = [&] {
        throw EFileChangedError(SaveFailureText(target, "zmienił się, odkąd program go odczytał"));
    };
    auto put = [&](const std::uint8_t* data, std::size_t size) {
        std::size_t written = 0;
        while (written < size) {
            const long n = calls.write(fd, data + written, size - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) abandon(n < 0 ? errno : ENOSPC);
            written += static_cast<std::size_t>(n);
        }
    };
    put(contents.data(), contents.size());
    if (read) {
        // Opened as every read is: a FIFO put in the file's place meanwhile does not hold the save.
        kept = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (kept < 0 || ::fstat(kept, &keptFile) != 0) abandon(errno);
        if (!S_ISREG(keptFile.st_mode)) abandon(EINVAL);
        const std::size_t readSize = read->bytes.size();
        std::vector<std::uint8_t> chunk(std::max(readSize, std::size_t(1) << 16));
        // The tail follows only the file it was left unread in: rewritten meanwhile by another
        // program, even at the same size, the seam would fall inside another line.
        const long begins = readAt(kept, chunk.data(), readSize, 0);
        if (begins < 0) abandon(errno);
        if (static_cast<std::uintmax_t>(keptFile.st_size) != read->fileSize || static_cast<std::size_t>(begins) != readSize
            || std::memcmp(chunk.data(), read->bytes.data(), readSize) != 0) {
            discard();
            changed();
        }
        for (auto offset = static_cast<off_t>(readSize);;) {
            const long n = readAt(kept, chunk.data(), chunk.size(), offset);
            if (n < 0) abandon(errno);
            if (n == 0) break;
            put(chunk.data(), static_cast<std::size_t>(n));
            offset += n;
        }
    }
    if (::fchmod(fd, permissionsFor(target, links)) != 0 || ::fsync(fd) != 0) abandon(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        closeKept();
        ::unlink(temporary.c_str());
        fail(target, error);
    }
    if (read) {
        // The rename replaces whatever has the name: a version another program renamed into place
        // while the tail was copied would be lost, and the tail is not its own.
        struct stat now {};
        const bool same = ::stat(target.c_str(), &now) == 0 && now.st_dev == keptFile.st_dev && now.st_ino == keptFile.st_ino;
        closeKept();
        if (!same) {
            ::unlink(temporary.c_str());
            changed();
        }
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        fail(target, error);
    }
    // The rename lives in the folder: until the folder is on disk, a crash may bring back the old file.
    syncFolder(folder, target);
}

ScopedSaveCalls::ScopedSaveCalls(SaveCalls calls) : calls_(std::move(calls)), previous_(standInCalls)
{
    standInCalls = &calls_;
}

ScopedSaveCalls::~ScopedSaveCalls() { standInCalls = previous_; }

} // namespace detail

namespace {

const detail::SaveCalls& currentCalls()
{
    static const detail::SaveCalls system = detail::SystemSaveCalls();
    return standInCalls ? *standInCalls : system;
}

std::span<const std::uint8_t> bytesOf(std::string_view contents)
{
    return {reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size()};
}

} // namespace

void ReplaceFileSafely(const std::filesystem::path& target, std::span<const std::uint8_t> contents)
{
    detail::ReplaceFileSafely(target, contents, currentCalls());
}

void ReplaceFileSafely(const std::filesystem::path& target, std::string_view contents)
{
    ReplaceFileSafely(target, bytesOf(contents));
}

std::string SaveFailureText(const std::filesystem::path& target, const std::string& reason)
{
    return "Nie można zapisać pliku \"" + target.string() + "\": " + reason + ".";
}

std::string SizeText(std::uintmax_t bytes)
{
    if (bytes > 0 && bytes % (1 << 20) == 0) return std::to_string(bytes >> 20) + " MB";
    if (bytes > 0 && bytes % (1 << 10) == 0) return std::to_string(bytes >> 10) + " kB";
    return std::to_string(bytes) + " B";
}

void ReplaceFileSafely(const std::filesystem::path& target, std::span<const std::uint8_t> contents, std::uintmax_t maxBytes)
{
    if (contents.size() > maxBytes)
        throw EFileTooLargeError(
            SaveFailureText(target, "byłby większy niż " + SizeText(maxBytes) + ", a większego program nie odczyta"));
    ReplaceFileSafely(target, contents);
}

void ReplaceFileSafely(const std::filesystem::path& target, std::string_view contents, std::uintmax_t maxBytes)
{
    ReplaceFileSafely(target, bytesOf(contents), maxBytes);
}

void ReplaceFileKeepingTail(const std::filesystem::path& target, std::string_view contents, const ReadBeginning& read)
{
    detail::ReplaceFileSafely(target, bytesOf(contents), currentCalls(), read);
}

void ReplaceEntrySafely(const std::filesystem::path& target, std::span<const std::uint8_t> contents,
                        const std::optional<ReadBeginning>& read)
{
    detail::ReplaceFileSafely(target, contents, currentCalls(), read, detail::Links::Replace);
}

std::filesystem::path CheckSaveTarget(const std::filesystem::path& target)
{
    return detail::CheckSaveTarget(target, currentCalls());
}

} // namespace orvik
