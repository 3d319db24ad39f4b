#pragma once
// The spreadsheet layer on LibreOffice Calc: each start runs a private headless instance. The
// work over UNO lives in a module of its own, loaded on the first start, so the program runs
// without LibreOffice; without the module or the libraries it needs, LibreOffice counts as not
// installed.
#include "platform/base/SafeReplace.h"
#include "platform/spreadsheet/Spreadsheet.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

namespace orvik {

// Puts the stored bytes of a saved workbook over its file.
using WorkbookReplacer = std::function<void(const std::filesystem::path&, std::span<const std::uint8_t>)>;

struct LibreOfficeOptions {
    // Empty: the LibreOffice installation the module was built for.
    std::filesystem::path programFolder;
    // How long a start may take before the instance is given up and killed.
    std::chrono::milliseconds startTimeout{30000};
    // Called about ten times a second while an instance starts, which takes seconds: the program
    // keeps its windows painted there, or the box the user has just closed stays on the screen
    // over them until the start ends.
    std::function<void()> whileStarting;
    // Tests put a failing one here to check that a broken save leaves the workbook whole.
    WorkbookReplacer replaceWorkbook = [](const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
        ReplaceFileSafely(file, bytes);
    };
};

class LibreOfficeLauncher : public SpreadsheetLauncher {
public:
    explicit LibreOfficeLauncher(LibreOfficeOptions options = {});
    ~LibreOfficeLauncher() override;
    // Raises ESpreadsheetNotInstalled also when the module cannot be loaded.
    std::unique_ptr<Spreadsheet> start() override;

private:
    LibreOfficeOptions options_;
    // The module's launcher, made on the first start that finds the module.
    std::unique_ptr<SpreadsheetLauncher> loaded_;
};

} // namespace orvik
