// The export window against a real LibreOffice Calc, on the test audit workbook built from
// data/src/skoroszyt_UT.csv: what the saved file holds, and what a dying instance or a refused
// save leave behind.
#include "reports/okna/drukuj_do_UT.h"

#include "CalcWitness.h"
#include "KomorkiScenariusza.h"
#include "PolaEksportu.h"
#include "platform/base/SafeReplace.h"
#include "platform/base/RegularFile.h"
#include "platform/spreadsheet/LibreOfficeSpreadsheet.h"
#include "support/UiTest.h"
#include "support/ZapisJakoWlasciciel.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <set>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace orvik;
using namespace orvik::test;
namespace fs = std::filesystem;

namespace {

const std::string stanIstniejacy = "Załącznik – stan istniejący";

// Messages kept in order; every box answered with OK.
class Komunikaty : public MessageService {
public:
    std::vector<std::string> pokazane;
    MsgResult show(const std::string& caption, const std::string& text, MsgIcon, MsgButtons) override
    {
        pokazane.push_back(caption + ": " + text);
        return MsgResult::Ok;
    }
};

// The processes this test program started, directly or not, with their command names.
std::map<int, std::string> Potomkowie()
{
    std::map<int, int> rodzic;
    std::map<int, std::string> nazwa;
    for (const auto& wpis : fs::directory_iterator("/proc")) {
        const std::string pid = wpis.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(wpis.path() / "stat");
        std::string linia;
        if (!std::getline(stat, linia)) continue;
        const auto koniecNazwy = linia.rfind(')');
        if (koniecNazwy == std::string::npos) continue;
        std::istringstream reszta(linia.substr(koniecNazwy + 2));
        char stan = 0;
        int ppid = 0;
        reszta >> stan >> ppid;
        if (stan == 'Z') continue;
        rodzic[std::stoi(pid)] = ppid;
        nazwa[std::stoi(pid)] = linia.substr(linia.find('(') + 1, koniecNazwy - linia.find('(') - 1);
    }
    std::map<int, std::string> potomkowie;
    for (const auto& [pid, ppid] : rodzic) {
        for (int p = ppid; p > 1 && rodzic.count(p); p = rodzic[p])
            if (p == ::getpid()) potomkowie[pid] = nazwa[pid];
        if (ppid == ::getpid()) potomkowie[pid] = nazwa[pid];
    }
    return potomkowie;
}

// The real launcher, whose instances are killed from outside before a given call on a worksheet:
// what a crash of LibreOffice in the middle of an export looks like.
class UbijaneArkusze : public SpreadsheetLauncher {
public:
    UbijaneArkusze(LibreOfficeOptions opcje, int wywolanieDoUbicia) : prawdziwy_(opcje), doUbicia_(wywolanieDoUbicia) {}

    std::unique_ptr<Spreadsheet> start() override
    {
        const auto przed = Potomkowie();
        auto arkusz = prawdziwy_.start();
        std::vector<int> nowe;
        for (const auto& [pid, nazwa] : Potomkowie())
            if (!przed.count(pid) && nazwa == "soffice.bin") nowe.push_back(pid);
        return std::make_unique<Instancja>(std::move(arkusz), nowe, doUbicia_);
    }

private:
    class Zakladka : public Worksheet {
    public:
        Zakladka(Worksheet& w, std::function<void()> przed) : w_(w), przed_(std::move(przed)) {}
        const std::string& name() const override { return w_.name(); }
        CellValue value(const std::string& c) override { return przed_(), w_.value(c); }
        void setText(const std::string& c, const std::string& t) override { przed_(), w_.setText(c, t); }
        void setNumber(const std::string& c, double n) override { przed_(), w_.setNumber(c, n); }
        void centre(const std::string& r) override { przed_(), w_.centre(r); }
        void setBold(const std::string& r) override { przed_(), w_.setBold(r); }
        void setFontSize(const std::string& r, double p) override { przed_(), w_.setFontSize(r, p); }
        void setBorder(const std::string& r, BorderEdge e, BorderLine l) override { przed_(), w_.setBorder(r, e, l); }
        void setTextFormat(const std::string& r) override { przed_(), w_.setTextFormat(r); }
        void copyCell(const std::string& a, const std::string& b) override { przed_(), w_.copyCell(a, b); }

