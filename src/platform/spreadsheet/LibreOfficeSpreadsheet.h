#pragma once
// The spreadsheet layer on LibreOffice Calc: each start runs a private headless instance.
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
    std::filesystem::path programFolder = "/usr/lib/libreoffice/program";
    // How long a start may take before the instance is given up and killed.
    std::chrono::milliseconds startTimeout{30000};
    // Tests put a failing one here to check that a broken save leaves the workbook whole.
    WorkbookReplacer replaceWorkbook = [](const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
        ReplaceFileSafely(file, bytes);
    };
};

class LibreOfficeLauncher : public SpreadsheetLauncher {
public:
    explicit LibreOfficeLauncher(LibreOfficeOptions options = {}) : options_(std::move(options)) {}
    std::unique_ptr<Spreadsheet> start() override;

private:
    LibreOfficeOptions options_;
};

} // namespace orvik
