#include "platform/services/QtPrinterSetupService.h"

#include "platform/services/ProgramPrinter.h"

#include <QApplication>
#include <QPrintDialog>

namespace orvik {

bool QtPrinterSetupService::setup()
{
    QPrintDialog dialog(&ProgramPrinter(), QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Ustawienia drukarki"));
    // Printing into a PDF file needs no print server; what is printed is chosen by the print
    // command, not here.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace orvik
