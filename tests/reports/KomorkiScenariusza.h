#pragma once
// What the export of the OBLICZ scenario's building (BudynekScenariusza) into a sheet whose A1
// is `naglowek` and whose L1 is 10, with the existing state's rows, puts into the cells the
// workbook's reader relies on.
#include "platform/spreadsheet/Spreadsheet.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace orvik {

// How a failed comparison shows a cell.
inline void PrintTo(const CellValue& w, std::ostream* os)
{
    switch (w.kind) {
    case CellValue::Kind::Empty: *os << "(empty)"; break;
    case CellValue::Kind::Text: *os << "text \"" << w.text << "\""; break;
    case CellValue::Kind::Number: *os << "number " << w.number; break;
    }
}

} // namespace orvik

namespace orvik::test {

inline std::vector<std::pair<std::string, CellValue>> KomorkiScenariusza(const std::string& naglowek)
{
    const auto t = [](const char* tekst) { return CellValue::ofText(tekst); };
    const auto n = [](double liczba) { return CellValue::ofNumber(liczba); };
    return {
        {"F57", t(naglowek.c_str())}, {"L57", n(11)}, {"F115", t(naglowek.c_str())}, {"L115", n(12)},
        {"F173", t(naglowek.c_str())}, {"L173", n(13)}, {"F231", t(naglowek.c_str())}, {"L231", n(14)},
        {"F289", t(naglowek.c_str())}, {"L289", n(15)},
        {"F68", t("Analiza energetyczna budynku")}, {"E73", t("Adres budynku")}, {"H73", t("Adres inwestora")},
        {"C74", t("Miejscowość")}, {"E74", t("Łódź")}, {"H74", t("Łódź")}, {"E75", {}}, {"E76", t("ul. Piotrkowska")},
        {"E77", t("12")}, {"H77", t("12")}, {"C79", t("Fax/e-mail")},
        {"C82", t("Inwestor")}, {"E82", t("Spółdzielnia Zorza")},
        {"C85", t("Data wykonania audytu")}, {"F85", t("12-12-26")}, {"F86", t("Jan Audytor")}, {"F87", t("AE/123/2026")},
        {"C88", t("Podpis wykonawcy")}, {"F88", {}},
        {"F120", t("Dane o budynku")}, {"D123", t("Liczba mieszkań")}, {"I123", t("1")}, {"I124", t("4")},
        {"I125", n(100)}, {"I126", n(310)}, {"I127", n(250)}, {"I128", n(1.24)},
        {"D130", t("ŚCIANY")}, {"D131", t("TYP")}, {"F131", t("POWIERZCHNIA [m^2]")}, {"I131", t("U [W/(m^2*K)]")},
        {"D132", t("1")}, {"G132", n(100)}, {"I132", n(0.3)}, {"D133", t("RAZEM")}, {"G133", n(100)}, {"I133", {}},
        {"D135", t("PRZEGRODY")}, {"B136", t("PRZEGRODA")}, {"H136", t("POW. [m^2]")}, {"J136", t("U [W/(m^2*K)]")},
        {"B137", t("Dach / stropodach / taras - 1")}, {"H137", n(100)}, {"J137", n(0.2)},
        {"B138", t("Strop nad piwnicą nieogrzewaną - 1")}, {"H138", n(100)}, {"J138", n(0.4)}, {"B139", {}},
        {"F178", t("Dane o budynku - okna i drzwi")}, {"C181", t("ORIENT.")}, {"K181", t("TR")},
        {"C182", t("S")}, {"D182", t("1")}, {"G182", n(10)}, {"I182", n(2)}, {"K182", n(0.7)},
        {"C183", t("RAZEM")}, {"G183", n(10)},
        {"F236", t("Sezonowe zapotrzebowanie na ciepło do ogrzewania (E)")}, {"F237", {}},
        {"B240", t("RODZAJ STRAT CIEPŁA")}, {"J240", t("STRATY [GJ]")},
        {"B241", t("Przez przenikanie - ściany zewnętrzne")}, {"J241", n(10.8)}, {"J244", n(10.1)}, {"J249", n(0)},
        {"J250", n(35.3)}, {"J251", n(16.4)}, {"B252", t("ŁĄCZNE STRATY CIEPŁA")}, {"J252", n(51.7)},
        {"J255", n(5.3)}, {"J256", n(11.4)}, {"J257", n(16.7)}, {"J259", n(36.7)}, {"J261", n(40.78)},
        {"J262", t("40,78 >= 37,40")}, {"J263", t("NIE")},
        {"F294", t("Sezonowe zapotrzebowanie na moc cieplną (Q)")}, {"B299", t("Ściany zewnętrzne")},
        {"J299", n(1.2)}, {"J308", n(0.5)}, {"J309", n(0)},
        {"B310", t("ŁĄCZNE ZAPOTRZEBOWANIE NA MOC CIEPLNĄ DLA BUDYNKU")}, {"J310", n(3.8)},
    };
}

} // namespace orvik::test
