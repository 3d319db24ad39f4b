#pragma once
// After the partitions have been optimised: the ventilation after thermo-modernisation, then the
// building recalculated with the U after and set beside the existing one on "Ocena budynku".
namespace orvik {

class TForm;
class TTabSheet;

class OcenaPoTermomodernizacji {
public:
    // `zakladkaOceny`: the tab "Ocena budynku", shown once the assessment is done.
    OcenaPoTermomodernizacji(TForm& okno, TTabSheet& zakladkaOceny);

    // The ventilation-after window shown modally in place of the main window, the U after, the
    // building recalculated, compared and assessed.
    void PoTermomodernizacji();
    // Whether the optimisation covered exactly the partitions the optimisation window offered.
    bool SprawdzKompletnoscOptymalizacji();

private:
    TForm& okno_;
    TTabSheet& zakladkaOceny_;
};

} // namespace orvik
