// The export window against the recording spreadsheet: what it asks of the spreadsheet, of the
// user and of the file dialog, in one sequence.
#include "reports/okna/drukuj_do_UT.h"

#include "KomorkiScenariusza.h"
#include "PolaEksportu.h"
#include "platform/spreadsheet/SpreadsheetErrors.h"
#include "support/Klawisz.h"
#include "support/UiTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <functional>
#include <unistd.h>

using namespace orvik;
using namespace orvik::test;

namespace {

const std::string plik = "/audyty/audyt UT.xls";
const std::string upewnijSie = "information ORVIK: Upewnij się, że na tym komputerze jest zainstalowany program "
                               "LibreOffice Calc oraz ze wszystkie pliki utworzone w programie LibreOffice Calc są "
                               "aktualnie zamknięte.";
const std::string kopiaZapasowa = "information ORVIK: Przed wyeksportowaniem danych do iRu UT radzimy wykonać kopię "
                                  "zapasową pliku z audytem UT. Pamiętaj także o wyborze zakładki, do której "
                                  "drukowane będą dane.";
const std::string sukces = "information ORVIK: Operacja eksportu danych do iRu UT została pomyślnie zakończona.";
const std::string dialog = "dialog ORVIK - wybierz plik z audytem UT | Plik MS Excel z audytem UT (*.xls)|*.xls | xls";

// Message boxes and file dialogs written into the spreadsheet's record, so one sequence shows
// what the export did in which order.
class KomunikatyWZapisie : public MessageService {
public:
    explicit KomunikatyWZapisie(RecordingSpreadsheet& zapis) : zapis_(zapis) {}
    MsgResult show(const std::string& caption, const std::string& text, MsgIcon icon, MsgButtons) override
    {
        zapis_.record(std::string(icon == MsgIcon::Information ? "information " : "error ") + caption + ": " + text);
        return MsgResult::Ok;
    }

private:
    RecordingSpreadsheet& zapis_;
};

class DialogiWZapisie : public FileDialogService {
public:
    explicit DialogiWZapisie(RecordingSpreadsheet& zapis) : zapis_(zapis) {}
    std::deque<std::string> sciezki;  // "" cancels

    std::optional<std::string> openFile(const FileDialogOptions& o) override
    {
        zapis_.record("dialog " + o.title + " | " + o.filter + " | " + o.defaultExt);
        if (sciezki.empty() || sciezki.front().empty()) return std::nullopt;
        const std::string sciezka = sciezki.front();
        sciezki.pop_front();
        return sciezka;
    }
    std::optional<std::string> saveFile(const FileDialogOptions&) override { return std::nullopt; }
    std::optional<std::string> openPicture(const FileDialogOptions&) override { return std::nullopt; }

private:
    RecordingSpreadsheet& zapis_;
};

RecordingSpreadsheet::Sheet Zakladka(const std::string& nazwa, bool widoczna = true)
{
    return {nazwa, widoczna, {{"A1", CellValue::ofText("Załącznik")}, {"L1", CellValue::ofNumber(10)}}};
}

class EksportUTTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        fake = services.spreadsheets;
        Services::install(std::make_unique<KomunikatyWZapisie>(*fake));
        auto dialogi = std::make_unique<DialogiWZapisie>(*fake);
        this->dialogi = dialogi.get();
        Services::install(std::move(dialogi));
        // The workbook's own order, with sheets the export does not know and a hidden one it does.
        fake->addWorkbook(plik, {Zakladka("Opis"), Zakladka("ZAŁ_W12"), Zakladka("zał_w2", false), Zakladka("zał_w1"),
                                 Zakladka("zał_stan_istn"), Zakladka("zał_w13")});
        okno = Application->CreateForm<TDrukujDoUT>(std::make_unique<PolaEksportu>(BudynekScenariusza()));
    }

    // Shows the window modally and does what the user does in it.
    void wOknie(const std::function<void()>& akcje)
    {
        Application->SetModalPump([&](TForm& forma) {
            akcje();
            forma.SetModalResult(mrCancel);
        });
        okno->ShowModal();
    }

    std::vector<std::string> lista() const
    {
        std::vector<std::string> pozycje;
        for (int i = 0; i < Kontrolka(*okno, drukuj_do_UT::ComboBoxUT)->Items().Count(); ++i) pozycje.push_back(Kontrolka(*okno, drukuj_do_UT::ComboBoxUT)->Items()[i]);
        return pozycje;
    }

    // The record from the last line that starts with this text.
    std::vector<std::string> od(const std::string& poczatek) const
    {
        const auto& l = fake->lines();
        const auto ostatnia = std::find_if(l.rbegin(), l.rend(), [&](const std::string& linia) {
            return linia.rfind(poczatek, 0) == 0;
        });
        if (ostatnia == l.rend()) return {};
        return {ostatnia.base() - 1, l.end()};
    }

    void wypisz(const std::string& zakladka, int rodzaj = 0)
    {
        dialogi->sciezki.push_back(plik);
        Kontrolka(*okno, drukuj_do_UT::BitBtn1)->UserClick();
        const auto& pozycje = Kontrolka(*okno, drukuj_do_UT::ComboBoxUT)->Items();
        for (int i = 0; i < pozycje.Count(); ++i)
            if (pozycje[i] == zakladka) Kontrolka(*okno, drukuj_do_UT::ComboBoxUT)->UserChoose(i);
        Kontrolka(*okno, drukuj_do_UT::RadioGroup1)->UserChoose(rodzaj);
    }

    RecordingSpreadsheet* fake = nullptr;
    DialogiWZapisie* dialogi = nullptr;
    TDrukujDoUT* okno = nullptr;
};

