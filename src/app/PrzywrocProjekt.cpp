#include "app/PrzywrocProjekt.h"

#include "app/ObslugaBezBledu.h"
#include "app/OknaProgramu.h"
#include "app/velu1.h"
#include "optim/okna/velu15.h"
#include "optim/okna/velu5.h"
#include "platform/ui/Ui.h"
#include "project/KolejnoscOdczytu.h"


namespace orvik {

namespace {

const std::string TytulRamki = "Określenie optymalnego oporu cieplnego - ";

// The kind's name in its result pages' group boxes; none where the page is not renamed.
const char* RodzajWRamce(RodzajSlotu rodzaj)
{
    switch (rodzaj) {
    case RodzajSlotu::ScianaZewnetrzna: return "Ściany zewnętrzne";
    case RodzajSlotu::Dach: return "Dach / stropodach / taras";
    case RodzajSlotu::StropNadPiwnica: return "Strop nad piwnicą nieogrzewaną";
    case RodzajSlotu::ScianaPiwnicy: return "Ściany pom. ogrz. w piwnicy styk. się z gruntem";
    case RodzajSlotu::Okno: return "Okna i drzwi";
    case RodzajSlotu::Podloga:
    case RodzajSlotu::StropNadPrzejazdem: break;
    }
    return nullptr;
}

class Przywracanie {
public:
    Przywracanie(TForm1& f1, TForm5& f5, TForm15& f15, const ProjektOdczytany& projekt)
        : form1_(f1), form5_(f5), okna_(f1, f5, f15), pola_(PolaProjektu()), wartosci_(projekt.wartosci),
          obecne_(projekt.obecne), opis_(Opis(projekt.uklad))
    {
    }

    void wykonaj()
    {
        for (const KrokOdczytu& krok : KolejnoscOdczytu(opis_.uklad)) {
            if (krok.jestAkcja) {
                if (krok.pole != BezPola && !obecne_[krok.pole]) continue; // a value the layout lacks decides nothing
                ObslugaBezBledu([&] { akcja(krok); });
                continue;
            }
            for (std::size_t i = krok.pierwsze; i < krok.koniec; ++i) {
                if (obecne_[i]) ObslugaBezBledu([&] { zapisz(i); });
                else brak(i);
            }
        }
    }

private:
    const std::string& tekst(std::size_t i) const { return std::get<std::string>(wartosci_[i]); }
    std::int32_t liczba(std::size_t i) const { return std::get<std::int32_t>(wartosci_[i]); }
    bool prawda(std::size_t i) const { return std::get<bool>(wartosci_[i]); }

    void zapisz(std::size_t i) const
    {
        const PoleProjektu& p = pola_[i];
        switch (p.wlasciwosc) {
        case Wlasciwosc::Tekst: return okna_.ustawTekst(p, tekst(i));
        case Wlasciwosc::Komorka: return okna_.ustawKomorke(p, tekst(i));
        // A radio group clamps the index to its items: a stored 2..127 selects the last, a
        // negative byte none.
        case Wlasciwosc::Indeks: return okna_.ustawIndeks(p, liczba(i));
        case Wlasciwosc::Zaznaczenie: return okna_.ustawZaznaczenie(p, prawda(i));
        case Wlasciwosc::ZakladkaWidoczna: return okna_.ustawZakladke(p, prawda(i));
        case Wlasciwosc::WierszSiatki: return okna_.ustawWierszSiatki(p, liczba(i));
        case Wlasciwosc::Kryterium:
        case Wlasciwosc::Werdykt: break; // actions of their own
        }
    }

    // A page whose byte the layout lacks belongs to a window row the layout has not: it is hidden.
    void brak(std::size_t i) const
    {
        const PoleProjektu& p = pola_[i];
        if (p.wlasciwosc == Wlasciwosc::ZakladkaWidoczna) okna_.ustawZakladke(p, false);
    }

    void podpisz(const TPrzegrodaDoOptymalizacji& s, const std::string& zakladka, const std::string& ramka,
                 const std::string& myslnik = " - ") const
    {
        Kontrolka(form1_, s.wyniki.zakladka)->SetCaption(zakladka);
        Kontrolka(form1_, s.wyniki.ramka)->SetCaption(TytulRamki + RodzajWRamce(s.rodzaj) + myslnik + ramka);
    }

    void podpiszPrzegrody(bool sciany) const
    {
        // The version 1.2 wrote its wall frames without the dash before the description.
        const bool bezMyslnika = sciany && opis_.podpisSciany == PodpisSciany::BezMyslnika;
        for (const TPrzegrodaDoOptymalizacji& s : PrzegrodyDoOptymalizacji()) {
            if (s.jestOknem() || !RodzajWRamce(s.rodzaj) || (s.rodzaj == RodzajSlotu::ScianaZewnetrzna) != sciany) continue;
            const std::string nazwa = Kontrolka(form1_, *s.opis)->Text();
            podpisz(s, nazwa, nazwa, bezMyslnika ? " " : " - ");
        }
    }

