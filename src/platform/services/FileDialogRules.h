#pragma once
// The rules the file dialogs share, whether a user or a script answers them.
#include "platform/services/Services.h"

#include <map>
#include <string>

namespace orvik {

// The program writes filters as "Opis (*.a;*.b)|*.a;*.b|Wszystkie pliki (*.*)|*.*"; Qt wants
// "Opis (*.a *.b);;Wszystkie pliki (*)". "*.*" means every file, as it did on Windows, not only
// names with a dot.
std::string QtNameFilters(const std::string& filter);

// The typed name with "." + defaultExt added when the file name has no extension of its own.
std::string WithDefaultExtension(const std::string& path, const std::string& defaultExt);

// The path a dialog returns for a typed name: an open dialog takes an existing file as named,
// otherwise the default extension is added.
std::string ChosenPath(const std::string& typed, const std::string& defaultExt, bool opening);

// What the dialog's file list calls a file: the description of the first of the filter's entries
// whose own patterns take its name ("ORVIK U" for "dom.oku" under "ORVIK U (*.oku)|*.oku"),
// letters of either case; empty when only an entry of every file ("*.*") would take it.
std::string FileKind(const std::string& filter, const std::string& fileName);

// Where each kind of file was chosen last in this run (a kind is a default extension, or the
// filter of a dialog without one), so that the next dialog of that kind starts there, as the
// desktop's own dialogs do.
class DialogFolders {
public:
    struct Start {
        std::string folder;   // empty: the dialog's own default
        std::string fileName; // the proposed name, without its folder
    };
    // The caller's folder, else the folder of the last file of the kind, else the proposed
    // file's own folder.
    Start start(const FileDialogOptions& options) const;
    void chosen(const FileDialogOptions& options, const std::string& path);

private:
    std::map<std::string, std::string> lastFolder_;
};

} // namespace orvik
