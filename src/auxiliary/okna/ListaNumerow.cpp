#include "auxiliary/okna/ListaNumerow.h"

#include "platform/base/Numbers.h"
#include "platform/ui/ComboBox.h"

namespace orvik {

void WypelnijNumery(TComboBox& lista, int ile)
{
    lista.Items().Clear();
    for (int n = 1; n <= ile; ++n) lista.Items().Add(IntToStr(n));
    lista.SetItemIndex(-1);
}

} // namespace orvik
