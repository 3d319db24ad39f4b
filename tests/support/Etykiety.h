#pragma once
// What the window tests look for around a control: the group it stands in and the labels beside
// it on its own row.
#include "platform/ui/Ui.h"

#include <string>

namespace orvik::test {

// The caption of the nearest framed group (a group box or radio group) around a control.
std::string Grupa(const TControl* c);

// A label of this text in the control's parent whose middle lies within the rows gora to
// gora + wysokosc, wholly to the left of the control (przed) or wholly to its right.
bool EtykietaObok(const TControl* c, int gora, int wysokosc, const std::string& tekst, bool przed);
// The same on the control's own row.
bool EtykietaObok(const TControl* c, const std::string& tekst, bool przed);

// A label of this text in the control's parent above the control, over its column.
bool EtykietaNad(const TControl* c, const std::string& tekst);

// A label of this text anywhere in the container, however deep.
bool ZawieraEtykiete(const TWinControl* w, const std::string& tekst);

} // namespace orvik::test
