// A label with AutoSize takes the size Qt's own label would ask for its text, whatever the text
// and font, and a wrapped one the height its text needs at its width.
#include "support/UiTest.h"

#include "platform/ui/Ui.h"

#include <QLabel>

#include <string>

namespace orvik::test {
namespace {

class LabelTest : public UiTest {};

TEST_F(LabelTest, TakesTheSizeQtsLabelAsksForItsText)
{
    struct Przypadek {
        std::string podpis;
        int rozmiar = 0;
        bool pogrubiona = false;
    };
    const Przypadek przypadki[] = {
        {"U0  ="}, {""}, {"0"}, {"Koszty && ceny"}, {"&Oblicz"}, {"Grubość\ndocieplenia"}, {"°C", 6},
        {"Ściany pom. ogrz. w piwnicy styk. się z gruntem", 0, true}, {"   "}, {"[m³/(m·h·daPa^(2/3))]", 7},
    };
    auto* form = Application->CreateForm<TForm>("Form1");
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE("\"" + p.podpis + "\"");
        for (int raz = 0; raz < 2; ++raz) { // measured, then remembered
            auto* etykieta = new TLabel(form, "");
            if (p.rozmiar > 0) etykieta->Font().SetSize(p.rozmiar);
            etykieta->Font().SetBold(p.pogrubiona);
            etykieta->SetCaption(p.podpis);
            const QSize qt = static_cast<QLabel*>(etykieta->Widget())->sizeHint();
            EXPECT_EQ(etykieta->Width(), qt.width());
            EXPECT_EQ(etykieta->Height(), qt.height());
        }
    }
    auto* zawijana = new TLabel(form, "");
    zawijana->SetWidth(60);
    zawijana->SetWordWrap(true);
    zawijana->SetCaption("Określenie optymalnego oporu cieplnego");
    EXPECT_EQ(zawijana->Width(), 60);
    EXPECT_EQ(zawijana->Height(), static_cast<QLabel*>(zawijana->Widget())->heightForWidth(60));
    EXPECT_GT(zawijana->Height(), static_cast<QLabel*>(zawijana->Widget())->fontMetrics().height());
}

} // namespace
} // namespace orvik::test
