#include "tools/orvik-script/ScriptRunner.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "tools/orvik-script/ScriptActions.h"
#include "tools/orvik-script/ScriptHelp.h"
#include "tools/orvik-script/ScriptTarget.h"

#include <istream>
#include <ostream>

namespace orvik::script {
namespace {

const char* IconName(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information: return "information";
    case MsgIcon::Warning: return "warning";
    case MsgIcon::Error: return "error";
    case MsgIcon::Question: return "question";
    case MsgIcon::None: break;
    }
    return "none";
}

const char* AnswerName(MsgResult answer)
{
    switch (answer) {
    case MsgResult::Ok: return "OK";
    case MsgResult::Yes: return "Yes";
    case MsgResult::No: return "No";
    case MsgResult::Cancel: break;
    }
    return "Cancel";
}

// Output stays one line per item: a line break in a text is shown as \n.
std::string OneLine(std::string text)
{
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) text.replace(at, 1, "\\n");
    return text;
}

} // namespace

ScriptRunner::ScriptRunner(ScriptedServices services, std::ostream& out, std::ostream& err)
    : services_(services), out_(out), err_(err)
{
}

int ScriptRunner::Run(std::istream& script)
{
    for (std::string line; std::getline(script, line);) lines_.push_back(line);
    Application->SetModalPump([this](TForm& form) { Pump(&form); });
    Pump(nullptr);
    Application->SetModalPump(nullptr);
    if (!failed_ && next_ < lines_.size()) {
        err_ << "orvik-script: the program ended at line " << next_ << "; the lines after it were not run\n";
        failed_ = true;
    }
    return failed_ ? 2 : 0;
}

void ScriptRunner::Pump(TForm* modal)
{
    while (!failed_ && !Application->Terminated()) {
        if (modal && modal->ModalResult() != mrNone) return;
        if (next_ >= lines_.size()) {
            if (modal) {
                err_ << "orvik-script: the script ended while " << modal->Name() << " was open\n";
                failed_ = true;
                Application->Terminate();
            }
            return;
        }
        Application->ProcessMessages();
        RunLine(lines_[next_++]);
    }
}

void ScriptRunner::RunLine(const std::string& text)
{
    const std::size_t number = next_;
    try {
        const ScriptLine line = ParseScriptLine(text);
        try {
            Execute(line);
        } catch (const ScriptError&) {
            throw;
        } catch (...) {
            // What the program raised reaches its default handler, as a handler's exception would.
            HandleCurrentException();
        }
        if (const std::string fault = services_.messages->takeScriptFault(); !fault.empty()) throw ScriptError(fault);
        CollectMessages(number);
    } catch (const ScriptError& e) {
        err_ << "orvik-script: line " << number << ": " << e.what() << '\n';
        failed_ = true;
        // Modal loops opened by earlier lines unwind without running more of the script.
        Application->Terminate();
    }
}

void ScriptRunner::Execute(const ScriptLine& line)
{
    switch (line.kind) {
    case ScriptLine::Kind::Skip:
        return;
    case ScriptLine::Kind::Type:
        TypeInto(ResolveTarget(line.target), line.text);
        return;
    case ScriptLine::Kind::Set:
        SetTextFromCode(ResolveTarget(line.target), line.text);
        return;
    case ScriptLine::Kind::Choose:
        ChooseItem(ResolveTarget(line.target), line.number);
        return;
    case ScriptLine::Kind::Tick:
        TickBox(ResolveTarget(line.target), line.number == 1);
        return;
    case ScriptLine::Kind::TickItem:
        TickItem(ResolveTarget(line.target), line.number, line.state);
        return;
    case ScriptLine::Kind::Cell:
        TypeIntoCell(ResolveTarget(line.target), line.number, line.row, line.text);
        return;
    case ScriptLine::Kind::Select:
        SelectCell(ResolveTarget(line.target), line.number, line.row);
        return;
    case ScriptLine::Kind::Click:
        ClickOn(ResolveTarget(line.target));
        return;
    case ScriptLine::Kind::DblClick:
        DoubleClickOn(ResolveTarget(line.target));
        return;
    case ScriptLine::Kind::Drag:
        DragSplitter(ResolveTarget(line.target), line.number);
        return;
    case ScriptLine::Kind::Close:
        CloseForm(line.target);
        return;
    case ScriptLine::Kind::Screenshot:
        SaveScreenshot(line.target, line.text);
        return;
    case ScriptLine::Kind::Answer:
        services_.messages->queueAnswer(line.answer);
        return;
    case ScriptLine::Kind::Input:
        services_.input->queueAnswer(line.text);
        return;
    case ScriptLine::Kind::File:
        services_.files->queuePath(line.text);
        return;
    case ScriptLine::Kind::PrintTo:
        services_.printJobs->sendNextJobTo(line.text);
        return;
    case ScriptLine::Kind::Print:
        if (help_ && IsHelpWindowPath(line.target)) {
            out_ << line.target << " = " << HelpWindowValue(*help_, line.target) << '\n';
            return;
        }
        out_ << line.target << " = " << OneLine(PropertyValue(ResolveTarget(line.target))) << '\n';
        return;
    case ScriptLine::Kind::Messages:
        CollectMessages(next_);
        PrintMessages();
        return;
    }
}

void ScriptRunner::ReportMessages()
{
    CollectMessages(0);
    PrintMessages();
}

void ScriptRunner::CollectMessages(std::size_t lineNumber)
{
    for (ScriptedMessageService::Shown& shown : services_.messages->takeShown()) {
        if (shown.answeredByDefault)
            err_ << "orvik-script: line " << lineNumber << ": no answer queued for \"" << OneLine(shown.text)
                 << "\": answered " << AnswerName(shown.answer) << '\n';
        shown_.push_back(std::move(shown));
    }
}

void ScriptRunner::PrintMessages()
{
    for (const ScriptedMessageService::Shown& shown : shown_)
        out_ << shown.caption << " | " << IconName(shown.icon) << " | " << OneLine(shown.text) << '\n';
    shown_.clear();
}

} // namespace orvik::script
