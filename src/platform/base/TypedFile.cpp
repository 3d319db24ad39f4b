#include "platform/base/TypedFile.h"

#include "platform/base/Errors.h"
#include "platform/base/SafeReplace.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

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

// Only a regular file is opened: a folder cannot be read, and a pipe or a device would block the
// program or never end.
void requireRegularFile(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) failToRead(path);
}

} // namespace

std::uintmax_t FileSize(const std::filesystem::path& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) failToRead(path);
    return size;
}

std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path)
{
    requireRegularFile(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) failToRead(path);
    std::vector<std::uint8_t> bytes(FileSize(path));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) failToRead(path);
    return bytes;
}

TypedFile::TypedFile(std::filesystem::path path, std::size_t recordSize) : path_(std::move(path)), recordSize_(recordSize)
{
    if (recordSize_ == 0) throw std::invalid_argument("record size 0");
}

std::size_t TypedFile::recordCount() const { return FileSize(path_) / recordSize_; }

RecordBuffer TypedFile::read(std::size_t index) const
{
    requireRegularFile(path_);
    std::ifstream in(path_, std::ios::binary);
    if (!in || index >= recordCount()) failToRead(path_);
    std::vector<std::uint8_t> bytes(recordSize_);
    in.seekg(static_cast<std::streamoff>(index * recordSize_));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(recordSize_))) failToRead(path_);
    return RecordBuffer(std::move(bytes));
}

std::vector<RecordBuffer> TypedFile::readAll() const
{
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path_);
    std::vector<RecordBuffer> records;
    for (std::size_t start = 0; start + recordSize_ <= bytes.size(); start += recordSize_)
        records.emplace_back(std::vector<std::uint8_t>(bytes.begin() + start, bytes.begin() + start + recordSize_));
    return records;
}

void TypedFile::create() const
{
    if (std::filesystem::exists(path_)) return;
    std::ofstream out(path_, std::ios::binary);
    if (!out) failToWrite(path_);
}

void TypedFile::checkSize(const RecordBuffer& record) const
{
    if (record.size() != recordSize_) throw std::invalid_argument("record of the wrong size");
}

void TypedFile::replaceAll(const std::vector<RecordBuffer>& records) const
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(records.size() * recordSize_);
    for (const RecordBuffer& record : records) {
        checkSize(record);
        bytes.insert(bytes.end(), record.bytes().begin(), record.bytes().end());
    }
    ReplaceFileSafely(path_, bytes);
}

} // namespace orvik
