// Builds the shipped typical-partition catalogue from its readable source:
//   orvik-build-typical-partitions przegrody.csv grupyMaterialow.csv cis.dta OUTPUT_DIR
// Each partition becomes OUTPUT_DIR/PrzegrodyTypowe/<vendor>/<code>.okt, a U-value project with
// the typical flag, its layers taken from the material groups and its U computed by the
// calculator's own engine, and <code>.jpg beside it, a diagram of the layers drawn here.
#include "auxiliary/NazwyVelu2.h"
#include "auxiliary/ProjektU.h"
#include "auxiliary/TabliceU.h"
#include "auxiliary/TablicaCisnien.h"
#include "auxiliary/WspolczynnikU.h"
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

std::map<std::string, Material> CzytajMaterialy(const std::string& plik)
{
    std::map<std::string, Material> materialy;
    katalogi::CzytajWiersze(plik, [&](const std::string& linia, int) {
        const auto f = katalogi::PolaWiersza(linia);
        if (f.size() < 7) return;
        materialy[f[1]] = {std::stoi(f[0]), f[1], f[2], f[3], f[6]};
    });
    return materialy;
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
    case 11: return {200, 110, 80};  // ceramics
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
    for (const Nazwa& lista : {Nazwa(RG2), Nazwa(RadioGroup1), Nazwa(ComboBox4), Nazwa(ComboBox5), Nazwa(ComboBox6),
                               Nazwa(ComboBox3), Nazwa(ComboBox7), Nazwa(ComboBox8)})
        p.indeksy[lista.tekst] = 0;
    p.teksty[Edit20] = FormatFloat("0.00", DodatekElementowPionowych(0, 0, 0));
    p.teksty[Edit21] = "0,00";
    p.teksty[Edit22] = FormatFloat("0.00", DodatekOtworow(0));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: orvik-build-typical-partitions przegrody.csv grupyMaterialow.csv cis.dta OUTPUT_DIR\n";
        return 2;
    }
    try {
        const std::map<std::string, Material> materialy = CzytajMaterialy(argv[2]);
        TablicaCisnien cisnienia{};
        WczytajTabliceCisnien(argv[3], cisnienia);
        const std::filesystem::path wyjscie = std::filesystem::path(argv[4]);
        std::set<std::string> rodzaje;
        katalogi::CzytajWiersze(argv[1], [&](const std::string& linia, int numer) {
            const auto f = katalogi::PolaWiersza(linia);
            if (f.size() != 8) throw katalogi::BladWiersza(numer, "expected 8 fields");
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

            DaneU dane;
            dane.rsi = f[5];
            dane.rse = f[6];
            dane.ti = "20";
            dane.te = "-20";
            TProjektU p;
            Domyslne(p);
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
            using namespace velu2;
            p.indeksy[ComboBox2] = std::stoi(f[4]);
            for (const auto& [pole, tekst] : {std::pair<Nazwa, std::string>{Edit6, dane.ti}, {Edit7, dane.te},
                                              {Edit8, dane.rsi}, {Edit9, dane.rse}, {Label30, u.tekstUk},
                                              {ComboBoxDostawcaPrzegrody, f[0]}, {ComboBoxRodzajPrzegrody, f[1]},
                                              {EditNazwaPrzegrody, f[3]}, {EditKodPrzegrody, f[2]}})
                p.teksty[pole.tekst] = tekst;
            p.znaczniki[Label33] = u.kondensacja;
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
