#include "platform/services/HelpWindow.h"

#include "platform/services/ProgramInfo.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace orvik {

HelpWindow::HelpWindow()
    : browser_(new QTextBrowser(this)), back_(new QPushButton(QStringLiteral("Wstecz"), this)),
      forward_(new QPushButton(QStringLiteral("Dalej"), this))
{
    setWindowTitle(QString::fromStdString(nazwaProgramu + " - Pomoc"));
    resize(640, 560);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        if (!title.isEmpty()) setWindowTitle(title);
    });
}

void HelpWindow::ShowPage(const std::filesystem::path& page)
{
    browser_->setSource(QUrl::fromLocalFile(QString::fromStdString(page.string())));
    // A modal window blocks every window that is not its own: the help asked for from it stands
    // over it as its window. The help window stays ownerless, so closing the modal window keeps it.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this) {
        create();
        windowHandle()->setTransientParent(modal->windowHandle());
    }
    show();
    raise();
    activateWindow();
}

std::string HelpWindow::Title() const { return windowTitle().toStdString(); }

std::filesystem::path HelpWindow::Page() const { return browser_->source().toLocalFile().toStdString(); }

} // namespace orvik
