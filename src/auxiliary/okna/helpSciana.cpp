#include "auxiliary/okna/helpSciana.h"

#include "auxiliary/okna/TabeleU.h"
#include "platform/ui/NowaKontrolka.h"

#include <algorithm>

namespace orvik {

namespace helpSciana {
// The warning sign beside the table, made by hand.
ORVIK_KONTROLKA(Etykieta, LabelIkona);
} // namespace helpSciana

TForm25* Form25 = nullptr;

namespace {

const std::vector<PrzegrodaU> istniejace = {
    {"Ściana z cegły pełnej (1 cegła) 25 cm", "2,02"},
    {"Ściana z cegły pełnej (1.5 cegły) 38 cm", "1,51"},
    {"Ściana z cegły pełnej (2 cegły) 50 cm", "1,22"},
    {"Ściana z cegły dziurawki (1 cegła) 25 cm", "1,75"},
    {"Ściana z cegły dziurawki (1.5 cegły) 38 cm", "1,43"},
    {"Ściana z cegły kratówki (1.5 cegły) 38 cm", "1,18"},
    {"Ściana z cegły pełnej, pustka powietrzna, ściana z cegły dziurawki", "1,16"},
    {"Ściana z pustaka żużlobetonowego 24 cm", "1,93"},
    {"Ściana z pustaka żużlobetonowego 38 cm", "1,28"},
    {"Ściana z pustaka żużlobetonowego alfa 24 cm", "1,52"},
    {"Ściana z pustaka żużlobetonowego alfa 38 cm", "1,06"},
    {"Ściana z pustaka ceramicznego max 29 cm", "1,18"},
    {"Ściana z pustaka ceramicznego max 44 cm", "0,84"},
    {"Ściana z żelbetu 15 cm", "3,87"},
    {"Ściana z żelbetu 25 cm", "3,15"},
    {"Ściana z gazobetonu 24 cm", "1,13"},
    {"Ściana z gazobetonu 37 cm", "0,71"},
    {"Wielka płyta - ściana szczytowa", "1,54"},
    {"Wielka płyta - ściana podłużna", "1,20"},
};

const std::vector<PrzegrodaU> nowe = {
    {"Ściana jednowarstwowa spełniająca wymagania prawne", "0,50"},
    {"Ściana wielowarstwowa spełniająca wymagania prawne", "0,30"},
    {"Ściana klasy energetycznej D", "0,300 - 0,251"},
    {"Ściana klasy energetycznej C", "0,250 - 0,201"},
    {"Ściana klasy energetycznej B", "0,200 - 0,151"},
    {"Ściana klasy energetycznej A", "0,150 - 0,101"},
    {"Ściana budynku pasywnego", "< 0,10"},
    {"Ściana budynku użyteczności publicznej - pełna (ti >16°C)", "0,45"},
    {"Ściana budynku użyteczności publicznej - z otworami (ti >16°C)", "0,55"},
    {"Ściana budynku użyteczności publicznej - ze wspornikami przenikającymi ściany (ti >16°C)", "0,65"},
    {"Ściana budynku użyteczności publicznej (ti < 16°C)", "0,70"},
};

} // namespace

TForm25::TForm25() : TForm("Form25")
{
    PrzygotujOknoInformacji(*this, "ORVIK - współczynnik przenikania ciepła U - ściany zewnętrzne");
    // The note stands under the tables, beside its icon: a blue "i" in the margin.
    constexpr int szerokoscIkony = 24;
    constexpr int odstepUwagi = 8;
    static const TabelaFormy tabela = [] {
        TabelaFormy wiersze = TabeleU(istniejace, nowe);
        const int prawa = PrawaKrawedzTabelU(wiersze);
        KolumnaTekstow tekst(wiersze, marginesOkna + szerokoscIkony, odstepUwagi,
                             prawa - marginesOkna - szerokoscIkony, 2);
        tekst.Akapit("Wartości dla przegród istniejących nie uwzględniają dodatku wyrażającego wpływ mostków liniowych, "
                     "którego wartość wynosi:");
        tekst.Kolumny({480, 90});
        tekst.Wiersz({"- ściany zewnętrzne z otworami okiennymi i drzwiowymi:", "0,05"});
        tekst.Wiersz({"- ściany zewnętrzne z otworami okiennymi i drzwiowymi oraz z płytami balkonów lub loggii "
                      "przenikającymi ścianę:",
                      "0,15"});
        return wiersze;
    }();
    const KoncePotokow konce = ZbudujTeksty(*this, tabela, PrawaKrawedzTabelU(tabela));

    auto* ikona = NowaKontrolka(this, helpSciana::LabelIkona);
    ikona->Font().SetBold(true);
    ikona->Font().SetSize(14);
    ikona->Font().SetColor(clBlue);
    ikona->SetCaption("ℹ");
    ikona->SetBounds(marginesOkna, std::max(konce.Dol(0), konce.Dol(1)) + odstepUwagi, szerokoscIkony, ikona->Height());
}

} // namespace orvik
