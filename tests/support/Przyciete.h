#pragma once
// What a window shows cut: every caption, label, button, check box, radio item, list item, combo
// item and grid cell of its shown controls whose text is wider or taller than the room its control
// gives it, or than what its containers let be seen of that room.
#include <QSize>

#include <string>
#include <vector>

class QWidget;

namespace orvik::test {

struct Przyciecie {
    std::string gdzie; // the control's path of names from the form, with what of it is cut
    std::string tekst;
    QSize potrzeba;    // what the text needs
    QSize miejsce;     // what it has
    const QWidget* widget = nullptr;
};

std::vector<Przyciecie> Przyciete(QWidget& okno);

// One line for a test's message: "Form1/Panel28/#3 "tekst": needs 105x12, has 101x12".
std::string Opis(const Przyciecie& p);

} // namespace orvik::test
