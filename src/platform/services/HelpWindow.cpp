#include "platform/services/HelpWindow.h"

#include "platform/services/HelpBrowser.h"
#include "platform/services/HelpPage.h"
#include "platform/services/ProgramInfo.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace orvik {
namespace {

// Every page says it is the help, so that a page is never taken for the window it tells about.
// Pages seeded by older versions carried that in their titles ("ORVIK - pomoc - spis treści",
// "ORVIK F - kalkulator ..."): the program and its help are named once all the same.
QString Caption(const QString& pageTitle)
{
    const QString program = QString::fromStdString(nazwaProgramu);
    const QString help = QStringLiteral("pomoc");
    const QString separator = QStringLiteral(" - ");
    QString topic = pageTitle.trimmed();
    for (;;) {
        const qsizetype end = topic.indexOf(separator);
        const QString first = topic.left(end).trimmed();
        if (first != program && !first.startsWith(program + u' ') && first != help) break;
        topic = end < 0 ? QString() : topic.mid(end + separator.size()).trimmed();
    }
    const QString caption = program + separator + help;
    return topic.isEmpty() ? caption : caption + separator + topic;
}

} // namespace

HelpWindow::HelpWindow(const std::filesystem::path& folder)
    : browser_(new HelpBrowser(folder, this)), back_(new QPushButton(QStringLiteral("Wstecz"), this)),
      forward_(new QPushButton(QStringLiteral("Dalej"), this)), notice_(new QLabel(this))
{
    setWindowTitle(Caption({}));
    resize(640, 560);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(notice_);
    layout->addWidget(browser_);
    notice_->setWordWrap(true);
    notice_->hide();
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(Caption(browser_->documentTitle())); });
    browser_->OnPicturesBeyondBound = [this](std::size_t count) { ShowPicturesBeyondBound(count); };
    // A window of its own with no button to close it: Escape closes it, as it closes a dialog.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::ShowPage(const std::filesystem::path& page)
{
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(page.string()));
    browser_->setSource(url);
    // A page refused (the user is told) leaves the window as it was.
    if (browser_->source().adjusted(QUrl::RemoveFragment) != url) return;
    // Each request starts the pages behind "Wstecz" anew: they are never those another window asked for.
    browser_->clearHistory();
    QWidget* asker = QApplication::activeModalWidget();
    if (!asker) asker = QApplication::activeWindow();
    if (asker == this) asker = nullptr;
    if (asker && !isVisible()) CentreOver(*asker);
    // A modal window blocks every window that is not its own: the help asked for from it stands
    // over it as its window.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this) {
        create();
        windowHandle()->setTransientParent(modal->windowHandle());
    }
    show();
    raise();
    activateWindow();
}

void HelpWindow::CentreOver(const QWidget& asker)
{
    QRect frame = frameGeometry();
    frame.moveCenter(asker.frameGeometry().center());
    // On the asker's screen, with the title bar within reach, should the asker be near its edge.
    if (const QScreen* screen = asker.screen()) {
        const QRect area = screen->availableGeometry();
        frame.moveLeft(std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())));
        frame.moveTop(std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
    }
    move(frame.topLeft());
}

void HelpWindow::ShowPicturesBeyondBound(std::size_t count)
{
    notice_->setText(count ? QString::fromStdString(HelpPicturesLeftOut(count)) : QString());
    notice_->setVisible(count != 0);
}

std::string HelpWindow::Title() const { return windowTitle().toStdString(); }

std::filesystem::path HelpWindow::Page() const { return browser_->source().toLocalFile().toStdString(); }

std::string HelpWindow::Notice() const { return notice_->text().toStdString(); }

} // namespace orvik
