#include "platform/spreadsheet/SheetNames.h"

#include <QString>

namespace orvik {

bool SameSheetName(const std::string& a, const std::string& b)
{
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

} // namespace orvik
