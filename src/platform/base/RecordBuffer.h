#pragma once
// One fixed-size record of a binary file: length-prefixed cp1250 strings of fixed capacity,
// 8-bit values, little-endian 32-bit integers and IEEE floats at given offsets. A field outside
// the record is a programming error (std::out_of_range); a stored length byte is never trusted.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvik {

class RecordBuffer {
public:
    explicit RecordBuffer(std::size_t size);
    explicit RecordBuffer(std::vector<std::uint8_t> bytes);

    std::size_t size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    // string[capacity]: a length byte, then `capacity` bytes. Writing cuts the text to the
    // capacity and zero-fills the rest; reading clamps a length above the capacity, ends the text
    // at a NUL and drops the other control characters.
    void putString(std::size_t offset, std::size_t capacity, std::string_view utf8);
    std::string getString(std::size_t offset, std::size_t capacity) const;
    // The same into out, which it replaces: a record read whole fills its values in place.
    void getString(std::size_t offset, std::size_t capacity, std::string& out) const;

    // The low 8 bits of a value (so -1 is stored as 0xFF); read back as signed.
    void putI8(std::size_t offset, int value);
    std::int8_t getI8(std::size_t offset) const;
    void putU8(std::size_t offset, std::uint8_t value);
    std::uint8_t getU8(std::size_t offset) const;
    void putBool(std::size_t offset, bool value) { putU8(offset, value ? 1 : 0); }
    bool getBool(std::size_t offset) const { return getU8(offset) != 0; }

    void putI32(std::size_t offset, std::int32_t value);
    std::int32_t getI32(std::size_t offset) const;
    void putF32(std::size_t offset, float value);
    float getF32(std::size_t offset) const;
    void putF64(std::size_t offset, double value);
    double getF64(std::size_t offset) const;

private:
    void checkRange(std::size_t offset, std::size_t length) const;
    void putLittleEndian(std::size_t offset, std::uint64_t bits, std::size_t length);
    std::uint64_t getLittleEndian(std::size_t offset, std::size_t length) const;

    std::vector<std::uint8_t> bytes_;
};

} // namespace orvik
