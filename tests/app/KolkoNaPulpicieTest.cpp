// The mouse wheel on a real X desktop with a window manager, the pointer and the wheel moved
// through the X server as the user's mouse moves them: a notch over a list that lacks the focus
// scrolls "Dane do obliczeń" and leaves the list's item; the gas fuel-cost window stands clear of
// the pointer, and a notch over it scrolls the form under it. Only a real server delivers the wheel
// as the user turns it (to the window under the pointer, giving the focus by the wheel where a
// widget asks for it), and only a window manager frames the windows.
#include "support/OknoTest.h"
#include "support/Watchdog.h"
#include "support/XDesktop.h"

#include "auxiliary/okna/helpKoGaz.h"
#include "platform/services/QtScreenService.h"
#include "platform/ui/Screen.h"

#include <QApplication>
#include <QCursor>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace orvik::test {

using namespace velu1;
using namespace std::chrono_literals;
namespace {

// The user's mouse, through the X server's test extension: the server moves its pointer and
// sends the wheel's buttons to the window under it, as for a real mouse.
class Mysz {
public:
    explicit Mysz(const std::string& display) : polaczenie_(xcb_connect(display.c_str(), nullptr))
    {
        if (xcb_connection_has_error(polaczenie_)) return;
        korzen_ = xcb_setup_roots_iterator(xcb_get_setup(polaczenie_)).data->root;
        const auto* rozszerzenie = xcb_get_extension_data(polaczenie_, &xcb_test_id);
        dziala_ = rozszerzenie != nullptr && rozszerzenie->present;
    }
    ~Mysz() { xcb_disconnect(polaczenie_); }
    Mysz(const Mysz&) = delete;
    Mysz& operator=(const Mysz&) = delete;

    bool Dziala() const { return dziala_; }

