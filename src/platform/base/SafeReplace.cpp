#include "platform/base/SafeReplace.h"

#include "platform/base/Errors.h"
#include "platform/base/OpisBledu.h"

#include <cerrno>
#include <cstdio>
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
    throw EInOutError("Nie można zapisać pliku \"" + target.string() + "\": " + reason + ".");
}

[[noreturn]] void fail(const std::filesystem::path& target, int error) { fail(target, OpisBleduSystemu(error)); }

// A replaced file keeps its permissions; a new one gets a user's usual ones, not mkstemp's 0600.
mode_t permissionsFor(const std::filesystem::path& target)
{
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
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

} // namespace

namespace detail {

SaveCalls SystemSaveCalls()
{
    return {
        [](int fd, const std::uint8_t* data, std::size_t size) -> long { return ::write(fd, data, size); },
        [](const std::filesystem::path& path) { return ::access(path.c_str(), W_OK) == 0 ? 0 : errno; },
    };
}

std::filesystem::path CheckSaveTarget(const std::filesystem::path& requested, const SaveCalls& calls)
{
    // A link is followed: the file it points to is replaced, the link stays. A link that leads
    // nowhere it can be followed to (a loop) is not replaced by a file either.
    std::error_code error;
    std::filesystem::path target = requested;
    if (std::filesystem::is_symlink(requested, error)) {
        const std::filesystem::path linked = std::filesystem::weakly_canonical(requested, error);
        if (error || linked.empty()) fail(requested, error ? error.value() : ENOENT);
        target = linked;
    }
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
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
                       const SaveCalls& calls, std::optional<std::uintmax_t> keptFrom)
{
    const std::filesystem::path target = CheckSaveTarget(requested, calls);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";

    // A short name of its own, so a target with a name near the system's limit can still be saved.
    std::string temporary = (folder / ".orvik-zapis-XXXXXX").string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) fail(target, errno);

    int kept = -1;
    auto abandon = [&](int error) {
        if (kept >= 0) ::close(kept);
        ::close(fd);
        ::unlink(temporary.c_str());
        fail(target, error);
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
    if (keptFrom) {
        // Opened as every read is: a FIFO put in the file's place meanwhile does not hold the save.
        kept = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        struct stat status {};
        if (kept < 0 || ::fstat(kept, &status) != 0) abandon(errno);
        if (!S_ISREG(status.st_mode)) abandon(EINVAL);
        std::vector<std::uint8_t> chunk(std::size_t(1) << 16);
        auto offset = static_cast<off_t>(*keptFrom);
        for (;;) {
            const ssize_t n = ::pread(kept, chunk.data(), chunk.size(), offset);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) abandon(errno);
            if (n == 0) break;
            put(chunk.data(), static_cast<std::size_t>(n));
            offset += n;
        }
        ::close(kept);
        kept = -1;
    }
    if (::fchmod(fd, permissionsFor(target)) != 0 || ::fsync(fd) != 0) abandon(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        fail(target, error);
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

void ReplaceFileKeepingTail(const std::filesystem::path& target, std::string_view contents, std::uintmax_t keptFrom)
{
    detail::ReplaceFileSafely(target, bytesOf(contents), currentCalls(), keptFrom);
}

std::filesystem::path CheckSaveTarget(const std::filesystem::path& target)
{
    return detail::CheckSaveTarget(target, currentCalls());
}

} // namespace orvik