    private:
        Worksheet& w_;
        std::function<void()> przed_;
    };
    class Skoroszyt : public Workbook {
    public:
        Skoroszyt(std::unique_ptr<Workbook> s, std::function<void()> przed) : s_(std::move(s)), przed_(std::move(przed)) {}
        std::vector<SheetEntry> sheets() override { return s_->sheets(); }
        Worksheet& worksheet(const std::string& n) override
        {
            auto& z = zakladki_[n];
            if (!z) z = std::make_unique<Zakladka>(s_->worksheet(n), przed_);
            return *z;
        }
        void save() override { s_->save(); }
        void close() override { s_->close(); }

    private:
        std::unique_ptr<Workbook> s_;
        std::function<void()> przed_;
        std::map<std::string, std::unique_ptr<Zakladka>> zakladki_;
    };
    class Instancja : public Spreadsheet {
    public:
        Instancja(std::unique_ptr<Spreadsheet> a, std::vector<int> pidy, int doUbicia)
            : a_(std::move(a)), pidy_(std::move(pidy)), doUbicia_(doUbicia)
        {
        }
        std::unique_ptr<Workbook> open(const std::string& p) override
        {
            return std::make_unique<Skoroszyt>(a_->open(p), [this] { przedWywolaniem(); });
        }
        void quit() override { a_->quit(); }

    private:
        void przedWywolaniem()
        {
            if (++wywolania_ != doUbicia_) return;
            // Dead before the next call goes down its pipe: each one's descriptor, taken before the
            // kill, names that process even if its id is used again, and turns readable when it ends.
            std::vector<int> konce;
            for (const int pid : pidy_) {
                const int koniec = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
                if (koniec < 0 && errno == ESRCH) continue; // ended already
                ASSERT_GE(koniec, 0) << pid << ": " << std::strerror(errno);
                konce.push_back(koniec);
                ASSERT_EQ(::syscall(SYS_pidfd_send_signal, koniec, SIGKILL, nullptr, 0), 0) << pid << ": " << std::strerror(errno);
            }
            for (const int koniec : konce) {
                pollfd czekanie{.fd = koniec, .events = POLLIN, .revents = 0};
                while (::poll(&czekanie, 1, -1) < 0 && errno == EINTR) {
                }
                ::close(koniec);
            }
        }
        std::unique_ptr<Spreadsheet> a_;
        std::vector<int> pidy_;
        int doUbicia_;
        int wywolania_ = 0;
    };

    LibreOfficeLauncher prawdziwy_;
    int doUbicia_;
};

// Saves refused by the file's permission bits, as for a user who may not write it, even as root.
LibreOfficeOptions OpcjeZPrawami()
{
    LibreOfficeOptions opcje;
    opcje.replaceWorkbook = [](const fs::path& plik, std::span<const std::uint8_t> bajty) {
        detail::ReplaceFileSafely(plik, bajty, testy::ZapisJakoWlasciciel());
    };
    return opcje;
}

class EksportUTLibreOfficeTest : public UiTest {
protected:
    static void SetUpTestSuite()
    {
        folderTestow = fs::temp_directory_path() / ("orvik-eksport-ut-" + std::to_string(::getpid()));
        fs::remove_all(folderTestow);
        fs::create_directories(folderTestow);
        swiadek = std::make_unique<CalcWitness>();
        swiadek->makeWorkbook(folderTestow / "wzor.xls", ReadWorkbookDescription(ORVIK_WORKBOOK_DESCRIPTION));
    }
    static void TearDownTestSuite()
    {
        swiadek.reset();
        fs::remove_all(folderTestow);
    }

    void SetUp() override
    {
        UiTest::SetUp();
        auto komunikaty = std::make_unique<Komunikaty>();
        this->komunikaty = komunikaty.get();
        Services::install(std::move(komunikaty));
        Services::install(std::make_unique<LibreOfficeLauncher>(OpcjeZPrawami()));
        plik = folderTestow / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".xls");
        fs::copy_file(folderTestow / "wzor.xls", plik, fs::copy_options::overwrite_existing);
        okno = Application->CreateForm<TDrukujDoUT>(std::make_unique<PolaEksportu>(BudynekScenariusza()));
    }

