#include "platform/services/PolishFileDialog.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace orvik {
namespace {

// The columns of Qt's file system model that it writes in the system's locale.
constexpr int SizeColumn = 1;
constexpr int DateColumn = 3;

// The dialog's files as Qt's model gives them, their sizes and dates written in the dialog's
// locale as the model writes them in the system's.
class LocalisedFiles : public QIdentityProxyModel {
public:
    LocalisedFiles(const QLocale& locale, QObject* parent) : QIdentityProxyModel(parent), locale_(locale) {}

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files || role != Qt::DisplayRole || (index.column() != SizeColumn && index.column() != DateColumn))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        if (index.column() == DateColumn) return locale_.toString(files->lastModified(file), QLocale::ShortFormat);
        // A folder's size is left blank, as the model leaves it.
        return files->isDir(file) ? QString() : locale_.formattedDataSize(files->size(file));
    }

private:
    QLocale locale_;
};

} // namespace

void SpeakPolish(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    dialog.setProxyModel(new LocalisedFiles(dialog.locale(), &dialog));
}

} // namespace orvik
