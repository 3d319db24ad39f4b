#pragma once
// The help pages in a window of the program's own: a text browser that follows the pages' links,
// with "Wstecz" and "Dalej". It needs no browser of the desktop and opens the same headless.
#include <QWidget>

#include <filesystem>
#include <string>

class QPushButton;
class QTextBrowser;

namespace orvik {

class HelpWindow : public QWidget {
public:
    HelpWindow();

    // Shows the page in front; the pages shown before it stay behind "Wstecz". Asked for from a
    // modal window, the help window belongs to it, so that the modal window does not block it.
    void ShowPage(const std::filesystem::path& page);
    // The window's title: the title of the page shown.
    std::string Title() const;
    // The file of the page shown, without its anchor.
    std::filesystem::path Page() const;

private:
    QTextBrowser* browser_;
    QPushButton* back_;
    QPushButton* forward_;
};

} // namespace orvik
