#include "app/PolaFormy.h"

#include "app/Kontrolki.h"
#include "platform/ui/Ui.h"

#include <stdexcept>

namespace orvik {

namespace {

[[noreturn]] void ZlyRodzaj(const TForm& forma, const std::string& nazwa, const char* co)
{
    throw std::logic_error(forma.Name() + "." + nazwa + " has no " + co);
}

} // namespace

std::string PolaFormy::tekst(const std::string& nazwa) const
{
    TComponent* c = forma().FindComponent(nazwa);
    if (auto* pole = dynamic_cast<TEdit*>(c)) return pole->Text();
    if (auto* lista = dynamic_cast<TComboBox*>(c)) return lista->Text();
    if (auto* etykieta = dynamic_cast<TLabel*>(c)) return etykieta->Caption();
    ZlyRodzaj(forma(), nazwa, "text");
}

void PolaFormy::ustawTekst(const std::string& nazwa, const std::string& tekst)
{
    TComponent* c = forma().FindComponent(nazwa);
    if (auto* pole = dynamic_cast<TEdit*>(c)) return pole->SetText(tekst);
    if (auto* lista = dynamic_cast<TComboBox*>(c)) return lista->SetText(tekst);
    if (auto* etykieta = dynamic_cast<TLabel*>(c)) return etykieta->SetCaption(tekst);
    ZlyRodzaj(forma(), nazwa, "text");
}

int PolaFormy::indeks(const std::string& nazwa) const
{
    TComponent* c = forma().FindComponent(nazwa);
    if (auto* lista = dynamic_cast<TComboBox*>(c)) return lista->ItemIndex();
    if (auto* opcje = dynamic_cast<TRadioGroup*>(c)) return opcje->ItemIndex();
    ZlyRodzaj(forma(), nazwa, "item index");
}

bool PolaFormy::zaznaczony(const std::string& nazwa) const
{
    TComponent* c = forma().FindComponent(nazwa);
    if (auto* pole = dynamic_cast<TCheckBox*>(c)) return pole->Checked();
    if (auto* pozycja = dynamic_cast<TMenuItem*>(c)) return pozycja->Checked();
    ZlyRodzaj(forma(), nazwa, "check mark");
}

std::string PolaFormy::komorka(const std::string& siatka, int kolumna, int wiersz) const
{
    return Kontrolka<TStringGrid>(forma(), siatka)->Cells(kolumna, wiersz);
}

void PolaFormy::ustawKomorke(const std::string& siatka, int kolumna, int wiersz, const std::string& tekst)
{
    Kontrolka<TStringGrid>(forma(), siatka)->SetCells(kolumna, wiersz, tekst);
}

int PolaFormy::biezacyWiersz(const std::string& siatka) const
{
    return Kontrolka<TStringGrid>(forma(), siatka)->Row();
}

void PolaFormy::ustawBiezacyWiersz(const std::string& siatka, int wiersz)
{
    Kontrolka<TStringGrid>(forma(), siatka)->SetRow(wiersz);
}

bool PolaFormy::widoczny(const std::string& nazwa) const
{
    if (auto* strona = dynamic_cast<TTabSheet*>(forma().FindComponent(nazwa))) return strona->TabVisible();
    return Kontrolka<TControl>(forma(), nazwa)->Visible();
}

void PolaFormy::ustawWidoczny(const std::string& nazwa, bool widoczny)
{
    if (auto* strona = dynamic_cast<TTabSheet*>(forma().FindComponent(nazwa))) return strona->SetTabVisible(widoczny);
    Kontrolka<TControl>(forma(), nazwa)->SetVisible(widoczny);
}

void PolaFormy::ustawKolorCzcionki(const std::string& nazwa, Kolor kolor)
{
    // Both note colours as 0x00BBGGRR.
    Kontrolka<TControl>(forma(), nazwa)->Font().SetColor(kolor);
}

void PolaFormy::ustawLewo(const std::string& nazwa, int piksele)
{
    Kontrolka<TControl>(forma(), nazwa)->SetLeft(piksele);
}

} // namespace orvik
