#pragma once
// The help pages in a window of the program's own: a text browser that follows the pages' links,
// with "Wstecz" and "Dalej"; Escape closes it. It needs no browser of the desktop and opens the
// same headless.
#include <QWidget>

#include <filesystem>
#include <string>

class QLabel;
class QPushButton;

namespace orvik {

class HelpBrowser;

class HelpWindow : public QWidget {
public:
    // The pages of `folder`, and nothing outside it.
    explicit HelpWindow(const std::filesystem::path& folder);

    // Shows the page in front, the first of those "Wstecz" goes back through. Opened, the window
    // stands centred over the window that asked for it. Asked for from a modal window, it stands
    // over that one, which does not block it; it stays ownerless, so closing the modal window
    // keeps it.
    void ShowPage(const std::filesystem::path& page);
    // The window's caption: that it is the help, and the title of the page shown.
    std::string Title() const;
    // The file of the page shown, without its anchor.
    std::filesystem::path Page() const;
    // What the window says under the buttons of the page shown: the pictures it leaves out for
    // its bound; empty when there are none.
    std::string Notice() const;

private:
    void CentreOver(const QWidget& asker);
    // Says under the buttons how many pictures the page shown leaves out for its bound.
    void ShowPicturesBeyondBound(std::size_t count);

    HelpBrowser* browser_;
    QPushButton* back_;
    QPushButton* forward_;
    QLabel* notice_;
};

} // namespace orvik
