#pragma once
// What the tests of the auxiliary calculations share: the message boxes shown, recorded by the
// scripted message service; a folder of their own for files; a table row as one list.
#include "auxiliary/dane/TabelaTekstow.h"
#include "platform/services/ScriptedServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace orvik {

inline std::vector<std::string> Wiersz(const TTabela& tabela, int wiersz)
{
    std::vector<std::string> komorki;
    for (int k = 0; k < tabela.ColCount(); ++k) komorki.push_back(tabela.Cells(k, wiersz));
    return komorki;
}

class KomunikatyTest : public ::testing::Test {
protected:
    void SetUp() override { komunikaty = InstallScriptedServices().messages; }

    // "caption | text" of every box shown since the last call.
    std::vector<std::string> pokazane()
    {
        std::vector<std::string> wynik;
        for (const auto& k : komunikaty->takeShown()) wynik.push_back(k.caption + " | " + k.text);
        return wynik;
    }

    ScriptedMessageService* komunikaty = nullptr;
};

// A test of a project file, in an empty folder removed afterwards.
class PlikiTest : public KomunikatyTest {
protected:
    void SetUp() override
    {
        KomunikatyTest::SetUp();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path()
                 / ("orvik-" + std::string(test->test_suite_name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

} // namespace orvik
