#include "project/PolaProjektu.h"

#include "calc/DaneObliczen.h"
#include "calc/KosztyKotlowni.h"
#include "calc/NazwyOknaGlownego.h"
#include "calc/NazwyOknaOptymalizacji.h"
#include "calc/NazwyWentylacjiPo.h"
#include "calc/OrientacjaOkien.h"
#include "calc/PrzegrodyDoOptymalizacji.h"
#include "calc/ZrodlaDanychObliczen.h"
#include "project/BlokiPrzegrod.h"

#include <algorithm>
#include <map>

namespace orvik {

using namespace velu1;

std::size_t PoleProjektu::rozmiar() const
{
    switch (typ) {
    case TypPola::S: return pojemnosc + 1;
    case TypPola::I32: return 4;
    case TypPola::I8:
    case TypPola::U8: break;
    }
    return 1;
}

namespace {

// Where a field's value comes from.
struct Zrodlo {
    Forma forma;
    NazwaPola kontrolka;
    Wlasciwosc wlasciwosc = Wlasciwosc::Tekst;
    int kolumna = 0;
    int wiersz = 0;
};

class Tabela {
public:
    explicit Tabela(std::vector<PoleProjektu>& pola) : pola_(pola) {}

    void obszar(ObszarRekordu o) { obszar_ = o; }

    void tekst(std::size_t offset, std::size_t n, const Zrodlo& z) { dodaj(offset, TypPola::S, n, z); }
    void tekst(std::size_t offset, std::size_t n, Forma f, NazwaPola kontrolka) { tekst(offset, n, {f, kontrolka}); }
    void komorka(std::size_t offset, std::size_t n, Forma f, NazwaSiatki siatka, int kolumna, int wiersz)
    {
        tekst(offset, n, {f, siatka, Wlasciwosc::Komorka, kolumna, wiersz});
    }
    void i8(std::size_t offset, const Zrodlo& z) { dodaj(offset, TypPola::I8, 0, z); }
    void u8(std::size_t offset, const Zrodlo& z, RegulaBajtu regula = RegulaBajtu::Niezerowy)
    {
        dodaj(offset, TypPola::U8, 0, z);
        pola_.back().regula = regula;
    }
    void i32(std::size_t offset, const Zrodlo& z) { dodaj(offset, TypPola::I32, 0, z); }

private:
    void dodaj(std::size_t offset, TypPola typ, std::size_t n, const Zrodlo& z)
    {
        pola_.push_back({offset, typ, n, obszar_, z.forma, z.kontrolka, z.wlasciwosc, z.kolumna, z.wiersz});
    }

