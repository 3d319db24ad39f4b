#pragma once
// Every save of the program: the whole new contents go to a temporary file in the target's own
// folder, are flushed to disk, and only then renamed over the target. A failure at any step
// removes the temporary file, leaves the previous file as it was, and raises EInOutError.
#include "platform/base/Errors.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orvik {

// A long file whose unread part a save would keep, changed by another program since it was read,
// or put in its place by another program while the save ran.
class EFileChangedError : public EInOutError {
public:
    using EInOutError::EInOutError;
};

// A save larger than the reader of its kind of file takes: it would never open again.
class EFileTooLargeError : public EInOutError {
public:
    using EInOutError::EInOutError;
};

// The one wording of a save that failed: "Nie można zapisać pliku "P": reason."
std::string SaveFailureText(const std::filesystem::path& target, const std::string& reason);

// A bound in bytes as the user reads it: "4 MB", "64 kB", "700 B".
std::string SizeText(std::uintmax_t bytes);

void ReplaceFileSafely(const std::filesystem::path& target, std::span<const std::uint8_t> contents);
void ReplaceFileSafely(const std::filesystem::path& target, std::string_view contents);
// The same for a kind of file whose reader takes at most `maxBytes` bytes, the same bound passed
// by the reader and the writer: larger contents raise EFileTooLargeError before anything is
// written, and the old file stays as it was.
void ReplaceFileSafely(const std::filesystem::path& target, std::span<const std::uint8_t> contents, std::uintmax_t maxBytes);
void ReplaceFileSafely(const std::filesystem::path& target, std::string_view contents, std::uintmax_t maxBytes);
// A file too long to be read whole, as the program read it: the part read from its start, and the
// file's size then.
struct ReadBeginning {
    std::string_view bytes;
    std::uintmax_t fileSize;
};
// The same, with the target's own bytes past the part read written after `contents`: a long file
// keeps what the program left unread. The file must still be the one read, its size and the bytes
// of that part, as read from the descriptor the rest is copied from, and that same file (its device
// and inode) must still stand under the name just before the new one replaces it; otherwise
// nothing is written and EFileChangedError is raised.
void ReplaceFileKeepingTail(const std::filesystem::path& target, std::string_view contents, const ReadBeginning& read);

// The same for the program's own background writes into a folder the user never chose for them
// (the material import's): a link in the target's place is replaced by the new file, never
// followed, so the file it names stays as it was. With `read`, the bytes past the part read are
// copied after `contents` from the file as ReplaceFileKeepingTail copies them (through a link too).
void ReplaceEntrySafely(const std::filesystem::path& target, std::span<const std::uint8_t> contents,
                        const std::optional<ReadBeginning>& read = std::nullopt);

// Whether a save to `target` can be made, without making it: the checks every save makes before it
// writes (a regular file or none, never a FIFO, a device or a folder; the file and its folder
// writable, the folder there). Raises EInOutError as the save would, naming the file; returns the
// file the save would replace, the one a link names.
std::filesystem::path CheckSaveTarget(const std::filesystem::path& target);

namespace detail {
// Whether a save writes the file a link in the target's place names, or replaces the link.
enum class Links { Follow, Replace };

// The calls of a save that tests stand in for: a failing write shows that a broken save destroys
// nothing, and the permission bits in place of the system's answer let a test that runs as root
// (who may write anything) see a save refused.
struct SaveCalls {
    // Writes a chunk to a file descriptor, returning the count written or -1 (as ::write does).
    std::function<long(int fd, const std::uint8_t* data, std::size_t size)> write;
    // 0 when the user may write the path (the file replaced, the folder written into), else the
    // errno that says why not.
    std::function<int(const std::filesystem::path& path)> mayWrite;
};
SaveCalls SystemSaveCalls();
std::filesystem::path CheckSaveTarget(const std::filesystem::path& target, const SaveCalls& calls,
                                      Links links = Links::Follow);

// While one lives, every save of the program makes these calls in place of the system's: for tests
// that reach a save through the program's own code, not through the call above.
class ScopedSaveCalls {
public:
    explicit ScopedSaveCalls(SaveCalls calls);
    ~ScopedSaveCalls();
    ScopedSaveCalls(const ScopedSaveCalls&) = delete;
    ScopedSaveCalls& operator=(const ScopedSaveCalls&) = delete;

private:
    SaveCalls calls_;
    const SaveCalls* previous_;
};
void ReplaceFileSafely(const std::filesystem::path& target, std::span<const std::uint8_t> contents,
                       const SaveCalls& calls, const std::optional<ReadBeginning>& read = std::nullopt,
                       Links links = Links::Follow);
} // namespace detail

} // namespace orvik
