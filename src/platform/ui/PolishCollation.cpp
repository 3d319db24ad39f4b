#include "platform/ui/PolishCollation.h"

#include <QCollator>
#include <QLocale>
#include <QString>

namespace orvik {

int ComparePolishText(const std::string& a, const std::string& b)
{
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Polish, QLocale::Poland));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(QString::fromStdString(a), QString::fromStdString(b));
}

} // namespace orvik
