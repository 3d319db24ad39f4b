#include "platform/services/QtShellService.h"

#include "platform/services/WebAddress.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <fstream>
#include <iterator>
#include <string>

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

bool QtShellService::calculatorRunning() const
{
    if (calculatorPid_ <= 0) return false;
    // The process's command line still names the calculator: a process id taken over by another
    // program after the calculator ended does not count.
    std::ifstream commandLine("/proc/" + std::to_string(calculatorPid_) + "/cmdline", std::ios::binary);
    const std::string arguments((std::istreambuf_iterator<char>(commandLine)), std::istreambuf_iterator<char>());
    return arguments.find(calculatorProgram_) != std::string::npos;
}

bool QtShellService::startCalculator()
{
    if (calculatorRunning()) return true;
    const QString program = findCalculator();
    if (program.isEmpty()) return false;
    QProcess process;
    process.setProgram(program);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!process.startDetached(&pid)) return false;
    calculatorPid_ = pid;
    calculatorProgram_ = program.toStdString();
    return true;
}

} // namespace orvik