    // In the shown window: lists the workbook, then writes each of the sheets with its kind;
    // `poZapisie` runs after each write.
    void eksportuj(const std::vector<std::pair<std::string, int>>& zapisy,
                   const std::function<void(std::size_t)>& poZapisie = [](std::size_t) {})
    {
        Application->SetModalPump([&](TForm& forma) {
            services.files->queuePath(plik.string());
            Kontrolka(*okno, drukuj_do_UT::BitBtn1)->UserClick();
            TComboBox& lista = *Kontrolka(*okno, drukuj_do_UT::ComboBoxUT);
            for (std::size_t i = 0; i < zapisy.size(); ++i) {
                lista.SetText(zapisy[i].first);
                Kontrolka(*okno, drukuj_do_UT::RadioGroup1)->UserChoose(zapisy[i].second);
                Kontrolka(*okno, drukuj_do_UT::BitBtn2)->UserClick();
                poZapisie(i);
            }
            forma.SetModalResult(mrCancel);
        });
        okno->ShowModal();
    }

    std::vector<std::string> lista() const
    {
        std::vector<std::string> pozycje;
        const TStrings& p = Kontrolka(*okno, drukuj_do_UT::ComboBoxUT)->Items();
        for (int i = 0; i < p.Count(); ++i) pozycje.push_back(p[i]);
        return pozycje;
    }

    static inline fs::path folderTestow;
    static inline std::unique_ptr<CalcWitness> swiadek;
    Komunikaty* komunikaty = nullptr;
    fs::path plik;
    TDrukujDoUT* okno = nullptr;
};

const std::string sukces = "ORVIK: Operacja eksportu danych do iRu UT została pomyślnie zakończona.";

TEST_F(EksportUTLibreOfficeTest, WritesBothKindsOfSheetAndKeepsEverythingElse)
{
    std::vector<std::string> adresy;
    for (const auto& [komorka, wartosc] : KomorkiScenariusza(stanIstniejacy)) adresy.push_back(komorka);
    for (const char* k : {"A1", "L1", "C73", "J79", "D133", "G133", "H133", "J133", "H183", "B137", "C183", "G183", "K183", "J262"})
        adresy.push_back(k);

    // A second export into the same sheet, after one into a variant sheet, writes the same cells.
    std::map<std::string, CellFacts> pierwszy;
    eksportuj({{"zał_stan_istn", 0}, {"zał_w1", 1}, {"zał_stan_istn", 0}}, [&](std::size_t zapis) {
        if (zapis == 0) pierwszy = swiadek->inspect(plik, "zał_stan_istn", adresy);
    });
    EXPECT_EQ(lista(), (std::vector<std::string>{"zał_stan_istn", "zał_w1", "zał_w2", "zał_w3", "zał_w4", "zał_w5",
                                                 "zał_w6", "zał_w7", "zał_w8", "zał_w9", "zał_w10", "zał_w11"}));
    ASSERT_EQ(std::count(komunikaty->pokazane.begin(), komunikaty->pokazane.end(), sukces), 3);

    const auto f = swiadek->inspect(plik, "zał_stan_istn", adresy);
    for (const auto& [komorka, wartosc] : KomorkiScenariusza(stanIstniejacy)) EXPECT_EQ(f.at(komorka).value, wartosc) << komorka;
    for (const std::string& k : adresy) {
        const CellFacts &a = pierwszy.at(k), &b = f.at(k);
        EXPECT_TRUE(a.value == b.value && a.bold == b.bold && a.size == b.size && a.numberFormat == b.numberFormat &&
                    a.left == b.left && a.top == b.top && a.bottom == b.bottom && a.right == b.right)
            << k;
    }
    EXPECT_EQ(f.at("A1").value, CellValue::ofText(stanIstniejacy));
    EXPECT_EQ(f.at("L1").value, CellValue::ofNumber(10));
    EXPECT_TRUE(f.at("F57").bold && f.at("F57").centred);
    EXPECT_TRUE(f.at("F289").bold && f.at("F289").centred);
    EXPECT_TRUE(f.at("F68").bold && f.at("F68").centred);
    EXPECT_EQ(f.at("F68").size, 14);
    EXPECT_EQ(f.at("C73").numberFormat, "@");
    EXPECT_EQ(f.at("J262").size, 9);
    // Lines of the tables: 1 a line, 0 none, -1 not looked at. In the total rows the total is
    // boxed and the rest of the row is open.
    struct Linie {
        const char* komorka;
        int lewa, gora, dol, prawa;
    };
    const auto zgodne = [](int oczekiwana, int szerokosc) { return oczekiwana < 0 || (szerokosc > 0) == (oczekiwana == 1); };
    for (const Linie& l : {Linie{"C73", 1, 1, 1, -1}, Linie{"J79", -1, -1, 1, 1}, Linie{"G133", -1, -1, 1, -1},
                           Linie{"H133", -1, -1, 1, 1}, Linie{"J133", -1, -1, 0, 0}, Linie{"G183", -1, -1, 1, -1},
                           Linie{"H183", -1, -1, 1, 1}, Linie{"K183", -1, -1, 0, 0}}) {
        const CellFacts& c = f.at(l.komorka);
        EXPECT_TRUE(zgodne(l.lewa, c.left) && zgodne(l.gora, c.top) && zgodne(l.dol, c.bottom) && zgodne(l.prawa, c.right))
            << l.komorka << ": " << c.left << " " << c.top << " " << c.bottom << " " << c.right;
    }

    const auto w1 = swiadek->inspect(plik, "zał_w1", {"A1", "L1", "F52", "L52", "L284", "I118", "J305", "J258", "F57"});
    EXPECT_EQ(w1.at("A1").value, CellValue::ofText("Załącznik – wariant 1"));
    EXPECT_EQ(w1.at("L1").value, CellValue::ofNumber(20));
    EXPECT_EQ(w1.at("F52").value, CellValue::ofText("Załącznik – wariant 1"));
    EXPECT_EQ(w1.at("L52").value, CellValue::ofNumber(21));
    EXPECT_EQ(w1.at("L284").value, CellValue::ofNumber(25));
    EXPECT_EQ(w1.at("I118").value, CellValue::ofText("1"));
    EXPECT_EQ(w1.at("J305").value, CellValue::ofNumber(3.8));
    EXPECT_EQ(w1.at("J258").value, CellValue::ofText("NIE"));
    EXPECT_EQ(w1.at("F57").value, CellValue::empty());

    const auto w2 = swiadek->inspect(plik, "zał_w2", {"A1", "L1", "F52", "F57"});
    EXPECT_EQ(w2.at("A1").value, CellValue::ofText("Załącznik – wariant 2"));
    EXPECT_EQ(w2.at("L1").value, CellValue::ofNumber(30));
    EXPECT_EQ(w2.at("F52").value, CellValue::empty());
    EXPECT_EQ(w2.at("F57").value, CellValue::empty());
}

