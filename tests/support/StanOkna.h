#pragma once
// Everything a user could see of a window, control by control: texts, captions, cells, checks,
// items, enabled, visible, tab visibility, and the menu's marks. Two states of one window compare
// as maps, so a test names the controls that differ rather than the first one.
#include <map>
#include <string>

namespace orvik {
class TForm;
}

namespace orvik::test {

// Key: the control's path of names from the form ("PageControl1/TabSheet1/Edit17"; an unnamed
// control by its place, "#3"); value: its state as one line.
using StanOkna = std::map<std::string, std::string>;

StanOkna ZapiszStan(const TForm& okno);

// The keys whose values differ, or that only one state has, each with both values.
using RozniceStanow = std::map<std::string, std::pair<std::string, std::string>>;
RozniceStanow Roznice(const StanOkna& przed, const StanOkna& po);

// For a failed expectation: how many controls differ, and the first of them with both values.
std::string OpisRoznic(const RozniceStanow& roznice);

} // namespace orvik::test
