#include "platform/base/RecordBuffer.h"

#include "platform/base/Cp1250.h"

#include <algorithm>
#include <bit>
#include <span>
#include <stdexcept>

namespace orvik {

RecordBuffer::RecordBuffer(std::size_t size) : bytes_(size, 0) {}

RecordBuffer::RecordBuffer(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

void RecordBuffer::checkRange(std::size_t offset, std::size_t length) const
{
    if (offset > bytes_.size() || length > bytes_.size() - offset)
        throw std::out_of_range("record field outside the record");
}

void RecordBuffer::putString(std::size_t offset, std::size_t capacity, std::string_view utf8)
{
    checkRange(offset, capacity + 1);
    // Encoded in place, as much as the field and its length byte hold; the rest of the field is zeros.
    const std::span<char> field(reinterpret_cast<char*>(bytes_.data() + offset + 1), capacity);
    const std::size_t length = Utf8ToCp1250(utf8, field.first(std::min(capacity, std::size_t{255})));
    bytes_[offset] = static_cast<std::uint8_t>(length);
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(length), field.end(), '\0');
}

std::string RecordBuffer::getString(std::size_t offset, std::size_t capacity) const
{
    std::string text;
    getString(offset, capacity, text);
    return text;
}

void RecordBuffer::getString(std::size_t offset, std::size_t capacity, std::string& out) const
{
    checkRange(offset, capacity + 1);
    const std::size_t length = std::min<std::size_t>(bytes_[offset], capacity);
    const auto first = reinterpret_cast<const char*>(bytes_.data() + offset + 1);
    Cp1250FieldToUtf8(std::string_view(first, length), out);
}

void RecordBuffer::putI8(std::size_t offset, int value) { putU8(offset, static_cast<std::uint8_t>(value & 0xFF)); }

std::int8_t RecordBuffer::getI8(std::size_t offset) const { return static_cast<std::int8_t>(getU8(offset)); }

void RecordBuffer::putU8(std::size_t offset, std::uint8_t value)
{
    checkRange(offset, 1);
    bytes_[offset] = value;
}

std::uint8_t RecordBuffer::getU8(std::size_t offset) const
{
    checkRange(offset, 1);
    return bytes_[offset];
}

void RecordBuffer::putLittleEndian(std::size_t offset, std::uint64_t bits, std::size_t length)
{
    checkRange(offset, length);
    for (std::size_t i = 0; i < length; ++i) bytes_[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

std::uint64_t RecordBuffer::getLittleEndian(std::size_t offset, std::size_t length) const
{
    checkRange(offset, length);
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < length; ++i) bits |= std::uint64_t(bytes_[offset + i]) << (8 * i);
    return bits;
}

void RecordBuffer::putI32(std::size_t offset, std::int32_t value) { putLittleEndian(offset, std::uint32_t(value), 4); }

std::int32_t RecordBuffer::getI32(std::size_t offset) const
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(getLittleEndian(offset, 4)));
}

void RecordBuffer::putF32(std::size_t offset, float value) { putLittleEndian(offset, std::bit_cast<std::uint32_t>(value), 4); }

float RecordBuffer::getF32(std::size_t offset) const
{
    return std::bit_cast<float>(static_cast<std::uint32_t>(getLittleEndian(offset, 4)));
}

void RecordBuffer::putF64(std::size_t offset, double value) { putLittleEndian(offset, std::bit_cast<std::uint64_t>(value), 8); }

double RecordBuffer::getF64(std::size_t offset) const { return std::bit_cast<double>(getLittleEndian(offset, 8)); }

} // namespace orvik
