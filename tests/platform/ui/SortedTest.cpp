// Polish order, case ignored: sorted combo boxes and list boxes put each item at its place.
#include "support/UiTest.h"

#include "platform/base/PolishCollation.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiErrors.h"

#include <QComboBox>
#include <QLineEdit>

namespace orvik::test {
namespace {

class SortedTest : public UiTest {};

TEST(PolishCollation, LettersWithDiacriticsTakeTheirPlaceInTheAlphabet)
{
    struct Pair {
        const char* before;
        const char* after;
    };
    const Pair pairs[] = {
        {"Cyprys", "ćma"}, {"ćma", "Dąb"}, {"cma", "ćma"}, {"Lwów", "Łódź"}, {"Łódź", "Mława"},
        {"zebra", "Źródło"}, {"Źródło", "żaba"}, {"ala", "Ąb"}, {"Ełk", "ęć"}, {"Osa", "ósmy"},
        {"Sopot", "Śrem"}, {"Łańcut", "Nysa"},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(std::string(p.before) + " < " + p.after);
        EXPECT_LT(ComparePolish(p.before, p.after), 0);
        EXPECT_GT(ComparePolish(p.after, p.before), 0);
    }
    EXPECT_EQ(ComparePolish("ĆMA", "ćma"), 0);
    EXPECT_NE(ComparePolish("cma", "ćma"), 0);
}

TEST_F(SortedTest, ASortedComboInsertsEachItemAtItsPlace)
{
    auto* form = Application->CreateForm<TForm>("Form1");
    auto* combo = new TComboBox(form, "ComboBox2");
    combo->SetSorted(true);
    EXPECT_EQ(combo->Items().Add("Dąb"), 0);
    EXPECT_EQ(combo->Items().Add("Cyprys"), 0);
    EXPECT_EQ(combo->Items().Add("ćma"), 1);
    EXPECT_EQ(combo->Items().Add("Zakopane"), 3);
    EXPECT_EQ(combo->Items().Add("Łeba"), 3);
    const std::vector<std::string> expected = {"Cyprys", "ćma", "Dąb", "Łeba", "Zakopane"};
    ASSERT_EQ(combo->Items().Count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(combo->Items()[i], expected[i]);
    EXPECT_EQ(combo->Items().IndexOf("ĆMA"), 1);
    EXPECT_THROW(combo->Items().Insert(0, "Alfa"), EListError);
}

TEST_F(SortedTest, TheChosenItemStaysChosenWhileItemsComeAndWhenTheListIsSorted)
{
    auto* form = Application->CreateForm<TForm>("Form1");
    auto* combo = new TComboBox(form, "ComboBox2");
    combo->Items().Assign({"Dąb", "ćma", "Cyprys"});
    combo->SetItemIndex(0);
    combo->SetSorted(true);
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(combo->Text(), "Dąb");
    combo->Items().Add("Babice");
    EXPECT_EQ(combo->ItemIndex(), 3);
    combo->Items().Delete(0);
    EXPECT_EQ(combo->ItemIndex(), 2);
    combo->Items().Delete(2);
    EXPECT_EQ(combo->ItemIndex(), -1);
    // The typed name of an editable combo survives the list being cleared and filled again.
    combo->SetText("Nowa stacja");
    combo->Items().Clear();
    combo->Items().Add("Alfa");
    EXPECT_EQ(combo->Text(), "Nowa stacja");
}

TEST_F(SortedTest, ASortedListBoxOrdersItsItemsTheSameWay)
{
    auto* form = Application->CreateForm<TForm>("Form1");
    auto* list = new TListBox(form, "ListBox1");
    list->SetSorted(true);
    for (const char* name : {"Żuraw", "Zięba", "źrebię", "Ziarno"}) list->Items().Add(name);
    const std::vector<std::string> expected = {"Ziarno", "Zięba", "źrebię", "Żuraw"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list->Items()[i], expected[i]);
}

// A whole new list is one change: the control rebuilds once, whatever the number of items.
TEST_F(SortedTest, AssigningAListPutsItInOrderAndTellsTheControlOnce)
{
    TStrings lista;
    lista.SetSorted(true);
    std::vector<TStrings::ChangeKind> zmiany;
    lista.SetListener([&](TStrings::ChangeKind kind, int) { zmiany.push_back(kind); });
    lista.Assign({"Dąb", "ćma", "Cyprys", "ĆMA"});
    const std::vector<std::string> expected = {"Cyprys", "ćma", "ĆMA", "Dąb"};
    ASSERT_EQ(lista.Count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lista[i], expected[i]);
    EXPECT_EQ(zmiany, std::vector{TStrings::ChangeKind::Cleared});

    auto* form = Application->CreateForm<TForm>("Form1");
    auto* combo = new TComboBox(form, "ComboBox2");
    combo->Items().Assign({"Alfa", "Beta"});
    combo->SetItemIndex(1);
    combo->Items().Assign({"Gamma", "Delta", "Epsilon"});
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "Beta");
    auto* qt = combo->EnsureWidget()->findChild<QComboBox*>();
    if (!qt) qt = qobject_cast<QComboBox*>(combo->EnsureWidget());
    ASSERT_NE(qt, nullptr);
    ASSERT_EQ(qt->count(), 3);
    EXPECT_EQ(qt->itemText(2).toStdString(), "Epsilon");
}

// A station name longer than the box is shown from its start, however it got there.
TEST_F(SortedTest, AChosenOrWrittenNameShowsItsStart)
{
    auto* form = Application->CreateForm<TForm>("Form1");
    auto* combo = new TComboBox(form, "ComboBox2");
    combo->SetSorted(true);
    const std::string dluga = "Stacja o bardzo długiej nazwie, dłuższej niż pole, w którym ją widać";
    combo->Items().Add(dluga);
    form->Show();
    QLineEdit* edit = combo->Widget()->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    combo->UserChoose(0);
    EXPECT_EQ(edit->cursorPosition(), 0);
    combo->SetText(dluga + " II");
    EXPECT_EQ(edit->cursorPosition(), 0);
}

} // namespace
} // namespace orvik::test
