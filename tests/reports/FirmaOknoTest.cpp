// The company-data window: its file at creation and at the end, the logo's picture and path.
#include "reports/okna/logo.h"

#include "KatalogTestowy.h"
#include "platform/base/Jpeg.h"
#include "support/CmykJpeg.h"
#include "support/SkanyJpeg.h"
#include "support/UiTest.h"
#include "support/Watchdog.h"

#include <QImage>
#include <QString>

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <array>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace orvik;
using namespace orvik::test;
using namespace orvik::logo;
namespace fs = std::filesystem;

namespace {

class FirmaOknoTest : public UiTest {
protected:
    void TearDown() override
    {
        UiTest::TearDown();
        katalog.reset();
    }

    std::string Obraz(const std::string& nazwa, int w, int h, const char* format) const
    {
        QImage obraz(w, h, QImage::Format_RGB32);
        obraz.fill(Qt::red);
        const std::string sciezka = (folder / nazwa).string();
        obraz.save(QString::fromStdString(sciezka), format);
        return sciezka;
    }
    void Zapisz(const std::string& nazwa, const std::string& bajty) const { katalog->zapisz(nazwa, bajty); }
    std::string Czytaj(const std::string& nazwa) const { return katalog->czytaj(nazwa); }

    std::unique_ptr<KatalogTestowy> katalog = std::make_unique<KatalogTestowy>("form28");
    const fs::path folder = katalog->folder;
};

TEST_F(FirmaOknoTest, WithoutACompanyFileTheFieldsStartEmptyAndTheEndWritesFiveLines)
{
    TForm28* okno = Application->CreateForm<TForm28>();
    EXPECT_EQ(okno->Caption(), "ORVIK - dane firmy");
    EXPECT_EQ(okno->OpenPictureDialog1.title, "ORVIK - logo firmy");
    EXPECT_TRUE(SprawdzFormularz(*okno, TForm28::Tabela()).empty());
    EXPECT_EQ(Kontrolka(*okno, Edit4)->Text(), "");
    EXPECT_TRUE(Kontrolka(*okno, Image1)->Empty());
    Kontrolka(*okno, Edit4)->SetText("Zorza");
    Application->DestroyForms();
    EXPECT_EQ(Czytaj("danefirmy.dta"), "\r\n\r\n\r\n\r\nZorza\r\n");
    EXPECT_TRUE(services.messages->takeShown().empty());
}

TEST_F(FirmaOknoTest, ALogoThatFailsAtStartKeepsEveryFieldAndItsPath)
{
    Zapisz("danefirmy.dta", "\xA3\xF3" "d\x9F\r\nPiotrkowska 1\r\n42 100\r\n/nie/ma/logo.png\r\nZorza\r\n");
    TForm28* okno = Application->CreateForm<TForm28>();
    const auto komunikaty = services.messages->takeShown();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_NE(komunikaty[0].text.find("/nie/ma/logo.png"), std::string::npos);
    EXPECT_EQ(Kontrolka(*okno, Edit1)->Text(), "Łódź");
    EXPECT_EQ(Kontrolka(*okno, Edit2)->Text(), "Piotrkowska 1");
    EXPECT_EQ(Kontrolka(*okno, Edit3)->Text(), "42 100");
    EXPECT_EQ(Kontrolka(*okno, Edit4)->Text(), "Zorza");
    EXPECT_EQ(okno->OpenPictureDialog1.fileName, "/nie/ma/logo.png");
    EXPECT_TRUE(okno->Logo().rgb.empty());
}

// Logos that showed before show at start: a GIF (drawn into its logical screen, larger than its
// one picture) and a BMP stored top row first (a negative height in its header).
TEST_F(FirmaOknoTest, AGifOrTopDownBmpLogoShowsAtStart)
{
    const std::string gif = (folder / "logo.gif").string();
    Zapisz("logo.gif", std::string{'G', 'I', 'F', '8', '9', 'a', 40, 0, 20, 0, '\x80', 0, 0, '\xFF', 0, 0, 0, 0, 0,
                                   ',', 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 'D', 1, 0, ';'});
    std::string bmp = Obraz("logo.bmp", 30, 12, "BMP");
    std::string bajty = Czytaj("logo.bmp");
    for (int i = 0; i < 4; ++i) bajty[22 + i] = static_cast<char>(static_cast<std::uint32_t>(-12) >> (8 * i));
    Zapisz("logo.bmp", bajty);
    struct Przypadek {
        std::string logo;
        int szerokosc, wysokosc;
    };
    for (const Przypadek& p : {Przypadek{gif, 40, 20}, Przypadek{bmp, 30, 12}}) {
        SCOPED_TRACE(p.logo);
        Zapisz("danefirmy.dta", "\r\n\r\n\r\n" + p.logo + "\r\nZorza\r\n");
        TForm28* okno = Application->CreateForm<TForm28>();
        EXPECT_TRUE(services.messages->takeShown().empty());
        EXPECT_EQ(okno->Logo().width, p.szerokosc);
        EXPECT_EQ(okno->Logo().height, p.wysokosc);
        EXPECT_EQ(Kontrolka(*okno, Edit4)->Text(), "Zorza");
        Application->DestroyForms();
    }
}

TEST_F(FirmaOknoTest, ALogoPickThatFailsKeepsThePreviousPictureWithItsPath)
{
    const std::string bmp = Obraz("logo.bmp", 20, 10, "BMP");
    const std::string png = Obraz("logo.png", 30, 12, "PNG");
    Zapisz("zepsuty.png", "to nie jest obraz");
    Zapisz("danefirmy.dta", "\r\n\r\n\r\n" + bmp + "\r\nZorza\r\n");
    TForm28* okno = Application->CreateForm<TForm28>();
    okno->Show();
    EXPECT_EQ(Kontrolka(*okno, Image1)->PictureWidth(), 20);

    services.files->queuePath((folder / "zepsuty.png").string());
    Kontrolka(*okno, BitBtn1)->UserClick();
    EXPECT_EQ(services.messages->takeShown().size(), 1u);
    EXPECT_EQ(Kontrolka(*okno, Image1)->PictureWidth(), 20);
    EXPECT_EQ(okno->OpenPictureDialog1.fileName, bmp);

    services.files->queuePath(png);
    Kontrolka(*okno, BitBtn1)->UserClick();
    EXPECT_EQ(Kontrolka(*okno, Image1)->PictureHeight(), 12);
    EXPECT_EQ(okno->OpenPictureDialog1.fileName, png);
    EXPECT_EQ(services.files->asked().back().title, "ORVIK - logo firmy");

    Kontrolka(*okno, Button1)->UserClick();
    EXPECT_TRUE(Kontrolka(*okno, Image1)->Empty());
    Application->DestroyForms();
    EXPECT_EQ(Czytaj("danefirmy.dta"), "\r\n\r\n\r\n\r\nZorza\r\n");
}

TEST_F(FirmaOknoTest, AFailingWriteAtTheEndIsShownAndLeavesWhatWasThere)
{
    fs::create_directories(folder / "danefirmy.dta");
    Zapisz("danefirmy.dta/dawne", "dawne");
    TForm28* okno = Application->CreateForm<TForm28>();
    EXPECT_EQ(services.messages->takeShown().size(), 1u); // a folder is no file to read
    Kontrolka(*okno, Edit4)->SetText("Zorza");
    Application->DestroyForms();
    EXPECT_EQ(services.messages->takeShown().size(), 1u);
    EXPECT_EQ(Czytaj("danefirmy.dta/dawne"), "dawne");
}

// What the end could have written over: the same inode, kind, size and time of change.
struct StanPliku {
    explicit StanPliku(const fs::path& plik)
    {
        struct stat s {};
        if (::lstat(plik.c_str(), &s) == 0)
            opis = {static_cast<long long>(s.st_ino), s.st_mode, s.st_size, s.st_mtim.tv_sec, s.st_mtim.tv_nsec};
    }
    bool operator==(const StanPliku&) const = default;
    std::array<long long, 5> opis{};
};

// A company file that cannot be read is told at start and, while nothing is changed, left as it
// was at the end: a FIFO stays a FIFO, a large or unreadable file keeps its bytes.
TEST_F(FirmaOknoTest, ACompanyFileThatCannotBeReadIsLeftAsItWasWhenNothingChanged)
{
    const fs::path plik = folder / "danefirmy.dta";
    struct Przypadek {
        const char* opis;
        std::function<void()> przygotuj;
    };
    std::vector<Przypadek> przypadki = {
        {"too large", [&] { Zapisz("danefirmy.dta", std::string(2 << 20, 'x')); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(plik.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", plik); }},
        {"a link to itself", [&] { fs::create_symlink(plik, plik); }},
    };
    // Root reads any file: only an ordinary user sees the owner's own file refused.
    if (::geteuid() != 0)
        przypadki.push_back({"not readable", [&] {
                                 Zapisz("danefirmy.dta", "Gda\xF1sk\r\nD\xB3uga 1\r\n58\r\n\r\nZorza\r\n");
                                 fs::permissions(plik, fs::perms::owner_write);
                             }});
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        fs::remove_all(plik);
        p.przygotuj();
        const StanPliku przed(plik);
        const Watchdog watchdog(std::string("the company data read from ") + p.opis + " and left as they were");
        TForm28* okno = Application->CreateForm<TForm28>();
        EXPECT_EQ(services.messages->takeShown().size(), 1u);
        EXPECT_EQ(okno->Dane(), DaneFirmy{});
        Application->DestroyForms();
        EXPECT_TRUE(services.messages->takeShown().empty());
        EXPECT_EQ(StanPliku(plik), przed);
    }
}

// What the user typed after a failed start is not written over the file that could not be read,
// whatever it is: what it holds is not known. The end says the data were not saved.
TEST_F(FirmaOknoTest, ACompanyFileThatCouldNotBeReadIsNeverWrittenOver)
{
    const fs::path plik = folder / "danefirmy.dta";
    const std::function<void()> przypadki[] = {
        [&] { Zapisz("danefirmy.dta", std::string(2 << 20, 'x')); },
        [&] { ASSERT_EQ(::mkfifo(plik.c_str(), 0600), 0); },
    };
    for (const auto& przygotuj : przypadki) {
        fs::remove_all(plik);
        przygotuj();
        const StanPliku przed(plik);
        const Watchdog watchdog("the company data read and kept from a file that could not be read");
        TForm28* okno = Application->CreateForm<TForm28>();
        EXPECT_EQ(services.messages->takeShown().size(), 1u);
        Kontrolka(*okno, Edit3)->SetText("42 100");
        Application->DestroyForms();
        const auto komunikaty = services.messages->takeShown();
        ASSERT_EQ(komunikaty.size(), 1u);
        EXPECT_EQ(komunikaty[0].caption, "ORVIK - Błąd");
        EXPECT_NE(komunikaty[0].text.find(plik.string()), std::string::npos) << komunikaty[0].text;
        EXPECT_NE(komunikaty[0].text.find("Dane nie zostały zapisane."), std::string::npos) << komunikaty[0].text;
        EXPECT_EQ(StanPliku(plik), przed);
    }
}

// A company file of its five lines and then more than the reader takes of notes: read at start,
// and only the changed telephone written at the end, every note after it kept byte for byte.
TEST_F(FirmaOknoTest, ALongCompanyFileKeepsItsNotesWhenOneFieldChanges)
{
    std::string notatki;
    for (int k = 0; notatki.size() < (3u << 19); ++k) notatki += "notatka " + std::to_string(k) + "\r\n";
    notatki += "ostatnia bez ko\xF1" "ca";
    Zapisz("danefirmy.dta", "Gda\xF1sk\r\nD\xB3uga 1\r\n58\r\n\r\nZorza\r\n" + notatki);
    TForm28* okno = Application->CreateForm<TForm28>();
    EXPECT_TRUE(services.messages->takeShown().empty());
    EXPECT_EQ(okno->Dane(), (DaneFirmy{"Gdańsk", "Długa 1", "58", "", "Zorza"}));
    Kontrolka(*okno, Edit3)->SetText("42 100");
    Application->DestroyForms();
    EXPECT_TRUE(services.messages->takeShown().empty());
    EXPECT_EQ(Czytaj("danefirmy.dta"), "Gda\xF1sk\r\nD\xB3uga 1\r\n42 100\r\n\r\nZorza\r\n" + notatki);
}

// A link is written through to the file it names and stays a link.
TEST_F(FirmaOknoTest, WhatTheEndWritesGoesThroughTheSafeReplace)
{
    const fs::path plik = folder / "danefirmy.dta";
    Zapisz("firma.txt", "Gda\xF1sk\r\n\r\n\r\n\r\nZorza\r\n");
    fs::create_symlink(folder / "firma.txt", plik);
    TForm28* okno = Application->CreateForm<TForm28>();
    EXPECT_EQ(Kontrolka(*okno, Edit1)->Text(), "Gdańsk");
    Kontrolka(*okno, Edit3)->SetText("58");
    Application->DestroyForms();
    EXPECT_TRUE(services.messages->takeShown().empty());
    EXPECT_TRUE(fs::is_symlink(plik));
    EXPECT_EQ(Czytaj("firma.txt"), "Gda\xF1sk\r\n\r\n58\r\n\r\nZorza\r\n");
}

// Line 4 naming a FIFO, a device or a folder: the start does not wait on it; the logo cannot be
// loaded, said with the reader's message, and every other field is in place.
TEST_F(FirmaOknoTest, ALogoThatIsNoRegularFileIsALogoThatCannotBeLoaded)
{
    const fs::path fifo = folder / "logo.jpg";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& logo : {fifo.string(), std::string("/dev/zero"), folder.string()}) {
        SCOPED_TRACE(logo);
        Zapisz("danefirmy.dta", "Gda\xF1sk\r\n\r\n\r\n" + logo + "\r\nZorza\r\n");
        const Watchdog watchdog("the company logo loaded from " + logo);
        TForm28* okno = Application->CreateForm<TForm28>();
        const auto komunikaty = services.messages->takeShown();
        ASSERT_EQ(komunikaty.size(), 1u);
        EXPECT_NE(komunikaty[0].text.find(logo), std::string::npos) << komunikaty[0].text;
        EXPECT_EQ(Kontrolka(*okno, Edit4)->Text(), "Zorza");
        EXPECT_EQ(okno->OpenPictureDialog1.fileName, logo);
        EXPECT_TRUE(okno->Logo().rgb.empty());
        Application->DestroyForms();
    }
}

// A logo of the largest size made of 100,000 empty scans: refused after its first hundred with
// the reader's message, where decoding it all held the start-up for minutes.
TEST_F(FirmaOknoTest, ALogoOfEndlessScansIsRefusedWithTheReadersMessage)
{
    const std::vector<std::uint8_t> bomba = PustySkanowyJpeg(MaxPictureSide, 100000);
    std::ofstream(folder / "logo.jpg", std::ios::binary).write(reinterpret_cast<const char*>(bomba.data()),
                                                                static_cast<std::streamsize>(bomba.size()));
    Zapisz("danefirmy.dta", "Gda\xF1sk\r\n\r\n\r\n" + (folder / "logo.jpg").string() + "\r\nZorza\r\n");
    TForm28* okno = Application->CreateForm<TForm28>();
    const auto komunikaty = services.messages->takeShown();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].text, "Błędny obraz JPEG: obraz ma więcej niż 100 skanów");
    EXPECT_EQ(Kontrolka(*okno, Edit4)->Text(), "Zorza");
    EXPECT_TRUE(okno->Logo().rgb.empty());
    Application->DestroyForms();
    EXPECT_TRUE(services.messages->takeShown().empty());
}

