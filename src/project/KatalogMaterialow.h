#pragma once
// The insulation-material catalogue "MatDoc.dta": 112-byte records with no header, a material's
// name and its thermal conductivity as the conductivity edit shows it ("0,031"). The record
// number is the position in the file, and the lists of the optimisation window show the records
// in file order, which the catalogue keeps sorted by name. New materials arrive as files of the
// same records dropped into the folder "MatOpt" and are merged at start-up.
#include "platform/base/RecordBuffer.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvik {

struct TMaterialDocieplenia {
    static constexpr std::size_t RozmiarRekordu = 112;
    static constexpr std::size_t DlugoscNazwy = 100;
    static constexpr std::size_t DlugoscLambdy = 10;

    std::string nazwa;
    std::string lambda; // kept as typed: the optimisation reads it from the page's edit

    RecordBuffer zakoduj() const;
    static TMaterialDocieplenia odczytaj(const RecordBuffer& rekord);

    // A record the program could have written: lengths within their fields, a name, and a
    // conductivity that passes LambdaMaterialuPoprawna.
    static bool poprawny(const RecordBuffer& rekord);
};

// A conductivity a record of the catalogue may hold: at most 10 characters, a positive number
// that a 32-bit float holds. Looser than what a new material must pass (SprawdzNowyMaterial), so
// that a material the user's catalogue holds stays listed and survives every rewrite.
bool LambdaMaterialuPoprawna(const std::string& lambda);

enum class WadaMaterialu { Brak, ZlaNazwa, ZlaLambda };
// The one check of a material entering the catalogue, typed into "Dodaj Materiał" or read from an
// import file: a name of 1 to 100 characters, each one cp1250 defines, and a conductivity text of
// at most 10 characters that the optimisation takes (a 32-bit float within ZakresLambda, read as
// its own check reads it), so the lists never offer a material the optimisation refuses. Whether
// the name may stand beside one already there is the caller's rule: "Dodaj Materiał" refuses it,
// the import takes it with another conductivity (a maker's revised value).
WadaMaterialu SprawdzNowyMaterial(const TMaterialDocieplenia& material);

// One entry of the list: the material and the number of its record in the file.
struct PozycjaMaterialu {
    TMaterialDocieplenia material;
    std::int32_t numerRekordu;
};

// The catalogue's order: names as cp1250 bytes compared as unsigned codes, a prefix first, so
// upper case comes before lower case and letters with diacritics after the whole ASCII range.
bool NazwaPrzed(const std::string& a, const std::string& b);

class KatalogMaterialow {
public:
    // The most records the catalogue holds: its reader refuses a larger file unread, so every
    // writer stops there (far above any real catalogue).
    static constexpr std::size_t MaksLiczbaMaterialow = 100000;

    explicit KatalogMaterialow(std::filesystem::path plik);

    struct Lista {
        std::vector<PozycjaMaterialu> pozycje;
        // Damaged records left out of the list (a trailing partial record counts as one).
        std::size_t pominiete = 0;
    };
    // The sound records in file order, each with its record number; a missing file is created
    // empty. The others (damaged, or written by another version: a conductivity "0.035" with a
    // point, "0") are skipped and counted; the file is not touched.
    Lista wczytaj() const;
    // A list entry is taken only while its record is still the listed one: a sound record of the
    // listed name. Otherwise the file has changed since the list was read (another copy of the
    // program added or deleted a material, or the record was damaged): none is read.
    std::optional<TMaterialDocieplenia> czytaj(std::int32_t numerRekordu, const std::string& nazwa) const;

    // Every rewrite below goes through the safe replace (a failure raises EInOutError and leaves
    // the file whole) and carries every record it does not add or delete byte for byte, the ones
    // the list leaves out too; a trailing piece, no record, is dropped.

    // Rewrites the catalogue without that one record; false, nothing deleted, when the entry is
    // not the listed one any more.
    bool usun(std::int32_t numerRekordu, const std::string& nazwa) const;

    // Rewrites the catalogue sorted by name (equal names keep their order), every record moved whole.
    void sortuj() const;

