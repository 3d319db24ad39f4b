#include "main/SondyMaszyny.h"

#include "platform/services/WtyczkiPlatformy.h"

#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace orvik {
namespace {

// While it lives, what the process writes to stderr goes into a file of its own: libxcb writes a
// refusing server's reason there, in English, and the program says it in its own words.
class ZatrzymanyStderr {
public:
    ZatrzymanyStderr()
    {
        std::fflush(stderr);
        plik_ = ::memfd_create("orvik-stderr", MFD_CLOEXEC);
        if (plik_ >= 0) kopia_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (kopia_ >= 0) ::dup2(plik_, STDERR_FILENO);
    }
    ~ZatrzymanyStderr()
    {
        Przywroc();
        if (plik_ >= 0) ::close(plik_);
    }
    ZatrzymanyStderr(const ZatrzymanyStderr&) = delete;
    ZatrzymanyStderr& operator=(const ZatrzymanyStderr&) = delete;

    // Gives stderr back; true when something was written meanwhile.
    bool Przywroc()
    {
        if (kopia_ < 0) return false;
        ::dup2(kopia_, STDERR_FILENO);
        ::close(kopia_);
        kopia_ = -1;
        struct stat stan {};
        return ::fstat(plik_, &stan) == 0 && stan.st_size > 0;
    }

private:
    int plik_ = -1;
    int kopia_ = -1;
};

} // namespace

std::set<std::string> SondyMaszyny::Wtyczki(const std::string& katalog) { return KluczeWtyczekPlatformy(katalog); }

// Connects as Qt's X platform does: libxcb on the display's name.
OdpowiedzSerwera SondyMaszyny::SerwerX(const std::string& ekran)
{
    ZatrzymanyStderr stderrX;
    xcb_connection_t* polaczenie = xcb_connect(ekran.c_str(), nullptr);
    const int blad = xcb_connection_has_error(polaczenie);
    xcb_disconnect(polaczenie);
    // A server that answered and refused the client gave its reason; nobody there gives none.
    const bool powodSerwera = stderrX.Przywroc();
    switch (blad) {
    case 0: return {OdpowiedzSerwera::Jest};
    case XCB_CONN_ERROR: return {powodSerwera ? OdpowiedzSerwera::Odmowil : OdpowiedzSerwera::NieOdpowiada};
    case XCB_CONN_CLOSED_PARSE_ERR: return {OdpowiedzSerwera::ZlaNazwa};
    case XCB_CONN_CLOSED_INVALID_SCREEN: return {OdpowiedzSerwera::BrakEkranu};
    default: return {OdpowiedzSerwera::Inny, blad};
    }
}

OdpowiedzSerwera SondyMaszyny::Kompozytor(const std::string& gniazdo)
{
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    if (gniazdo.size() >= sizeof adres.sun_path) return {OdpowiedzSerwera::Inny, ENAMETOOLONG};
    std::memcpy(adres.sun_path, gniazdo.c_str(), gniazdo.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return {OdpowiedzSerwera::Inny, errno};
    const int wynik = ::connect(fd, reinterpret_cast<const sockaddr*>(&adres), sizeof adres);
    const int blad = errno;
    ::close(fd);
    if (wynik == 0) return {OdpowiedzSerwera::Jest};
    switch (blad) {
    case ENOENT:
    case ECONNREFUSED:
    case ENOTDIR: return {OdpowiedzSerwera::NieOdpowiada};
    case EACCES:
    case EPERM: return {OdpowiedzSerwera::BrakDostepu};
    default: return {OdpowiedzSerwera::Inny, blad};
    }
}

} // namespace orvik
