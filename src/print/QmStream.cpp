#include "print/QmStream.h"

#include "print/QmErrors.h"
#include "print/QmFuncs.h"

#include "platform/base/Cp1250.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"

#include <algorithm>
#include <cctype>

namespace orvik {

void TQmMemoryStream::Seek(std::int64_t position)
{
    if (position < 0 || position > Size()) throw EQmReadError();
    position_ = position;
}

std::string TQmMemoryStream::ReadBytes(std::int64_t count)
{
    if (count < 0 || count > Remaining()) throw EQmReadError();
    std::string bytes = bytes_.substr(static_cast<std::size_t>(position_), static_cast<std::size_t>(count));
    position_ += count;
    return bytes;
}

void TQmMemoryStream::WriteBytes(std::string_view bytes)
{
    const auto at = static_cast<std::size_t>(position_);
    if (at + bytes.size() > bytes_.size()) bytes_.resize(at + bytes.size());
    bytes_.replace(at, bytes.size(), bytes);
    position_ += static_cast<std::int64_t>(bytes.size());
}

namespace {

bool sameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A float in the C notation, as the lists store it: a full stop, never a comma.
long double pointFloat(const std::string& text)
{
    double value = 0;
    std::string polish = text;
    std::replace(polish.begin(), polish.end(), '.', DecimalSeparator);
    if (text.find(DecimalSeparator) != std::string::npos || !TryStrToFloat(polish, value))
        throw EConvertError("'" + text + "' nie jest poprawną liczbą rzeczywistą");
    return value;
}

} // namespace

int TQmValueList::IndexOfName(std::string_view name) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::size_t equals = lines_[i].find('=');
        if (equals != std::string::npos && sameName(std::string_view(lines_[i]).substr(0, equals), name))
            return static_cast<int>(i);
    }
    return -1;
}

const std::string* TQmValueList::value(std::string_view name) const
{
    const int index = IndexOfName(name);
    return index < 0 ? nullptr : &lines_[index];
}

void TQmValueList::SetValue(std::string_view name, std::string_view value)
{
    int index = IndexOfName(name);
    if (value.empty()) {
        if (index >= 0) lines_.erase(lines_.begin() + index);
        return;
    }
    std::string line = std::string(name) + "=" + std::string(value);
    if (index < 0) lines_.push_back(std::move(line));
    else lines_[index] = std::move(line);
}

namespace {

std::string valueOf(const std::string& line) { return line.substr(line.find('=') + 1); }

} // namespace

std::int32_t TQmValueList::ReadInteger(std::string_view name, std::int32_t defaultValue) const
{
    const std::string* line = value(name);
    return line ? StrToInt(valueOf(*line)) : defaultValue;
}

bool TQmValueList::ReadBoolean(std::string_view name, bool defaultValue) const
{
    return ReadInteger(name, defaultValue ? 1 : 0) != 0;
}

long double TQmValueList::ReadFloat(std::string_view name, long double defaultValue) const
{
    const std::string* line = value(name);
    return line ? pointFloat(valueOf(*line)) : defaultValue;
}

std::string TQmValueList::ReadString(std::string_view name, std::string_view defaultValue) const
{
    const std::string* line = value(name);
    return line ? valueOf(*line) : std::string(defaultValue);
}

TQmPoint TQmValueList::ReadPoint(std::string_view name, const TQmPoint& defaultValue) const
{
    const std::string* line = value(name);
    return line ? TextToQmPoint(valueOf(*line)) : defaultValue;
}

TQmRect TQmValueList::ReadRect(std::string_view name, const TQmRect& defaultValue) const
{
    const std::string* line = value(name);
    return line ? TextToQmRect(valueOf(*line)) : defaultValue;
}

void TQmValueList::WriteInteger(std::string_view name, std::int32_t value) { SetValue(name, IntToStr(value)); }

void TQmValueList::WriteBoolean(std::string_view name, bool value) { SetValue(name, value ? "1" : "0"); }

