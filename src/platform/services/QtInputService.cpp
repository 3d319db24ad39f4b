#include "platform/services/QtInputService.h"

#include <QApplication>
#include <QInputDialog>

namespace orvik {

std::string QtInputService::input(const std::string& caption, const std::string& prompt, const std::string& defaultText)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(QString::fromStdString(caption));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setTextValue(QString::fromStdString(defaultText));
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Anuluj"));
    if (dialog.exec() != QDialog::Accepted) return defaultText;
    return dialog.textValue().toStdString();
}

} // namespace orvik
