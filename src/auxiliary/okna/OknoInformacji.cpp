#include "auxiliary/okna/OknoInformacji.h"

#include "platform/ui/CustomGroupBox.h"

#include <algorithm>
#include <array>

namespace orvik {
namespace {

constexpr int odstepKolumn = 8;

int Ogranicz(int wartosc, int od, int az) { return std::max(od, std::min(wartosc, az)); }

// The window beside obok on each side in turn, the other coordinate kept from where it is
// designed to stand as far as the screen allows.
std::array<TRect, 4> Obok(const TRect& zaprojektowane, const TRect& obok, const TRect& ekran)
{
    const int szerokosc = zaprojektowane.Width();
    const int wysokosc = zaprojektowane.Height();
    const int gora = Ogranicz(zaprojektowane.Top, ekran.Top, ekran.Bottom - wysokosc);
    const int lewa = Ogranicz(zaprojektowane.Left, ekran.Left, ekran.Right - szerokosc);
    return {zaprojektowane.MovedTo(obok.Right, gora), zaprojektowane.MovedTo(obok.Left - szerokosc, gora),
            zaprojektowane.MovedTo(lewa, obok.Bottom), zaprojektowane.MovedTo(lewa, obok.Top - wysokosc)};
}

TRect Przeciecie(const TRect& a, const TRect& b)
{
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}

} // namespace

TRect PolozenieOknaInformacji(const TRect& okno, const TRect& pole, const TRect& czesc, const TRect& oknoPola,
                              const TRect& ekran)
{
    const TRect zaprojektowane = okno.MovedTo(ekran.Left + (ekran.Width() - okno.Width()) / 2,
                                              ekran.Top + (ekran.Height() - okno.Height()) / 2);
    if (!zaprojektowane.Intersects(pole) && !zaprojektowane.Intersects(czesc)) return zaprojektowane;
    for (const TRect& obok : {oknoPola, czesc, pole})
        for (const TRect& miejsce : Obok(zaprojektowane, obok, ekran))
            if (ekran.Contains(miejsce)) return miejsce;
    return zaprojektowane;
}

void PokazObokPola(TForm& okno, TControl& pole)
{
    TForm& oknoPola = *pole.Form();
    const TRect oknoNaEkranie = ScreenRect(oknoPola);
    const TRect naEkranie = ScreenRect(pole);
    // The group the field is typed in with its neighbours, as far as the window shows it.
    TRect czesc = naEkranie;
    for (TWinControl* rodzic = pole.Parent(); rodzic != nullptr && rodzic != &oknoPola; rodzic = rodzic->Parent())
        if (dynamic_cast<TCustomGroupBox*>(rodzic) != nullptr) {
            czesc = Przeciecie(ScreenRect(*rodzic), oknoNaEkranie);
            break;
        }
    const TRect miejsce =
        PolozenieOknaInformacji(ScreenRect(okno), naEkranie, czesc, oknoNaEkranie, ScreenWorkArea());
    okno.SetBounds(miejsce.Left, miejsce.Top, okno.Width(), okno.Height());
    okno.SetVisible(true);
}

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

KolumnaTekstow::KolumnaTekstow(TabelaFormy& tabela, int lewa, int gora, int szerokosc, int potok, int rodzic)
    : tabela_(tabela), lewa_(lewa), szerokosc_(szerokosc), potok_(potok), rodzic_(rodzic), odstep_(gora)
{
}

void KolumnaTekstow::Akapit(const std::string& tekst, unsigned cechy)
{
    Etykieta(tekst, lewa_, szerokosc_, cechy, false);
}

void KolumnaTekstow::Wiersz(const std::vector<std::string>& komorki, bool pogrubiony)
{
    int lewa = lewa_;
    bool wLinii = false;
    for (std::size_t i = 0; i < komorki.size() && i < kolumny_.size(); ++i) {
        if (!komorki[i].empty()) {
            Etykieta(komorki[i], lewa, kolumny_[i], pogrubiony ? Pogrubiona : 0u, wLinii);
            wLinii = true;
        }
        lewa += kolumny_[i] + odstepKolumn;
    }
}

void KolumnaTekstow::Etykieta(const std::string& tekst, int lewa, int szerokosc, unsigned cechy, bool wLinii)
{
    tabela_.push_back({.nazwa = {KlasaKontrolki::Etykieta}, .rodzic = rodzic_, .podpis = tekst,
                       .obszar = {lewa, wLinii ? 0 : odstep_, szerokosc, 0}, .potok = potok_,
                       .obok = wLinii || obok_, .cechy = cechy});
    if (!wLinii) {
        odstep_ = 0;
        obok_ = false;
    }
}

void DopasujOkno(TForm& okno, int prawa, int dol)
{
    okno.SetClientSize(prawa + marginesOkna, dol + marginesOkna);
}

KoncePotokow ZbudujTeksty(TForm& okno, const TabelaFormy& tabela, int prawa)
{
    KoncePotokow konce = ZbudujFormularz(okno, tabela);
    DopasujOkno(okno, prawa, konce.Dol());
    return konce;
}

} // namespace orvik
