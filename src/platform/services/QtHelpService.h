#pragma once
#include "platform/services/Services.h"

#include <QPointer>

#include <filesystem>
#include <optional>

namespace orvik {

class HelpWindow;

// Opens the help pages in the program's own help window, made at the first help request.
class QtHelpService : public HelpService {
public:
    explicit QtHelpService(std::filesystem::path katalogProgramu);
    ~QtHelpService() override;
    void showContents() override;
    void showContext(int contextNumber) override;

    // The help window; none before the first help request.
    const HelpWindow* Window() const;

private:
    void show(std::optional<int> contextNumber);

    std::filesystem::path katalogProgramu_;
    QPointer<HelpWindow> window_;
};

} // namespace orvik
