#pragma once
// The work modes of the main window's menu: the optimisation-only mode, the hints mode and the
// calculation method. The check marks are the modes' only state: each step acts on the current
// marks, so code that needs a given state sets the opposite mark first and then runs the step.
namespace orvik {

class TForm;
class TMenuItem;

class TrybyPracy {
public:
    TrybyPracy(TForm& okno, TMenuItem& tylkoOptymalizacja, TMenuItem& podpowiedzi, TMenuItem& uproszczona,
               TMenuItem& dokladna);

    // Toggles the optimisation-only mode: the inputs the optimisation does without go grey.
    void PrzelaczTylkoOptymalizacje();
    void PrzelaczPodpowiedzi();
    // The simplified method, from the detailed one only; and the reverse.
    void WybierzUproszczona();
    void WybierzDokladna();

private:
    TForm& okno_;
    TMenuItem& tylkoOptymalizacja_;
    TMenuItem& podpowiedzi_;
    TMenuItem& uproszczona_;
    TMenuItem& dokladna_;
};

} // namespace orvik
