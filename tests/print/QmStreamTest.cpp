#include "print/QmErrors.h"
#include "print/QmFuncs.h"
#include "print/QmStream.h"

#include "platform/base/Errors.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace orvik;

namespace {

std::string bytes(std::initializer_list<int> values)
{
    std::string result;
    for (int v : values) result += static_cast<char>(v);
    return result;
}

TEST(TQmValueList, TypedValuesAndTheirTextForms)
{
    TQmValueList list;
    list.WritePoint("XY", QmPoint(1.0625L, -0.5L));
    list.WriteRect("CR", QmRect(-1, -1, 0.0625L, 2.25L));
    list.WriteInteger("ID", -14);
    list.WriteBoolean("WB", false);
    list.WriteFloat("FA", 90);
    list.WriteString("FN", "Times New Roman");

    EXPECT_EQ(list.Text(), "XY=1062,-500\r\nCR=-1000,-1000,62,2250\r\nID=-14\r\nWB=0\r\nFA=90.000\r\nFN=Times New Roman\r\n");

    const TQmPoint point = list.ReadPoint("XY", {});
    EXPECT_NEAR(static_cast<double>(point.X), 1.062, 1e-12);
    EXPECT_NEAR(static_cast<double>(point.Y), -0.5, 1e-12);
    EXPECT_EQ(list.ReadInteger("ID", 0), -14);
    EXPECT_FALSE(list.ReadBoolean("WB", true));
    EXPECT_NEAR(static_cast<double>(list.ReadFloat("FA", 0)), 90, 1e-12);
    EXPECT_EQ(list.ReadString("FN", ""), "Times New Roman");
}

TEST(TQmValueList, FloatsIgnoreTheLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    TQmValueList list;
    list.WriteFloat("TP", 2.5L);
    EXPECT_EQ(list.Strings(0), "TP=2.500");
    EXPECT_EQ(list.ReadFloat("TP", 0), 2.5L);
    QLocale::setDefault(previous);

    list.SetValue("TP", "2,5");
    EXPECT_THROW(list.ReadFloat("TP", 0), EConvertError);
}

TEST(TQmValueList, NamesIgnoreLetterCaseAndEmptyValuesRemoveLines)
{
    TQmValueList list;
    list.Add("");
    list.Add("no equals sign");
    list.WriteInteger("rc", 3);
    list.WriteInteger("RN1", 1);
    EXPECT_EQ(list.ReadInteger("RC", -1), 3);
    EXPECT_EQ(list.ReadInteger("missing", 42), 42);

    list.WriteInteger("RC", 4); // replaces in place
    EXPECT_EQ(list.Strings(2), "RC=4");
    EXPECT_EQ(list.Count(), 4);

    list.WriteString("RC", "");
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.ReadString("RC", "default"), "default");
}

TEST(TQmValueList, MalformedValuesRaise)
{
    TQmValueList list;
    list.SetValue("I", "12a");
    list.SetValue("P", "5");
    list.SetValue("R", "1,2,3");
    EXPECT_THROW(list.ReadInteger("I", 0), EConvertError);
    EXPECT_THROW(list.ReadPoint("P", {}), EQmListError);
    EXPECT_THROW(list.ReadRect("R", {}), EQmListError);
    EXPECT_TRUE(RectsEqual(TextToQmRect(""), QmRect(0, 0, 0, 0)));
    const TQmPoint extra = TextToQmPoint("1000,2000,3000"); // items past the two are ignored
    EXPECT_EQ(extra.Y, 2);
}

TEST(TQmValueList, TextLinesEndAtCrLfOrEither)
{
    TQmValueList list;
    list.SetText("A=1\r\nB=2\rC=3\nD=4\r\n");
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Strings(3), "D=4");
    list.SetText("\r\n\r\nID=0\r\n");
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Strings(0), "");
    list.SetText("");
    EXPECT_EQ(list.Count(), 0);
}

TEST(TQmValueList, StreamBlocks)
{
    struct Case {
        std::vector<std::string> lines;
        std::string stream;
    };
    const Case cases[] = {
        {{}, bytes({0, 0, 0, 0})},
        {{"A=1"}, bytes({5, 0, 0, 0, 'A', '=', '1', 0x0D, 0x0A})},
        // Text travels in the single-byte code page: "ł" is one byte.
        {{"FN=ł"}, bytes({6, 0, 0, 0, 'F', 'N', '=', 0xB3, 0x0D, 0x0A})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.size());
        TQmValueList list;
        for (const std::string& line : c.lines) list.Add(line);
        TQmMemoryStream stream;
        list.SaveToStream(stream);
        EXPECT_EQ(stream.Bytes(), c.stream);

        TQmMemoryStream input(c.stream);
        TQmValueList loaded;
        loaded.Add("old line");
        loaded.LoadFromStream(input);
        ASSERT_EQ(loaded.Count(), static_cast<int>(c.lines.size()));
        for (int i = 0; i < loaded.Count(); ++i) EXPECT_EQ(loaded.Strings(i), c.lines[i]);
        EXPECT_EQ(input.Remaining(), 0);
    }
}

TEST(TQmReader, RefusesBlockLengthsOutsideTheStream)
{
    const std::string streams[] = {
        bytes({0xFF, 0xFF, 0xFF, 0xFF, 'A', '=', '1', 0x0D, 0x0A}), // -1
        bytes({6, 0, 0, 0, 'A', '=', '1', 0x0D, 0x0A}),             // one byte past the end
        bytes({0x00, 0x00, 0x00, 0x80}),                            // most negative
        bytes({5, 0}),                                              // no whole length
    };
    for (const std::string& s : streams) {
        TQmMemoryStream stream(s);
        TQmValueList list;
        list.Add("kept");
        EXPECT_THROW(list.LoadFromStream(stream), EQmReadError);
        EXPECT_EQ(list.Count(), 1);
    }
}

TEST(TQmWriter, IntegersAreLittleEndian)
{
    TQmMemoryStream stream;
    TQmWriter writer(stream);
    writer.WriteInteger(0x01020304);
    writer.WriteInteger(-2);
    EXPECT_EQ(stream.Bytes(), bytes({4, 3, 2, 1, 0xFE, 0xFF, 0xFF, 0xFF}));
    stream.Seek(0);
    TQmReader reader(stream);
    EXPECT_EQ(reader.ReadInteger(), 0x01020304);
    EXPECT_EQ(reader.ReadInteger(), -2);
}

} // namespace