void TQmValueList::WriteFloat(std::string_view name, long double value)
{
    std::string text = FormatFloat("0.000", static_cast<double>(value));
    std::replace(text.begin(), text.end(), DecimalSeparator, '.');
    SetValue(name, text);
}

void TQmValueList::WriteString(std::string_view name, std::string_view value) { SetValue(name, value); }

void TQmValueList::WritePoint(std::string_view name, const TQmPoint& value) { SetValue(name, QmPointToText(value)); }

void TQmValueList::WriteRect(std::string_view name, const TQmRect& value) { SetValue(name, QmRectToText(value)); }

std::string TQmValueList::Text() const
{
    std::string text;
    for (const std::string& line : lines_) text += line + "\r\n";
    return text;
}

void TQmValueList::SetText(std::string_view text)
{
    lines_.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", i);
        if (end == std::string_view::npos) {
            lines_.emplace_back(text.substr(i));
            break;
        }
        lines_.emplace_back(text.substr(i, end - i));
        i = end;
        if (text[i] == '\r') ++i;
        if (i < text.size() && text[i] == '\n') ++i;
    }
}

void TQmValueList::SaveToStream(TQmMemoryStream& stream) const { TQmWriter(stream).WriteValueList(*this); }

void TQmValueList::LoadFromStream(TQmMemoryStream& stream) { TQmReader(stream).ReadValueList(*this); }

void TQmWriter::WriteInteger(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    const char bytes[4] = {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
                           static_cast<char>((bits >> 16) & 0xFF), static_cast<char>((bits >> 24) & 0xFF)};
    stream_.WriteBytes(std::string_view(bytes, 4));
}

void TQmWriter::WriteStream(std::string_view bytes)
{
    WriteInteger(static_cast<std::int32_t>(bytes.size()));
    stream_.WriteBytes(bytes);
}

void TQmWriter::WriteValueList(const TQmValueList& list) { WriteStream(Utf8ToCp1250(list.Text())); }

std::int32_t TQmReader::ReadInteger()
{
    const std::string bytes = stream_.ReadBytes(4);
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) bits = (bits << 8) | static_cast<unsigned char>(bytes[i]);
    return static_cast<std::int32_t>(bits);
}

std::string TQmReader::ReadStream()
{
    const std::int32_t length = ReadInteger();
    if (length < 0 || length > stream_.Remaining()) throw EQmReadError();
    return stream_.ReadBytes(length);
}

void TQmReader::ReadValueList(TQmValueList& list) { list.SetText(Cp1250ToUtf8(ReadStream())); }

namespace {

std::string thousandths(long double value) { return IntToStr(QmRound(value * 1000)); }

long double fromThousandths(const std::string& item) { return static_cast<long double>(StrToInt(item)) / 1000; }

std::vector<std::string> itemsAtLeast(std::string_view text, std::size_t count)
{
    std::vector<std::string> items = CommaTextToItems(text);
    if (items.size() < count) throw EQmListError(static_cast<int>(items.size()));
    return items;
}

} // namespace

std::string QmPointToText(const TQmPoint& point) { return thousandths(point.X) + "," + thousandths(point.Y); }

TQmPoint TextToQmPoint(std::string_view text)
{
    const std::vector<std::string> items = itemsAtLeast(text, 2);
    return {fromThousandths(items[0]), fromThousandths(items[1])};
}

std::string QmRectToText(const TQmRect& rect)
{
    return thousandths(rect.Left) + "," + thousandths(rect.Top) + "," + thousandths(rect.Right) + ","
           + thousandths(rect.Bottom);
}

TQmRect TextToQmRect(std::string_view text)
{
    if (text.empty()) return {};
    const std::vector<std::string> items = itemsAtLeast(text, 4);
    return {fromThousandths(items[0]), fromThousandths(items[1]), fromThousandths(items[2]),
            fromThousandths(items[3])};
}

} // namespace orvik