// Logos as print shops deliver them, in CMYK with Adobe's inverted inks or in YCCK: loaded at start
// in the colours they print, with no message.
TEST_F(FirmaOknoTest, APrintShopsFourColourLogoLoadsInItsColours)
{
    const Cmyk czerwony{255, 0, 0, 255}; // no cyan, full magenta and yellow, no black; inverted
    for (const J_COLOR_SPACE zapis : {JCS_CMYK, JCS_YCCK}) {
        const std::vector<std::uint8_t> logo = CmykJpeg(zapis, true, czerwony, czerwony);
        std::ofstream(folder / "logo.jpg", std::ios::binary).write(reinterpret_cast<const char*>(logo.data()),
                                                                    static_cast<std::streamsize>(logo.size()));
        Zapisz("danefirmy.dta", "Gda\xF1sk\r\n\r\n\r\n" + (folder / "logo.jpg").string() + "\r\nZorza\r\n");
        TForm28* okno = Application->CreateForm<TForm28>();
        EXPECT_TRUE(services.messages->takeShown().empty());
        const RgbImage& obraz = okno->Logo();
        ASSERT_EQ(obraz.width, 32);
        ASSERT_EQ(obraz.height, 16);
        EXPECT_GT(obraz.rgb.at(0), 240);
        EXPECT_LT(obraz.rgb.at(1), 15);
        EXPECT_LT(obraz.rgb.at(2), 15);
        Application->DestroyForms();
    }
}

