#include "platform/services/QtFileDialogService.h"

#include "platform/services/FileDialogRules.h"
#include "platform/services/PolishFileDialog.h"

#include <QApplication>
#include <QFileDialog>

namespace orvik {

std::optional<std::string> QtFileDialogService::run(const FileDialogOptions& options, bool opening)
{
    const DialogFolders::Start start = folders_.start(options);
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(options.title),
                       QString::fromStdString(start.folder));
    SpeakPolish(dialog, options.filter);
    FitColumns(dialog);
    dialog.setAcceptMode(opening ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(opening ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QString filters = QString::fromStdString(QtNameFilters(options.filter));
    if (!filters.isEmpty()) dialog.setNameFilters(filters.split(QStringLiteral(";;")));
    // Lets the dialog itself find "dom.okp" when "dom" is typed into an open dialog.
    dialog.setDefaultSuffix(QString::fromStdString(options.defaultExt));
    if (!start.fileName.empty()) dialog.selectFile(QString::fromStdString(start.fileName));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Szukaj w:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nazwa pliku:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Pliki typu:"));
    dialog.setLabelText(QFileDialog::Accept, opening ? QStringLiteral("Otwórz") : QStringLiteral("Zapisz"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Anuluj"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // A desktop's own dialog may ignore the default suffix, so the rule is applied once more here.
    std::string chosen = ChosenPath(dialog.selectedFiles().constFirst().toStdString(), options.defaultExt, opening);
    folders_.chosen(options, chosen);
    return chosen;
}

std::optional<std::string> QtFileDialogService::openFile(const FileDialogOptions& options)
{
    return run(options, true);
}

std::optional<std::string> QtFileDialogService::saveFile(const FileDialogOptions& options)
{
    return run(options, false);
}

std::optional<std::string> QtFileDialogService::openPicture(const FileDialogOptions& options)
{
    return run(options, true);
}

} // namespace orvik
