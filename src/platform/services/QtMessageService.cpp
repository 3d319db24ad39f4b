#include "platform/services/QtMessageService.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace orvik {
namespace {

QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

struct Button {
    MsgResult result;
    const char* text;
    QMessageBox::ButtonRole role;
};

std::vector<Button> buttonsOf(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return {{MsgResult::Ok, "OK", QMessageBox::AcceptRole}};
    case MsgButtons::YesNo: return {{MsgResult::Yes, "Tak", QMessageBox::YesRole}, {MsgResult::No, "Nie", QMessageBox::NoRole}};
    case MsgButtons::YesNoCancel:
        return {{MsgResult::Yes, "Tak", QMessageBox::YesRole},
                {MsgResult::No, "Nie", QMessageBox::NoRole},
                {MsgResult::Cancel, "Anuluj", QMessageBox::RejectRole}};
    }
    return {};
}

} // namespace

MsgResult QtMessageService::show(const std::string& caption, const std::string& text, MsgIcon icon, MsgButtons buttons)
{
    QMessageBox box(qtIcon(icon), QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    // Messages quote what the user typed; none of it may be read as markup.
    box.setTextFormat(Qt::PlainText);
    std::vector<std::pair<QPushButton*, MsgResult>> added;
    for (const Button& button : buttonsOf(buttons))
        added.emplace_back(box.addButton(QString::fromUtf8(button.text), button.role), button.result);
    box.setDefaultButton(added.front().first);
    box.setEscapeButton(added.back().first);
    box.exec();
    for (const auto& [button, result] : added)
        if (box.clickedButton() == button) return result;
    return added.back().second;
}

} // namespace orvik
