#include "app/OknaProgramu.h"

#include "platform/ui/Ui.h"

#include <stdexcept>

namespace orvik {

namespace {

[[noreturn]] void ZlyRodzaj(const TForm& okno, const std::string& nazwa, const char* co)
{
    throw std::logic_error(okno.Name() + "." + nazwa + " has no " + co);
}

template <class T> T* Jako(TComponent* c, const TForm& okno, const std::string& nazwa, const char* co)
{
    if (auto* k = dynamic_cast<T*>(c)) return k;
    ZlyRodzaj(okno, nazwa, co);
}

bool Tekstowa(TComponent* c)
{
    return dynamic_cast<TEdit*>(c) || dynamic_cast<TComboBox*>(c) || dynamic_cast<TLabel*>(c);
}

} // namespace

TForm& OknaProgramu::okno(Forma forma) const
{
    switch (forma) {
    case Forma::Form1: return form1_;
    case Forma::Form5: return form5_;
    case Forma::Form15: break;
    }
    return form15_;
}

TComponent* OknaProgramu::znajdz(Forma forma, const std::string& nazwa) const { return okno(forma).FindComponent(nazwa); }

std::string OknaProgramu::tekst(Forma forma, const std::string& nazwa) const
{
    TComponent* c = znajdz(forma, nazwa);
    if (auto* pole = dynamic_cast<TEdit*>(c)) return pole->Text();
    if (auto* lista = dynamic_cast<TComboBox*>(c)) return lista->Text();
    if (auto* etykieta = dynamic_cast<TLabel*>(c)) return etykieta->Caption();
    ZlyRodzaj(okno(forma), nazwa, "text");
}

void OknaProgramu::ustawTekst(Forma forma, const std::string& nazwa, const std::string& tekst) const
{
    TComponent* c = znajdz(forma, nazwa);
    if (auto* pole = dynamic_cast<TEdit*>(c)) return pole->SetText(tekst);
    if (auto* lista = dynamic_cast<TComboBox*>(c)) return lista->SetText(tekst);
    if (auto* etykieta = dynamic_cast<TLabel*>(c)) return etykieta->SetCaption(tekst);
    ZlyRodzaj(okno(forma), nazwa, "text");
}

std::string OknaProgramu::komorka(Forma forma, const std::string& siatka, int kolumna, int wiersz) const
{
    return Jako<TStringGrid>(znajdz(forma, siatka), okno(forma), siatka, "cells")->Cells(kolumna, wiersz);
}

void OknaProgramu::ustawKomorke(Forma forma, const std::string& siatka, int kolumna, int wiersz,
                                const std::string& tekst) const
{
    Jako<TStringGrid>(znajdz(forma, siatka), okno(forma), siatka, "cells")->SetCells(kolumna, wiersz, tekst);
}

int OknaProgramu::indeks(Forma forma, const std::string& nazwa) const
{
    TComponent* c = znajdz(forma, nazwa);
    if (auto* lista = dynamic_cast<TComboBox*>(c)) return lista->ItemIndex();
    if (auto* opcje = dynamic_cast<TRadioGroup*>(c)) return opcje->ItemIndex();
    ZlyRodzaj(okno(forma), nazwa, "item index");
}

void OknaProgramu::ustawIndeks(Forma forma, const std::string& nazwa, int indeks) const
{
    TComponent* c = znajdz(forma, nazwa);
    if (auto* lista = dynamic_cast<TComboBox*>(c)) return lista->SetItemIndex(indeks);
    if (auto* opcje = dynamic_cast<TRadioGroup*>(c)) return opcje->SetItemIndex(indeks);
    ZlyRodzaj(okno(forma), nazwa, "item index");
}

bool OknaProgramu::zaznaczony(Forma forma, const std::string& nazwa) const
{
    TComponent* c = znajdz(forma, nazwa);
    if (auto* pole = dynamic_cast<TCheckBox*>(c)) return pole->Checked();
    if (auto* pozycja = dynamic_cast<TMenuItem*>(c)) return pozycja->Checked();
    ZlyRodzaj(okno(forma), nazwa, "check mark");
}

void OknaProgramu::ustawZaznaczenie(Forma forma, const std::string& nazwa, bool zaznaczony) const
{
    TComponent* c = znajdz(forma, nazwa);
    if (auto* pole = dynamic_cast<TCheckBox*>(c)) return pole->SetChecked(zaznaczony);
    if (auto* pozycja = dynamic_cast<TMenuItem*>(c)) return pozycja->SetChecked(zaznaczony);
    ZlyRodzaj(okno(forma), nazwa, "check mark");
}

bool OknaProgramu::zakladkaWidoczna(Forma forma, const std::string& zakladka) const
{
    return Jako<TTabSheet>(znajdz(forma, zakladka), okno(forma), zakladka, "TabVisible")->TabVisible();
}

void OknaProgramu::ustawZakladke(Forma forma, const std::string& zakladka, bool widoczna) const
{
    Jako<TTabSheet>(znajdz(forma, zakladka), okno(forma), zakladka, "TabVisible")->SetTabVisible(widoczna);
}

int OknaProgramu::wierszSiatki(Forma forma, const std::string& siatka) const
{
    return Jako<TStringGrid>(znajdz(forma, siatka), okno(forma), siatka, "Row")->Row();
}

void OknaProgramu::ustawWierszSiatki(Forma forma, const std::string& siatka, int wiersz) const
{
    Jako<TStringGrid>(znajdz(forma, siatka), okno(forma), siatka, "Row")->SetRow(wiersz);
}

bool OknaProgramu::widoczna(Forma forma, const std::string& nazwa) const
{
    return Jako<TControl>(znajdz(forma, nazwa), okno(forma), nazwa, "Visible")->Visible();
}

void OknaProgramu::ustawWidocznosc(Forma forma, const std::string& nazwa, bool widoczna) const
{
    Jako<TControl>(znajdz(forma, nazwa), okno(forma), nazwa, "Visible")->SetVisible(widoczna);
}

bool OknaProgramu::pasuje(const PoleProjektu& pole, bool* istnieje) const
{
    TComponent* c = znajdz(pole.forma, pole.kontrolka);
    if (istnieje) *istnieje = c != nullptr;
    switch (pole.wlasciwosc) {
    case Wlasciwosc::Tekst: return Tekstowa(c);
    case Wlasciwosc::Komorka:
    case Wlasciwosc::WierszSiatki: return dynamic_cast<TStringGrid*>(c) != nullptr;
    case Wlasciwosc::Indeks: return dynamic_cast<TComboBox*>(c) || dynamic_cast<TRadioGroup*>(c);
    case Wlasciwosc::Zaznaczenie:
    case Wlasciwosc::Kryterium: return dynamic_cast<TCheckBox*>(c) || dynamic_cast<TMenuItem*>(c);
    case Wlasciwosc::ZakladkaWidoczna: return dynamic_cast<TTabSheet*>(c) != nullptr;
    case Wlasciwosc::Werdykt:
        for (const NazwaEtykiety& etykieta : EtykietyWerdyktu)
            if (!dynamic_cast<TLabel*>(znajdz(pole.forma, etykieta))) return false;
        return true;
    }
    return false;
}

} // namespace orvik
