#include "auxiliary/okna/ObrazProgramu.h"

#include "platform/base/Errors.h"
#include "platform/services/Program.h"

namespace orvik {

void WczytajObrazProgramu(TImage& obraz, const std::string& nazwa)
{
    try {
        obraz.LoadFromFile(PlikProgramu(nazwa));
    } catch (const EInOutError&) {
        obraz.Clear();
    }
}

} // namespace orvik
