#include "auxiliary/okna/OknoInformacji.h"

#include <algorithm>

namespace orvik {
namespace {

constexpr int odstepKolumn = 8;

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
