#include "platform/ui/BitBtn.h"

#include <QIcon>
#include <QPushButton>

namespace orvik {

TBitBtn::TBitBtn(TWinControl* parent, const std::string& name) : TButton(parent, name) {}

void TBitBtn::SetGlyph(const std::string& path)
{
    glyph_ = path;
    ShowGlyph();
}

void TBitBtn::ApplyState()
{
    TButton::ApplyState();
    if (!glyph_.empty()) ShowGlyph();
}

void TBitBtn::ShowGlyph()
{
    if (PushButton()) PushButton()->setIcon(QIcon(QString::fromStdString(glyph_)));
}

} // namespace orvik
