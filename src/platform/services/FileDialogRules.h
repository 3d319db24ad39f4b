#pragma once
// The rules the file dialogs share, whether a user or a script answers them.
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

} // namespace orvik
