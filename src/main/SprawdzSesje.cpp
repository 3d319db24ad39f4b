// Whether the program, started with these arguments here, would find a graphical session: asked
// by scripts/start.sh before it installs or builds anything, so the script and the program keep
// one rule. Says nothing and ends with 0 when there is one; otherwise prints the program's own
// line, naming the program beside this one, and ends with 1.
#include "platform/ui/SesjaGraficzna.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    const std::filesystem::path ten = argc > 0 ? argv[0] : "";
    const std::string program = (ten.parent_path() / "orvik").string();
    const std::string brak = orvik::BrakSesjiGraficznej(program, argc, argv);
    if (brak.empty()) return 0;
    std::fprintf(stderr, "%s\n", brak.c_str());
    return 1;
}
