#pragma once
// The analysis dialogs' lists of room and window numbers.
namespace orvik {

class TComboBox;

// "1" .. ile, nothing chosen.
void WypelnijNumery(TComboBox& lista, int ile);

} // namespace orvik
