// The mouse wheel turned over the drop-down lists of every window and page of the program, none of
// them focused: each keeps its item and its text, and so does every other list of its window.
#include "main/Start.h"
#include "platform/ui/Ui.h"
#include "support/Kolko.h"
#include "support/ObejscieOkien.h"
#include "PierwszyStartTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace orvik {
namespace {

namespace fs = std::filesystem;

void ZbierzListy(const TWinControl& kontener, std::vector<TComboBox*>& listy)
{
    for (int i = 0; i < kontener.ControlCount(); ++i) {
        if (auto* lista = dynamic_cast<TComboBox*>(kontener.Controls(i))) listy.push_back(lista);
        if (auto* wnetrze = dynamic_cast<const TWinControl*>(kontener.Controls(i))) ZbierzListy(*wnetrze, listy);
    }
}

// What the window's lists show: "ComboBox4=2:gaz płynny|...".
std::string Stan(const std::vector<TComboBox*>& listy)
{
    std::string stan;
    for (const TComboBox* lista : listy)
        stan += lista->Name() + "=" + std::to_string(lista->ItemIndex()) + ":" + lista->Text() + "|";
    return stan;
}

class ListyPodKolkiemTest : public test::PierwszyStartTest {};

TEST_F(ListyPodKolkiemTest, ANotchOverAnUnfocusedListOfAnyWindowChangesNoItem)
{
    ASSERT_TRUE(UtworzOknaProgramu(*Application).zainstalowany);
    std::set<const TComboBox*> obrocone;
    std::set<std::string> okna;
    test::ObejdzOkna([&](TForm& okno, const std::string& widok) {
        std::vector<TComboBox*> listy;
        ZbierzListy(okno, listy);
        for (TComboBox* lista : listy) {
            const QWidget* widget = lista->Widget();
            if (!lista->Showing() || !widget || !widget->isVisible() || lista->Items().Count() < 2) continue;
            if (widget->hasFocus() || widget->isAncestorOf(QApplication::focusWidget())) continue;
            if (!obrocone.insert(lista).second) continue;
            okna.insert(okno.Name());
            const std::string przed = Stan(listy);
            // Towards the user and back past where it began.
            for (int kat : {-120, -120, 120, 120, 120}) {
                test::ObrocKolko(*widget, kat);
                EXPECT_EQ(Stan(listy), przed) << widok << ": a notch of " << kat << " over " << lista->Name();
            }
        }
    });
    // Lists of the main window, the optimisation, the calculators and the dialogs.
    EXPECT_GE(obrocone.size(), 39u);
    EXPECT_TRUE(okna.count("Form1")) << okna.size();
    EXPECT_GE(okna.size(), 5u);
}

} // namespace
} // namespace orvik