    void podpiszOkna() const
    {
        for (int wiersz = 1; wiersz <= opis_.wierszeOkien; ++wiersz) {
            const TPrzegrodaDoOptymalizacji& s = SlotOkna(wiersz);
            const std::string orientacja = Kontrolka(form1_, *s.orientacja)->Text();
            if (opis_.podpisOkna == PodpisOkna::SamaOrientacja) {
                // Layouts without the rows' descriptions: the frames of rows 2-8 kept two blanks
                // before the dash.
                podpisz(s, orientacja, orientacja, wiersz == 1 ? " - " : "  - ");
                continue;
            }
            const std::string opis = Kontrolka(form1_, *s.opis)->Text();
            podpisz(s, orientacja + " - " + opis, orientacja + " - " + opis);
        }
    }

    void opiszNumerami() const
    {
        for (int k = 1; k <= 8; ++k) {
            const std::string numer = std::to_string(k);
            okna_.ustawTekst(Forma::Form1, *Slot(RodzajSlotu::ScianaZewnetrzna, k).opis, numer);
            okna_.ustawTekst(Forma::Form1, *SlotOkna(k).opis, numer);
        }
    }

    void etykietyKryterium(const TPrzegrodaDoOptymalizacji& s) const
    {
        const StronaWynikow& w = s.wyniki;
        const bool spbt = form5_.SPBT1->Checked();
        Kontrolka(form1_, w.podpisTz)->SetCaption(spbt ? "tz  =" : "");
        Kontrolka(form1_, w.indeksTz)->SetCaption(spbt ? "0" : "");
        Kontrolka(form1_, w.jednostkaTz)->SetCaption(spbt ? "°C" : "");
        if (!spbt) Kontrolka(form1_, w.wartosci[3])->SetCaption("");
        TLabel* kryterium = Kontrolka(form1_, w.kryterium);
        TLabel* jednostka = Kontrolka(form1_, w.jednostkaKryterium);
        kryterium->SetCaption(spbt ? "SPBT" : "NPV");
        kryterium->SetLeft(spbt ? 31 : 35);
        jednostka->SetCaption(spbt ? "[lata]" : "[zł/m^2]");
        jednostka->SetLeft(spbt ? 40 : 32);
    }

    void akcja(const KrokOdczytu& krok) const
    {
        const std::size_t i = krok.pole;
        switch (krok.akcja) {
        case AkcjaOdczytu::ProdukcjaCiepla:
            Kontrolka(form1_, velu1::ComboBoxProdukcjaCiepla)->SetItemIndex(liczba(i));
            return form1_.ComboBoxProdukcjaCieplaChange();
        case AkcjaOdczytu::Paliwo:
            Kontrolka(form1_, velu1::ComboBox4)->SetItemIndex(liczba(i));
            return form1_.ComboBox4Change();
        case AkcjaOdczytu::PodpisyOkien: return podpiszOkna();
        case AkcjaOdczytu::PodpisyPrzegrod: return podpiszPrzegrody(false);
        case AkcjaOdczytu::PodpisyScian: return podpiszPrzegrody(true);
        case AkcjaOdczytu::TrybPracy:
            // The handler toggles the mark: it starts from the opposite of the stored mode.
            form1_.Tylkooptymalizacja1->SetChecked(!prawda(i));
            return form1_.Tylkooptymalizacja1Click();
        case AkcjaOdczytu::Metoda:
            // Each handler acts only while its partner is checked.
            if (prawda(i)) {
                form1_.Dokladna->SetChecked(true);
                return form1_.UproszczonaClick();
            }
            form1_.Uproszczona->SetChecked(true);
            return form1_.DokladnaClick();
        case AkcjaOdczytu::ZakladkaE: return form1_.TabSheet2->SetTabVisible(!tekst(i).empty());
        case AkcjaOdczytu::ZakladkaQ: return form1_.TabSheet3->SetTabVisible(!tekst(i).empty());
        case AkcjaOdczytu::Kryterium: return liczba(i) == 0 ? form5_.SPBT1Click() : form5_.NPV1Click();
        case AkcjaOdczytu::EtykietyKryterium: return etykietyKryterium(*krok.slot);
        case AkcjaOdczytu::ZakladkaOceny: return form1_.TabSheet19->SetTabVisible(tekst(i) != "Ewz");
        case AkcjaOdczytu::Werdykt: {
            const std::int32_t werdykt = liczba(i);
            if (werdykt < 0 || werdykt >= static_cast<std::int32_t>(velu1::EtykietyWerdyktu.size())) return;
            for (std::size_t k = 0; k < velu1::EtykietyWerdyktu.size(); ++k)
                Kontrolka(form1_, velu1::EtykietyWerdyktu[k])->SetVisible(static_cast<std::int32_t>(k) == werdykt);
            return;
        }
        case AkcjaOdczytu::Orientacje: return form1_.UstawOrientacjeOkien();
        case AkcjaOdczytu::OpisyNumerami: return opiszNumerami();
        }
    }

    TForm1& form1_;
    TForm5& form5_;
    OknaProgramu okna_;
    const std::vector<PoleProjektu>& pola_;
    const WartosciProjektu& wartosci_;
    const std::vector<bool>& obecne_;
    const OpisUkladu& opis_;
};

} // namespace

void PrzywrocProjekt(TForm1& form1, TForm5& form5, TForm15& form15, const ProjektOdczytany& projekt)
{
    Przywracanie(form1, form5, form15, projekt).wykonaj();
}

void PrzywrocProjekt(TForm1& form1, TForm5& form5, TForm15& form15, const WartosciProjektu& wartosci)
{
    PrzywrocProjekt(form1, form5, form15, ProjektBiezacy(wartosci));
}

} // namespace orvik
