#pragma once
// The file dialogs of U-value projects (.oku).
#include "platform/services/Services.h"

namespace orvik {

// The dialog that opens a project: the calculator's "Otwórz", and the mean-U calculator's
// "Pobierz U"; and the calculator's "Zapisz".
extern const FileDialogOptions OtwarcieProjektuU;
extern const FileDialogOptions ZapisProjektuU;

} // namespace orvik
