#pragma once
// The weather-station group of the main window's "Dane do obliczeń": the catalogue Temp.dta
// behind velu1::ComboBox2, the chosen station's months in velu1::StringGrid1, and the degree days
// read from that grid. Stations are reached by their record number in Temp.dta, which each item
// of the list keeps beside it, never by their place in the list.
#include "project/KatalogStacji.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvik {

class TForm;

class StacjeMeteorologiczne {
public:
    // `siatkaZmieniona` runs after code has rewritten the grid (a station shown or added):
    // writing cells from code runs no handler, and the district-heating price follows the grid.
    StacjeMeteorologiczne(TForm& okno, std::function<void()> siatkaZmieniona);

    void WczytajListeStacji();
    // The list's entry at that index into the grid (the list's choice is the caller's).
    void PokazStacje(int indeks);
    // The list's entry at that index out of the catalogue; its name and months stay shown.
    void UsunStacje(int indeks);
    void WyczyscSiatkeStacji();
    // Tells what is wrong with the name or the grid and points at it.
    bool SprawdzDaneStacji();
    // The same check without a word: whether the grid as typed so far is a whole station.
    bool StacjaKompletna() const;

    // The station chosen in the list into the grid.
    void PokazWybrana();
    // The list's name and the grid as a new station of the catalogue.
    void DodajStacje();
    // The chosen station out of the catalogue, after the user's consent; with none chosen, says
    // which to choose.
    void UsunWybrana();

    float ObliczStopniodni(std::int32_t tw) const;
    float ObliczStopniodniZProgiem(std::int32_t tw, std::int32_t t) const;
    std::int32_t ObliczDniOgrzewania() const;

private:
    // Tells that the grid's cell holds no possible temperature or heating days, by its row, and
    // points at it; false.
    bool OdrzucKomorke(int miesiac, int wiersz);
    // The entry's record into the grid while it is still the listed station; false, the grid
    // untouched, when the file has changed under the list.
    bool PokazRekord(int indeks);
    // After the file was found changed under the list: the list read again, the user told.
    void ListaNieaktualna(const std::string& dopisek);
    // What "Usuń Stację" says when no station is chosen and the box shows `nazwa`.
    std::string StacjaDoWybrania(const std::string& nazwa) const;

    TForm& okno_;
    std::function<void()> siatkaZmieniona_;
    // The list's items in the same order, each with its record number.
    std::vector<PozycjaListyStacji> pozycjeStacji_;
    // Skipped records were reported and are still there.
    bool uszkodzenieZgloszone_ = false;
};

} // namespace orvik
