#pragma once
// OBLICZ, the command that computes, and its steps on the main window: the snapshot of the input
// fields, E, Q and the costs, the optimisation offered and the building assessed after it.
#include <string>

namespace orvik {

class OcenaPoTermomodernizacji;
class OptymalizacjaPrzegrod;
class TForm1;
class WalidacjaDanych;
class ZrodloCiepla;

class SekwencjaObliczen {
public:
    SekwencjaObliczen(TForm1& okno, WalidacjaDanych& walidacja, ZrodloCiepla& zrodloCiepla,
                      OptymalizacjaPrzegrod& optymalizacja, OcenaPoTermomodernizacji& ocena);

    // The whole command (menu item Oblicz1), or the optimisation alone in that mode.
    void Oblicz();

    // Copies the input fields into daneObliczen, as the command does before it computes.
    void ZbierzDaneObliczen();
    // Seasonal heat demand E on the tab "Obliczenie E" (velu1_obliczE.cpp), from daneObliczen and
    // the window's fields.
    void ObliczE();
    // The design heat load and the heating costs on the tab "Obliczenie Q" (velu1_obliczQ.cpp),
    // from daneObliczen.
    void ObliczQ();
    void ObliczKosztyEksploatacji();

private:
    // The full run's guarded steps, from the snapshot to the success message.
    void ObliczWyniki();
    // A run that cannot finish: its result tabs hidden, the reason told.
    void PrzerwijObliczenia(const std::string& komunikat);
    // A local boiler house's heat use after E: the computed one, asked first when one was typed.
    void UstalZuzycieCiepla();
    // The heat-cost check, then the question whether to optimise.
    void ZaproponujOptymalizacje();
    void ObliczTylkoOptymalizacje();
    // The optimisation input window (Form5) in place of the main window. True when its command
    // closed it: the input records are gathered and the optimisation may run on them. False after
    // the close box: nothing was gathered, and OBLICZ goes on as after declining the optimisation.
    bool PokazOptymalizacje();
    // Hides the four result tabs.
    void UkryjWyniki();
    // Hides "Ocena budynku" and marks the project as having no assessment.
    void UkryjOcene();

    TForm1& okno_;
    WalidacjaDanych& walidacja_;
    ZrodloCiepla& zrodloCiepla_;
    OptymalizacjaPrzegrod& optymalizacja_;
    OcenaPoTermomodernizacji& ocena_;
};

} // namespace orvik
