#include "calc/DaneObliczen.h"

#include "platform/base/Utf8.h"


namespace orvik {

TDaneObliczen daneObliczen;

void TDaneObliczen::przytnij()
{
    visit(Overloaded{
        [](std::string& field, std::size_t capacity, std::size_t) { field = Utf8Left(field, capacity); },
        [](std::uint8_t&, std::size_t) {},
    });
}

void TDaneObliczen::zapisz(RecordBuffer& record, std::size_t base) const
{
    visit(Overloaded{
        [&](std::string& field, std::size_t capacity, std::size_t offset) { record.putString(base + offset, capacity, field); },
        [&](std::uint8_t& field, std::size_t offset) { record.putU8(base + offset, field); },
    });
}

TDaneObliczen TDaneObliczen::wczytaj(const RecordBuffer& record, std::size_t base)
{
    TDaneObliczen dane;
    dane.visit(Overloaded{
        [&](std::string& field, std::size_t capacity, std::size_t offset) { field = record.getString(base + offset, capacity); },
        [&](std::uint8_t& field, std::size_t offset) { field = record.getU8(base + offset); },
    });
    return dane;
}

} // namespace orvik
