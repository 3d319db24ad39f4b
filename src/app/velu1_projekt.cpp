// The menu "Projekty": New, Open and Save of the whole project, and opening a project by name.
// A file is read whole before anything in the windows changes, and saved through the safe replace,
// so neither a bad file nor a failed save loses the project on screen or on disk. The values are
// taken and written as they are: OBLICZ and the optimisation weigh them by the field's name.
#include "app/OknaProgramu.h"
#include "app/PrzywrocProjekt.h"
#include "app/velu1.h"
#include "app/velu1_projekt.h"
#include "app/velu1_wyczysc.h"
#include "optim/okna/velu15.h"
#include "optim/okna/velu5.h"
#include "platform/base/SafeReplace.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/UiErrors.h"
#include "platform/services/ProgramInfo.h"
#include "platform/services/Services.h"
#include "project/PlikProjektu.h"
#include "project/WypelnijProjekt.h"

#include <filesystem>

namespace orvik {

namespace {

const std::string TematZapisu = " - Zapis projektu";
const std::string TematOdczytu = " - Odczyt projektu";
const std::string PlikUszkodzony =
    "Podany plik nie zawiera projektu wykonanego w tym programie lub jest uszkodzony.";

FileDialogOptions OpcjeProjektu(const std::string& tytul, const std::string& ostatni)
{
    FileDialogOptions opcje;
    opcje.title = tytul;
    opcje.filter = "ORVIK Projekt (*.okp)|*.okp";
    opcje.defaultExt = "okp";
    opcje.fileName = ostatni;
    return opcje;
}

} // namespace

PoleceniaProjektu::PoleceniaProjektu(TForm1& okno, CzyszczenieProjektu& czyszczenie)
    : okno_(okno), czyszczenie_(czyszczenie)
{
}

void PoleceniaProjektu::PokazNazwePliku(const std::string& nazwaPliku)
{
    okno_.StatusBar1->SetSimpleText(nazwaPliku);
    okno_.SetCaption(nazwaProgramu + "     " + nazwaPliku);
}

void PoleceniaProjektu::Nowy()
{
    const MsgResult odpowiedz =
        ShowMessage(TematZapisu, "Czy chcesz zapisać projekt do pliku?", MsgIcon::Question, MsgButtons::YesNoCancel);
    if (odpowiedz == MsgResult::Cancel) return;
    // The user asked to keep the work: a save given up in its dialog clears nothing.
    if (odpowiedz == MsgResult::Yes && !ZapiszPlik()) return;
    czyszczenie_.WyczyscProjekt();
    okno_.PageControl1->SetActivePage(okno_.PageControl1->Pages(0));
}

bool PoleceniaProjektu::ZapiszPlik()
{
    const std::optional<std::string> plik =
        Services::files().saveFile(OpcjeProjektu("ORVIK - zapisz projekt do pliku", ostatniZapisany_));
    if (!plik) return false;
    ostatniZapisany_ = *plik;
    const RecordBuffer rekord = ZakodujProjekt(WypelnijProjekt(OknaProgramu(okno_, *Form5, *Form15)));
    // A failure reaches the default handler with the old file untouched.
    ReplaceFileSafely(*plik, rekord.bytes(), RozmiarProjektu);
    ShowMessage(TematZapisu, "Projekt został pomyślnie zapisany w pliku!", MsgIcon::Warning);
    PokazNazwePliku(*plik);
    return true;
}

std::optional<ProjektOdczytany> PoleceniaProjektu::CzytajPlikProjektu(const std::string& nazwaPliku)
{
    const UkladProjektu uklad = UkladDlaRozmiaru(RozmiarPlikuProjektu(nazwaPliku));
    if (uklad != UkladProjektu::Biezacy) {
        // The older layouts answer in the errors' own words, as the grid would for a stored row.
        try {
            return WczytajProjektZPliku(nazwaPliku, uklad);
        } catch (const EWierszPozaTabela&) {
            throw EInvalidGridOperation();
        }
    }
    try {
        return WczytajProjektZPliku(nazwaPliku, uklad);
    } catch (const EPlikProjektu&) {
    }
    ShowMessage(" - Błąd", PlikUszkodzony, MsgIcon::Error);
    return std::nullopt;
}

void PoleceniaProjektu::PokazProjekt(const std::string& nazwaPliku, const ProjektOdczytany& projekt, bool wyczysc)
{
    // Everything that can refuse the file has run: from here on nothing fails, so the windows
    // never hold part of one project and part of another.
    if (wyczysc) czyszczenie_.WyczyscProjekt();
    PrzywrocProjekt(okno_, *Form5, *Form15, projekt);
    const auto ostrzez = [](const char* wersja) {
        ShowMessage(" - Ostrzeżenie",
                    std::string("Wczytany projekt został utworzony w poprzedniej wersji (") + wersja + ") programu.",
                    MsgIcon::Warning);
    };
    switch (projekt.uklad) {
    case UkladProjektu::Wersja10:
        PokazNazwePliku(nazwaPliku);
        return ostrzez("1.0");
    case UkladProjektu::Wersja12:
        ostrzez("1.2");
        return PokazNazwePliku(nazwaPliku);
    default:
        // The layouts of 91772, 49492 and 49580 bytes open as the current one does, without a word
        // on their age.
        ShowMessage(TematOdczytu, "Projekt został pomyślnie odczytany z pliku!", MsgIcon::Warning);
        return PokazNazwePliku(nazwaPliku);
    }
}

void PoleceniaProjektu::OtworzPlik(const std::string& nazwaPliku)
{
    // The project dialogs start where it lies, as after a project opened through the open
    // dialog: that one proposes the file, the save dialog starts in its folder (a name ending in
    // "/" proposes a folder and no file).
    std::error_code blad;
    const std::filesystem::path sciezka = std::filesystem::absolute(nazwaPliku, blad);
    if (!blad) {
        ostatniOtwarty_ = sciezka.string();
        if (ostatniZapisany_.empty()) ostatniZapisany_ = (sciezka.parent_path() / "").string();
    }
    if (const auto wartosci = CzytajPlikProjektu(nazwaPliku)) PokazProjekt(nazwaPliku, *wartosci, false);
}

void PoleceniaProjektu::Otworz()
{
    const std::optional<std::string> plik =
        Services::files().openFile(OpcjeProjektu("ORVIK - otwórz projekt z pliku", ostatniOtwarty_));
    if (!plik) return;
    ostatniOtwarty_ = *plik;
    // Read first: a file that cannot be loaded leaves the project as it was.
    const auto wartosci = CzytajPlikProjektu(*plik);
    if (!wartosci) return;
    PokazProjekt(*plik, *wartosci, true);
}

} // namespace orvik
