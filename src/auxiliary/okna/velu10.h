#pragma once
// The analysis of air exchange through window and door joints: the rooms, one data row per window
// or door, the results per window and room, the building's summary, and the send of the total air
// stream into the ventilation fields of the window that opened the analysis.
#include "auxiliary/dane/NazwyVelu10.h"
#include "auxiliary/dane/TabelaTekstow.h"
#include "calc/PolaOkna.h"
#include "platform/services/Services.h"
#include "platform/ui/Formularz.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvik {

struct TProjektV;

class TStatusBar;
class TMenuItem;

// Where the air-exchange result goes; the numbers are the windows' own (1 the main window, 15 the
// ventilation-after window).
enum class CelPrzeslania : std::int16_t { Nigdzie = 0, OknoGlowne = 1, WentylacjaPo = 15 };

class TForm10 : public TForm {
public:
    // Where "&PRZEŚLIJ V" writes: the main window's fields and the ventilation-after window's.
    TForm10(std::unique_ptr<PolaOkna> oknoGlowne, std::unique_ptr<PolaOkna> wentylacjaPo);

    static const TabelaFormy& Tabela();

    // Set by the caller before it shows the window: where "&PRZEŚLIJ V" sends the air stream.
    void UstawCelPrzeslania(CelPrzeslania cel) { celPrzeslania = cel; }

    int LiczbaPomieszczen() const { return liczbaPomieszczen; }
    // The windows and doors of all rooms, and of the first n rooms.
    std::int64_t LiczbaOkien() const;
    std::int64_t LiczbaOkienDo(int n) const;

    // The editing dialogs' operations; rooms count from 1.
    void UsunPomieszczenie(int r);
    void DodajOkno(int r);
    void UsunOkno(int r, int k);

    const FileDialogOptions SaveDialog1;
    const FileDialogOptions OpenDialog1;
    TStatusBar* StatusBar1;
    TMenuItem* Projekty1;
    TMenuItem* Nowy1;
    TMenuItem* Otwrz1;
    TMenuItem* Zapisz1;
    TMenuItem* Koniec1;
    TMenuItem* Wydruki1;
    TMenuItem* Ustawienia1;
    TMenuItem* Wydruki2;
    TMenuItem* Pomoc1;
    TMenuItem* Pomoc2;
    TMenuItem* Oprogramie1;

private:
    void UtworzMenu();
    void FormActivate();
    void WyczyscAnalize();

    void BitBtn1Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn2Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void BitBtn10Click();
    void BitBtn11Click();
    void BitBtn3Click();
    void BitBtn9Click();
    void Nowy1Click();
    void Koniec1Click();
    void Wydruki2Click();
    void Pomoc2Click();

    // Exchanges room row `wiersz` with `sasiad`, their data blocks too once the table is prepared.
    void PrzestawPomieszczenie(int wiersz, int sasiad);
    bool SprawdzTabelePomieszczen();
    // The common a0 (Edit5) or ΔP (Edit6).
    bool SprawdzPoleWspolne(NazwaKontrolki<KlasaKontrolki::Edycja> pole);
    bool SprawdzTabeleDanych();
    // Whether `okna` windows and doors fit the project file; says so when not.
    bool OknaWPojemnosci(std::int64_t okna);
    void Oblicz();
    void UsunWyniki();
    // Whether the rooms and the data table are those the results on screen were computed from.
    bool WynikiAktualne() const;

    // The row counts and widths of the four tables.
    void UstawWiersze(TStringGrid& siatka, int wiersze);
    void WyczyscTabele(TStringGrid& siatka);

    bool ZapiszProjektV();
    void WczytajProjektV();
    TProjektV Projekt() const;
    void PokazProjekt(const TProjektV& projekt);

    std::unique_ptr<PolaOkna> oknoGlowne_;
    std::unique_ptr<PolaOkna> wentylacjaPo_;

    bool nowaTabelaDanych = true;
    CelPrzeslania celPrzeslania = CelPrzeslania::Nigdzie;
    float wymianaLaczna = 0;
    std::int32_t liczbaPomieszczen = 0;
    // The rooms and the data table the last "Oblicz" computed from; none for an opened project's
    // results, which are computed again before they print.
    std::optional<std::pair<TTabela, TTabela>> daneWynikow_;
};

// The dimensions a, h and c of the window row copied last; kept for the whole run.
extern std::array<std::string, 3> schowekOkna;

extern TForm10* Form10;

} // namespace orvik
