#include "platform/services/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace orvik {

bool LoadQtPolishTranslation()
{
    return LoadQtPolishTranslation(QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString());
}

bool LoadQtPolishTranslation(const std::string& folder)
{
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_pl"), QString::fromStdString(folder))) return false;
    // The application owns the translation from here on.
    return QCoreApplication::installTranslator(translator.release());
}

} // namespace orvik
