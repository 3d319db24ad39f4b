#include "reports/okna/logo.h"

#include "platform/base/Cp1250.h"
#include "platform/base/Errors.h"
#include "platform/services/Program.h"

#include <iterator>
#include <vector>

namespace orvik {

TForm28* Form28 = nullptr;

using namespace logo;

namespace {

const char* const NazwaPlikuFirmy = "danefirmy.dta";
const char* const TematDanychFirmy = " - dane firmy";

void Blad(const std::string& tekst) { ShowMessage(" - Błąd", tekst, MsgIcon::Error); }

// The edit fields in the window's order, each with its label and its part of the data.
struct PoleFirmy {
    NazwaKontrolki<KlasaKontrolki::Edycja> edycja;
    NazwaKontrolki<KlasaKontrolki::Etykieta> etykieta;
    std::string DaneFirmy::*dane;
};
constexpr PoleFirmy PolaFirmy[] = {
    {Edit4, Label4, &DaneFirmy::nazwa},
    {Edit1, Label1, &DaneFirmy::miejscowosc},
    {Edit2, Label2, &DaneFirmy::ulica},
    {Edit3, Label3, &DaneFirmy::telefon},
};

std::string Wymienione(const std::vector<std::string>& znaki)
{
    std::string tekst;
    for (const std::string& znak : znaki) tekst += (tekst.empty() ? "" : " ") + znak;
    return tekst;
}

// Why a text cannot go into the company file, or empty when it can.
std::string BladZnakow(const std::string& co, const std::string& tekst)
{
    const std::vector<std::string> utracone = Cp1250LostCharacters(tekst);
    if (utracone.empty()) return {};
    return co + " zawiera znaki, których nie można zapisać w danych firmy: " + Wymienione(utracone) + ".";
}

} // namespace

const TabelaFormy& TForm28::Tabela()
{
    enum : int { pDane };
    static const TabelaFormy tabela = {
        {.nazwa = Panel1, .id = pDane, .obszar = {8, 8, 402, 288}},
        {.nazwa = Label4, .rodzic = pDane, .podpis = "Nazwa:", .obszar = {12, 12}},
        {.nazwa = Edit4, .rodzic = pDane, .obszar = {12, 28, 378, 21}},
        {.nazwa = Label1, .rodzic = pDane, .podpis = "Miejscowość:", .obszar = {12, 56}},
        {.nazwa = Edit1, .rodzic = pDane, .obszar = {12, 72, 378, 21}},
        {.nazwa = Label2, .rodzic = pDane, .podpis = "Ulica:", .obszar = {12, 100}},
        {.nazwa = Edit2, .rodzic = pDane, .obszar = {12, 116, 378, 21}},
        {.nazwa = Label3, .rodzic = pDane, .podpis = "Telefon:", .obszar = {12, 144}},
        {.nazwa = Edit3, .rodzic = pDane, .obszar = {12, 160, 378, 21}},
        {.nazwa = BitBtn1, .rodzic = pDane, .podpis = "Logo", .obszar = {12, 196, 105, 33}},
        {.nazwa = Button1, .rodzic = pDane, .podpis = "Czyść logo", .obszar = {12, 236, 105, 25}},
        // Within the panel, which shows nothing of its controls past its own edge.
        {.nazwa = Image1, .rodzic = pDane, .obszar = {132, 192, 258, 92}},
        {.nazwa = BitBtn2, .podpis = "OK", .obszar = {168, 304, 82, 31}, .wynik = mrOk},
    };
    return tabela;
}

TForm28::TForm28()
    : TForm("Form28"),
      OpenPictureDialog1{"ORVIK - logo firmy",
                         "Obrazy (*.jpg;*.jpeg;*.bmp;*.png;*.gif)|*.jpg;*.jpeg;*.bmp;*.png;*.gif|"
                         "Wszystkie pliki (*.*)|*.*",
                         "", "", ""}
{
    SetCaption("ORVIK - dane firmy");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(418, 343);
    ZbudujFormularz(*this, *this, Tabela());
    // The whole logo, as large as the box holds it undistorted.
    Kontrolka(*this, Image1)->SetStretch(true);
    Kontrolka(*this, Image1)->SetProportional(true);
    Kontrolka(*this, BitBtn1)->OnClick = [this] { BitBtn1Click(); };
    Kontrolka(*this, Button1)->OnClick = [this] { Button1Click(); };
    OnCreate = [this] { WczytajDaneFirmy(); };
    OnDestroy = [this] { ZapiszDaneFirmy(); };
    OnCloseQuery = [this](bool& mozna) { FormCloseQuery(mozna); };
}

DaneFirmy TForm28::Dane() const
{
    DaneFirmy dane = wczytany_.dane;
    dane.logo = OpenPictureDialog1.fileName;
    for (std::size_t k = 0; k < std::size(PolaFirmy); ++k) {
        std::string tekst = Kontrolka(*this, PolaFirmy[k].edycja)->Text();
        if (tekst != pokazane_[k]) dane.*PolaFirmy[k].dane = std::move(tekst);
    }
    return dane;
}

const RgbImage& TForm28::Logo() const { return Kontrolka(*this, Image1)->Picture(); }

void TForm28::WczytajDaneFirmy()
{
    try {
        wczytany_ = WczytajPlikFirmy(PlikProgramu(NazwaPlikuFirmy));
    } catch (const EInOutError& e) {
        // Never written over at the end: what it holds is not known.
        wczytany_ = {{}, TekstPliku::Nieczytelny()};
        Blad(e.what());
        return;
    }
    const DaneFirmy& dane = wczytany_.dane;
    // Every field is in place before the picture is tried: a logo that fails to load loses
    // nothing else.
    for (std::size_t k = 0; k < std::size(PolaFirmy); ++k) {
        TEdit& pole = *Kontrolka(*this, PolaFirmy[k].edycja);
        pole.SetText(dane.*PolaFirmy[k].dane);
        pokazane_[k] = pole.Text();
    }
    OpenPictureDialog1.fileName = dane.logo;
    TImage& obraz = *Kontrolka(*this, Image1);
    obraz.Clear();
    if (dane.logo.empty()) return;
    try {
        obraz.LoadFromFile(dane.logo);
    } catch (const EInOutError& e) {
        Blad(e.what());
    }
}

void TForm28::ZapiszDaneFirmy()
{
    try {
        ZapiszPlikFirmy(PlikProgramu(NazwaPlikuFirmy), wczytany_, Dane());
    } catch (const EInOutError& e) {
        Blad(e.what());
    }
}

void TForm28::BitBtn1Click()
{
    const auto wybrany = Services::files().openPicture(OpenPictureDialog1);
    if (!wybrany) return;
    // A path the file cannot hold would name another file, or none, at the next start.
    if (const std::string blad = BladZnakow("Ścieżka pliku \"" + *wybrany + "\"", *wybrany); !blad.empty()) {
        ShowMessage(TematDanychFirmy, blad + " Wybierz plik, w którego ścieżce ich nie ma.", MsgIcon::Warning);
        return;
    }
    try {
        Kontrolka(*this, Image1)->LoadFromFile(*wybrany);
    } catch (const EInOutError& e) {
        // The path stays with the picture that is still shown.
        Blad(e.what());
        return;
    }
    OpenPictureDialog1.fileName = *wybrany;
}

void TForm28::FormCloseQuery(bool& mozna)
{
    const DaneFirmy dane = Dane();
    for (const PoleFirmy& pole : PolaFirmy) {
        std::string nazwa = Kontrolka(*this, pole.etykieta)->Caption();
        if (!nazwa.empty() && nazwa.back() == ':') nazwa.pop_back();
        const std::string blad = BladZnakow("Pole \"" + nazwa + "\"", dane.*pole.dane);
        if (blad.empty()) continue;
        ShowMessage(TematDanychFirmy, blad + " Usuń je lub zastąp innymi.", MsgIcon::Warning);
        Kontrolka(*this, pole.edycja)->SetFocus();
        mozna = false;
        return;
    }
}

void TForm28::Button1Click()
{
    Kontrolka(*this, Image1)->Clear();
    OpenPictureDialog1.fileName.clear();
}

} // namespace orvik
