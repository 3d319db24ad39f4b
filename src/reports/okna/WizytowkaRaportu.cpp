#include "reports/okna/WizytowkaRaportu.h"

#include "platform/base/Errors.h"
#include "platform/services/Program.h"
#include "platform/services/Services.h"

#include <utility>

namespace orvik {

namespace {
const char* const NazwaPlikuParametrowLoga = "paramloga.dta";
} // namespace

WizytowkaRaportu::WizytowkaRaportu(ParametryLoga& wizytowka, std::function<void()> przesunieta)
    : wizytowka_(wizytowka), przesunieta_(std::move(przesunieta))
{
}

void WizytowkaRaportu::Wczytaj()
{
    wczytany_ = WczytajPlikParametrowLoga(PlikProgramu(NazwaPlikuParametrowLoga));
    wizytowka_ = wczytany_.parametry.value_or(ParametryLoga{});
}

void WizytowkaRaportu::Zapisz() const
{
    try {
        ZapiszPlikParametrowLoga(PlikProgramu(NazwaPlikuParametrowLoga), wczytany_, wizytowka_);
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
