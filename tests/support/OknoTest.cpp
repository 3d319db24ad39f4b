#include "support/OknoTest.h"

#include "app/PolaFormy.h"
#include "app/PolaPrzyjmujace.h"
#include "app/velu1.h"
#include "auxiliary/okna/helpWspKorWent.h"
#include "auxiliary/okna/velu10.h"
#include "optim/okna/velu15.h"
#include "optim/okna/velu5.h"
#include "platform/services/Program.h"
#include "platform/ui/Application.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace orvik::test {

void OknoTest::SetUp()
{
    UiTest::SetUp();
    folder = std::filesystem::temp_directory_path() / ("orvik-okno-" + std::to_string(::getpid()));
    katalog = folder / "dane";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(katalog);
    std::filesystem::create_directories(folder / "wysylane");
    // An installation ships its catalogues; empty here, so each test writes its own.
    for (const char* katalogWysylany : {"Temp.dta", "MatDoc.dta"})
        std::ofstream(folder / "wysylane" / katalogWysylany, std::ios::binary);
    ::setenv("ORVIK_DATA_DIR", katalog.c_str(), 1);
    ::setenv("ORVIK_SHIPPED_DATA", (folder / "wysylane").c_str(), 1);
    katalogProgramu = katalog.string();
}

void OknoTest::TearDown()
{
    UiTest::TearDown();
    Form1 = nullptr;
    Form5 = nullptr;
    Form10 = nullptr;
    Form15 = nullptr;
    Form40 = nullptr;
    katalogProgramu.clear();
    ::unsetenv("ORVIK_DATA_DIR");
    ::unsetenv("ORVIK_SHIPPED_DATA");
    std::filesystem::remove_all(folder);
}

TForm1& OknoTest::UtworzOknoGlowne()
{
    Form1 = Application->CreateForm<TForm1>();
    return *Form1;
}

void OknoTest::UtworzOknaObliczenia(TForm1& okno)
{
    Form5 = Application->CreateForm<TForm5>();
    Form15 = Application->CreateForm<TForm15>();
    Form10 = Application->CreateForm<TForm10>(PolaPrzyjmujaceOknaGlownego(okno), PolaPrzyjmujaceWentylacjiPo(*Form15));
    Form40 = Application->CreateForm<TForm40>();
}

void OknoTest::WpiszMalyBudynek(TForm1& okno)
{
    using namespace velu1;
    const std::pair<NazwaEdycji, const char*> pola[] = {
        {Edit13, "1"},    {Edit14, "4"},   {Edit15, "100"}, {Edit16, "250"}, {Edit83, "20"},
        {Edit17, "100"},  {Edit18, "0,3"}, {Edit34, "10"},  {Edit35, "2,0"}, {Edit36, "0,7"},
        {Edit118, "-10"}, {Edit119, "5"},  {Edit59, "100"}, {Edit60, "0,2"}, {Edit61, "100"},
        {Edit62, "0,4"},  {Edit73, "1"},   {Edit75, "1"},   {Edit82, "200"},
    };
    for (const auto& [nazwa, tekst] : pola) okno.Edyta(nazwa)->SetText(tekst);
    okno.Lista(ComboBox1)->SetText("-20");
    okno.Lista(ComboBox2)->SetText("Testowa");
    for (int m = 0; m < 12; ++m) {
        const bool sezon = m < 3 || m > 8;
        okno.Siatka(StringGrid1)->SetCells(m, 0, "0,0");
        okno.Siatka(StringGrid1)->SetCells(m, 1, sezon ? "30" : "0");
    }
}

void OknoTest::WpiszWPole(const TForm1& okno, const std::string& nazwa, const std::string& tekst)
{
    TComponent* pole = okno.FindComponent(nazwa);
    if (auto* edycja = dynamic_cast<TEdit*>(pole)) edycja->SetText(tekst);
    else if (auto* lista = dynamic_cast<TComboBox*>(pole)) lista->SetText(tekst);
    else throw std::logic_error("the main window has no field " + nazwa);
}

void OknoTest::Zapisz(const std::string& nazwa, const std::string& tresc) const
{
    std::ofstream(katalog / nazwa, std::ios::binary) << tresc;
}

} // namespace orvik::test
