#include "auxiliary/okna/ObrazProgramu.h"

#include "platform/services/Program.h"

namespace orvik {

void WczytajObrazProgramu(TImage& obraz, const std::string& nazwa)
{
    obraz.LoadFromFileWhenNeeded(PlikProgramu(nazwa));
}

} // namespace orvik
