// OBLICZ, the command that computes: it checks "Dane do obliczeń", takes the snapshot, computes E
// and Q, settles the heat use and the costs of a local boiler house and offers the optimisation,
// after which the building is recomputed with the improved partitions and assessed. In the
// optimisation-only mode it checks the partitions and costs and only optimises. A result tab is
// shown only while it holds a whole run's results: a run that fails half-way hides them again.
#include "app/NazwyPol.h"
#include "app/PolaFormy.h"
#include "app/ZbierzDaneObliczen.h"
#include "app/velu1.h"
#include "app/velu1_kosztyCiepla.h"
#include "app/velu1_oblicz.h"
#include "app/velu1_optymalizacja.h"
#include "app/velu1_pomocnicze.h"
#include "app/velu1_poTermomodernizacji.h"
#include "app/velu1_walidacja.h"
#include "app/velu1_zrodloCiepla.h"
#include "calc/DaneObliczen.h"
#include "calc/NazwyOknaGlownego.h"
#include "calc/ProdukcjaCiepla.h"
#include "auxiliary/okna/velu6.h"
#include "optim/okna/CenaCieplaOptymalizacji.h"
#include "optim/okna/velu5.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/Utf8.h"
#include "platform/services/Services.h"
#include "platform/ui/Formularz.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/PokazZamiast.h"

#include <optional>

