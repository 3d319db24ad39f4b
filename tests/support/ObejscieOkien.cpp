#include "support/ObejscieOkien.h"

#include "auxiliary/okna/kalkPow.h"
#include "calc/PrzegrodyDoOptymalizacji.h"
#include "optim/okna/velu5.h"
#include "platform/ui/Application.h"
#include "platform/ui/Formularz.h"
#include "platform/ui/Guard.h"

#include <set>
#include <vector>

namespace orvik::test {
namespace {

void ZbierzStrony(const TWinControl& kontener, std::vector<TPageControl*>& strony)
{
    for (int i = 0; i < kontener.ControlCount(); ++i) {
        auto* dziecko = dynamic_cast<TWinControl*>(kontener.Controls(i));
        if (!dziecko) continue;
        if (auto* s = dynamic_cast<TPageControl*>(dziecko)) strony.push_back(s);
        ZbierzStrony(*dziecko, strony);
    }
}

void ZbierzKontrolki(const TWinControl& kontener, std::vector<TControl*>& kontrolki)
{
    for (int i = 0; i < kontener.ControlCount(); ++i) {
        TControl* dziecko = kontener.Controls(i);
        kontrolki.push_back(dziecko);
        if (auto* w = dynamic_cast<TWinControl*>(dziecko)) ZbierzKontrolki(*w, kontrolki);
    }
}

// The pages holding the control become active, outermost first.
void Odslon(TControl& kontrolka)
{
    std::vector<TTabSheet*> droga;
    for (TWinControl* p = kontrolka.Parent(); p; p = p->Parent())
        if (auto* strona = dynamic_cast<TTabSheet*>(p)) droga.push_back(strona);
    for (auto s = droga.rbegin(); s != droga.rend(); ++s) (*s)->PageControl()->SetActivePage(*s);
}

void Pokaz(TForm& okno, const std::string& nazwa, const Widok& widok)
{
    Application->ProcessMessages();
    widok(okno, nazwa);
}

// Every page of every page control, each one made active in turn.
void Strony(TForm& okno, const std::string& przedrostek, const Widok& widok)
{
    std::vector<TPageControl*> strony;
    ZbierzStrony(okno, strony);
    for (TPageControl* s : strony) {
        for (int i = 0; i < s->PageCount(); ++i) {
            Guarded([s, i] {
                Odslon(*s);
                s->SetActivePageIndex(i);
            });
            Pokaz(okno, przedrostek + s->Name() + "_" + s->Pages(i)->Name(), widok);
        }
    }
}

// Each field that shows something of its window while it has the focus (a reference panel) is
// entered in turn; a view is taken where that brings up a control no field before it did.
void PolaZPomoca(TForm& okno, const Widok& widok)
{
    std::vector<TControl*> kontrolki;
    ZbierzKontrolki(okno, kontrolki);
    std::set<const TControl*> pokazane;
    for (TControl* kontrolka : kontrolki) {
        auto* pole = dynamic_cast<TWinControl*>(kontrolka);
        if (!pole || !pole->OnEnter) continue;
        Guarded([pole] { Odslon(*pole); });
        if (!pole->CanFocus()) continue;
        std::vector<const TControl*> ukryte;
        for (const TControl* k : kontrolki)
            if (!k->Visible()) ukryte.push_back(k);
        Guarded([pole] { pole->SetFocus(); });
        bool nowe = false;
        for (const TControl* k : ukryte)
            if (k->Visible() && pokazane.insert(k).second) nowe = true;
        if (nowe) Pokaz(okno, okno.Name() + "_pomoc_" + pole->Name(), widok);
    }
}

// Every page of the optimisation window again, each one's standard parameters inserted.
void ParametryStandardowe(TForm5& okno, const Widok& widok)
{
    for (const TPrzegrodaDoOptymalizacji& s : PrzegrodyDoOptymalizacji()) {
        Guarded([&okno, &s] {
            TCheckBox* wybor = Kontrolka(okno, s.poleWyboru);
            Odslon(*wybor);
            wybor->SetChecked(true);
            Kontrolka(okno, s.przyciskStandardowy)->Click();
        });
    }
    Strony(okno, okno.Name() + "_standardowe_", widok);
}

// The estimator with each building picture chosen and each of its building types.
void TypyBudynkow(TForm100& okno, const Widok& widok)
{
    for (std::size_t i = 0; i < kalkPow::Obrazki.size(); ++i) {
        Guarded([&okno, i] { Kontrolka(okno, kalkPow::Obrazki[i].obraz)->OnClick(); });
        TComboBox* typy = Kontrolka(okno, kalkPow::ComboBox1);
        for (int t = 0; t < typy->Items().Count(); ++t) {
            Guarded([typy, t] { typy->SetItemIndex(t); });
            Pokaz(okno, okno.Name() + "_budynek" + std::to_string(i + 1) + "_typ" + std::to_string(t + 1), widok);
        }
    }
}

} // namespace

void ObejdzOkna(const Widok& widok)
{
    TForm* glowne = Application->MainForm();
    Guarded([glowne] { glowne->Show(); });
    const std::vector<TForm*> okna = Application->Forms();
    for (TForm* okno : okna) {
        Guarded([okno] { okno->Show(); });
        if (!okno->Visible()) continue;
        // What ShowModal runs as it opens the window: its fields are ready for the focus after it.
        if (okno != glowne && okno->OnActivate) Guarded([okno] { okno->OnActivate(); });
        Pokaz(*okno, okno->Name(), widok);
        Strony(*okno, okno->Name() + "_", widok);
        if (okno == Form5) ParametryStandardowe(*Form5, widok);
        if (okno == Form100) TypyBudynkow(*Form100, widok);
        PolaZPomoca(*okno, widok);
        if (okno != glowne) Guarded([okno] { okno->Hide(); });
    }
}

} // namespace orvik::test
