#include "platform/services/QtPrinterSetupService.h"

#include "platform/services/ProgramPrinter.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>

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
    // Qt's dialog confirms with "Print", but this one only keeps the choice: the print commands
    // print.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* keep = buttons->button(QDialogButtonBox::Ok)) keep->setText(QStringLiteral("OK"));
    return dialog.exec() == QDialog::Accepted;
}

} // namespace orvik
