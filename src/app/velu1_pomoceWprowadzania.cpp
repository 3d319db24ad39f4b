// What the main window does for the user while the building data are typed in: the running
// totals, the partitions' default short names, and the reference panels and information windows
// shown beside the field being edited.
#include "app/PolaDanych.h"
#include "app/velu1_pomoceWprowadzania.h"
#include "auxiliary/okna/OknoInformacji.h"
#include "auxiliary/okna/helpCieplownia.h"
#include "auxiliary/okna/helpDach.h"
#include "auxiliary/okna/helpKoBio.h"
#include "auxiliary/okna/helpKoEnEl.h"
#include "auxiliary/okna/helpKoGaz.h"
#include "auxiliary/okna/helpKoGazP.h"
#include "auxiliary/okna/helpKoKoks.h"
#include "auxiliary/okna/helpKoOlej.h"
#include "auxiliary/okna/helpKoWe.h"
#include "auxiliary/okna/helpProcZysk.h"
#include "auxiliary/okna/helpSciana.h"
#include "auxiliary/okna/helpScianyPiwnic.h"
#include "auxiliary/okna/helpStrKlim.h"
#include "auxiliary/okna/helpStrop.h"
#include "auxiliary/okna/helpWspKorWent.h"
#include "calc/NazwyOknaGlownego.h"
#include "calc/WierszePrzegrod.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/services/Services.h"
#include "platform/ui/Formularz.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ScrollBox.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvik {

using namespace velu1;

