#include "reports/okna/TabeleRobocze.h"

#include "platform/ui/Formularz.h"

#include <stdexcept>

namespace orvik {

namespace {
constexpr TColor KolorStalych = 0x0EE6E6E6;
}

TabeleRobocze::TabeleRobocze(const TForm& okno, TQmPreview& podglad, const int& wierszOptimum) : okno_(okno)
{
    for (const TabelaRaportu& t : TabeleRaportu()) {
        TStringGrid& siatka = Siatka(t.siatka);
        siatka.SetFixedCols(t.staleKolumny);
        siatka.SetFixedRows(t.staleWiersze);
        siatka.SetFixedColor(KolorStalych);
        for (int c = 0; c < t.kolumny; ++c) siatka.SetColWidths(c, t.szerokosci.at(static_cast<std::size_t>(c)));
        for (int r = 0; r < t.wiersze; ++r) siatka.SetRowHeights(r, 24);
        modele_.push_back(std::make_unique<TQmStringGridModel>(siatka));
        drukarki_.push_back(std::make_unique<TQmGridPrint>());
        TQmGridPrint& drukarka = *drukarki_.back();
        drukarka.SetGrid(modele_.back().get());
        drukarka.SetPreview(&podglad);
        UstawWyglad(drukarka, t, siatka, wierszOptimum);
    }
}

TStringGrid& TabeleRobocze::Siatka(NazwaSiatki nazwa) const { return *Kontrolka(okno_, nazwa); }

TQmGridPrint& TabeleRobocze::Drukarka(NazwaDrukarki nazwa) const
{
    const auto& tabele = TabeleRaportu();
    for (std::size_t k = 0; k < tabele.size(); ++k)
        if (nazwa == tabele[k].drukarka) return *drukarki_.at(k);
    throw std::logic_error(std::string("Form30 has no grid printer ") + TekstNazwy(nazwa));
}

} // namespace orvik
