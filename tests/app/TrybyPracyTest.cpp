// The work modes: the optimisation-only mode greys out exactly the inputs the optimisation does
// without, the method shows its own groups, and each handler acts on the marks it finds.
#include "support/OknoTest.h"

#include "platform/ui/Ui.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace orvik::test {

using namespace velu1;
namespace {

std::string Edit(int numer) { return "Edit" + std::to_string(numer); }

void Wszystkie(const TWinControl& w, std::vector<TControl*>& kontrolki)
{
    for (int i = 0; i < w.ControlCount(); ++i) {
        TControl* c = w.Controls(i);
        kontrolki.push_back(c);
        if (auto* kontener = dynamic_cast<const TWinControl*>(c)) Wszystkie(*kontener, kontrolki);
    }
}

std::map<TControl*, bool> StanyWlaczenia(const TForm1& okno)
{
    std::vector<TControl*> kontrolki;
    Wszystkie(okno, kontrolki);
    std::map<TControl*, bool> stany;
    for (TControl* c : kontrolki) stany[c] = c->Enabled();
    return stany;
}

// The named controls of the optimisation-only mode, as the description lists them by group.
std::vector<std::string> WylaczaneWgOpisu()
{
    std::vector<std::string> n = {"GroupBox3", "Edit13", "Edit14", "Edit15", "Edit16"};
    for (int i = 17; i <= 31; i += 2) n.push_back(Edit(i));
    for (int i = 34; i <= 55; i += 3) {
        n.push_back(Edit(i));
        n.push_back(Edit(i + 2));
    }
    for (int i = 182; i <= 274; i += 4) {
        n.push_back(Edit(i));
        n.push_back(Edit(i + 2));
    }
    for (int i : {59, 148, 150, 152, 61, 154, 63, 156, 65, 67, 69, 158, 160, 71, 64, 157, 68, 168, 169}) n.push_back(Edit(i));
    n.push_back("GroupBox37");
    for (int i = 73; i <= 80; ++i) n.push_back(Edit(i));
    for (const char* s : {"Edit86", "Edit87", "GroupBox36", "Edit81", "Edit82", "GroupBox7", "Edit107", "GroupBox83",
                          "Edit277", "Edit278", "Edit294", "GroupBox84", "GroupBox85", "GroupBox86", "GroupBox87"})
        n.push_back(s);
    for (int i = 279; i <= 293; ++i) n.push_back(Edit(i));
    return n;
}

class TrybyPracyTest : public OknoTest {
protected:
    void SetUp() override
    {
        OknoTest::SetUp();
        okno = &UtworzOknoGlowne();
    }

    TGroupBox* Ramka(NazwaRamki nazwa) { return Kontrolka(*okno, nazwa); }
    std::vector<bool> Widocznosc()
    {
        return {Ramka(GroupBox83)->Visible(), Ramka(GroupBox84)->Visible(), Ramka(GroupBox7)->Visible()};
    }
    std::vector<bool> Metoda() { return {okno->Uproszczona->Checked(), okno->Dokladna->Checked()}; }

