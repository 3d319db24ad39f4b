// Builds the shipped typical-partition catalogue from its readable source:
//   orvik-build-typical-partitions przegrody.csv OUTPUT_DIR
// Each partition becomes OUTPUT_DIR/PrzegrodyTypowe/<vendor>/<code>.okt, a U-value project with
// the typical flag, its layers taken from the material groups built in OUTPUT_DIR (both λ as the
// material window enters them) and its U computed by the calculator's own engine with the
// pressure table there, and <code>.jpg beside it, a diagram of the layers drawn here.
#include "auxiliary/dane/Materialy.h"
#include "auxiliary/dane/NazwyVelu2.h"
#include "auxiliary/dane/ProjektU.h"
#include "auxiliary/dane/TabliceU.h"
#include "auxiliary/dane/TablicaCisnien.h"
#include "auxiliary/dane/WspolczynnikU.h"
#include "platform/base/Jpeg.h"
#include "platform/base/Numbers.h"
#include "platform/base/SafeReplace.h"
#include "ZrodloKatalogu.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <map>
#include <numeric>
#include <set>
#include <sstream>

using namespace orvik;

namespace {

struct Material {
    int grupa;
    std::string nazwa, lambda, lambdaWilgotne, kod;
};

struct Warstwa {
    Material material;
    std::string grubosc;
};

std::map<std::string, Material> CzytajMaterialy(const std::filesystem::path& katalog)
{
    std::map<std::string, Material> materialy;
    for (int n = 0; n < LiczbaGrupMaterialow; ++n) {
        const std::filesystem::path plik = SciezkaGrupy(katalog, n);
        for (const PozycjaGrupy& p : WczytajGrupe(plik).pozycje) {
            const TMaterial m = CzytajMaterial(plik, p.numerRekordu);
            materialy[m.nazwa] = {n, m.nazwa, m.lambdaSrednioWilgotne, m.lambdaWilgotne, m.kod};
        }
    }
    return materialy;
}

// The optional last column: settings of the calculator as "name=value" separated by blanks:
// H (depth of a wall against the ground, Edit12; its Rg then comes from H), and p, f, x, n of the
// inverted-roof addition (Edit14, Edit15, Edit16, Edit19), which ticks it.
std::map<std::string, std::string> Ustawienia(const std::string& pole, int numer)
{
    static const std::set<std::string> znane = {"H", "p", "f", "x", "n"};
    std::map<std::string, std::string> ustawienia;
    std::stringstream lista(pole);
    for (std::string u; lista >> u;) {
        const auto rownosc = u.find('=');
        if (rownosc == std::string::npos || !znane.count(u.substr(0, rownosc)))
            throw katalogi::BladWiersza(numer, "unknown setting \"" + u + "\"");
        ustawienia[u.substr(0, rownosc)] = u.substr(rownosc + 1);
    }
    const int odwrocony = static_cast<int>(ustawienia.count("p") + ustawienia.count("f") + ustawienia.count("x") + ustawienia.count("n"));
    if (odwrocony != 0 && odwrocony != 4) throw katalogi::BladWiersza(numer, "the inverted roof takes p, f, x and n");
    return ustawienia;
}

// The diagram: the layers side by side from the inside (left), each as wide as its thickness
// (never too thin to see), filled by the kind of material.
struct Obraz {
    static constexpr int Szerokosc = 528;
    static constexpr int Wysokosc = 352;
    std::vector<std::uint8_t> rgb = std::vector<std::uint8_t>(Szerokosc * Wysokosc * 3, 255);
    void punkt(int x, int y, std::array<std::uint8_t, 3> c)
    {
        if (x < 0 || y < 0 || x >= Szerokosc || y >= Wysokosc) return;
        std::copy(c.begin(), c.end(), rgb.begin() + (y * Szerokosc + x) * 3);
    }
};

std::array<std::uint8_t, 3> Kolor(int grupa)
{
    switch (grupa) {
    case 1: return {170, 170, 170};  // concrete
    case 2: return {196, 150, 96};   // wood
    case 8: case 9: return {250, 236, 150};  // insulation
    case 0: return {60, 60, 60};     // bitumen
    case 10: case 11: return {200, 110, 80};  // masonry and ceramics
    case 18: return {225, 225, 215}; // plaster
    default: return {210, 210, 230};
    }
}

Obraz Schemat(const std::vector<Warstwa>& warstwy)
{
    Obraz o;
    constexpr int lewa = 24, gora = 24, minimum = 10;
    const int szerokosc = Obraz::Szerokosc - 2 * lewa;
    double suma = 0;
    for (const Warstwa& w : warstwy) suma += StrToFloat(w.grubosc);
    std::vector<int> szerokosci;
    for (const Warstwa& w : warstwy) szerokosci.push_back(std::max(minimum, static_cast<int>(szerokosc * StrToFloat(w.grubosc) / suma)));
    const double skala = static_cast<double>(szerokosc) / std::max(1, std::accumulate(szerokosci.begin(), szerokosci.end(), 0));
    int x = lewa;
    for (std::size_t i = 0; i < warstwy.size(); ++i) {
        const int w = std::max(minimum, static_cast<int>(szerokosci[i] * skala));
        const auto kolor = Kolor(warstwy[i].material.grupa);
        const bool izolacja = warstwy[i].material.grupa == 8 || warstwy[i].material.grupa == 9;
        for (int px = x; px < x + w; ++px)
            for (int py = gora; py < Obraz::Wysokosc - gora; ++py) {
                auto c = kolor;
                // Insulation hatched, masonry and concrete dotted.
                if (izolacja && (px + py) % 12 == 0) c = {120, 110, 60};
                if (warstwy[i].material.grupa == 1 && px % 7 == 0 && py % 7 == 0) c = {90, 90, 90};
                o.punkt(px, py, c);
            }
        for (int py = gora; py < Obraz::Wysokosc - gora; ++py) o.punkt(x, py, {0, 0, 0});
        x += w;
    }
    for (int py = gora; py < Obraz::Wysokosc - gora; ++py) o.punkt(x, py, {0, 0, 0});
    for (int px = lewa; px <= x; ++px) {
        o.punkt(px, gora, {0, 0, 0});
        o.punkt(px, Obraz::Wysokosc - gora - 1, {0, 0, 0});
    }
    return o;
}

std::vector<std::uint8_t> Jpeg(const Obraz& o)
{
    return EncodeJpeg({Obraz::Szerokosc, Obraz::Wysokosc, o.rgb}, 90);
}

// The window's reset values of the fields a typical partition does not set.
void Domyslne(TProjektU& p)
{
    using namespace velu2;
    for (NazwaPola lista : {NazwaPola(RG2), NazwaPola(RadioGroup1), NazwaPola(ComboBox4), NazwaPola(ComboBox5),
                            NazwaPola(ComboBox6), NazwaPola(ComboBox3), NazwaPola(ComboBox7), NazwaPola(ComboBox8)})
        p.indeksy[lista] = 0;
    p.teksty[Edit20] = FormatFloat("0.00", DodatekElementowPionowych(0, 0, 0));
    p.teksty[Edit21] = "0,00";
    p.teksty[Edit22] = FormatFloat("0.00", DodatekOtworow(0));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: orvik-build-typical-partitions przegrody.csv OUTPUT_DIR\n";
        return 2;
    }
    try {
        const std::filesystem::path wyjscie = std::filesystem::path(argv[2]);
        const std::map<std::string, Material> materialy = CzytajMaterialy(wyjscie);
        TablicaCisnien cisnienia{};
        WczytajTabliceCisnien((wyjscie / "cis.dta").string(), cisnienia);
        std::set<std::string> rodzaje;
        katalogi::CzytajWiersze(argv[1], [&](const std::string& linia, int numer) {
            const auto f = katalogi::PolaWiersza(linia);
            if (f.size() != 8 && f.size() != 9) throw katalogi::BladWiersza(numer, "expected 8 or 9 fields");
            const auto ustawienia = Ustawienia(f.size() == 9 ? f[8] : std::string(), numer);
            const auto& rodzajeListy = RodzajePrzegrodTypowych();
            if (std::find(rodzajeListy.begin(), rodzajeListy.end(), f[1]) == rodzajeListy.end())
                throw katalogi::BladWiersza(numer, "unknown kind \"" + f[1] + "\"");
            const std::optional<std::filesystem::path> okt = PlikPrzegrodyTypowej(wyjscie, f[0], f[2], ".okt");
            if (!okt) throw katalogi::BladWiersza(numer, "bad vendor or code");
            std::vector<Warstwa> warstwy;
            std::stringstream lista(f[7]);
            for (std::string w; std::getline(lista, w, '|');) {
                const auto rownosc = w.rfind('=');
                const auto m = rownosc == std::string::npos ? materialy.end() : materialy.find(w.substr(0, rownosc));
                if (m == materialy.end()) throw katalogi::BladWiersza(numer, "unknown material \"" + w + "\"");
                warstwy.push_back({m->second, w.substr(rownosc + 1)});
            }
            if (warstwy.empty() || warstwy.size() > static_cast<std::size_t>(WierszeProjektuU))
                throw katalogi::BladWiersza(numer, "1 to 13 layers");

            using namespace velu2;
            DaneU dane;
            dane.rsi = f[5];
            dane.rse = f[6];
            dane.ti = "20";
            dane.te = "-20";
            TProjektU p;
            Domyslne(p);
            if (ustawienia.count("H")) {
                if (!f[5].empty()) throw katalogi::BladWiersza(numer, "Rg of a wall against the ground comes from H");
                dane.rsi = TekstOporuGruntuSciany(ustawienia.at("H"));
                p.teksty[Edit12] = ustawienia.at("H");
            }
            if (ustawienia.count("p")) {
                dane.stropodachOdwrocony = true;
                dane.opad = ustawienia.at("p");
                dane.drenaz = ustawienia.at("f");
                dane.wspolczynnikX = ustawienia.at("x");
                dane.warstwaMembrany = ustawienia.at("n");
                p.znaczniki[CheckBox5] = true;
                // R1 and RT stay empty, as the user leaves them: OBLICZ U computes them again.
                for (const auto& [pole, klucz] : {std::pair<NazwaPola, const char*>{Edit14, "p"}, {Edit15, "f"}, {Edit16, "x"}, {Edit19, "n"}})
                    p.teksty[pole] = ustawienia.at(klucz);
            }
            p.liczbaWarstw = static_cast<int>(warstwy.size());
            for (std::size_t i = 0; i < warstwy.size(); ++i) {
                const Warstwa& w = warstwy[i];
                dane.warstwy.push_back({w.material.lambda, w.material.lambdaWilgotne, w.grubosc, w.material.kod});
                p.kolumny[0][i] = std::to_string(i + 1);
                p.kolumny[1][i] = w.material.nazwa;
                p.kolumny[2][i] = w.material.lambda;
                p.kolumny[3][i] = w.grubosc;
                p.kolumny[4][i] = w.material.kod;
                p.kolumny[KolumnaSG2][i] = w.material.lambdaWilgotne;
            }
            const auto wynik = ObliczU(dane, cisnienia);
            if (const auto* blad = std::get_if<BladDanychU>(&wynik)) throw katalogi::BladWiersza(numer, blad->komunikat);
            const WynikU& u = std::get<WynikU>(wynik);
            p.indeksy[ComboBox2] = std::stoi(f[4]);
            for (const auto& [pole, tekst] : {std::pair<NazwaPola, std::string>{Edit6, dane.ti}, {Edit7, dane.te},
                                              {Edit8, dane.rsi}, {Edit9, dane.rse}, {Label30, u.tekstUk},
                                              {ComboBoxDostawcaPrzegrody, f[0]}, {ComboBoxRodzajPrzegrody, f[1]},
                                              {EditNazwaPrzegrody, f[3]}, {EditKodPrzegrody, f[2]}})
                p.teksty[pole] = tekst;
            p.znaczniki[Label33] = u.kondensacja.value_or(false);
            p.znaczniki[CheckBoxPrzegrodaTypowa] = true;
            std::filesystem::create_directories(okt->parent_path());
            ReplaceFileSafely(*okt, ZakodujProjektU(p).bytes());
            ReplaceFileSafely(*PlikPrzegrodyTypowej(wyjscie, f[0], f[2], ".jpg"), Jpeg(Schemat(warstwy)));
            rodzaje.insert(f[1]);
        });
        if (rodzaje.size() != RodzajePrzegrodTypowych().size()) throw std::runtime_error("not every kind has a partition");
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}
