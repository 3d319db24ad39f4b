#include "platform/services/WtyczkiPlatformy.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <memory>
#include <vector>

namespace orvik {
namespace {

// The plugins read, kept for the process's life: Qt, reading the same plugins as it starts, then
// finds their descriptions read and does not read them again.
std::vector<std::unique_ptr<QPluginLoader>>& Przeczytane()
{
    static std::vector<std::unique_ptr<QPluginLoader>> przeczytane;
    return przeczytane;
}

} // namespace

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
            Przeczytane().push_back(std::make_unique<QPluginLoader>(plik.filePath()));
            const QJsonObject opis = Przeczytane().back()->metaData();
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
