#include "auxiliary/ObrazProgramu.h"

#include "app/Program.h"
#include "platform/base/Errors.h"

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
