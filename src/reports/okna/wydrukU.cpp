#include "reports/okna/wydrukU.h"

#include "auxiliary/dane/NazwyVelu2.h"
#include "auxiliary/dane/TabliceU.h"
#include "platform/base/Numbers.h"
#include "platform/services/ProgramInfo.h"
#include "platform/ui/Formularz.h"
#include "platform/services/Program.h"
#include "platform/ui/NowaKontrolka.h"
#include "print/QmCanvas.h"
#include "print/QmGraphics.h"
#include "print/QmHeaderFooter.h"
#include "print/QmMargins.h"
#include "print/QmPreview.h"

#include <algorithm>
#include <stdexcept>
#include <variant>

namespace orvik {

TForm50* Form50 = nullptr;

using namespace velu2;

namespace {

using K = KlasaKontrolki;

// The drawing sheet's frame stands this far from the paper's edges, millimetres.
constexpr Milimetry MarginesRamki = 7_mm;
// The tables' left edge; halved, the footer's distance from the paper's bottom.
constexpr Milimetry LewaKrawedz = 30_mm;
constexpr int MaksLiczbaWarstw = 13;

const std::vector<std::string> NaglowkiWarstw = {"Lp.", "Nazwa materiału", "Lambda [W/(m*K)]", "d [m]"};

// What a line of a correction block shows: an edit's or a list's text.
using PoleWartosci = std::variant<NazwaKontrolki<K::Edycja>, NazwaKontrolki<K::Lista>>;

std::string Tekst(const TForm& okno, const PoleWartosci& pole)
{
    return std::visit([&okno](auto nazwa) { return Kontrolka(okno, nazwa)->Text(); }, pole);
}

struct LiniaPoprawki {
    const char* etykieta;
    PoleWartosci pole;
};

// A correction printed when its box is ticked: the heading, then its lines under it.
struct BlokPoprawki {
    NazwaKontrolki<K::PoleWyboru> pole;
    const char* naglowek;
    std::vector<LiniaPoprawki> linie;
};

const std::vector<BlokPoprawki>& BlokiPoprawek()
{
    static const std::vector<BlokPoprawki> bloki = {
        {CheckBox1,
         "Dodatek z uwagi na nieszczelności w warstwie izolacji",
         {{"- numer warstwy zawierającej nieszczelność:", Edit1}, {"- poziom nieszczelności [W/(m^2*K)]:", ComboBox1}}},
        {CheckBox3,
         "Dodatek z uwagi na łączniki mechaniczne przebijające warstwę izolacyjną",
         {{"- współczynnik przewodzenia ciepła łącznika [W/(m*K)]:", Edit2},
          {"- współczynnik ze względu na typ łącznika [m^(-1)]:", ComboBoxAlfa},
          {"- liczba łączników na metr kwadratowy:", Edit3},
          {"- pole przekroju poprzecznego łącznika [m^2]:", Edit4}}},
        {CheckBox2, nullptr, {{"Dodatek własny [W/(m^2*K)]:", Edit5}}},
        {CheckBox5,
         "Dodatek dla stropodachów odwróconych",
         {{"- średnia wielkość opadu podczas sezonu grzewczego [mm/dzień]:", Edit14},
          {"- współczynnik filtracji podający frakcję osiągającą membranę wodochronną:", Edit15},
          {"- współczynnik dla zwiększonych strat ciepła [(W*dzień)/(m^2*K*mm)]:", Edit16},
          {"- numer warstwy będącej membraną wodochronną:", Edit19},
          {"- opór cieplny warstwy izol. z XPS powyżej membr. wodochr. [m^2*K/W]:", Edit17},
          {"- całkowity opór cieplny konstrukcji [m^2*K/W]:", Edit18}}},
    };
    return bloki;
}

// Where a page continued on the next one goes on, millimetres from the paper's top.
constexpr Milimetry GoraKontynuacji = 25_mm;

// Texts placed by hand in Times New Roman, black, at the y the page's layout gives them; an empty
// text places nothing. A line that would reach the footer's rule goes on a new page at the
// continuation's top, and the lines after it follow it there with their own steps.
class LinieStron {
public:
    LinieStron(TQmPreview& podglad, Milimetry regulaStopki) : podglad_(podglad), regula_(regulaStopki) {}

