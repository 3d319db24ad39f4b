#pragma once
// Small settings files of a few lines of text in the program's code page: read with CR LF or LF
// line ends, written through the safe replace. A save puts what changed into its own lines and
// keeps every other byte as it was read, the lines past those the program knows included.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvik {

class TekstPliku {
public:
    // Line k as UTF-8 without control characters, cut at a NUL; empty past the last line.
    std::string linia(std::size_t k) const;
    std::size_t liczbaLinii() const { return linie_.size(); }
    // Line k then reads `tekst`: a line that reads so already keeps its bytes; lines missing
    // before it are added empty, each ended by CR LF as the program writes them.
    void zmien(std::size_t k, const std::string& tekst);
    // The lines read, without the part of a long file that was left unread.
    std::string bajty() const;
    // Nothing at all stood at the file's path when it was read: no file, no link.
    bool brak() const { return brak_; }
    // The file was there but could not be read: what it holds is unknown, so it is never written.
    bool nieczytelny() const { return nieczytelny_; }

    static TekstPliku ZBajtow(const std::string& bajty);
    static TekstPliku Brak();
    static TekstPliku Nieczytelny();

private:
    friend TekstPliku WczytajTekstPliku(const std::filesystem::path& plik, std::size_t linie);
    friend void ZapiszTekstPliku(const std::filesystem::path& plik, const TekstPliku& przeczytany, const TekstPliku& nowy,
                                 std::size_t linie);

    struct Linia {
        std::string tresc; // cp1250, without its end
        std::string koniec; // "\r\n", "\n", or empty for a last line the file ends in
    };
    std::vector<Linia> linie_;
    // The size of a file longer than the reader takes: the lines read are followed by a part left unread.
    std::optional<std::uintmax_t> rozmiarDlugiegoPliku_;
    bool brak_ = false;
    bool nieczytelny_ = false;
};

// The file as it stands. Nothing at its path reads as TekstPliku::Brak(), a link to nothing as an
// empty file. A file longer than a few lines of settings can be is read up to its last whole line
// within that bound, provided its first `linie` lines lie there; the rest stays unread. Anything
// else that cannot be read (no regular file, such lines too long, not readable) raises EInOutError.
TekstPliku WczytajTekstPliku(const std::filesystem::path& plik, std::size_t linie);

// Writes `nowy` over the file that was read as `przeczytany`, only when their bytes differ; the
// part of a long file left unread follows as the file holds it. A link to nothing (a share not
// mounted), a file that could not be read, and a long file changed since it was read are not
// written: that raises EInOutError saying the data were not saved, as any failed write raises it;
// the old file then stays whole. Nor is a file whose first `linie` lines, the ones its reader is
// given, would not lie within the reader's bound (EFileTooLargeError).
void ZapiszTekstPliku(const std::filesystem::path& plik, const TekstPliku& przeczytany, const TekstPliku& nowy,
                      std::size_t linie);

} // namespace orvik
