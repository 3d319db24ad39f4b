#include "platform/services/PolishFileDialog.h"

#include "platform/services/FileDialogRules.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>
#include <memory>
#include <utility>

namespace orvik {
namespace {

// The columns of Qt's file system model.
constexpr int NameColumn = 0;
constexpr int SizeColumn = 1;
constexpr int DateColumn = 3;

// The dialog's files as Qt's model gives them, their sizes and dates written in the dialog's
// locale as the model writes them in the system's, and the program's own files named by the
// filter's description.
class LocalisedFiles : public QIdentityProxyModel {
public:
    LocalisedFiles(const QLocale& locale, std::string filter, QObject* parent)
        : QIdentityProxyModel(parent), locale_(locale), filter_(std::move(filter))
    {
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files || role != Qt::DisplayRole || index.column() == NameColumn) return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        // A folder keeps the model's size (none) and kind.
        if (index.column() == DateColumn) return locale_.toString(files->lastModified(file), QLocale::ShortFormat);
        if (files->isDir(file)) return QIdentityProxyModel::data(index, role);
        if (index.column() == SizeColumn) return locale_.formattedDataSize(files->size(file));
        // The model names a file by the index of its first column.
        const std::string kind = FileKind(filter_, files->fileName(file.siblingAtColumn(NameColumn)).toStdString());
        return kind.empty() ? QIdentityProxyModel::data(index, role) : QVariant(QString::fromStdString(kind));
    }

private:
    QLocale locale_;
    std::string filter_;
};

// Each column as wide as what it shows of the folder (Qt keeps the widths of the last dialog, and
// sizes them for English texts at first). The dialog grows once, at its first folder, until they
// fit beside each other; the names take what room is left, and give way where the screen is too
// narrow.
void FitToFolder(QFileDialog& dialog, QTreeView& view, bool& sized)
{
    QHeaderView& header = *view.header();
    // The tree view's own measure (indentation and icon included), public on its base only.
    const QAbstractItemView& items = view;
    int needed = 0;
    for (int column = 0; column < header.count(); ++column) {
        if (header.isSectionHidden(column)) continue;
        const int width = std::max(items.sizeHintForColumn(column), header.sectionSizeHint(column));
        header.resizeSection(column, width);
        needed += width;
    }
    int missing = needed - view.viewport()->width();
    // Room to spare goes to the names.
    if (missing <= 0) return header.resizeSection(NameColumn, header.sectionSize(NameColumn) - missing);
    if (!std::exchange(sized, true)) {
        // Wider about the same centre, and still on the screen.
        const QRect screen = dialog.screen()->availableGeometry();
        QRect frame = dialog.frameGeometry();
        const int grown = std::clamp(missing, 0, screen.width() - frame.width());
        frame.adjust(-grown / 2, 0, grown - grown / 2, 0);
        frame.moveLeft(std::clamp(frame.left(), screen.left(), screen.right() + 1 - frame.width()));
        dialog.resize(dialog.width() + grown, dialog.height());
        dialog.move(frame.topLeft());
        missing -= grown;
    }
    if (missing > 0)
        header.resizeSection(NameColumn, std::max(header.sectionSize(NameColumn) - missing, header.minimumSectionSize()));
}

} // namespace

void SpeakPolish(QFileDialog& dialog, const std::string& filter)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    dialog.setProxyModel(new LocalisedFiles(dialog.locale(), filter, &dialog));
}

void FitColumns(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QTreeView*>();
    auto* files = dialog.findChild<QFileSystemModel*>();
    if (!view || !files) return;
    // Width the dialog gains goes to the list, not to the places beside it.
    if (auto* places = dialog.findChild<QSplitter*>()) {
        places->setStretchFactor(0, 0);
        places->setStretchFactor(1, 1);
    }
    auto sized = std::make_shared<bool>(false);
    QObject::connect(files, &QFileSystemModel::directoryLoaded, view,
                     [&dialog, view, sized] { FitToFolder(dialog, *view, *sized); });
}

} // namespace orvik