    TForm1* okno = nullptr;
};

TEST_F(TrybyPracyTest, OptimisationOnlyDisablesExactlyItsInputsWithTheirGroupsLabels)
{
    const std::map<TControl*, bool> przed = StanyWlaczenia(*okno);
    okno->Tylkooptymalizacja1->UserClick();
    ASSERT_TRUE(okno->Tylkooptymalizacja1->Checked());

    std::set<TControl*> oczekiwane;
    const std::vector<std::string> nazwy = WylaczaneWgOpisu();
    ASSERT_EQ(nazwy.size(), 135u);
    for (const std::string& nazwa : nazwy) oczekiwane.insert(dynamic_cast<TControl*>(okno->FindComponent(nazwa)));
    int etykiety = 0;
    for (NazwaRamki grupa : {GroupBox3, GroupBox36, GroupBox7, GroupBox83, GroupBox84, GroupBox85, GroupBox86, GroupBox87}) {
        const TGroupBox* g = Ramka(grupa);
        for (int i = 0; i < g->ControlCount(); ++i)
            if (auto* etykieta = dynamic_cast<TLabel*>(g->Controls(i))) {
                oczekiwane.insert(etykieta);
                ++etykiety;
            }
    }
    // "Dane ogólne" has its four captions and two units.
    EXPECT_GE(etykiety, 6 + 2 + 3 + 3);

    std::set<TControl*> wylaczone;
    for (const auto& [c, wlaczona] : StanyWlaczenia(*okno))
        if (przed.at(c) != wlaczona) wylaczone.insert(c);
    EXPECT_EQ(wylaczone, oczekiwane);
    for (TControl* c : wylaczone) EXPECT_FALSE(c->Enabled()) << c->Name();

    // The optimisation still needs these.
    for (const char* nazwa : {"Edit18", "Edit32", "Edit35", "Edit275", "Edit60", "Edit66", "Edit72", "Edit173",
                              "Edit273", "Edit83", "ComboBox1", "ComboBox3", "ComboBox35", "Edit89", "Edit102"})
        EXPECT_TRUE(dynamic_cast<TControl*>(okno->FindComponent(nazwa))->Enabled()) << nazwa;
    // The totals are written by the program only and were disabled before.
    EXPECT_FALSE(okno->Edyta(Edit33)->Enabled());

    okno->Tylkooptymalizacja1->UserClick();
    EXPECT_FALSE(okno->Tylkooptymalizacja1->Checked());
    EXPECT_EQ(StanyWlaczenia(*okno), przed);
}

TEST_F(TrybyPracyTest, AModeHandlerActsOnTheMarkItFinds)
{
    // As the reset does: checked first, so the handler ends unchecked with everything enabled.
    okno->Tylkooptymalizacja1->SetChecked(true);
    okno->Tylkooptymalizacja1Click();
    EXPECT_FALSE(okno->Tylkooptymalizacja1->Checked());
    EXPECT_TRUE(okno->Edyta(Edit17)->Enabled());

    okno->Tylkooptymalizacja1->SetChecked(false);
    okno->Tylkooptymalizacja1Click();
    EXPECT_FALSE(okno->Edyta(Edit17)->Enabled());

    // The hints mode is its mark and nothing else.
    okno->Podpowiedzi1->UserClick();
    EXPECT_FALSE(okno->Podpowiedzi1->Checked());
    okno->Podpowiedzi1->UserClick();
    EXPECT_TRUE(okno->Podpowiedzi1->Checked());
}

TEST_F(TrybyPracyTest, TheMethodShowsItsGroupsAndChoosingTheCurrentOneChangesNothing)
{
    using V = std::vector<bool>;
    EXPECT_EQ(Widocznosc(), (V{false, false, true}));
    const int goraWymiany = Ramka(GroupBox36)->Top();

    okno->Uproszczona->UserClick();
    EXPECT_EQ(Metoda(), (V{true, false}));
    EXPECT_EQ(Widocznosc(), (V{false, false, true}));

    okno->Dokladna->UserClick();
    EXPECT_EQ(Metoda(), (V{false, true}));
    EXPECT_EQ(Widocznosc(), (V{true, true, false}));
    // The groups below the correction coefficients move down to make room for them.
    EXPECT_EQ(Ramka(GroupBox36)->Top(), goraWymiany + Ramka(GroupBox83)->Height() + 4);

    okno->Dokladna->UserClick();
    EXPECT_EQ(Metoda(), (V{false, true}));
    EXPECT_EQ(Widocznosc(), (V{true, true, false}));

    okno->Uproszczona->UserClick();
    EXPECT_EQ(Metoda(), (V{true, false}));
    EXPECT_EQ(Widocznosc(), (V{false, false, true}));
    EXPECT_EQ(Ramka(GroupBox36)->Top(), goraWymiany);

    // As the reset does: the detailed mark set first, so the simplified method ends active.
    okno->Dokladna->SetChecked(true);
    okno->UproszczonaClick();
    EXPECT_EQ(Metoda(), (V{true, false}));
}

TEST_F(TrybyPracyTest, WithTheDetailedMethodTheOptimisationOnlyModeLeavesItsGroupsShownButDisabled)
{
    okno->DokladnaClick();
    okno->Edyta(Edit277)->SetText("1,1");
    okno->Tylkooptymalizacja1Click();
    EXPECT_TRUE(Ramka(GroupBox83)->Visible());
    EXPECT_FALSE(Ramka(GroupBox83)->Enabled());
    EXPECT_FALSE(Ramka(GroupBox84)->Enabled());
    EXPECT_FALSE(okno->Edyta(Edit285)->Enabled());
    // Switching back changes no text.
    okno->UproszczonaClick();
    okno->Tylkooptymalizacja1Click();
    EXPECT_EQ(okno->Edyta(Edit277)->Text(), "1,1");
    EXPECT_TRUE(Ramka(GroupBox83)->Enabled());
}

} // namespace
} // namespace orvik::test
