#pragma once
// The partition optimisation on the main window: each chosen slot's result page is filled by the
// calculation of its kind, on the window's own fields, in page order.
namespace orvik {

class TForm;
class TForm5;
struct WejscieOptymalizacji;

class OptymalizacjaPrzegrod {
public:
    explicit OptymalizacjaPrzegrod(TForm& okno);

    // After the optimisation window's command: the result pages prepared for the slots ticked
    // there, and those optimised on its records.
    void OptymalizujPrzegrody(const TForm5& oknoOptymalizacji);
    // The optimisation itself: fills the result page of every chosen slot from its record, opaque
    // ones by SPBT or NPV, window rows by their replacements, the U before from daneObliczen. A
    // zero divisor ends the run at that slot (EZeroDivide).
    void OptymalizujPrzegrody(const WejscieOptymalizacji& wejscie);

private:
    TForm& okno_;
};

} // namespace orvik
