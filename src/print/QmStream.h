#pragma once
// How the library's objects and pools serialise: tagged text lines NAME=VALUE in a value list,
// carried through a byte stream as length-prefixed blocks. Numbers in the text never follow the
// locale: floats have a full stop, points and rectangles are thousandths of an inch.
#include "print/QmTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvik {

// Bytes in memory with a read and write position.
class TQmMemoryStream {
public:
    TQmMemoryStream() = default;
    explicit TQmMemoryStream(std::string bytes) : bytes_(std::move(bytes)) {}

    const std::string& Bytes() const { return bytes_; }
    std::int64_t Size() const { return static_cast<std::int64_t>(bytes_.size()); }
    std::int64_t Position() const { return position_; }
    std::int64_t Remaining() const { return Size() - position_; }
    // A position outside 0..Size raises EQmReadError.
    void Seek(std::int64_t position);

    // Exactly count bytes from the position; EQmReadError when fewer are left (nothing is read).
    std::string ReadBytes(std::int64_t count);
    // Writes at the position, overwriting or extending.
    void WriteBytes(std::string_view bytes);

private:
    std::string bytes_;
    std::int64_t position_ = 0;
};

class TQmValueList {
public:
    int Count() const { return static_cast<int>(lines_.size()); }
    const std::string& Strings(int index) const { return lines_.at(index); }
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    void Clear() { lines_.clear(); }

    // The first line whose name (the text before its first '=') matches, letter case ignored.
    int IndexOfName(std::string_view name) const;
    // A new value replaces the line in place or is appended; an empty one removes the line.
    void SetValue(std::string_view name, std::string_view value);

    std::int32_t ReadInteger(std::string_view name, std::int32_t defaultValue) const;
    bool ReadBoolean(std::string_view name, bool defaultValue) const;
    long double ReadFloat(std::string_view name, long double defaultValue) const;
    std::string ReadString(std::string_view name, std::string_view defaultValue) const;
    TQmPoint ReadPoint(std::string_view name, const TQmPoint& defaultValue) const;
    TQmRect ReadRect(std::string_view name, const TQmRect& defaultValue) const;

    void WriteInteger(std::string_view name, std::int32_t value);
    void WriteBoolean(std::string_view name, bool value);
    void WriteFloat(std::string_view name, long double value);
    void WriteString(std::string_view name, std::string_view value);
    void WritePoint(std::string_view name, const TQmPoint& value);
    void WriteRect(std::string_view name, const TQmRect& value);

    // Every line followed by CR LF.
    std::string Text() const;
    // Lines end at CR, LF or CR LF; a final line end adds no empty line.
    void SetText(std::string_view text);

    // One block of the list's text in the single-byte code page.
    void SaveToStream(TQmMemoryStream& stream) const;
    // Replaces the whole content by one block.
    void LoadFromStream(TQmMemoryStream& stream);

private:
    const std::string* value(std::string_view name) const;

    std::vector<std::string> lines_;
};

class TQmWriter {
public:
    explicit TQmWriter(TQmMemoryStream& stream) : stream_(stream) {}
    // 32 bits, little-endian.
    void WriteInteger(std::int32_t value);
    // The byte count, then the bytes.
    void WriteStream(std::string_view bytes);
    void WriteValueList(const TQmValueList& list);

private:
    TQmMemoryStream& stream_;
};

class TQmReader {
public:
    explicit TQmReader(TQmMemoryStream& stream) : stream_(stream) {}
    // EQmReadError when fewer than four bytes are left.
    std::int32_t ReadInteger();
    // A block written by WriteStream. A length that is negative or longer than what is left
    // is refused with EQmReadError.
    std::string ReadStream();
    void ReadValueList(TQmValueList& list);

private:
    TQmMemoryStream& stream_;
};

// Thousandths of an inch: "1062,-500" for (1.0625, -0.5).
std::string QmPointToText(const TQmPoint& point);
TQmPoint TextToQmPoint(std::string_view text);
std::string QmRectToText(const TQmRect& rect);
// An empty text is the rectangle (0, 0, 0, 0).
TQmRect TextToQmRect(std::string_view text);

} // namespace orvik
