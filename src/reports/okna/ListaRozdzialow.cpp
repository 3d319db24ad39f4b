#include "reports/okna/ListaRozdzialow.h"

#include "platform/ui/CheckListBox.h"
#include "print/QmPreview.h"
#include "reports/okna/PodgladWydruku.h"
#include "reports/okna/RysowanieRaportu.h"
#include "reports/okna/SekcjeRaportu.h"

#include <cstddef>

namespace orvik {

ListaRozdzialow::ListaRozdzialow(TCheckListBox& lista, TQmPreview& podglad, MalarzRaportu& malarz,
                                 const PolaOkna& pola)
    : lista_(lista), podglad_(podglad), malarz_(malarz), pola_(pola)
{
}

void ListaRozdzialow::Ustaw()
{
    for (int k = 0; k < LiczbaSekcji; ++k) {
        const bool dostepna = SekcjaDostepna(SekcjeRaportu()[static_cast<std::size_t>(k)], pola_);
        lista_.SetItemEnabled(k, dostepna);
        lista_.SetChecked(k, dostepna);
    }
}

void ListaRozdzialow::UstawPrzyPokazaniu()
{
    gotowa_ = false;
    Ustaw();
    gotowa_ = true;
}

void ListaRozdzialow::ZaznaczenieZmienione()
{
    if (gotowa_) BudujRaport();
}

void ListaRozdzialow::BudujRaport()
{
    ZbudujDokument(podglad_, [&] {
        bool pierwsza = true;
        for (int k = 0; k < LiczbaSekcji; ++k) {
            if (!lista_.Checked(k)) continue;
            if (!pierwsza) podglad_.NewPage();
            malarz_.RysujSekcje(static_cast<Sekcja>(k));
            pierwsza = false;
        }
    });
}

} // namespace orvik
