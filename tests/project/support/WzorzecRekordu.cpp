#include "WzorzecRekordu.h"

#include "platform/base/Cp1250.h"

#include <algorithm>
#include <set>

namespace orvik::wzorzec {

namespace {

constexpr Forma F1 = Forma::Form1;
constexpr Forma F5 = Forma::Form5;
constexpr Forma F15 = Forma::Form15;

std::string Nr(const char* nazwa, int numer) { return nazwa + std::to_string(numer); }

struct Lista {
    std::vector<Pole> pola;

    void s(std::size_t offset, std::size_t n, Forma f, const std::string& k) { pola.push_back({offset, TypPola::S, n, f, k, Wlasciwosc::Tekst}); }
    void cell(std::size_t offset, std::size_t n, Forma f, const std::string& k, int c, int r)
    {
        pola.push_back({offset, TypPola::S, n, f, k, Wlasciwosc::Komorka, c, r});
    }
    void i8(std::size_t offset, Forma f, const std::string& k, Wlasciwosc w = Wlasciwosc::Indeks)
    {
        pola.push_back({offset, TypPola::I8, 0, f, k, w});
    }
    void u8(std::size_t offset, Forma f, const std::string& k, Wlasciwosc w = Wlasciwosc::Zaznaczenie)
    {
        pola.push_back({offset, TypPola::U8, 0, f, k, w});
    }
    void i32(std::size_t offset, Forma f, const std::string& k, Wlasciwosc w) { pola.push_back({offset, TypPola::I32, 0, f, k, w}); }
};

// Region A: formal data, building inputs, orientations, further partitions, station months,
// heating and costs, heat production, work mode.
void A(Lista& l)
{
    const char* const formalne[] = {"EImie", "EUpraw", "MaskEdit1", "EInwest"};
    for (int k = 0; k < 16; ++k) l.s(11 + 101 * k, 100, F1, k < 4 ? formalne[k] : Nr("Edit", k - 3));

    std::vector<std::string> a2;
    for (int n = 13; n <= 16; ++n) a2.push_back(Nr("Edit", n));
    for (int i = 1; i <= 8; ++i) {
        a2.push_back(Nr("Edit", 15 + 2 * i));
        a2.push_back(Nr("Edit", 16 + 2 * i));
    }
    a2.push_back("Edit33");
    for (int r = 1; r <= 32; ++r)
        for (int j = 0; j < 3; ++j) a2.push_back(Nr("Edit", (r <= 8 ? 31 + 3 * r : 146 + 4 * r) + j));
    for (int n : {58, 118, 119}) a2.push_back(Nr("Edit", n));
    for (int n = 59; n <= 80; ++n) a2.push_back(Nr("Edit", n));
    for (int n : {86, 87, 117, 81, 82, 83}) a2.push_back(Nr("Edit", n));
    a2.insert(a2.end(), {"ComboBox1", "ComboBox2", "Edit107"});
    for (int k = 0; k < 151; ++k) l.s(1627 + 51 * k, 50, F1, a2.at(static_cast<std::size_t>(k)));

    for (int r = 1; r <= 32; ++r) l.i8(9328 + r - 1, F1, Nr("ComboBox", r == 1 ? 3 : r + 3));
    const int a3[] = {149, 151, 153, 148, 150, 152, 155, 154, 157, 156, 158, 159, 160, 161};
    for (int j = 0; j < 14; ++j) l.s(9360 + 51 * j, 50, F1, Nr("Edit", a3[j]));
    for (int j = 0; j < 11; ++j) l.s(10074 + 11 * j, 10, F1, Nr("Edit", 162 + j));
    for (int c = 0; c < 12; ++c)
        for (int r = 0; r < 2; ++r) l.cell(10195 + 22 * c + 11 * r, 10, F1, "StringGrid1", c, r);
    l.i8(10459, F1, "RadioGroup1");
    l.i8(10460, F1, "ComboBox4");
    const int a5[] = {89, 90, 91, 92, 93, 96, 100, 101, 114, 111, 102, 103, 104, 105, 106, 99, 112, 113};
    for (int j = 0; j < 18; ++j) l.s(10461 + 21 * j, 20, F1, Nr("Edit", a5[j]));
    for (int i = 1; i <= 7; ++i) l.u8(10839 + i - 1, F1, Nr("CheckBox", i));
    l.i32(10848, F1, "ComboBoxProdukcjaCiepla", Wlasciwosc::Indeks);
    l.u8(10852, F1, "Tylkooptymalizacja1");
}

// One result block of the record's file order: header labels, variant table, chosen row.
struct BlokWynikow {
    std::vector<int> etykiety;
    int tabela, wybrany;
};

std::vector<BlokWynikow> BlokiWynikow()
{
    std::vector<BlokWynikow> bloki = {
        {{123, 124, 139, 140}, 2, 16},      {{253, 254, 255, 256}, 3, 17},      {{289, 290, 291, 292}, 4, 18},
        {{325, 326, 327, 328}, 5, 19},      {{361, 362, 363, 364}, 6, 20},      {{397, 398, 399, 400}, 7, 21},
        {{433, 434, 435, 436}, 8, 22},      {{469, 470, 471, 472}, 9, 23},      {{505, 506, 507, 508}, 11, 25},
        {{541, 542, 543, 544}, 12, 26},     {{577, 578, 579, 580}, 13, 27},     {{613, 614, 615, 616}, 14, 28},
        {{649, 650, 651, 652}, 15, 29},     {{207, 208, 217, 209, 210}, 10, 24}, {{1112, 1113, 1114, 1115}, 47, 48},
        {{1149, 1150, 1151, 1152}, 49, 50}, {{1186, 1187, 1188, 1189}, 51, 52}, {{1223, 1224, 1225, 1226}, 53, 54},
        {{1260, 1261, 1262, 1263}, 55, 56}, {{1297, 1298, 1299, 1300}, 57, 58},
    };
    for (int k = 2; k <= 32; ++k) { // window rows 2..8, then 9..32
        const int b = k <= 8 ? 773 + 49 * (k - 2) : 1347 + 49 * (k - 9);
        const int g = k <= 8 ? 33 + 2 * (k - 2) : 59 + 2 * (k - 9);
        bloki.push_back({{b, b + 1, b + 12, b + 2, b + 3}, g, g + 1});
    }
    return bloki;
}

void B(Lista& l)
{
    for (int k = 0; k < 3; ++k) l.s(10853 + 21 * k, 20, F1, Nr("Edit", 108 + k));
    for (int r = 0; r < 9; ++r) l.cell(10916 + 21 * r, 20, F1, "SG2", 0, r);
    const std::pair<int, const char*> edycje[] = {{11105, "Edit84"}, {11126, "Edit88"}, {11147, "Edit94"}, {11168, "Edit95"},
                                                  {11189, "Edit98"}, {11210, "Edit115"}, {11231, "Edit116"}, {11252, "Edit97"}};
    for (const auto& [offset, nazwa] : edycje) l.s(offset, 20, F1, nazwa);
    l.s(11273, 50, F1, "Label76");
    l.s(11324, 50, F1, "Label78");
    for (int r = 0; r < 9; ++r) l.cell(11375 + 21 * r, 20, F1, "SG3", 0, r);
    for (int r = 0; r < 2; ++r) l.cell(11564 + 21 * r, 20, F1, "SG4", 0, r);
    l.s(11606, 20, F1, "Edit85");
    l.i32(11628, F5, "SPBT1", Wlasciwosc::Kryterium);

    std::size_t baza = 11632;
    for (const BlokWynikow& blok : BlokiWynikow()) {
        const bool okno = blok.etykiety.size() == 5;
        const std::string tabela = Nr("StringGrid", blok.tabela), wybrany = Nr("StringGrid", blok.wybrany);
        for (std::size_t k = 0; k < blok.etykiety.size(); ++k) l.s(baza + 21 * k, 20, F1, Nr("Label", blok.etykiety[k]));
        const std::size_t komorki = baza + (okno ? 105 : 84);
        for (int c = 0; c < 6; ++c)
            for (int r = 0; r < 14; ++r) l.cell(komorki + 154 * c + 11 * r, 10, F1, tabela, c, r);
        for (int c = 0; c < 6; ++c) {
            if (okno) l.cell(baza + 1029 + 11 * c, 10, F1, wybrany, c, 0);
            else l.cell(baza + 1008 + 21 * c, 20, F1, wybrany, c, 0);
        }
        l.i32(baza + (okno ? 1096 : 1136), F1, tabela, Wlasciwosc::WierszSiatki);
        baza += okno ? 1100 : 1140;
    }

    const char* const ocena[] = {"Label673", "Label674", "Label675", "Label676", "Label681", "Label682", "Label686"};
    for (int k = 0; k < 7; ++k) l.s(68492 + 11 * k, 10, F1, ocena[k]);
    l.i8(68569, F1, "Label687", Wlasciwosc::Werdykt);
}

struct BlokPrzegrody {
    int pozycja;
    const char* pole;
    int material, lambda, cennik, tw, tz, lata; // the fixed and material costs follow the years
};

void C(Lista& l)
{
    const BlokPrzegrody przegrody[] = {
        {1, "CB1", 1, 3, 1, 1, 2, 44},           {2, "CheckBox1", 2, 25, 10, 4, 24, 49},
        {3, "CheckBox2", 8, 28, 11, 26, 27, 52},   {4, "CheckBox3", 9, 31, 12, 29, 30, 55},
        {5, "CheckBox4", 10, 34, 13, 32, 33, 58},  {6, "CheckBox5", 11, 37, 14, 35, 36, 61},
        {7, "CheckBox6", 12, 40, 15, 38, 39, 64},  {8, "CheckBox7", 13, 43, 16, 41, 42, 67},
        {9, "CheckBox9", 3, 7, 2, 5, 6, 70},       {10, "CheckBox10", 4, 10, 3, 8, 9, 73},
        {11, "CheckBox13", 7, 21, 6, 17, 18, 76},  {12, "CheckBox12", 6, 16, 5, 14, 15, 79},
        {13, "CheckBox11", 5, 13, 4, 11, 12, 82},  {15, "CheckBox20", 14, 114, 38, 113, 115, 116},
        {16, "CheckBox21", 15, 120, 39, 119, 121, 122}, {17, "CheckBox22", 16, 126, 40, 125, 127, 128},
        {18, "CheckBox23", 17, 132, 41, 131, 133, 134}, {19, "CheckBox24", 18, 138, 42, 137, 139, 140},
        {20, "CheckBox25", 19, 144, 43, 143, 145, 146},
    };
    std::set<int> pozycjePrzegrod;
    for (const auto& p : przegrody) pozycjePrzegrod.insert(p.pozycja);

    // Window rows in file order: 1, then 2..32. Row k's own edits: a0, l0, tw, tz; its grids.
    std::vector<int> wiersze = {1};
    for (int k = 2; k <= 32; ++k) wiersze.push_back(k);
    auto tw = [](int k) { return k == 1 ? 19 : k <= 8 ? 85 + 4 * (k - 2) : 149 + 4 * (k - 9); };
    auto a0 = [](int k) { return k == 1 ? 22 : k <= 8 ? 87 + 4 * (k - 2) : 151 + 4 * (k - 9); };
    auto siatkaA = [](int k) { return k == 1 ? 7 : k <= 8 ? 17 + 3 * (k - 2) : 44 + 3 * (k - 9); };
    auto pole = [](int k) { return k == 1 ? std::string("CB2") : k == 2 ? std::string("CheckBox8") : k <= 8 ? Nr("CheckBox", 11 + k) : Nr("CheckBox", 17 + k); };

    std::size_t baza = 68570;
    std::size_t nastepneOkno = 0;
    for (int pozycja = 1; pozycja <= 51; ++pozycja) {
        if (pozycjePrzegrod.count(pozycja)) {
            const auto& p = *std::find_if(std::begin(przegrody), std::end(przegrody), [&](const auto& x) { return x.pozycja == pozycja; });
            l.u8(baza, F5, p.pole);
            l.s(baza + 1, 50, F5, Nr("ComboBox", p.material));
            l.s(baza + 52, 6, F5, Nr("Edit", p.lambda));
            for (int c = 0; c < 14; ++c) l.cell(baza + 59 + 11 * c, 10, F5, Nr("StringGrid", p.cennik), c, 0);
            const int koncowe[] = {p.tw, p.tz, p.lata, p.lata + 1, p.lata + 2};
            for (int k = 0; k < 5; ++k) l.s(baza + 213 + 7 * k, 6, F5, Nr("Edit", koncowe[k]));
            baza += 248;
            continue;
        }
        const int k = wiersze.at(nastepneOkno++);
        const int edycje = k >= 18 ? k - 1 : k; // the slot of row k >= 18 holds row k - 1's edits
        l.u8(baza, F5, pole(k));
        l.s(baza + 1, 6, F5, Nr("Edit", a0(edycje)));
        l.s(baza + 8, 6, F5, Nr("Edit", a0(edycje) + 1));
        const int u = siatkaA(k) + 2, a = siatkaA(k), cena = siatkaA(k) + 1;
        for (int c = 0; c < 14; ++c) {
            l.cell(baza + 15 + 11 * c, 10, F5, Nr("StringGrid", u), c, 0);
            l.cell(baza + 169 + 11 * c, 10, F5, Nr("StringGrid", a), c, 0);
            l.cell(baza + 323 + 11 * c, 10, F5, Nr("StringGrid", cena), c, 0);
        }
        l.s(baza + 477, 6, F5, Nr("Edit", tw(edycje)));
        l.s(baza + 484, 6, F5, Nr("Edit", tw(edycje) + 1));
        baza += 491;
    }
    l.s(88994, 6, F5, "Edit47");
    l.s(89001, 6, F5, "Edit48");
}

void D(Lista& l)
{
    const char* const wentylacja[] = {"Edit73", "Edit74", "Edit75", "Edit76", "Edit77",  "Edit78", "Edit79", "Edit80",
                                      "Edit86", "Edit87", "Edit117", "Label4", "Label2", "Edit82", "Edit81"};
    for (int k = 0; k < 15; ++k) l.s(89008 + 51 * k, 50, F15, wentylacja[k]);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 9; ++r) l.cell(89773 + 21 * (9 * c + r), 20, F1, "StringGrid30", c, r);
    const int edycjeE[] = {126, 121, 127, 122, 128, 130, 146, 147, 123, 131, 124, 132, 125, 133, 129, 134, 136, 137};
    for (int k = 0; k < 18; ++k) l.s(90340 + 21 * k, 20, F1, Nr("Edit", edycjeE[k]));
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 9; ++r) l.cell(90718 + 21 * (9 * c + r), 20, F1, "StringGrid32", c, r);
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r) l.cell(91096 + 21 * (2 * r + c), 20, F1, "StringGrid31", c, r);
    l.s(91180, 20, F1, "Edit120");
    l.s(91201, 20, F1, "Edit135");
    for (int k = 0; k < 8; ++k) l.s(91222 + 11 * k, 10, F1, Nr("Edit", 138 + k));

    std::vector<int> strony1 = {4, 29, 30, 31, 32, 33, 34, 35, 36, 13, 6, 7, 8, 9, 10, 11, 12, 23,
                                14, 24, 25, 26, 27, 15, 28, 37, 16, 17, 38, 39, 40, 18};
    std::vector<int> strony5 = {1, 8, 9, 10, 11, 12, 13, 14, 15, 2, 25, 26, 27, 28, 29, 30, 31, 32,
                                3, 16, 17, 18, 19, 4, 20, 21, 6, 22, 23, 24, 5, 7};
    for (int n = 41; n <= 64; ++n) strony1.push_back(n);
    for (int n = 33; n <= 56; ++n) strony5.push_back(n);
    for (std::size_t k = 0; k < strony1.size(); ++k) l.u8(91310 + k, F1, Nr("TabSheet", strony1[k]), Wlasciwosc::ZakladkaWidoczna);
    for (std::size_t k = 0; k < strony5.size(); ++k) l.u8(91366 + k, F5, Nr("TabSheet", strony5[k]), Wlasciwosc::ZakladkaWidoczna);

    for (int k = 0; k < 32; ++k) l.s(91422 + 11 * k, 10, F1, Nr("Edit", k < 8 ? 173 + k : 181 + 4 * (k - 8)));
    l.u8(91774, F1, "Uproszczona");
    const std::pair<Forma, const char*> wspolczynniki[] = {{F1, "Edit277"}, {F1, "Edit294"}, {F1, "Edit278"},
                                                            {F15, "EditCr"}, {F15, "EditCm"}, {F15, "EditCw"}};
    for (int k = 0; k < 6; ++k) l.s(91775 + 11 * k, 10, wspolczynniki[k].first, wspolczynniki[k].second);
    const int zyski[] = {279, 280, 292, 293, 281, 282, 283, 284, 285, 286, 287, 288, 289, 290, 291};
    for (int k = 0; k < 15; ++k) l.s(91841 + 11 * k, 10, F1, Nr("Edit", zyski[k]));
    const char* const formalne[] = {"EditTytulProjektu", "EditTypObiektu", "EditSprawdzajacy", "EditUprawnieniaSprawdzajacego"};
    for (int k = 0; k < 4; ++k) l.s(92006 + 101 * k, 100, F1, formalne[k]);
    const char* const koszty[] = {"LabelRoczneKoszty",         "LabelMiesieczneKoszty",   "LabelRoczneKosztyPrzed",
                                  "LabelMiesieczneKosztyPrzed", "LabelRoczneKosztyPo",     "LabelMiesieczneKosztyPo",
                                  "LabelRoczneOszczednosciZl",  "LabelRoczneOszczednosciProc"};
    for (int k = 0; k < 8; ++k) l.s(92410 + 11 * k, 10, F1, koszty[k]);
}

} // namespace

