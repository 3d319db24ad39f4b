#pragma once
// The help window's page view. A text browser opens whatever file a page or a link names, and
// waits on it: a FIFO without end, a device's endless data, a picture's endless scans. Here
// every page, style sheet and picture is a regular file inside the help folder, read through the
// bounded reader as every other file of the program; a picture that is not is left out of the
// page, and a link to a page that is not is refused with the missing-page message. A page decodes
// each picture file once, however many names (queries, fragments) it gives it, and no more pixels
// in all than MaxHelpPagePixels: the pictures past that are left out too.
#include <QImage>
#include <QTextBrowser>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

namespace orvik {

class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(std::filesystem::path folder, QWidget* parent);

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    // The help folder's file `name` stands for (relative to the page shown); none for any other.
    std::optional<std::filesystem::path> File(const QUrl& name) const;
    // The bytes of a page or style sheet; none for anything but a regular file of the folder.
    std::optional<std::vector<std::uint8_t>> ReadPage(const QUrl& name) const;
    // The picture `name` shows on the page being read, a left-out one included.
    QImage Picture(const QUrl& name);

    std::filesystem::path folder_;
    // The page's pictures by file, and the pixels they hold.
    std::map<std::filesystem::path, QImage> pictures_;
    std::uint64_t picturePixels_ = 0;
};

} // namespace orvik