TEST_F(EksportUTTest, ListsTheVisibleKnownSheetsInTheirOwnOrder)
{
    wOknie([&] {
        dialogi->sciezki.push_back(plik);
        Kontrolka(*okno, drukuj_do_UT::BitBtn1)->UserClick();
        EXPECT_EQ(fake->lines(), (std::vector<std::string>{upewnijSie, "start", dialog, "open " + plik, "sheets", "close",
                                                           kopiaZapasowa, "quit"}));
        EXPECT_EQ(lista(), (std::vector<std::string>{"zał_stan_istn", "zał_w1", "zał_w12"}));
        EXPECT_EQ(Kontrolka(*okno, drukuj_do_UT::ComboBoxUT)->ItemIndex(), -1);
    });
}

// Escape closes the window from its list as from its buttons, and starts nothing; Return, with no
// default button, presses nothing.
TEST_F(EksportUTTest, EscapeClosesTheWindowAndReturnDoesNothing)
{
    for (const NazwaPola kontrolka : {NazwaPola(drukuj_do_UT::ComboBoxUT), NazwaPola(drukuj_do_UT::BitBtn2)}) {
        int czekania = 0;
        Application->SetModalPump([&](TForm&) {
            // Escape left the window open: it is closed with a result no key gives.
            if (++czekania == 3) return okno->SetModalResult(mrYes);
            dynamic_cast<TControl*>(okno->Nazwana(kontrolka))->EnsureWidget()->setFocus();
            NacisnijKlawisz(*okno, czekania == 1 ? Qt::Key_Return : Qt::Key_Escape);
        });
        EXPECT_EQ(okno->ShowModal(), mrCancel) << TekstNazwy(kontrolka);
        EXPECT_EQ(czekania, 2) << TekstNazwy(kontrolka);
        EXPECT_FALSE(okno->Visible());
    }
    EXPECT_EQ(fake->lines(), std::vector<std::string>{});
}