// The company file as a link to a share not mounted: the start reads no data, the end leaves the
// link as it is, silent while nothing was typed, saying the data were not saved once something was.
TEST_F(FirmaOknoTest, ALinkToNothingStaysAndTheUserIsToldWhatWasNotSaved)
{
    const fs::path plik = folder / "danefirmy.dta";
    fs::create_symlink(folder / "udzial" / "danefirmy.dta", plik);
    Application->CreateForm<TForm28>();
    Application->DestroyForms();
    EXPECT_TRUE(services.messages->takeShown().empty());

    TForm28* okno = Application->CreateForm<TForm28>();
    Kontrolka(*okno, Edit4)->SetText("Zorza");
    Application->DestroyForms();
    const auto komunikaty = services.messages->takeShown();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].caption, "ORVIK - Błąd");
    EXPECT_NE(komunikaty[0].text.find("Dane nie zostały zapisane."), std::string::npos) << komunikaty[0].text;
    EXPECT_EQ(fs::read_symlink(plik), folder / "udzial" / "danefirmy.dta");
    EXPECT_FALSE(fs::exists(folder / "udzial"));
}

// A line longer than its field holds (a field keeps 32,767 characters) stays as read while nothing
// is typed into it: the file is not written when nothing changed, only the typed line when one
// did, and the card prints the whole line.
TEST_F(FirmaOknoTest, ALineLongerThanItsFieldStaysAsReadUntilTypedOver)
{
    const std::string nazwa(40000, 'x');
    std::string ulica, ulicaUtf8;
    for (int k = 0; k < 40000; ++k) {
        ulica += '\xB3';
        ulicaUtf8 += "ł";
    }
    const std::string przed = "Gda\xF1sk\r\n" + ulica + "\r\n58\r\n\r\n" + nazwa + "\r\n";
    const fs::path plik = folder / "danefirmy.dta";
    const auto zapisane = [&](const std::function<void(TForm28&)>& wpisz) {
        Zapisz("danefirmy.dta", przed);
        const StanPliku stan(plik);
        TForm28* okno = Application->CreateForm<TForm28>();
        EXPECT_TRUE(okno->Dane() == (DaneFirmy{"Gdańsk", ulicaUtf8, "58", "", nazwa}));
        wpisz(*okno);
        Application->DestroyForms();
        EXPECT_TRUE(services.messages->takeShown().empty());
        return StanPliku(plik) == stan ? std::string("not written") : Czytaj("danefirmy.dta");
    };
    EXPECT_EQ(zapisane([](TForm28&) {}), "not written");
    EXPECT_EQ(zapisane([](TForm28& okno) { Kontrolka(okno, Edit3)->UserType("42 100"); }),
              "Gda\xF1sk\r\n" + ulica + "\r\n42 100\r\n\r\n" + nazwa + "\r\n");
    EXPECT_EQ(zapisane([](TForm28& okno) { Kontrolka(okno, Edit4)->UserType("Zorza"); }),
              "Gda\xF1sk\r\n" + ulica + "\r\n58\r\n\r\nZorza\r\n");
}