namespace orvik {

using namespace velu1;

namespace {

const std::string DzieleniePrzezZero =
    "Wystąpiło dzielenie przez zero - nie można przeprowadzić wszystkich obliczeń. Sprawdź dane.";

// The lumped price [zł/GJ] of a local boiler house chosen in ComboBoxProdukcjaCiepla; none for
// district heating and for the user's own costs.
std::optional<int> CenaScalonaKotlowni(int pozycja)
{
    if (pozycja < 0 || pozycja >= static_cast<int>(ProdukcjaCiepla.size())) return std::nullopt;
    const PozycjaProdukcjiCiepla& p = ProdukcjaCiepla[static_cast<std::size_t>(pozycja)];
    if (!p.ryczaltowa || p.sposobOgrzewania != LokalnaKotlownia) return std::nullopt;
    return p.cenaZaGJ;
}

// The snapshot's cost fields hold 20 characters.
std::string PoleKosztu(const std::string& tekst) { return Utf8Left(tekst, 20); }

} // namespace

SekwencjaObliczen::SekwencjaObliczen(TForm1& okno, WalidacjaDanych& walidacja, ZrodloCiepla& zrodloCiepla,
                                     OptymalizacjaPrzegrod& optymalizacja, OcenaPoTermomodernizacji& ocena)
    : okno_(okno), walidacja_(walidacja), zrodloCiepla_(zrodloCiepla), optymalizacja_(optymalizacja), ocena_(ocena)
{
}

void SekwencjaObliczen::ZbierzDaneObliczen()
{
    const PolaFormy pola(okno_);
    orvik::ZbierzDaneObliczen(pola, daneObliczen);
}

void SekwencjaObliczen::Oblicz()
{
    okno_.PageControl1->SetActivePage(okno_.TabSheet1);
    // A heat power the user gave for an earlier project must never price this one.
    mocCieplnaBudynku = 0;
    if (okno_.Tylkooptymalizacja1->Checked()) {
        ObliczTylkoOptymalizacje();
        return;
    }
    if (!walidacja_.SprawdzDaneObliczen() || !walidacja_.SprawdzKosztyKotlowni()) {
        // The results on the tabs no longer belong to what the window shows.
        UkryjWyniki();
        return;
    }
    try {
        ObliczWyniki();
    } catch (const EZeroDivide&) {
        PrzerwijObliczenia(DzieleniePrzezZero);
    } catch (const EInvalidOp&) {
        // 0/0 from a zero volume or zero areas: to the user that is a division by zero as well.
        PrzerwijObliczenia(DzieleniePrzezZero);
    } catch (const EOverflow&) {
        PrzerwijObliczenia("Wystąpiło przepełnienie - wyniki obliczeń są zbyt duże, nie można przeprowadzić wszystkich "
                           "obliczeń. Sprawdź dane.");
    } catch (const EFieldConvertError& e) {
        UkryjWyniki();
        const std::optional<MiejscePola> miejsce = ZnajdzMiejscePola(e.field());
        if (!miejsce) throw;
        // Named as the check before OBLICZ names a field, and pointed at the same way.
        walidacja_.OdrzucTekstPola(*Kontrolka<TWinControl>(okno_, e.field()), PolaFormy(okno_).tekst(e.field()),
                        '"' + miejsce->nazwa + '"', miejsce->strona);
    } catch (...) {
        // Any other failure is told by the default handler in its own words; its partial
        // results are hidden all the same.
        UkryjWyniki();
        throw;
    }
}

void SekwencjaObliczen::PrzerwijObliczenia(const std::string& komunikat)
{
    UkryjWyniki();
    ShowMessage(" - Obliczenia", komunikat, MsgIcon::Warning);
}

void SekwencjaObliczen::ObliczWyniki()
{
    ZbierzDaneObliczen();
    okno_.TabSheet2->SetTabVisible(true);
    okno_.TabSheet3->SetTabVisible(true);
    UkryjOcene();
    ObliczE();
    // The tab shows "Błąd - ujemna wartość E!": costs or a success from such a result would mislead.
    if (StrToFloat(okno_.Edyta(Edit97)->Text()) < 0) {
        okno_.TabSheet3->SetTabVisible(false);
        okno_.PageControl1->SetActivePage(okno_.TabSheet2);
        ShowMessage(" - Obliczenia",
                    "Obliczona wartość E jest ujemna - nie można przeprowadzić dalszych obliczeń. Sprawdź dane.",
                    MsgIcon::Warning);
        return;
    }
    ObliczQ();
    if (Kontrolka(okno_, RadioGroup1)->ItemIndex() == LokalnaKotlownia) UstalZuzycieCiepla();
    ObliczKosztyEksploatacji();
    ZaproponujOptymalizacje();

    okno_.PageControl1->SetActivePage(okno_.TabSheet2);
    Kontrolka(okno_, ScrollBox3)->SetVertScrollPosition(0);
    okno_.Ramka(GroupBox8)->SetFocus();
    ShowMessage(" - Obliczenia", "Wszystkie obliczenia zostały pomyślnie wykonane!", MsgIcon::Information);
}

void SekwencjaObliczen::UstalZuzycieCiepla()
{
    double wpisane = 0;
    // A heat use the user typed is replaced only with consent; an empty one without asking.
    if (TryStrToFloat(okno_.Edyta(Edit114)->Text(), wpisane) &&
        ShowMessage(" - zużycie ciepła", "Czy chcesz przyjąć obliczoną wartość zużycia ciepła [GJ/rok]?",
                    MsgIcon::Question, MsgButtons::YesNo) == MsgResult::No)
        return;

    // Each write runs the boiler house's chain: fuel use, heat use and unit price follow.
    okno_.Edyta(Edit114)->SetText(okno_.Edyta(Edit116)->Text());
    zrodloCiepla_.ObliczZuzyciePaliwa();
    // At a lumped price the fuel cost follows the heat use, on every run: never an old cost
    // beside a new heat use.
    if (const std::optional<int> cena = CenaScalonaKotlowni(okno_.Lista(ComboBoxProdukcjaCiepla)->ItemIndex())) {
        okno_.Edyta(Edit102)->SetText(FormatFloat("0", StrToFloat(okno_.Edyta(Edit114)->Text()) * *cena));
        okno_.PoleWyboru(CheckBox1)->SetChecked(true);
        daneObliczen.kosztKotlowni[0] = PoleKosztu(okno_.Edyta(Edit102)->Text());
        daneObliczen.kosztZmienny[0] = 1;
    }
    daneObliczen.zuzyciePaliwa = PoleKosztu(okno_.Edyta(Edit101)->Text());
    daneObliczen.zuzycieCiepla = PoleKosztu(okno_.Edyta(Edit114)->Text());
    daneObliczen.kosztJednostkowyKotlownia = PoleKosztu(okno_.Edyta(Edit111)->Text());
}

void SekwencjaObliczen::ZaproponujOptymalizacje()
{
    if (!SprawdzKosztyCiepla(okno_)) {
        // The optimisation tab keeps what an earlier run showed.
        ShowMessage(" - Informacja", "Błędnie określone koszty produkcji ciepła. Nie można przeprowadzić optymalizacji.",
                    MsgIcon::Warning);
    } else if (ShowMessage(" - Optymalizacja?", "Czy chcesz przeprowadzić optymalizację przegród budynku?",
                           MsgIcon::Question, MsgButtons::YesNo) == MsgResult::Yes &&
               // Closing the optimisation window with its close box cancels, as "No" does.
               PokazOptymalizacje()) {
        optymalizacja_.OptymalizujPrzegrody(*Form5);
        ocena_.PoTermomodernizacji();
    } else {
        okno_.TabSheet4->SetTabVisible(false);
        UkryjOcene();
    }
    // The energy assessment is shown only after an optimisation that covered every partition the
    // optimisation window offered.
    Kontrolka(okno_, TabSheet22)->SetTabVisible(ocena_.SprawdzKompletnoscOptymalizacji());
}

void SekwencjaObliczen::ObliczTylkoOptymalizacje()
{
    if (CenaScalonaKotlowni(okno_.Lista(ComboBoxProdukcjaCiepla)->ItemIndex())) {
        ShowMessage(" - Optymalizacja",
                    "W trybie \"Tylko optymalizacja\" nie można korzystać ze scalonej ceny produkcji ciepła z kotłowni lokalnej.",
                    MsgIcon::Error);
        return;
    }
    if (!walidacja_.SprawdzDanePrzegrod() || !walidacja_.SprawdzKosztyKotlowni()) {
        UkryjWyniki();
        return;
    }
    if (!SprawdzKosztyCiepla(okno_)) return;
    // The heat power asked for lives for this run only, however it ends: reset before a failure
    // reaches the default handler too.
    struct ZapomnijMoc {
        ~ZapomnijMoc() { mocCieplnaBudynku = 0; }
    } zapomnijMoc;
    try {
        ZbierzDaneObliczen();
        // This mode computes neither E nor Q: results of an earlier run must not stand as current.
        for (TTabSheet* wyniki : {okno_.TabSheet2, okno_.TabSheet3}) wyniki->SetTabVisible(false);
        UkryjOcene();
        if (!PokazOptymalizacje()) {
            // The close box cancels: nothing was optimised, and no success is reported.
            okno_.TabSheet4->SetTabVisible(false);
            return;
        }
        optymalizacja_.OptymalizujPrzegrody(*Form5);
        okno_.PageControl1->SetActivePage(okno_.TabSheet4);
        ShowMessage(" - Optymalizacja", "Optymalizacja została pomyślnie przeprowadzona!", MsgIcon::Information);
    } catch (const EZeroDivide&) {
        okno_.TabSheet4->SetTabVisible(false);
        ShowMessage(" - Obliczenia", DzieleniePrzezZero, MsgIcon::Warning);
    } catch (...) {
        // Told by the default handler; the half-filled pages are hidden all the same.
        okno_.TabSheet4->SetTabVisible(false);
        throw;
    }
}

bool SekwencjaObliczen::PokazOptymalizacje()
{
    PolaFormy pola(okno_);
    Form5->PolaczOknoGlowne({.pola = &pola,
                             .pokazZakladkeWynikow = [this](bool widoczna) { okno_.TabSheet4->SetTabVisible(widoczna); },
                             .kalkulator = [] { UruchomKalkulator(); },
                             .oProgramie = [] { Form6->ShowModal(); }});
    struct Odlacz {
        ~Odlacz() { Form5->PolaczOknoGlowne({}); }
    } odlacz;
    // The window's command closes it with mrOk after it has gathered the records.
    return PokazZamiast(okno_, *Form5) == mrOk;
}

void SekwencjaObliczen::UkryjWyniki()
{
    UkryjOcene();
    for (TTabSheet* wyniki : {okno_.TabSheet4, okno_.TabSheet2, okno_.TabSheet3}) wyniki->SetTabVisible(false);
}

void SekwencjaObliczen::UkryjOcene()
{
    okno_.TabSheet19->SetTabVisible(false);
    // The mark of a project without an assessment: a project saved now must not reopen showing
    // an earlier run's assessment.
    okno_.Etykieta(Label673)->SetCaption("Ewz");
}

} // namespace orvik