    void Przesun(QPoint naEkranie)
    {
        xcb_test_fake_input(polaczenie_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, korzen_,
                            static_cast<int16_t>(naEkranie.x()), static_cast<int16_t>(naEkranie.y()), 0);
        Czekaj();
    }
    // One notch: down the view (towards the user) or up.
    void Obroc(bool wDol)
    {
        const uint8_t przycisk = wDol ? 5 : 4;
        xcb_test_fake_input(polaczenie_, XCB_BUTTON_PRESS, przycisk, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(polaczenie_, XCB_BUTTON_RELEASE, przycisk, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        Czekaj();
    }

private:
    // The server has done it when it answers a request sent after it.
    void Czekaj() { free(xcb_get_input_focus_reply(polaczenie_, xcb_get_input_focus(polaczenie_), nullptr)); }

    xcb_connection_t* polaczenie_;
    xcb_window_t korzen_ = XCB_NONE;
    bool dziala_ = false;
};

QPoint Srodek(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

TRect Przeciecie(const TRect& a, const TRect& b)
{
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}

std::string Miejsce(const TRect& r)
{
    return std::to_string(r.Left) + ',' + std::to_string(r.Top) + ' ' + std::to_string(r.Width()) + 'x' +
           std::to_string(r.Height());
}

class KolkoNaPulpicieTest : public OknoTest {
protected:
    void SetUp() override
    {
        // Before the application, which connects to it once for the whole program, and kept to
        // the program's end with it.
        static std::string dlaczegoNie;
        static const std::unique_ptr<XDesktop> pulpit = XDesktop::Start(dlaczegoNie, QSize(1366, 768));
        if (!pulpit) GTEST_SKIP() << dlaczegoNie;
        OknoTest::SetUp();
        uruchomiony = true;
        mysz = std::make_unique<Mysz>(pulpit->Display());
        if (!mysz->Dziala()) GTEST_SKIP() << "the X server has no test extension to move the pointer with";
        // The real screen and pointer.
        Services::install(std::make_unique<QtScreenService>());
    }
    void TearDown() override
    {
        mysz.reset();
        if (uruchomiony) OknoTest::TearDown();
    }

    // Until what is awaited holds, the program handling what the server sends; false after 5 s.
    static bool Poczekaj(const std::function<bool()>& warunek)
    {
        return WaitFor(5s, [&] {
            QApplication::processEvents();
            return warunek();
        });
    }

    // "Dane do obliczeń" of a local boiler house burning gas, its cost window ready; false when the
    // window manager never shows the window.
    static bool PokazDaneDoObliczen(TForm1& okno)
    {
        Form17 = Application->CreateForm<TForm17>();
        okno.Show();
        if (!ShowExposed(*okno.Widget())) return false;
        okno.Widget()->activateWindow();
        okno.PageControl1->SetActivePage(okno.TabSheet1);
        Kontrolka(okno, RadioGroup1)->SetItemIndex(1);
        okno.Lista(ComboBox4)->SetItemIndex(0);
        return true;
    }

    std::unique_ptr<Mysz> mysz;
    bool uruchomiony = false;
};

TEST_F(KolkoNaPulpicieTest, ANotchOverAnUnfocusedListScrollsTheFormAndKeepsItsItem)
{
    const Watchdog pies("the wheel over lists and the cost window on Xvfb", 240s);
    TForm1& okno = UtworzOknoGlowne();
    if (!PokazDaneDoObliczen(okno)) GTEST_SKIP() << "the window manager never showed the main window";
    auto* przewijane = Kontrolka(okno, ScrollBox2);
    QScrollBar& pasek = *static_cast<QScrollArea*>(przewijane->Widget())->verticalScrollBar();
    TEdit& tw = *okno.Edyta(Edit83);
    tw.SetFocus();
    if (!Poczekaj([&] { return tw.Widget()->hasFocus(); })) GTEST_SKIP() << "the main window never took the focus";

    // A notch over each list that lacks the focus scrolls the form; the list keeps its item.
    for (TComboBox* lista : {okno.Lista(ComboBoxProdukcjaCiepla), okno.Lista(ComboBox4)}) {
        przewijane->SetVertScrollPosition(0);
        przewijane->ScrollInView(*lista);
        Application->ProcessMessages();
        const int pozycja = pasek.value();
        const int element = lista->ItemIndex();
        mysz->Przesun(Srodek(*ScreenRect(*lista)));
        mysz->Obroc(true);
        EXPECT_TRUE(Poczekaj([&] { return pasek.value() != pozycja; })) << lista->Name() << ": the form did not scroll";
        EXPECT_EQ(lista->ItemIndex(), element) << lista->Name();
        EXPECT_TRUE(tw.Widget()->hasFocus()) << lista->Name() << " took the focus";
    }
}

// The gas fuel-cost window beside "Koszty paliwa", framed by the window manager: the user puts the
// pointer on it and turns the wheel to the form's end and back; the form scrolls under it at every
// notch, and the window steps aside from the pointer.
TEST_F(KolkoNaPulpicieTest, TheCostWindowStandsAsideAndANotchOverItScrollsTheForm)
{
    const Watchdog pies("the cost window and the wheel on Xvfb", 240s);
    TForm1& okno = UtworzOknoGlowne();
    if (!PokazDaneDoObliczen(okno)) GTEST_SKIP() << "the window manager never showed the main window";
    auto* przewijane = Kontrolka(okno, ScrollBox2);
    QScrollBar& pasek = *static_cast<QScrollArea*>(przewijane->Widget())->verticalScrollBar();
    TEdit& koszty = *okno.Edyta(Edit102);
    przewijane->ScrollInView(koszty);
    koszty.SetFocus();
    if (!Poczekaj([&] { return koszty.Widget()->hasFocus() && Form17->Widget()->windowHandle() &&
                               Form17->Widget()->windowHandle()->isExposed(); }))
        GTEST_SKIP() << "the window manager never showed the cost window beside the focused field";
    const TRect widok = *ScreenRect(*przewijane);

    const TRect okienko = *ScreenRect(*Form17);
    const TRect nad = Przeciecie(okienko, widok);
    ASSERT_FALSE(nad.Empty()) << "the window at " << Miejsce(okienko) << " stands beside the form's view";
    mysz->Przesun(Srodek(nad));
    ASSERT_TRUE(Poczekaj([&] { return QCursor::pos() == Srodek(nad); })) << "the pointer did not move";
    int notches = 0;
    for (bool wDol : {true, false}) {
        const int cel = wDol ? pasek.maximum() : 0;
        while (pasek.value() != cel && notches < 300) {
            const int pozycja = pasek.value();
            mysz->Obroc(wDol);
            ++notches;
            ASSERT_TRUE(Poczekaj([&] { return pasek.value() != pozycja; }))
                << "notch " << notches << " at " << pozycja << " did not scroll the form, the window at "
                << Miejsce(*ScreenRect(*Form17));
            Application->ProcessMessages();
            EXPECT_FALSE(ScreenRect(*Form17)->Contains(TPoint{QCursor::pos().x(), QCursor::pos().y()}))
                << "notch " << notches << ": the window stands under the pointer at " << Miejsce(*ScreenRect(*Form17));
        }
        EXPECT_EQ(pasek.value(), cel);
    }
    EXPECT_TRUE(koszty.Widget()->hasFocus());
    EXPECT_TRUE(Form17->Visible());
}

} // namespace
} // namespace orvik::test