// Characters the company file cannot hold are refused when the data are accepted, by OK or by the
// close box: the message names the field and the characters and the focus goes into the field.
// The data are accepted once the field holds what the file can; the file then holds it as typed.
TEST_F(FirmaOknoTest, CharactersTheFileCannotHoldAreRefusedWhenTheDataAreAccepted)
{
    const struct {
        NazwaKontrolki<KlasaKontrolki::Edycja> pole;
        const char* wpisany;
        const char* znaki;
        bool przyciskOk;
        const char* poprawiony;
        std::string linie;
    } przypadki[] = {
        {Edit4, "Zorza ☃", "\"Nazwa\" zawiera znaki, których nie można zapisać w danych firmy: ☃.", true,
         "Zorza Sp. z o.o.", "\r\n\r\n\r\n\r\nZorza Sp. z o.o.\r\n"},
        {Edit1, "中山 中", "\"Miejscowość\" zawiera znaki, których nie można zapisać w danych firmy: 中 山.", false,
         "Łódź", "\xA3\xF3" "d\x9F\r\n\r\n\r\n\r\n\r\n"},
        {Edit2, "Rue de la Crème", "\"Ulica\" zawiera znaki, których nie można zapisać w danych firmy: è.", true,
         "Rue de la Creme", "\r\nRue de la Creme\r\n\r\n\r\n\r\n"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wpisany);
        fs::remove(folder / "danefirmy.dta");
        TForm28* okno = Application->CreateForm<TForm28>();
        const auto przyjmij = [&] {
            if (p.przyciskOk) Kontrolka(*okno, BitBtn2)->UserClick();
            else okno->Close();
        };
        std::deque<std::function<void()>> kroki = {
            [&] {
                Kontrolka(*okno, p.pole)->UserType(p.wpisany);
                przyjmij();
            },
            [&] {
                const auto komunikaty = services.messages->takeShown();
                ASSERT_EQ(komunikaty.size(), 1u);
                EXPECT_EQ(komunikaty[0].caption, "ORVIK - dane firmy");
                EXPECT_EQ(komunikaty[0].text, std::string("Pole ") + p.znaki + " Usuń je lub zastąp innymi.");
                EXPECT_EQ(okno->ActiveControl(), Kontrolka(*okno, p.pole));
                Kontrolka(*okno, p.pole)->UserType(p.poprawiony);
                przyjmij();
            },
        };
        Application->SetModalPump([&kroki](TForm&) {
            ASSERT_FALSE(kroki.empty()) << "the window waits with no step left";
            auto krok = std::move(kroki.front());
            kroki.pop_front();
            krok();
        });
        EXPECT_EQ(okno->ShowModal(), p.przyciskOk ? mrOk : mrCancel);
        EXPECT_TRUE(kroki.empty());
        Application->SetModalPump(nullptr);
        Application->DestroyForms();
        EXPECT_TRUE(services.messages->takeShown().empty());
        EXPECT_EQ(Czytaj("danefirmy.dta"), p.linie);
    }
}