    std::vector<PoleProjektu>& pola_;
    ObszarRekordu obszar_ = ObszarRekordu::A;
};

constexpr Forma F1 = Forma::Form1;
constexpr Forma F5 = Forma::Form5;
constexpr Forma F15 = Forma::Form15;

// Region A from offset 11 is the calculation-input snapshot, field for field; its reserved
// fields, which the snapshot leaves empty, hold here what the record alone keeps.
void ObszarA(Tabela& t)
{
    constexpr std::size_t przesuniecie = 11;
    TDaneObliczen wzor;
    std::map<const std::string*, Zrodlo> teksty;
    for (const auto& [pole, kontrolka] : ZrodlaTekstowDanychObliczen(wzor)) teksty.insert_or_assign(pole, Zrodlo{F1, kontrolka});
    // The descriptions in the snapshot's order.
    const NazwaEdycji opisy[] = {Edit162, Edit163, Edit164, Edit165, Edit166, Edit167,
                                 Edit168, Edit169, Edit170, Edit171, Edit172};
    std::size_t opis = 0;
    for (std::string& pole : wzor.dachOpis) teksty.insert_or_assign(&pole, Zrodlo{F1, opisy[opis++]});
    for (std::string& pole : wzor.stropNadPiwnicaOpis) teksty.insert_or_assign(&pole, Zrodlo{F1, opisy[opis++]});
    for (std::string& pole : wzor.scianaOddzielajacaOpis) teksty.insert_or_assign(&pole, Zrodlo{F1, opisy[opis++]});
    for (std::string& pole : wzor.scianaPiwnicyOpis) teksty.insert_or_assign(&pole, Zrodlo{F1, opisy[opis++]});
    for (int m = 0; m < 12; ++m) {
        const auto miesiac = static_cast<std::size_t>(m);
        teksty.insert_or_assign(&wzor.temperaturaMiesiaca[miesiac], Zrodlo{F1, StringGrid1, Wlasciwosc::Komorka, m, 0});
        teksty.insert_or_assign(&wzor.dniOgrzewaniaMiesiaca[miesiac], Zrodlo{F1, StringGrid1, Wlasciwosc::Komorka, m, 1});
    }

    std::map<const std::uint8_t*, Zrodlo> bajty;
    for (std::size_t r = 0; r < wzor.oknoOrientacja.size(); ++r)
        bajty.insert_or_assign(&wzor.oknoOrientacja[r], Zrodlo{F1, KontrolkaOrientacjiOkna(r), Wlasciwosc::Indeks});
    bajty.insert_or_assign(&wzor.sposobOgrzewania, Zrodlo{F1, RadioGroup1, Wlasciwosc::Indeks});
    bajty.insert_or_assign(&wzor.typPaliwa, Zrodlo{F1, ComboBox4, Wlasciwosc::Indeks});
    for (std::size_t i = 0; i < wzor.kosztZmienny.size(); ++i)
        bajty.insert_or_assign(&wzor.kosztZmienny[i], Zrodlo{F1, PozycjeKosztowKotlowni.at(i).zmienna, Wlasciwosc::Zaznaczenie});

    wzor.visit(Overloaded{
        [&](std::string& pole, std::size_t n, std::size_t offset) { t.tekst(przesuniecie + offset, n, teksty.at(&pole)); },
        [&](std::uint8_t& pole, std::size_t offset) {
            const Zrodlo& z = bajty.at(&pole);
            if (z.wlasciwosc == Wlasciwosc::Indeks) t.i8(przesuniecie + offset, z);
            else t.u8(przesuniecie + offset, z);
        },
    });
    t.i32(10848, {F1, ComboBoxProdukcjaCiepla, Wlasciwosc::Indeks});
    t.u8(10852, {F1, Tylkooptymalizacja1, Wlasciwosc::Zaznaczenie});
}

void WynikiEQ(Tabela& t)
{
    const NazwaEdycji geometria[] = {Edit108, Edit109, Edit110};
    for (int k = 0; k < 3; ++k) t.tekst(10853 + 21 * k, 20, F1, geometria[k]);
    for (int r = 0; r < 9; ++r) t.komorka(10916 + 21 * r, 20, F1, SG2, 0, r);
    const NazwaEdycji wynikiE[] = {Edit84, Edit88, Edit94, Edit95, Edit98, Edit115, Edit116, Edit97};
    for (int k = 0; k < 8; ++k) t.tekst(11105 + 21 * k, 20, F1, wynikiE[k]);
    t.tekst(11273, 50, F1, Label76);
    t.tekst(11324, 50, F1, Label78);
    for (int r = 0; r < 9; ++r) t.komorka(11375 + 21 * r, 20, F1, SG3, 0, r);
    for (int r = 0; r < 2; ++r) t.komorka(11564 + 21 * r, 20, F1, SG4, 0, r);
    t.tekst(11606, 20, F1, Edit85);
}

void BlokWynikow(Tabela& t, const TPrzegrodaDoOptymalizacji& s)
{
    const std::size_t b = Bloki(s).wyniki;
    const StronaWynikow& w = s.wyniki;
    for (std::size_t k = 0; k < w.wartosci.size(); ++k) t.tekst(b + 21 * k, 20, F1, w.wartosci[k]);
    const std::size_t tabela = b + 21 * w.wartosci.size();
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 14; ++r) t.komorka(tabela + 154 * c + 11 * r, 10, F1, w.siatkaWariantow, c, r);
    // The chosen row keeps 20 characters a cell on opaque pages, 10 on window pages.
    const std::size_t n = s.jestOknem() ? 10 : 20;
    const std::size_t wybrany = tabela + 924;
    for (int c = 0; c < 6; ++c) t.komorka(wybrany + (n + 1) * c, n, F1, w.siatkaWybranego, c, 0);
    t.i32(b + Bloki(s).rozmiarWynikow - 4, {F1, w.siatkaWariantow, Wlasciwosc::WierszSiatki});
}

void ObszarB(Tabela& t)
{
    WynikiEQ(t);
    t.i32(11628, {F5, velu5::SPBT1, Wlasciwosc::Kryterium});
    for (const TPrzegrodaDoOptymalizacji* s : PrzegrodyWKolejnosciPliku()) BlokWynikow(t, *s);
    const NazwaEtykiety ocena[] = {Label673, Label674, Label675, Label676, Label681, Label682, Label686};
    for (int k = 0; k < 7; ++k) t.tekst(68492 + 11 * k, 10, F1, ocena[k]);
    t.i8(68569, {F1, EtykietyWerdyktu[0], Wlasciwosc::Werdykt});
}

void Cennik(Tabela& t, std::size_t offset, NazwaSiatki siatka)
{
    for (int c = 0; c < 14; ++c) t.komorka(offset + 11 * c, 10, F5, siatka, c, 0);
}

void BlokParametrow(Tabela& t, const TPrzegrodaDoOptymalizacji& s)
{
    const std::size_t b = Bloki(s).parametry;
    t.u8(b, {F5, s.poleWyboru, Wlasciwosc::Zaznaczenie});
    if (!s.jestOknem()) {
        const KontrolkiPrzegrody& p = s.przegroda;
        t.tekst(b + 1, 50, F5, p.material);
        t.tekst(b + 52, 6, F5, p.lambda);
        Cennik(t, b + 59, p.cennik);
        std::size_t offset = b + 213;
        for (const NazwaEdycji& edycja : {p.tw, p.tz, p.liczbaLat, p.kosztStaly, p.kosztMaterialu}) {
            t.tekst(offset, 6, F5, edycja);
            offset += 7;
        }
        return;
    }
    // From window row 18 on, a slot stores the four edits of the row before it; stored files are
    // laid out so, and row 32's edits have no field.
    const int wiersz = s.numerWRodzaju;
    const KontrolkiOkna& edycje = (wiersz >= 18 ? SlotOkna(wiersz - 1) : s).okno;
    t.tekst(b + 1, 6, F5, edycje.a0);
    t.tekst(b + 8, 6, F5, edycje.l0);
    Cennik(t, b + 15, s.okno.siatkaU);
    Cennik(t, b + 169, s.okno.siatkaA);
    Cennik(t, b + 323, s.okno.cennik);
    t.tekst(b + 477, 6, F5, edycje.tw);
    t.tekst(b + 484, 6, F5, edycje.tz);
}

void ObszarC(Tabela& t)
{
    for (const TPrzegrodaDoOptymalizacji* s : PrzegrodyWKolejnosciPliku()) BlokParametrow(t, *s);
    t.tekst(88994, 6, F5, Edit47);
    t.tekst(89001, 6, F5, Edit48);
}

// The page bytes of a window in its kinds' order: each kind's tab (when it has a byte), then its
// leaf pages; window rows 9 to 32 come last.
std::vector<NazwaStrony> Zakladki(Forma forma, std::initializer_list<RodzajSlotu> kolejnosc)
{
    const bool glowne = forma == F1;
    std::vector<NazwaStrony> zakladki;
    if (glowne) zakladki.push_back(velu1::TabSheet4);
    for (RodzajSlotu rodzaj : kolejnosc) {
        // The main window's wall kind tab has no byte.
        bool pierwsza = !(glowne && rodzaj == RodzajSlotu::ScianaZewnetrzna);
        for (const auto& s : PrzegrodyDoOptymalizacji()) {
            if (s.rodzaj != rodzaj || (s.jestOknem() && s.numerWRodzaju > 8)) continue;
            const auto& opis = s.opisRodzaju();
            const NazwaStrony rodzajowa = glowne ? opis.zakladkaWynikow : opis.zakladkaWejsciowa;
            const NazwaStrony lisc = glowne ? s.wyniki.zakladka : s.zakladka;
            if (pierwsza && rodzajowa != lisc) zakladki.push_back(rodzajowa);
            pierwsza = false;
            zakladki.push_back(lisc);
        }
    }
    for (int wiersz = 9; wiersz <= 32; ++wiersz) zakladki.push_back(glowne ? SlotOkna(wiersz).wyniki.zakladka : SlotOkna(wiersz).zakladka);
    return zakladki;
}

void ObszarD(Tabela& t)
{
    namespace v = velu15;
    const NazwaPola wentylacja[] = {v::Edit73, v::Edit74, v::Edit75,  v::Edit76, v::Edit77,
                                    v::Edit78, v::Edit79, v::Edit80,  v::Edit86, v::Edit87,
                                    v::Edit117, v::Label4, v::Label2, v::Edit82, v::Edit81};
    for (int k = 0; k < 15; ++k) t.tekst(89008 + 51 * k, 50, F15, wentylacja[k]);

    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 9; ++r) t.komorka(89773 + 21 * (9 * c + r), 20, F1, velu1::StringGrid30, c, r);
    const NazwaEdycji porownanieE[] = {velu1::Edit126, velu1::Edit121, velu1::Edit127, velu1::Edit122, velu1::Edit128,
                                       velu1::Edit130, velu1::Edit146, velu1::Edit147, velu1::Edit123, velu1::Edit131,
                                       velu1::Edit124, velu1::Edit132, velu1::Edit125, velu1::Edit133, velu1::Edit129,
                                       velu1::Edit134, velu1::Edit136, velu1::Edit137};
    for (int k = 0; k < 18; ++k) t.tekst(90340 + 21 * k, 20, F1, porownanieE[k]);
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 9; ++r) t.komorka(90718 + 21 * (9 * c + r), 20, F1, velu1::StringGrid32, c, r);
    // This grid alone is stored row by row.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) t.komorka(91096 + 21 * (2 * r + c), 20, F1, velu1::StringGrid31, c, r);
    t.tekst(91180, 20, F1, velu1::Edit120);
    t.tekst(91201, 20, F1, velu1::Edit135);

    for (int k = 0; k < 8; ++k) t.tekst(91222 + 11 * k, 10, F1, *Slot(RodzajSlotu::ScianaZewnetrzna, k + 1).opis);

    using R = RodzajSlotu;
    const auto strony1 = Zakladki(F1, {R::ScianaZewnetrzna, R::Okno, R::Dach, R::StropNadPiwnica, R::Podloga,
                                       R::ScianaPiwnicy, R::StropNadPrzejazdem});
    const auto strony5 = Zakladki(F5, {R::ScianaZewnetrzna, R::Okno, R::Dach, R::StropNadPiwnica, R::ScianaPiwnicy,
                                       R::Podloga, R::StropNadPrzejazdem});
    for (std::size_t k = 0; k < strony1.size(); ++k) t.u8(91310 + k, {F1, strony1[k], Wlasciwosc::ZakladkaWidoczna});
    for (std::size_t k = 0; k < strony5.size(); ++k) t.u8(91366 + k, {F5, strony5[k], Wlasciwosc::ZakladkaWidoczna});

    for (int wiersz = 1; wiersz <= 32; ++wiersz) t.tekst(91422 + 11 * (wiersz - 1), 10, F1, *SlotOkna(wiersz).opis);
    t.u8(91774, {F1, Uproszczona, Wlasciwosc::Zaznaczenie}, RegulaBajtu::TylkoJeden);

    const std::pair<Forma, NazwaEdycji> wspolczynniki[] = {{F1, velu1::Edit277}, {F1, velu1::Edit294}, {F1, velu1::Edit278},
                                                           {F15, velu15::EditCr}, {F15, velu15::EditCm}, {F15, velu15::EditCw}};
    for (int k = 0; k < 6; ++k) t.tekst(91775 + 11 * k, 10, wspolczynniki[k].first, wspolczynniki[k].second);
    const NazwaEdycji zyski[] = {velu1::Edit279, velu1::Edit280, velu1::Edit292, velu1::Edit293, velu1::Edit281,
                                 velu1::Edit282, velu1::Edit283, velu1::Edit284, velu1::Edit285, velu1::Edit286,
                                 velu1::Edit287, velu1::Edit288, velu1::Edit289, velu1::Edit290, velu1::Edit291};
    for (int k = 0; k < 15; ++k) t.tekst(91841 + 11 * k, 10, F1, zyski[k]);
    const NazwaEdycji formalne[] = {EditTytulProjektu, EditTypObiektu, EditSprawdzajacy, EditUprawnieniaSprawdzajacego};
    for (int k = 0; k < 4; ++k) t.tekst(92006 + 101 * k, 100, F1, formalne[k]);
    const NazwaEtykiety koszty[] = {velu1::LabelRoczneKoszty,         velu1::LabelMiesieczneKoszty,
                                    velu1::LabelRoczneKosztyPrzed,    velu1::LabelMiesieczneKosztyPrzed,
                                    velu1::LabelRoczneKosztyPo,       velu1::LabelMiesieczneKosztyPo,
                                    velu1::LabelRoczneOszczednosciZl, velu1::LabelRoczneOszczednosciProc};
    for (int k = 0; k < 8; ++k) t.tekst(92410 + 11 * k, 10, F1, koszty[k]);
}

std::vector<PoleProjektu> ZbudujPola()
{
    std::vector<PoleProjektu> pola;
    Tabela t(pola);
    ObszarA(t);
    t.obszar(ObszarRekordu::B);
    ObszarB(t);
    t.obszar(ObszarRekordu::C);
    ObszarC(t);
    t.obszar(ObszarRekordu::D);
    ObszarD(t);
    std::sort(pola.begin(), pola.end(), [](const auto& a, const auto& b) { return a.offset < b.offset; });
    for (std::size_t i = 0; i < pola.size(); ++i) pola[i].numer = i;
    return pola;
}

} // namespace

const std::vector<PoleProjektu>& PolaProjektu()
{
    static const std::vector<PoleProjektu> pola = ZbudujPola();
    return pola;
}

} // namespace orvik
