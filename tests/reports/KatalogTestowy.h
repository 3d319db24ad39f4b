#pragma once
// A fresh temporary folder standing in for the program's directory while a test runs: files
// written and read back byte for byte; the previous directory comes back and the folder goes
// at the end.
#include "platform/services/Program.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace orvik::test {

class KatalogTestowy {
public:
    explicit KatalogTestowy(const std::string& nazwa)
        : dawny_(katalogProgramu),
          folder(std::filesystem::temp_directory_path() / ("orvik-" + nazwa + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        katalogProgramu = folder.string();
    }
    ~KatalogTestowy()
    {
        katalogProgramu = dawny_;
        std::error_code blad;
        std::filesystem::remove_all(folder, blad);
    }
    KatalogTestowy(const KatalogTestowy&) = delete;
    KatalogTestowy& operator=(const KatalogTestowy&) = delete;

    void zapisz(const std::string& nazwa, const std::string& bajty) const
    {
        std::ofstream(folder / nazwa, std::ios::binary) << bajty;
    }
    std::string czytaj(const std::string& nazwa) const
    {
        std::ifstream plik(folder / nazwa, std::ios::binary);
        return {std::istreambuf_iterator<char>(plik), std::istreambuf_iterator<char>()};
    }

private:
    std::string dawny_;

public:
    const std::filesystem::path folder;
};

} // namespace orvik::test
