#include "optim/obliczenia/TabelaWariantow.h"

#include "platform/base/Numbers.h"

namespace orvik {

double TabelaWariantow::wpisz(int kolumna, int wiersz, const std::string& tekst)
{
    okno_.ustawKomorke(siatka_, kolumna, wiersz, tekst);
    teksty_[static_cast<std::size_t>(wiersz)][static_cast<std::size_t>(kolumna)] = tekst;
    return StrToFloat(tekst);
}

double TabelaWariantow::liczba(int kolumna, int wiersz) const
{
    return StrToFloat(teksty_[static_cast<std::size_t>(wiersz)][static_cast<std::size_t>(kolumna)]);
}

void TabelaWariantow::oproznij()
{
    for (int wiersz = 0; wiersz < static_cast<int>(LiczbaWariantow); ++wiersz)
        for (int kolumna = 0; kolumna < KolumnyWariantu; ++kolumna) {
            okno_.ustawKomorke(siatka_, kolumna, wiersz, "");
            teksty_[static_cast<std::size_t>(wiersz)][static_cast<std::size_t>(kolumna)].clear();
        }
}

int TabelaWariantow::najkrotszyZwrot(int n) const
{
    constexpr int KolumnaZwrotu = 5;
    double najkrotszy = liczba(KolumnaZwrotu, 0);
    int wybrany = 0;
    if (najkrotszy < 0) najkrotszy = 10000;
    for (int wiersz = 1; wiersz < n; ++wiersz) {
        const double zwrot = liczba(KolumnaZwrotu, wiersz);
        if (zwrot < najkrotszy && zwrot > 0) {
            najkrotszy = zwrot;
            wybrany = wiersz;
        }
    }
    return wybrany;
}

void TabelaWariantow::wybierz(int wiersz, NazwaSiatki siatkaWybranego)
{
    okno_.ustawBiezacyWiersz(siatka_, wiersz);
    for (int kolumna = 0; kolumna < KolumnyWariantu; ++kolumna)
        okno_.ustawKomorke(siatkaWybranego, kolumna, 0,
                           teksty_[static_cast<std::size_t>(wiersz)][static_cast<std::size_t>(kolumna)]);
}

} // namespace orvik
