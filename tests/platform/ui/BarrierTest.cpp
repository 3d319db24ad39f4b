// An exception that leaves a handler run by Qt reaches the default handler, which shows its
// message, and the loop goes on; a handler run by code passes its exception to that code.
#include "support/UiTest.h"

#include "platform/base/Errors.h"
#include "platform/ui/Ui.h"

#include <QTimer>
#include <QWidget>

namespace orvik::test {
namespace {

class BarrierTest : public UiTest {};

TEST_F(BarrierTest, AThrowingHandlerReachesTheDefaultHandlerAndTheModalLoopGoesOn)
{
    auto* main = Application->CreateForm<TForm>("Form1");
    auto* form = Application->CreateForm<TForm>("Form2");
    auto* oblicz = new TButton(form, "Oblicz");
    oblicz->OnClick = [] { throw EZeroDivide(); };
    auto* ok = new TButton(form, "Ok");
    ok->SetModalResult(mrOk);
    main->Show();
    QTimer::singleShot(0, [&] {
        oblicz->UserClick();
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(form->Modal());
            ok->UserClick();
        });
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    const auto shown = services.messages->takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "ORVIK");
    EXPECT_EQ(shown[0].text, "Dzielenie zmiennoprzecinkowe przez zero");
    EXPECT_EQ(shown[0].icon, MsgIcon::Error);
    EXPECT_EQ(shown[0].buttons, MsgButtons::Ok);
}

TEST_F(BarrierTest, EveryHandlerQtRunsIsGuarded)
{
    auto* form = Application->CreateForm<TForm>("Form1");
    auto* edit = new TEdit(form, "Edit1");
    auto* check = new TCheckBox(form, "CheckBox1");
    auto* menu = new TMainMenu(form, "MainMenu1");
    auto* item = new TMenuItem(menu, "Oblicz1", "OBLICZ");
    edit->OnChange = [] { throw EConvertError("Edit1Change"); };
    check->OnClick = [] { throw EConvertError("CheckBox1Click"); };
    item->OnClick = [] { throw 42; };
    form->OnShow = [] { throw EConvertError("FormShow"); };
    form->Show();
    edit->UserType("a");
    check->UserClick();
    item->UserClick();
    form->OnCloseQuery = [](bool&) { throw EInOutError("FormCloseQuery"); };
    form->Widget()->close();
    std::vector<std::string> texts;
    for (const auto& shown : services.messages->takeShown()) texts.push_back(shown.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"FormShow", "Edit1Change", "CheckBox1Click", "Nieznany błąd programu",
                         "FormCloseQuery"}));
    EXPECT_TRUE(form->Visible());
}

TEST_F(BarrierTest, AHandlerRunByAWriteFromCodePassesItsExceptionToTheWriter)
{
    auto* form = Application->CreateForm<TForm>("Form1");
    auto* edit = new TEdit(form, "Edit1");
    edit->OnChange = [] { throw EConvertError("Podałeś złe dane!"); };
    EXPECT_THROW(edit->SetText("abc"), EConvertError);
    EXPECT_EQ(edit->Text(), "abc");
    EXPECT_TRUE(services.messages->takeShown().empty());
}

TEST_F(BarrierTest, AVetoingCloseQueryThatThrowsKeepsTheModalFormOpen)
{
    auto* form = Application->CreateForm<TForm>("Form1");
    auto* ok = new TButton(form, "Ok");
    ok->SetModalResult(mrOk);
    int queries = 0;
    form->OnCloseQuery = [&](bool&) {
        if (++queries == 1) throw EConvertError("Wartość podana w polu jest błędna.");
    };
    int waits = 0;
    Application->SetModalPump([&](TForm&) {
        ++waits;
        ok->UserClick();
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(waits, 2);
    EXPECT_EQ(services.messages->takeShown().size(), 1u);
}

} // namespace
} // namespace orvik::test
