#pragma once
// Every control name a record of plain data holds, found member by member without naming the
// members: a name, an optional name when set, each name of a list, and the names of a nested record
// in turn. A test that checks a table's names by this sees a member added to the record without
// being edited. Members of other types (numbers, texts, functions) are passed over.
#include "platform/base/NazwaKontrolki.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace orvik::test {

namespace rekordy {

// Stands for a member of any type while a record's members are counted; never called.
struct DowolnePole {
    template <class T> operator T() const&&;
};

// How many members an aggregate has: the most initialisers it takes.
template <class T, class... Pola> constexpr std::size_t LiczbaPol()
{
    if constexpr (requires { T{std::declval<Pola>()..., DowolnePole{}}; }) return LiczbaPol<T, Pola..., DowolnePole>();
    else return sizeof...(Pola);
}

template <class T> struct JestNazwa : std::false_type {};
template <KlasaKontrolki K> struct JestNazwa<NazwaKontrolki<K>> : std::true_type {};
template <class T> struct JestOpcja : std::false_type {};
template <class T> struct JestOpcja<std::optional<T>> : std::true_type {};

template <class T>
concept Rekord = std::is_aggregate_v<T> && std::is_class_v<T> && !requires(const T& t) { std::begin(t); };

// Calls f with each member of a record, in order.
template <class T, class F> void KazdePole(const T& t, F&& f)
{
    constexpr std::size_t n = LiczbaPol<T>();
    static_assert(n <= 20, "a record of more members than the walk takes: add a line below");
    // clang-format off
    if constexpr (n == 1) { const auto& [a] = t; f(a); }
    else if constexpr (n == 2) { const auto& [a, b] = t; f(a); f(b); }
    else if constexpr (n == 3) { const auto& [a, b, c] = t; f(a); f(b); f(c); }
    else if constexpr (n == 4) { const auto& [a, b, c, d] = t; f(a); f(b); f(c); f(d); }
    else if constexpr (n == 5) { const auto& [a, b, c, d, e] = t; f(a); f(b); f(c); f(d); f(e); }
    else if constexpr (n == 6) { const auto& [a, b, c, d, e, g] = t; f(a); f(b); f(c); f(d); f(e); f(g); }
    else if constexpr (n == 7) { const auto& [a, b, c, d, e, g, h] = t; f(a); f(b); f(c); f(d); f(e); f(g); f(h); }
    else if constexpr (n == 8) { const auto& [a, b, c, d, e, g, h, i] = t; f(a); f(b); f(c); f(d); f(e); f(g); f(h); f(i); }
    else if constexpr (n == 9) { const auto& [a, b, c, d, e, g, h, i, j] = t; f(a); f(b); f(c); f(d); f(e); f(g); f(h); f(i); f(j); }
    else if constexpr (n == 10) { const auto& [a, b, c, d, e, g, h, i, j, k] = t; f(a); f(b); f(c); f(d); f(e); f(g); f(h); f(i); f(j); f(k); }
    else if constexpr (n == 11) { const auto& [a, b, c, d, e, g, h, i, j, k, l] = t; f(a); f(b); f(c); f(d); f(e); f(g); f(h); f(i); f(j); f(k); f(l); }
    else if constexpr (n == 12) { const auto& [a, b, c, d, e, g, h, i, j, k, l, m] = t; f(a); f(b); f(c); f(d); f(e); f(g); f(h); f(i); f(j); f(k); f(l); f(m); }
    else if constexpr (n == 13) { const auto& [a, b, c, d, e, g, h, i, j, k, l, m, o] = t; f(a); f(b); f(c); f(d); f(e); f(g); f(h); f(i); f(j); f(k); f(l); f(m); f(o); }
    else if constexpr (n == 14) { const auto& [a, b, c, d, e, g, h, i, j, k, l, m, o, p] = t; f(a); f(b); f(c); f(d); f(e); f(g); f(h); f(i); f(j); f(k); f(l); f(m); f(o); f(p); }
    else if constexpr (n == 15) { const auto& [a, b, c, d, e, g, h, i, j, k, l, m, o, p, q] = t; f(a); f(b); f(c); f(d); f(e); f(g); f(h); f(i); f(j); f(k); f(l); f(m); f(o); f(p); f(q); }
    else if constexpr (n == 16) { const auto& [a, b, c, d, e, g, h, i, j, k, l, m, o, p, q, r] = t; f(a); f(b); f(c); f(d); f(e); f(g); f(h); f(i); f(j); f(k); f(l); f(m); f(o); f(p); f(q); f(r); }
    else if constexpr (n == 17) { const auto& [a, b, c, d, e, g, h, i, j, k, l, m, o, p, q, r, s] = t; f(a); f(b); f(c); f(d); f(e); f(g); f(h); f(i); f(j); f(k); f(l); f(m); f(o); f(p); f(q); f(r); f(s); }
    else if constexpr (n == 18) { const auto& [a, b, c, d, e, g, h, i, j, k, l, m, o, p, q, r, s, u] = t; f(a); f(b); f(c); f(d); f(e); f(g); f(h); f(i); f(j); f(k); f(l); f(m); f(o); f(p); f(q); f(r); f(s); f(u); }
    else if constexpr (n == 19) { const auto& [a, b, c, d, e, g, h, i, j, k, l, m, o, p, q, r, s, u, v] = t; f(a); f(b); f(c); f(d); f(e); f(g); f(h); f(i); f(j); f(k); f(l); f(m); f(o); f(p); f(q); f(r); f(s); f(u); f(v); }
    else if constexpr (n == 20) { const auto& [a, b, c, d, e, g, h, i, j, k, l, m, o, p, q, r, s, u, v, w] = t; f(a); f(b); f(c); f(d); f(e); f(g); f(h); f(i); f(j); f(k); f(l); f(m); f(o); f(p); f(q); f(r); f(s); f(u); f(v); f(w); }
    // clang-format on
}

} // namespace rekordy

// Calls f(NazwaPola) with each name a value holds; a name that names no control is passed over.
template <class T, class F> void KazdaNazwa(const T& wartosc, F&& f)
{
    if constexpr (rekordy::JestNazwa<T>::value) {
        if (!NazwaPola(wartosc).Pusta()) f(NazwaPola(wartosc));
    } else if constexpr (rekordy::JestOpcja<T>::value) {
        if (wartosc) KazdaNazwa(*wartosc, f);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return;
    } else if constexpr (requires { std::begin(wartosc); }) {
        for (const auto& element : wartosc) KazdaNazwa(element, f);
    } else if constexpr (rekordy::Rekord<T>) {
        rekordy::KazdePole(wartosc, [&](const auto& pole) { KazdaNazwa(pole, f); });
    }
}

// The names a value holds, in the order of its members.
template <class T> std::vector<NazwaPola> NazwyW(const T& wartosc)
{
    std::vector<NazwaPola> nazwy;
    KazdaNazwa(wartosc, [&](NazwaPola n) { nazwy.push_back(n); });
    return nazwy;
}

} // namespace orvik::test
