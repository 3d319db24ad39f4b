#pragma once
#include <string>

namespace orvik {

class QtHelpService;

// Installs the desktop implementations of every service (LibreOffice Calc as the spreadsheet) but help, which needs the program's
// directory: the start-up installs it once that is known (QtHelpInstallation).
void InstallQtServices();

// The program's own help window as the help service, for as long as this lives. Made after the
// application and so gone before it, it destroys the help window while the application still
// exists: a service left installed would outlive the application and leave the window, and all
// it holds, to the ending process.
class QtHelpInstallation {
public:
    explicit QtHelpInstallation(const std::string& katalogProgramu);
    ~QtHelpInstallation();
    QtHelpInstallation(const QtHelpInstallation&) = delete;
    QtHelpInstallation& operator=(const QtHelpInstallation&) = delete;

    const QtHelpService& Service() const { return *service_; }

private:
    QtHelpService* service_;
};

} // namespace orvik
