#pragma once
#include "platform/services/Services.h"

namespace orvik {

// Qt's file dialog with the program's filters and default extension. A picture is chosen in the
// same dialog as any other file.
class QtFileDialogService : public FileDialogService {
public:
    std::optional<std::string> openFile(const FileDialogOptions& options) override;
    std::optional<std::string> saveFile(const FileDialogOptions& options) override;
    std::optional<std::string> openPicture(const FileDialogOptions& options) override;
};

} // namespace orvik
