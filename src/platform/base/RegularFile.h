#pragma once
// The one way the program reads a file: only a regular file is read, never more than its format
// allows. A FIFO, a device or a folder named like a data file would otherwise hang the program or
// feed it without end.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace orvik {

// The whole contents of a regular file of at most `maxBytes` bytes (a link is followed to what
// it names). A missing file, anything but a regular file, a larger file or a failed read raise
// EInOutError with a Polish message naming the file.
std::vector<std::uint8_t> ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

// The first `maxBytes` bytes of a regular file, or all of a shorter one: for formats that read
// their record from the start of a longer file and ignore the rest. Fails as ReadRegularFile does,
// except that a larger file is no fault.
std::vector<std::uint8_t> ReadRegularFilePrefix(const std::filesystem::path& path, std::uintmax_t maxBytes);

// The same with the file's size as it stood when read: for a file whose part past the bytes read
// is kept, unread, when it is written again (ReplaceFileKeepingTail).
struct RegularFileBeginning {
    std::vector<std::uint8_t> bytes;
    std::uintmax_t fileSize;
};
RegularFileBeginning ReadRegularFileBeginning(const std::filesystem::path& path, std::uintmax_t maxBytes);

} // namespace orvik
