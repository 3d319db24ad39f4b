#include "auxiliary/okna/OknoInformacji.h"

#include "platform/services/Services.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CustomGroupBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/TabSheet.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <utility>

namespace orvik {
namespace {

constexpr int odstepKolumn = 8;

int Ogranicz(int wartosc, int od, int az) { return std::max(od, std::min(wartosc, az)); }

TRect Przeciecie(const TRect& a, const TRect& b)
{
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}

// The window with its left edge at lewa, at the height where it is designed to stand as far as the
// screen allows; below the head when it would cover it.
TRect ZBoku(const TRect& zaprojektowane, int lewa, const TRect& glowa, const TRect& ekran)
{
    const TRect miejsce = zaprojektowane.MovedTo(
        lewa, Ogranicz(zaprojektowane.Top, ekran.Top, ekran.Bottom - zaprojektowane.Height()));
    return miejsce.Intersects(glowa) ? miejsce.MovedTo(lewa, glowa.Bottom) : miejsce;
}

// The window beside obok on each side in turn: on the right or left as ZBoku places it, below or
// above with the left kept from where it is designed to stand as far as the screen allows.
std::array<TRect, 4> Obok(const TRect& zaprojektowane, const TRect& obok, const TRect& glowa, const TRect& ekran)
{
    const int szerokosc = zaprojektowane.Width();
    const int wysokosc = zaprojektowane.Height();
    const int lewa = Ogranicz(zaprojektowane.Left, ekran.Left, ekran.Right - szerokosc);
    return {ZBoku(zaprojektowane, obok.Right, glowa, ekran), ZBoku(zaprojektowane, obok.Left - szerokosc, glowa, ekran),
            zaprojektowane.MovedTo(lewa, obok.Bottom), zaprojektowane.MovedTo(lewa, obok.Top - wysokosc)};
}

// How far the place stands from the field: the gaps between them across and down.
int Odleglosc(const TRect& miejsce, const TRect& pole)
{
    return std::max({0, miejsce.Left - pole.Right, pole.Left - miejsce.Right}) +
           std::max({0, miejsce.Top - pole.Bottom, pole.Top - miejsce.Bottom});
}

// The places on the screen whose left edge and top edge each meet an edge of the screen, the head,
// the field's window, group or field, a field or label the view shows, or stand just beside the
// pointer: wherever the window can stand clear of any of these, one of the places is as clear.
// Nearest the field first, where the user reads it beside what is typed.
std::vector<TRect> WzdluzKrawedzi(const TRect& okno, const OtoczeniePola& o, const TRect& ekran)
{
    std::vector<int> lewe{ekran.Left, ekran.Right - okno.Width()};
    std::vector<int> gorne{ekran.Top, ekran.Bottom - okno.Height()};
    auto obok = [&](const TRect& r) {
        lewe.insert(lewe.end(), {r.Right, r.Left - okno.Width()});
        gorne.insert(gorne.end(), {r.Bottom, r.Top - okno.Height()});
    };
    for (const TRect& r : {o.pole, o.czesc, o.oknoPola, o.glowa}) obok(r);
    for (const std::vector<TRect>* pola : {&o.polaCzesci, &o.etykietyCzesci, &o.innePola})
        for (const TRect& r : *pola) obok(r);
    if (o.wskaznik) obok({o.wskaznik->X, o.wskaznik->Y, o.wskaznik->X + 1, o.wskaznik->Y + 1});
    auto naEkranie = [](std::vector<int>& wartosci, int od, int az) {
        std::erase_if(wartosci, [&](int w) { return w < od || w > az; });
        std::sort(wartosci.begin(), wartosci.end());
        wartosci.erase(std::unique(wartosci.begin(), wartosci.end()), wartosci.end());
    };
    naEkranie(lewe, ekran.Left, ekran.Right - okno.Width());
    naEkranie(gorne, ekran.Top, ekran.Bottom - okno.Height());
    std::vector<TRect> miejsca;
    miejsca.reserve(lewe.size() * gorne.size());
    for (int gora : gorne)
        for (int lewa : lewe) miejsca.push_back(okno.MovedTo(lewa, gora));
    std::stable_sort(miejsca.begin(), miejsca.end(), [&](const TRect& a, const TRect& b) {
        return Odleglosc(a, o.pole) < Odleglosc(b, o.pole);
    });
    return miejsca;
}

bool Zakrywa(const TRect& miejsce, const std::vector<TRect>& pola)
{
    return std::any_of(pola.begin(), pola.end(), [&](const TRect& pole) { return miejsce.Intersects(pole); });
}

// How much a place is in the user's way, worst first: under the pointer, where the user turns the
// wheel and clicks; over a field of the group, the name of one, another field, the group.
using Przeszkody = std::tuple<bool, bool, bool, bool, bool>;

Przeszkody WDrodze(const TRect& miejsce, const OtoczeniePola& o)
{
    return {o.wskaznik && miejsce.Contains(*o.wskaznik), Zakrywa(miejsce, o.polaCzesci),
            Zakrywa(miejsce, o.etykietyCzesci), Zakrywa(miejsce, o.innePola), miejsce.Intersects(o.czesc)};
}

// The field kept within the view: scrolled out, the strip of the view's edge it left by.
TRect WWidoku(const TRect& pole, const TRect& widok)
{
    const TRect przesuniete = pole.MovedTo(Ogranicz(pole.Left, widok.Left, widok.Right - pole.Width()),
                                           Ogranicz(pole.Top, widok.Top, widok.Bottom - pole.Height()));
    return Przeciecie(przesuniete, widok);
}

bool JestPolem(const TControl& kontrolka)
{
    return dynamic_cast<const TEdit*>(&kontrolka) != nullptr || dynamic_cast<const TComboBox*>(&kontrolka) != nullptr;
}

bool Zawiera(const TWinControl* kontener, const TControl& kontrolka)
{
    for (const TWinControl* rodzic = kontrolka.Parent(); rodzic != nullptr; rodzic = rodzic->Parent())
        if (rodzic == kontener) return true;
    return false;
}

// The part of the control the view shows, if any.
void DodajWidoczne(const TControl& kontrolka, const TRect& widok, std::vector<TRect>& cel)
{
    const std::optional<TRect> miejsce = ScreenRect(kontrolka);
    if (!miejsce) return;
    const TRect widoczne = Przeciecie(*miejsce, widok);
    if (!widoczne.Empty()) cel.push_back(widoczne);
}

// The fields the view shows under kontener, but pole, into those of the group and the others; and
// the labels of the group.
void ZbierzPola(const TWinControl& kontener, const TControl& pole, const TWinControl* grupa, const TRect& widok,
                OtoczeniePola& o)
{
    for (int i = 0; i < kontener.ControlCount(); ++i) {
        const TControl& kontrolka = *kontener.Controls(i);
        if (&kontrolka == &pole || !kontrolka.Showing()) continue;
        const bool wGrupie = grupa && Zawiera(grupa, kontrolka);
        if (JestPolem(kontrolka)) {
            DodajWidoczne(kontrolka, widok, wGrupie ? o.polaCzesci : o.innePola);
        } else if (const auto* etykieta = dynamic_cast<const TLabel*>(&kontrolka)) {
            if (wGrupie && !etykieta->Caption().empty()) DodajWidoczne(*etykieta, widok, o.etykietyCzesci);
        } else if (const auto* wnetrze = dynamic_cast<const TWinControl*>(&kontrolka)) {
            ZbierzPola(*wnetrze, pole, grupa, widok, o);
        }
    }
}

OtoczeniePola Otoczenie(const TControl& pole)
{
    const TForm& oknoPola = *pole.Form();
    OtoczeniePola o;
    o.oknoPola = *ScreenRect(oknoPola);
    // What the field scrolls in, its group, and the page below the window's head: the nearest of each.
    const TWinControl* widokPola = &oknoPola;
    const TWinControl* grupa = nullptr;
    const TWinControl* strona = nullptr;
    const TWinControl* najwyzszy = nullptr;
    for (const TWinControl* rodzic = pole.Parent(); rodzic != nullptr && rodzic != &oknoPola;
         rodzic = rodzic->Parent()) {
        if (widokPola == &oknoPola && dynamic_cast<const TScrollBox*>(rodzic)) widokPola = rodzic;
        if (!grupa && dynamic_cast<const TCustomGroupBox*>(rodzic)) grupa = rodzic;
        if (!strona && dynamic_cast<const TTabSheet*>(rodzic)) strona = rodzic;
        najwyzszy = rodzic;
    }
    const TRect widok = Przeciecie(*ScreenRect(*widokPola), o.oknoPola);
    o.pole = WWidoku(*ScreenRect(pole), widok);
    o.czesc = grupa ? Przeciecie(*ScreenRect(*grupa), widok) : o.pole;
    o.glowa = o.oknoPola;
    const TWinControl* podGlowa = strona ? strona : najwyzszy;
    o.glowa.Bottom = podGlowa ? ScreenRect(*podGlowa)->Top : o.oknoPola.Top;
    ZbierzPola(*widokPola, pole, grupa, widok, o);
    o.wskaznik = Services::screen().pointer();
    return o;
}

} // namespace

TRect PolozenieOknaInformacji(const TRect& okno, const OtoczeniePola& otoczenie, const TRect& ekran)
{
    const TRect zaprojektowane = okno.MovedTo(ekran.Left + (ekran.Width() - okno.Width()) / 2,
                                              ekran.Top + (ekran.Height() - okno.Height()) / 2);
    std::vector<TRect> miejsca = {zaprojektowane};
    for (const TRect& obok : {otoczenie.oknoPola, otoczenie.czesc, otoczenie.pole})
        for (const TRect& miejsce : Obok(zaprojektowane, obok, otoczenie.glowa, ekran)) miejsca.push_back(miejsce);
    const std::vector<TRect> wzdluz = WzdluzKrawedzi(okno, otoczenie, ekran);
    miejsca.insert(miejsca.end(), wzdluz.begin(), wzdluz.end());
    std::optional<std::pair<TRect, Przeszkody>> wybrane;
    for (const TRect& miejsce : miejsca) {
        if (!ekran.Contains(miejsce) || miejsce.Intersects(otoczenie.pole) || miejsce.Intersects(otoczenie.glowa))
            continue;
        const Przeszkody tu = WDrodze(miejsce, otoczenie);
        if (!wybrane || tu < wybrane->second) wybrane = {miejsce, tu};
        // In nobody's way: no later place is better.
        if (wybrane->second == Przeszkody{}) break;
    }
    return wybrane ? wybrane->first : zaprojektowane;
}

void PostawObokPola(TForm& okno, TControl& pole)
{
    const TRect miejsce = PolozenieOknaInformacji(*ScreenRect(okno), Otoczenie(pole), Services::screen().workArea());
    okno.SetBounds(miejsce.Left, miejsce.Top, okno.Width(), okno.Height());
    // The user reads the window and scrolls the form under it.
    okno.SetWheelPassesTo(pole.Form());
}

void PokazObokPola(TForm& okno, TControl& pole)
{
    PostawObokPola(okno, pole);
    okno.SetVisible(true);
    // Shown for the first time, the window has its frame now: a place measured without it may
    // reach over the field by the frame's width.
    PostawObokPola(okno, pole);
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
