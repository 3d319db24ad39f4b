#include "reports/okna/wydruk.h"

#include "calc/NazwyOknaGlownego.h"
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
#include "reports/okna/ListaRozdzialow.h"
#include "reports/okna/PodgladWydruku.h"
#include "reports/okna/RysowanieRaportu.h"
#include "reports/okna/SekcjeRaportu.h"
#include "reports/okna/TabeleRobocze.h"
#include "reports/okna/WizytowkaRaportu.h"
#include "reports/okna/WypelnianieRaportu.h"
#include "reports/okna/logo.h"

#include <stdexcept>


namespace orvik {

TForm30* Form30 = nullptr;

using namespace wydruk;

namespace {

// The hidden pages holding the staging tables, in the order of the page control.
enum : int { pLista, pStrony, sRaport, s1, s2, s3, s4, sOpt, s6, sQpo, pDol, gWizytowka };

// The hidden pages holding the staging tables.
struct UkrytaStrona {
    NazwaStrony nazwa;
    int id;
    const char* podpis;
};
constexpr UkrytaStrona UkryteStrony[] = {
    {TabSheet2, s1, "1"},   {TabSheet3, s2, "2"},   {TabSheet7, s3, "3"},     {TabSheet4, s4, "4"},
    {TabSheet5, sOpt, "opt"}, {TabSheet6, s6, "6"}, {TabSheet8, sQpo, "Qpo"},
};

// A staging table names a page of its own window: any other name is a fault of the tables.
int Strona(NazwaStrony nazwa)
{
    for (const UkrytaStrona& s : UkryteStrony)
        if (nazwa == s.nazwa) return s.id;
    throw std::logic_error(std::string("Form30 has no page ") + TekstNazwy(nazwa) + " for a staging table");
}

// The header's centre names the building at every showing; the footer's left the program.
void UstawPodglad(TQmPreview& p)
{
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

} // namespace

const TabelaFormy& TForm30::Tabela()
{
    static const TabelaFormy tabela = [] {
        TabelaFormy t = {
            {.nazwa = Panel2, .id = pLista, .obszar = {0, 0, 249, 445}},
            // Widens the section list over the preview.
            {.nazwa = Splitter1, .obszar = {249, 0, 3, 445}},
            {.nazwa = PageControl1, .id = pStrony, .obszar = {249, 0, 478, 445}},
            {.nazwa = TabSheet1, .id = sRaport, .rodzic = pStrony, .podpis = "Analiza energetyczna"},
        };
        for (const UkrytaStrona& s : UkryteStrony)
            t.push_back({.nazwa = s.nazwa, .id = s.id, .rodzic = pStrony, .podpis = s.podpis});
        t.insert(t.end(), {
            {.nazwa = Panel1, .id = pDol, .obszar = {0, 445, 727, 55}},
            {.nazwa = GroupBox1, .id = gWizytowka, .rodzic = pDol, .podpis = "Wizytówka", .obszar = {4, 2, 185, 50}},
            {.nazwa = BitBtnP, .rodzic = gWizytowka, .podpis = "+", .obszar = {8, 18, 26, 24}},
            {.nazwa = BitBtnM, .rodzic = gWizytowka, .podpis = "-", .obszar = {38, 18, 26, 24}},
            // The arrows stand a line of their glyphs high inside their frames.
            {.nazwa = BitBtnL, .rodzic = gWizytowka, .podpis = "◄", .obszar = {98, 21, 24, 17}},
            {.nazwa = BitBtnR, .rodzic = gWizytowka, .podpis = "►", .obszar = {146, 21, 24, 17}},
            {.nazwa = BitBtnU, .rodzic = gWizytowka, .podpis = "▲", .obszar = {122, 12, 24, 17}},
            {.nazwa = BitBtnD, .rodzic = gWizytowka, .podpis = "▼", .obszar = {122, 30, 24, 17}},
        });
        int gora = 0;
        for (const TabelaRaportu& s : TabeleRaportu()) {
            t.push_back({.nazwa = s.siatka, .rodzic = Strona(s.strona), .obszar = {0, gora, 400, 100},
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
    auto* QmNav = new TQmPageNavigatorControl(Kontrolka(*this, Panel1), "QmNav");
    QmNav->SetBounds(196, 12, 400, 30);
    QmNav->SetPreview(QmP);
    PokazPrzyciskiStron(*QmNav);
    QmNav->Navigator().SetShowButtonHints(false);
    UstawPodglad(Podglad());
    tabele_ = std::make_unique<TabeleRobocze>(*this, Podglad(), wierszOptimum);
    malarz_ = std::make_unique<MalarzRaportu>(Podglad(), *tabele_, *pola_, *polaOptymalizacji_, wizytowka, wierszOptimum);
    lista_ = std::make_unique<ListaRozdzialow>(*CheckLB, Podglad(), *malarz_, *pola_);
    obslugaWizytowki_ = std::make_unique<WizytowkaRaportu>(wizytowka, [this] { CheckLBClickCheck(); });

    MainMenu1 = new TMainMenu(this, "MainMenu1");
    auto* Akcja1 = new TMenuItem(MainMenu1, wydruk::Akcja1, "Wydruki");
    Firma1 = new TMenuItem(Akcja1, wydruk::Firma1, "Wizytówka");
    new TMenuItem(Akcja1, wydruk::N2, "-");
    Drukujwszystko1 = new TMenuItem(Akcja1, wydruk::Drukujwszystko1, "Drukuj wszystko");
    Drukujbiecstron1 = new TMenuItem(Akcja1, wydruk::Drukujbiecstron1, "Drukuj bieżącą stronę");
    new TMenuItem(Akcja1, wydruk::N1, "-");
    Koniec1 = new TMenuItem(Akcja1, wydruk::Koniec1, "Koniec");
    Firma1->OnClick = [this] { Firma1Click(); };
    Drukujwszystko1->OnClick = [this] { Podglad().Print(); };
    Drukujbiecstron1->OnClick = [this] { Podglad().PrintCurrentPage(); };
    Koniec1->OnClick = [this] { Close(); };

    Kontrolka(*this, BitBtnP)->OnClick = [this] { obslugaWizytowki_->Przesun(0, 0, 0.1); };
    Kontrolka(*this, BitBtnM)->OnClick = [this] { obslugaWizytowki_->Przesun(0, 0, -0.1); };
    Kontrolka(*this, BitBtnL)->OnClick = [this] { obslugaWizytowki_->Przesun(-10, 0, 0); };
    Kontrolka(*this, BitBtnR)->OnClick = [this] { obslugaWizytowki_->Przesun(10, 0, 0); };
    Kontrolka(*this, BitBtnU)->OnClick = [this] { obslugaWizytowki_->Przesun(0, -10, 0); };
    Kontrolka(*this, BitBtnD)->OnClick = [this] { obslugaWizytowki_->Przesun(0, 10, 0); };

    // Closing the company-data window opened from here must not re-tick the sections.
    SetActivateOnReturn(false);
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    OnDestroy = [this] { FormDestroy(); };
}

TForm30::~TForm30() = default;

TStringGrid& TForm30::Siatka(NazwaSiatki nazwa) const { return tabele_->Siatka(nazwa); }
TQmGridPrint& TForm30::Drukarka(NazwaDrukarki nazwa) const { return tabele_->Drukarka(nazwa); }

void TForm30::FormCreate()
{
    Podglad().Footer().CaptionLeft().SetCaption(std::string(nazwaProgramu) + " " + wersjaProgramu);
    obslugaWizytowki_->Wczytaj();
}

void TForm30::FormDestroy() { obslugaWizytowki_->Zapisz(); }

void TForm30::FormActivate()
{
    malarz_->UstawStrone();
    lista_->UstawPrzyPokazaniu();
    WypelnijTabeleRaportu();
    Podglad().Header().CaptionCenter().SetCaption("Analiza energetyczna budynku: " + pola_->tekst(velu1::Edit1) + ", " +
                                                  pola_->tekst(velu1::Edit3) + " " + pola_->tekst(velu1::Edit4));
    BudujRaport();
}

void TForm30::UstawListeRozdzialow() { lista_->Ustaw(); }

void TForm30::CheckLBClickCheck() { lista_->ZaznaczenieZmienione(); }

void TForm30::BudujRaport() { lista_->BudujRaport(); }

void TForm30::Firma1Click()
{
    Form28->ShowModal();
    CheckLBClickCheck();
}

void TForm30::WypelnijTabeleRaportu() { orvik::WypelnijTabeleRaportu(*pola_, *tabele_); }

} // namespace orvik
