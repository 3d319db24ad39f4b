#include "support/Etykiety.h"

namespace orvik::test {

std::string Grupa(const TControl* c)
{
    for (const TWinControl* p = c->Parent(); p != nullptr; p = p->Parent()) {
        if (auto* ramka = dynamic_cast<const TGroupBox*>(p)) return ramka->Caption();
        if (auto* opcje = dynamic_cast<const TRadioGroup*>(p)) return opcje->Caption();
    }
    return "";
}

bool EtykietaObok(const TControl* c, int gora, int wysokosc, const std::string& tekst, bool przed)
{
    const TWinControl* rodzic = c->Parent();
    for (int i = 0; i < rodzic->ControlCount(); ++i) {
        auto* etykieta = dynamic_cast<const TLabel*>(rodzic->Controls(i));
        if (etykieta == nullptr || etykieta->Caption() != tekst) continue;
        const int srodek = etykieta->Top() + etykieta->Height() / 2;
        if (srodek < gora || srodek > gora + wysokosc) continue;
        if (przed ? etykieta->Left() + etykieta->Width() <= c->Left() : etykieta->Left() >= c->Left() + c->Width())
            return true;
    }
    return false;
}

bool EtykietaObok(const TControl* c, const std::string& tekst, bool przed)
{
    return EtykietaObok(c, c->Top(), c->Height(), tekst, przed);
}

bool EtykietaNad(const TControl* c, const std::string& tekst)
{
    const TWinControl* rodzic = c->Parent();
    for (int i = 0; i < rodzic->ControlCount(); ++i) {
        auto* etykieta = dynamic_cast<const TLabel*>(rodzic->Controls(i));
        if (etykieta == nullptr || etykieta->Caption() != tekst) continue;
        const bool nad = etykieta->Top() + etykieta->Height() <= c->Top();
        const bool nadKolumna =
            etykieta->Left() < c->Left() + c->Width() && etykieta->Left() + etykieta->Width() > c->Left();
        if (nad && nadKolumna) return true;
    }
    return false;
}

bool ZawieraEtykiete(const TWinControl* w, const std::string& tekst)
{
    for (int i = 0; i < w->ControlCount(); ++i) {
        const TControl* c = w->Controls(i);
        if (auto* etykieta = dynamic_cast<const TLabel*>(c); etykieta && etykieta->Caption() == tekst) return true;
        if (auto* kontener = dynamic_cast<const TWinControl*>(c); kontener && ZawieraEtykiete(kontener, tekst)) return true;
    }
    return false;
}

} // namespace orvik::test
