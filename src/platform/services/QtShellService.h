#pragma once
#include "platform/services/Services.h"

#include <string>

namespace orvik {

// Web addresses and local pages go to the desktop's browser; the calculator is the first of the
// usual desktop calculators on PATH, started as a program of its own (it stays open when ORVIK
// ends, as the user's own calculator would). The service remembers the process it started, so a
// second request while that one runs starts nothing.
class QtShellService : public ShellService {
public:
    bool openUrl(const std::string& url) override;
    bool openLocalPage(const std::string& path) override;
    bool startCalculator() override;

private:
    bool calculatorRunning() const;

    long long calculatorPid_ = 0;
    std::string calculatorProgram_;
};

} // namespace orvik
