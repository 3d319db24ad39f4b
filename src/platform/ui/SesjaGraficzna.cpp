#include "platform/ui/SesjaGraficzna.h"

#include "platform/services/ProgramInfo.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <vector>

namespace orvik {
namespace {

std::string Temat() { return nazwaProgramu + " - brak sesji graficznej: "; }

bool Ustawiona(const char* zmienna)
{
    const char* wartosc = std::getenv(zmienna);
    return wartosc != nullptr && *wartosc != '\0';
}

std::string JakUruchomic(const std::string& program)
{
    return ". Uruchom program w sesji graficznej (na pulpicie): " + program;
}

// The platforms QT_QPA_PLATFORM names, in Qt's order of trying them ("wayland;xcb"), each without
// its options ("offscreen:size=..."); empty when it names none.
std::vector<std::string> Platformy()
{
    std::vector<std::string> platformy;
    const char* zmienna = std::getenv("QT_QPA_PLATFORM");
    std::istringstream lista(zmienna != nullptr ? zmienna : "");
    std::string wpis;
    while (std::getline(lista, wpis, ';')) {
        wpis = wpis.substr(0, wpis.find(':'));
        if (!wpis.empty()) platformy.push_back(wpis);
    }
    return platformy;
}

// The variable that names the session a platform shows its windows in; nullptr for a platform
// that needs none.
const char* ZmiennaSesji(const std::string& platforma)
{
    if (platforma == "xcb") return "DISPLAY";
    if (platforma.rfind("wayland", 0) == 0) return "WAYLAND_DISPLAY";
    return nullptr;
}

std::string programStrazy;
QtMessageHandler poprzedniaObsluga = nullptr;

void ObsluzKomunikatQt(QtMsgType rodzaj, const QMessageLogContext& kontekst, const QString& tekst)
{
    if (rodzaj != QtFatalMsg) {
        if (poprzedniaObsluga) poprzedniaObsluga(rodzaj, kontekst, tekst);
        return;
    }
    std::string ustawione;
    for (const char* zmienna : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!Ustawiona(zmienna)) continue;
        ustawione += (ustawione.empty() ? "" : ", ") + std::string(zmienna) + "=" + std::getenv(zmienna);
    }
    std::string opis = "nie udało się połączyć z sesją graficzną";
    if (!ustawione.empty()) opis += " (" + ustawione + ")";
    std::fprintf(stderr, "%s%s%s\n", Temat().c_str(), opis.c_str(), JakUruchomic(programStrazy).c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

std::string BrakSesjiGraficznej(int argc, char** argv)
{
    const std::string program = argc > 0 ? argv[0] : nazwaProgramu;
    // A platform named on the command line is Qt's to try; the guard reports its failure.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform" || argument.starts_with("-platform=")
            || argument.starts_with("--platform="))
            return {};
    }
    std::vector<std::string> platformy = Platformy();
    // Qt chooses X or, in a Wayland session, Wayland.
    if (platformy.empty()) platformy = {"xcb", "wayland"};
    std::vector<const char*> brakujace;
    for (const std::string& platforma : platformy) {
        const char* zmienna = ZmiennaSesji(platforma);
        if (zmienna == nullptr || Ustawiona(zmienna)) return {};
        bool juz = false;
        for (const char* b : brakujace) juz = juz || std::string(b) == zmienna;
        if (!juz) brakujace.push_back(zmienna);
    }
    std::string opis = "nie ustawiono zmiennej ";
    for (std::size_t i = 0; i < brakujace.size(); ++i) opis += (i > 0 ? " ani " : "") + std::string(brakujace[i]);
    return Temat() + opis + JakUruchomic(program);
}

StrazSesjiGraficznej::StrazSesjiGraficznej(const std::string& program)
{
    programStrazy = program;
    poprzedniaObsluga = qInstallMessageHandler(ObsluzKomunikatQt);
}

StrazSesjiGraficznej::~StrazSesjiGraficznej() { qInstallMessageHandler(poprzedniaObsluga); }

} // namespace orvik
