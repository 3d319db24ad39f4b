#include "platform/base/PlikTekstowy.h"

#include "platform/base/Cp1250.h"
#include "platform/base/Errors.h"
#include "platform/base/RegularFile.h"
#include "platform/base/SafeReplace.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <system_error>

namespace orvik {

std::string TekstPliku::linia(std::size_t k) const { return k < linie_.size() ? Cp1250FieldToUtf8(linie_[k].tresc) : ""; }

void TekstPliku::zmien(std::size_t k, const std::string& tekst)
{
    while (linie_.size() <= k) {
        if (!linie_.empty() && linie_.back().koniec.empty()) linie_.back().koniec = "\r\n";
        linie_.push_back({"", "\r\n"});
    }
    if (linia(k) != tekst) linie_[k].tresc = Utf8ToCp1250(tekst);
}

std::string TekstPliku::bajty() const
{
    std::string bajty;
    for (const Linia& l : linie_) bajty += l.tresc + l.koniec;
    return bajty;
}

TekstPliku TekstPliku::ZBajtow(const std::string& bajty)
{
    TekstPliku tekst;
    std::size_t poczatek = 0;
    while (poczatek < bajty.size()) {
        const std::size_t lf = bajty.find('\n', poczatek);
        const std::size_t koniec = lf == std::string::npos ? bajty.size() : lf + 1;
        std::size_t dlugosc = (lf == std::string::npos ? bajty.size() : lf) - poczatek;
        if (lf != std::string::npos && dlugosc > 0 && bajty[lf - 1] == '\r') --dlugosc;
        tekst.linie_.push_back({bajty.substr(poczatek, dlugosc), bajty.substr(poczatek + dlugosc, koniec - poczatek - dlugosc)});
        poczatek = koniec;
    }
    return tekst;
}

TekstPliku TekstPliku::Brak()
{
    TekstPliku tekst;
    tekst.brak_ = true;
    return tekst;
}

TekstPliku TekstPliku::Nieczytelny()
{
    TekstPliku tekst;
    tekst.nieczytelny_ = true;
    return tekst;
}

namespace {

bool LinkDoNiczego(const std::filesystem::path& plik)
{
    std::error_code blad;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(plik, blad)) &&
           std::filesystem::status(plik, blad).type() == std::filesystem::file_type::not_found;
}

std::string TekstNieZapisano(const std::filesystem::path& plik, const std::string& powod)
{
    return SaveFailureText(plik, powod) + " Dane nie zostały zapisane.";
}

[[noreturn]] void NieZapisano(const std::filesystem::path& plik, const std::string& powod)
{
    throw EInOutError(TekstNieZapisano(plik, powod));
}

// A few lines of settings: what lies past this is kept, not read.
constexpr std::uintmax_t NajwiecejBajtow = 1 << 20;

// Whether the reader takes the first `linie` lines of a file of `rozmiar` bytes that begins with
// `poczatek`: the whole file lies within the bound, or those lines end within it. The one rule of
// the reader and the writer, so that no save makes a file its reader refuses.
bool LinieWGranicy(std::string_view poczatek, std::uintmax_t rozmiar, std::size_t linie)
{
    if (rozmiar <= NajwiecejBajtow) return true;
    const std::string_view wGranicy = poczatek.substr(0, NajwiecejBajtow);
    return static_cast<std::size_t>(std::count(wGranicy.begin(), wGranicy.end(), '\n')) >= linie;
}

} // namespace

TekstPliku WczytajTekstPliku(const std::filesystem::path& plik, std::size_t linie)
{
    std::error_code blad;
    if (std::filesystem::symlink_status(plik, blad).type() == std::filesystem::file_type::not_found)
        return TekstPliku::Brak();
    if (LinkDoNiczego(plik)) return {};
    const std::vector<std::uint8_t> bajty = ReadRegularFilePrefix(plik, NajwiecejBajtow + 1);
    if (bajty.size() <= NajwiecejBajtow) return TekstPliku::ZBajtow(std::string(bajty.begin(), bajty.end()));

    // Cut after the last whole line within the bound.
    const std::string poczatek(bajty.begin(), bajty.begin() + NajwiecejBajtow);
    const std::uintmax_t rozmiar = std::filesystem::file_size(plik, blad);
    if (blad || !LinieWGranicy(poczatek, rozmiar, linie))
        throw EInOutError("Nie można odczytać pliku \"" + plik.string() + "\": plik jest za duży.");
    const std::size_t lf = poczatek.rfind('\n'); // npos only when no line is asked for: then nothing is read
    TekstPliku tekst = TekstPliku::ZBajtow(poczatek.substr(0, lf + 1));
    tekst.rozmiarDlugiegoPliku_ = rozmiar;
    return tekst;
}

void ZapiszTekstPliku(const std::filesystem::path& plik, const TekstPliku& przeczytany, const TekstPliku& nowy,
                      std::size_t linie)
{
    const std::string bajty = nowy.bajty();
    if (bajty == przeczytany.bajty()) return;
    // What the file holds is not known: anything written would replace it.
    if (przeczytany.nieczytelny()) NieZapisano(plik, "nie udało się go odczytać przy uruchomieniu programu");
    // The link is the user's: it may lead to a share that is mounted later.
    if (LinkDoNiczego(plik))
        NieZapisano(plik, "jest on dowiązaniem do pliku, którego nie ma (na przykład na niepodłączonym dysku)");
    const std::uintmax_t ogon =
        przeczytany.rozmiarDlugiegoPliku_ ? *przeczytany.rozmiarDlugiegoPliku_ - przeczytany.bajty().size() : 0;
    if (!LinieWGranicy(bajty, bajty.size() + ogon, linie))
        throw EFileTooLargeError(TekstNieZapisano(plik, "wiersze, które program z niego odczytuje, zajęłyby więcej niż "
                                                            + SizeText(NajwiecejBajtow) + ", a tak długich nie odczyta"));
    if (!przeczytany.rozmiarDlugiegoPliku_) return ReplaceFileSafely(plik, bajty);
    // The unread part is taken from the file as it stands now: it must still be the file that was read.
    try {
        ReplaceFileKeepingTail(plik, bajty, {przeczytany.bajty(), *przeczytany.rozmiarDlugiegoPliku_});
    } catch (const EFileChangedError&) {
        NieZapisano(plik, "zmienił się od uruchomienia programu");
    }
}

} // namespace orvik
