#include "platform/services/HelpBrowser.h"

#include "platform/base/Errors.h"
#include "platform/base/RegularFile.h"
#include "platform/services/HelpPage.h"
#include "platform/services/Picture.h"
#include "platform/services/Services.h"

#include <QByteArray>
#include <QUrl>

#include <utility>

namespace orvik {
namespace {

// A picture left out: a null picture, or none at all, would make the document load the file
// itself, past every bound.
QPixmap NoPicture()
{
    QPixmap none(1, 1);
    none.fill(Qt::transparent);
    return none;
}

} // namespace

HelpBrowser::HelpBrowser(std::filesystem::path folder, QWidget* parent)
    : QTextBrowser(parent), folder_(std::move(folder))
{
}

std::optional<std::filesystem::path> HelpBrowser::File(const QUrl& name) const
{
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (!url.isLocalFile()) return std::nullopt;
    return FileOfHelpFolder(folder_, url.toLocalFile().toStdString());
}

std::optional<std::vector<std::uint8_t>> HelpBrowser::ReadPage(const QUrl& name) const
{
    const std::optional<std::filesystem::path> file = File(name);
    if (!file) return std::nullopt;
    try {
        return ReadRegularFile(*file, MaxHelpPageBytes);
    } catch (const EInOutError&) {
        return std::nullopt;
    }
}

QPixmap HelpBrowser::Picture(const QUrl& name)
{
    const std::optional<std::filesystem::path> file = File(name);
    if (!file) return NoPicture();
    const auto [kept, first] = pictures_.try_emplace(*file);
    if (first) kept->second = Decode(*file);
    return kept->second;
}

QPixmap HelpBrowser::Decode(const std::filesystem::path& file)
{
    try {
        const std::vector<std::uint8_t> bytes = ReadRegularFile(file, MaxPictureFileBytes);
        const QSize sides = SidesOfPicture(bytes, file.string());
        const std::uint64_t pixels = std::uint64_t(sides.width()) * std::uint64_t(sides.height());
        if (pixels > MaxHelpPagePixels - picturePixels_) {
            SetBeyondBound(beyondBound_ + 1);
            return NoPicture();
        }
        // Converted in place: the decoded picture becomes the one the screen draws.
        QPixmap picture = QPixmap::fromImage(DecodeScreenPicture(bytes, file.string()));
        picturePixels_ += pixels;
        return picture;
    } catch (const EInOutError&) {
        return NoPicture();
    }
}

void HelpBrowser::SetBeyondBound(std::size_t count)
{
    beyondBound_ = count;
    if (OnPicturesBeyondBound) OnPicturesBeyondBound(count);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    // Whatever is refused is answered, never left empty: the document would read an unanswered
    // resource from the file itself.
    if (type == QTextDocument::ImageResource) return Picture(name);
    // A page is read before its pictures, whichever way it is reached (a link, "Wstecz", "Dalej"):
    // they are decoded anew for it.
    if (type != QTextDocument::StyleSheetResource) {
        pictures_.clear();
        picturePixels_ = 0;
        SetBeyondBound(0);
    }
    const std::optional<std::vector<std::uint8_t>> bytes = ReadPage(name);
    if (!bytes) return QByteArray("");
    return QByteArray(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size()));
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    const QUrl target = name.isRelative() ? source().resolved(name) : name;
    // A move to an anchor of the page shown reads nothing.
    const bool samePage = !source().isEmpty() && target.adjusted(QUrl::RemoveFragment) == source().adjusted(QUrl::RemoveFragment);
    if (!samePage && !ReadPage(target)) {
        ShowMessage(" - Pomoc", HelpPageMissing, MsgIcon::Information);
        return;
    }
    QTextBrowser::doSetSource(target, type);
}

} // namespace orvik
