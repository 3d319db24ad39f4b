// Whether the program, started with these arguments here, would find a graphical session: asked
// by scripts/start.sh before it installs or builds anything, so the script and the program keep
// one rule. Says nothing and ends with 0 when there is one; otherwise prints the program's own
// line, naming the program beside this one, and ends with 1.
#include "main/RegulaSesji.h"
#include "main/SondyMaszyny.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    using namespace orvik;
    const std::filesystem::path ten = argc > 0 ? argv[0] : "";
    SondyMaszyny sondy;
    const WynikSesji sesja = RegulaSesji(CzytajSrodowiskoSesji(argc, argv), sondy, (ten.parent_path() / "orvik").string());
    if (sesja.brak.empty()) return 0;
    std::fprintf(stderr, "%s\n", sesja.brak.c_str());
    return 1;
}
