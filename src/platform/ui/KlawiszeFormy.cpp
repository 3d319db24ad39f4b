#include "platform/ui/KlawiszeFormy.h"

#include "platform/ui/Button.h"
#include "platform/ui/EventHook.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

namespace orvik {
namespace {

// A key pressed without Shift, Control or Alt reaching the form's window: its focused control
// did not take it.
void PoKlawiszu(TForm& forma, std::initializer_list<int> klawisze, std::function<void()> akcja)
{
    EventHook::Install(forma.Widget(), [klawisze = std::vector<int>(klawisze), akcja = std::move(akcja)](QEvent* e) {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* klawisz = static_cast<QKeyEvent*>(e);
        if ((klawisz->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        if (std::find(klawisze.begin(), klawisze.end(), klawisz->key()) == klawisze.end()) return false;
        Guarded(akcja);
        return true;
    });
}

} // namespace

void ZamykajKlawiszemEscape(TForm& forma)
{
    PoKlawiszu(forma, {Qt::Key_Escape}, [&forma] { forma.Close(); });
}

void PrzyciskDomyslny(TForm& forma, TButton& przycisk)
{
    PoKlawiszu(forma, {Qt::Key_Return, Qt::Key_Enter}, [&przycisk] { przycisk.UserClick(); });
}

} // namespace orvik
