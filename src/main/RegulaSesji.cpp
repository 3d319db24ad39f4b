#include "main/RegulaSesji.h"

#include "platform/services/ProgramInfo.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

namespace orvik {
namespace {

std::string Zmienna(const char* nazwa)
{
    const char* wartosc = std::getenv(nazwa);
    return wartosc != nullptr ? wartosc : "";
}

std::string Male(std::string tekst)
{
    std::transform(tekst.begin(), tekst.end(), tekst.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tekst;
}

// The entries of a list as Qt takes it ("wayland;xcb"), in Qt's order of trying them, each with
// its options ("offscreen:size=...").
std::vector<std::string> Wpisy(const std::string& lista)
{
    std::vector<std::string> wpisy;
    std::istringstream strumien(lista);
    std::string wpis;
    while (std::getline(strumien, wpis, ';'))
        if (!wpis.empty()) wpisy.push_back(wpis);
    return wpisy;
}

// The platform an entry names, without its options.
std::string Nazwa(const std::string& wpis) { return wpis.substr(0, wpis.find(':')); }

// What stands in the way of one platform: a setting missing, or a reason; neither when it is usable.
struct Przeszkoda {
    std::string zmienna;
    std::string powod;
    bool Brak() const { return zmienna.empty() && powod.empty(); }
};

std::string PowodX(const OdpowiedzSerwera& odpowiedz, const std::string& ekran)
{
    switch (odpowiedz.stan) {
    case OdpowiedzSerwera::Jest: return {};
    case OdpowiedzSerwera::NieOdpowiada:
    case OdpowiedzSerwera::BrakDostepu: return "żaden serwer X nie odpowiada na ekranie " + ekran;
    case OdpowiedzSerwera::Odmowil:
        return "serwer X ekranu " + ekran + " odmówił połączenia (zwykle z braku klucza dostępu do ekranu, XAUTHORITY)";
    case OdpowiedzSerwera::ZlaNazwa: return "niepoprawna nazwa ekranu X: " + ekran;
    case OdpowiedzSerwera::BrakEkranu: return "serwer X nie ma ekranu " + ekran;
    case OdpowiedzSerwera::Inny: break;
    }
    return "błąd połączenia z serwerem X ekranu " + ekran + " (kod " + std::to_string(odpowiedz.kod) + ")";
}

std::string PowodWayland(const OdpowiedzSerwera& odpowiedz, const std::string& gniazdo)
{
    switch (odpowiedz.stan) {
    case OdpowiedzSerwera::Jest: return {};
    case OdpowiedzSerwera::BrakDostepu: return "brak dostępu do gniazda kompozytora Wayland " + gniazdo;
    case OdpowiedzSerwera::Inny:
        return "błąd połączenia z kompozytorem Wayland na gnieździe " + gniazdo + " (kod " +
               std::to_string(odpowiedz.kod) + ")";
    default: break;
    }
    return "żaden kompozytor Wayland nie odpowiada na gnieździe " + gniazdo;
}

class Ocena {
public:
    Ocena(const SrodowiskoSesji& srodowisko, SondySesji& sondy) : s_(srodowisko), sondy_(sondy) {}

    // Read once, and only when a platform got as far as its plugin.
    const std::set<std::string>& Wtyczki()
    {
        if (!wtyczki_) {
            const std::string katalog = s_.argumentKatalogWtyczek.empty() ? s_.katalogWtyczek : s_.argumentKatalogWtyczek;
            wtyczki_ = sondy_.Wtyczki(katalog);
        }
        return *wtyczki_;
    }

    // The server first, then Qt's plugin: what a session lacks is the same on every machine,
    // whichever plugins it has.
    Przeszkoda Platformy(const std::string& nazwa)
    {
        Przeszkoda przeszkoda;
        const std::string klucz = Male(nazwa);
        if (klucz == "xcb") przeszkoda = X();
        else if (klucz.starts_with("wayland")) przeszkoda = Wayland();
        if (przeszkoda.Brak() && !Wtyczki().contains(klucz))
            przeszkoda.powod = "Qt nie ma wtyczki platformy " + nazwa + (klucz == "wayland" ? " (pakiet qt6-wayland)" : "");
        return przeszkoda;
    }

private:
    Przeszkoda X()
    {
        const std::string ekran = s_.argumentEkran.empty() ? s_.display : s_.argumentEkran;
        if (ekran.empty()) return {"DISPLAY", {}};
        return {{}, PowodX(sondy_.SerwerX(ekran), ekran)};
    }

    // The compositor's socket, found as the Wayland client library finds it: WAYLAND_DISPLAY
    // ("wayland-0" when unset) in XDG_RUNTIME_DIR, or a path of its own.
    Przeszkoda Wayland()
    {
        if (!s_.waylandSocket.empty()) return {};
        const std::string nazwa = s_.waylandDisplay.empty() ? "wayland-0" : s_.waylandDisplay;
        if (nazwa.front() != '/' && s_.xdgRuntimeDir.empty())
            return {s_.waylandDisplay.empty() ? "WAYLAND_DISPLAY" : "XDG_RUNTIME_DIR", {}};
        const std::string gniazdo = nazwa.front() == '/' ? nazwa : s_.xdgRuntimeDir + "/" + nazwa;
        const OdpowiedzSerwera odpowiedz = sondy_.Kompozytor(gniazdo);
        // Without WAYLAND_DISPLAY only the default socket was tried: nobody there means the
        // variable is what is missing.
        if (s_.waylandDisplay.empty() && odpowiedz.stan != OdpowiedzSerwera::Jest) return {"WAYLAND_DISPLAY", {}};
        return {{}, PowodWayland(odpowiedz, gniazdo)};
    }

    const SrodowiskoSesji& s_;
    SondySesji& sondy_;
    std::optional<std::set<std::string>> wtyczki_;
};

std::string Temat() { return nazwaProgramu + " - brak sesji graficznej: "; }

std::string JakUruchomic(const std::string& program)
{
    return ". Uruchom program w sesji graficznej (na pulpicie): " + program;
}

// The settings that named the session, for the user to check.
std::string Ustawienia(const SrodowiskoSesji& s)
{
    std::string ustawione;
    const auto dodaj = [&](const std::string& nazwa, const std::string& wartosc, const char* znak) {
        if (wartosc.empty()) return;
        ustawione += (ustawione.empty() ? "" : ", ") + nazwa + znak + wartosc;
    };
    dodaj("QT_QPA_PLATFORM", s.qtQpaPlatform, "=");
    dodaj("DISPLAY", s.display, "=");
    dodaj("WAYLAND_DISPLAY", s.waylandDisplay, "=");
    dodaj("-platform", s.argumentPlatform, " ");
    dodaj("-display", s.argumentEkran, " ");
    return ustawione.empty() ? "" : " (" + ustawione + ")";
}

const std::string NieUdaloSie = "nie udało się połączyć z sesją graficzną";

} // namespace

SrodowiskoSesji CzytajSrodowiskoSesji(int argc, char** argv)
{
    SrodowiskoSesji s{.qtQpaPlatform = Zmienna("QT_QPA_PLATFORM"),
                      .display = Zmienna("DISPLAY"),
                      .waylandDisplay = Zmienna("WAYLAND_DISPLAY"),
                      .waylandSocket = Zmienna("WAYLAND_SOCKET"),
                      .xdgSessionType = Zmienna("XDG_SESSION_TYPE"),
                      .xdgRuntimeDir = Zmienna("XDG_RUNTIME_DIR"),
                      .katalogWtyczek = Zmienna("QT_QPA_PLATFORM_PLUGIN_PATH")};
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with("--")) argument.remove_prefix(1);
        if (argument == "-platform") s.argumentPlatform = argv[++i];
        else if (argument == "-display") s.argumentEkran = argv[++i];
        else if (argument == "-platformpluginpath") s.argumentKatalogWtyczek = argv[++i];
    }
    return s;
}

