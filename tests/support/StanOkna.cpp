#include "support/StanOkna.h"

#include "platform/ui/Ui.h"

namespace orvik::test {

namespace {

std::string Elementy(const TStrings& elementy)
{
    std::string s;
    for (int i = 0; i < elementy.Count(); ++i) s += elementy[i] + "|";
    return s;
}

std::string StanKontrolki(const TControl& c)
{
    std::string s = std::string(c.Enabled() ? "E" : "-") + (c.Visible() ? "V" : "-");
    if (const auto* pole = dynamic_cast<const TEdit*>(&c)) s += " text=" + pole->Text();
    if (const auto* lista = dynamic_cast<const TComboBox*>(&c))
        s += " text=" + lista->Text() + " item=" + std::to_string(lista->ItemIndex()) + " items=" + Elementy(lista->Items());
    if (const auto* pole = dynamic_cast<const TCheckBox*>(&c))
        s += std::string(" checked=") + (pole->Checked() ? "1" : "0") + " caption=" + pole->Caption();
    if (const auto* etykieta = dynamic_cast<const TLabel*>(&c)) s += " caption=" + etykieta->Caption();
    if (const auto* ramka = dynamic_cast<const TGroupBox*>(&c)) s += " caption=" + ramka->Caption();
    if (const auto* panel = dynamic_cast<const TPanel*>(&c)) s += " caption=" + panel->Caption();
    if (const auto* opcje = dynamic_cast<const TRadioGroup*>(&c)) s += " item=" + std::to_string(opcje->ItemIndex());
    if (const auto* strona = dynamic_cast<const TTabSheet*>(&c))
        s += std::string(" tab=") + (strona->TabVisible() ? "1" : "0") + " caption=" + strona->Caption();
    if (const auto* pasek = dynamic_cast<const TStatusBar*>(&c)) s += " text=" + pasek->SimpleText();
    if (const auto* siatka = dynamic_cast<const TStringGrid*>(&c)) {
        s += " " + std::to_string(siatka->ColCount()) + "x" + std::to_string(siatka->RowCount()) + ":";
        for (int w = 0; w < siatka->RowCount(); ++w)
            for (int k = 0; k < siatka->ColCount(); ++k) s += siatka->Cells(k, w) + "|";
    }
    return s;
}

void Zapisz(const TWinControl& kontener, const std::string& sciezka, StanOkna& stan)
{
    for (int i = 0; i < kontener.ControlCount(); ++i) {
        const TControl* c = kontener.Controls(i);
        const std::string klucz = sciezka + "/" + (c->Name().empty() ? "#" + std::to_string(i) : c->Name());
        stan[klucz] = StanKontrolki(*c);
        if (const auto* w = dynamic_cast<const TWinControl*>(c)) Zapisz(*w, klucz, stan);
    }
}

void ZapiszMenu(const TMenuItem& pozycja, const std::string& sciezka, StanOkna& stan)
{
    const std::string klucz = sciezka + "/" + pozycja.Name();
    stan[klucz] = std::string(pozycja.Checked() ? "checked " : "") + (pozycja.Enabled() ? "E" : "-") +
                  (pozycja.Visible() ? "V " : "- ") + pozycja.Caption();
    for (int i = 0; i < pozycja.Count(); ++i) ZapiszMenu(*pozycja.Items(i), klucz, stan);
}

} // namespace

StanOkna ZapiszStan(const TForm& okno)
{
    StanOkna stan;
    stan["caption"] = okno.Caption();
    Zapisz(okno, "", stan);
    if (const TMainMenu* menu = okno.Menu())
        for (int i = 0; i < menu->Count(); ++i) ZapiszMenu(*menu->Items(i), "menu", stan);
    return stan;
}

RozniceStanow Roznice(const StanOkna& przed, const StanOkna& po)
{
    RozniceStanow roznice;
    for (const auto& [klucz, wartosc] : przed) {
        const auto it = po.find(klucz);
        const std::string inna = it == po.end() ? "(none)" : it->second;
        if (inna != wartosc) roznice[klucz] = {wartosc, inna};
    }
    for (const auto& [klucz, wartosc] : po)
        if (!przed.contains(klucz)) roznice[klucz] = {"(none)", wartosc};
    return roznice;
}

std::string OpisRoznic(const RozniceStanow& roznice)
{
    std::string opis = std::to_string(roznice.size()) + " controls differ";
    if (!roznice.empty()) {
        const auto& [klucz, wartosci] = *roznice.begin();
        opis += ", first " + klucz + " " + wartosci.first + " -> " + wartosci.second;
    }
    return opis;
}

} // namespace orvik::test
