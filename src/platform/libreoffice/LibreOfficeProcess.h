#pragma once
// One private LibreOffice instance: started as our own child process with a private profile and a
// pipe of its own, reached over UNO, and stopped again. It never attaches to an instance the user
// runs, and quitting it never touches one.
#include "platform/libreoffice/LibreOfficeProfile.h"

#include <com/sun/star/uno/Reference.hxx>
#include <com/sun/star/uno/XComponentContext.hpp>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>

namespace orvik {

// The program folder of the LibreOffice installation the module is built for.
std::filesystem::path LibreOfficeProgramFolder();

class LibreOfficeProcess {
public:
    // Starts soffice and waits until its pipe answers. Raises ESpreadsheetNotInstalled when the
    // program folder holds no LibreOffice, ESpreadsheetStartFailed when it exits early or does not
    // answer within the timeout (it is then killed). `whileStarting`, when set, is called between
    // the tries to reach it.
    LibreOfficeProcess(const std::filesystem::path& programFolder, std::chrono::milliseconds startTimeout,
                       const std::function<void()>& whileStarting = {});
    // Quits when still running.
    ~LibreOfficeProcess();
    LibreOfficeProcess(const LibreOfficeProcess&) = delete;
    LibreOfficeProcess& operator=(const LibreOfficeProcess&) = delete;

    // The instance's component context; raises ESpreadsheetError after quit.
    css::uno::Reference<css::uno::XComponentContext> context() const;
    // A folder inside the private profile for the instance's own temporary files.
    std::filesystem::path workFolder() const;

    // Asks the instance to terminate, then ends its process group if it lingers, and removes the
    // profile and the pipe's socket.
    void quit();

private:
    void launch(const std::filesystem::path& programFolder);
    void connect(const std::filesystem::path& programFolder, std::chrono::milliseconds startTimeout,
                 const std::function<void()>& whileStarting);
    bool waitForExit(std::chrono::milliseconds timeout);
    void stopProcessGroup();
    void removeLeftovers();

    std::unique_ptr<LibreOfficeProfile> profile_;
    std::string pipeName_;
    pid_t pid_ = -1;
    css::uno::Reference<css::uno::XComponentContext> context_;
};

} // namespace orvik
