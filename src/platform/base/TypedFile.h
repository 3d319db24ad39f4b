#pragma once
// A file of fixed-size records with no header (the catalogues and single-record project files).
// Files are opened and closed within each call; nothing stays open between events.
#include "platform/base/RecordBuffer.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace orvik {

// The size of a file in bytes; a missing file raises EInOutError.
std::uintmax_t FileSize(const std::filesystem::path& path);

// The whole contents of a file; a missing or unreadable file raises EInOutError.
std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path);

class TypedFile {
public:
    TypedFile(std::filesystem::path path, std::size_t recordSize);

    const std::filesystem::path& path() const { return path_; }
    std::size_t recordSize() const { return recordSize_; }

    // Whole records only: a trailing partial record is not counted.
    std::size_t recordCount() const;
    RecordBuffer read(std::size_t index) const;
    std::vector<RecordBuffer> readAll() const;

    // Creates the file when missing, empty.
    void create() const;

    // Writes exactly these records through the safe replace: records are never written into the
    // file in place, so a failed write cannot leave a torn record.
    void replaceAll(const std::vector<RecordBuffer>& records) const;

private:
    void checkSize(const RecordBuffer& record) const;

    std::filesystem::path path_;
    std::size_t recordSize_;
};

} // namespace orvik
