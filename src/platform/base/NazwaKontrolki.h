#pragma once
// Typed names of a window's controls. A window lists its controls' names once, each with its
// class:
//     ORVIK_KONTROLKA(Edycja, Edit114);
// and code says Edit114 where it means that control: a misspelt name does not compile, and the
// form kit (platform/ui/Formularz.h) hands back a TEdit* for it. The names carry no widget, so
// the calculations read fields by the same constants through PolaOkna. Only that declaration
// makes a name: no text, literal or built at run time, turns into one. Where text is truly
// needed (a control's own name on the platform, the project file's field list, a message about
// a fault of the program) TekstNazwy gives it.
#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvik {

// The classes of controls a window's table describes.
enum class KlasaKontrolki {
    Etykieta,    // TLabel
    Edycja,      // TEdit
    Data,        // TMaskEdit
    Lista,       // TComboBox
    Spis,        // TListBox
    PoleWyboru,  // TCheckBox
    Przycisk,    // TBitBtn
    Siatka,      // TStringGrid
    Obraz,       // TImage
    Ksztalt,     // TShape
    Ramka,       // TGroupBox
    Opcje,       // TRadioGroup
    Panel,       // TPanel
    Stos,        // TStosGrup: a scroll box of groups one under another
    Przewijanie, // TScrollBox
    Strony,      // TPageControl
    Strona,      // TTabSheet
    Rozdzielacz, // TSplitter: a bar dragging the room between two aligned controls
    PozycjaMenu, // TMenuItem: an item of the window's menu, made by the window, not by a table
    DrukarkaSiatki, // a report window's grid printer: kept by the window, no component of its form
};

class NazwaPola;
const char* TekstNazwy(NazwaPola nazwa);
int NumerNazwy(NazwaPola nazwa);

namespace detail {

// A name's text as a template argument.
template <std::size_t N> struct TekstStaly {
    char znaki[N]{};
    consteval TekstStaly(const char (&tekst)[N])
    {
        for (std::size_t i = 0; i < N; ++i) znaki[i] = tekst[i];
    }
};

// What a declared name stands for: there is one for each class and text in the whole program,
// so two names are the same name exactly when they point at the same one. Its number is where the
// form kit files the control of that name (TForm::Nazwana), given when it is first asked for and
// never changed; only NumerNazwy gives it, and nothing rewrites the text.
class Tozsamosc {
public:
    constexpr explicit Tozsamosc(const char* tekst) : tekst_(tekst) {}

private:
    friend const char* ::orvik::TekstNazwy(NazwaPola nazwa);
    friend int ::orvik::NumerNazwy(NazwaPola nazwa);

    const char* tekst_;
    int numer_ = -1;
};

inline int licznikNazw = 0;

template <KlasaKontrolki K, TekstStaly T> inline constinit Tozsamosc zadeklarowana{T.znaki};

struct Deklaracja;

} // namespace detail

// A name known to be of a control of class K. A default one names no control (a slot's field a
// slot does not have).
template <KlasaKontrolki K> class NazwaKontrolki {
public:
    constexpr NazwaKontrolki() = default;

    friend constexpr bool operator==(NazwaKontrolki a, NazwaKontrolki b) { return a.id_ == b.id_; }

private:
    friend struct detail::Deklaracja;
    friend class NazwaPola;
    template <KlasaKontrolki L> friend NazwaKontrolki<L> JakoKlasy(NazwaPola nazwa);

    constexpr explicit NazwaKontrolki(detail::Tozsamosc* id) : id_(id) {}

    detail::Tozsamosc* id_ = nullptr;
};

using NazwaEtykiety = NazwaKontrolki<KlasaKontrolki::Etykieta>;
using NazwaEdycji = NazwaKontrolki<KlasaKontrolki::Edycja>;
using NazwaListy = NazwaKontrolki<KlasaKontrolki::Lista>;
using NazwaPolaWyboru = NazwaKontrolki<KlasaKontrolki::PoleWyboru>;
using NazwaPrzycisku = NazwaKontrolki<KlasaKontrolki::Przycisk>;
using NazwaSiatki = NazwaKontrolki<KlasaKontrolki::Siatka>;
using NazwaRamki = NazwaKontrolki<KlasaKontrolki::Ramka>;
using NazwaPanelu = NazwaKontrolki<KlasaKontrolki::Panel>;
using NazwaStron = NazwaKontrolki<KlasaKontrolki::Strony>;
using NazwaStrony = NazwaKontrolki<KlasaKontrolki::Strona>;
using NazwaDrukarki = NazwaKontrolki<KlasaKontrolki::DrukarkaSiatki>;

