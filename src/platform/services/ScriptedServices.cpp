#include "platform/services/ScriptedServices.h"

#include "platform/services/FileDialogRules.h"
#include "platform/services/WebAddress.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace orvik {
namespace {

const char* answerName(MsgResult answer)
{
    switch (answer) {
    case MsgResult::Ok: return "OK";
    case MsgResult::Yes: return "Yes";
    case MsgResult::No: return "No";
    case MsgResult::Cancel: return "Cancel";
    }
    return "?";
}

const char* buttonsName(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return "OK";
    case MsgButtons::YesNo: return "Yes/No";
    case MsgButtons::YesNoCancel: return "Yes/No/Cancel";
    }
    return "?";
}

bool offers(MsgButtons buttons, MsgResult answer)
{
    switch (buttons) {
    case MsgButtons::Ok: return answer == MsgResult::Ok;
    case MsgButtons::YesNo: return answer == MsgResult::Yes || answer == MsgResult::No;
    case MsgButtons::YesNoCancel: return answer != MsgResult::Ok;
    }
    return false;
}

MsgResult defaultButton(MsgButtons buttons) { return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Yes; }

template <typename T>
T* install()
{
    auto service = std::make_unique<T>();
    T* raw = service.get();
    Services::install(std::move(service));
    return raw;
}

} // namespace

void ScriptedMessageService::queueAnswer(MsgResult answer) { answers_.push_back(answer); }

std::vector<ScriptedMessageService::Shown> ScriptedMessageService::takeShown() { return std::exchange(shown_, {}); }

MsgResult ScriptedMessageService::show(const std::string& caption, const std::string& text, MsgIcon icon,
                                       MsgButtons buttons)
{
    if (answers_.empty()) {
        shown_.push_back({caption, text, icon, buttons, defaultButton(buttons), true});
        return defaultButton(buttons);
    }
    const MsgResult answer = answers_.front();
    answers_.pop_front();
    if (!offers(buttons, answer)) {
        scriptFault_ = std::string("Script error: the answer ") + answerName(answer) +
                       " does not fit a message box with the buttons " + buttonsName(buttons) + ": \"" + caption +
                       "\" \"" + text + "\"";
        throw std::runtime_error(scriptFault_);
    }
    shown_.push_back({caption, text, icon, buttons, answer, false});
    return answer;
}

std::string ScriptedMessageService::takeScriptFault() { return std::exchange(scriptFault_, {}); }

void ScriptedInputService::queueAnswer(std::string answer) { answers_.push_back(std::move(answer)); }

std::string ScriptedInputService::input(const std::string&, const std::string& prompt, const std::string& defaultText)
{
    asked_.push_back(prompt);
    if (answers_.empty()) return defaultText;
    std::string answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

void ScriptedFileDialogService::queuePath(std::string path) { paths_.push_back(std::move(path)); }

std::optional<std::string> ScriptedFileDialogService::answer(const FileDialogOptions& options, bool opening)
{
    asked_.push_back(options);
    if (paths_.empty()) return std::nullopt;
    const std::string typed = std::move(paths_.front());
    paths_.pop_front();
    if (typed.empty()) return std::nullopt;
    return ChosenPath(typed, options.defaultExt, opening);
}

std::optional<std::string> ScriptedFileDialogService::openFile(const FileDialogOptions& options)
{
    return answer(options, true);
}

std::optional<std::string> ScriptedFileDialogService::saveFile(const FileDialogOptions& options)
{
    return answer(options, false);
}

std::optional<std::string> ScriptedFileDialogService::openPicture(const FileDialogOptions& options)
{
    return answer(options, true);
}

bool ScriptedPrinterSetupService::setup()
{
    calls_.push_back("setup");
    return true;
}

void ScriptedPrintJobService::sendNextJobTo(std::string pdfFile) { next_ = std::move(pdfFile); }

PrintDestination ScriptedPrintJobService::nextJob()
{
    jobs_.push_back({std::exchange(next_, {})});
    return jobs_.back();
}

void ScriptedHelpService::showContents() { calls_.push_back("contents"); }

void ScriptedHelpService::showContext(int contextNumber) { calls_.push_back("context " + std::to_string(contextNumber)); }

bool ScriptedShellService::openUrl(const std::string& url)
{
    calls_.push_back("openUrl " + url);
    return IsWebAddress(url) && openResult_;
}

bool ScriptedShellService::openLocalPage(const std::string& path)
{
    calls_.push_back("openLocalPage " + path);
    return openResult_;
}

bool ScriptedShellService::startCalculator()
{
    calls_.push_back("startCalculator");
    return calculatorResult_;
}

ScriptedServices InstallScriptedServices()
{
    return {install<ScriptedMessageService>(), install<ScriptedInputService>(),
            install<ScriptedFileDialogService>(), install<ScriptedPrinterSetupService>(),
            install<ScriptedPrintJobService>(), install<ScriptedHelpService>(), install<ScriptedShellService>(),
            install<RecordingSpreadsheet>(), install<ScriptedScreenService>()};
}

} // namespace orvik
