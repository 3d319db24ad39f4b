#include "platform/ui/Font.h"

#include "platform/ui/Control.h"

namespace orvik {

void TFont::SetColor(TColor color)
{
    color_ = color;
    Apply();
}

void TFont::SetBold(bool bold)
{
    bold_ = bold;
    Apply();
}

void TFont::SetItalic(bool italic)
{
    italic_ = italic;
    Apply();
}

void TFont::SetName(const std::string& name)
{
    name_ = name;
    Apply();
}

void TFont::SetSize(int points)
{
    size_ = points;
    Apply();
}

void TFont::Apply() const
{
    owner_.ApplyFontAndColor();
    owner_.FontChanged();
}

} // namespace orvik
