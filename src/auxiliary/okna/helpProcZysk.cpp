#include "auxiliary/okna/helpProcZysk.h"

#include "auxiliary/okna/OknoInformacji.h"

namespace orvik {

TForm16* Form16 = nullptr;

TForm16::TForm16() : TForm("Form16")
{
    PrzygotujOknoInformacji(*this, "ORVIK - zyski ciepła w stosunku do wymagań normowych");
    constexpr int szerokosc = 560;
    static const TabelaFormy tabela = [] {
        TabelaFormy wiersze;
        KolumnaTekstow uklad(wiersze, marginesOkna, marginesOkna, szerokosc);
        uklad.Akapit("Wartości oszacowane na podstawie własnych doświadczeń.");
        uklad.Akapit("Główne źródła zysków: mieszkańcy, ciepła woda użytkowa, gotowanie, oświetlenie, urządzenia "
                     "elektryczne.");
        uklad.Odstep(10);
        uklad.Kolumny({220, 332});
        uklad.Wiersz({"Budownictwo mieszkaniowe:",
                      "od 75% do 100% zysków określonych w normie, w zależności od sposobu użytkowania"});
        uklad.Odstep(4);
        uklad.Wiersz({"Szkoły:",
                      "od 25% do 65% zysków określonych w normie, w zależności od występowania kuchni i sposobu jej "
                      "wentylacji, liczby wydawanych posiłków oraz wyposażenia szkoły w urządzenia (głównie elektryczne)"});
        uklad.Odstep(4);
        uklad.Wiersz({"Budownictwo publiczne:", "od 35% do 50% zysków określonych w normie"});
        uklad.Odstep(4);
        uklad.Wiersz({"Hotele i pensjonaty z pralnią i aktywnie działającą gastronomią:",
                      "od 75% do 100% zysków określonych w normie"});
        uklad.Odstep(4);
        uklad.Wiersz({"Hotele i pensjonaty bez pralni i z gastronomią o niewielkim obciążeniu:",
                      "od 50% do 70% zysków określonych w normie"});
        return wiersze;
    }();
    ZbudujTeksty(*this, tabela, marginesOkna + szerokosc);
}

} // namespace orvik
