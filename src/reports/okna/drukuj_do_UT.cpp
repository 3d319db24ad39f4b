#include "reports/okna/drukuj_do_UT.h"

#include "platform/spreadsheet/SheetNames.h"
#include "platform/spreadsheet/SpreadsheetErrors.h"
#include "platform/ui/KlawiszeFormy.h"
#include "reports/arkusz/ArkuszUT.h"

#include <algorithm>
#include <vector>

namespace orvik {

TDrukujDoUT* DrukujDoUT = nullptr;

using namespace drukuj_do_UT;

namespace {

// The appendix sheets the export knows, in the order they are listed.
const char* const nazwyZakladek[] = {
    "zał_stan_istn", "zał_w1", "zał_w2", "zał_w3", "zał_w4",  "zał_w5",  "zał_w6",
    "zał_w7",        "zał_w8", "zał_w9", "zał_w10", "zał_w11", "zał_w12",
};

void Blad(const std::string& tekst) { ShowMessage(" - Błąd", tekst, MsgIcon::Error); }
void Informacja(const std::string& tekst) { ShowMessage("", tekst, MsgIcon::Information); }

// A private instance, or nothing after the user was told why.
std::unique_ptr<Spreadsheet> UruchomArkusz()
{
    try {
        return Services::spreadsheets().start();
    } catch (const ESpreadsheetNotInstalled&) {
        Blad("Nie udało się utworzyć aplikacji LibreOffice Calc");
    } catch (const ESpreadsheetStartFailed&) {
        Blad("Nie udało się nawiązać połączenia z aplikacją LibreOffice Calc");
    }
    return nullptr;
}

// The workbook, or nothing after the user was told and the instance quit.
std::unique_ptr<Workbook> OtworzSkoroszyt(Spreadsheet& arkusz, const std::string& sciezka)
{
    try {
        return arkusz.open(sciezka);
    } catch (const EWorkbookOpenFailed&) {
        Blad("Nie udało się otworzyć pliku " + sciezka);
    }
    arkusz.quit();
    return nullptr;
}

// The known sheets that are visible, in the order of the known names.
std::vector<std::string> ZakladkiDoWyboru(const std::vector<SheetEntry>& zakladki)
{
    std::vector<std::string> wybor;
    for (const char* nazwa : nazwyZakladek) {
        const auto znaleziona = std::find_if(zakladki.begin(), zakladki.end(),
                                             [&](const SheetEntry& z) { return SameSheetName(z.name, nazwa); });
        if (znaleziona != zakladki.end() && znaleziona->visible) wybor.emplace_back(nazwa);
    }
    return wybor;
}

// The hourglass for the time of the write; the cursor from before comes back on every way out.
class Klepsydra {
public:
    Klepsydra() : dawny_(ScreenCursor()) { SetScreenCursor(crHourGlass); }
    ~Klepsydra() { SetScreenCursor(dawny_); }
    Klepsydra(const Klepsydra&) = delete;
    Klepsydra& operator=(const Klepsydra&) = delete;

private:
    TCursor dawny_;
};

// After a failure in the middle of writing: the workbook is closed unsaved and the instance quit.
// Their own failures (an instance that died) must not hide the first error.
void PorzucZapis(Workbook& skoroszyt, Spreadsheet& arkusz) noexcept
{
    try {
        skoroszyt.close();
    } catch (...) {
    }
    try {
        arkusz.quit();
    } catch (...) {
    }
}

} // namespace

const TabelaFormy& TDrukujDoUT::Tabela()
{
    static const TabelaFormy tabela = {
        {.nazwa = BitBtn1, .podpis = "Wybierz plik z audytem UT", .obszar = {8, 8, 325, 33}},
        {.nazwa = Za, .podpis = "Zakładka:", .obszar = {8, 52}},
        {.nazwa = ComboBoxUT, .obszar = {8, 68, 325, 21}, .cechy = ListaWyboru},
        {.nazwa = RadioGroup1, .podpis = "Rodzaj zakładki", .obszar = {8, 98, 325, 66},
         .elementy = {"stan istniejący", "wariant"}, .indeks = 0},
        {.nazwa = BitBtn2, .podpis = "Drukuj do wybranego pliku", .obszar = {8, 180, 325, 33}},
    };
    return tabela;
}

TDrukujDoUT::TDrukujDoUT(std::unique_ptr<PolaOkna> polaGlownegoOkna)
    : TForm("DrukujDoUT"),
      OpenDialogUT{"ORVIK - wybierz plik z audytem UT", "Plik MS Excel z audytem UT (*.xls)|*.xls", "xls", "", ""},
      polaGlownegoOkna_(std::move(polaGlownegoOkna))
{
    SetCaption("ORVIK - drukuj do iRu UT");
    SetBorderStyle(bsDialog);
    SetPosition(poMainFormCenter);
    SetClientSize(341, 222);
    ZbudujFormularz(*this, *this, Tabela());
    Kontrolka(*this, BitBtn1)->OnClick = [this] { BitBtn1Click(); };
    Kontrolka(*this, BitBtn2)->OnClick = [this] { BitBtn2Click(); };
    OnActivate = [this] { FormActivate(); };
    ZamykajKlawiszemEscape(*this);
}

void TDrukujDoUT::FormActivate()
{
    nazwaPlikuUT.clear();
    Kontrolka(*this, ComboBoxUT)->Items().Clear();
    Kontrolka(*this, ComboBoxUT)->SetItemIndex(-1);
    Kontrolka(*this, RadioGroup1)->SetItemIndex(0);
}

void TDrukujDoUT::BitBtn1Click()
{
    TComboBox& lista = *Kontrolka(*this, ComboBoxUT);
    lista.Items().Clear();
    Informacja("Upewnij się, że na tym komputerze jest zainstalowany program LibreOffice Calc oraz ze wszystkie "
               "pliki utworzone w programie LibreOffice Calc są aktualnie zamknięte.");
    const auto arkusz = UruchomArkusz();
    if (!arkusz) return;
    const auto wybrany = Services::files().openFile(OpenDialogUT);
    if (!wybrany) {
        arkusz->quit();
        return;
    }
    nazwaPlikuUT = *wybrany;
    const auto skoroszyt = OtworzSkoroszyt(*arkusz, nazwaPlikuUT);
    if (!skoroszyt) return;
    for (const std::string& nazwa : ZakladkiDoWyboru(skoroszyt->sheets())) lista.Items().Add(nazwa);
    skoroszyt->close();
    Informacja("Przed wyeksportowaniem danych do iRu UT radzimy wykonać kopię zapasową pliku z audytem UT. "
               "Pamiętaj także o wyborze zakładki, do której drukowane będą dane.");
    arkusz->quit();
}

void TDrukujDoUT::BitBtn2Click()
{
    const std::string nazwaZakladki = Kontrolka(*this, ComboBoxUT)->Text();
    if (nazwaZakladki.empty()) {
        Blad("Nie wybrałeś zakładki, do której mają być drukowane dane");
        return;
    }
    const PoczatkiBlokow p = PoczatkiBlokowUT(Kontrolka(*this, RadioGroup1)->ItemIndex());
    const auto arkusz = UruchomArkusz();
    if (!arkusz) return;
    const auto skoroszyt = OtworzSkoroszyt(*arkusz, nazwaPlikuUT);
    if (!skoroszyt) return;
    Worksheet* zakladka = nullptr;
    try {
        zakladka = &skoroszyt->worksheet(nazwaZakladki);
    } catch (const EWorksheetNotFound&) {
        Blad("Plik " + nazwaPlikuUT + " nie zawiera odkrytej zakładki o nazwie " + nazwaZakladki);
        skoroszyt->close();
        arkusz->quit();
        return;
    }
    {
        const Klepsydra klepsydra;
        try {
            DrukujArkuszUT(*polaGlownegoOkna_, *zakladka, p);
            skoroszyt->save();
        } catch (...) {
            PorzucZapis(*skoroszyt, *arkusz);
            throw;
        }
        skoroszyt->close();
        arkusz->quit();
    }
    Informacja("Operacja eksportu danych do iRu UT została pomyślnie zakończona.");
}

} // namespace orvik
