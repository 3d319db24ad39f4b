#include "reports/okna/WizytowkaRaportu.h"

#include "platform/base/Errors.h"
#include "platform/services/Program.h"
#include "platform/services/Services.h"

#include <optional>
#include <utility>

namespace orvik {

namespace {
const char* const PlikParametrowLoga = "paramloga.dta";
} // namespace

WizytowkaRaportu::WizytowkaRaportu(ParametryLoga& wizytowka, std::function<void()> przesunieta)
    : wizytowka_(wizytowka), przesunieta_(std::move(przesunieta))
{
}

void WizytowkaRaportu::Wczytaj()
{
    const std::optional<ParametryLoga> zPliku = WczytajPlikParametrowLoga(PlikProgramu(PlikParametrowLoga));
    wizytowka_ = zPliku.value_or(ParametryLoga{});
    plikNieczytelny_ = !zPliku;
}

void WizytowkaRaportu::Zapisz() const
{
    if (plikNieczytelny_ && wizytowka_ == ParametryLoga{}) return;
    try {
        ZapiszPlikParametrowLoga(PlikProgramu(PlikParametrowLoga), wizytowka_);
    } catch (const EInOutError& e) {
        ShowMessage(" - Błąd", e.what(), MsgIcon::Error);
    }
}

void WizytowkaRaportu::Przesun(int dx, int dy, double dSkala)
{
    PrzesunWizytowke(wizytowka_, dx, dy, dSkala);
    przesunieta_();
}

} // namespace orvik
