#include "auxiliary/OknoInformacji.h"

#include <algorithm>

namespace orvik {
namespace {

constexpr int odstepKolumn = 8;
constexpr int odstepWierszy = 3;

} // namespace

void PrzygotujOknoInformacji(TForm& okno, const std::string& tytul, std::function<bool()> oddajeGlownemu)
{
    okno.SetCaption(tytul);
    okno.SetBorderStyle(bsDialog);
    okno.SetFormStyle(fsStayOnTop);
    okno.SetColor(kolorOknaInformacji);
    okno.OnUserActivate = [&okno, oddajeGlownemu = std::move(oddajeGlownemu)] {
        TForm* glowne = Application->MainForm();
        if (glowne != nullptr && glowne != &okno && glowne->Visible() && oddajeGlownemu()) glowne->BringToFront();
    };
}

UkladEtykiet::UkladEtykiet(TWinControl& rodzic, int lewa, int gora, int szerokosc)
    : rodzic_(rodzic), lewa_(lewa), szerokosc_(szerokosc), dol_(gora)
{
}

TLabel* UkladEtykiet::Akapit(const std::string& tekst)
{
    TLabel* etykieta = Etykieta(tekst, lewa_, szerokosc_, false);
    dol_ += etykieta->Height() + odstepWierszy;
    return etykieta;
}

TLabel* UkladEtykiet::Naglowek(const std::string& tekst)
{
    TLabel* etykieta = Etykieta(tekst, lewa_, szerokosc_, true);
    dol_ += etykieta->Height() + odstepWierszy;
    return etykieta;
}

void UkladEtykiet::Wiersz(const std::vector<std::string>& komorki, bool pogrubiony)
{
    int lewa = lewa_;
    int wysokosc = 0;
    for (std::size_t i = 0; i < komorki.size() && i < kolumny_.size(); ++i) {
        if (!komorki[i].empty()) {
            const TLabel* etykieta = Etykieta(komorki[i], lewa, kolumny_[i], pogrubiony);
            wysokosc = std::max(wysokosc, etykieta->Height());
        }
        lewa += kolumny_[i] + odstepKolumn;
    }
    dol_ += wysokosc + odstepWierszy;
}

TLabel* UkladEtykiet::Etykieta(const std::string& tekst, int lewa, int szerokosc, bool pogrubiona)
{
    const TForm* okno = rodzic_.Form();
    std::string nazwa;
    do nazwa = "Label" + std::to_string(++numer_);
    while (okno->FindComponent(nazwa));

    auto* etykieta = new TLabel(&rodzic_, nazwa);
    // The width first: a wrapped label takes the height its text needs at that width.
    etykieta->SetBounds(lewa, dol_, szerokosc, 0);
    etykieta->Font().SetBold(pogrubiona);
    etykieta->SetWordWrap(true);
    etykieta->SetCaption(tekst);
    return etykieta;
}

void DopasujOkno(TForm& okno, int prawa, int dol)
{
    okno.SetClientSize(prawa + marginesOkna, dol + marginesOkna);
}

void DopasujOkno(TForm& okno, const UkladEtykiet& uklad)
{
    DopasujOkno(okno, uklad.Lewa() + uklad.Szerokosc(), uklad.Dol());
}

} // namespace orvik
