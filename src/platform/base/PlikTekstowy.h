#pragma once
// Small settings files of a few lines of text in the program's code page: read with CR LF or LF
// line ends, written through the safe replace. A save puts what changed into its own lines and
// keeps every other byte as it was read, the lines past those the program knows included.
#include <filesystem>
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
    std::string bajty() const;
    // Nothing at all stood at the file's path when it was read: no file, no link.
    bool brak() const { return brak_; }

    static TekstPliku ZBajtow(const std::string& bajty);
    static TekstPliku Brak();

private:
    struct Linia {
        std::string tresc; // cp1250, without its end
        std::string koniec; // "\r\n", "\n", or empty for a last line the file ends in
    };
    std::vector<Linia> linie_;
    bool brak_ = false;
};

// The file as it stands. Nothing at its path reads as TekstPliku::Brak(), a link to nothing as an
// empty file. Anything else that cannot be read whole (no regular file, too large, not readable)
// raises EInOutError.
TekstPliku WczytajTekstPliku(const std::filesystem::path& plik);

// Writes `nowy` over the file that was read as `przeczytany`, only when their bytes differ. A link
// to nothing (a share not mounted) is not replaced by a file: that raises EInOutError too, as any
// failed write does; the old file then stays whole.
void ZapiszTekstPliku(const std::filesystem::path& plik, const TekstPliku& przeczytany, const TekstPliku& nowy);

} // namespace orvik
