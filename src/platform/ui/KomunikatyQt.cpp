#include "platform/ui/KomunikatyQt.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace orvik {
namespace {

std::string liniaBezPlatformy;
bool platformaUruchomiona = false;
bool pokazujWszystko = false;
QtMessageHandler poprzedniaObsluga = nullptr;

void ObsluzKomunikatQt(QtMsgType rodzaj, const QMessageLogContext& kontekst, const QString& tekst)
{
    if (rodzaj == QtFatalMsg && !platformaUruchomiona) {
        std::fprintf(stderr, "%s\n", liniaBezPlatformy.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (rodzaj != QtFatalMsg && !pokazujWszystko) return;
    if (poprzedniaObsluga) return poprzedniaObsluga(rodzaj, kontekst, tekst);
    std::fprintf(stderr, "%s\n", qFormatLogMessage(rodzaj, kontekst, tekst).toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

KomunikatyQt::KomunikatyQt(std::string linia)
{
    liniaBezPlatformy = std::move(linia);
    platformaUruchomiona = false;
    pokazujWszystko = qEnvironmentVariableIsSet("QT_LOGGING_RULES") || qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS");
    poprzedniaObsluga = qInstallMessageHandler(ObsluzKomunikatQt);
}

KomunikatyQt::~KomunikatyQt() { qInstallMessageHandler(poprzedniaObsluga); }

void KomunikatyQt::PlatformaUruchomiona() { platformaUruchomiona = true; }

} // namespace orvik
