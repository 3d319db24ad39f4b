#include "auxiliary/dane/ProjektF.h"

#include "platform/base/Cp1250.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/RegularFile.h"
#include "platform/base/SafeReplace.h"
#include "platform/base/TypedFile.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <cstddef>

namespace orvik {
namespace {

const std::string TematZapisu = " - zapis projektu";
const std::string TematOdczytu = " - odczyt projektu";
const std::string BladOdczytu = "Próba odczytania projektu z pliku zakończyła się niepowodzeniem.";

// The largest calculation typing makes is well under a megabyte of tags; far more is no such project.
constexpr std::uintmax_t NajwiecejBajtow = std::uintmax_t(4) << 20;

class Zapis {
public:
    void Linia(const std::string& utf8) { tekst_ += Utf8ToCp1250(utf8) + "\r\n"; }
    void Liczba(float wartosc) { Linia(FloatToStr(wartosc)); }
    void Liczba(std::int64_t wartosc) { Linia(IntToStr(wartosc)); }
    std::string tekst() const { return tekst_; }

private:
    std::string tekst_;
};

void ZapiszOtwor(Zapis& z, const TOtwor& otwor, int j)
{
    z.Linia("<otwor " + IntToStr(j) + ">");
    z.Linia(otwor.typ);
    z.Liczba(otwor.wysokosc);
    z.Liczba(otwor.szerokosc);
    z.Liczba(std::int64_t(otwor.ilosc));
    z.Linia(otwor.drzwi ? "TRUE" : "FALSE");
    z.Linia(otwor.u);
    z.Linia(otwor.tr);
    z.Linia("</otwor " + IntToStr(j) + ">");
}

void ZapiszSciane(Zapis& z, const TSciana& sciana, int i)
{
    z.Linia("<sciana " + IntToStr(i) + ">");
    z.Linia(sciana.typ);
    z.Liczba(sciana.wysokosc);
    z.Liczba(sciana.szerokosc);
    z.Linia(sciana.orientacja);
    z.Liczba(std::int64_t(sciana.otwory.size()));
    z.Linia("<otwory>");
    for (std::size_t j = 0; j < sciana.otwory.size(); ++j) ZapiszOtwor(z, sciana.otwory[j], int(j + 1));
    z.Linia("</otwory>");
    z.Linia("</sciana " + IntToStr(i) + ">");
}

// The file's lines in order, each taken when it is read; CR LF, LF and a CR alone each end a line.
class Odczyt {
public:
    explicit Odczyt(std::string_view tekst) : tekst_(tekst) {}

    bool Koniec() const { return pozycja_ >= tekst_.size(); }
    void Pomin() { NastepnaLinia(); }
    // Past the end, an empty text.
    std::string Tekst() { return Cp1250FieldToUtf8(NastepnaLinia()); }

    // A count: blanks and empty lines before it are skipped, the rest of its line is not read.
    // Past the end it is 0, and a negative count is 0 too. False when the line holds no integer.
    bool Licznik(std::int32_t& licznik)
    {
        licznik = 0;
        while (!Koniec()) {
            const std::string linia = Tekst();
            const auto poczatek = linia.find_first_not_of(' ');
            if (poczatek == std::string::npos) continue;
            const auto koniec = linia.find(' ', poczatek);
            const std::string slowo = linia.substr(poczatek, koniec == std::string::npos ? koniec : koniec - poczatek);
            if (!TryStrToInt(slowo, licznik)) return false;
            licznik = std::max(licznik, 0);
            return true;
        }
        return true;
    }

private:
    std::string_view NastepnaLinia()
    {
        if (Koniec()) return {};
        const std::size_t koniec = std::min(tekst_.find_first_of("\r\n", pozycja_), tekst_.size());
        const std::string_view linia = tekst_.substr(pozycja_, koniec - pozycja_);
        pozycja_ = koniec + 1;
        if (koniec + 1 < tekst_.size() && tekst_[koniec] == '\r' && tekst_[koniec + 1] == '\n') ++pozycja_;
        return linia;
    }

