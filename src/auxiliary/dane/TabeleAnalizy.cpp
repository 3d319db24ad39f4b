#include "auxiliary/dane/NazwyVelu10.h"

namespace orvik {

const std::array<TabelaAnalizy, 4>& TabeleAnalizy()
{
    using namespace velu10;
    static const std::array<TabelaAnalizy, 4> tabele = {{
        {StringGrid1,
         {{"Lp", 35}, {"Nazwa pomieszczenia", 220}, {"Powierzchnia\n[m²]", 95}, {"Wysokość\n[m]", 95}, {"Okna/drzwi", 95}}},
        {StringGrid2,
         {{"Lp", 35}, {"Nazwa pomieszczenia", 200}, {"Okno/drzwi", 75}, {"Długość\na [m]", 75}, {"Wysokość\nh [m]", 75},
          {"Dodatek\nc [m]", 75}, {"a0", 75}, {"ΔP\n[daPa]", 75}}},
        {StringGrid3,
         {{"Lp", 30}, {"Nazwa pomieszczenia", 150}, {"Powierzchnia\n[m²]", 82}, {"Kubatura\n[m³]", 70}, {"Okno/drzwi", 78},
          {"Obwód\nL [m]", 66}, {"Wymiana\n[m³]", 70}, {"Krotność\nwymian", 70}, {"Powierzchnia\n[m²]", 82}, {"A/F", 42}}},
        {StringGrid4,
         {{"Lp", 30}, {"Nazwa pomieszczenia", 180}, {"Powierzchnia\n[m²]", 82}, {"Kubatura\n[m³]", 70}, {"Wymiana\n[m³]", 70},
          {"Krotność\nwymian", 70}, {"A/F", 48}}},
    }};
    return tabele;
}

} // namespace orvik
