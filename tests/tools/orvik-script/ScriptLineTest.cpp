// The line language of orvik-script.
#include "tools/orvik-script/ScriptLine.h"

#include <gtest/gtest.h>

namespace orvik::script {
namespace {

using Kind = ScriptLine::Kind;

TEST(ScriptLine, ParsesEveryLineKind)
{
    struct Case {
        const char* line;
        Kind kind;
        const char* target;
        const char* text;
        int number;
        int row;
    };
    const Case cases[] = {
        {"type Form1.Edit17 10,5", Kind::Type, "Form1.Edit17", "10,5", 0, 0},
        {"type Form1.Edit3 ul. Długa 5", Kind::Type, "Form1.Edit3", "ul. Długa 5", 0, 0},
        {"type Form1.Edit138 \"\"", Kind::Type, "Form1.Edit138", "", 0, 0},
        {"set Form1.MaskEdit1 01.02.09", Kind::Set, "Form1.MaskEdit1", "01.02.09", 0, 0},
        {"choose Form1.ComboBox4 2", Kind::Choose, "Form1.ComboBox4", "", 2, 0},
        {"tick Form1.CheckBox3 1", Kind::Tick, "Form1.CheckBox3", "", 1, 0},
        {"tick Form1.CheckBox3 0", Kind::Tick, "Form1.CheckBox3", "", 0, 0},
        {"cell Form1.StringGrid1 11 1 28", Kind::Cell, "Form1.StringGrid1", "28", 11, 1},
        {"cell Form1.StringGrid1 0 0 \"\"", Kind::Cell, "Form1.StringGrid1", "", 0, 0},
        {"click Form1.Oblicz1", Kind::Click, "Form1.Oblicz1", "", 0, 0},
        {"select Form7.StringGrid1 1 12", Kind::Select, "Form7.StringGrid1", "", 1, 12},
        {"dblclick Form7.StringGrid1", Kind::DblClick, "Form7.StringGrid1", "", 0, 0},
        {"drag Form30.Splitter1 150", Kind::Drag, "Form30.Splitter1", "", 150, 0},
        {"drag Form30.Splitter1 -40", Kind::Drag, "Form30.Splitter1", "", -40, 0},
        {"input Nowa stacja", Kind::Input, "", "Nowa stacja", 0, 0},
        {"file /tmp/projekt.okp", Kind::File, "", "/tmp/projekt.okp", 0, 0},
        {"file \"\"", Kind::File, "", "", 0, 0},
        {"printto /tmp/raport.pdf", Kind::PrintTo, "", "/tmp/raport.pdf", 0, 0},
        {"print Form1.SG2.Cells[2,3]", Kind::Print, "Form1.SG2.Cells[2,3]", "", 0, 0},
        {"messages", Kind::Messages, "", "", 0, 0},
        {"messages\r", Kind::Messages, "", "", 0, 0},
        {"", Kind::Skip, "", "", 0, 0},
        {"# comment", Kind::Skip, "", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ScriptLine line = ParseScriptLine(c.line);
        EXPECT_EQ(line.kind, c.kind);
        EXPECT_EQ(line.target, c.target);
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.number, c.number);
        EXPECT_EQ(line.row, c.row);
    }
    const ScriptLine item = ParseScriptLine("tickitem Form30.CheckLB 3 0");
    EXPECT_EQ(item.kind, Kind::TickItem);
    EXPECT_EQ(item.target, "Form30.CheckLB");
    EXPECT_EQ(item.number, 3);
    EXPECT_FALSE(item.state);
    EXPECT_TRUE(ParseScriptLine("tickitem Form30.CheckLB 0 1").state);
    EXPECT_EQ(ParseScriptLine("answer Yes").answer, MsgResult::Yes);
    EXPECT_EQ(ParseScriptLine("answer Cancel").answer, MsgResult::Cancel);
}

TEST(ScriptLine, RefusesMalformedLines)
{
    for (const char* line : {"press Form1.Button1", "type Form1.Edit1", "type Edit1 x", "choose Form1.ComboBox1",
             "choose Form1.ComboBox1 x", "choose Form1.ComboBox1 1 2", "tick Form1.CheckBox1 2", "cell Form1.SG 1 x 5",
             "cell Form1.SG 1 2", "click Form1.Button1 now", "answer Maybe", "answer ok", "input", "printto", "messages now",
             "print Form1", "select Form1.SG 1", "select Form1.SG 1 2 x", "select Form1.SG x 2", "dblclick Form1",
             "dblclick Form1.SG 1", "tickitem Form30.CheckLB 3", "tickitem Form30.CheckLB 3 2", "tickitem Form30.CheckLB x 1",
             "drag Form30.Splitter1", "drag Form30.Splitter1 x", "drag Form30 10"}) {
        EXPECT_THROW(ParseScriptLine(line), ScriptError) << line;
    }
}

} // namespace
} // namespace orvik::script
