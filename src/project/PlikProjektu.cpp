#include "project/PlikProjektu.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvik {

namespace {

// Closes the descriptor however the read ends.
class Deskryptor {
public:
    explicit Deskryptor(int fd) : fd_(fd) {}
    ~Deskryptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Deskryptor(const Deskryptor&) = delete;
    Deskryptor& operator=(const Deskryptor&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

[[noreturn]] void Odrzuc(const std::string& nazwa, const std::string& dlaczego)
{
    throw EInOutError("\"" + nazwa + "\": " + dlaczego);
}

int Otworz(const char* sciezka, int flagi) { return ::open(sciezka, flagi); }

void SprawdzWiersze(const WartosciProjektu& wartosci, const std::vector<bool>* obecne)
{
    const auto& pola = PolaProjektu();
    for (std::size_t i = 0; i < pola.size(); ++i) {
        if (pola[i].wlasciwosc != Wlasciwosc::WierszSiatki || (obecne && !(*obecne)[i])) continue;
        const std::int32_t wiersz = std::get<std::int32_t>(wartosci.at(i));
        // The variant tables have 14 rows.
        if (wiersz < 0 || wiersz > 13)
            throw EWierszPozaTabela("wiersz " + std::to_string(wiersz) + " poza tabelą " + TekstNazwy(pola[i].kontrolka));
    }
}

} // namespace

std::optional<std::uintmax_t> RozmiarPlikuProjektu(const std::string& nazwa)
{
    struct stat opis {};
    if (::stat(nazwa.c_str(), &opis) != 0 || !S_ISREG(opis.st_mode)) return std::nullopt;
    return static_cast<std::uintmax_t>(opis.st_size);
}

RecordBuffer detail::CzytajRekord(const std::string& nazwa, std::size_t rozmiar,
                                  const std::function<int(const char*, int)>& otworz)
{
    // Never opened unless it is a regular file: a pipe would block, a folder cannot be read.
    if (!RozmiarPlikuProjektu(nazwa)) Odrzuc(nazwa, "brak zwykłego pliku");
    // Non-blocking, so a pipe put in its place after the check cannot hang the program; the open
    // descriptor is checked again.
    const Deskryptor plik(otworz(nazwa.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (plik.fd() < 0) Odrzuc(nazwa, "nie można otworzyć pliku");
    struct stat opis {};
    if (::fstat(plik.fd(), &opis) != 0 || !S_ISREG(opis.st_mode)) Odrzuc(nazwa, "brak zwykłego pliku");

    std::vector<std::uint8_t> bajty(rozmiar);
    std::size_t przeczytane = 0;
    while (przeczytane < bajty.size()) {
        const ssize_t n = ::read(plik.fd(), bajty.data() + przeczytane, bajty.size() - przeczytane);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Odrzuc(nazwa, "błąd odczytu");
        if (n == 0) Odrzuc(nazwa, "plik jest krótszy niż projekt");
        przeczytane += static_cast<std::size_t>(n);
    }
    return RecordBuffer(std::move(bajty));
}

RecordBuffer detail::CzytajRekordProjektu(const std::string& nazwa, const std::function<int(const char*, int)>& otworz)
{
    try {
        return CzytajRekord(nazwa, RozmiarProjektu, otworz);
    } catch (const EInOutError& e) {
        throw EPlikProjektu(e.what());
    }
}

RecordBuffer CzytajRekordProjektu(const std::string& nazwa) { return detail::CzytajRekordProjektu(nazwa, Otworz); }

void SprawdzWartosciProjektu(const WartosciProjektu& wartosci) { SprawdzWiersze(wartosci, nullptr); }

void SprawdzWartosciProjektu(const ProjektOdczytany& projekt) { SprawdzWiersze(projekt.wartosci, &projekt.obecne); }

WartosciProjektu WczytajWartosciProjektu(const std::string& nazwa)
{
    WartosciProjektu wartosci = OdkodujProjekt(CzytajRekordProjektu(nazwa));
    SprawdzWartosciProjektu(wartosci);
    return wartosci;
}

ProjektOdczytany WczytajProjektZPliku(const std::string& nazwa, UkladProjektu uklad)
{
    if (uklad == UkladProjektu::Biezacy) return ProjektBiezacy(WczytajWartosciProjektu(nazwa));
    ProjektOdczytany projekt = OdkodujUklad(uklad, detail::CzytajRekord(nazwa, Opis(uklad).rozmiar, Otworz));
    SprawdzWartosciProjektu(projekt);
    return projekt;
}

} // namespace orvik
