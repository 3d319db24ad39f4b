#include "project/KodekProjektu.h"

#include <stdexcept>

namespace orvik {

RecordBuffer ZakodujProjekt(const WartosciProjektu& wartosci)
{
    const auto& pola = PolaProjektu();
    if (wartosci.size() != pola.size()) throw std::invalid_argument("one value per project field expected");
    RecordBuffer rekord(RozmiarProjektu);
    for (std::size_t i = 0; i < pola.size(); ++i) {
        const PoleProjektu& p = pola[i];
        const WartoscPola& w = wartosci[i];
        switch (p.typ) {
        case TypPola::S: rekord.putString(p.offset, p.pojemnosc, std::get<std::string>(w)); break;
        case TypPola::I8: rekord.putI8(p.offset, std::get<std::int32_t>(w)); break;
        case TypPola::U8: rekord.putBool(p.offset, std::get<bool>(w)); break;
        case TypPola::I32: rekord.putI32(p.offset, std::get<std::int32_t>(w)); break;
        }
    }
    return rekord;
}

WartosciProjektu OdkodujProjekt(const RecordBuffer& rekord)
{
    if (rekord.size() != RozmiarProjektu) throw std::invalid_argument("a project record is 92500 bytes");
    WartosciProjektu wartosci;
    wartosci.reserve(PolaProjektu().size());
    for (const PoleProjektu& p : PolaProjektu()) {
        switch (p.typ) {
        case TypPola::S:
            rekord.getString(p.offset, p.pojemnosc, std::get<std::string>(wartosci.emplace_back(std::in_place_type<std::string>)));
            break;
        case TypPola::I8: wartosci.emplace_back(std::int32_t{rekord.getI8(p.offset)}); break;
        case TypPola::U8: {
            const std::uint8_t bajt = rekord.getU8(p.offset);
            wartosci.emplace_back(p.regula == RegulaBajtu::TylkoJeden ? bajt == 1 : bajt != 0);
            break;
        }
        case TypPola::I32: wartosci.emplace_back(rekord.getI32(p.offset)); break;
        }
    }
    return wartosci;
}

} // namespace orvik
