#include "platform/services/QtPrinterSetupService.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace orvik {

QPrinter& ProgramPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

bool QtPrinterSetupService::setup()
{
    QPrintDialog dialog(&ProgramPrinter(), QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Ustawienia drukarki"));
    return dialog.exec() == QDialog::Accepted;
}

} // namespace orvik