// A typed name whose class is kept as a value: a list of controls of several classes, the field
// interfaces of the calculations (an edit's text, a label's caption), and a row of a window's
// table take it. Only a typed name makes one; a row of a table whose control no code reaches
// names only the class (Nazwa).
class NazwaPola {
public:
    template <KlasaKontrolki K> constexpr NazwaPola(NazwaKontrolki<K> n) : klasa_(K), id_(n.id_) {}

    // The class its declaration gave it; no code changes it, so a control reached by the name is
    // of that class.
    constexpr KlasaKontrolki Klasa() const { return klasa_; }

    // Names no control: a row of a table that no code reaches by name.
    constexpr bool Pusta() const { return id_ == nullptr; }

    friend constexpr bool operator==(NazwaPola a, NazwaPola b) { return a.klasa_ == b.klasa_ && a.id_ == b.id_; }

private:
    friend struct Nazwa;
    friend const char* TekstNazwy(NazwaPola nazwa);
    friend int NumerNazwy(NazwaPola nazwa);
    friend struct SkrotNazwy;
    template <KlasaKontrolki L> friend NazwaKontrolki<L> JakoKlasy(NazwaPola nazwa);

    constexpr explicit NazwaPola(KlasaKontrolki k) : klasa_(k), id_(nullptr) {}

    KlasaKontrolki klasa_;
    detail::Tozsamosc* id_;
};

// The name as text, "" for none: for the platform, which names its controls by text, and for
// the few places that must write a name out.
inline const char* TekstNazwy(NazwaPola nazwa) { return nazwa.id_ ? nazwa.id_->tekst_ : ""; }

// A small number of its own for each name asked for, -1 for none: the form kit files controls
// under it.
inline int NumerNazwy(NazwaPola nazwa)
{
    if (nazwa.id_ == nullptr) return -1;
    if (nazwa.id_->numer_ < 0) nazwa.id_->numer_ = detail::licznikNazw++;
    return nazwa.id_->numer_;
}

// The typed name of a name of any class, where code knows its class (a record field holding a
// grid's cell names a grid): a name of another class is a fault of the program's code.
template <KlasaKontrolki K> NazwaKontrolki<K> JakoKlasy(NazwaPola nazwa)
{
    if (nazwa.Klasa() != K) throw std::logic_error(std::string(TekstNazwy(nazwa)) + " is of another kind");
    return NazwaKontrolki<K>(nazwa.id_);
}

// Orders typed names by class and text, so that values can be kept by their control's name.
struct PorzadekNazw {
    bool operator()(NazwaPola a, NazwaPola b) const
    {
        if (a.Klasa() != b.Klasa()) return a.Klasa() < b.Klasa();
        return std::string_view(TekstNazwy(a)) < std::string_view(TekstNazwy(b));
    }
};

// Values kept by their control's name.
template <class T> using WartosciPol = std::map<NazwaPola, T, PorzadekNazw>;

// Hashes typed names by what they stand for, so that values can be kept by their control's name
// in an unordered map.
struct SkrotNazwy {
    std::size_t operator()(NazwaPola nazwa) const
    {
        return std::hash<const void*>{}(nazwa.id_) ^ static_cast<std::size_t>(nazwa.Klasa());
    }
};

// The name of a row of a window's table: a typed name, or only its class where no code reaches
// the control by name.
struct Nazwa : NazwaPola {
    Nazwa(KlasaKontrolki k) : NazwaPola(k) {}
    Nazwa(NazwaPola n) : NazwaPola(n) {}
    template <KlasaKontrolki K> Nazwa(NazwaKontrolki<K> n) : NazwaPola(n) {}
};

namespace detail {
// What ORVIK_KONTROLKA expands to; nothing else makes a name.
struct Deklaracja {
    template <KlasaKontrolki K, TekstStaly T> static consteval NazwaKontrolki<K> Nazwa()
    {
        return NazwaKontrolki<K>(&zadeklarowana<K, T>);
    }
};
} // namespace detail

} // namespace orvik

// Declares the typed name of a control: ORVIK_KONTROLKA(Edycja, Edit114) is the constant Edit114
// naming the control registered as "Edit114" on its form.
#define ORVIK_KONTROLKA(klasa, nazwa)                                                                      \
    inline constexpr ::orvik::NazwaKontrolki<::orvik::KlasaKontrolki::klasa> nazwa =                       \
        ::orvik::detail::Deklaracja::Nazwa<::orvik::KlasaKontrolki::klasa, #nazwa>()
