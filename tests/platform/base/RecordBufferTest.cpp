#include "platform/base/RecordBuffer.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace orvik;

TEST(RecordBuffer, ShortStringsAreLengthPrefixedAndZeroFilled)
{
    RecordBuffer record(8);
    record.putString(0, 6, "Łódź");
    EXPECT_EQ(record.bytes(), (std::vector<std::uint8_t>{4, 0xA3, 0xF3, 'd', 0x9F, 0, 0, 0}));
    EXPECT_EQ(record.getString(0, 6), "Łódź");
}

TEST(RecordBuffer, WritingCutsToTheCapacity)
{
    RecordBuffer record(7);
    record.putString(0, 6, "abcdefg");
    EXPECT_EQ(record.getU8(0), 6);
    EXPECT_EQ(record.getString(0, 6), "abcdef");
    record.putString(0, 6, "xy"); // a shorter text clears what the longer one left
    EXPECT_EQ(record.bytes(), (std::vector<std::uint8_t>{2, 'x', 'y', 0, 0, 0, 0}));
}

TEST(RecordBuffer, ReadingClampsALengthByteAboveTheCapacity)
{
    RecordBuffer record(std::vector<std::uint8_t>{255, 'a', 'b', 'c', 'd', 'e', 'f', 'X', 'Y'});
    EXPECT_EQ(record.getString(0, 6), "abcdef");
}

// A damaged length byte or text never brings a NUL or another control character into a field.
TEST(RecordBuffer, ReadTextsEndAtANulAndDropOtherControlCharacters)
{
    const struct {
        std::vector<std::uint8_t> bytes;
        const char* text;
    } cases[] = {
        {{255, '7', '7', 0, 0, 0, 0}, "77"},
        {{6, '7', 0, '7', 0, 0, 0}, "7"},
        {{6, 0, 'a', 'b', 'c', 'd', 'e'}, ""},
        {{6, '1', '\t', '2', '\r', '\n', 0x1F}, "12"},
        {{5, 0x7F, 0xA3, ' ', 0x01, 'x', 0}, "\x7F" "Ł x"},
    };
    for (const auto& c : cases) EXPECT_EQ(RecordBuffer(c.bytes).getString(0, 6), c.text);
}

TEST(RecordBuffer, NumbersAreLittleEndian)
{
    RecordBuffer record(24);
    record.putI8(0, -1);
    record.putI32(4, -2);
    record.putF32(8, 1.0f);
    record.putF64(16, -24.0);
    EXPECT_EQ(record.getU8(0), 0xFF);
    EXPECT_EQ(record.getI8(0), -1);
    EXPECT_EQ(std::vector<std::uint8_t>(record.bytes().begin() + 4, record.bytes().begin() + 12),
              (std::vector<std::uint8_t>{0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x3F}));
    EXPECT_EQ(record.getI32(4), -2);
    EXPECT_EQ(record.getF32(8), 1.0f);
    EXPECT_EQ(record.getF64(16), -24.0);
}

TEST(RecordBuffer, FieldsOutsideTheRecordAreRefused)
{
    RecordBuffer record(10);
    EXPECT_THROW(record.putString(4, 6, "x"), std::out_of_range);
    EXPECT_THROW(record.getI32(8), std::out_of_range);
    EXPECT_THROW(record.getU8(10), std::out_of_range);
    EXPECT_NO_THROW(record.getI32(6));
}