TEST_F(EksportUTTest, ListingThatStopsEarlyQuitsWhatItStarted)
{
    struct Przypadek {
        const char* nazwa;
        std::function<void()> przygotuj;
        std::string sciezka;
        std::vector<std::string> zapis;
    };
    const std::vector<Przypadek> przypadki = {
        {"cancelled dialog", [] {}, "", {upewnijSie, "start", dialog, "quit"}},
        {"not installed", [&] { fake->failOn("start", std::make_exception_ptr(ESpreadsheetNotInstalled())); }, plik,
         {upewnijSie, "start", "error ORVIK - Błąd: Nie udało się utworzyć aplikacji LibreOffice Calc"}},
        {"start failed",
         [&] { fake->failOn("start", std::make_exception_ptr(ESpreadsheetStartFailed("brak odpowiedzi"))); }, plik,
         {upewnijSie, "start", "error ORVIK - Błąd: Nie udało się nawiązać połączenia z aplikacją LibreOffice Calc"}},
        {"open failing", [] {}, "/audyty/brak.xls",
         {upewnijSie, "start", dialog, "open /audyty/brak.xls",
          "error ORVIK - Błąd: Nie udało się otworzyć pliku /audyty/brak.xls", "quit"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        wOknie([&] {
            dialogi->sciezki = {p.sciezka};
            p.przygotuj();
            const std::size_t poczatek = fake->lines().size();
            Kontrolka(*okno, drukuj_do_UT::BitBtn1)->UserClick();
            EXPECT_EQ(std::vector<std::string>(fake->lines().begin() + static_cast<long>(poczatek), fake->lines().end()),
                      p.zapis);
            EXPECT_EQ(lista(), std::vector<std::string>{});
        });
    }
}

TEST_F(EksportUTTest, WithNoSheetChosenTheSpreadsheetIsNotStarted)
{
    fake->addWorkbook(plik, {Zakladka("Opis"), Zakladka("zał_stan_istn", false)});
    wOknie([&] {
        wypisz("zał_stan_istn");
        EXPECT_EQ(lista(), std::vector<std::string>{});
        const std::size_t poczatek = fake->lines().size();
        Kontrolka(*okno, drukuj_do_UT::BitBtn2)->UserClick();
        EXPECT_EQ(std::vector<std::string>(fake->lines().begin() + static_cast<long>(poczatek), fake->lines().end()),
                  std::vector<std::string>{"error ORVIK - Błąd: Nie wybrałeś zakładki, do której mają być drukowane dane"});
    });
}

TEST_F(EksportUTTest, WritesTheChosenSheetSavesAndQuits)
{
    wOknie([&] {
        wypisz("zał_stan_istn");
        Kontrolka(*okno, drukuj_do_UT::BitBtn2)->UserClick();
    });
    const auto zapis = od("start");
    ASSERT_GE(zapis.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(zapis.begin(), zapis.begin() + 4),
              (std::vector<std::string>{"start", "open " + plik, "worksheet zał_stan_istn", "value zał_stan_istn!A1"}));
    EXPECT_EQ(std::vector<std::string>(zapis.end() - 4, zapis.end()),
              (std::vector<std::string>{"save", "close", "quit", sukces}));
    EXPECT_EQ(fake->storedValue(plik, "zał_stan_istn", "J310"), CellValue::ofNumber(3.8));
    EXPECT_EQ(fake->storedValue(plik, "zał_stan_istn", "L57"), CellValue::ofNumber(11));
    EXPECT_EQ(ScreenCursor(), crDefault);
}

TEST_F(EksportUTTest, TheRowsFollowTheRadioGroupAndAHiddenSheetIsWrittenAllTheSame)
{
    wOknie([&] {
        wypisz("zał_stan_istn", 1);
        for (auto& zakladka : fake->stored(plik))
            if (zakladka.name == "zał_stan_istn") zakladka.visible = false;
        Kontrolka(*okno, drukuj_do_UT::BitBtn2)->UserClick();
    });
    EXPECT_EQ(fake->lines().back(), sukces);
    EXPECT_EQ(fake->storedValue(plik, "zał_stan_istn", "L52"), CellValue::ofNumber(11));
    EXPECT_EQ(fake->storedValue(plik, "zał_stan_istn", "L57"), CellValue::empty());
}

TEST_F(EksportUTTest, ASheetGoneSinceTheListingIsNeitherWrittenNorSaved)
{
    wOknie([&] {
        wypisz("zał_w1");
        auto& zakladki = fake->stored(plik);
        zakladki.erase(std::remove_if(zakladki.begin(), zakladki.end(), [](const auto& z) { return z.name == "zał_w1"; }),
                       zakladki.end());
        Kontrolka(*okno, drukuj_do_UT::BitBtn2)->UserClick();
    });
    EXPECT_EQ(od("start"), (std::vector<std::string>{
                               "start", "open " + plik, "worksheet zał_w1",
                               "error ORVIK - Błąd: Plik " + plik + " nie zawiera odkrytej zakładki o nazwie zał_w1",
                               "close", "quit"}));
}

TEST_F(EksportUTTest, AFailureWhileWritingOrSavingClosesWithoutSavingAndQuits)
{
    struct Przypadek {
        const char* linia;
        std::exception_ptr blad;
        const char* komunikat;
    };
    for (const Przypadek& p :
         {Przypadek{"text zał_w1!F120", std::make_exception_ptr(ESpreadsheetError("Połączenie zostało przerwane.")),
                    "Połączenie zostało przerwane."},
          Przypadek{"save", std::make_exception_ptr(EInOutError("Nie można zapisać pliku.")), "Nie można zapisać pliku."}}) {
        SCOPED_TRACE(p.linia);
        wOknie([&] {
            wypisz("zał_w1");
            fake->failOn(p.linia, p.blad);
            Kontrolka(*okno, drukuj_do_UT::BitBtn2)->UserClick();
        });
        const auto zapis = od(p.linia);
        ASSERT_EQ(zapis.size(), 4u);
        EXPECT_EQ(std::vector<std::string>(zapis.begin() + 1, zapis.end()),
                  (std::vector<std::string>{"close", "quit", std::string("error ORVIK: ") + p.komunikat}));
        EXPECT_EQ(fake->storedValue(plik, "zał_w1", "F57"), CellValue::empty());
        EXPECT_EQ(ScreenCursor(), crDefault);
    }
}

TEST_F(EksportUTTest, EveryShowingStartsAfresh)
{
    wOknie([&] { wypisz("zał_w1", 1); });
    EXPECT_EQ(Kontrolka(*okno, drukuj_do_UT::ComboBoxUT)->Text(), "zał_w1");
    wOknie([&] {
        EXPECT_EQ(lista(), std::vector<std::string>{});
        EXPECT_EQ(Kontrolka(*okno, drukuj_do_UT::ComboBoxUT)->Text(), "");
        EXPECT_EQ(Kontrolka(*okno, drukuj_do_UT::RadioGroup1)->ItemIndex(), 0);
    });
}

TEST_F(EksportUTTest, TheWindowIsAsDescribed)
{
    EXPECT_EQ(okno->Caption(), "ORVIK - drukuj do iRu UT");
    EXPECT_EQ(okno->ClientWidth(), 341);
    EXPECT_EQ(okno->ClientHeight(), 222);
    EXPECT_EQ(okno->Position(), poMainFormCenter);
    EXPECT_EQ(Kontrolka(*okno, drukuj_do_UT::BitBtn1)->Caption(), "Wybierz plik z audytem UT");
    EXPECT_EQ(dynamic_cast<TLabel*>(okno->FindComponent("Za"))->Caption(), "Zakładka:");
    EXPECT_EQ(SprawdzFormularz(*okno, TDrukujDoUT::Tabela()), std::vector<std::string>{});
    EXPECT_EQ(Kontrolka(*okno, drukuj_do_UT::ComboBoxUT)->Style(), csDropDownList);
    EXPECT_EQ(Kontrolka(*okno, drukuj_do_UT::RadioGroup1)->Caption(), "Rodzaj zakładki");
    EXPECT_EQ(Kontrolka(*okno, drukuj_do_UT::RadioGroup1)->Items().Count(), 2);
    EXPECT_EQ(Kontrolka(*okno, drukuj_do_UT::RadioGroup1)->Items()[0], "stan istniejący");
    EXPECT_EQ(Kontrolka(*okno, drukuj_do_UT::RadioGroup1)->Items()[1], "wariant");
    EXPECT_EQ(Kontrolka(*okno, drukuj_do_UT::BitBtn2)->Caption(), "Drukuj do wybranego pliku");
}

} // namespace

namespace {

// The private spreadsheet instance talks over a pipe: when it dies, the write that finds the pipe
// broken must fail as an error, not end the program.
TEST_F(EksportUTTest, AWriteToABrokenPipeFailsInsteadOfEndingTheProgram)
{
    int koncowki[2];
    ASSERT_EQ(::pipe(koncowki), 0);
    ::close(koncowki[0]);
    errno = 0;
    EXPECT_EQ(::write(koncowki[1], "x", 1), -1);
    EXPECT_EQ(errno, EPIPE);
    ::close(koncowki[1]);
}

} // namespace