const std::vector<Pole>& Pola()
{
    static const std::vector<Pole> pola = [] {
        Lista l;
        A(l);
        B(l);
        C(l);
        D(l);
        std::sort(l.pola.begin(), l.pola.end(), [](const Pole& a, const Pole& b) { return a.offset < b.offset; });
        return l.pola;
    }();
    return pola;
}

OknaWPamieci OknaTestowe()
{
    OknaWPamieci okna;
    int przemiennie = 0;
    for (const Pole& p : Pola()) {
        const OknaWPamieci::Klucz klucz{p.forma, p.kontrolka};
        switch (p.wlasciwosc) {
        case Wlasciwosc::Tekst: okna.teksty.emplace(klucz, std::to_string(p.offset)); break;
        case Wlasciwosc::Komorka:
            okna.komorki.emplace(OknaWPamieci::KluczKomorki{p.forma, p.kontrolka, p.kolumna, p.wiersz}, std::to_string(p.offset));
            break;
        case Wlasciwosc::Indeks: okna.indeksy.emplace(klucz, static_cast<int>(p.offset % 9) - 1); break; // -1..7
        case Wlasciwosc::Zaznaczenie: okna.zaznaczenia.emplace(klucz, przemiennie++ % 2 == 0); break;
        case Wlasciwosc::ZakladkaWidoczna: okna.zakladki.emplace(klucz, przemiennie++ % 2 == 0); break;
        case Wlasciwosc::WierszSiatki: okna.wiersze.emplace(klucz, static_cast<int>(p.offset / 1100 % 14)); break;
        case Wlasciwosc::Kryterium: okna.zaznaczenia.emplace(klucz, false); break;
        case Wlasciwosc::Werdykt:
            for (int k = 0; k < 5; ++k) okna.widoczne.emplace(OknaWPamieci::Klucz{p.forma, Nr("Label", 687 + k)}, k == 2 || k == 4);
            break;
        }
    }
    return okna;
}

