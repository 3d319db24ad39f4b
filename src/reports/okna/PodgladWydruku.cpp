#include "reports/okna/PodgladWydruku.h"

#include "calc/NazwyOknaGlownego.h"
#include "platform/services/ProgramInfo.h"
#include "platform/ui/NowaKontrolka.h"
#include "print/QmHeaderFooter.h"
#include "print/QmMargins.h"
#include "print/QmPageNavigator.h"
#include "print/QmPaperImage.h"
#include "print/QmPreview.h"
#include "print/QmPrintDevice.h"
#include "print/QmPrinter.h"

namespace orvik {

namespace {
constexpr TQmColor Srebrny = 0xC0C0C0;
}

void UstawOknoWydruku(TForm& okno, const std::string& podpis)
{
    okno.SetCaption(podpis);
    okno.SetBorderStyle(bsSingle);
    okno.SetPosition(poScreenCenter);
    okno.SetClientSize(727, 560);
}

PodgladWydruku UtworzPodglad(TForm& okno, TWinControl& rodzic, std::unique_ptr<TQmPrintDevice> drukarka)
{
    auto* panel = NowaKontrolka(&okno, podglad::Panel2);
    panel->SetAlign(alBottom);
    panel->SetHeight(50);
    PodgladWydruku w;
    w.QmP = drukarka ? new TQmPreviewControl(&rodzic, "QmP", std::move(drukarka)) : new TQmPreviewControl(&rodzic, "QmP");
    w.QmP->SetAlign(alClient);
    w.QmPageNavigator1 = new TQmPageNavigatorControl(panel, "QmPageNavigator1");
    w.QmPageNavigator1->SetBounds(8, 10, 400, 30);
    w.QmPageNavigator1->SetPreview(w.QmP);
    PokazPrzyciskiStron(*w.QmPageNavigator1);

    UstawStronyA4(w.QmP->Preview());
    return w;
}

void PokazPrzyciskiStron(TQmPageNavigatorControl& nawigator)
{
    TQmNavButtonSet przyciski;
    for (TQmNavigateBtn b : {qmFirstPage, qmPrevPage, qmNextPage, qmLastPage, qmZoomIn, qmZoomOut, qmActualSize,
                             qmFitWidth, qmFitHeight, qmFitWholePage})
        przyciski.set(b);
    nawigator.Navigator().SetVisibleButtons(przyciski);
}

void UstawStronyA4(TQmPreview& p)
{
    p.SetPagesPerSheet(qmOnePage);
    p.SetOrientation(qmPortrait);
    p.Margins().Values().SetValueMeasurement(qmMillimeters);
    for (int k = 0; k < 4; ++k) p.Margins().Values().Set(k, 12.7f);
    TQmDrawPen pioro;
    pioro.SetColor(Srebrny);
    pioro.SetStyle(TQmPenStyle::Dot);
    p.Margins().SetPen(pioro);
    p.Margins().SetPrinterMarginPen(pioro);
    TQmPrinter& drukarka = p.QmPrinter();
    drukarka.SetPrintColor(qmMonochrome);
    drukarka.SetPrintQuality(qmMedium);
    drukarka.SetCollate(true);
    drukarka.SetDuplex(qmSimplex);
    drukarka.Title = "<document>";
    p.PageGrid().GridPen().SetColor(Srebrny);
}

void UstawNaglowekIStopke(TQmPreview& p)
{
    p.Header().SetVisible(true);
    p.Footer().SetVisible(true);
    p.Header().CaptionLeft().SetCaption("");
    p.Header().CaptionRight().SetCaption("");
    for (TQmHeaderFooterCaption* c : {&p.Header().CaptionLeft(), &p.Header().CaptionCenter(), &p.Header().CaptionRight()})
        c->Font().SetSize(12);
    for (TQmHeaderFooterCaption* c : {&p.Footer().CaptionLeft(), &p.Footer().CaptionCenter()}) c->Font().SetSize(10);
    p.Footer().CaptionLeft().SetCaption(std::string(nazwaProgramu) + " " + wersjaProgramu);
    p.Footer().CaptionCenter().SetCaption("Strona {PAGE} z {NUMPAGES}");
    p.Footer().CaptionRight().SetCaption("");
}

std::string AdresBudynku(const PolaOkna& glowneOkno)
{
    return glowneOkno.tekst(velu1::Edit1) + ", " + glowneOkno.tekst(velu1::Edit3) + " " + glowneOkno.tekst(velu1::Edit4);
}

TMenuItem* UtworzMenuWydruki(TForm& okno, TMainMenu& menu, TQmPreview& podglad, const std::string& podpis)
{
    auto* wydruki = new TMenuItem(&menu, podglad::Wydruki1, "Wydruki");
    TQmPreview* p = &podglad;
    (new TMenuItem(wydruki, podglad::Drukujwszystko1, podpis))->OnClick = [p] { p->Print(); };
    (new TMenuItem(wydruki, podglad::Drukujbiecstron1, "Drukuj bieżącą stronę"))->OnClick = [p] { p->PrintCurrentPage(); };
    new TMenuItem(wydruki, podglad::N1, "-");
    (new TMenuItem(wydruki, podglad::Koniec1, "Koniec"))->OnClick = [&okno] { okno.Close(); };
    return wydruki;
}

void ZbudujDokument(TQmPreview& podglad, const std::function<void()>& strony)
{
    podglad.Clear();
    podglad.BeginUpdate();
    try {
        strony();
    } catch (...) {
        podglad.EndUpdate();
        throw;
    }
    podglad.EndUpdate();
    podglad.FirstPage();
}

void AktywujWydruk(TForm& okno, const std::function<void()>& kroki, const std::function<void()>& przywroc)
{
    try {
        kroki();
    } catch (...) {
        przywroc();
        okno.Close();
        throw;
    }
}

DrukarkaSiatki UtworzDrukarke(const TStringGrid& siatka, TQmPreview& podglad, int rozmiar, int rozmiarStalych)
{
    DrukarkaSiatki d{std::make_unique<TQmStringGridModel>(siatka), nullptr};
    d.drukarka = UtworzDrukarke(*d.model, podglad, rozmiar, rozmiarStalych);
    return d;
}

std::unique_ptr<TQmGridPrint> UtworzDrukarke(TQmGridModel& model, TQmPreview& podglad, int rozmiar, int rozmiarStalych)
{
    auto drukarka = std::make_unique<TQmGridPrint>();
    drukarka->SetGrid(&model);
    drukarka->SetPreview(&podglad);
    drukarka->Font().SetName("Arial");
    drukarka->Font().SetSize(rozmiar);
    drukarka->FixedCellFont().SetName("Arial");
    drukarka->FixedCellFont().SetSize(rozmiarStalych);
    drukarka->WordWrap = true;
    return drukarka;
}

Milimetry MiejsceSekcji(TQmPreview& podglad, const TQmAbstractGridPrint& drukarka, Milimetry y, Milimetry wysokosc,
                        Milimetry gora)
{
    if (y + wysokosc <= DolnaGranica(drukarka)) return y;
    podglad.NewPage();
    return gora;
}

} // namespace orvik
