#pragma once
// The help window's page view. A text browser opens whatever file a page or a link names, and
// waits on it: a FIFO without end, a device's endless data, a picture's endless scans. Here
// every page, style sheet and picture is a regular file inside the help folder, read through the
// bounded reader as every other file of the program; a picture that is not is left out of the
// page, and a link to a page that is not is refused with the missing-page message. A page decodes
// each picture file once, however many names (queries, fragments) it gives it, into the form the
// screen draws, converted once: every place that names it draws that one copy, so what the page
// shows takes no more than what it decoded. Its pictures hold no more pixels in all than
// MaxHelpPagePixels: those past that, told from their headers, are left out too, and counted.
#include <QPixmap>
#include <QTextBrowser>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace orvik {

class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(std::filesystem::path folder, QWidget* parent);

    QVariant loadResource(int type, const QUrl& name) override;
    // Told how many pictures the page shown leaves out for its bound, whenever that changes: a
    // new page starts at none, and its pictures are read as it is laid out.
    std::function<void(std::size_t)> OnPicturesBeyondBound;

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    // The help folder's file `name` stands for (relative to the page shown); none for any other.
    std::optional<std::filesystem::path> File(const QUrl& name) const;
    // The bytes of a page or style sheet; none for anything but a regular file of the folder.
    std::optional<std::vector<std::uint8_t>> ReadPage(const QUrl& name) const;
    // The picture `name` shows on the page being read, a left-out one included.
    QPixmap Picture(const QUrl& name);
    // The picture of a help folder's file, as the page's bound leaves room for it.
    QPixmap Decode(const std::filesystem::path& file);
    void SetBeyondBound(std::size_t count);

    std::filesystem::path folder_;
    // The page's pictures by file, the pixels they hold, and how many were left out for the bound.
    std::map<std::filesystem::path, QPixmap> pictures_;
    std::uint64_t picturePixels_ = 0;
    std::size_t beyondBound_ = 0;
};

} // namespace orvik
