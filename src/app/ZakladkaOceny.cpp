#include "app/ZakladkaOceny.h"

#include "platform/ui/Ui.h"

namespace orvik {

void UtworzZakladkeOceny(TTabSheet& zakladka)
{
    auto* strony = new TPageControl(&zakladka, "PageControlOceny");
    strony->SetAlign(alClient);
    auto strona = [strony](const char* nazwa, const char* tytul) {
        auto* s = new TTabSheet(strony, nazwa);
        s->SetCaption(tytul);
        return s;
    };
    strona("TabSheet20", "Porównanie E");
    strona("TabSheet21", "Porównanie Q");
    TTabSheet* ocena = strona("TabSheet22", "Ocena energetyczna");

    auto* ePo = new TLabel(ocena, "Label673");
    ePo->SetCaption("Ewz");
    ePo->SetLeft(16);
    ePo->SetTop(16);
}

} // namespace orvik
