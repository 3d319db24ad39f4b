#pragma once
// The main window's openers of the U-value calculator: the "Oblicz U" button of each partition
// row, which sends the result back into that row, and the menu item without a partition.
#include <cstdint>

namespace orvik {

class TForm;
struct WierszPrzegrody;

class OtwieranieKalkulatoraU {
public:
    explicit OtwieranieKalkulatoraU(TForm& okno);

    // For the partition of a row: the row's design temperatures must be numbers first.
    void ObliczU(const WierszPrzegrody& przegroda);
    // Without a partition: "PRZEŚLIJ U" has nowhere to send.
    void ObliczUBezPrzegrody();
    // The window-profile vendor's page.
    void PokazStroneProducenta();

private:
    void PokazKalkulatorU();

    TForm& okno_;
    // The partition whose U field "PRZEŚLIJ U" fills; kept for the life of the window.
    std::int32_t kodPrzegrodyU_ = 0;
};

} // namespace orvik