namespace {

// The areas, U values or TR values of one partition kind's rows.
std::vector<NazwaEdycji> PolaRodzaju(RodzajPrzegrody rodzaj, NazwaEdycji WierszPrzegrody::*pole)
{
    std::vector<NazwaEdycji> pola;
    for (const WierszPrzegrody& w : WierszeRodzaju(rodzaj)) pola.push_back(w.*pole);
    return pola;
}

std::vector<NazwaEdycji> WartosciU(RodzajPrzegrody rodzaj) { return PolaRodzaju(rodzaj, &WierszPrzegrody::u); }

std::vector<NazwaEdycji> WartosciTROkien()
{
    std::vector<NazwaEdycji> pola;
    for (const WierszPrzegrody& w : WierszeRodzaju(RodzajPrzegrody::Okno)) pola.push_back(*w.tr);
    return pola;
}

// The ventilation pairs: a count (or air changes) and its stream per room (or the volume).
const std::pair<NazwaEdycji, NazwaEdycji> ParyWentylacji[] = {
    {Edit73, Edit74}, {Edit75, Edit76}, {Edit77, Edit78}, {Edit79, Edit80}, {Edit86, Edit87},
};

// The sum is kept in a 32-bit float, as the totals always were.
float Dodaj(float suma, double skladnik) { return Single(suma + skladnik); }

// A running total into its field, or "błąd" and the message when an input is not a number or the
// sum is no finite float (beyond any, or the air streams of opposite infinite signs): none is a
// total the user can go on with.
void PokazSume(TEdit& wynik, const char* wzorzec, const std::function<float()>& suma, const std::string& komunikat)
{
    std::optional<std::string> tekst;
    try {
        const float wartosc = suma();
        if (std::isfinite(wartosc)) tekst = FormatFloat(wzorzec, wartosc);
    } catch (const EConvertError&) {
    }
    wynik.SetText(tekst.value_or("błąd"));
    if (!tekst) ShowMessage(" - Błąd", komunikat, MsgIcon::Warning);
}

void SumaPowierzchni(TEdit& wynik, const std::vector<TEdit*>& pola, std::vector<ZapamietanaLiczba>& liczby,
                     const std::string& komunikat)
{
    PokazSume(wynik, "0.00", [&] {
        float suma = 0;
        for (std::size_t i = 0; i < pola.size(); ++i) {
            const std::string& tekst = pola[i]->Text();
            if (!tekst.empty()) suma = Dodaj(suma, liczby[i].Z(tekst));
        }
        return suma;
    }, komunikat);
}

// Each partition's name field and the name it gets back when left blank: its number.
std::vector<std::pair<NazwaEdycji, std::string>> NazwyDomyslne()
{
    std::vector<std::pair<NazwaEdycji, std::string>> nazwy;
    for (const WierszPrzegrody& w : WierszePrzegrod())
        if (w.opis) nazwy.emplace_back(*w.opis, DomyslnyOpis(w));
    return nazwy;
}

enum class Sposob {
    Panel,
    Okno,          // an information window, shown in front of the others
    OknoZaInnymi,  // made visible where it stands
};

// What a field shows while it has the focus. The target is looked up when the field is entered
// or left: the information windows are created after the main window.
struct Pomoc {
    std::vector<NazwaPola> pola;
    std::function<TControl*()> cel;
    Sposob sposob;
    bool tylkoPodpowiedzi;
    std::function<void()> przedPokazaniem = {};
};

TForm* OknoPaliwa(int paliwo)
{
    switch (paliwo) {
    case 0: return Form17;
    case 1: return Form18;
    case 2: return Form19;
    case 3: return Form21;
    case 4: return Form22;
    case 5: return Form23;
    case 6: return Form8;
    default: return nullptr;
    }
}

std::vector<NazwaPola> PolaPomocy(const std::vector<NazwaEdycji>& nazwy) { return {nazwy.begin(), nazwy.end()}; }

std::vector<Pomoc> Pomoce(TForm& okno)
{
    auto panel = [&okno](NazwaPanelu nazwa) { return [&okno, nazwa]() -> TControl* { return Kontrolka(okno, nazwa); }; };
    return {
        {PolaPomocy(WartosciU(RodzajPrzegrody::Okno)), panel(Panel28), Sposob::Panel, false},
        {PolaPomocy(WartosciTROkien()), panel(Panel47), Sposob::Panel, false},
        {{ComboBox1}, panel(Panel95), Sposob::Panel, false},
        {{ComboBox1}, [] { return Form20; }, Sposob::OknoZaInnymi, true},
        {{Edit118}, panel(Panel207), Sposob::Panel, false},
        {{Edit119}, panel(Panel208), Sposob::Panel, false},
        {{Edit285, Edit288, Edit291}, panel(Panel520), Sposob::Panel, false},
        {{Edit107}, [] { return Form16; }, Sposob::Okno, true},
        {{Edit89}, [] { return Form24; }, Sposob::Okno, true},
        // Leaving hides the window of the fuel chosen by then.
        {{Edit102}, [&okno] { return OknoPaliwa(Kontrolka(okno, ComboBox4)->ItemIndex()); }, Sposob::Okno, true},
        {PolaPomocy(WartosciU(RodzajPrzegrody::ScianaZewnetrzna)), [] { return Form25; }, Sposob::Okno, true},
        {PolaPomocy(WartosciU(RodzajPrzegrody::Dach)), [] { return Form26; }, Sposob::Okno, false},
        {PolaPomocy(WartosciU(RodzajPrzegrody::StropNadPiwnica)), [] { return Form27; }, Sposob::Okno, false},
        {PolaPomocy(WartosciU(RodzajPrzegrody::ScianaPiwnicy)), [] { return Form43; }, Sposob::Okno, false},
        {{Edit277, Edit294}, [] { return Form40; }, Sposob::Okno, false, [] { wywolujacyPomoc = 1; }},
    };
}

TScrollBox* PrzewijanyRodzic(const TControl& kontrolka)
{
    for (TWinControl* rodzic = kontrolka.Parent(); rodzic != nullptr; rodzic = rodzic->Parent())
        if (auto* pudlo = dynamic_cast<TScrollBox*>(rodzic)) return pudlo;
    return nullptr;
}

void Pokaz(const Pomoc& pomoc, TWinControl& pole)
{
    TControl* cel = pomoc.cel();
    if (!cel) return;
    if (pomoc.przedPokazaniem) pomoc.przedPokazaniem();
    if (pomoc.sposob == Sposob::Panel) {
        cel->SetVisible(true);
        // A panel may open at the view's edge: it is scrolled into view, as far as the field
        // being typed in stays there too.
        if (TScrollBox* pudlo = PrzewijanyRodzic(*cel)) {
            pudlo->ScrollInView(*cel);
            pudlo->ScrollInView(pole);
        }
        return;
    }
    auto* okno = static_cast<TForm*>(cel);
    PokazObokPola(*okno, pole);
    if (pomoc.sposob == Sposob::Okno) okno->BringToFront();
}

// The information windows shown for the field stand beside it again.
void Przestaw(const std::vector<Pomoc>& pomoce, TWinControl& pole)
{
    for (const Pomoc& pomoc : pomoce) {
        if (pomoc.sposob == Sposob::Panel) continue;
        TControl* cel = pomoc.cel();
        if (cel && cel->Visible()) PostawObokPola(*static_cast<TForm*>(cel), pole);
    }
}

void Ukryj(const Pomoc& pomoc)
{
    if (TControl* cel = pomoc.cel()) cel->SetVisible(false);
}

} // namespace

