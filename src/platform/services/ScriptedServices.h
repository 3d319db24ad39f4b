#pragma once
// Services answered by a script instead of a user: the tests and orvik-script queue the answers
// in advance and read back what the program showed or asked for. Nothing here opens a window.
#include "platform/services/Services.h"
#include "platform/spreadsheet/RecordingSpreadsheet.h"

#include <deque>
#include <string>
#include <vector>

namespace orvik {

class ScriptedMessageService : public MessageService {
public:
    struct Shown {
        std::string caption, text;
        MsgIcon icon;
        MsgButtons buttons;
        MsgResult answer;
        bool answeredByDefault;
    };

    // The answer to the next box. An answer the box does not offer is a fault of the script:
    // that box throws std::runtime_error, and the fault is kept for takeScriptFault.
    void queueAnswer(MsgResult answer);
    // Every box shown since the last call, oldest first.
    std::vector<Shown> takeShown();
    // The text of a script fault since the last call, or empty: the program's handler may have
    // caught the exception, the script driver must still fail.
    std::string takeScriptFault();

    // With no queued answer the box is answered by its default (first) button.
    MsgResult show(const std::string& caption, const std::string& text, MsgIcon icon, MsgButtons buttons) override;

private:
    std::deque<MsgResult> answers_;
    std::string scriptFault_;
    std::vector<Shown> shown_;
};

class ScriptedInputService : public InputService {
public:
    void queueAnswer(std::string answer);
    // With no queued answer the box returns its default text, as Cancel does.
    std::string input(const std::string& caption, const std::string& prompt, const std::string& defaultText) override;
    // The prompt of every box shown, oldest first.
    const std::vector<std::string>& asked() const { return asked_; }

private:
    std::deque<std::string> answers_;
    std::vector<std::string> asked_;
};

class ScriptedFileDialogService : public FileDialogService {
public:
    // The name typed into the next dialog; "" cancels it. The dialog adds the default extension
    // as the real one does.
    void queuePath(std::string path);
    // With no queued path the dialog is cancelled.
    std::optional<std::string> openFile(const FileDialogOptions& options) override;
    std::optional<std::string> saveFile(const FileDialogOptions& options) override;
    std::optional<std::string> openPicture(const FileDialogOptions& options) override;
    // The options of every dialog shown, oldest first.
    const std::vector<FileDialogOptions>& asked() const { return asked_; }

private:
    std::optional<std::string> answer(const FileDialogOptions& options, bool opening);
    std::deque<std::string> paths_;
    std::vector<FileDialogOptions> asked_;
};

class ScriptedPrinterSetupService : public PrinterSetupService {
public:
    bool setup() override;  // accepted; recorded as "setup"
    std::vector<std::string> calls() const { return calls_; }

private:
    std::vector<std::string> calls_;
};

class ScriptedPrintJobService : public PrintJobService {
public:
    // The next job goes into this PDF file; the jobs after it go to the program's printer again.
    void sendNextJobTo(std::string pdfFile);
    PrintDestination nextJob() override;
    // Where every job started went, oldest first.
    const std::vector<PrintDestination>& jobs() const { return jobs_; }

private:
    std::string next_;
    std::vector<PrintDestination> jobs_;
};

class ScriptedHelpService : public HelpService {
public:
    void showContents() override;                // recorded as "contents"
    void showContext(int contextNumber) override;  // recorded as "context 100"
    std::vector<std::string> calls() const { return calls_; }

private:
    std::vector<std::string> calls_;
};

class ScriptedShellService : public ShellService {
public:
    // What the desktop answers; both succeed unless told otherwise.
    void setOpenResult(bool opened) { openResult_ = opened; }
    void setCalculatorResult(bool started) { calculatorResult_ = started; }

    // Recorded as "openUrl <url>", "openLocalPage <path>", "startCalculator". A refused address
    // is recorded too and returns false whatever the open result is.
    bool openUrl(const std::string& url) override;
    bool openLocalPage(const std::string& path) override;
    bool startCalculator() override;
    std::vector<std::string> calls() const { return calls_; }

private:
    bool openResult_ = true;
    bool calculatorResult_ = true;
    std::vector<std::string> calls_;
};

// A screen of the size the script sets: the windows stand as on a desktop of that size.
class ScriptedScreenService : public ScreenService {
public:
    void setWorkArea(const TRect& area) { area_ = area; }
    // Until set, the smallest desktop the windows are made for.
    TRect workArea() const override { return area_; }
    // Until set, nowhere known.
    void setPointer(std::optional<TPoint> pointer) { pointer_ = pointer; }
    std::optional<TPoint> pointer() const override { return pointer_; }

private:
    TRect area_{0, 0, 1366, 768};
    std::optional<TPoint> pointer_;
};

// The scripted services, installed in place of whatever was there; the pointers stay valid
// until another service of the same kind is installed.
struct ScriptedServices {
    ScriptedMessageService* messages;
    ScriptedInputService* input;
    ScriptedFileDialogService* files;
    ScriptedPrinterSetupService* printerSetup;
    ScriptedPrintJobService* printJobs;
    ScriptedHelpService* help;
    ScriptedShellService* shell;
    // The recording fake: no test starts a real spreadsheet unless it installs one.
    RecordingSpreadsheet* spreadsheets;
    ScriptedScreenService* screen;
};
ScriptedServices InstallScriptedServices();

} // namespace orvik