WynikSesji RegulaSesji(const SrodowiskoSesji& s, SondySesji& sondy, const std::string& program)
{
    Ocena ocena(s, sondy);
    std::string lista = s.argumentPlatform.empty() ? s.qtQpaPlatform : s.argumentPlatform;
    if (lista.empty()) {
        const bool wayland = !s.waylandDisplay.empty() || s.xdgSessionType == "wayland";
        lista = wayland ? "wayland;xcb" : "xcb";
    }
    WynikSesji wynik;
    std::vector<std::string> brakujace;
    std::vector<std::string> powody;
    for (const std::string& wpis : Wpisy(lista)) {
        const Przeszkoda przeszkoda = ocena.Platformy(Nazwa(wpis));
        if (przeszkoda.Brak()) {
            wynik.platformy += (wynik.platformy.empty() ? "" : ";") + wpis;
        } else if (!przeszkoda.zmienna.empty()) {
            if (std::find(brakujace.begin(), brakujace.end(), przeszkoda.zmienna) != brakujace.end()) continue;
            brakujace.push_back(przeszkoda.zmienna);
            // The missing settings are named together, where the first of them stood.
            if (brakujace.size() == 1) powody.emplace_back();
        } else if (std::find(powody.begin(), powody.end(), przeszkoda.powod) == powody.end()) {
            powody.push_back(przeszkoda.powod);
        }
    }
    if (!wynik.platformy.empty()) return wynik;
    std::string zmienne = "nie ustawiono zmiennej ";
    for (std::size_t i = 0; i < brakujace.size(); ++i) zmienne += (i > 0 ? " ani " : "") + brakujace[i];
    std::string opis;
    if (powody.size() == 1 && powody.front().empty()) {
        opis = zmienne;
    } else {
        for (const std::string& powod : powody) opis += (opis.empty() ? "" : "; ") + (powod.empty() ? zmienne : powod);
        opis = NieUdaloSie + Ustawienia(s) + ": " + (opis.empty() ? "nie wskazano żadnej platformy" : opis);
    }
    wynik.brak = Temat() + opis + JakUruchomic(program);
    return wynik;
}

std::string LiniaBrakuSesji(const SrodowiskoSesji& srodowisko, const std::string& opis, const std::string& program)
{
    return Temat() + NieUdaloSie + Ustawienia(srodowisko) + (opis.empty() ? "" : ": " + opis) + JakUruchomic(program);
}

} // namespace orvik
