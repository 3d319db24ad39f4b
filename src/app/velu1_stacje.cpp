// The weather-station group of the main window: the catalogue Temp.dta behind ComboBox2, the
// chosen station's months in StringGrid1, deleting and adding stations, the check of the grid
// and the degree days the calculations read from it.
#include "app/PolaFormy.h"
#include "app/velu1_stacje.h"
#include "calc/NazwyOknaGlownego.h"
#include "calc/Stopniodni.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/Zakresy.h"
#include "platform/services/Program.h"
#include "platform/services/Services.h"
#include "platform/ui/Formularz.h"
#include "project/KatalogStacji.h"

#include <optional>
#include <string>
#include <utility>

namespace orvik {

using namespace velu1;
namespace {

constexpr int LiczbaMiesiecy = 12;
constexpr int WierszTemperatur = 0;
constexpr int WierszDni = 1;

const std::string TematStacji = " - Stacja meteorologiczna";

KatalogStacji Katalog() { return KatalogStacji(PlikProgramu("Temp.dta")); }

} // namespace

StacjeMeteorologiczne::StacjeMeteorologiczne(TForm& okno, std::function<void()> siatkaZmieniona)
    : okno_(okno), siatkaZmieniona_(std::move(siatkaZmieniona))
{
}

void StacjeMeteorologiczne::WczytajListeStacji()
{
    // Read first: a file that cannot be read leaves the list as it was.
    KatalogStacji::Lista lista;
    try {
        lista = Katalog().wczytaj();
    } catch (const EInOutError& e) {
        ShowMessage(" - Błąd", e.what(), MsgIcon::Error);
        return;
    }
    TStrings& elementy = Kontrolka(okno_, ComboBox2)->Items();
    elementy.Clear();
    pozycjeStacji_.clear();
    for (const PozycjaListyStacji& pozycja : lista.pozycje) {
        const int indeks = elementy.Add(pozycja.nazwa);
        pozycjeStacji_.insert(pozycjeStacji_.begin() + indeks, pozycja);
    }
    // Said once, not at every listing: the records skipped stay in the file, unlisted.
    const bool zglosic = lista.pominiete > 0 && !uszkodzenieZgloszone_;
    uszkodzenieZgloszone_ = lista.pominiete > 0;
    if (zglosic)
        ShowMessage(TematStacji,
                    "Plik bazy stacji meteorologicznych \"Temp.dta\" jest uszkodzony. Pominięte rekordy: " +
                        std::to_string(lista.pominiete) + ". Pozostałe stacje są na liście.",
                    MsgIcon::Warning);
}

bool StacjeMeteorologiczne::PokazRekord(int indeks)
{
    const PozycjaListyStacji& pozycja = pozycjeStacji_.at(static_cast<std::size_t>(indeks));
    const std::optional<TStacjaMeteo> stacja = Katalog().czytaj(pozycja.numerRekordu, pozycja.nazwa);
    if (!stacja) return false;
    TStringGrid* siatka = Kontrolka(okno_, StringGrid1);
    for (int m = 0; m < LiczbaMiesiecy; ++m) {
        siatka->SetCells(m, WierszTemperatur, FormatFloat("0.0", stacja->temperatury[m]));
        siatka->SetCells(m, WierszDni, IntToStr(stacja->dniOgrzewania[m]));
    }
    return true;
}

void StacjeMeteorologiczne::ListaNieaktualna(const std::string& dopisek)
{
    WczytajListeStacji();
    ShowMessage(TematStacji,
                "Baza stacji meteorologicznych zmieniła się od wczytania listy stacji (na przykład zmieniła ją "
                "druga kopia programu). Lista została wczytana ponownie." + dopisek,
                MsgIcon::Warning);
}

void StacjeMeteorologiczne::PokazStacje(int indeks)
{
    if (PokazRekord(indeks)) return;
    const std::string nazwa = pozycjeStacji_.at(static_cast<std::size_t>(indeks)).nazwa;
    ListaNieaktualna("");
    // The station comes from its own record where it stands now; gone, its name stands over an
    // empty grid, never over another station's months.
    TComboBox* lista = Kontrolka(okno_, ComboBox2);
    const int teraz = lista->Items().IndexOf(nazwa);
    if (teraz >= 0 && PokazRekord(teraz)) lista->SetItemIndex(teraz);
    else WyczyscSiatkeStacji();
}

void StacjeMeteorologiczne::UsunStacje(int indeks)
{
    const PozycjaListyStacji pozycja = pozycjeStacji_.at(static_cast<std::size_t>(indeks));
    if (!Katalog().usun(pozycja.numerRekordu, pozycja.nazwa)) {
        ListaNieaktualna(" Żadna stacja nie została usunięta.");
        return;
    }
    // The list no longer holds the station, while its name and months stay in the box and the grid:
    // the project keeps the station it had, and "Dodaj Stację" adds it back with corrected months.
    WczytajListeStacji();
}

void StacjeMeteorologiczne::WyczyscSiatkeStacji()
{
    TStringGrid* siatka = Kontrolka(okno_, StringGrid1);
    for (int m = 0; m < LiczbaMiesiecy; ++m) {
        siatka->SetCells(m, WierszTemperatur, "");
        siatka->SetCells(m, WierszDni, "");
    }
}

bool StacjeMeteorologiczne::SprawdzDaneStacji()
{
    if (Kontrolka(okno_, ComboBox2)->Text().empty()) {
        ShowMessage(TematStacji, "Nie podałeś nazwy stacji meteorologicznej!", MsgIcon::Warning);
        return false;
    }
    const TStringGrid* siatka = Kontrolka(okno_, StringGrid1);
    for (int m = 0; m < LiczbaMiesiecy; ++m) {
        double temperatura = 0;
        if (!TryLiczbaWZakresie(siatka->Cells(m, WierszTemperatur), ZakresTemperaturyMiesiecznej, temperatura))
            return OdrzucKomorke(m, WierszTemperatur);
    }
    for (int m = 0; m < LiczbaMiesiecy; ++m) {
        std::int32_t dni = 0;
        if (!TryCalkowitaWZakresie(siatka->Cells(m, WierszDni), ZakresDniOgrzewaniaWMiesiacu, dni))
            return OdrzucKomorke(m, WierszDni);
    }
    return true;
}

bool StacjeMeteorologiczne::OdrzucKomorke(int miesiac, int wiersz)
{
    ShowMessage(" - Błąd",
                wiersz == WierszTemperatur ? "Podałeś błędną wartość temperatury!"
                                           : "Podałeś błędną wartość liczby dni ogrzewania!",
                MsgIcon::Warning);
    TStringGrid* siatka = Kontrolka(okno_, StringGrid1);
    siatka->SetFocus();
    siatka->SetCol(miesiac);
    siatka->SetRow(wiersz);
    return false;
}

void StacjeMeteorologiczne::PokazWybrana()
{
    const int indeks = Kontrolka(okno_, ComboBox2)->ItemIndex();
    if (indeks < 0) return;
    PokazStacje(indeks);
    siatkaZmieniona_();
}

void StacjeMeteorologiczne::UsunWybrana()
{
    const TComboBox* lista = Kontrolka(okno_, ComboBox2);
    if (lista->Items().Count() > 0 && lista->ItemIndex() >= 0) {
        if (ShowMessage(" - Usunąć?", "Czy na pewno chcesz usunąć tę pozycję z listy?", MsgIcon::Question,
                        MsgButtons::YesNo) == MsgResult::Yes)
            UsunStacje(lista->ItemIndex());
    } else if (lista->Items().Count() == 0) {
        ShowMessage(" - Usunąć", "Baza stacji meteorologicznych jest pusta!", MsgIcon::Information);
    } else {
        ShowMessage(" - Usunąć", StacjaDoWybrania(lista->Text()), MsgIcon::Information);
    }
}

std::string StacjeMeteorologiczne::StacjaDoWybrania(const std::string& nazwa) const
{
    // A name shown by an opened project or typed in names no item until it is picked from the list.
    const TComboBox* lista = Kontrolka(okno_, ComboBox2);
    const std::string jak = "wybierz ją z listy stacji i naciśnij \"Usuń Stację\" jeszcze raz.";
    if (const int indeks = lista->Items().IndexOf(nazwa); indeks >= 0)
        return "Aby usunąć stację \"" + lista->Items()[indeks] + "\", " + jak;
    if (nazwa.empty()) return "Aby usunąć stację, " + jak;
    return "Stacji \"" + nazwa + "\" nie ma w bazie stacji meteorologicznych. Aby usunąć inną stację, " + jak;
}

void StacjeMeteorologiczne::DodajStacje()
{
    if (!SprawdzDaneStacji()) return;
    TComboBox* lista = Kontrolka(okno_, ComboBox2);
    if (const std::string blad = BladNazwyStacji(lista->Text()); !blad.empty()) {
        ShowMessage(TematStacji, blad, MsgIcon::Warning);
        lista->SetFocus();
        return;
    }
    const TStringGrid* siatka = Kontrolka(okno_, StringGrid1);
    TStacjaMeteo stacja;
    stacja.nazwa = TStacjaMeteo::nazwaWRekordzie(lista->Text());
    for (int m = 0; m < LiczbaMiesiecy; ++m) {
        stacja.temperatury[m] = Single(StrToFloat(siatka->Cells(m, WierszTemperatur)));
        stacja.dniOgrzewania[m] = StrToInt(siatka->Cells(m, WierszDni));
    }
    switch (Katalog().dodaj(stacja)) {
    case KatalogStacji::WynikDodania::NazwaIstnieje:
        ShowMessage(TematStacji, "Stacja \"" + stacja.nazwa + "\" jest już w bazie stacji meteorologicznych!",
                    MsgIcon::Warning);
        return;
    case KatalogStacji::WynikDodania::BazaPelna:
        ShowMessage(TematStacji, "Baza stacji meteorologicznych jest pełna! Można w niej zapisać najwyżej " +
                                     std::to_string(KatalogStacji::MaksLiczbaStacji) + " stacji.",
                    MsgIcon::Warning);
        return;
    case KatalogStacji::WynikDodania::Dodano:
        break;
    }
    WczytajListeStacji();
    const int indeks = lista->Items().IndexOf(stacja.nazwa);
    lista->SetItemIndex(indeks);
    PokazStacje(indeks);
    // The grid now shows the stored values: the district-heating price follows them.
    siatkaZmieniona_();
}

float StacjeMeteorologiczne::ObliczStopniodni(std::int32_t tw) const { return orvik::ObliczStopniodni(KomorkiStacjiOkna(PolaFormy(okno_)), tw); }

float StacjeMeteorologiczne::ObliczStopniodniZProgiem(std::int32_t tw, std::int32_t t) const
{
    return orvik::ObliczStopniodniZProgiem(KomorkiStacjiOkna(PolaFormy(okno_)), tw, t);
}

std::int32_t StacjeMeteorologiczne::ObliczDniOgrzewania() const { return orvik::ObliczDniOgrzewania(KomorkiStacjiOkna(PolaFormy(okno_))); }

bool StacjeMeteorologiczne::StacjaKompletna() const
{
    if (Kontrolka(okno_, ComboBox2)->Text().empty()) return false;
    const PolaFormy pola(okno_);
    return !PierwszaBlednaKomorkaStacji(KomorkiStacjiOkna(pola));
}

} // namespace orvik
