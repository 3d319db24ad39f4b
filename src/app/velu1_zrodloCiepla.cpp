// The main window's heat source: the heating mode and its cost group, the heat-production
// presets, the fuel, the district-heating price and the local boiler house's chain of derived
// fields.
#include "app/velu1.h"

#include "app/PolaFormy.h"
#include "calc/CenaCieplaCieplowni.h"
#include "calc/KosztyKotlowni.h"
#include "calc/NazwyOknaGlownego.h"
#include "calc/Paliwa.h"
#include "calc/ProdukcjaCiepla.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"

#include <initializer_list>
#include <string>

namespace orvik {

using namespace velu1;

namespace {

TRadioGroup* SposobOgrzewaniaOkna(const TForm1& okno) { return Kontrolka(okno, RadioGroup1); }

// District heating at a lumped price: the price is the variable heat charge, every other
// charge 0.
void UstawCieplownie(TForm1& okno, int cenaZaGJ)
{
    for (NazwaEdycji pole : PolaTaryfyCieplowni) okno.Edyta(pole)->SetText("");
    okno.Edyta(Edit96)->SetText("");
    SposobOgrzewaniaOkna(okno)->SetItemIndex(Cieplownia);
    const NazwaEdycji zmiennaZaCieplo = PolaTaryfyCieplowni[2];
    for (NazwaEdycji pole : PolaTaryfyCieplowni)
        if (pole != zmiennaZaCieplo) okno.Edyta(pole)->SetText("0");
    okno.Edyta(zmiennaZaCieplo)->SetText(IntToStr(cenaZaGJ));
    okno.Edyta(Edit96)->SetText(FormatFloat("0.00", cenaZaGJ));
}

// A local boiler house at a lumped price: no costs of its own, only the fuel and its units.
void UstawKotlownie(TForm1& okno, int paliwo)
{
    TComboBox* paliwa = okno.Lista(ComboBox4);
    paliwa->SetItemIndex(-1);
    for (NazwaEdycji pole : {Edit100, Edit101, Edit114, Edit111}) okno.Edyta(pole)->SetText("");
    for (const PozycjaKosztuKotlowni& koszt : PozycjeKosztowKotlowni) {
        okno.Edyta(koszt.pole)->SetText("0");
        okno.PoleWyboru(koszt.zmienna)->SetChecked(false);
    }
    okno.Edyta(Edit113)->SetText("0");
    SposobOgrzewaniaOkna(okno)->SetItemIndex(LokalnaKotlownia);
    paliwa->SetItemIndex(paliwo);
    okno.ComboBox4Change();
}

} // namespace

void TForm1::RadioGroup1Click()
{
    TGroupBox* cieplownia = Ramka(GroupBoxC);
    TGroupBox* kotlownia = Ramka(GroupBoxK);
    const bool zCieplowni = SposobOgrzewaniaOkna(*this)->ItemIndex() == Cieplownia;
    TGroupBox* pokazana = zCieplowni ? cieplownia : kotlownia;
    TGroupBox* ukryta = zCieplowni ? kotlownia : cieplownia;
    pokazana->SetVisible(true);
    ukryta->SetVisible(false);
}

void TForm1::ComboBoxProdukcjaCieplaChange()
{
    const int indeks = Lista(ComboBoxProdukcjaCiepla)->ItemIndex();
    // No item at all is treated as a boiler house without a fuel.
    const PozycjaProdukcjiCiepla* pozycja =
        indeks >= 0 && indeks < static_cast<int>(ProdukcjaCiepla.size()) ? &ProdukcjaCiepla[static_cast<std::size_t>(indeks)]
                                                                          : nullptr;

    // Only the user's own cost data may be edited; a lumped price fixes them.
    const bool wlasneKoszty = pozycja && !pozycja->ryczaltowa;
    for (TControl* grupa : std::initializer_list<TControl*>{SposobOgrzewaniaOkna(*this), Ramka(GroupBoxC), Ramka(GroupBoxK)})
        grupa->SetEnabled(wlasneKoszty);
    if (wlasneKoszty) return;

    if (pozycja && pozycja->sposobOgrzewania == Cieplownia) UstawCieplownie(*this, pozycja->cenaZaGJ);
    else UstawKotlownie(*this, pozycja ? pozycja->paliwo : -1);
}

void TForm1::ComboBox4Change()
{
    Edyta(Edit101)->SetText("");
    const Paliwo* paliwo = PaliwoPozycji(Lista(ComboBox4)->ItemIndex());
    if (!paliwo) return;
    Etykieta(Label161)->SetCaption(std::string(paliwo->jednostkaWartosci));
    Etykieta(Label163)->SetCaption(std::string(paliwo->jednostkaZuzycia));
    for (NazwaEtykiety indeksGorny : {Label160, Label168}) Etykieta(indeksGorny)->SetVisible(paliwo->szescienne);
    Edyta(Edit100)->SetText(std::string(paliwo->wartoscOpalowa));
}

void TForm1::Edit89Change()
{
    PolaFormy pola(*this);
    ObliczCeneCieplowni(pola, [this] { return SprawdzDaneStacji(); });
}

void TForm1::ObliczZuzyciePaliwa()
{
    PolaFormy pola(*this);
    orvik::ObliczZuzyciePaliwa(pola);
}

void TForm1::ObliczZuzycieCiepla()
{
    PolaFormy pola(*this);
    orvik::ObliczZuzycieCiepla(pola);
}

void TForm1::ObliczCeneCiepla()
{
    PolaFormy pola(*this);
    orvik::ObliczCeneCiepla(pola);
}

void TForm1::Edit102Change()
{
    PolaFormy pola(*this);
    SumujKosztyKotlowni(pola);
}

} // namespace orvik
