#include "auxiliary/okna/helpWspKorWent.h"

#include "auxiliary/okna/OknoInformacji.h"

namespace orvik {

TForm40* Form40 = nullptr;
std::int32_t wywolujacyPomoc = 0;

namespace {

struct Wspolczynniki {
    std::string opis;
    std::string cr;
    std::string cm;
};

const Wspolczynniki naturalna[] = {
    {"okna bardzo nieszczelne (a >= 4) lub obserwowana nadmierna\nwentylacja powodująca wyziębianie pomieszczeń",
     "1,1 - 1,3", "1,2 - 1,5"},
    {"okna szczelne (0,5 < a < 1), okno ze skrzydłem rozwieralno-uchylnym\nlub opcją rozszczelniania; warunki "
     "wentylacji normalne",
     "1,0", "1,0"},
    {"okna bardzo szczelne (a < 0,3) z nawiewnikami powietrza\nregulowanymi ręcznie", "0,85", "1,0"},
    {"okna bardzo szczelne (a < 0,3) z nawiewnikami powietrza\nregulowanymi automatycznie", "0,70", "1,0"},
    {"okna szczelne, obserwowana niewystarczająca wentylacja", "0,4 - 0,7", "0,6 - 0,8"},
};

const Wspolczynniki mechaniczna[] = {
    {"otwory nawiewne bez możliwości regulacji lub okna bardzo nieszczelne\n(a >= 4) oraz otwory nawiewne z "
     "możliwością regulacji",
     "1,1 - 1,3", "1,2 - 1,5"},
    {"okna bardzo szczelne (a < 0,3) z nawiewnikami powietrza\nregulowanymi ręcznie lub automatycznie", "1,0", "1,0"},
    {"współczesne szczelne okna bez nawiewników powietrza,\nobserwowana niewystarczająca wentylacja", "0,4 - 0,7",
     "0,6 - 0,8"},
};

void Sekcja(KolumnaTekstow& uklad, const std::string& tytul, const auto& wiersze)
{
    uklad.Odstep(8);
    uklad.Wiersz({tytul}, true);
    for (const Wspolczynniki& w : wiersze) {
        uklad.Odstep(3);
        uklad.Wiersz({w.opis, w.cr, w.cm});
    }
}

} // namespace

TForm40::TForm40() : TForm("Form40")
{
    // Shown from the ventilation-after window, it leaves the hidden main window where it is.
    PrzygotujOknoInformacji(*this, "ORVIK - współczynniki korekcyjne dotyczące wentylacji",
                            [] { return wywolujacyPomoc == 1; });
    constexpr int szerokosc = 640;
    static const TabelaFormy tabela = [] {
        TabelaFormy wiersze;
        KolumnaTekstow uklad(wiersze, marginesOkna, marginesOkna, szerokosc);
        uklad.Kolumny({470, 75, 75});
        uklad.Wiersz({"", "c_r", "c_m"}, true);
        Sekcja(uklad, "WENTYLACJA NATURALNA", naturalna);
        Sekcja(uklad, "WENTYLACJA MECHANICZNA WYWIEWNA", mechaniczna);
        return wiersze;
    }();
    ZbudujTeksty(*this, tabela, marginesOkna + szerokosc);
}

} // namespace orvik
