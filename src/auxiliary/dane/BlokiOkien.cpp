#include "auxiliary/dane/BlokiOkien.h"

#include "platform/base/Numbers.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace orvik {
namespace {

std::vector<std::string> Wiersz(const TTabela& tabela, int wiersz)
{
    std::vector<std::string> komorki;
    for (int k = 0; k < tabela.ColCount(); ++k) komorki.push_back(tabela.Cells(k, wiersz));
    return komorki;
}

void UstawWiersz(TTabela& tabela, int wiersz, const std::vector<std::string>& komorki)
{
    for (int k = 0; k < tabela.ColCount(); ++k) tabela.SetCells(k, wiersz, komorki[static_cast<std::size_t>(k)]);
}

} // namespace

void ZamienBlokiOkien(TTabela& dane, int poczatek, int pierwszy, int drugi)
{
    if (pierwszy <= 0 || drugi <= 0) return;
    std::vector<std::vector<std::string>> wiersze;
    for (int w = poczatek; w < poczatek + pierwszy + drugi; ++w) wiersze.push_back(Wiersz(dane, w));
    std::rotate(wiersze.begin(), wiersze.begin() + pierwszy, wiersze.end());
    for (std::size_t i = 0; i < wiersze.size(); ++i) UstawWiersz(dane, poczatek + static_cast<int>(i), wiersze[i]);
}

void UsunBlokOkien(TTabela& dane, int poczatek, int ile)
{
    if (ile <= 0) return;
    ile = std::min(ile, dane.RowCount()); // a room's count as typed may be far beyond the table
    const std::vector<std::string> pusty(static_cast<std::size_t>(dane.ColCount()));
    for (int w = poczatek; w < dane.RowCount(); ++w)
        UstawWiersz(dane, w, w + ile < dane.RowCount() ? Wiersz(dane, w + ile) : pusty);
}

void NumerujBlokiOkien(TTabela& dane, const std::vector<int>& okna)
{
    std::int64_t poczatek = 0; // a sum of counts, each up to 2^31 - 1
    for (std::size_t p = 0; p < okna.size(); ++p) {
        if (okna[p] <= 0) continue;
        if (poczatek < dane.RowCount() && !dane.Cells(0, poczatek).empty())
            dane.SetCells(0, static_cast<int>(poczatek), IntToStr(static_cast<int>(p) + 1));
        poczatek += okna[p];
    }
}

} // namespace orvik
