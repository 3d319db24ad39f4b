#include "auxiliary/okna/DialogiProjektuU.h"

namespace orvik {
namespace {
constexpr const char* FiltrProjektowU = "ORVIK U (*.oku)|*.oku";
}

const FileDialogOptions OtwarcieProjektuU{"ORVIK - otwórz projekt z pliku", FiltrProjektowU, "oku", "", ""};
const FileDialogOptions ZapisProjektuU{"ORVIK - zapisz projekt do pliku", FiltrProjektowU, "oku", "", ""};

} // namespace orvik
