#include "platform/ui/SesjaGraficzna.h"

#include "platform/services/ProgramInfo.h"

#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace orvik {
namespace {

std::string Temat() { return nazwaProgramu + " - brak sesji graficznej: "; }

std::string Zmienna(const char* nazwa)
{
    const char* wartosc = std::getenv(nazwa);
    return wartosc != nullptr ? wartosc : "";
}

std::string JakUruchomic(const std::string& program)
{
    return ". Uruchom program w sesji graficznej (na pulpicie): " + program;
}

// The platforms a list names ("wayland;xcb", as Qt takes it), in Qt's order of trying them, each
// without its options ("offscreen:size=...").
std::vector<std::string> Platformy(const std::string& lista)
{
    std::vector<std::string> platformy;
    std::istringstream wpisy(lista);
    std::string wpis;
    while (std::getline(wpisy, wpis, ';')) {
        wpis = wpis.substr(0, wpis.find(':'));
        if (!wpis.empty()) platformy.push_back(wpis);
    }
    return platformy;
}

// What Qt reads from the command line: the platform list ("-platform", which wins over
// QT_QPA_PLATFORM) and the X display ("-display", which wins over DISPLAY); each may be given
// with two dashes, and the last one given counts.
struct Polecenie {
    std::string platforma;
    std::string ekran;
};

Polecenie CzytajPolecenie(int argc, char** argv)
{
    Polecenie polecenie;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with("--")) argument.remove_prefix(1);
        if (argument == "-platform") polecenie.platforma = argv[++i];
        else if (argument == "-display") polecenie.ekran = argv[++i];
    }
    return polecenie;
}

enum class Stan { Jest, BrakZmiennej, BrakPolaczenia };

// Connects as Qt's X platform does, so that a display no server answers is found before Qt
// says so in English.
Stan SesjaX(const std::string& ekran)
{
    if (ekran.empty()) return Stan::BrakZmiennej;
    xcb_connection_t* polaczenie = xcb_connect(ekran.c_str(), nullptr);
    const bool jest = xcb_connection_has_error(polaczenie) == 0;
    xcb_disconnect(polaczenie);
    return jest ? Stan::Jest : Stan::BrakPolaczenia;
}

// The compositor's socket, found as the Wayland client library finds it: WAYLAND_DISPLAY
// ("wayland-0" when unset) in XDG_RUNTIME_DIR, or a path of its own; a socket handed over in
// WAYLAND_SOCKET is taken as it is.
Stan SesjaWayland()
{
    if (!Zmienna("WAYLAND_SOCKET").empty()) return Stan::Jest;
    const std::string nazwa = Zmienna("WAYLAND_DISPLAY");
    const Stan brak = nazwa.empty() ? Stan::BrakZmiennej : Stan::BrakPolaczenia;
    const std::string gniazdo = nazwa.empty() ? "wayland-0" : nazwa;
    const std::string katalog = Zmienna("XDG_RUNTIME_DIR");
    if (gniazdo[0] != '/' && katalog.empty()) return brak;
    const std::string sciezka = gniazdo[0] == '/' ? gniazdo : katalog + "/" + gniazdo;
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    if (sciezka.size() >= sizeof adres.sun_path) return brak;
    std::memcpy(adres.sun_path, sciezka.c_str(), sciezka.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return brak;
    const bool jest = ::connect(fd, reinterpret_cast<const sockaddr*>(&adres), sizeof adres) == 0;
    ::close(fd);
    return jest ? Stan::Jest : brak;
}

// "nie udało się połączyć z sesją graficzną", with the settings that named the session.
std::string BrakPolaczenia()
{
    std::string ustawione;
    for (const char* zmienna : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (Zmienna(zmienna).empty()) continue;
        ustawione += (ustawione.empty() ? "" : ", ") + std::string(zmienna) + "=" + Zmienna(zmienna);
    }
    std::string opis = "nie udało się połączyć z sesją graficzną";
    if (!ustawione.empty()) opis += " (" + ustawione + ")";
    return opis;
}

std::string programStrazy;
QtMessageHandler poprzedniaObsluga = nullptr;

void ObsluzKomunikatQt(QtMsgType rodzaj, const QMessageLogContext& kontekst, const QString& tekst)
{
    if (rodzaj != QtFatalMsg) {
        if (poprzedniaObsluga) poprzedniaObsluga(rodzaj, kontekst, tekst);
        return;
    }
    std::fprintf(stderr, "%s%s%s\n", Temat().c_str(), BrakPolaczenia().c_str(), JakUruchomic(programStrazy).c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

std::string BrakSesjiGraficznej(const std::string& program, int argc, char** argv)
{
    const Polecenie polecenie = CzytajPolecenie(argc, argv);
    std::string lista = polecenie.platforma.empty() ? Zmienna("QT_QPA_PLATFORM") : polecenie.platforma;
    // Qt's own choice: X, tried after Wayland in a Wayland session.
    if (lista.empty()) lista = Zmienna("XDG_SESSION_TYPE") == "wayland" ? "wayland;xcb" : "xcb";
    std::vector<const char*> brakujace;
    bool bezPolaczenia = false;
    for (const std::string& platforma : Platformy(lista)) {
        Stan stan = Stan::Jest;
        const char* zmienna = nullptr;
        if (platforma == "xcb") {
            zmienna = "DISPLAY";
            stan = SesjaX(polecenie.ekran.empty() ? Zmienna(zmienna) : polecenie.ekran);
        } else if (platforma.starts_with("wayland")) {
            zmienna = "WAYLAND_DISPLAY";
            stan = SesjaWayland();
        }
        // Any other platform (offscreen) shows its windows without a session.
        if (stan == Stan::Jest) return {};
        bezPolaczenia = bezPolaczenia || stan == Stan::BrakPolaczenia;
        bool juz = false;
        for (const char* b : brakujace) juz = juz || std::strcmp(b, zmienna) == 0;
        if (!juz) brakujace.push_back(zmienna);
    }
    if (brakujace.empty()) return {}; // a list naming no platform: Qt's to refuse
    std::string opis = "nie ustawiono zmiennej ";
    for (std::size_t i = 0; i < brakujace.size(); ++i) opis += (i > 0 ? " ani " : "") + std::string(brakujace[i]);
    return Temat() + (bezPolaczenia ? BrakPolaczenia() : opis) + JakUruchomic(program);
}

StrazSesjiGraficznej::StrazSesjiGraficznej(const std::string& program)
{
    programStrazy = program;
    poprzedniaObsluga = qInstallMessageHandler(ObsluzKomunikatQt);
}

StrazSesjiGraficznej::~StrazSesjiGraficznej() { qInstallMessageHandler(poprzedniaObsluga); }

} // namespace orvik