std::vector<NazwaEdycji> PolaPowierzchniScian()
{
    return PolaRodzaju(RodzajPrzegrody::ScianaZewnetrzna, &WierszPrzegrody::pole);
}

std::vector<NazwaEdycji> PolaPowierzchniOkien() { return PolaRodzaju(RodzajPrzegrody::Okno, &WierszPrzegrody::pole); }

std::vector<NazwaEdycji> PolaWentylacji()
{
    std::vector<NazwaEdycji> pola;
    for (const auto& [ilosc, strumien] : ParyWentylacji) pola.insert(pola.end(), {ilosc, strumien});
    return pola;
}

PomoceWprowadzania::PomoceWprowadzania(TForm& okno, const TMenuItem& podpowiedzi) : okno_(okno), podpowiedzi_(podpowiedzi)
{
}

PomoceWprowadzania::Suma& PomoceWprowadzania::Znajdz(Suma& suma, NazwaEdycji wynik,
                                                     std::vector<NazwaEdycji> (*skladniki)()) const
{
    if (suma.wynik) return suma;
    for (NazwaEdycji nazwa : skladniki()) suma.skladniki.push_back(Kontrolka(okno_, nazwa));
    suma.liczby.resize(suma.skladniki.size());
    suma.wynik = Kontrolka(okno_, wynik);
    return suma;
}

void PomoceWprowadzania::SumujPowierzchnieScian()
{
    Suma& suma = Znajdz(powierzchnieScian_, Edit33, PolaPowierzchniScian);
    SumaPowierzchni(*suma.wynik, suma.skladniki, suma.liczby, "Podałeś błędną wartość pola powierzchni!");
}

void PomoceWprowadzania::SumujPowierzchnieOkien()
{
    Suma& suma = Znajdz(powierzchnieOkien_, Edit58, PolaPowierzchniOkien);
    SumaPowierzchni(*suma.wynik, suma.skladniki, suma.liczby, "Błędna wielkość pola powierzchni!");
}

void PomoceWprowadzania::SumujStrumienPowietrza()
{
    Suma& pary = Znajdz(strumienPowietrza_, Edit117, PolaWentylacji);
    PokazSume(*pary.wynik, "0", [&pary] {
        float suma = 0;
        for (std::size_t i = 0; i + 1 < pary.skladniki.size(); i += 2) {
            const std::string& a = pary.skladniki[i]->Text();
            const std::string& b = pary.skladniki[i + 1]->Text();
            if (!a.empty() && !b.empty()) suma = Dodaj(suma, pary.liczby[i].Z(a) * pary.liczby[i + 1].Z(b));
        }
        return suma;
    }, "Podałeś złe dane!");
}

void PomoceWprowadzania::Podlacz()
{
    for (const auto& [nazwa, domyslna] : NazwyDomyslne()) {
        TEdit* pole = Kontrolka(okno_, nazwa);
        pole->OnExit = [pole, domyslna] {
            if (OpisPusty(pole->Text())) pole->SetText(domyslna);
        };
    }

    // A field may show more than one thing (the climate zones' panel and map).
    std::vector<std::pair<NazwaPola, std::vector<Pomoc>>> pomocePol;
    for (const Pomoc& pomoc : Pomoce(okno_))
        for (NazwaPola pole : pomoc.pola) {
            auto dane = std::find_if(pomocePol.begin(), pomocePol.end(), [pole](const auto& p) { return p.first == pole; });
            if (dane == pomocePol.end()) dane = pomocePol.insert(pomocePol.end(), {pole, {}});
            dane->second.push_back(pomoc);
        }
    for (const auto& [nazwa, pomoce] : pomocePol) {
        auto* pole = Kontrolka<TWinControl>(okno_, nazwa);
        pole->OnEnter = [this, pole, pomoce] {
            for (const Pomoc& pomoc : pomoce)
                if (!pomoc.tylkoPodpowiedzi || podpowiedzi_.Checked()) Pokaz(pomoc, *pole);
            przestaw_ = [pole, pomoce] { Przestaw(pomoce, *pole); };
        };
        pole->OnExit = [this, pomoce] {
            przestaw_ = nullptr;
            for (const Pomoc& pomoc : pomoce) Ukryj(pomoc);
        };
        // As the form scrolls, the windows follow the field.
        if (TScrollBox* pudlo = PrzewijanyRodzic(*pole); pudlo && !pudlo->OnScroll)
            pudlo->OnScroll = [this] {
                if (przestaw_) przestaw_();
            };
    }
}

} // namespace orvik