    void Napisz(Milimetry x, Milimetry y, const std::string& tekst, int rozmiar, bool pogrubiony)
    {
        if (tekst.empty()) return;
        TQmCanvas& c = podglad_.Canvas();
        c.SetFont("Times New Roman", rozmiar, 0, TQmFontStyles{.Bold = pogrubiony});
        orvik::Napisz(c, x, NaStronie(y, WysokoscCzcionki(c.Font())), tekst);
    }

private:
    Milimetry NaStronie(Milimetry y, Milimetry wysokosc)
    {
        if (y - przesuniecie_ + wysokosc > regula_) {
            podglad_.NewPage();
            przesuniecie_ = y - GoraKontynuacji;
        }
        return y - przesuniecie_;
    }

    TQmPreview& podglad_;
    Milimetry regula_;
    Milimetry przesuniecie_;
};

void Wysrodkuj(TQmCanvas& c, Milimetry x, Milimetry y, const std::string& tekst, int rozmiar)
{
    if (tekst.empty()) return;
    c.SetFont("Times New Roman", rozmiar, 0, TQmFontStyles{.Bold = true});
    NapiszNaSrodku(c, x, y, tekst);
}

// The table value of an addition formatted as the calculator writes it; none when the items chosen
// have none.
template <typename F>
std::optional<std::string> WartoscTablicowa(F odczyt)
{
    try {
        return FormatFloat("0.00", odczyt());
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

std::string EtykietaDodatku(const std::string& tekst, const std::optional<std::string>& normowa)
{
    return tekst == normowa ? "- wartość dodatku (normowa) [W/(m^2*K)]:"
                            : "- wartość dodatku (podana przez projektanta) [W/(m^2*K)]:";
}

// The grid printer's fonts and the grid's row height lowered for the drawing sheet, set back
// however the drawing ends.
class MniejszaTabela {
public:
    MniejszaTabela(TQmGridPrint& drukarka, TStringGrid& siatka) : drukarka_(drukarka), siatka_(siatka)
    {
        rozmiar_ = drukarka.Font().Size();
        rozmiarStalych_ = drukarka.FixedCellFont().Size();
        wysokosc_ = siatka.DefaultRowHeight();
        drukarka.Font().SetSize(rozmiar_ - 2);
        drukarka.FixedCellFont().SetSize(rozmiarStalych_ - 2);
        siatka.SetDefaultRowHeight(wysokosc_ - 4);
    }
    ~MniejszaTabela()
    {
        drukarka_.Font().SetSize(rozmiar_);
        drukarka_.FixedCellFont().SetSize(rozmiarStalych_);
        siatka_.SetDefaultRowHeight(wysokosc_);
    }
    MniejszaTabela(const MniejszaTabela&) = delete;
    MniejszaTabela& operator=(const MniejszaTabela&) = delete;

private:
    TQmGridPrint& drukarka_;
    TStringGrid& siatka_;
    int rozmiar_, rozmiarStalych_, wysokosc_;
};

} // namespace

TForm50::TForm50(TForm& kalkulator, std::unique_ptr<TQmPrintDevice> drukarka)
    : TForm("Form50"), kalkulator_(kalkulator), warstwy_(*Kontrolka(kalkulator, SG1))
{
    UstawOknoWydruku(*this, "ORVIK U - podgląd wydruku");
    PageControl1 = NowaKontrolka(this, wydrukU::PageControl1);
    TabSheet1 = NowaKontrolka(PageControl1, wydrukU::TabSheet1);
    TabSheet1->SetCaption("Współczynnik przenikania ciepła przegrody");
    TabSheet2 = NowaKontrolka(PageControl1, wydrukU::TabSheet2);
    TabSheet2->SetTabVisible(false);
    const PodgladWydruku podglad = UtworzPodglad(*this, *TabSheet1, std::move(drukarka));
    PageControl1->SetAlign(alClient);
    PageControl1->SetActivePage(TabSheet1);
    QmP = podglad.QmP;
    QmPageNavigator1 = podglad.QmPageNavigator1;
    TQmPreview& p = Podglad();
    p.Margins().Values().Set(3, 0);
    p.Header().SetVisible(false);
    p.Footer().SetVisible(false);

    ImagePALU = NowaKontrolka(TabSheet2, wydrukU::ImagePALU);
    ImageBASTERIN = NowaKontrolka(TabSheet2, wydrukU::ImageBASTERIN);
    // A missing logo leaves its vendor's sheet without one.
    for (auto [obraz, plik] : {std::pair{ImagePALU, "logoPALU.png"}, std::pair{ImageBASTERIN, "logoBASTERIN.png"}})
        obraz->LoadFromFileWhenNeeded(PlikProgramu(plik));
    SGDaneFormalne = NowaKontrolka(TabSheet2, wydrukU::SGDaneFormalne);
    SGDaneFormalne->SetColCount(2);
    SGDaneFormalne->SetRowCount(9);
    SGDaneFormalne->SetFixedRows(0);
    SGDaneFormalne->SetFixedCols(1);
    // Nine rows of the title block fit between 234.4 mm and the frame's bottom.
    SGDaneFormalne->SetDefaultRowHeight(18);
    SGDaneFormalne->SetColWidths(0, 120);
    SGDaneFormalne->SetColWidths(1, 520);

    g_ = UtworzDrukarke(*Kontrolka(kalkulator_, SG1), p, 8, 8);
    daneFormalne_ = UtworzDrukarke(*SGDaneFormalne, p, 7, 8);
    UstawDrukarki();

    MainMenu1 = new TMainMenu(this, "MainMenu1");
    UtworzMenuWydruki(*this, *MainMenu1, p, "Drukuj");

    // Returning from its own print jobs must not lend the layer grid a second time.
    SetActivateOnReturn(false);
    UstawWymiaryStrony();
    OnActivate = [this] { FormActivate(); };
    OnClose = [this](TCloseAction&) { FormClose(); };
}

void TForm50::UstawWymiaryStrony()
{
    H_ = WysokoscStrony(Podglad());
    W_ = SzerokoscStrony(Podglad());
}

void TForm50::UstawDrukarki()
{
    TStringGrid* sg1 = &warstwy_.Siatka();
    G().OnGetCellAlignment = [](TQmAbstractGridPrint&, int col, int row, TQmAlignment& alignment, TQmVertAlignment&) {
        if (col == 0 || (row == 0 && col >= 2)) alignment = TQmAlignment::Center;
        else if (col == 1) alignment = TQmAlignment::LeftJustify;
        else if (col <= 3) alignment = TQmAlignment::RightJustify;
    };
    // The layer code is not printed.
    G().OnGetColWidth = [](TQmAbstractGridPrint&, int col, TQmValue& szerokosc) {
        if (col == 4) Ustaw(szerokosc, 0_mm);
    };
    // A layer without a name still counts in Uk and prints with its number, λ and d.
    G().OnGetRowHeight = [sg1](TQmAbstractGridPrint&, int row, TQmValue& wysokosc) {
        if (row != 0 && WierszPusty(*sg1, row)) Ustaw(wysokosc, 0_mm);
    };
    G().OnFinishGrid = [this](TQmAbstractGridPrint&, TQmValue& y) { dolTabeliWarstw_ = WMilimetrach(y); };
    G().OnDrawCell = [](TQmGridPrint& sender, int col, int row, TQmValueRect& rect, TQmCanvas& canvas) {
        if (row == 0) {
            TQmFontStyles styl = canvas.Font().Style();
            styl.Bold = true;
            canvas.Font().SetStyle(styl);
        }
        sender.DefaultDrawCell(rect, col, row);
    };
}

void TForm50::FormActivate()
{
    AktywujWydruk(
        *this,
        [this] {
            PrzygotujTabeleWarstw();
            WypelnijDaneFormalne();
            BudujWydrukU();
        },
        [this] { PrzywrocTabele(); });
}

void TForm50::FormClose() { PrzywrocTabele(); }

void TForm50::PrzygotujTabeleWarstw()
{
    if (warstwy_.Pozyczona()) return;
    TStringGrid& sg1 = warstwy_.Siatka();
    const int n = std::min(PoliczWypelnioneWiersze(sg1, 0), MaksLiczbaWarstw);
    kolumnyWarstw_.clear();
    for (int r = 0; r < n; ++r) {
        kolumnyWarstw_.emplace_back(sg1.Cells(2, r), sg1.Cells(3, r));
        // A roof space has no λ and d of its own.
        if (sg1.Cells(4, r) == "PD") {
            sg1.SetCells(2, r, "-");
            sg1.SetCells(3, r, "-");
        }
    }
    warstwy_.Przygotuj(NaglowkiWarstw, 0);
}

void TForm50::PrzywrocTabele()
{
    if (!warstwy_.Pozyczona()) return;
    warstwy_.Oddaj();
    TStringGrid& sg1 = warstwy_.Siatka();
    for (std::size_t r = 0; r < kolumnyWarstw_.size(); ++r) {
        sg1.SetCells(2, static_cast<int>(r), kolumnyWarstw_[r].first);
        sg1.SetCells(3, static_cast<int>(r), kolumnyWarstw_[r].second);
    }
}

void TForm50::WypelnijDaneFormalne()
{
    const TForm& k = kalkulator_;
    auto t = [&k](NazwaKontrolki<K::Edycja> pole) { return Kontrolka(k, pole)->Text(); };
    const std::pair<const char*, std::string> wiersze[] = {
        {"WYKONAWCA:", t(EditFirmaProjektanta) + ", " + t(EditUlicaProjektanta) + ", " + t(EditMiejscowoscProjektanta)},
        {"TYTUŁ:", t(EditTytulProjektu)},
        {"PRZEGRODA:", Kontrolka(k, ComboBoxDostawcaPrzegrody)->Text() + " - " + t(EditNazwaPrzegrody)},
        {"OBIEKT:", t(EditTypObiektu) + ", " + t(EditUlicaObiektu) + ", " + t(EditMiejscowoscObiektu)},
        {"INWESTOR:", t(EditNazwaInwestora) + ", " + t(EditUlicaInwestora) + ", " + t(EditMiejscowoscInwestora)},
        {"PROJEKTANT:", t(EditImieProjektanta) + ", " + t(EditUprawnieniaProjektanta)},
        {"SPRAWDZIŁ:", t(EditWeryfikator) + ", " + t(EditUprawnieniaWeryfikatora)},
        {"DATA:", Kontrolka(k, MaskEditData)->Text()},
        {"NR RYSUNKU:", t(EditNumerRysunku)},
    };
    for (int r = 0; r < SGDaneFormalne->RowCount(); ++r)
        for (int c = 0; c < SGDaneFormalne->ColCount(); ++c) SGDaneFormalne->SetCells(c, r, "");
    for (int r = 0; r < 9; ++r) {
        SGDaneFormalne->SetCells(0, r, wiersze[r].first);
        SGDaneFormalne->SetCells(1, r, wiersze[r].second);
    }
}

void TForm50::BudujWydrukU()
{
    ZbudujDokument(Podglad(), [&] {
        RysujStroneWarstw();
        if (Kontrolka(kalkulator_, CheckBox4)->Checked()) {
            Podglad().NewPage();
            RysujStroneMostkow();
        }
        RysujStopki();
        if (Kontrolka(kalkulator_, CheckBoxPrzegrodaTypowa)->Checked() && !Kontrolka(kalkulator_, ImageSchemat)->Empty()) {
            Podglad().NewPage();
            RysujArkuszRysunkowy();
        }
    });
}

Milimetry TForm50::RegulaStopki() const { return H_ - LewaKrawedz / 2; }

// Every page so far is numbered, continuations included; the drawing sheet after them is not.
void TForm50::RysujStopki()
{
    TQmPreview& p = Podglad();
    const int stron = p.PageCount();
    p.FirstPage();
    for (int strona = 1; strona <= stron; ++strona) {
        if (strona > 1) p.NextPage();
        RysujStopke(strona, stron);
    }
}

void TForm50::RysujStopke(int strona, int stron)
{
    TQmCanvas& c = Podglad().Canvas();
    c.SetFont("Arial", 10, 0, TQmFontStyles{});
    const Milimetry y = RegulaStopki();
    Linia(c, 20_mm, y, W_ - 20_mm, y);
    orvik::Napisz(c, 20_mm, y, nazwaProgramu + " " + wersjaProgramu);
    NapiszNaSrodku(c, W_ / 2, y, "Strona " + std::to_string(strona) + " z " + std::to_string(stron));
}

void TForm50::RysujStroneWarstw()
{
    const TForm& k = kalkulator_;
    TQmCanvas& c = Podglad().Canvas();
    LinieStron linie(Podglad(), RegulaStopki());
    Wysrodkuj(c, W_ / 2, 25_mm, "Współczynnik przenikania ciepła", 18);
    Wysrodkuj(c, W_ / 2, 35_mm, Kontrolka(k, EditNazwaPrzegrodyZwyklej)->Text(), 12);
    Drukuj(G(), LewaKrawedz, 50_mm, 162_mm);

    // The layers counted before the heading row went above them. Names that wrap make the table
    // taller than its rows: the values then stand a little under it.
    Milimetry y = std::max(65_mm + 5_mm * static_cast<long double>(kolumnyWarstw_.size()), dolTabeliWarstw_ + 2_mm);
    linie.Napisz(25_mm, y, "Uk [W/(m^2*K)]:", 14, false);
    linie.Napisz(70_mm, y, Kontrolka(k, Label30)->Caption(), 14, true);

    y += 12_mm;
    const std::pair<const char*, std::string> dane[] = {
        {"Rodzaj przegrody:", Kontrolka(k, ComboBox2)->Text()},
        {"Rsi [m^2*K/W]:", Kontrolka(k, Edit8)->Text()},
        {"Rse [m^2*K/W]:", Kontrolka(k, Edit9)->Text()},
        {"Warunki pracy:", Kontrolka(k, RG2)->ItemIndex() == 0 ? "średniowilgotne" : "wilgotne"},
        {"Tw0 [st.C]:", Kontrolka(k, Edit6)->Text()},
        {"Tz0 [st.C]:", Kontrolka(k, Edit7)->Text()},
    };
    for (std::size_t i = 0; i < std::size(dane); ++i) {
        if (i > 0) y += 6_mm;
        linie.Napisz(25_mm, y, dane[i].first, 12, false);
        linie.Napisz(70_mm, y, dane[i].second, 12, true);
    }

    y += 12_mm;
    for (const BlokPoprawki& blok : BlokiPoprawek()) {
        if (!Kontrolka(k, blok.pole)->Checked()) continue;
        const bool naglowek = blok.naglowek != nullptr;
        if (naglowek) linie.Napisz(25_mm, y, blok.naglowek, 10, false);
        for (std::size_t i = 0; i < blok.linie.size(); ++i) {
            if (naglowek || i > 0) y += 4_mm;
            linie.Napisz(naglowek ? 37.5_mm : 25_mm, y, blok.linie[i].etykieta, 10, false);
            linie.Napisz(175_mm, y, Tekst(k, blok.linie[i].pole), 10, true);
        }
        y += 8_mm;
    }

    const TRadioGroup* uproszczone = Kontrolka(k, RadioGroup1);
    const int przyblizony = uproszczone->Enabled() ? uproszczone->ItemIndex() : 0;
    const bool obliczony = Kontrolka(k, CheckBox4)->Checked();
    const bool pionowe = Kontrolka(k, CheckBox6)->Checked();
    const bool poziome = Kontrolka(k, CheckBox7)->Checked();
    const bool otwory = Kontrolka(k, CheckBox8)->Checked();
    if (przyblizony <= 0 && !obliczony && !pionowe && !poziome && !otwory) return;
    linie.Napisz(25_mm, y, "Dodatek wyrażający wpływ mostków liniowych", 10, false);
    y += 4_mm;
    auto linia = [&linie, &y](Milimetry x, const std::string& etykieta, const std::string& wartosc) {
        linie.Napisz(x, y, etykieta, 10, false);
        linie.Napisz(175_mm, y, wartosc, 10, true);
        y += 4_mm;
    };
    if (przyblizony == 1 || przyblizony == 2)
        linia(37.5_mm, "- przybliżona wartość dodatku [W/(m^2*K)]:", przyblizony == 1 ? "0,05" : "0,15");
    if (obliczony) linia(37.5_mm, "- obliczeniowa wartość dodatku [W/(m^2*K)]:", Kontrolka(k, Edit13)->Text());
    auto indeks = [&k](NazwaKontrolki<K::Lista> lista) { return Kontrolka(k, lista)->ItemIndex(); };
    if (pionowe) {
        linia(37.5_mm, "Pionowe elementy budynku", "");
        linia(50_mm, "- liczba stropów przecinających izolację:", Kontrolka(k, ComboBox4)->Text());
        linia(50_mm, "- liczba przecinanych ścian:", Kontrolka(k, ComboBox5)->Text());
        linia(50_mm, "- kubatura przestrzeni [m^3]:", Kontrolka(k, ComboBox6)->Text());
        const std::string dodatek = Kontrolka(k, Edit20)->Text();
        const auto normowa = WartoscTablicowa(
            [&] { return DodatekElementowPionowych(indeks(ComboBox4), indeks(ComboBox5), indeks(ComboBox6)); });
        linia(50_mm, EtykietaDodatku(dodatek, normowa), dodatek);
    }
    if (poziome) {
        linia(37.5_mm, "Poziome elementy budynku", "");
        const bool ciezka = indeks(ComboBox3) == 1;
        linie.Napisz(50_mm, y, "- element budynku:", 10, false);
        linie.Napisz(137.5_mm, y, Kontrolka(k, ComboBox3)->Text(), 10, true);
        y += 4_mm;
        if (ciezka)
            linia(50_mm, "- liczba boków będących w kontakcie ze środowiskiem zewnętrznym:", Kontrolka(k, ComboBox7)->Text());
        const std::string dodatek = Kontrolka(k, Edit21)->Text();
        const auto normowa = ciezka ? WartoscTablicowa([&] { return DodatekElementowPoziomych(indeks(ComboBox7)); })
                                    : std::optional<std::string>("0,00");
        linia(50_mm, EtykietaDodatku(dodatek, normowa), dodatek);
    }
    if (otwory) {
        linia(37.5_mm, "Otwory", "");
        linia(50_mm, "- powierzchnia elementu budynku [m^2]:", Kontrolka(k, ComboBox8)->Text());
        const std::string dodatek = Kontrolka(k, Edit22)->Text();
        linia(50_mm, EtykietaDodatku(dodatek, WartoscTablicowa([&] { return DodatekOtworow(indeks(ComboBox8)); })), dodatek);
    }
}

// The thermal-bridge calculator is not part of the program: the page shows no bridge table, no
// partition area, and the computed addition the calculator holds.
void TForm50::RysujStroneMostkow()
{
    TQmCanvas& c = Podglad().Canvas();
    LinieStron linie(Podglad(), RegulaStopki());
    Wysrodkuj(c, W_ / 2, 25_mm, "Dodatek wyrażający wpływ mostków liniowych", 18);
    Wysrodkuj(c, W_ / 2, 35_mm, "wartość obliczeniowa", 12);
    Milimetry y = 65_mm;
    linie.Napisz(25_mm, y, "Powierzchnia przegrody w osiach [m^2]:", 10, false);
    y += 12_mm;
    linie.Napisz(25_mm, y, "Wartość dodatku wyrażającego wpływ mostków liniowych [W/(m^2*K)]:", 12, false);
    linie.Napisz(175_mm, y, Kontrolka(kalkulator_, Edit13)->Text(), 12, true);
}

void TForm50::RysujArkuszRysunkowy()
{
    const TForm& k = kalkulator_;
    TQmCanvas& c = Podglad().Canvas();
    const Milimetry m = MarginesRamki;
    c.Pen().SetStyle(TQmPenStyle::Solid);
    c.Pen().SetColor(0);
    c.Brush().SetStyle(TQmBrushStyle::Clear);
    Prostokat(c, m, m, W_ - m, H_ - LewaKrawedz / 2);

    const std::string dostawca = Kontrolka(k, ComboBoxDostawcaPrzegrody)->Text();
    const Milimetry w = (W_ - m) - 0.75L * W_;
    Milimetry h;
    auto logo = [&](const TImage& obraz, Milimetry gora, Milimetry wysokosc) {
        h = wysokosc;
        if (!obraz.Empty()) Rozciagnij(c, 0.75L * W_, gora, W_ - m, gora + wysokosc, *QmBitmapOf(obraz.Picture()));
    };
    if (dostawca == "PALU") logo(*ImagePALU, m + 1_mm, 0.6L * w);
    else if (dostawca == "BASTERIN") logo(*ImageBASTERIN, m + 0.1_mm, 0.26L * w);

    const Milimetry dolSchematu = h + 2.0L / 3 * (W_ - m);
    Rozciagnij(c, 2 * m, 2 * m + h, W_ - 2 * m, dolSchematu, *QmBitmapOf(Kontrolka(k, ImageSchemat)->Picture()));
    {
        const MniejszaTabela mniejsza(G(), warstwy_.Siatka());
        Drukuj(G(), LewaKrawedz, 2.0L / 3 * (W_ - m) + 5_mm + h, 162_mm);
    }
    Drukuj(QmGridPrintDaneFormalne(), 35_mm, 234.4_mm, 168_mm);
}

} // namespace orvik
