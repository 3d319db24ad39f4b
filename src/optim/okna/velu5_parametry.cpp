// The optimisation input window's data: the checks of the ticked pages, the gathering of their
// records and the standard presets.
#include "optim/obliczenia/SprawdzParametrow.h"
#include "calc/NazwyOknaGlownego.h"
#include "optim/okna/velu5.h"
#include "platform/base/Numbers.h"
#include "platform/services/Services.h"

#include <optional>

namespace orvik {

using namespace velu5;

namespace {

using R = RodzajSlotu;

// The message that names a failing slot, by its kind; %s are the main window's texts.
std::string KomunikatBledu(const TPrzegrodaDoOptymalizacji& slot, const std::string& orientacja, const std::string& opis)
{
    switch (slot.rodzaj) {
    case R::ScianaZewnetrzna: return "Błąd - ściany zewnętrzne - " + opis + "!";
    case R::Okno: return "Błąd - okna i drzwi - " + orientacja + " - " + opis + "!";
    case R::Dach: return "Błąd - dach / stropodach / taras - " + opis + "!";
    case R::StropNadPiwnica: return "Błąd - strop nad piwnicą nieogrzewaną - " + opis + "!";
    case R::Podloga: return "Błąd - podłoga na gruncie w piwnicy!";
    case R::ScianaPiwnicy: return "Błąd - ściany pomieszczeń ogrzewanych w piwnicy stykające się z gruntem - " + opis + "!";
    case R::StropNadPrzejazdem: return "Błąd - strop nad przejazdem!";
    }
    return {};
}

// A preset of an opaque kind: the material, its λ, the price of column i, where tz comes from and
// the NPV costs.
struct Preset {
    const char* material;
    const char* lambda;
    int cena0, krokCeny;
    bool cenaZMiejscemPoPrzecinku;
    NazwaPola tzZ; // the main window's field
    int kosztStaly, kosztMaterialu;
};

Preset PresetRodzaju(R rodzaj)
{
    switch (rodzaj) {
    case R::Dach:
        return {"Weł. min. - filce, maty i płyty z wełny mineralnej 100-160", "0,042", 56, 2, false, velu1::Edit118, 70, 650};
    case R::StropNadPiwnica: return {"Styropian KAMO DELTRA KAMO-12", "0,042", 130, 5, true, velu1::Edit119, 110, 165};
    case R::Podloga: return {"Styropian KAMO DELTRA KAMO-20", "0,038", 175, 2, false, velu1::ComboBox1, 160, 220};
    case R::ScianaPiwnicy: return {"Styropian KAMO DELTRA KAMO-W", "0,033", 165, 5, false, velu1::ComboBox1, 150, 400};
    case R::StropNadPrzejazdem: return {"Styropian KAMO DELTRA ORLANA PLUS", "0,031", 180, 4, false, velu1::ComboBox1, 160, 230};
    default: return {"Styropian KAMO DELTRA ORLANA PLUS", "0,031", 170, 4, false, velu1::ComboBox1, 160, 230};
    }
}

} // namespace

TekstyPrzegrody TForm5::TekstyPrzegrodyStrony(const TPrzegrodaDoOptymalizacji& slot) const
{
    const KontrolkiPrzegrody& p = slot.przegroda;
    TekstyPrzegrody t;
    t.lambda = Pole(p.lambda)->Text();
    t.tw = Pole(p.tw)->Text();
    const TStringGrid* cennik = Siatka(p.cennik);
    for (std::size_t i = 0; i < LiczbaWariantow; ++i) t.ceny[i] = cennik->Cells(static_cast<int>(i), 0);
    t.tz = Pole(p.tz)->Text();
    t.liczbaLat = Pole(p.liczbaLat)->Text();
    t.kosztStaly = Pole(p.kosztStaly)->Text();
    t.kosztMaterialu = Pole(p.kosztMaterialu)->Text();
    return t;
}

TekstyOkna TForm5::TekstyOknaStrony(const TPrzegrodaDoOptymalizacji& slot) const
{
    const KontrolkiOkna& o = slot.okno;
    TekstyOkna t;
    t.aIstniejacegoOkna = Pole(o.a0)->Text();
    t.dlugoscSzczelin = Pole(o.l0)->Text();
    t.tw = Pole(o.tw)->Text();
    t.tz = Pole(o.tz)->Text();
    const TStringGrid* u = Siatka(o.siatkaU);
    const TStringGrid* a = Siatka(o.siatkaA);
    const TStringGrid* ceny = Siatka(o.cennik);
    for (std::size_t i = 0; i < LiczbaWariantow; ++i) {
        const int kolumna = static_cast<int>(i);
        t.u[i] = u->Cells(kolumna, 0);
        t.a[i] = a->Cells(kolumna, 0);
        t.ceny[i] = ceny->Cells(kolumna, 0);
    }
    return t;
}

void TForm5::ZglosBlad(const TPrzegrodaDoOptymalizacji& slot, PoleParametrow pole)
{
    std::string komunikat = KomunikatBledu(slot, slot.orientacja ? TekstOknaGlownego(*slot.orientacja) : "",
                                           slot.opis ? TekstOknaGlownego(*slot.opis) : "");
    // λ is not typed but taken from the material catalogue: the message says which field it is.
    if (pole == PoleParametrow::Lambda) komunikat += " " + KomunikatBlednejWartosci(NazwaPolaLambdy);
    ShowMessage(" - Błąd", komunikat, MsgIcon::Error);
    const OpisRodzajuSlotu& rodzaj = slot.opisRodzaju();
    Kontrolka(*this, PageControl1)->SetActivePageIndex(rodzaj.stronaWejsciowa);
    if (rodzaj.kontrolkaStronWejsciowych)
        Kontrolka(*this, *rodzaj.kontrolkaStronWejsciowych)->SetActivePageIndex(slot.numerWRodzaju - 1);
}

bool TForm5::SprawdzZaznaczone(bool npv)
{
    for (const TPrzegrodaDoOptymalizacji& slot : PrzegrodyDoOptymalizacji()) {
        if (!PoleWyboru(slot.poleWyboru)->Checked()) continue;
        const auto blad = slot.jestOknem() ? SprawdzOkno(TekstyOknaStrony(slot))
                          : npv            ? SprawdzPrzegrodeNPV(TekstyPrzegrodyStrony(slot))
                                           : SprawdzPrzegrodeSPBT(TekstyPrzegrodyStrony(slot));
        if (blad) {
            ZglosBlad(slot, blad->pole);
            return false;
        }
    }
    return true;
}

bool TForm5::SprawdzParametrySPBT() { return SprawdzZaznaczone(false); }

bool TForm5::SprawdzParametryNPV()
{
    if (SprawdzParametryEkonomiczne({Kontrolka(*this, Edit47)->Text(), Kontrolka(*this, Edit48)->Text()})) {
        ShowMessage(" - Błąd", "Błąd - parametry ekonomiczne!", MsgIcon::Error);
        Kontrolka(*this, PageControl1)->SetActivePageIndex(0);
        Kontrolka(*this, PageControl2)->SetActivePageIndex(0);
        return false;
    }
    return SprawdzZaznaczone(true);
}

void TForm5::ZbierzZaznaczone(bool npv)
{
    for (const TPrzegrodaDoOptymalizacji& slot : PrzegrodyDoOptymalizacji()) {
        if (!PoleWyboru(slot.poleWyboru)->Checked()) continue;
        const auto r = static_cast<std::size_t>(slot.rekord);
        if (slot.jestOknem()) parametryOkien.at(r) = ParametryWymianyOkna(TekstyOknaStrony(slot));
        else if (npv) parametryNPV.at(r) = ParametryDociepleniaNPV(TekstyPrzegrodyStrony(slot));
        else parametrySPBT.at(r) = ParametryDociepleniaSPBT(TekstyPrzegrodyStrony(slot));
    }
}

void TForm5::ZbierzParametrySPBT() { ZbierzZaznaczone(false); }

void TForm5::ZbierzParametryNPV()
{
    parametryEkonomiczne = ParametryEkonomiczne({Kontrolka(*this, Edit47)->Text(), Kontrolka(*this, Edit48)->Text()});
    ZbierzZaznaczone(true);
}

void TForm5::WstawParametryStandardowe(const TPrzegrodaDoOptymalizacji& slot)
{
    const KontrolkiPrzegrody& p = slot.przegroda;
    const Preset preset = PresetRodzaju(slot.rodzaj);
    Lista(p.material)->SetText(preset.material);
    Pole(p.lambda)->SetText(preset.lambda);
    TStringGrid* cennik = Siatka(p.cennik);
    for (int i = 0; i < static_cast<int>(LiczbaWariantow); ++i) {
        const int cena = preset.cena0 + preset.krokCeny * i;
        cennik->SetCells(i, 0, preset.cenaZMiejscemPoPrzecinku ? FormatFloat("0.0", cena) : std::to_string(cena));
    }
    Pole(p.tw)->SetText(TekstOknaGlownego(velu1::Edit83));
    Pole(p.tz)->SetText(TekstOknaGlownego(preset.tzZ));
    Pole(p.liczbaLat)->SetText("30");
    Pole(p.kosztStaly)->SetText(std::to_string(preset.kosztStaly));
    Pole(p.kosztMaterialu)->SetText(std::to_string(preset.kosztMaterialu));
}

void TForm5::WstawParametryOkna(TEdit& a0, TEdit& l0, TStringGrid& siatkaU, TStringGrid& siatkaA, TStringGrid& cennik,
                                TEdit& tw, TEdit& tz)
{
    static const char* const u[] = {"1,9", "1,7", "1,5", "1,3"};
    static const char* const ceny[] = {"499", "533", "551", "569"};
    a0.SetText("3");
    l0.SetText("3,5");
    for (int i = 0; i < 4; ++i) siatkaU.SetCells(i, 0, u[i]);
    for (int i = 0; i < 4; ++i) siatkaA.SetCells(i, 0, "0,3");
    for (int i = 0; i < 4; ++i) cennik.SetCells(i, 0, ceny[i]);
    tw.SetText(TekstOknaGlownego(velu1::Edit83));
    tz.SetText(TekstOknaGlownego(velu1::ComboBox1));
}

} // namespace orvik
