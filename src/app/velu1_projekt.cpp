// The menu "Projekty": New, Open and Save of the whole project, and opening a project by name.
// A file is read and checked before anything in the windows changes, and saved through the safe
// replace, so neither a bad file nor a failed save loses the project on screen or on disk.
#include "app/OknaProgramu.h"
#include "app/PolaFormy.h"
#include "app/PrzywrocProjekt.h"
#include "app/SprawdzaneDane.h"
#include "app/velu1.h"
#include "app/velu1_projekt.h"
#include "app/velu1_stacje.h"
#include "app/velu1_walidacja.h"
#include "app/velu1_wyczysc.h"
#include "app/ZakresyProjektu.h"
#include "optim/obliczenia/SprawdzParametrow.h"
#include "optim/okna/velu15.h"
#include "optim/okna/velu5.h"
#include "platform/base/SafeReplace.h"
#include "platform/ui/Formularz.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/UiErrors.h"
#include "platform/services/ProgramInfo.h"
#include "platform/services/Services.h"
#include "project/PlikProjektu.h"
#include "project/PolaProjektu.h"
#include "project/WypelnijProjekt.h"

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
    const RecordBuffer rekord = ZakodujProjekt(WypelnijProjekt(OknaProgramu(okno_, *Form5, *Form15)));
    // Weighed as opening the file will weigh it, each text cut to its field: a value no building
    // has would leave a file that cannot be opened again. Nothing is asked or written then.
    const ProjektOdczytany zapis = ProjektBiezacy(OdkodujProjekt(rekord));
    if (const PoleProjektu* pole = PolePozaZakresem(zapis)) {
        OdrzucPoleZapisu(*pole, std::get<std::string>(zapis.wartosci[pole->numer]));
        return false;
    }
    const std::optional<std::string> plik =
        Services::files().saveFile(OpcjeProjektu("ORVIK - zapisz projekt do pliku", ostatniZapisany_));
    if (!plik) return false;
    ostatniZapisany_ = *plik;
    // A failure reaches the default handler with the old file untouched.
    ReplaceFileSafely(*plik, rekord.bytes());
    ShowMessage(TematZapisu, "Projekt został pomyślnie zapisany w pliku!", MsgIcon::Warning);
    PokazNazwePliku(*plik);
    return true;
}

void PoleceniaProjektu::OdrzucPoleZapisu(const PoleProjektu& pole, const std::string& tekst)
{
    constexpr int strona = 1; // "Dane do obliczeń" holds every ranged field of the main window
    switch (pole.forma) {
    case Forma::Form1:
        okno_.PageControl1->SetActivePageIndex(strona);
        if (pole.wlasciwosc == Wlasciwosc::Komorka) {
            okno_.Stacje().OdrzucKomorke(pole.kolumna, pole.wiersz);
            return;
        }
        if (const KrokSprawdzania* krok = KrokPola(pole.kontrolka)) {
            WalidacjaDanych& walidacja = okno_.Walidacja();
            walidacja.OdrzucTekstPola(*Kontrolka<TWinControl>(okno_, pole.kontrolka), tekst,
                                      walidacja.NazwaPolaKroku(*krok), strona);
        }
        return;
    case Forma::Form15:
        // The window is not shown now: the name alone tells where.
        if (const auto zakres = TForm15::ZakresPolaWentylacji(JakoKlasy<KlasaKontrolki::Edycja>(pole.kontrolka)))
            ShowMessage(" - Błędne dane", KomunikatBlednejWartosci(zakres->nazwa), MsgIcon::Warning);
        return;
    case Forma::Form5:
        // Reported by its partition, as the window's own check reports it.
        if (const std::optional<ParametrOkna> parametr = ParametrPolaOkna(pole.kontrolka)) {
            const PolaFormy pola(okno_);
            const TPrzegrodaDoOptymalizacji* slot = parametr->slot;
            ShowMessage(" - Błąd",
                        !slot ? KomunikatBleduEkonomicznego
                              : KomunikatBleduPrzegrody(*slot, slot->orientacja ? pola.tekst(*slot->orientacja) : "",
                                                        slot->opis ? pola.tekst(*slot->opis) : "", parametr->pole),
                        MsgIcon::Error);
        }
        return;
    }
}

std::optional<ProjektOdczytany> PoleceniaProjektu::CzytajPlikProjektu(const std::string& nazwaPliku)
{
    const UkladProjektu uklad = UkladDlaRozmiaru(RozmiarPlikuProjektu(nazwaPliku));
    std::optional<ProjektOdczytany> projekt;
    if (uklad != UkladProjektu::Biezacy) {
        // The older layouts answer in the errors' own words, as the grid would for a stored row.
        try {
            projekt = WczytajProjektZPliku(nazwaPliku, uklad);
        } catch (const EWierszPozaTabela&) {
            throw EInvalidGridOperation();
        }
    } else {
        try {
            projekt = WczytajProjektZPliku(nazwaPliku, uklad);
        } catch (const EPlikProjektu&) {
        }
    }
    // A value no building can have is refused with the file, in any layout.
    if (projekt && !PolePozaZakresem(*projekt)) return projekt;
    ShowMessage(" - Błąd", PlikUszkodzony, MsgIcon::Error);
    return std::nullopt;
}

void PoleceniaProjektu::PokazProjekt(const std::string& nazwaPliku, const ProjektOdczytany& projekt, bool wyczysc)
{
    bool odrzucony = false;
    {
        if (wyczysc) czyszczenie_.WyczyscProjekt();
        try {
            PrzywrocProjekt(okno_, *Form5, *Form15, projekt);
        } catch (const Error&) {
            if (projekt.uklad != UkladProjektu::Biezacy) throw;
            odrzucony = true;
        }
    }
    if (odrzucony) {
        ShowMessage(" - Błąd", PlikUszkodzony, MsgIcon::Error);
        return;
    }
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
    if (const auto wartosci = CzytajPlikProjektu(nazwaPliku)) PokazProjekt(nazwaPliku, *wartosci, false);
}

void PoleceniaProjektu::Otworz()
{
    const std::optional<std::string> plik =
        Services::files().openFile(OpcjeProjektu("ORVIK - otwórz projekt z pliku", ostatniOtwarty_));
    if (!plik) return;
    ostatniOtwarty_ = *plik;
    // Read and checked first: a file that cannot be loaded leaves the project as it was.
    const auto wartosci = CzytajPlikProjektu(*plik);
    if (!wartosci) return;
    PokazProjekt(*plik, *wartosci, true);
}

} // namespace orvik
