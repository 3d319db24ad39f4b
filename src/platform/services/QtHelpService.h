#pragma once
#include "platform/services/Services.h"

#include <filesystem>

namespace orvik {

// Opens the help pages in the desktop's browser through the installed shell service.
class QtHelpService : public HelpService {
public:
    explicit QtHelpService(std::filesystem::path katalogProgramu);
    void showContents() override;
    void showContext(int contextNumber) override;

private:
    std::filesystem::path katalogProgramu_;
};

} // namespace orvik
