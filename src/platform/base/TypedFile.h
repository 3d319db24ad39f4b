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

// The file that says a catalogue beside it was emptied by the user's own deletions: the start-up
// fills an empty catalogue from the shipped one again only when this file is missing.
std::filesystem::path EmptiedByUserMarker(const std::filesystem::path& catalogue);

class TypedFile {
public:
    // A file holds at most `maxRecords` records: a larger one is refused unread.
    TypedFile(std::filesystem::path path, std::size_t recordSize, std::size_t maxRecords);

    const std::filesystem::path& path() const { return path_; }
    std::size_t recordSize() const { return recordSize_; }

    struct Contents {
        std::vector<RecordBuffer> records;
        std::vector<std::uint8_t> trailing; // a partial record at the end, not in `records`
    };
    Contents readContents() const;

    // A file of any size as far as it may hold records: the records within the bound (a trailing
    // piece only when the whole file is read), the bytes read, and the file's size then. The
    // bytes past the bound stay unread, to be kept as they are (ReplaceFileKeepingTail).
    struct Beginning {
        Contents contents;
        std::vector<std::uint8_t> bytes;
        std::uintmax_t fileSize = 0;
        std::uintmax_t unreadBytes() const { return fileSize - bytes.size(); }
    };
    Beginning readBeginning() const;

    // Whole records only: a trailing partial record is not counted.
    std::size_t recordCount() const;
    RecordBuffer read(std::size_t index) const;
    std::vector<RecordBuffer> readAll() const;

    // Creates the file when missing, empty.
    void create() const;

    // Writes exactly these records through the safe replace: records are never written into the
    // file in place, so a failed write cannot leave a torn record. Writing no records over some
    // leaves the mark that the user emptied the file; writing some removes it. More records than
    // the file may hold raise EFileTooLargeError before anything is written.
    void replaceAll(const std::vector<RecordBuffer>& records) const;

private:
    Contents split(const std::vector<std::uint8_t>& bytes) const;
    void checkSize(const RecordBuffer& record) const;

    std::filesystem::path path_;
    std::size_t recordSize_;
    std::size_t maxRecords_;
};

} // namespace orvik