TEST_F(EksportUTLibreOfficeTest, AnInstanceKilledMidRunEndsInAnErrorAndLeavesTheWorkbook)
{
    // About halfway through the writing: in the building data's walls.
    Services::install(std::make_unique<UbijaneArkusze>(OpcjeZPrawami(), 120));
    const auto przed = ReadRegularFile(plik, 1 << 30);
    std::set<int> instancjePrzed;
    for (const auto& [pid, nazwa] : Potomkowie()) instancjePrzed.insert(pid);
    eksportuj({{"zał_stan_istn", 0}});

    ASSERT_FALSE(komunikaty->pokazane.empty());
    EXPECT_EQ(komunikaty->pokazane.back().rfind("ORVIK: ", 0), 0u) << komunikaty->pokazane.back();
    EXPECT_EQ(std::count(komunikaty->pokazane.begin(), komunikaty->pokazane.end(), sukces), 0);
    EXPECT_EQ(ReadRegularFile(plik, 1 << 30), przed);
    EXPECT_EQ(ScreenCursor(), crDefault);
    // Nothing of the killed instance lingers.
    for (const auto& [pid, nazwa] : Potomkowie()) EXPECT_TRUE(instancjePrzed.count(pid)) << pid << " " << nazwa;
}

TEST_F(EksportUTLibreOfficeTest, AWorkbookTheUserMayNotWriteStaysByteIdentical)
{
    fs::permissions(plik, fs::perms::owner_read | fs::perms::group_read);
    const auto przed = ReadRegularFile(plik, 1 << 30);
    eksportuj({{"zał_stan_istn", 0}});

    ASSERT_FALSE(komunikaty->pokazane.empty());
    EXPECT_NE(komunikaty->pokazane.back().find("Nie można zapisać pliku"), std::string::npos)
        << komunikaty->pokazane.back();
    EXPECT_EQ(std::count(komunikaty->pokazane.begin(), komunikaty->pokazane.end(), sukces), 0);
    EXPECT_EQ(ReadRegularFile(plik, 1 << 30), przed);
    fs::permissions(plik, fs::perms::owner_all);
}

} // namespace
