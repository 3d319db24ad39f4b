// The graphical-session rule as Qt 6.4 chooses its platform, over a table of environments: the
// machine's answers (plugins, X servers, compositors) come from the table, and each row says which
// platforms Qt is given or the line that refuses.
#include "main/RegulaSesji.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace orvik::test {
namespace {

using O = OdpowiedzSerwera;

// The machine of a row: the plugins Qt finds (those of a folder named first added), the X servers
// and compositors that answer; anything else is not there.
class SondyZTabeli : public SondySesji {
public:
    std::set<std::string> wtyczki;
    std::map<std::string, std::set<std::string>> wtyczkiKatalogu;
    std::map<std::string, O> serweryX;
    std::map<std::string, O> kompozytory;
    std::vector<std::string> pytania;

    std::set<std::string> Wtyczki(const std::string& katalog) override
    {
        pytania.push_back("wtyczki " + katalog);
        std::set<std::string> wszystkie = wtyczki;
        if (wtyczkiKatalogu.contains(katalog)) wszystkie.insert(wtyczkiKatalogu[katalog].begin(), wtyczkiKatalogu[katalog].end());
        return wszystkie;
    }
    O SerwerX(const std::string& ekran) override
    {
        pytania.push_back("X " + ekran);
        return serweryX.contains(ekran) ? serweryX[ekran] : O{O::NieOdpowiada};
    }
    O Kompozytor(const std::string& gniazdo) override
    {
        pytania.push_back("Wayland " + gniazdo);
        return kompozytory.contains(gniazdo) ? kompozytory[gniazdo] : O{O::NieOdpowiada};
    }
};

const std::set<std::string> Debian = {"xcb", "offscreen", "minimal", "linuxfb", "vnc", "eglfs"};
const std::set<std::string> DebianZWayland = {"xcb", "offscreen", "minimal", "linuxfb", "wayland", "wayland-egl"};
const std::string Uruchom = ". Uruchom program w sesji graficznej (na pulpicie): orvik";
const std::string Temat = "ORVIK - brak sesji graficznej: ";

struct Przypadek {
    const char* opis;
    SrodowiskoSesji srodowisko;
    std::set<std::string> wtyczki;
    std::map<std::string, O> serweryX;
    std::map<std::string, O> kompozytory;
    std::string platformy; // given to Qt; empty: refused with `brak`
    std::string brak = {}; // the line between its subject and "Uruchom ..."
};

TEST(RegulaSesjiTest, ChoosesAsQtDoesAndGivesQtOnlyWhatIsUsable)
{
    const std::string run = "/run/user/1000";
    const std::vector<Przypadek> przypadki = {
        {"an X desktop", {.display = ":0"}, Debian, {{":0", {O::Jest}}}, {}, "xcb"},
        {"nothing set", {}, Debian, {}, {}, "", "nie ustawiono zmiennej DISPLAY"},
        {"a compositor started from a console, the session typed tty",
         {.waylandDisplay = "wayland-1", .xdgSessionType = "tty", .xdgRuntimeDir = run}, DebianZWayland, {},
         {{run + "/wayland-1", {O::Jest}}}, "wayland"},
        {"a Wayland session with Xwayland and Qt's Wayland plugin: Wayland first, X after it",
         {.display = ":0", .waylandDisplay = "wayland-0", .xdgSessionType = "wayland", .xdgRuntimeDir = run},
         DebianZWayland, {{":0", {O::Jest}}}, {{run + "/wayland-0", {O::Jest}}}, "wayland;xcb"},
        {"a Wayland session with Xwayland, Qt without its Wayland plugin",
         {.display = ":0", .waylandDisplay = "wayland-0", .xdgSessionType = "wayland", .xdgRuntimeDir = run}, Debian,
         {{":0", {O::Jest}}}, {{run + "/wayland-0", {O::Jest}}}, "xcb"},
        {"a Wayland session without Xwayland, Qt without its Wayland plugin",
         {.waylandDisplay = "wayland-0", .xdgSessionType = "wayland", .xdgRuntimeDir = run}, Debian, {},
         {{run + "/wayland-0", {O::Jest}}}, "",
         "nie udało się połączyć z sesją graficzną (WAYLAND_DISPLAY=wayland-0): Qt nie ma wtyczki platformy wayland "
         "(pakiet qt6-wayland); nie ustawiono zmiennej DISPLAY"},
        {"a Wayland session typed so, nothing else set",
         {.xdgSessionType = "wayland", .xdgRuntimeDir = run}, DebianZWayland, {}, {}, "",
         "nie ustawiono zmiennej WAYLAND_DISPLAY ani DISPLAY"},
        {"a session typed wayland whose compositor listens on the default socket",
         {.xdgSessionType = "wayland", .xdgRuntimeDir = run}, DebianZWayland, {}, {{run + "/wayland-0", {O::Jest}}},
         "wayland"},
        {"a socket handed over", {.qtQpaPlatform = "wayland", .waylandSocket = "5"}, DebianZWayland, {}, {}, "wayland"},
        {"a socket handed over does not make Qt choose Wayland", {.waylandSocket = "5"}, DebianZWayland, {}, {}, "",
         "nie ustawiono zmiennej DISPLAY"},
        {"a compositor's socket named by its path", {.waylandDisplay = "/tmp/w"}, DebianZWayland, {},
         {{"/tmp/w", {O::Jest}}}, "wayland"},
        {"WAYLAND_DISPLAY without a runtime folder", {.waylandDisplay = "wayland-0"}, DebianZWayland, {}, {}, "",
         "nie ustawiono zmiennej XDG_RUNTIME_DIR ani DISPLAY"},
        {"X and then offscreen, no X server", {.qtQpaPlatform = "xcb;offscreen", .display = ":5"}, Debian, {}, {},
         "offscreen"},
        {"offscreen with its options", {.qtQpaPlatform = "offscreen:size=800x600"}, Debian, {}, {},
         "offscreen:size=800x600"},
        {"a frame buffer with its options", {.argumentPlatform = "linuxfb:fb=/dev/null"}, Debian, {}, {},
         "linuxfb:fb=/dev/null"},
        {"an X server refusing the client for want of its key", {.display = ":0"}, Debian, {{":0", {O::Odmowil}}}, {},
         "",
         "nie udało się połączyć z sesją graficzną (DISPLAY=:0): serwer X ekranu :0 odmówił połączenia (zwykle z "
         "braku klucza dostępu do ekranu, XAUTHORITY)"},
        {"a DISPLAY no server answers", {.display = ":987"}, Debian, {}, {}, "",
         "nie udało się połączyć z sesją graficzną (DISPLAY=:987): żaden serwer X nie odpowiada na ekranie :987"},
        {"an X screen the server lacks", {.display = ":0.3"}, Debian, {{":0.3", {O::BrakEkranu}}}, {}, "",
         "nie udało się połączyć z sesją graficzną (DISPLAY=:0.3): serwer X nie ma ekranu :0.3"},
        {"a display name that cannot be read", {.display = "a:b:c"}, Debian, {{"a:b:c", {O::ZlaNazwa}}}, {}, "",
         "nie udało się połączyć z sesją graficzną (DISPLAY=a:b:c): niepoprawna nazwa ekranu X: a:b:c"},
        {"the display on the command line wins over DISPLAY", {.display = ":0", .argumentEkran = ":9"}, Debian,
         {{":0", {O::Jest}}}, {}, "",
         "nie udało się połączyć z sesją graficzną (DISPLAY=:0, -display :9): żaden serwer X nie odpowiada na ekranie :9"},
        {"the platform on the command line wins over QT_QPA_PLATFORM",
         {.qtQpaPlatform = "offscreen", .argumentPlatform = "xcb"}, Debian, {}, {}, "",
         "nie ustawiono zmiennej DISPLAY"},
        {"Wayland and X both named, neither there",
         {.qtQpaPlatform = "wayland;xcb", .waylandDisplay = "wayland-9", .xdgRuntimeDir = run}, DebianZWayland, {},
         {{run + "/wayland-9", {O::NieOdpowiada}}}, "",
         "nie udało się połączyć z sesją graficzną (QT_QPA_PLATFORM=wayland;xcb, WAYLAND_DISPLAY=wayland-9): żaden "
         "kompozytor Wayland nie odpowiada na gnieździe /run/user/1000/wayland-9; nie ustawiono zmiennej DISPLAY"},
        {"a compositor's socket the user may not open", {.waylandDisplay = "/tmp/w"}, DebianZWayland, {},
         {{"/tmp/w", {O::BrakDostepu}}}, "",
         "nie udało się połączyć z sesją graficzną (WAYLAND_DISPLAY=/tmp/w): brak dostępu do gniazda kompozytora "
         "Wayland /tmp/w; nie ustawiono zmiennej DISPLAY"},
        {"a platform Qt has no plugin for", {.qtQpaPlatform = "bogus"}, Debian, {}, {}, "",
         "nie udało się połączyć z sesją graficzną (QT_QPA_PLATFORM=bogus): Qt nie ma wtyczki platformy bogus"},
        {"a list naming no platform", {.qtQpaPlatform = ";"}, Debian, {}, {}, "",
         "nie udało się połączyć z sesją graficzną (QT_QPA_PLATFORM=;): nie wskazano żadnej platformy"},
        {"a plugin of a folder named on the command line, before QT_QPA_PLATFORM_PLUGIN_PATH",
         {.qtQpaPlatform = "wlasna", .katalogWtyczek = "/inne", .argumentKatalogWtyczek = "/opt/wtyczki"}, Debian, {},
         {}, "wlasna"},
    };
    for (const Przypadek& p : przypadki) {
        SondyZTabeli sondy;
        sondy.wtyczki = p.wtyczki;
        sondy.wtyczkiKatalogu["/opt/wtyczki"] = {"wlasna"};
        sondy.serweryX = p.serweryX;
        sondy.kompozytory = p.kompozytory;
        const WynikSesji wynik = RegulaSesji(p.srodowisko, sondy, "orvik");
        EXPECT_EQ(wynik.platformy, p.platformy) << p.opis;
        EXPECT_EQ(wynik.brak, p.brak.empty() ? "" : Temat + p.brak + Uruchom) << p.opis;
    }
}

// Qt's plugins are read only when a platform got as far as them, and the servers only for the
// platforms the list names.
TEST(RegulaSesjiTest, AsksTheMachineOnlyWhatTheListNeeds)
{
    SondyZTabeli sondy;
    sondy.wtyczki = Debian;
    EXPECT_EQ(RegulaSesji({}, sondy, "orvik").platformy, "");
    EXPECT_EQ(sondy.pytania, std::vector<std::string>{});

    sondy.serweryX[":0"] = {O::Jest};
    EXPECT_EQ(RegulaSesji({.qtQpaPlatform = "offscreen;xcb", .display = ":0"}, sondy, "orvik").platformy,
              "offscreen;xcb");
    EXPECT_EQ(sondy.pytania, (std::vector<std::string>{"wtyczki ", "X :0"}));
}

TEST(RegulaSesjiTest, ALineForAPlatformThatFailedAfterAllNamesTheSettings)
{
    EXPECT_EQ(LiniaBrakuSesji({.qtQpaPlatform = "xcb", .display = ":0", .argumentPlatform = "linuxfb"},
                              "platforma Qt nie znalazła ekranu", "orvik"),
              Temat + "nie udało się połączyć z sesją graficzną (QT_QPA_PLATFORM=xcb, DISPLAY=:0, -platform linuxfb): "
                      "platforma Qt nie znalazła ekranu" + Uruchom);
    EXPECT_EQ(LiniaBrakuSesji({.display = ":0"}, {}, "orvik"),
              Temat + "nie udało się połączyć z sesją graficzną (DISPLAY=:0)" + Uruchom);
}

} // namespace
} // namespace orvik::test
