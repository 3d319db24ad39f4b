#include "calc/DaneObliczen.h"

#include <gtest/gtest.h>

#include <map>

using namespace orvik;

namespace {

// Where the project record keeps each field; the snapshot is the same layout 11 bytes earlier.
constexpr std::size_t projectBase = 11;

// Tags every text with a distinct name and returns where the visitor says each one lies.
std::map<const std::string*, std::size_t> tagAll(TDaneObliczen& dane)
{
    std::map<const std::string*, std::size_t> offsets;
    int n = 0;
    dane.visit(Overloaded{
        [&](std::string& field, std::size_t capacity, std::size_t offset) {
            field = "#" + std::to_string(n++) + "ąż" + std::string(capacity, 'x');
            offsets[&field] = offset;
        },
        [&](std::uint8_t& field, std::size_t) { field = static_cast<std::uint8_t>(n++); },
    });
    return offsets;
}

TEST(DaneObliczen, FieldsLieAtTheirProjectRecordOffsets)
{
    TDaneObliczen dane;
    auto offsets = tagAll(dane);
    const std::pair<const std::string*, std::size_t> expected[] = {
        {&dane.nazwiskoProjektanta, 11},    {&dane.dataAudytu, 213},           {&dane.miejscowoscBudynku, 415},
        {&dane.faksEmailInwestora, 1526},   {&dane.liczbaMieszkan, 1627},      {&dane.kubaturaOgrzewana, 1780},
        {&dane.scianaZewnPole[0], 1831},    {&dane.scianaZewnU[0], 1882},      {&dane.scianaZewnPole[7], 1831 + 102 * 7},
        {&dane.scianaZewnU[7], 1882 + 102 * 7}, {&dane.scianyZewnPoleRazem, 2647}, {&dane.oknoPole[0], 2698},
        {&dane.oknoU[0], 2749},             {&dane.oknoTR[0], 2800},           {&dane.oknoTR[31], 2800 + 153 * 31},
        {&dane.oknaPoleRazem, 7594},        {&dane.temperaturaZewnPoddasza, 7645}, {&dane.dachPole[0], 7747},
        {&dane.dachU[0], 7798},             {&dane.stropNadPiwnicaU[0], 7900}, {&dane.podlogaStrefa2U, 8206},
        {&dane.stropNadPrzejazdemU, 8410},  {&dane.wymianaNaKorytarz, 8818},  {&dane.iloscWymian, 8869},
        {&dane.strumienPowietrza, 8971},    {&dane.temperaturaWewn, 9124},     {&dane.nazwaStacji, 9226},
        {&dane.zyskiCieplaProcent, 9277},   {&dane.dachU[1], 9360},            {&dane.dachPole[1], 9513},
        {&dane.dachPole[3], 9615},          {&dane.stropNadPiwnicaU[1], 9666}, {&dane.scianaOddzielajacaPole[1], 9819},
        {&dane.scianaPiwnicyPole[1], 9870}, {&dane.scianaPiwnicyU[2], 10023}, {&dane.dachOpis[0], 10074},
        {&dane.scianaPiwnicyOpis[2], 10184}, {&dane.temperaturaMiesiaca[0], 10195},
        {&dane.dniOgrzewaniaMiesiaca[0], 10206}, {&dane.temperaturaMiesiaca[11], 10195 + 22 * 11},
        {&dane.oplataStalaZaMoc, 10461},    {&dane.kosztJednostkowyCieplownia, 10566}, {&dane.zuzycieCiepla, 10629},
        {&dane.kosztKotlowni[0], 10671},    {&dane.kosztKotlowni[6], 10797},  {&dane.rzeczywisteKosztyCiepla, 10818},
    };
    for (const auto& [field, recordOffset] : expected) EXPECT_EQ(offsets.at(field) + projectBase, recordOffset);
}

TEST(DaneObliczen, CountsCapacitiesAndSize)
{
    std::map<std::size_t, int> textsByCapacity;
    int bytes = 0;
    std::size_t end = 0;
    TDaneObliczen dane;
    dane.visit(Overloaded{
        [&](std::string&, std::size_t capacity, std::size_t offset) {
            ++textsByCapacity[capacity];
            end = offset + capacity + 1;
        },
        [&](std::uint8_t&, std::size_t offset) {
            ++bytes;
            end = offset + 1;
        },
    });
    // 16 + 165 + 18 written texts; 11 descriptions and 24 station cells reserved at capacity 10;
    // 9 written bytes and 32 reserved orientations.
    EXPECT_EQ(textsByCapacity, (std::map<std::size_t, int>{{10, 35}, {20, 18}, {50, 165}, {100, 16}}));
    EXPECT_EQ(bytes, 9 + 32);
    EXPECT_EQ(end, TDaneObliczen::Rozmiar);
}

TEST(DaneObliczen, SerialisesEveryFieldAtItsOffsetAndBack)
{
    TDaneObliczen dane;
    auto offsets = tagAll(dane);
    dane.typPaliwa = 255;
    RecordBuffer record(projectBase + TDaneObliczen::Rozmiar);
    dane.zapisz(record, projectBase);

    // Each stored text is the tag cut to its capacity, at its offset.
    EXPECT_EQ(record.getString(projectBase + offsets.at(&dane.kubaturaOgrzewana), 50).substr(0, 1), "#");
    EXPECT_EQ(record.getU8(10460), 255);
    EXPECT_EQ(record.getU8(10), 0); // the reserved head stays zero

    TDaneObliczen back = TDaneObliczen::wczytaj(record, projectBase);
    dane.przytnij();
    EXPECT_EQ(back.nazwiskoProjektanta, dane.nazwiskoProjektanta);
    EXPECT_EQ(back.oknoTR[31], dane.oknoTR[31]);
    EXPECT_EQ(back.kosztZmienny, dane.kosztZmienny);
    EXPECT_EQ(back.scianaPiwnicyOpis[2], dane.scianaPiwnicyOpis[2]);
    EXPECT_EQ(back.typPaliwa, 255);
}

TEST(DaneObliczen, TextsAreCutToTheirCapacityInCharacters)
{
    TDaneObliczen dane;
    dane.ulicaBudynku = std::string(60, 'u');
    dane.scianaZewnPole[0] = std::string(60, '1');
    dane.nazwaStacji = std::string(55, 'x') + "ż";
    dane.przytnij();
    EXPECT_EQ(dane.ulicaBudynku.size(), 60u);
    EXPECT_EQ(dane.scianaZewnPole[0], std::string(50, '1'));
    EXPECT_EQ(dane.nazwaStacji, std::string(50, 'x'));
}

} // namespace
