#include "platform/ui/BitBtn.h"

#include <QIcon>
#include <QPushButton>

namespace orvik {

TBitBtn::TBitBtn(TWinControl* parent, const std::string& name) : TButton(parent, name) {}

void TBitBtn::SetGlyph(const std::string& path)
{
    PushButton()->setIcon(QIcon(QString::fromStdString(path)));
}

} // namespace orvik
