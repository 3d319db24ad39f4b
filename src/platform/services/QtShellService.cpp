#include "platform/services/QtShellService.h"

#include "platform/services/WebAddress.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace orvik {
namespace {

const char* const calculators[] = {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"};

QString findCalculator()
{
    for (const char* name : calculators) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty()) return found;
    }
    return {};
}

} // namespace

QtShellService::QtShellService() = default;
QtShellService::~QtShellService()
{
    if (!calculator_ || calculator_->state() == QProcess::NotRunning) return;
    // Asked politely first, so the calculator can close as its own close box would close it.
    calculator_->terminate();
    if (calculator_->waitForFinished(2000)) return;
    calculator_->kill();
    calculator_->waitForFinished();
}

bool QtShellService::openUrl(const std::string& url)
{
    if (!IsWebAddress(url)) return false;
    const QUrl address(QString::fromStdString(url));
    return address.isValid() && QDesktopServices::openUrl(address);
}

bool QtShellService::openLocalPage(const std::string& path)
{
    const QFileInfo page(QString::fromStdString(path));
    return page.isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(page.absoluteFilePath()));
}

bool QtShellService::startCalculator()
{
    // waitForFinished(0) collects a calculator that has ended even when no event loop ran since.
    if (calculator_ && calculator_->state() != QProcess::NotRunning && !calculator_->waitForFinished(0)) return true;
    const QString program = findCalculator();
    if (program.isEmpty()) return false;
    calculator_ = std::make_unique<QProcess>();
    calculator_->setStandardInputFile(QProcess::nullDevice());
    calculator_->setStandardOutputFile(QProcess::nullDevice());
    calculator_->setStandardErrorFile(QProcess::nullDevice());
    calculator_->start(program, {});
    return calculator_->waitForStarted();
}

} // namespace orvik
