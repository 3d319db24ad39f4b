#pragma once
// Whether the program has a graphical session to show its windows in, decided as Qt chooses its
// platform but before Qt tries it: Qt says in English what it could not use, and aborts when
// nothing was left. The program gives Qt only the platforms found usable, and when there is none
// says in one Polish line what is missing and how to start it again. scripts/start.sh asks the
// same rule (orvik-sprawdz-sesje).
#include <set>
#include <string>

namespace orvik {

// What Qt reads to choose its platform: its settings in the environment and its arguments.
struct SrodowiskoSesji {
    std::string qtQpaPlatform = {};   // QT_QPA_PLATFORM
    std::string display = {};         // DISPLAY
    std::string waylandDisplay = {};  // WAYLAND_DISPLAY
    std::string waylandSocket = {};   // WAYLAND_SOCKET: a socket handed over, taken as it is
    std::string xdgSessionType = {};  // XDG_SESSION_TYPE
    std::string xdgRuntimeDir = {};   // XDG_RUNTIME_DIR
    std::string katalogWtyczek = {};  // QT_QPA_PLATFORM_PLUGIN_PATH
    // The arguments, which win over the environment; the last one given counts.
    std::string argumentPlatform = {};       // -platform
    std::string argumentEkran = {};          // -display
    std::string argumentKatalogWtyczek = {}; // -platformpluginpath
};

// The environment of this process, with the arguments Qt reads among argv (one or two dashes).
SrodowiskoSesji CzytajSrodowiskoSesji(int argc, char** argv);

// How a server answered a connection.
struct OdpowiedzSerwera {
    enum Stan {
        Jest,          // connected
        NieOdpowiada,  // nobody there: no socket, nobody listening
        Odmowil,       // a server answered and refused the client (an X server wanting its key)
        BrakDostepu,   // the socket may not be opened
        ZlaNazwa,      // the display's name cannot be read
        BrakEkranu,    // the server has no screen of that number
        Inny,          // another failure, by its code
    };
    Stan stan = Jest;
    int kod = 0; // Inny: the library's error code or errno
};

// What the rule asks of the machine; tests answer it from a table.
class SondySesji {
public:
    virtual ~SondySesji() = default;
    // The keys of the platform plugins Qt finds (lower case), `katalog` searched before Qt's own
    // folders when not empty.
    virtual std::set<std::string> Wtyczki(const std::string& katalog) = 0;
    // Connects to the X server of the display `ekran` as Qt's X platform does.
    virtual OdpowiedzSerwera SerwerX(const std::string& ekran) = 0;
    // Connects to the Wayland compositor's socket at this path.
    virtual OdpowiedzSerwera Kompozytor(const std::string& gniazdo) = 0;
};

struct WynikSesji {
    // The platforms Qt is to try, in its order, as "-platform" takes them ("wayland;xcb"); empty
    // when none is usable.
    std::string platformy;
    // The Polish line saying what is missing, naming `program` as the command to start again;
    // empty when a platform is usable.
    std::string brak;
};

// Qt's own choice, asked of the machine: the platforms "-platform" names, else QT_QPA_PLATFORM,
// else Wayland (when WAYLAND_DISPLAY is set or the session is typed "wayland") then X. X needs
// its server to answer on the display "-display" or DISPLAY names, Wayland its compositor, and
// every platform Qt's plugin of its name: a Wayland session without Qt's Wayland plugin gets X.
WynikSesji RegulaSesji(const SrodowiskoSesji& srodowisko, SondySesji& sondy, const std::string& program);

// The line for a platform Qt could not start after all, or one that found no screen: `opis`
// says why, and the settings that named the session follow it.
std::string LiniaBrakuSesji(const SrodowiskoSesji& srodowisko, const std::string& opis, const std::string& program);

} // namespace orvik