WartoscPola Wartosc(const OknaWPamieci& okna, const Pole& p)
{
    const OknaWPamieci::Klucz klucz{p.forma, p.kontrolka};
    switch (p.wlasciwosc) {
    case Wlasciwosc::Tekst: return okna.teksty.at(klucz);
    case Wlasciwosc::Komorka: return okna.komorki.at({p.forma, p.kontrolka, p.kolumna, p.wiersz});
    case Wlasciwosc::Indeks: return std::int32_t{okna.indeksy.at(klucz)};
    case Wlasciwosc::Zaznaczenie: return okna.zaznaczenia.at(klucz);
    case Wlasciwosc::ZakladkaWidoczna: return okna.zakladki.at(klucz);
    case Wlasciwosc::WierszSiatki: return std::int32_t{okna.wiersze.at(klucz)};
    case Wlasciwosc::Kryterium: return std::int32_t{okna.zaznaczenia.at(klucz) ? 0 : 1};
    case Wlasciwosc::Werdykt:
        for (int k = 0; k < 5; ++k)
            if (okna.widoczne.at({p.forma, Nr("Label", 687 + k)})) return std::int32_t{k};
        return std::int32_t{0};
    }
    return {};
}

std::vector<std::uint8_t> Rekord(const OknaWPamieci& okna)
{
    std::vector<std::uint8_t> bajty(92500, 0);
    for (const Pole& p : Pola()) {
        const WartoscPola w = Wartosc(okna, p);
        switch (p.typ) {
        case TypPola::S: {
            const std::string tekst = Utf8ToCp1250(std::get<std::string>(w));
            const std::size_t dlugosc = std::min(tekst.size(), p.n);
            bajty[p.offset] = static_cast<std::uint8_t>(dlugosc);
            std::copy_n(tekst.begin(), dlugosc, bajty.begin() + static_cast<std::ptrdiff_t>(p.offset) + 1);
            break;
        }
        case TypPola::I8: bajty[p.offset] = static_cast<std::uint8_t>(std::get<std::int32_t>(w) & 0xFF); break;
        case TypPola::U8: bajty[p.offset] = std::get<bool>(w) ? 1 : 0; break;
        case TypPola::I32: {
            const auto bity = static_cast<std::uint32_t>(std::get<std::int32_t>(w));
            for (std::size_t i = 0; i < 4; ++i) bajty[p.offset + i] = static_cast<std::uint8_t>(bity >> (8 * i));
            break;
        }
        }
    }
    return bajty;
}

} // namespace orvik::wzorzec
