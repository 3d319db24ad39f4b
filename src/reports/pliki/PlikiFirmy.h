#pragma once
// The company's data ("danefirmy.dta") and the business card's place on the title page
// ("paramloga.dta"): small text files in the program's directory.
#include "platform/base/PlikTekstowy.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvik {

struct DaneFirmy {
    std::string miejscowosc;
    std::string ulica;
    std::string telefon;
    std::string logo; // the picture's full path; empty: no logo
    std::string nazwa;

    bool operator==(const DaneFirmy&) const = default;
};

// The company's file as it was read: the fields, and the file's text for the save to build on.
struct PlikFirmy {
    DaneFirmy dane;
    TekstPliku tekst;
};

// Empty data when the file is missing or a link to nothing; lines it lacks read as empty. A file
// that cannot be read (no regular file, its five lines not within the bound of a few lines of
// settings, not readable) raises EInOutError: the caller then holds TekstPliku::Nieczytelny().
PlikFirmy WczytajPlikFirmy(const std::filesystem::path& plik);
// Only what differs from what was read: each changed field into its line, the rest of the file
// as it was, every line past the fifth of a long file included. Where there was no file, all five
// lines. A failure raises EInOutError and leaves the old file whole; a link to nothing and a file
// that could not be read stay as they are.
void ZapiszPlikFirmy(const std::filesystem::path& plik, const PlikFirmy& wczytany, const DaneFirmy& dane);

// The card's top-left corner in pixels of the page (96 per inch) and the logo's scale.
struct ParametryLoga {
    int x = 400;
    int y = 850;
    double skala = 1.0;

    bool operator==(const ParametryLoga&) const = default;
};

// The card moved by (dx, dy) pixels and the logo's scale changed by dSkala; the logo never
// shrinks below a tenth: at zero or less it would vanish or turn over.
void PrzesunWizytowke(ParametryLoga& parametry, int dx, int dy, double dSkala);

struct PlikParametrowLoga {
    // The defaults when the file is missing; none when it is there but cannot be read (its text
    // then TekstPliku::Nieczytelny()), a line is no number, or the card stands where no button
    // could have moved it: more than 100000 pixels (some 26 m) off the page's corner, or its logo
    // scaled to nothing or beyond a hundred times (the card then takes all three defaults).
    std::optional<ParametryLoga> parametry;
    TekstPliku tekst;
};
PlikParametrowLoga WczytajPlikParametrowLoga(const std::filesystem::path& plik);
// Only the values that differ from what was read, each into its line (the scale in the general
// form with a decimal comma: "1", "1,1"), the rest of the file as it was. Where there was no file,
// all three lines; over lines that were no card, all three once the card differs from the
// defaults it took. Failures as ZapiszPlikFirmy's: a file that could not be read is not written.
void ZapiszPlikParametrowLoga(const std::filesystem::path& plik, const PlikParametrowLoga& wczytany,
                              const ParametryLoga& parametry);

// What the card prints, in pixels: the logo stretched to its rectangle (when there is a picture),
// then its text lines.
struct WierszWizytowki {
    double y;
    std::string tekst;
};
struct UkladWizytowki {
    bool logo = false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double xTekstu = 0;
    std::vector<WierszWizytowki> wiersze;
};
// The lines follow each other 18 pixels apart below the logo: the name, the town, the street and
// the telephone, each only when the line before it printed and its own text is not blank.
UkladWizytowki UlozWizytowke(const ParametryLoga& parametry, const DaneFirmy& dane, int szerokoscLoga,
                             int wysokoscLoga);

} // namespace orvik
