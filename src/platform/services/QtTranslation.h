#pragma once
#include <string>

namespace orvik {

// Qt's own texts (the file and printer dialogs, the standard buttons) in Polish, beside the
// program's own Polish texts: Qt's Polish translation from Qt's translations folder, or from the
// folder given. False when it is not there: Qt's dialogs then stay English and nothing else changes.
// Needs the application object.
bool LoadQtPolishTranslation();
bool LoadQtPolishTranslation(const std::string& folder);

} // namespace orvik
