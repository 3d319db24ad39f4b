#pragma once
#include "platform/services/FileDialogRules.h"
#include "platform/services/Services.h"

namespace orvik {

// Qt's own file dialog with the program's filters and default extension, starting where a file of
// its kind was chosen last in this run. A picture is chosen in the same dialog as any other file.
class QtFileDialogService : public FileDialogService {
public:
    std::optional<std::string> openFile(const FileDialogOptions& options) override;
    std::optional<std::string> saveFile(const FileDialogOptions& options) override;
    std::optional<std::string> openPicture(const FileDialogOptions& options) override;

private:
    std::optional<std::string> run(const FileDialogOptions& options, bool opening);

    DialogFolders folders_;
};

} // namespace orvik
