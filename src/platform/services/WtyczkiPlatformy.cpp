#include "platform/services/WtyczkiPlatformy.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>

namespace orvik {

std::set<std::string> KluczeWtyczekPlatformy(const std::string& katalog)
{
    QStringList katalogi;
    if (!katalog.empty()) katalogi << QString::fromStdString(katalog);
    for (const QString& folder : qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        katalogi << folder + QStringLiteral("/platforms");
    katalogi << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    // Qt's application folder, read before there is an application.
    katalogi << QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + QStringLiteral("/platforms");

    std::set<std::string> klucze;
    for (const QString& folder : katalogi) {
        for (const QFileInfo& plik : QDir(folder).entryInfoList(QDir::Files)) {
            if (!QLibrary::isLibrary(plik.fileName())) continue;
            const QJsonObject opis = QPluginLoader(plik.filePath()).metaData();
            if (opis.value(QStringLiteral("IID")).toString() !=
                QStringLiteral("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3"))
                continue;
            const QJsonArray nazwy =
                opis.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
            for (const auto& nazwa : nazwy) klucze.insert(nazwa.toString().toLower().toStdString());
        }
    }
    return klucze;
}

} // namespace orvik