    enum class WynikDodania { Dodano, NazwaIstnieje, ZlaNazwa, ZlaLambda, BazaPelna };
    struct Dodanie {
        WynikDodania wynik;
        std::int32_t numerRekordu = -1; // where the new material now stands
    };
    // Inserts the material before the first record whose name sorts after it. It must pass
    // SprawdzNowyMaterial (the conductivity is kept as typed); a name already listed is refused,
    // and so is any material once the catalogue holds MaksLiczbaMaterialow records, listed or not
    // (the file is not touched). `numerRekordu` is a place in the file, not in the list.
    Dodanie dodaj(const TMaterialDocieplenia& material) const;

    // The records of an import file the catalogue did not take, by why; they stay in that file.
    struct Nieprzyjete {
        std::size_t zlaLambda = 0;  // a conductivity SprawdzNowyMaterial refuses
        std::size_t zlaNazwa = 0;   // a name SprawdzNowyMaterial refuses
        std::size_t ponadLimit = 0; // sound, but the catalogue was full
        std::size_t ponadOdczyt = 0; // past the most records the catalogue holds: left unread
        std::size_t uszkodzone = 0;  // no record the program writes (a trailing piece counts as one)
        bool zadne() const { return zlaLambda + zlaNazwa + ponadLimit + ponadOdczyt + uszkodzone == 0; }
    };
    // What the import at start-up could not do, file by file (its name in the import folder).
    struct ProblemImportu {
        enum class Rodzaj {
            NiePrzeniesiony,
            Nieczytelny,
            NieZapisanoKatalogu,
            // The records not taken were written back alone into the file, the others are in the catalogue.
            Pozostawione,
            // The file could not be rewritten with the records not taken: it stays as it was, whole.
            NieZapisanoPozostawionych,
            PowtorzoneMaterialy,
        } rodzaj;
        std::filesystem::path plik;
        // The file a link in the import folder named (empty for a file): never written, never deleted.
        std::filesystem::path dowiazanieDo{};
        // PowtorzoneMaterialy: the materials not taken for being in the catalogue already, name and
        // conductivity alike; Pozostawione, NieZapisanoPozostawionych: the materials taken.
        std::size_t liczba = 0;
        Nieprzyjete nieprzyjete{}; // Pozostawione, NieZapisanoPozostawionych
        // Why, the system's reason in it: NiePrzeniesiony (the reason alone), Nieczytelny,
        // NieZapisanoKatalogu, NieZapisanoPozostawionych (a whole sentence naming the file).
        std::string opisBledu{};
        // Pozostawione from a link: the records not taken went into a new file in the link's place.
        bool dowiazanieZastapione = false;
    };
    // Merges every "*.dta" file of `folderImportu` into the catalogue. Each file is first renamed
    // out of the pattern (to "*.dta.imp", or "*.dta.2.imp" and on when that name is taken: no file
    // of the folder is ever replaced), so no file is ever merged twice: one that cannot be renamed
    // stays unread; a renamed one that is no regular file or cannot be read whole stays under its
    // new name with none of its records taken. A file of more records than the catalogue holds is
    // read as far as it could hold them, the rest counted and kept. Of one that is read, a sound record that passes
    // SprawdzNowyMaterial is taken while the catalogue has room, but for one the catalogue holds
    // already with the same name and the same conductivity text (or an earlier record of the import
    // brought): a file imported again adds nothing, while a maker's revised conductivity joins the
    // old one under its name. The records taken are merged with the catalogue's, sorted and written
    // once, with every record it held before; only then does each file read lose what went in: it
    // is deleted, or rewritten with the records not taken, byte for byte; when that rewrite fails
    // it stays whole. A link is never written through: it is deleted, or replaced by a new file of
    // the records not taken, and the file it names stays as it was. With no import file the
    // catalogue is not touched.
    std::vector<ProblemImportu> importuj(const std::filesystem::path& folderImportu) const;

private:
    std::vector<RecordBuffer> rekordy() const; // every whole record; the file is created empty when missing
    void zapisz(const std::vector<RecordBuffer>& rekordy) const;

    std::filesystem::path plik_;
};

} // namespace orvik
