// The main window's heat source: the heating mode and its cost group, the heat-production
// presets, the fuel, the district-heating price and the local boiler house's chain of derived
// fields.
#include "app/velu1_zrodloCiepla.h"

#include "app/PolaFormy.h"
#include "app/velu1_stacje.h"
#include "calc/CenaCieplaCieplowni.h"
#include "calc/KosztyKotlowni.h"
#include "calc/NazwyOknaGlownego.h"
#include "calc/Paliwa.h"
#include "calc/ProdukcjaCiepla.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Formularz.h"

#include <initializer_list>
#include <string>

namespace orvik {

using namespace velu1;

ZrodloCiepla::ZrodloCiepla(TForm& okno, StacjeMeteorologiczne& stacje) : okno_(okno), stacje_(stacje) {}

void ZrodloCiepla::UstawCieplownie(int cenaZaGJ)
{
    for (NazwaEdycji pole : PolaTaryfyCieplowni) Kontrolka(okno_, pole)->SetText("");
    Kontrolka(okno_, Edit96)->SetText("");
    Kontrolka(okno_, RadioGroup1)->SetItemIndex(Cieplownia);
    const NazwaEdycji zmiennaZaCieplo = PolaTaryfyCieplowni[2];
    for (NazwaEdycji pole : PolaTaryfyCieplowni)
        if (!(pole == zmiennaZaCieplo)) Kontrolka(okno_, pole)->SetText("0");
    Kontrolka(okno_, zmiennaZaCieplo)->SetText(IntToStr(cenaZaGJ));
    Kontrolka(okno_, Edit96)->SetText(FormatFloat("0.00", cenaZaGJ));
}

void ZrodloCiepla::UstawKotlownie(int paliwo)
{
    TComboBox* paliwa = Kontrolka(okno_, ComboBox4);
    paliwa->SetItemIndex(-1);
    for (NazwaEdycji pole : {Edit100, Edit101, Edit114, Edit111}) Kontrolka(okno_, pole)->SetText("");
    for (const PozycjaKosztuKotlowni& koszt : PozycjeKosztowKotlowni) {
        Kontrolka(okno_, koszt.pole)->SetText("0");
        Kontrolka(okno_, koszt.zmienna)->SetChecked(false);
    }
    Kontrolka(okno_, Edit113)->SetText("0");
    Kontrolka(okno_, RadioGroup1)->SetItemIndex(LokalnaKotlownia);
    paliwa->SetItemIndex(paliwo);
    UstawPaliwo();
}

void ZrodloCiepla::PokazKosztyTrybu()
{
    TGroupBox* cieplownia = Kontrolka(okno_, GroupBoxC);
    TGroupBox* kotlownia = Kontrolka(okno_, GroupBoxK);
    const bool zCieplowni = Kontrolka(okno_, RadioGroup1)->ItemIndex() == Cieplownia;
    TGroupBox* pokazana = zCieplowni ? cieplownia : kotlownia;
    TGroupBox* ukryta = zCieplowni ? kotlownia : cieplownia;
    pokazana->SetVisible(true);
    ukryta->SetVisible(false);
}

void ZrodloCiepla::UstawProdukcjeCiepla()
{
    const int indeks = Kontrolka(okno_, ComboBoxProdukcjaCiepla)->ItemIndex();
    // No item at all is treated as a boiler house without a fuel.
    const PozycjaProdukcjiCiepla* pozycja =
        indeks >= 0 && indeks < static_cast<int>(ProdukcjaCiepla.size()) ? &ProdukcjaCiepla[static_cast<std::size_t>(indeks)]
                                                                          : nullptr;

    // Only the user's own cost data may be edited; a lumped price fixes them.
    const bool wlasneKoszty = pozycja && !pozycja->ryczaltowa;
    for (TControl* grupa : std::initializer_list<TControl*>{Kontrolka(okno_, RadioGroup1), Kontrolka(okno_, GroupBoxC),
                                                            Kontrolka(okno_, GroupBoxK)})
        grupa->SetEnabled(wlasneKoszty);
    if (wlasneKoszty) return;

    if (pozycja && pozycja->sposobOgrzewania == Cieplownia) UstawCieplownie(pozycja->cenaZaGJ);
    else UstawKotlownie(pozycja ? pozycja->paliwo : -1);
}

void ZrodloCiepla::UstawPaliwo()
{
    Kontrolka(okno_, Edit101)->SetText("");
    const Paliwo* paliwo = PaliwoPozycji(Kontrolka(okno_, ComboBox4)->ItemIndex());
    if (!paliwo) return;
    Kontrolka(okno_, Label161)->SetCaption(std::string(paliwo->jednostkaWartosci));
    Kontrolka(okno_, Label163)->SetCaption(std::string(paliwo->jednostkaZuzycia));
    for (NazwaEtykiety indeksGorny : {Label160, Label168}) Kontrolka(okno_, indeksGorny)->SetVisible(paliwo->szescienne);
    Kontrolka(okno_, Edit100)->SetText(std::string(paliwo->wartoscOpalowa));
}

void ZrodloCiepla::ObliczCeneCieplowni()
{
    PolaFormy pola(okno_);
    orvik::ObliczCeneCieplowni(pola, [this] { return stacje_.SprawdzDaneStacji(); });
}

void ZrodloCiepla::ObliczCeneZeSiatki()
{
    // The station check tells what is wrong when the grid is left.
    PolaFormy pola(okno_);
    try {
        orvik::ObliczCeneCieplowni(pola, [this] { return stacje_.StacjaKompletna(); });
    } catch (const EZeroDivide&) {
    } catch (const EInvalidOp&) {
    }
}

void ZrodloCiepla::ObliczZuzyciePaliwa()
{
    PolaFormy pola(okno_);
    orvik::ObliczZuzyciePaliwa(pola);
}

void ZrodloCiepla::ObliczZuzycieCiepla()
{
    PolaFormy pola(okno_);
    orvik::ObliczZuzycieCiepla(pola);
}

void ZrodloCiepla::ObliczCeneCiepla()
{
    PolaFormy pola(okno_);
    orvik::ObliczCeneCiepla(pola);
}

void ZrodloCiepla::SumujKosztyKotlowni()
{
    PolaFormy pola(okno_);
    orvik::SumujKosztyKotlowni(pola);
}

} // namespace orvik
