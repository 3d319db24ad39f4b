#include "reports/wydruk.h"

#include "calc/NazwyOknaGlownego.h"
#include "platform/base/Errors.h"
#include "platform/services/Program.h"
#include "platform/services/ProgramInfo.h"
#include "print/QmCanvas.h"
#include "print/QmGraphics.h"
#include "print/QmHeaderFooter.h"
#include "print/QmMargins.h"
#include "print/QmPageNavigator.h"
#include "print/QmPaperImage.h"
#include "print/QmPreview.h"
#include "print/QmPrintDevice.h"
#include "print/QmPrinter.h"
#include "reports/PodgladWydruku.h"
#include "reports/logo.h"

#include <stdexcept>


namespace orvik {

TForm30* Form30 = nullptr;

using namespace wydruk;

namespace {

const char* const PlikParametrowLoga = "paramloga.dta";
constexpr TColor KolorStalych = 0x0EE6E6E6;

// The hidden pages holding the staging tables, in the order of the page control.
enum : int { pLista, pStrony, sRaport, s1, s2, s3, s4, sOpt, s6, sQpo, pDol, gWizytowka };

// The hidden pages holding the staging tables.
struct UkrytaStrona {
    const char* nazwa;
    int id;
    const char* podpis;
};
constexpr UkrytaStrona UkryteStrony[] = {
    {"TabSheet2", s1, "1"},   {"TabSheet3", s2, "2"},   {"TabSheet7", s3, "3"},     {"TabSheet4", s4, "4"},
    {"TabSheet5", sOpt, "opt"}, {"TabSheet6", s6, "6"}, {"TabSheet8", sQpo, "Qpo"},
};

// A staging table names a page of its own window: any other name is a fault of the tables.
int Strona(const std::string& nazwa)
{
    for (const UkrytaStrona& s : UkryteStrony)
        if (nazwa == s.nazwa) return s.id;
    throw std::logic_error("Form30 has no page " + nazwa + " for a staging table");
}

void Blad(const std::string& tekst) { ShowMessage(" - Błąd", tekst, MsgIcon::Error); }

} // namespace

const TabelaFormy& TForm30::Tabela()
{
    using K = KlasaKontrolki;
    static const TabelaFormy tabela = [] {
        TabelaFormy t = {
            {.nazwa = Panel2, .id = pLista, .obszar = {0, 0, 249, 445}},
            {.nazwa = PageControl1, .id = pStrony, .obszar = {249, 0, 478, 445}},
            {.nazwa = TabSheet1, .id = sRaport, .rodzic = pStrony, .podpis = "Analiza energetyczna"},
        };
        for (const UkrytaStrona& s : UkryteStrony)
            t.push_back({.nazwa = {K::Strona, s.nazwa}, .id = s.id, .rodzic = pStrony, .podpis = s.podpis});
        t.insert(t.end(), {
            {.nazwa = Panel1, .id = pDol, .obszar = {0, 445, 727, 55}},
            {.nazwa = GroupBox1, .id = gWizytowka, .rodzic = pDol, .podpis = "Wizytówka", .obszar = {4, 2, 185, 50}},
            {.nazwa = BitBtnP, .rodzic = gWizytowka, .podpis = "+", .obszar = {8, 18, 26, 24}},
            {.nazwa = BitBtnM, .rodzic = gWizytowka, .podpis = "-", .obszar = {38, 18, 26, 24}},
            {.nazwa = BitBtnL, .rodzic = gWizytowka, .podpis = "◄", .obszar = {98, 22, 24, 16}},
            {.nazwa = BitBtnR, .rodzic = gWizytowka, .podpis = "►", .obszar = {146, 22, 24, 16}},
            {.nazwa = BitBtnU, .rodzic = gWizytowka, .podpis = "▲", .obszar = {122, 13, 24, 16}},
            {.nazwa = BitBtnD, .rodzic = gWizytowka, .podpis = "▼", .obszar = {122, 31, 24, 16}},
        });
        int gora = 0;
        for (const TabelaRaportu& s : TabeleRaportu()) {
            t.push_back({.nazwa = {K::Siatka, s.siatka}, .rodzic = Strona(s.strona), .obszar = {0, gora, 400, 100},
                         .siatka = {s.kolumny, s.wiersze, 64, 24}});
            gora += 104;
        }
        return t;
    }();
    return tabela;
}

TForm30::TForm30(std::unique_ptr<PolaOkna> polaGlownegoOkna, std::unique_ptr<PolaOkna> polaOptymalizacji,
                 std::unique_ptr<TQmPrintDevice> drukarka)
    : TForm("Form30"), pola_(std::move(polaGlownegoOkna)), polaOptymalizacji_(std::move(polaOptymalizacji))
{
    SetCaption("ORVIK - podgląd wydruku");
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    SetClientSize(727, 500);
    ZbudujFormularz(*this, *this, Tabela());
    Kontrolka(*this, Panel1)->SetAlign(alBottom);
    Kontrolka(*this, Panel2)->SetAlign(alLeft);
    Kontrolka(*this, PageControl1)->SetAlign(alClient);
    TPageControl& strony = *Kontrolka(*this, PageControl1);
    for (int k = 1; k < strony.PageCount(); ++k) strony.Pages(k)->SetTabVisible(false);
    strony.SetActivePage(Kontrolka(*this, TabSheet1));

    CheckLB = new TCheckListBox(Kontrolka(*this, Panel2), "CheckLB");
    CheckLB->SetAlign(alClient);
    for (const SekcjaRaportu& sekcja : SekcjeRaportu()) CheckLB->Items().Add(sekcja.podpis);
    CheckLB->OnClickCheck = [this] { CheckLBClickCheck(); };

    QmP = drukarka ? new TQmPreviewControl(Kontrolka(*this, TabSheet1), "QmP", std::move(drukarka))
                   : new TQmPreviewControl(Kontrolka(*this, TabSheet1), "QmP");
    QmP->SetAlign(alClient);
    QmNav = new TQmPageNavigatorControl(Kontrolka(*this, Panel1), "QmNav");
    QmNav->SetBounds(196, 12, 400, 30);
    QmNav->SetPreview(QmP);
    PokazPrzyciskiStron(*QmNav);
    QmNav->Navigator().SetShowButtonHints(false);
    UstawPodglad();
    UtworzTabele();

    MainMenu1 = new TMainMenu(this, "MainMenu1");
    Akcja1 = new TMenuItem(MainMenu1, "Akcja1", "Wydruki");
    Firma1 = new TMenuItem(Akcja1, "Firma1", "Wizytówka");
    new TMenuItem(Akcja1, "N2", "-");
    Drukujwszystko1 = new TMenuItem(Akcja1, "Drukujwszystko1", "Drukuj wszystko");
    Drukujbiecstron1 = new TMenuItem(Akcja1, "Drukujbiecstron1", "Drukuj bieżącą stronę");
    new TMenuItem(Akcja1, "N1", "-");
    Koniec1 = new TMenuItem(Akcja1, "Koniec1", "Koniec");
    Firma1->OnClick = [this] { Firma1Click(); };
    Drukujwszystko1->OnClick = [this] { Podglad().Print(); };
    Drukujbiecstron1->OnClick = [this] { Podglad().PrintCurrentPage(); };
    Koniec1->OnClick = [this] { Close(); };

    Kontrolka(*this, BitBtnP)->OnClick = [this] { PrzesunWizytowke(0, 0, 0.1); };
    Kontrolka(*this, BitBtnM)->OnClick = [this] { PrzesunWizytowke(0, 0, -0.1); };
    Kontrolka(*this, BitBtnL)->OnClick = [this] { PrzesunWizytowke(-10, 0, 0); };
    Kontrolka(*this, BitBtnR)->OnClick = [this] { PrzesunWizytowke(10, 0, 0); };
    Kontrolka(*this, BitBtnU)->OnClick = [this] { PrzesunWizytowke(0, -10, 0); };
    Kontrolka(*this, BitBtnD)->OnClick = [this] { PrzesunWizytowke(0, 10, 0); };

    // Closing the company-data window opened from here must not re-tick the sections.
    SetActivateOnReturn(false);
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    OnDestroy = [this] { FormDestroy(); };
}

void TForm30::UstawPodglad()
{
    TQmPreview& p = Podglad();
    UstawStronyA4(p);
    p.Header().SetVisible(true);
    p.Footer().SetVisible(true);
    p.Header().CaptionLeft().SetCaption("");
    p.Header().CaptionRight().SetCaption("");
    for (TQmHeaderFooterCaption* c : {&p.Footer().CaptionLeft(), &p.Footer().CaptionCenter()}) c->Font().SetSize(10);
    p.Footer().CaptionCenter().SetCaption("Strona {PAGE} z {NUMPAGES}");
    p.Footer().CaptionRight().SetCaption("");
    p.QmPrinter().SetPrintCopies(0);
    p.Canvas().SetCompareGraphics(true);
}

void TForm30::UtworzTabele()
{
    for (const TabelaRaportu& t : TabeleRaportu()) {
        TStringGrid& siatka = Siatka(t.siatka);
        siatka.SetFixedCols(t.staleKolumny);
        siatka.SetFixedRows(t.staleWiersze);
        siatka.SetFixedColor(KolorStalych);
        for (int c = 0; c < t.kolumny; ++c) siatka.SetColWidths(c, t.szerokosci.at(static_cast<std::size_t>(c)));
        for (int r = 0; r < t.wiersze; ++r) siatka.SetRowHeights(r, 24);
        modele_.push_back(std::make_unique<TQmStringGridModel>(siatka));
        drukarki_.push_back(std::make_unique<TQmGridPrint>());
        TQmGridPrint& drukarka = *drukarki_.back();
        drukarka.SetGrid(modele_.back().get());
        drukarka.SetPreview(&Podglad());
        UstawWyglad(drukarka, t, siatka);
    }
}

TStringGrid& TForm30::Siatka(const std::string& nazwa) const
{
    return *Kontrolka(*this, NazwaKontrolki<KlasaKontrolki::Siatka>{nazwa.c_str()});
}

TQmGridPrint& TForm30::Drukarka(const std::string& nazwa) const
{
    const auto& tabele = TabeleRaportu();
    for (std::size_t k = 0; k < tabele.size(); ++k)
        if (nazwa == tabele[k].drukarka) return *drukarki_.at(k);
    throw std::logic_error("Form30 has no grid printer " + nazwa);
}

void TForm30::FormCreate()
{
    Podglad().Footer().CaptionLeft().SetCaption(std::string(nazwaProgramu) + " " + wersjaProgramu);
    const std::optional<ParametryLoga> zPliku = WczytajPlikParametrowLoga(PlikProgramu(PlikParametrowLoga));
    wizytowka = zPliku.value_or(ParametryLoga{});
    plikWizytowkiNieczytelny = !zPliku;
}

void TForm30::FormDestroy()
{
    if (plikWizytowkiNieczytelny && wizytowka == ParametryLoga{}) return;
    try {
        ZapiszPlikParametrowLoga(PlikProgramu(PlikParametrowLoga), wizytowka);
    } catch (const EInOutError& e) {
        Blad(e.what());
    }
}

void TForm30::FormActivate()
{
    srodekStrony = SzerokoscStrony(Podglad()) / 2;
    lewaKrawedz = 30_mm;
    listaGotowa = false;
    UstawListeRozdzialow();
    listaGotowa = true;
    WypelnijTabeleRaportu();
    Podglad().Header().CaptionCenter().SetCaption("Analiza energetyczna budynku: " + pola_->tekst(velu1::Edit1) + ", " +
                                                  pola_->tekst(velu1::Edit3) + " " + pola_->tekst(velu1::Edit4));
    BudujRaport();
}

bool TForm30::SekcjaDostepna(const SekcjaRaportu& sekcja) const
{
    switch (sekcja.kiedy) {
    case Dostepnosc::Zawsze: return true;
    case Dostepnosc::Strona: return pola_->widoczny(sekcja.strona);
    case Dostepnosc::Optymalizacja: return pola_->widoczny(velu1::TabSheet4) && pola_->widoczny(sekcja.strona);
    case Dostepnosc::Porownanie: return pola_->widoczny(velu1::TabSheet19) && pola_->widoczny(sekcja.strona);
    }
    return false;
}

void TForm30::UstawListeRozdzialow()
{
    for (int k = 0; k < LiczbaSekcji; ++k) {
        const bool dostepna = SekcjaDostepna(SekcjeRaportu()[static_cast<std::size_t>(k)]);
        CheckLB->SetItemEnabled(k, dostepna);
        CheckLB->SetChecked(k, dostepna);
    }
}

void TForm30::CheckLBClickCheck()
{
    if (listaGotowa) BudujRaport();
}

void TForm30::BudujRaport()
{
    TQmPreview& p = Podglad();
    ZbudujDokument(p, [&] {
        bool pierwsza = true;
        for (int k = 0; k < LiczbaSekcji; ++k) {
            if (!CheckLB->Checked(k)) continue;
            if (!pierwsza) p.NewPage();
            RysujSekcje(static_cast<Sekcja>(k));
            pierwsza = false;
        }
    });
}

void TForm30::RysujWizytowke()
{
    if (Form28 == nullptr) return;
    const RgbImage& logo = Form28->Logo();
    const UkladWizytowki uklad = UlozWizytowke(wizytowka, Form28->Dane(), logo.width, logo.height);
    TQmCanvas& c = Podglad().Canvas();
    if (uklad.logo) c.StretchDraw(uklad.x1, uklad.y1, uklad.x2, uklad.y2, *QmBitmapOf(logo), qmPixels);
    if (uklad.wiersze.empty()) return;
    c.SetFont("Times New Roman", 12, 0, TQmFontStyles{.Italic = true});
    for (const WierszWizytowki& w : uklad.wiersze) c.TextOut(uklad.xTekstu, w.y, w.tekst, qmPixels);
}

void TForm30::Firma1Click()
{
    Form28->ShowModal();
    CheckLBClickCheck();
}

void TForm30::PrzesunWizytowke(int dx, int dy, double dSkala)
{
    wizytowka.x += dx;
    wizytowka.y += dy;
    // The logo never shrinks below a tenth: at zero or less it would vanish or turn over.
    if (wizytowka.skala + dSkala >= 0.1 - 1e-9) wizytowka.skala += dSkala;
    CheckLBClickCheck();
}

} // namespace orvik
