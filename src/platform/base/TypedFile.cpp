#include "platform/base/TypedFile.h"

#include "platform/base/Errors.h"
#include "platform/base/RegularFile.h"
#include "platform/base/SafeReplace.h"

#include <fstream>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace orvik {
namespace {

[[noreturn]] void failToRead(const std::filesystem::path& path)
{
    throw EInOutError("Nie można odczytać pliku \"" + path.string() + "\".");
}

[[noreturn]] void failToWrite(const std::filesystem::path& path)
{
    throw EInOutError("Nie można zapisać pliku \"" + path.string() + "\".");
}

} // namespace

std::uintmax_t FileSize(const std::filesystem::path& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) failToRead(path);
    return size;
}

std::filesystem::path EmptiedByUserMarker(const std::filesystem::path& catalogue)
{
    std::filesystem::path marker = catalogue;
    marker += ".pusty";
    return marker;
}

TypedFile::TypedFile(std::filesystem::path path, std::size_t recordSize, std::size_t maxRecords)
    : path_(std::move(path)), recordSize_(recordSize), maxRecords_(maxRecords)
{
    if (recordSize_ == 0) throw std::invalid_argument("record size 0");
}

TypedFile::Contents TypedFile::readContents() const
{
    // A partial record after the last whole one is still the file's own: it is reported, not refused.
    return split(ReadRegularFile(path_, (maxRecords_ + 1) * recordSize_ - 1));
}

TypedFile::Beginning TypedFile::readBeginning() const
{
    const std::uintmax_t bound = (maxRecords_ + 1) * recordSize_ - 1;
    const std::size_t wholeRecords = maxRecords_ * recordSize_;
    RegularFileBeginning read = ReadRegularFileBeginning(path_, bound);
    Beginning beginning;
    if (read.fileSize > bound && read.bytes.size() > wholeRecords) {
        // Past the bound the piece after the last whole record begins a record left unread.
        read.bytes.resize(wholeRecords);
        beginning.fileSize = read.fileSize;
    } else {
        // The whole file; one that shrank while it was read is taken as read.
        beginning.fileSize = read.bytes.size();
    }
    beginning.contents = split(read.bytes);
    beginning.bytes = std::move(read.bytes);
    return beginning;
}

TypedFile::Contents TypedFile::split(const std::vector<std::uint8_t>& bytes) const
{
    Contents contents;
    std::size_t start = 0;
    for (; start + recordSize_ <= bytes.size(); start += recordSize_)
        contents.records.emplace_back(std::vector<std::uint8_t>(bytes.begin() + start, bytes.begin() + start + recordSize_));
    contents.trailing.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end());
    return contents;
}

std::size_t TypedFile::recordCount() const { return readAll().size(); }

RecordBuffer TypedFile::read(std::size_t index) const
{
    std::vector<RecordBuffer> records = readAll();
    if (index >= records.size()) failToRead(path_);
    return std::move(records[index]);
}

std::vector<RecordBuffer> TypedFile::readAll() const { return readContents().records; }

void TypedFile::create() const
{
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(path_, error))) return;
    std::ofstream out(path_, std::ios::binary);
    if (!out) failToWrite(path_);
}

void TypedFile::checkSize(const RecordBuffer& record) const
{
    if (record.size() != recordSize_) throw std::invalid_argument("record of the wrong size");
}

void TypedFile::replaceAll(const std::vector<RecordBuffer>& records) const
{
    // The reader's own bound: a file of more records would be refused by every read after it.
    if (records.size() > maxRecords_)
        throw EFileTooLargeError(SaveFailureText(path_, "miałby więcej rekordów, niż program odczytuje (najwyżej "
                                                            + std::to_string(maxRecords_) + ")"));
    std::vector<std::uint8_t> bytes;
    bytes.reserve(records.size() * recordSize_);
    for (const RecordBuffer& record : records) {
        checkSize(record);
        bytes.insert(bytes.end(), record.bytes().begin(), record.bytes().end());
    }
    const std::filesystem::path marker = EmptiedByUserMarker(path_);
    // Only the last record deleted makes the mark: a file created empty (a build of the shipped
    // data, a first start) is no user's choice. Written before the emptying, removed after a
    // filling: a failure in between never leaves an emptied file without its mark.
    std::error_code noSize;
    if (records.empty() && std::filesystem::file_size(path_, noSize) > 0 && !noSize)
        ReplaceFileSafely(marker, std::string_view());
    ReplaceFileSafely(path_, bytes);
    if (!records.empty()) {
        std::error_code ignored;
        std::filesystem::remove(marker, ignored);
    }
}

} // namespace orvik