// A logo whose path the file cannot hold is refused when it is chosen: at the next start it would
// name another file or none. The picture and path shown before stay.
TEST_F(FirmaOknoTest, ALogoWhosePathTheFileCannotHoldIsRefused)
{
    const std::string bmp = Obraz("logo.bmp", 20, 10, "BMP");
    const std::string obcy = Obraz("logo 中.png", 30, 12, "PNG");
    Zapisz("danefirmy.dta", "\r\n\r\n\r\n" + bmp + "\r\nZorza\r\n");
    TForm28* okno = Pokazana<TForm28>();
    services.files->queuePath(obcy);
    Kontrolka(*okno, BitBtn1)->UserClick();
    const auto komunikaty = services.messages->takeShown();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].text, "Ścieżka pliku \"" + obcy +
                                      "\" zawiera znaki, których nie można zapisać w danych firmy: 中. Wybierz plik, "
                                      "w którego ścieżce ich nie ma.");
    EXPECT_EQ(okno->Logo().width, 20);
    EXPECT_EQ(okno->OpenPictureDialog1.fileName, bmp);
}

// The preview shows the whole logo as large as its box holds it, proportions kept: a 2:1 logo whose
// bottom quarter is blue shows that quarter, undistorted, within the part of the box the window
// shows. A transparent part shows white.
TEST_F(FirmaOknoTest, ThePreviewShowsTheWholeLogoInItsProportions)
{
    QImage logo(160, 80, QImage::Format_ARGB32);
    logo.fill(Qt::red);
    for (int y = 60; y < 80; ++y)
        for (int x = 0; x < 160; ++x) logo.setPixel(x, y, qRgb(0, 0, 255));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) logo.setPixel(x, y, qRgba(0, 0, 0, 0));
    const std::string sciezka = (folder / "logo.png").string();
    ASSERT_TRUE(logo.save(QString::fromStdString(sciezka), "PNG"));
    Zapisz("danefirmy.dta", "\r\n\r\n\r\n" + sciezka + "\r\nZorza\r\n");
    TForm28* okno = Pokazana<TForm28>();
    EXPECT_TRUE(services.messages->takeShown().empty());
    const QImage okna = okno->Widget()->grab().toImage();
    // Where the window shows each colour of the logo: its rows and columns.
    const auto obszar = [&okna](QRgb kolor) {
        QRect r;
        for (int y = 0; y < okna.height(); ++y)
            for (int x = 0; x < okna.width(); ++x) {
                const QRgb c = okna.pixel(x, y);
                if (std::abs(qRed(c) - qRed(kolor)) + std::abs(qGreen(c) - qGreen(kolor)) +
                        std::abs(qBlue(c) - qBlue(kolor)) < 30)
                    r |= QRect(x, y, 1, 1);
            }
        return r;
    };
    const QRect czerwony = obszar(qRgb(255, 0, 0)), niebieski = obszar(qRgb(0, 0, 255));
    const QRect caly = czerwony | niebieski;
    ASSERT_FALSE(niebieski.isEmpty()) << "the logo's bottom quarter is not shown";
    EXPECT_NEAR(caly.width(), 2 * caly.height(), 3) << Miejsce(caly);
    EXPECT_NEAR(niebieski.height() * 4, caly.height(), 4) << Miejsce(niebieski) << " of " << Miejsce(caly);
    EXPECT_GE(caly.height(), 80) << "the logo is shown smaller than its box holds it";
    const QRgb przezroczysty = okna.pixel(caly.left() + caly.width() / 8, caly.top() + caly.height() / 8);
    EXPECT_EQ(QColor(przezroczysty).name(), "#ffffff");
}

} // namespace
