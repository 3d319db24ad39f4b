#pragma once
#include "platform/services/Services.h"

#include <memory>

class QProcess;

namespace orvik {

// Web addresses and local pages go to the desktop's browser; the calculator is the first of the
// usual desktop calculators on PATH, run as a child process so that a second request can see
// that the one it started still runs (and closes with the program).
class QtShellService : public ShellService {
public:
    QtShellService();
    ~QtShellService() override;
    bool openUrl(const std::string& url) override;
    bool openLocalPage(const std::string& path) override;
    bool startCalculator() override;

private:
    std::unique_ptr<QProcess> calculator_;
};

} // namespace orvik