    std::string_view tekst_;
    std::size_t pozycja_ = 0;
};

// Every reading step below answers whether the file holds what the window would take if it were
// typed; the first value it would refuse makes the file damaged.

bool WczytajOtwory(Odczyt& o, TKontroler& model)
{
    // The window's limit of openings on a wall is for typing: a file may hold more, each one
    // standing on lines of its own, so the file's size bounds them.
    std::int32_t liczba = 0;
    if (!o.Licznik(liczba)) return false;
    o.Pomin(); // <otwory>
    for (std::int32_t j = 0; j < liczba && !o.Koniec(); ++j) {
        o.Pomin(); // <otwor j>
        const std::string typ = o.Tekst(), h = o.Tekst(), b = o.Tekst(), n = o.Tekst();
        const bool drzwi = o.Tekst() == "TRUE";
        const std::string u = o.Tekst(), tr = o.Tekst();
        if (BlednePoleOtworu(h, b, n) != PoleOtworu::Brak) return false;
        model.DodajOtwor(model.LiczbaScian() - 1, typ, h, b, n, drzwi, u, tr);
        o.Pomin(); // </otwor j>
    }
    o.Pomin(); // </otwory>
    return true;
}

bool WczytajSciany(Odczyt& o, TKontroler& model, std::vector<std::string>& typyScian)
{
    // As with the openings, the limit of walls is for typing.
    std::int32_t liczba = 0;
    if (!o.Licznik(liczba)) return false;
    o.Pomin(); // <sciany>
    for (std::int32_t i = 0; i < liczba && !o.Koniec(); ++i) {
        o.Pomin(); // <sciana i>
        const std::string typ = o.Tekst();
        const std::string h = o.Tekst(), b = o.Tekst(), orientacja = o.Tekst();
        // The orientation is chosen from a list, never typed.
        if (BlednePoleSciany(h, b) != PoleOtworu::Brak || std::find(orientacje.begin(), orientacje.end(), orientacja) == orientacje.end())
            return false;
        typyScian.push_back(typ);
        model.DodajSciane(typ, h, b, orientacja);
        if (!WczytajOtwory(o, model)) return false;
        o.Pomin(); // </sciana i>
    }
    o.Pomin(); // </sciany>
    return true;
}

bool WczytajTypy(Odczyt& o, TKontroler& model)
{
    std::int32_t liczba = 0;
    if (!o.Licznik(liczba)) return false;
    o.Pomin(); // <typy otworow>
    for (std::int32_t k = 0; k < liczba && !o.Koniec(); ++k) {
        o.Pomin(); // <typ otworu k>
        const std::string nazwa = o.Tekst(), h = o.Tekst(), b = o.Tekst();
        float wysokosc = 0, szerokosc = 0;
        if (!WymiarZTekstu(h, wysokosc) || !WymiarZTekstu(b, szerokosc)) return false;
        // A name twice with other dimensions: the rule of the types would refuse the second.
        if (model.IstniejeTypOtworu(nazwa) && !model.TypOtworuZgodny(nazwa, wysokosc, szerokosc)) return false;
        SprawdzTypOtworu(model, nazwa, h, b);
        o.Pomin(); // </typ otworu k>
    }
    return true;
}

} // namespace

std::string TekstProjektuF(const TKontroler& model)
{
    Zapis z;
    z.Linia("<ORVIK F>");
    z.Liczba(std::int64_t(model.LiczbaScian()));
    z.Linia("<sciany>");
    for (int i = 0; i < model.LiczbaScian(); ++i) ZapiszSciane(z, model.Sciana(i), i + 1);
    z.Linia("</sciany>");
    z.Liczba(std::int64_t(model.LiczbaTypowOtworow()));
    z.Linia("<typy otworow>");
    for (int k = 0; k < model.LiczbaTypowOtworow(); ++k) {
        const TTypOtworu& typ = model.TypOtworu(k);
        z.Linia("<typ otworu " + IntToStr(k + 1) + ">");
        z.Linia(typ.nazwa);
        z.Liczba(typ.wysokosc);
        z.Liczba(typ.szerokosc);
        z.Linia("</typ otworu " + IntToStr(k + 1) + ">");
    }
    z.Linia("</typy otworow>");
    z.Linia("</ORVIK F>");
    return z.tekst();
}

bool ZapiszProjektF(const std::filesystem::path& plik, const TKontroler& model)
{
    try {
        ReplaceFileSafely(plik, TekstProjektuF(model), NajwiecejBajtow);
    } catch (const EFileTooLargeError&) {
        ShowMessage(TematZapisu,
                    "Projekt nie został zapisany: jego plik byłby większy niż " + SizeText(NajwiecejBajtow)
                        + ", a tak dużego pliku program nie otworzy.",
                    MsgIcon::Error);
        return false;
    } catch (const EInOutError&) {
        ShowMessage(TematZapisu, "Próba zapisania projektu do pliku zakończyła się niepowodzeniem.", MsgIcon::Error);
        return false;
    }
    ShowMessage(TematZapisu, "Projekt został pomyślnie zapisany do pliku.", MsgIcon::Information);
    return true;
}

bool WczytajTekstProjektuF(const std::string& tekst, TKontroler& model, std::vector<std::string>& typyScian)
{
    Odczyt o(tekst);
    o.Pomin(); // <ORVIK F>
    // Any file within the bound opens, though saving would write what it holds in short in full
    // (every tag, dimensions to 15 digits): "Zapisz" refuses a calculation that outgrows the bound.
    const bool odczytany = WczytajSciany(o, model, typyScian) && WczytajTypy(o, model);
    if (!odczytany) {
        ShowMessage(TematOdczytu, BladOdczytu, MsgIcon::Error);
        return false;
    }
    ShowMessage(TematOdczytu, "Projekt został pomyślnie odczytany z pliku.", MsgIcon::Information);
    return true;
}

bool WczytajProjektF(const std::filesystem::path& plik, TKontroler& model, std::vector<std::string>& typyScian)
{
    std::string tekst;
    try {
        const std::vector<std::uint8_t> bajty = ReadRegularFile(plik, NajwiecejBajtow);
        tekst.assign(bajty.begin(), bajty.end());
    } catch (const EInOutError&) {
        ShowMessage(TematOdczytu, BladOdczytu, MsgIcon::Error);
        return false;
    }
    return WczytajTekstProjektuF(tekst, model, typyScian);
}

} // namespace orvik
