#include "platform/ui/EkranQt.h"

#include <QGuiApplication>

namespace orvik {

bool QtMaEkran() { return QGuiApplication::primaryScreen() != nullptr; }

} // namespace orvik
