#pragma once
// A control a window makes by hand, outside its form-kit table, by its typed name: the platform
// names its controls by text, and this is the one place where such a name becomes text.
#include "platform/base/NazwaKontrolki.h"
#include "platform/ui/Formularz.h"

#include <utility>

namespace orvik {

// The control of the name's class, made on `rodzic` with the rest of its constructor's arguments.
template <KlasaKontrolki K, class Rodzic, class... Reszta>
typename KlasaPlatformy<K>::Typ* NowaKontrolka(Rodzic* rodzic, NazwaKontrolki<K> nazwa, Reszta&&... reszta)
{
    return new typename KlasaPlatformy<K>::Typ(rodzic, TekstNazwy(nazwa), std::forward<Reszta>(reszta)...);
}

} // namespace orvik
