#pragma once
// The main window's heat source: the heating mode and its cost group, the heat-production
// presets, the fuel, the district-heating price and the local boiler house's chain of derived
// fields. Writing a field from code runs no handler: code that sets an item calls the step that
// follows it.
namespace orvik {

class StacjeMeteorologiczne;
class TForm;

class ZrodloCiepla {
public:
    // The district-heating price is computed only from a station the station group accepts.
    ZrodloCiepla(TForm& okno, StacjeMeteorologiczne& stacje);

    // Shows the cost group of the chosen heating mode.
    void PokazKosztyTrybu();
    // Sets up the heating mode and both cost groups for the chosen heat production.
    void UstawProdukcjeCiepla();
    // Units and calorific value of the chosen fuel.
    void UstawPaliwo();
    // The district-heating unit price into velu1::Edit96.
    void ObliczCeneCieplowni();
    // The same at each keystroke in the station grid: a grid still being typed empties the price
    // without a message.
    void ObliczCeneZeSiatki();
    // The local boiler house's chain: fuel use, heat use, unit price, the sum of the cost items.
    void ObliczZuzyciePaliwa();
    void ObliczZuzycieCiepla();
    void ObliczCeneCiepla();
    void SumujKosztyKotlowni();

private:
    // District heating at a lumped price: the price is the variable heat charge, every other
    // charge 0.
    void UstawCieplownie(int cenaZaGJ);
    // A local boiler house at a lumped price: no costs of its own, only the fuel and its units.
    void UstawKotlownie(int paliwo);

    TForm& okno_;
    StacjeMeteorologiczne& stacje_;
};

} // namespace orvik
