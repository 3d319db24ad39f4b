#pragma once
// What the whole program shares beyond its windows.
#include <string>
#include <vector>

namespace orvik {

// The program's directory: the user's copy of the shipped data; every catalogue, table and
// settings file lies in it.
extern std::string katalogProgramu;

// The program's command-line arguments after its own name.
extern std::vector<std::string> argumentyProgramu;

// The path of a file in the program's directory.
std::string PlikProgramu(const std::string& nazwa);

} // namespace orvik
