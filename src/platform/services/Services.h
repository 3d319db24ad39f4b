#pragma once
// Everything the program asks of the desktop beyond its own windows: message boxes, the input
// box, file dialogs, printer setup, where print jobs go, help, web addresses, the system
// calculator, the spreadsheet application and the screen the windows stand on. Program code
// calls these interfaces; the application installs the Qt implementations, the tests and
// orvik-script install scripted ones.
#include "platform/base/Rect.h"
#include "platform/spreadsheet/Spreadsheet.h"

#include <memory>
#include <optional>
#include <string>

namespace orvik {

enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgResult { Ok, Yes, No, Cancel };

class MessageService {
public:
    virtual ~MessageService() = default;
    // A modal message box; the first button is the default one.
    virtual MsgResult show(const std::string& caption, const std::string& text, MsgIcon icon, MsgButtons buttons) = 0;
};

class InputService {
public:
    virtual ~InputService() = default;
    // A modal box with one edit; Cancel returns defaultText.
    virtual std::string input(const std::string& caption, const std::string& prompt, const std::string& defaultText) = 0;
};

struct FileDialogOptions {
    std::string title;
    std::string filter;      // "Projekty ORVIK (*.okp)|*.okp|Wszystkie pliki (*.*)|*.*"
    std::string defaultExt;  // "okp": added when the typed name has no extension
    std::string initialDir;
    std::string fileName;
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The chosen path, or nothing when the user cancels.
    virtual std::optional<std::string> openFile(const FileDialogOptions& options) = 0;
    virtual std::optional<std::string> saveFile(const FileDialogOptions& options) = 0;
    virtual std::optional<std::string> openPicture(const FileDialogOptions& options) = 0;
};

class PrinterSetupService {
public:
    virtual ~PrinterSetupService() = default;
    // The printer setup dialog; true when the user accepts it.
    virtual bool setup() = 0;
};

// Where a print job goes: the program's printer, or a PDF file past it.
struct PrintDestination {
    std::string pdfFile; // empty: the program's printer
};

class PrintJobService {
public:
    virtual ~PrintJobService() = default;
    // Asked as each print job starts.
    virtual PrintDestination nextJob() = 0;
};

// Every job to the program's printer, as the printer setup chose it (a PDF file included).
class SystemPrintJobService : public PrintJobService {
public:
    PrintDestination nextJob() override { return {}; }
};

class HelpService {
public:
    virtual ~HelpService() = default;
    virtual void showContents() = 0;
    virtual void showContext(int contextNumber) = 0;
};

class ShellService {
public:
    virtual ~ShellService() = default;
    // Only http and https addresses are passed on; false when refused or nothing opened it.
    virtual bool openUrl(const std::string& url) = 0;
    // Opens a local HTML page in the desktop's browser.
    virtual bool openLocalPage(const std::string& path) = 0;
    // Starts the system calculator unless the one started before still runs; false when none is found.
    virtual bool startCalculator() = 0;
};

class ScreenService {
public:
    virtual ~ScreenService() = default;
    // Where the program places its windows: the primary screen without the desktop's panels.
    virtual TRect workArea() const = 0;
    // Where the mouse pointer is on the screen; std::nullopt when no one knows.
    virtual std::optional<TPoint> pointer() const = 0;
};

// The installed implementations. Nothing is installed at start: the application or the test
// installs what it uses, and a call to a missing service is a programming error (std::logic_error).
// Installing an empty pointer removes the service. Print jobs are the exception: until a service
// is installed they go to the program's printer.
class Services {
public:
    static MessageService& messages();
    static InputService& input();
    static FileDialogService& files();
    static PrinterSetupService& printerSetup();
    static PrintJobService& printJobs();
    static HelpService& help();
    static ShellService& shell();
    static SpreadsheetLauncher& spreadsheets();
    static ScreenService& screen();

    static void install(std::unique_ptr<MessageService> service);
    static void install(std::unique_ptr<InputService> service);
    static void install(std::unique_ptr<FileDialogService> service);
    static void install(std::unique_ptr<PrinterSetupService> service);
    static void install(std::unique_ptr<PrintJobService> service);
    static void install(std::unique_ptr<HelpService> service);
    static void install(std::unique_ptr<ShellService> service);
    static void install(std::unique_ptr<SpreadsheetLauncher> service);
    static void install(std::unique_ptr<ScreenService> service);
};

// The message boxes of the program: caption nazwaProgramu + topic, the topic given with its
// leading " - " (" - Błąd").
MsgResult ShowMessage(const std::string& topic, const std::string& text, MsgIcon icon, MsgButtons buttons = MsgButtons::Ok);

} // namespace orvik
