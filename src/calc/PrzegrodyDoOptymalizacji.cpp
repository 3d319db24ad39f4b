#include "calc/PrzegrodyDoOptymalizacji.h"

#include "calc/UMaxPrzegrod.h"

#include <algorithm>
#include <stdexcept>

namespace orvik {

namespace {

using R = RodzajSlotu;

std::string N(const char* rodzaj, int numer) { return rodzaj + std::to_string(numer); }

const std::array<OpisRodzajuSlotu, 7>& Rodzaje()
{
    using D = const TDaneObliczen&;
    static const std::array<OpisRodzajuSlotu, 7> rodzaje = {{
        {R::ScianaZewnetrzna, "TabSheet1", 0, "PageControl2", "TabSheet5", UMax(RodzajUMax::ScianaZewnetrzna),
         [](D d, std::size_t i) -> const std::string& { return d.scianaZewnPole.at(i); },
         [](D d, std::size_t i) -> const std::string& { return d.scianaZewnU.at(i); }},
        {R::Okno, "TabSheet2", 1, "PageControl6", "TabSheet13", UMax(RodzajUMax::OknoLubDrzwi),
         [](D d, std::size_t i) -> const std::string& { return d.oknoPole.at(i); },
         [](D d, std::size_t i) -> const std::string& { return d.oknoU.at(i); }},
        {R::Dach, "TabSheet3", 2, "PageControl3", "TabSheet14", UMax(RodzajUMax::Dach),
         [](D d, std::size_t i) -> const std::string& { return d.dachPole.at(i); },
         [](D d, std::size_t i) -> const std::string& { return d.dachU.at(i); }},
        {R::StropNadPiwnica, "TabSheet4", 3, "PageControl4", "TabSheet15", UMax(RodzajUMax::StropNadPiwnica),
         [](D d, std::size_t i) -> const std::string& { return d.stropNadPiwnicaPole.at(i); },
         [](D d, std::size_t i) -> const std::string& { return d.stropNadPiwnicaU.at(i); }},
        {R::Podloga, "TabSheet5", 4, "", "TabSheet16", UMax(RodzajUMax::PodlogaPiwnicy),
         [](D d, std::size_t) -> const std::string& { return d.podlogaStrefa1Pole; },
         [](D d, std::size_t) -> const std::string& { return d.podlogaStrefa1U; }},
        {R::ScianaPiwnicy, "TabSheet6", 5, "PageControl5", "TabSheet17", UMax(RodzajUMax::ScianaPiwnicy),
         [](D d, std::size_t i) -> const std::string& { return d.scianaPiwnicyPole.at(i); },
         [](D d, std::size_t i) -> const std::string& { return d.scianaPiwnicyU.at(i); }},
        {R::StropNadPrzejazdem, "TabSheet7", 6, "", "TabSheet18", UMax(RodzajUMax::StropNadPrzejazdem),
         [](D d, std::size_t) -> const std::string& { return d.stropNadPrzejazdemPole; },
         [](D d, std::size_t) -> const std::string& { return d.stropNadPrzejazdemU; }},
    }};
    return rodzaje;
}

// The 19 opaque slots in page order. Columns: slot, kind, number in kind; Form5 page, its
// caption, check box, U label, preset button; the page's inputs; the main window's description
// and U field; the result page (page, frame, U0/λ/tw/tz labels, criterion caption and unit, tz
// caption/subscript/unit, variant table, chosen row, U1 column); record, uPoModernizacji index.
std::vector<TPrzegrodaDoOptymalizacji> Przegrody()
{
    // clang-format off
    return {
        {1, R::ScianaZewnetrzna, 1, "TabSheet8", "1", "CB1", "Label526", "BitBtn4",
         {"G1", "ComboBox1", "Edit3", "Edit1", "BitBtn2", "BitBtn3", "GroupBox14", "StringGrid1", "Edit2", "Panel329", "GroupBox15", "Edit44", "Edit45", "Edit46"}, {},
         "Edit138", "", "Edit18",
         {"TabSheet29", "GroupBox14", {"Label123", "Label124", "Label139", "Label140"}, "Label106", "Label108", "Label121", "Label122", "Label159", "StringGrid2", "StringGrid16", 2},
         0, 0},
        {2, R::ScianaZewnetrzna, 2, "TabSheet9", "2", "CheckBox1", "Label528", "BitBtn28",
         {"GroupBox2", "ComboBox2", "Edit25", "Edit4", "BitBtn1", "BitBtn5", "GroupBox17", "StringGrid10", "Edit24", "Panel330", "GroupBox18", "Edit49", "Edit50", "Edit51"}, {},
         "Edit139", "", "Edit20",
         {"TabSheet30", "GroupBox19", {"Label253", "Label254", "Label255", "Label256"}, "Label244", "Label245", "Label251", "Label252", "Label261", "StringGrid3", "StringGrid17", 2},
         1, 1},
        {3, R::ScianaZewnetrzna, 3, "TabSheet10", "3", "CheckBox2", "Label530", "BitBtn29",
         {"GroupBox8", "ComboBox8", "Edit28", "Edit26", "BitBtn6", "BitBtn7", "GroupBox19", "StringGrid11", "Edit27", "Panel331", "GroupBox20", "Edit52", "Edit53", "Edit54"}, {},
         "Edit140", "", "Edit22",
         {"TabSheet31", "GroupBox20", {"Label289", "Label290", "Label291", "Label292"}, "Label280", "Label281", "Label287", "Label288", "Label297", "StringGrid4", "StringGrid18", 2},
         2, 2},
        {4, R::ScianaZewnetrzna, 4, "TabSheet11", "4", "CheckBox3", "Label532", "BitBtn30",
         {"GroupBox9", "ComboBox9", "Edit31", "Edit29", "BitBtn8", "BitBtn9", "GroupBox21", "StringGrid12", "Edit30", "Panel332", "GroupBox22", "Edit55", "Edit56", "Edit57"}, {},
         "Edit141", "", "Edit24",
         {"TabSheet32", "GroupBox21", {"Label325", "Label326", "Label327", "Label328"}, "Label316", "Label317", "Label323", "Label324", "Label333", "StringGrid5", "StringGrid19", 2},
         3, 3},
        {5, R::ScianaZewnetrzna, 5, "TabSheet12", "5", "CheckBox4", "Label534", "BitBtn31",
         {"GroupBox10", "ComboBox10", "Edit34", "Edit32", "BitBtn10", "BitBtn11", "GroupBox23", "StringGrid13", "Edit33", "Panel333", "GroupBox24", "Edit58", "Edit59", "Edit60"}, {},
         "Edit142", "", "Edit26",
         {"TabSheet33", "GroupBox22", {"Label361", "Label362", "Label363", "Label364"}, "Label352", "Label353", "Label359", "Label360", "Label369", "StringGrid6", "StringGrid20", 2},
         4, 4},
        {6, R::ScianaZewnetrzna, 6, "TabSheet13", "6", "CheckBox5", "Label536", "BitBtn32",
         {"GroupBox11", "ComboBox11", "Edit37", "Edit35", "BitBtn12", "BitBtn13", "GroupBox25", "StringGrid14", "Edit36", "Panel334", "GroupBox26", "Edit61", "Edit62", "Edit63"}, {},
         "Edit143", "", "Edit28",
         {"TabSheet34", "GroupBox23", {"Label397", "Label398", "Label399", "Label400"}, "Label388", "Label389", "Label395", "Label396", "Label405", "StringGrid7", "StringGrid21", 2},
         5, 5},
        {7, R::ScianaZewnetrzna, 7, "TabSheet14", "7", "CheckBox6", "Label538", "BitBtn33",
         {"GroupBox12", "ComboBox12", "Edit40", "Edit38", "BitBtn14", "BitBtn15", "GroupBox27", "StringGrid15", "Edit39", "Panel335", "GroupBox28", "Edit64", "Edit65", "Edit66"}, {},
         "Edit144", "", "Edit30",
         {"TabSheet35", "GroupBox24", {"Label433", "Label434", "Label435", "Label436"}, "Label424", "Label425", "Label431", "Label432", "Label441", "StringGrid8", "StringGrid22", 2},
         6, 6},
        {8, R::ScianaZewnetrzna, 8, "TabSheet15", "8", "CheckBox7", "Label540", "BitBtn34",
         {"GroupBox13", "ComboBox13", "Edit43", "Edit41", "BitBtn16", "BitBtn17", "GroupBox29", "StringGrid16", "Edit42", "Panel336", "GroupBox30", "Edit67", "Edit68", "Edit69"}, {},
         "Edit145", "", "Edit32",
         {"TabSheet36", "GroupBox25", {"Label469", "Label470", "Label471", "Label472"}, "Label460", "Label461", "Label467", "Label468", "Label477", "StringGrid9", "StringGrid23", 2},
         7, 7},
        {41, R::Dach, 1, "TabSheet16", "1", "CheckBox9", "Label558", "BitBtn36",
         {"GroupBox3", "ComboBox3", "Edit7", "Edit5", "BitBtn18", "BitBtn19", "GroupBox31", "StringGrid2", "Edit6", "Panel337", "GroupBox32", "Edit70", "Edit71", "Edit72"}, {},
         "Edit162", "", "Edit60",
         {"TabSheet24", "GroupBox26", {"Label505", "Label506", "Label507", "Label508"}, "Label496", "Label497", "Label503", "Label504", "Label513", "StringGrid11", "StringGrid25", 2},
         8, 9},
        {42, R::Dach, 2, "TabSheet17", "2", "CheckBox20", "Label560", "BitBtn50",
         {"GroupBox48", "ComboBox14", "Edit114", "Edit113", "BitBtn48", "BitBtn49", "GroupBox49", "StringGrid38", "Edit115", "Panel338", "GroupBox50", "Edit116", "Edit117", "Edit118"}, {},
         "Edit163", "", "Edit149",
         {"TabSheet25", "GroupBox53", {"Label1112", "Label1113", "Label1114", "Label1115"}, "Label1103", "Label1104", "Label1110", "Label1111", "Label1120", "StringGrid47", "StringGrid48", 2},
         13, 45},
        {43, R::Dach, 3, "TabSheet18", "3", "CheckBox21", "Label562", "BitBtn53",
         {"GroupBox51", "ComboBox15", "Edit120", "Edit119", "BitBtn51", "BitBtn52", "GroupBox52", "StringGrid39", "Edit121", "Panel339", "GroupBox53", "Edit122", "Edit123", "Edit124"}, {},
         "Edit164", "", "Edit151",
         {"TabSheet26", "GroupBox54", {"Label1149", "Label1150", "Label1151", "Label1152"}, "Label1140", "Label1141", "Label1147", "Label1148", "Label1157", "StringGrid49", "StringGrid50", 2},
         14, 46},
        {44, R::Dach, 4, "TabSheet19", "4", "CheckBox22", "Label564", "BitBtn56",
         {"GroupBox54", "ComboBox16", "Edit126", "Edit125", "BitBtn54", "BitBtn55", "GroupBox55", "StringGrid40", "Edit127", "Panel340", "GroupBox56", "Edit128", "Edit129", "Edit130"}, {},
         "Edit165", "", "Edit153",
         {"TabSheet27", "GroupBox55", {"Label1186", "Label1187", "Label1188", "Label1189"}, "Label1177", "Label1178", "Label1184", "Label1185", "Label1194", "StringGrid51", "StringGrid52", 2},
         15, 47},
        {45, R::StropNadPiwnica, 1, "TabSheet20", "1", "CheckBox10", "Label566", "BitBtn37",
         {"GroupBox4", "ComboBox4", "Edit10", "Edit8", "BitBtn20", "BitBtn21", "GroupBox33", "StringGrid3", "Edit9", "Panel341", "GroupBox34", "Edit73", "Edit74", "Edit75"}, {},
         "Edit166", "", "Edit62",
         {"TabSheet28", "GroupBox27", {"Label541", "Label542", "Label543", "Label544"}, "Label532", "Label533", "Label539", "Label540", "Label549", "StringGrid12", "StringGrid26", 2},
         9, 10},
        {46, R::StropNadPiwnica, 2, "TabSheet21", "2", "CheckBox23", "Label568", "BitBtn59",
         {"GroupBox57", "ComboBox17", "Edit132", "Edit131", "BitBtn57", "BitBtn58", "GroupBox58", "StringGrid41", "Edit133", "Panel342", "GroupBox59", "Edit134", "Edit135", "Edit136"}, {},
         "Edit167", "", "Edit155",
         {"TabSheet37", "GroupBox56", {"Label1223", "Label1224", "Label1225", "Label1226"}, "Label1214", "Label1215", "Label1221", "Label1222", "Label1231", "StringGrid53", "StringGrid54", 2},
         16, 48},
        {47, R::Podloga, 1, "TabSheet5", "Podłoga na gruncie w piwnicy", "CheckBox13", "Label570", "BitBtn38",
         {"GroupBox7", "ComboBox7", "Edit21", "Edit17", "BitBtn22", "BitBtn23", "GroupBox35", "StringGrid6", "Edit18", "Panel343", "GroupBox36", "Edit76", "Edit77", "Edit78"}, {},
         "", "", "Edit66",
         {"TabSheet16", "GroupBox28", {"Label577", "Label578", "Label579", "Label580"}, "Label568", "Label569", "Label575", "Label576", "Label585", "StringGrid13", "StringGrid27", 2},
         10, 11},
        {48, R::ScianaPiwnicy, 1, "TabSheet22", "1", "CheckBox12", "Label572", "BitBtn39",
         {"GroupBox6", "ComboBox6", "Edit16", "Edit14", "BitBtn24", "BitBtn25", "GroupBox37", "StringGrid5", "Edit15", "Panel344", "GroupBox38", "Edit79", "Edit80", "Edit81"}, {},
         "Edit170", "", "Edit70",
         {"TabSheet38", "GroupBox29", {"Label613", "Label614", "Label615", "Label616"}, "Label604", "Label605", "Label611", "Label612", "Label621", "StringGrid14", "StringGrid28", 2},
         11, 12},
        {49, R::ScianaPiwnicy, 2, "TabSheet23", "2", "CheckBox24", "Label574", "BitBtn62",
         {"GroupBox60", "ComboBox18", "Edit138", "Edit137", "BitBtn60", "BitBtn61", "GroupBox61", "StringGrid42", "Edit139", "Panel345", "GroupBox62", "Edit140", "Edit141", "Edit142"}, {},
         "Edit171", "", "Edit159",
         {"TabSheet39", "GroupBox57", {"Label1260", "Label1261", "Label1262", "Label1263"}, "Label1251", "Label1252", "Label1258", "Label1259", "Label1268", "StringGrid55", "StringGrid56", 2},
         17, 49},
        {50, R::ScianaPiwnicy, 3, "TabSheet24", "3", "CheckBox25", "Label576", "BitBtn65",
         {"GroupBox63", "ComboBox19", "Edit144", "Edit143", "BitBtn63", "BitBtn64", "GroupBox64", "StringGrid43", "Edit145", "Panel346", "GroupBox65", "Edit146", "Edit147", "Edit148"}, {},
         "Edit172", "", "Edit161",
         {"TabSheet40", "GroupBox58", {"Label1297", "Label1298", "Label1299", "Label1300"}, "Label1288", "Label1289", "Label1295", "Label1296", "Label1305", "StringGrid57", "StringGrid58", 2},
         18, 50},
        {51, R::StropNadPrzejazdem, 1, "TabSheet7", "Strop nad przejazdem", "CheckBox11", "Label578", "BitBtn40",
         {"GroupBox5", "ComboBox5", "Edit13", "Edit11", "BitBtn26", "BitBtn27", "GroupBox39", "StringGrid4", "Edit12", "Panel347", "GroupBox40", "Edit82", "Edit83", "Edit84"}, {},
         "", "", "Edit72",
         {"TabSheet18", "GroupBox30", {"Label649", "Label650", "Label651", "Label652"}, "Label640", "Label641", "Label647", "Label648", "Label657", "StringGrid15", "StringGrid29", 2},
         12, 13},
    };
    // clang-format on
}

// Window or door row k (1..32). Rows 2 to 32 follow the numbering rules of their controls;
// row 1's controls were named before the others and follow none.
TPrzegrodaDoOptymalizacji Okno(int k)
{
    static const char* const orientacje[] = {"S", "W", "N", "E", "S-W", "N-W", "N-E", "S-E"};
    TPrzegrodaDoOptymalizacji s{};
    s.numer = 8 + k;
    s.rodzaj = R::Okno;
    s.numerWRodzaju = k;
    s.zakladka = N("TabSheet", 24 + k);
    s.podpisZakladki = k <= 8 ? orientacje[k - 1] : std::to_string(k);
    s.orientacja = N("ComboBox", k == 1 ? 3 : k + 3);
    s.opis = N("Edit", k <= 8 ? 172 + k : 145 + 4 * k);
    s.poleU = N("Edit", k <= 8 ? 32 + 3 * k : 147 + 4 * k);
    s.rekord = k - 1;
    s.indeksUPo = k == 1 ? 8 : 12 + k;
    StronaWynikow& w = s.wyniki;
    w.kolumnaU = 3;
    if (k == 1) {
        s.poleWyboru = "CB2";
        s.etykietaU = "Label542";
        s.przyciskStandardowy = "BitBtn35";
        s.okno = {"GroupBox1", "Edit22", "Edit23", "StringGrid9", "StringGrid7", "StringGrid8", "Edit19", "Edit20"};
        w.zakladka = "TabSheet6";
        w.ramka = "GroupBox18";
        w.wartosci = {"Label207", "Label208", "Label217", "Label209", "Label210"};
        w.kryterium = "Label197";
        w.jednostkaKryterium = "Label198";
        w.siatkaWariantow = "StringGrid10";
        w.siatkaWybranego = "StringGrid24";
        return s;
    }
    const bool pierwszaOsemka = k <= 8;
    s.poleWyboru = N("CheckBox", k == 2 ? 8 : pierwszaOsemka ? 11 + k : 17 + k);
    s.etykietaU = N("Label", pierwszaOsemka ? 540 + 2 * k : 599 + 22 * (k - 9));
    s.przyciskStandardowy = N("BitBtn", pierwszaOsemka ? 39 + k : 84 + 2 * k);
    const int e = pierwszaOsemka ? 77 + 4 * k : 113 + 4 * k; // tw, tz, a0, l0 follow one another
    const int g = pierwszaOsemka ? 11 + 3 * k : 17 + 3 * k;  // a, price, U grids follow one another
    s.okno = {N("GroupBox", pierwszaOsemka ? 39 + k : 75 + 2 * k), N("Edit", e + 2), N("Edit", e + 3), N("StringGrid", g + 2),
              N("StringGrid", g), N("StringGrid", g + 1), N("Edit", e), N("Edit", e + 1)};
    const int b = pierwszaOsemka ? 675 + 49 * k : 906 + 49 * k;
    w.zakladka = N("TabSheet", k == 8 ? 23 : pierwszaOsemka ? 5 + k : 32 + k);
    w.ramka = N("GroupBox", pierwszaOsemka ? 44 + k : 50 + k);
    w.wartosci = {N("Label", b), N("Label", b + 1), N("Label", b + 12), N("Label", b + 2), N("Label", b + 3)};
    w.kryterium = N("Label", b - 8);
    w.jednostkaKryterium = N("Label", b - 7);
    w.siatkaWariantow = N("StringGrid", pierwszaOsemka ? 29 + 2 * k : 41 + 2 * k);
    w.siatkaWybranego = N("StringGrid", pierwszaOsemka ? 30 + 2 * k : 42 + 2 * k);
    return s;
}

std::array<TPrzegrodaDoOptymalizacji, LiczbaSlotow> ZbudujSloty()
{
    std::vector<TPrzegrodaDoOptymalizacji> sloty = Przegrody();
    for (int k = 1; k <= 32; ++k) sloty.push_back(Okno(k));
    std::sort(sloty.begin(), sloty.end(), [](const auto& a, const auto& b) { return a.numer < b.numer; });

    std::array<TPrzegrodaDoOptymalizacji, LiczbaSlotow> tablica;
    std::copy(sloty.begin(), sloty.end(), tablica.begin());
    return tablica;
}

} // namespace

const std::array<TPrzegrodaDoOptymalizacji, LiczbaSlotow>& PrzegrodyDoOptymalizacji()
{
    static const auto sloty = ZbudujSloty();
    return sloty;
}

const TPrzegrodaDoOptymalizacji& SlotOkna(int wiersz)
{
    if (wiersz < 1 || wiersz > 32) throw std::out_of_range("window row outside 1..32");
    return PrzegrodyDoOptymalizacji()[static_cast<std::size_t>(8 + wiersz - 1)];
}

const TPrzegrodaDoOptymalizacji& Slot(RodzajSlotu rodzaj, int numer)
{
    for (const TPrzegrodaDoOptymalizacji& s : PrzegrodyDoOptymalizacji())
        if (s.rodzaj == rodzaj && s.numerWRodzaju == numer) return s;
    throw std::out_of_range("no slot of that kind and number");
}

const OpisRodzajuSlotu& TPrzegrodaDoOptymalizacji::opisRodzaju() const
{
    return Rodzaje()[static_cast<std::size_t>(rodzaj)];
}

const std::string& TPrzegrodaDoOptymalizacji::poleWDanych(const TDaneObliczen& dane) const
{
    return opisRodzaju().pole(dane, static_cast<std::size_t>(numerWRodzaju - 1));
}

const std::string& TPrzegrodaDoOptymalizacji::uWDanych(const TDaneObliczen& dane) const
{
    return opisRodzaju().u(dane, static_cast<std::size_t>(numerWRodzaju - 1));
}

} // namespace orvik
