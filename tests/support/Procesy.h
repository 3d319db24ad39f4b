#pragma once
// The processes running now, read from /proc, for tests that check what a start left behind.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace orvik::test {

// Each process's id and command line, its arguments separated by blanks. A process that ends
// while it is read is passed over or shows a shortened line: the stream's read turns that error
// into a short read, where reading through a stream buffer iterator would throw.
inline std::map<int, std::string> UruchomioneProcesy()
{
    std::map<int, std::string> procesy;
    for (const auto& wpis : std::filesystem::directory_iterator("/proc")) {
        const std::string pid = wpis.path().filename().string();
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream plik(wpis.path() / "cmdline", std::ios::binary);
        char bufor[4096];
        plik.read(bufor, sizeof bufor);
        std::string linia(bufor, static_cast<std::size_t>(plik.gcount()));
        if (linia.empty()) continue;
        std::replace(linia.begin(), linia.end(), '\0', ' ');
        procesy[std::stoi(pid)] = linia;
    }
    return procesy;
}

} // namespace orvik::test
