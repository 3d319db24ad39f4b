#pragma once
// The report window on a staged main window and optimisation window: every text the report reads
// holds its own control's name, every grid cell "grid c,r".
#include "reports/okna/wydruk.h"

#include "KatalogTestowy.h"
#include "calc/NazwyOknaGlownego.h"
#include "calc/NazwyOknaOptymalizacji.h"
#include "calc/WierszePrzegrod.h"
#include "PolaWPamieci.h"
#include "TekstyOknaGlownego.h"
#include "print/QmGridPrint.h"
#include "print/QmImagePrintDevice.h"
#include "print/QmObjects.h"
#include "print/QmPageList.h"
#include "print/QmPreview.h"
#include "reports/okna/SekcjeRaportu.h"
#include "reports/okna/logo.h"
#include "support/UiTest.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>

namespace orvik::test {

// Every text of the main window holds its own control's name, every cell of the grids the report
// reads "grid c,r"; every result page is hidden.
inline std::unique_ptr<PolaWPamieci> PolaOznaczone()
{
    using namespace velu1;
    auto p = std::make_unique<PolaWPamieci>();
    for (NazwaPola n : KontrolkiTekstoweOknaGlownego()) p->teksty[n] = TekstNazwy(n);
    auto siatka = [&p](NazwaSiatki nazwa, int kolumny, int wiersze) {
        for (int c = 0; c < kolumny; ++c)
            for (int r = 0; r < wiersze; ++r)
                p->komorki[{nazwa, c, r}] = TekstNazwy(nazwa) + (" " + std::to_string(c) + "," + std::to_string(r));
    };
    siatka(SG2, 1, 9);
    siatka(SG3, 1, 9);
    siatka(SG4, 1, 2);
    siatka(StringGrid30, 3, 9);
    siatka(StringGrid31, 2, 2);
    siatka(StringGrid32, 2, 9);
    for (const SekcjaRaportu& s : SekcjeRaportu())
        if (s.strona) p->widocznosci[*s.strona] = false;
    p->widocznosci[TabSheet4] = false;
    p->widocznosci[TabSheet19] = false;
    // The optimisation result pages: header labels, variant tables with their chosen rows.
    for (const TPrzegrodaDoOptymalizacji& s : PrzegrodyDoOptymalizacji()) {
        for (const NazwaEtykiety& etykieta : s.wyniki.wartosci) p->teksty[etykieta] = TekstNazwy(etykieta);
        siatka(s.wyniki.siatkaWariantow, 6, 14);
        p->biezaceWiersze[s.wyniki.siatkaWariantow] = 2;
    }
    p->indeksy[RadioGroup1] = 0;
    return p;
}

// The optimisation window: the materials and periods of the slots, the economic parameters and
// the criterion (SPBT).
inline std::unique_ptr<PolaWPamieci> PolaOptymalizacjiOznaczone()
{
    auto p = std::make_unique<PolaWPamieci>();
    for (const TPrzegrodaDoOptymalizacji& s : PrzegrodyDoOptymalizacji()) {
        if (s.jestOknem()) continue;
        p->teksty[s.przegroda.material] = TekstNazwy(s.przegroda.material);
        p->teksty[s.przegroda.liczbaLat] = TekstNazwy(s.przegroda.liczbaLat);
    }
    for (NazwaEdycji n : {velu5::Edit47, velu5::Edit48}) p->teksty[n] = TekstNazwy(n);
    p->zaznaczenia[velu5::SPBT1] = true;
    return p;
}

class RaportOknoTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        auto pola = PolaOznaczone();
        glowne = pola.get();
        auto polaOptymalizacji = PolaOptymalizacjiOznaczone();
        optymalizacja = polaOptymalizacji.get();
        Form28 = Application->CreateForm<TForm28>();
        auto arkusze = std::make_unique<TQmImagePrintDevice>(100);
        urzadzenie = arkusze.get();
        okno = Application->CreateForm<TForm30>(std::move(pola), std::move(polaOptymalizacji), std::move(arkusze));
    }
    void TearDown() override
    {
        UiTest::TearDown();
        Form28 = nullptr;
        katalog.reset();
    }

    // Shows the report modally; `wOknie` runs inside, then "Koniec" closes it.
    void Pokaz(const std::function<void()>& wOknie = {}, const std::function<void()>& wFirmie = {})
    {
        Application->SetModalPump([&](TForm& forma) {
            if (&forma == Form28) {
                if (wFirmie) wFirmie();
                forma.SetModalResult(mrOk);
                return;
            }
            if (wOknie) wOknie();
            okno->Koniec1->UserClick();
        });
        okno->ShowModal();
        Application->SetModalPump(nullptr);
    }

    std::set<int> Zaznaczone() const
    {
        std::set<int> wynik;
        for (int k = 0; k < LiczbaSekcji; ++k)
            if (okno->CheckLB->Checked(k)) wynik.insert(k);
        return wynik;
    }
    std::set<int> Wlaczone() const
    {
        std::set<int> wynik;
        for (int k = 0; k < LiczbaSekcji; ++k)
            if (okno->CheckLB->ItemEnabled(k)) wynik.insert(k);
        return wynik;
    }
    std::vector<std::string> Teksty(int strona) const
    {
        std::vector<std::string> teksty;
        const TQmBaseObjectList& obiekty = okno->Podglad().Document().GetPage(strona).Objects();
        for (int k = 0; k < obiekty.Count(); ++k)
            if (auto* t = dynamic_cast<TQmTextObject*>(obiekty.Items(k))) teksty.push_back(t->Text());
        return teksty;
    }
    std::string Czytaj(const std::string& nazwa) const { return katalog->czytaj(nazwa); }

    // Window rows 9 to 32 without data: the building data then fit their one page.
    void OsiemOkien()
    {
        for (const WierszPrzegrody& w : WierszeRodzaju(RodzajPrzegrody::Okno))
            if (w.numer >= 9) glowne->teksty[w.pole] = glowne->teksty[w.u] = glowne->teksty[*w.tr] = "";
    }

    std::unique_ptr<KatalogTestowy> katalog = std::make_unique<KatalogTestowy>("form30");
    const std::filesystem::path folder = katalog->folder;
    PolaWPamieci* glowne = nullptr;
    PolaWPamieci* optymalizacja = nullptr;
    TQmImagePrintDevice* urzadzenie = nullptr; // the report's printer: sheets at 100 per inch
    TForm30* okno = nullptr;
};

} // namespace orvik::test
