#include "calc/PrzegrodyDoOptymalizacji.h"

#include "calc/UMaxPrzegrod.h"

#include <algorithm>
#include <stdexcept>

namespace orvik {

namespace {

using R = RodzajSlotu;

const std::array<OpisRodzajuSlotu, 7>& Rodzaje()
{
    using D = const TDaneObliczen&;
    static const std::array<OpisRodzajuSlotu, 7> rodzaje = {{
        {R::ScianaZewnetrzna, {"TabSheet1"}, 0, NazwaStron{"PageControl2"}, {"TabSheet5"}, UMax(RodzajUMax::ScianaZewnetrzna),
         [](D d, std::size_t i) -> const std::string& { return d.scianaZewnPole.at(i); },
         [](D d, std::size_t i) -> const std::string& { return d.scianaZewnU.at(i); }},
        {R::Okno, {"TabSheet2"}, 1, NazwaStron{"PageControl6"}, {"TabSheet13"}, UMax(RodzajUMax::OknoLubDrzwi),
         [](D d, std::size_t i) -> const std::string& { return d.oknoPole.at(i); },
         [](D d, std::size_t i) -> const std::string& { return d.oknoU.at(i); }},
        {R::Dach, {"TabSheet3"}, 2, NazwaStron{"PageControl3"}, {"TabSheet14"}, UMax(RodzajUMax::Dach),
         [](D d, std::size_t i) -> const std::string& { return d.dachPole.at(i); },
         [](D d, std::size_t i) -> const std::string& { return d.dachU.at(i); }},
        {R::StropNadPiwnica, {"TabSheet4"}, 3, NazwaStron{"PageControl4"}, {"TabSheet15"}, UMax(RodzajUMax::StropNadPiwnica),
         [](D d, std::size_t i) -> const std::string& { return d.stropNadPiwnicaPole.at(i); },
         [](D d, std::size_t i) -> const std::string& { return d.stropNadPiwnicaU.at(i); }},
        {R::Podloga, {"TabSheet5"}, 4, std::nullopt, {"TabSheet16"}, UMax(RodzajUMax::PodlogaPiwnicy),
         [](D d, std::size_t) -> const std::string& { return d.podlogaStrefa1Pole; },
         [](D d, std::size_t) -> const std::string& { return d.podlogaStrefa1U; }},
        {R::ScianaPiwnicy, {"TabSheet6"}, 5, NazwaStron{"PageControl5"}, {"TabSheet17"}, UMax(RodzajUMax::ScianaPiwnicy),
         [](D d, std::size_t i) -> const std::string& { return d.scianaPiwnicyPole.at(i); },
         [](D d, std::size_t i) -> const std::string& { return d.scianaPiwnicyU.at(i); }},
        {R::StropNadPrzejazdem, {"TabSheet7"}, 6, std::nullopt, {"TabSheet18"}, UMax(RodzajUMax::StropNadPrzejazdem),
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
         NazwaEdycji{"Edit138"}, std::nullopt, {"Edit18"},
         {"TabSheet29", "GroupBox14", {{"Label123"}, {"Label124"}, {"Label139"}, {"Label140"}}, "Label106", "Label108", "Label121", "Label122", "Label159", "StringGrid2", "StringGrid16", 2},
         0, 0},
        {2, R::ScianaZewnetrzna, 2, "TabSheet9", "2", "CheckBox1", "Label528", "BitBtn28",
         {"GroupBox2", "ComboBox2", "Edit25", "Edit4", "BitBtn1", "BitBtn5", "GroupBox17", "StringGrid10", "Edit24", "Panel330", "GroupBox18", "Edit49", "Edit50", "Edit51"}, {},
         NazwaEdycji{"Edit139"}, std::nullopt, {"Edit20"},
         {"TabSheet30", "GroupBox19", {{"Label253"}, {"Label254"}, {"Label255"}, {"Label256"}}, "Label244", "Label245", "Label251", "Label252", "Label261", "StringGrid3", "StringGrid17", 2},
         1, 1},
        {3, R::ScianaZewnetrzna, 3, "TabSheet10", "3", "CheckBox2", "Label530", "BitBtn29",
         {"GroupBox8", "ComboBox8", "Edit28", "Edit26", "BitBtn6", "BitBtn7", "GroupBox19", "StringGrid11", "Edit27", "Panel331", "GroupBox20", "Edit52", "Edit53", "Edit54"}, {},
         NazwaEdycji{"Edit140"}, std::nullopt, {"Edit22"},
         {"TabSheet31", "GroupBox20", {{"Label289"}, {"Label290"}, {"Label291"}, {"Label292"}}, "Label280", "Label281", "Label287", "Label288", "Label297", "StringGrid4", "StringGrid18", 2},
         2, 2},
        {4, R::ScianaZewnetrzna, 4, "TabSheet11", "4", "CheckBox3", "Label532", "BitBtn30",
         {"GroupBox9", "ComboBox9", "Edit31", "Edit29", "BitBtn8", "BitBtn9", "GroupBox21", "StringGrid12", "Edit30", "Panel332", "GroupBox22", "Edit55", "Edit56", "Edit57"}, {},
         NazwaEdycji{"Edit141"}, std::nullopt, {"Edit24"},
         {"TabSheet32", "GroupBox21", {{"Label325"}, {"Label326"}, {"Label327"}, {"Label328"}}, "Label316", "Label317", "Label323", "Label324", "Label333", "StringGrid5", "StringGrid19", 2},
         3, 3},
        {5, R::ScianaZewnetrzna, 5, "TabSheet12", "5", "CheckBox4", "Label534", "BitBtn31",
         {"GroupBox10", "ComboBox10", "Edit34", "Edit32", "BitBtn10", "BitBtn11", "GroupBox23", "StringGrid13", "Edit33", "Panel333", "GroupBox24", "Edit58", "Edit59", "Edit60"}, {},
         NazwaEdycji{"Edit142"}, std::nullopt, {"Edit26"},
         {"TabSheet33", "GroupBox22", {{"Label361"}, {"Label362"}, {"Label363"}, {"Label364"}}, "Label352", "Label353", "Label359", "Label360", "Label369", "StringGrid6", "StringGrid20", 2},
         4, 4},
        {6, R::ScianaZewnetrzna, 6, "TabSheet13", "6", "CheckBox5", "Label536", "BitBtn32",
         {"GroupBox11", "ComboBox11", "Edit37", "Edit35", "BitBtn12", "BitBtn13", "GroupBox25", "StringGrid14", "Edit36", "Panel334", "GroupBox26", "Edit61", "Edit62", "Edit63"}, {},
         NazwaEdycji{"Edit143"}, std::nullopt, {"Edit28"},
         {"TabSheet34", "GroupBox23", {{"Label397"}, {"Label398"}, {"Label399"}, {"Label400"}}, "Label388", "Label389", "Label395", "Label396", "Label405", "StringGrid7", "StringGrid21", 2},
         5, 5},
        {7, R::ScianaZewnetrzna, 7, "TabSheet14", "7", "CheckBox6", "Label538", "BitBtn33",
         {"GroupBox12", "ComboBox12", "Edit40", "Edit38", "BitBtn14", "BitBtn15", "GroupBox27", "StringGrid15", "Edit39", "Panel335", "GroupBox28", "Edit64", "Edit65", "Edit66"}, {},
         NazwaEdycji{"Edit144"}, std::nullopt, {"Edit30"},
         {"TabSheet35", "GroupBox24", {{"Label433"}, {"Label434"}, {"Label435"}, {"Label436"}}, "Label424", "Label425", "Label431", "Label432", "Label441", "StringGrid8", "StringGrid22", 2},
         6, 6},
        {8, R::ScianaZewnetrzna, 8, "TabSheet15", "8", "CheckBox7", "Label540", "BitBtn34",
         {"GroupBox13", "ComboBox13", "Edit43", "Edit41", "BitBtn16", "BitBtn17", "GroupBox29", "StringGrid16", "Edit42", "Panel336", "GroupBox30", "Edit67", "Edit68", "Edit69"}, {},
         NazwaEdycji{"Edit145"}, std::nullopt, {"Edit32"},
         {"TabSheet36", "GroupBox25", {{"Label469"}, {"Label470"}, {"Label471"}, {"Label472"}}, "Label460", "Label461", "Label467", "Label468", "Label477", "StringGrid9", "StringGrid23", 2},
         7, 7},
        {41, R::Dach, 1, "TabSheet16", "1", "CheckBox9", "Label558", "BitBtn36",
         {"GroupBox3", "ComboBox3", "Edit7", "Edit5", "BitBtn18", "BitBtn19", "GroupBox31", "StringGrid2", "Edit6", "Panel337", "GroupBox32", "Edit70", "Edit71", "Edit72"}, {},
         NazwaEdycji{"Edit162"}, std::nullopt, {"Edit60"},
         {"TabSheet24", "GroupBox26", {{"Label505"}, {"Label506"}, {"Label507"}, {"Label508"}}, "Label496", "Label497", "Label503", "Label504", "Label513", "StringGrid11", "StringGrid25", 2},
         8, 9},
        {42, R::Dach, 2, "TabSheet17", "2", "CheckBox20", "Label560", "BitBtn50",
         {"GroupBox48", "ComboBox14", "Edit114", "Edit113", "BitBtn48", "BitBtn49", "GroupBox49", "StringGrid38", "Edit115", "Panel338", "GroupBox50", "Edit116", "Edit117", "Edit118"}, {},
         NazwaEdycji{"Edit163"}, std::nullopt, {"Edit149"},
         {"TabSheet25", "GroupBox53", {{"Label1112"}, {"Label1113"}, {"Label1114"}, {"Label1115"}}, "Label1103", "Label1104", "Label1110", "Label1111", "Label1120", "StringGrid47", "StringGrid48", 2},
         13, 45},
        {43, R::Dach, 3, "TabSheet18", "3", "CheckBox21", "Label562", "BitBtn53",
         {"GroupBox51", "ComboBox15", "Edit120", "Edit119", "BitBtn51", "BitBtn52", "GroupBox52", "StringGrid39", "Edit121", "Panel339", "GroupBox53", "Edit122", "Edit123", "Edit124"}, {},
         NazwaEdycji{"Edit164"}, std::nullopt, {"Edit151"},
         {"TabSheet26", "GroupBox54", {{"Label1149"}, {"Label1150"}, {"Label1151"}, {"Label1152"}}, "Label1140", "Label1141", "Label1147", "Label1148", "Label1157", "StringGrid49", "StringGrid50", 2},
         14, 46},
        {44, R::Dach, 4, "TabSheet19", "4", "CheckBox22", "Label564", "BitBtn56",
         {"GroupBox54", "ComboBox16", "Edit126", "Edit125", "BitBtn54", "BitBtn55", "GroupBox55", "StringGrid40", "Edit127", "Panel340", "GroupBox56", "Edit128", "Edit129", "Edit130"}, {},
         NazwaEdycji{"Edit165"}, std::nullopt, {"Edit153"},
         {"TabSheet27", "GroupBox55", {{"Label1186"}, {"Label1187"}, {"Label1188"}, {"Label1189"}}, "Label1177", "Label1178", "Label1184", "Label1185", "Label1194", "StringGrid51", "StringGrid52", 2},
         15, 47},
        {45, R::StropNadPiwnica, 1, "TabSheet20", "1", "CheckBox10", "Label566", "BitBtn37",
         {"GroupBox4", "ComboBox4", "Edit10", "Edit8", "BitBtn20", "BitBtn21", "GroupBox33", "StringGrid3", "Edit9", "Panel341", "GroupBox34", "Edit73", "Edit74", "Edit75"}, {},
         NazwaEdycji{"Edit166"}, std::nullopt, {"Edit62"},
         {"TabSheet28", "GroupBox27", {{"Label541"}, {"Label542"}, {"Label543"}, {"Label544"}}, "Label532", "Label533", "Label539", "Label540", "Label549", "StringGrid12", "StringGrid26", 2},
         9, 10},
        {46, R::StropNadPiwnica, 2, "TabSheet21", "2", "CheckBox23", "Label568", "BitBtn59",
         {"GroupBox57", "ComboBox17", "Edit132", "Edit131", "BitBtn57", "BitBtn58", "GroupBox58", "StringGrid41", "Edit133", "Panel342", "GroupBox59", "Edit134", "Edit135", "Edit136"}, {},
         NazwaEdycji{"Edit167"}, std::nullopt, {"Edit155"},
         {"TabSheet37", "GroupBox56", {{"Label1223"}, {"Label1224"}, {"Label1225"}, {"Label1226"}}, "Label1214", "Label1215", "Label1221", "Label1222", "Label1231", "StringGrid53", "StringGrid54", 2},
         16, 48},
        {47, R::Podloga, 1, "TabSheet5", "Podłoga na gruncie w piwnicy", "CheckBox13", "Label570", "BitBtn38",
         {"GroupBox7", "ComboBox7", "Edit21", "Edit17", "BitBtn22", "BitBtn23", "GroupBox35", "StringGrid6", "Edit18", "Panel343", "GroupBox36", "Edit76", "Edit77", "Edit78"}, {},
         std::nullopt, std::nullopt, {"Edit66"},
         {"TabSheet16", "GroupBox28", {{"Label577"}, {"Label578"}, {"Label579"}, {"Label580"}}, "Label568", "Label569", "Label575", "Label576", "Label585", "StringGrid13", "StringGrid27", 2},
         10, 11},
        {48, R::ScianaPiwnicy, 1, "TabSheet22", "1", "CheckBox12", "Label572", "BitBtn39",
         {"GroupBox6", "ComboBox6", "Edit16", "Edit14", "BitBtn24", "BitBtn25", "GroupBox37", "StringGrid5", "Edit15", "Panel344", "GroupBox38", "Edit79", "Edit80", "Edit81"}, {},
         NazwaEdycji{"Edit170"}, std::nullopt, {"Edit70"},
         {"TabSheet38", "GroupBox29", {{"Label613"}, {"Label614"}, {"Label615"}, {"Label616"}}, "Label604", "Label605", "Label611", "Label612", "Label621", "StringGrid14", "StringGrid28", 2},
         11, 12},
        {49, R::ScianaPiwnicy, 2, "TabSheet23", "2", "CheckBox24", "Label574", "BitBtn62",
         {"GroupBox60", "ComboBox18", "Edit138", "Edit137", "BitBtn60", "BitBtn61", "GroupBox61", "StringGrid42", "Edit139", "Panel345", "GroupBox62", "Edit140", "Edit141", "Edit142"}, {},
         NazwaEdycji{"Edit171"}, std::nullopt, {"Edit159"},
         {"TabSheet39", "GroupBox57", {{"Label1260"}, {"Label1261"}, {"Label1262"}, {"Label1263"}}, "Label1251", "Label1252", "Label1258", "Label1259", "Label1268", "StringGrid55", "StringGrid56", 2},
         17, 49},
        {50, R::ScianaPiwnicy, 3, "TabSheet24", "3", "CheckBox25", "Label576", "BitBtn65",
         {"GroupBox63", "ComboBox19", "Edit144", "Edit143", "BitBtn63", "BitBtn64", "GroupBox64", "StringGrid43", "Edit145", "Panel346", "GroupBox65", "Edit146", "Edit147", "Edit148"}, {},
         NazwaEdycji{"Edit172"}, std::nullopt, {"Edit161"},
         {"TabSheet40", "GroupBox58", {{"Label1297"}, {"Label1298"}, {"Label1299"}, {"Label1300"}}, "Label1288", "Label1289", "Label1295", "Label1296", "Label1305", "StringGrid57", "StringGrid58", 2},
         18, 50},
        {51, R::StropNadPrzejazdem, 1, "TabSheet7", "Strop nad przejazdem", "CheckBox11", "Label578", "BitBtn40",
         {"GroupBox5", "ComboBox5", "Edit13", "Edit11", "BitBtn26", "BitBtn27", "GroupBox39", "StringGrid4", "Edit12", "Panel347", "GroupBox40", "Edit82", "Edit83", "Edit84"}, {},
         std::nullopt, std::nullopt, {"Edit72"},
         {"TabSheet18", "GroupBox30", {{"Label649"}, {"Label650"}, {"Label651"}, {"Label652"}}, "Label640", "Label641", "Label647", "Label648", "Label657", "StringGrid15", "StringGrid29", 2},
         12, 13},
    };
    // clang-format on
}

// The 32 window or door rows in page order, in the columns of the opaque slots (no inputs of an
// opaque page; the orientation list; no tz line). Rows 2 to 32 follow the numbering rules of their
// controls; row 1's controls were named before the others and follow none.
std::vector<TPrzegrodaDoOptymalizacji> Okna()
{
    // clang-format off
    return {
        {9, R::Okno, 1, "TabSheet25", "S", "CB2", "Label542", "BitBtn35",
         {}, {"GroupBox1", "Edit22", "Edit23", "StringGrid9", "StringGrid7", "StringGrid8", "Edit19", "Edit20"},
         NazwaEdycji{"Edit173"}, NazwaListy{"ComboBox3"}, {"Edit35"},
         {"TabSheet6", "GroupBox18", {{"Label207"}, {"Label208"}, {"Label217"}, {"Label209"}, {"Label210"}}, "Label197", "Label198", {}, {}, {}, "StringGrid10", "StringGrid24", 3},
         0, 8},
        {10, R::Okno, 2, "TabSheet26", "W", "CheckBox8", "Label544", "BitBtn41",
         {}, {"GroupBox41", "Edit87", "Edit88", "StringGrid19", "StringGrid17", "StringGrid18", "Edit85", "Edit86"},
         NazwaEdycji{"Edit174"}, NazwaListy{"ComboBox5"}, {"Edit38"},
         {"TabSheet7", "GroupBox46", {{"Label773"}, {"Label774"}, {"Label785"}, {"Label775"}, {"Label776"}}, "Label765", "Label766", {}, {}, {}, "StringGrid33", "StringGrid34", 3},
         1, 14},
        {11, R::Okno, 3, "TabSheet27", "N", "CheckBox14", "Label546", "BitBtn42",
         {}, {"GroupBox42", "Edit91", "Edit92", "StringGrid22", "StringGrid20", "StringGrid21", "Edit89", "Edit90"},
         NazwaEdycji{"Edit175"}, NazwaListy{"ComboBox6"}, {"Edit41"},
         {"TabSheet8", "GroupBox47", {{"Label822"}, {"Label823"}, {"Label834"}, {"Label824"}, {"Label825"}}, "Label814", "Label815", {}, {}, {}, "StringGrid35", "StringGrid36", 3},
         2, 15},
        {12, R::Okno, 4, "TabSheet28", "E", "CheckBox15", "Label548", "BitBtn43",
         {}, {"GroupBox43", "Edit95", "Edit96", "StringGrid25", "StringGrid23", "StringGrid24", "Edit93", "Edit94"},
         NazwaEdycji{"Edit176"}, NazwaListy{"ComboBox7"}, {"Edit44"},
         {"TabSheet9", "GroupBox48", {{"Label871"}, {"Label872"}, {"Label883"}, {"Label873"}, {"Label874"}}, "Label863", "Label864", {}, {}, {}, "StringGrid37", "StringGrid38", 3},
         3, 16},
        {13, R::Okno, 5, "TabSheet29", "S-W", "CheckBox16", "Label550", "BitBtn44",
         {}, {"GroupBox44", "Edit99", "Edit100", "StringGrid28", "StringGrid26", "StringGrid27", "Edit97", "Edit98"},
         NazwaEdycji{"Edit177"}, NazwaListy{"ComboBox8"}, {"Edit47"},
         {"TabSheet10", "GroupBox49", {{"Label920"}, {"Label921"}, {"Label932"}, {"Label922"}, {"Label923"}}, "Label912", "Label913", {}, {}, {}, "StringGrid39", "StringGrid40", 3},
         4, 17},
        {14, R::Okno, 6, "TabSheet30", "N-W", "CheckBox17", "Label552", "BitBtn45",
         {}, {"GroupBox45", "Edit103", "Edit104", "StringGrid31", "StringGrid29", "StringGrid30", "Edit101", "Edit102"},
         NazwaEdycji{"Edit178"}, NazwaListy{"ComboBox9"}, {"Edit50"},
         {"TabSheet11", "GroupBox50", {{"Label969"}, {"Label970"}, {"Label981"}, {"Label971"}, {"Label972"}}, "Label961", "Label962", {}, {}, {}, "StringGrid41", "StringGrid42", 3},
         5, 18},
        {15, R::Okno, 7, "TabSheet31", "N-E", "CheckBox18", "Label554", "BitBtn46",
         {}, {"GroupBox46", "Edit107", "Edit108", "StringGrid34", "StringGrid32", "StringGrid33", "Edit105", "Edit106"},
         NazwaEdycji{"Edit179"}, NazwaListy{"ComboBox10"}, {"Edit53"},
         {"TabSheet12", "GroupBox51", {{"Label1018"}, {"Label1019"}, {"Label1030"}, {"Label1020"}, {"Label1021"}}, "Label1010", "Label1011", {}, {}, {}, "StringGrid43", "StringGrid44", 3},
         6, 19},
        {16, R::Okno, 8, "TabSheet32", "S-E", "CheckBox19", "Label556", "BitBtn47",
         {}, {"GroupBox47", "Edit111", "Edit112", "StringGrid37", "StringGrid35", "StringGrid36", "Edit109", "Edit110"},
         NazwaEdycji{"Edit180"}, NazwaListy{"ComboBox11"}, {"Edit56"},
         {"TabSheet23", "GroupBox52", {{"Label1067"}, {"Label1068"}, {"Label1079"}, {"Label1069"}, {"Label1070"}}, "Label1059", "Label1060", {}, {}, {}, "StringGrid45", "StringGrid46", 3},
         7, 20},
        {17, R::Okno, 9, "TabSheet33", "9", "CheckBox26", "Label599", "BitBtn102",
         {}, {"GroupBox93", "Edit151", "Edit152", "StringGrid46", "StringGrid44", "StringGrid45", "Edit149", "Edit150"},
         NazwaEdycji{"Edit181"}, NazwaListy{"ComboBox12"}, {"Edit183"},
         {"TabSheet41", "GroupBox59", {{"Label1347"}, {"Label1348"}, {"Label1359"}, {"Label1349"}, {"Label1350"}}, "Label1339", "Label1340", {}, {}, {}, "StringGrid59", "StringGrid60", 3},
         8, 21},
        {18, R::Okno, 10, "TabSheet34", "10", "CheckBox27", "Label621", "BitBtn104",
         {}, {"GroupBox95", "Edit155", "Edit156", "StringGrid49", "StringGrid47", "StringGrid48", "Edit153", "Edit154"},
         NazwaEdycji{"Edit185"}, NazwaListy{"ComboBox13"}, {"Edit187"},
         {"TabSheet42", "GroupBox60", {{"Label1396"}, {"Label1397"}, {"Label1408"}, {"Label1398"}, {"Label1399"}}, "Label1388", "Label1389", {}, {}, {}, "StringGrid61", "StringGrid62", 3},
         9, 22},
        {19, R::Okno, 11, "TabSheet35", "11", "CheckBox28", "Label643", "BitBtn106",
         {}, {"GroupBox97", "Edit159", "Edit160", "StringGrid52", "StringGrid50", "StringGrid51", "Edit157", "Edit158"},
         NazwaEdycji{"Edit189"}, NazwaListy{"ComboBox14"}, {"Edit191"},
         {"TabSheet43", "GroupBox61", {{"Label1445"}, {"Label1446"}, {"Label1457"}, {"Label1447"}, {"Label1448"}}, "Label1437", "Label1438", {}, {}, {}, "StringGrid63", "StringGrid64", 3},
         10, 23},
        {20, R::Okno, 12, "TabSheet36", "12", "CheckBox29", "Label665", "BitBtn108",
         {}, {"GroupBox99", "Edit163", "Edit164", "StringGrid55", "StringGrid53", "StringGrid54", "Edit161", "Edit162"},
         NazwaEdycji{"Edit193"}, NazwaListy{"ComboBox15"}, {"Edit195"},
         {"TabSheet44", "GroupBox62", {{"Label1494"}, {"Label1495"}, {"Label1506"}, {"Label1496"}, {"Label1497"}}, "Label1486", "Label1487", {}, {}, {}, "StringGrid65", "StringGrid66", 3},
         11, 24},
        {21, R::Okno, 13, "TabSheet37", "13", "CheckBox30", "Label687", "BitBtn110",
         {}, {"GroupBox101", "Edit167", "Edit168", "StringGrid58", "StringGrid56", "StringGrid57", "Edit165", "Edit166"},
         NazwaEdycji{"Edit197"}, NazwaListy{"ComboBox16"}, {"Edit199"},
         {"TabSheet45", "GroupBox63", {{"Label1543"}, {"Label1544"}, {"Label1555"}, {"Label1545"}, {"Label1546"}}, "Label1535", "Label1536", {}, {}, {}, "StringGrid67", "StringGrid68", 3},
         12, 25},
        {22, R::Okno, 14, "TabSheet38", "14", "CheckBox31", "Label709", "BitBtn112",
         {}, {"GroupBox103", "Edit171", "Edit172", "StringGrid61", "StringGrid59", "StringGrid60", "Edit169", "Edit170"},
         NazwaEdycji{"Edit201"}, NazwaListy{"ComboBox17"}, {"Edit203"},
         {"TabSheet46", "GroupBox64", {{"Label1592"}, {"Label1593"}, {"Label1604"}, {"Label1594"}, {"Label1595"}}, "Label1584", "Label1585", {}, {}, {}, "StringGrid69", "StringGrid70", 3},
         13, 26},
        {23, R::Okno, 15, "TabSheet39", "15", "CheckBox32", "Label731", "BitBtn114",
         {}, {"GroupBox105", "Edit175", "Edit176", "StringGrid64", "StringGrid62", "StringGrid63", "Edit173", "Edit174"},
         NazwaEdycji{"Edit205"}, NazwaListy{"ComboBox18"}, {"Edit207"},
         {"TabSheet47", "GroupBox65", {{"Label1641"}, {"Label1642"}, {"Label1653"}, {"Label1643"}, {"Label1644"}}, "Label1633", "Label1634", {}, {}, {}, "StringGrid71", "StringGrid72", 3},
         14, 27},
        {24, R::Okno, 16, "TabSheet40", "16", "CheckBox33", "Label753", "BitBtn116",
         {}, {"GroupBox107", "Edit179", "Edit180", "StringGrid67", "StringGrid65", "StringGrid66", "Edit177", "Edit178"},
         NazwaEdycji{"Edit209"}, NazwaListy{"ComboBox19"}, {"Edit211"},
         {"TabSheet48", "GroupBox66", {{"Label1690"}, {"Label1691"}, {"Label1702"}, {"Label1692"}, {"Label1693"}}, "Label1682", "Label1683", {}, {}, {}, "StringGrid73", "StringGrid74", 3},
         15, 28},
        {25, R::Okno, 17, "TabSheet41", "17", "CheckBox34", "Label775", "BitBtn118",
         {}, {"GroupBox109", "Edit183", "Edit184", "StringGrid70", "StringGrid68", "StringGrid69", "Edit181", "Edit182"},
         NazwaEdycji{"Edit213"}, NazwaListy{"ComboBox20"}, {"Edit215"},
         {"TabSheet49", "GroupBox67", {{"Label1739"}, {"Label1740"}, {"Label1751"}, {"Label1741"}, {"Label1742"}}, "Label1731", "Label1732", {}, {}, {}, "StringGrid75", "StringGrid76", 3},
         16, 29},
        {26, R::Okno, 18, "TabSheet42", "18", "CheckBox35", "Label797", "BitBtn120",
         {}, {"GroupBox111", "Edit187", "Edit188", "StringGrid73", "StringGrid71", "StringGrid72", "Edit185", "Edit186"},
         NazwaEdycji{"Edit217"}, NazwaListy{"ComboBox21"}, {"Edit219"},
         {"TabSheet50", "GroupBox68", {{"Label1788"}, {"Label1789"}, {"Label1800"}, {"Label1790"}, {"Label1791"}}, "Label1780", "Label1781", {}, {}, {}, "StringGrid77", "StringGrid78", 3},
         17, 30},
        {27, R::Okno, 19, "TabSheet43", "19", "CheckBox36", "Label819", "BitBtn122",
         {}, {"GroupBox113", "Edit191", "Edit192", "StringGrid76", "StringGrid74", "StringGrid75", "Edit189", "Edit190"},
         NazwaEdycji{"Edit221"}, NazwaListy{"ComboBox22"}, {"Edit223"},
         {"TabSheet51", "GroupBox69", {{"Label1837"}, {"Label1838"}, {"Label1849"}, {"Label1839"}, {"Label1840"}}, "Label1829", "Label1830", {}, {}, {}, "StringGrid79", "StringGrid80", 3},
         18, 31},
        {28, R::Okno, 20, "TabSheet44", "20", "CheckBox37", "Label841", "BitBtn124",
         {}, {"GroupBox115", "Edit195", "Edit196", "StringGrid79", "StringGrid77", "StringGrid78", "Edit193", "Edit194"},
         NazwaEdycji{"Edit225"}, NazwaListy{"ComboBox23"}, {"Edit227"},
         {"TabSheet52", "GroupBox70", {{"Label1886"}, {"Label1887"}, {"Label1898"}, {"Label1888"}, {"Label1889"}}, "Label1878", "Label1879", {}, {}, {}, "StringGrid81", "StringGrid82", 3},
         19, 32},
        {29, R::Okno, 21, "TabSheet45", "21", "CheckBox38", "Label863", "BitBtn126",
         {}, {"GroupBox117", "Edit199", "Edit200", "StringGrid82", "StringGrid80", "StringGrid81", "Edit197", "Edit198"},
         NazwaEdycji{"Edit229"}, NazwaListy{"ComboBox24"}, {"Edit231"},
         {"TabSheet53", "GroupBox71", {{"Label1935"}, {"Label1936"}, {"Label1947"}, {"Label1937"}, {"Label1938"}}, "Label1927", "Label1928", {}, {}, {}, "StringGrid83", "StringGrid84", 3},
         20, 33},
        {30, R::Okno, 22, "TabSheet46", "22", "CheckBox39", "Label885", "BitBtn128",
         {}, {"GroupBox119", "Edit203", "Edit204", "StringGrid85", "StringGrid83", "StringGrid84", "Edit201", "Edit202"},
         NazwaEdycji{"Edit233"}, NazwaListy{"ComboBox25"}, {"Edit235"},
         {"TabSheet54", "GroupBox72", {{"Label1984"}, {"Label1985"}, {"Label1996"}, {"Label1986"}, {"Label1987"}}, "Label1976", "Label1977", {}, {}, {}, "StringGrid85", "StringGrid86", 3},
         21, 34},
        {31, R::Okno, 23, "TabSheet47", "23", "CheckBox40", "Label907", "BitBtn130",
         {}, {"GroupBox121", "Edit207", "Edit208", "StringGrid88", "StringGrid86", "StringGrid87", "Edit205", "Edit206"},
         NazwaEdycji{"Edit237"}, NazwaListy{"ComboBox26"}, {"Edit239"},
         {"TabSheet55", "GroupBox73", {{"Label2033"}, {"Label2034"}, {"Label2045"}, {"Label2035"}, {"Label2036"}}, "Label2025", "Label2026", {}, {}, {}, "StringGrid87", "StringGrid88", 3},
         22, 35},
        {32, R::Okno, 24, "TabSheet48", "24", "CheckBox41", "Label929", "BitBtn132",
         {}, {"GroupBox123", "Edit211", "Edit212", "StringGrid91", "StringGrid89", "StringGrid90", "Edit209", "Edit210"},
         NazwaEdycji{"Edit241"}, NazwaListy{"ComboBox27"}, {"Edit243"},
         {"TabSheet56", "GroupBox74", {{"Label2082"}, {"Label2083"}, {"Label2094"}, {"Label2084"}, {"Label2085"}}, "Label2074", "Label2075", {}, {}, {}, "StringGrid89", "StringGrid90", 3},
         23, 36},
        {33, R::Okno, 25, "TabSheet49", "25", "CheckBox42", "Label951", "BitBtn134",
         {}, {"GroupBox125", "Edit215", "Edit216", "StringGrid94", "StringGrid92", "StringGrid93", "Edit213", "Edit214"},
         NazwaEdycji{"Edit245"}, NazwaListy{"ComboBox28"}, {"Edit247"},
         {"TabSheet57", "GroupBox75", {{"Label2131"}, {"Label2132"}, {"Label2143"}, {"Label2133"}, {"Label2134"}}, "Label2123", "Label2124", {}, {}, {}, "StringGrid91", "StringGrid92", 3},
         24, 37},
        {34, R::Okno, 26, "TabSheet50", "26", "CheckBox43", "Label973", "BitBtn136",
         {}, {"GroupBox127", "Edit219", "Edit220", "StringGrid97", "StringGrid95", "StringGrid96", "Edit217", "Edit218"},
         NazwaEdycji{"Edit249"}, NazwaListy{"ComboBox29"}, {"Edit251"},
         {"TabSheet58", "GroupBox76", {{"Label2180"}, {"Label2181"}, {"Label2192"}, {"Label2182"}, {"Label2183"}}, "Label2172", "Label2173", {}, {}, {}, "StringGrid93", "StringGrid94", 3},
         25, 38},
        {35, R::Okno, 27, "TabSheet51", "27", "CheckBox44", "Label995", "BitBtn138",
         {}, {"GroupBox129", "Edit223", "Edit224", "StringGrid100", "StringGrid98", "StringGrid99", "Edit221", "Edit222"},
         NazwaEdycji{"Edit253"}, NazwaListy{"ComboBox30"}, {"Edit255"},
         {"TabSheet59", "GroupBox77", {{"Label2229"}, {"Label2230"}, {"Label2241"}, {"Label2231"}, {"Label2232"}}, "Label2221", "Label2222", {}, {}, {}, "StringGrid95", "StringGrid96", 3},
         26, 39},
        {36, R::Okno, 28, "TabSheet52", "28", "CheckBox45", "Label1017", "BitBtn140",
         {}, {"GroupBox131", "Edit227", "Edit228", "StringGrid103", "StringGrid101", "StringGrid102", "Edit225", "Edit226"},
         NazwaEdycji{"Edit257"}, NazwaListy{"ComboBox31"}, {"Edit259"},
         {"TabSheet60", "GroupBox78", {{"Label2278"}, {"Label2279"}, {"Label2290"}, {"Label2280"}, {"Label2281"}}, "Label2270", "Label2271", {}, {}, {}, "StringGrid97", "StringGrid98", 3},
         27, 40},
        {37, R::Okno, 29, "TabSheet53", "29", "CheckBox46", "Label1039", "BitBtn142",
         {}, {"GroupBox133", "Edit231", "Edit232", "StringGrid106", "StringGrid104", "StringGrid105", "Edit229", "Edit230"},
         NazwaEdycji{"Edit261"}, NazwaListy{"ComboBox32"}, {"Edit263"},
         {"TabSheet61", "GroupBox79", {{"Label2327"}, {"Label2328"}, {"Label2339"}, {"Label2329"}, {"Label2330"}}, "Label2319", "Label2320", {}, {}, {}, "StringGrid99", "StringGrid100", 3},
         28, 41},
        {38, R::Okno, 30, "TabSheet54", "30", "CheckBox47", "Label1061", "BitBtn144",
         {}, {"GroupBox135", "Edit235", "Edit236", "StringGrid109", "StringGrid107", "StringGrid108", "Edit233", "Edit234"},
         NazwaEdycji{"Edit265"}, NazwaListy{"ComboBox33"}, {"Edit267"},
         {"TabSheet62", "GroupBox80", {{"Label2376"}, {"Label2377"}, {"Label2388"}, {"Label2378"}, {"Label2379"}}, "Label2368", "Label2369", {}, {}, {}, "StringGrid101", "StringGrid102", 3},
         29, 42},
        {39, R::Okno, 31, "TabSheet55", "31", "CheckBox48", "Label1083", "BitBtn146",
         {}, {"GroupBox137", "Edit239", "Edit240", "StringGrid112", "StringGrid110", "StringGrid111", "Edit237", "Edit238"},
         NazwaEdycji{"Edit269"}, NazwaListy{"ComboBox34"}, {"Edit271"},
         {"TabSheet63", "GroupBox81", {{"Label2425"}, {"Label2426"}, {"Label2437"}, {"Label2427"}, {"Label2428"}}, "Label2417", "Label2418", {}, {}, {}, "StringGrid103", "StringGrid104", 3},
         30, 43},
        {40, R::Okno, 32, "TabSheet56", "32", "CheckBox49", "Label1105", "BitBtn148",
         {}, {"GroupBox139", "Edit243", "Edit244", "StringGrid115", "StringGrid113", "StringGrid114", "Edit241", "Edit242"},
         NazwaEdycji{"Edit273"}, NazwaListy{"ComboBox35"}, {"Edit275"},
         {"TabSheet64", "GroupBox82", {{"Label2474"}, {"Label2475"}, {"Label2486"}, {"Label2476"}, {"Label2477"}}, "Label2466", "Label2467", {}, {}, {}, "StringGrid105", "StringGrid106", 3},
         31, 44},
    };
    // clang-format on
}

std::array<TPrzegrodaDoOptymalizacji, LiczbaSlotow> ZbudujSloty()
{
    std::vector<TPrzegrodaDoOptymalizacji> sloty = Przegrody();
    for (TPrzegrodaDoOptymalizacji& okno : Okna()) sloty.push_back(std::move(okno));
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
