#include "tools/orvik-script/ScriptLine.h"

#include "platform/base/Numbers.h"

#include <map>
#include <vector>

namespace orvik::script {
namespace {

// The first count words of a line, each ended by one blank, and whatever follows them.
struct Words {
    std::vector<std::string> words;
    bool hasRest = false;
    std::string rest;
};

Words SplitWords(const std::string& line, std::size_t count)
{
    Words split;
    std::size_t at = 0;
    while (split.words.size() < count && at <= line.size()) {
        const std::size_t blank = line.find(' ', at);
        split.words.push_back(line.substr(at, blank == std::string::npos ? std::string::npos : blank - at));
        if (blank == std::string::npos) return split;
        at = blank + 1;
    }
    split.hasRest = true;
    split.rest = line.substr(at);
    return split;
}

int Number(const std::string& word, const std::string& line)
{
    std::int32_t value = 0;
    if (word.empty() || !TryStrToInt(word, value)) throw ScriptError("not a whole number \"" + word + "\": " + line);
    return value;
}

const std::map<std::string, ScriptLine::Kind>& Commands()
{
    static const std::map<std::string, ScriptLine::Kind> commands = {
        {"type", ScriptLine::Kind::Type}, {"set", ScriptLine::Kind::Set}, {"choose", ScriptLine::Kind::Choose},
        {"tick", ScriptLine::Kind::Tick}, {"tickitem", ScriptLine::Kind::TickItem}, {"cell", ScriptLine::Kind::Cell}, {"select", ScriptLine::Kind::Select},
        {"click", ScriptLine::Kind::Click}, {"dblclick", ScriptLine::Kind::DblClick},
        {"drag", ScriptLine::Kind::Drag},
        {"close", ScriptLine::Kind::Close}, {"screenshot", ScriptLine::Kind::Screenshot},
        {"answer", ScriptLine::Kind::Answer}, {"input", ScriptLine::Kind::Input}, {"file", ScriptLine::Kind::File},
        {"printto", ScriptLine::Kind::PrintTo},
        {"print", ScriptLine::Kind::Print}, {"messages", ScriptLine::Kind::Messages},
    };
    return commands;
}

// How many words each command takes before its text, and whether a text follows them.
struct Shape {
    std::size_t words;
    bool text;
};

Shape ShapeOf(ScriptLine::Kind kind)
{
    switch (kind) {
    case ScriptLine::Kind::Type:
    case ScriptLine::Kind::Set:
    case ScriptLine::Kind::Screenshot:
        return {2, true};
    case ScriptLine::Kind::Cell:
        return {4, true};
    case ScriptLine::Kind::Select:
    case ScriptLine::Kind::TickItem:
        return {4, false};
    case ScriptLine::Kind::Choose:
    case ScriptLine::Kind::Tick:
    case ScriptLine::Kind::Drag:
        return {3, false};
    case ScriptLine::Kind::Click:
    case ScriptLine::Kind::DblClick:
    case ScriptLine::Kind::Close:
    case ScriptLine::Kind::Print:
    case ScriptLine::Kind::Answer:
        return {2, false};
    case ScriptLine::Kind::Input:
    case ScriptLine::Kind::File:
    case ScriptLine::Kind::PrintTo:
        return {1, true};
    default:
        return {1, false};
    }
}

} // namespace

ScriptLine ParseScriptLine(const std::string& raw)
{
    std::string line = raw;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ScriptLine parsed;
    if (line.find_first_not_of(' ') == std::string::npos || line[0] == '#') return parsed;

    const std::string command = line.substr(0, line.find(' '));
    const auto found = Commands().find(command);
    if (found == Commands().end()) throw ScriptError("unknown command: " + line);
    parsed.kind = found->second;

    const Shape shape = ShapeOf(parsed.kind);
    const Words split = SplitWords(line, shape.words);
    if (split.words.size() < shape.words) throw ScriptError("too few words: " + line);
    if (shape.text && !split.hasRest) throw ScriptError("missing text (\"\" for an empty one): " + line);
    if (!shape.text && split.hasRest) throw ScriptError("unexpected text at the end: " + line);
    if (shape.text) parsed.text = split.rest == "\"\"" ? std::string() : split.rest;

    const bool targeted = parsed.kind != ScriptLine::Kind::Answer && shape.words >= 2;
    if (targeted) {
        parsed.target = split.words[1];
        const bool dotted = parsed.target.find('.') != std::string::npos;
        const bool wholeForm = parsed.kind == ScriptLine::Kind::Close || parsed.kind == ScriptLine::Kind::Screenshot;
        if (wholeForm && dotted) throw ScriptError("expected FORM: " + line);
        if (!wholeForm && !dotted) throw ScriptError("expected FORM.CONTROL: " + line);
    }
    switch (parsed.kind) {
    case ScriptLine::Kind::Choose:
    case ScriptLine::Kind::Drag:
        parsed.number = Number(split.words[2], line);
        break;
    case ScriptLine::Kind::Tick:
        if (split.words[2] != "0" && split.words[2] != "1") throw ScriptError("tick takes 0 or 1: " + line);
        parsed.number = split.words[2] == "1";
        break;
    case ScriptLine::Kind::TickItem:
        if (split.words[3] != "0" && split.words[3] != "1") throw ScriptError("tickitem takes 0 or 1: " + line);
        parsed.number = Number(split.words[2], line);
        parsed.state = split.words[3] == "1";
        break;
    case ScriptLine::Kind::Cell:
    case ScriptLine::Kind::Select:
        parsed.number = Number(split.words[2], line);
        parsed.row = Number(split.words[3], line);
        break;
    case ScriptLine::Kind::Answer: {
        static const std::map<std::string, MsgResult> answers = {
            {"OK", MsgResult::Ok}, {"Yes", MsgResult::Yes}, {"No", MsgResult::No}, {"Cancel", MsgResult::Cancel}};
        const auto answer = answers.find(split.words[1]);
        if (answer == answers.end()) throw ScriptError("answer takes OK, Yes, No or Cancel: " + line);
        parsed.answer = answer->second;
        break;
    }
    default:
        break;
    }
    return parsed;
}

} // namespace orvik::script
