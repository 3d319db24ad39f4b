#include "platform/ui/Menus.h"

#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyleOptionMenuItem>

namespace orvik {
namespace {

// Qt's bar tells its style of no default item and draws every item in its own font: this one
// marks its default item for the style, in the bar's font made bold, as a menu marks its own.
class MenuBar : public QMenuBar {
public:
    void SetDefaultAction(QAction* action)
    {
        default_ = action;
        update();
    }
    QAction* DefaultAction() const { return default_; }

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override
    {
        QMenuBar::initStyleOption(option, action);
        if (!action || action != default_) return;
        option->menuItemType = QStyleOptionMenuItem::DefaultItem;
        option->font = font();
        option->font.setBold(true);
        option->fontMetrics = QFontMetrics(option->font);
    }

private:
    QPointer<QAction> default_;
};

} // namespace

TMenuItem::TMenuItem(TMainMenu* menu, const std::string& name, const std::string& caption)
    : TMenuItem(menu->Owner(), nullptr, menu, name, caption)
{
    menu->bar_->addAction(action_);
    menu->items_.emplace_back(this);
}

TMenuItem::TMenuItem(TMenuItem* parent, const std::string& name, const std::string& caption)
    : TMenuItem(parent->Owner(), parent, parent->menu_, name, caption)
{
    parent->AddChild(this);
}

TMenuItem::TMenuItem(TForm* form, TMenuItem* parent, TMainMenu* menu, const std::string& name, const std::string& caption)
    : TComponent(form, name), parent_(parent), menu_(menu), action_(new QAction(menu->bar_)), caption_(caption)
{
    ApplyCaption();
    QObject::connect(action_, &QAction::hovered, action_, [this] {
        if (!hint_.empty()) Owner()->DisplayHint(LongPartOfHint(hint_));
    });
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        // Qt toggles a checkable action by itself; the mark stays what the program set.
        ApplyCheck();
        Guarded([this] { Click(); });
    });
}

TMenuItem::~TMenuItem() = default;

void TMenuItem::SetHint(const std::string& hint)
{
    hint_ = hint;
    action_->setToolTip(QString::fromStdString(ShortPartOfHint(hint_)));
    action_->setStatusTip(QString::fromStdString(LongPartOfHint(hint_)));
}

void TMenuItem::AddChild(TMenuItem* child)
{
    if (!submenu_) {
        submenu_ = new QMenu(menu_->bar_);
        action_->setMenu(submenu_);
    }
    submenu_->addAction(child->action_);
    items_.emplace_back(child);
}

void TMenuItem::SetCaption(const std::string& caption)
{
    caption_ = caption;
    ApplyCaption();
}

void TMenuItem::ApplyCaption()
{
    // A blank spacer of the menu bar is drawn as a separator: the style's item padding would make
    // it as wide as a word and push the last commands into the overflow arrow.
    action_->setSeparator(caption_ == "-" || caption_.empty());
    action_->setText(QString::fromStdString(caption_));
}

void TMenuItem::SetChecked(bool checked)
{
    checked_ = checked;
    if (checked_ && radioItem_) {
        for (const auto& sibling : Siblings()) {
            if (sibling.get() == this || !sibling->radioItem_ || sibling->groupIndex_ != groupIndex_) continue;
            sibling->checked_ = false;
            sibling->ApplyCheck();
        }
    }
    ApplyCheck();
}

void TMenuItem::SetRadioItem(bool radioItem)
{
    radioItem_ = radioItem;
    ApplyCheck();
}

void TMenuItem::ApplyCheck()
{
    action_->setCheckable(checked_ || radioItem_);
    action_->setChecked(checked_);
}

const std::vector<std::unique_ptr<TMenuItem>>& TMenuItem::Siblings() const
{
    return parent_ ? parent_->items_ : menu_->items_;
}

void TMenuItem::SetDefault(bool isDefault)
{
    default_ = isDefault;
    if (!parent_) {
        auto& bar = static_cast<MenuBar&>(*menu_->bar_);
        if (default_) bar.SetDefaultAction(action_);
        else if (bar.DefaultAction() == action_) bar.SetDefaultAction(nullptr);
    }
    // A menu draws an item in its action's font.
    QFont font = action_->font();
    font.setBold(default_);
    action_->setFont(font);
}

void TMenuItem::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    action_->setEnabled(enabled_);
}

void TMenuItem::SetVisible(bool visible)
{
    visible_ = visible;
    action_->setVisible(visible_);
}

void TMenuItem::SetGlyph(const std::string& path)
{
    action_->setIcon(QIcon(QString::fromStdString(path)));
}

void TMenuItem::Click()
{
    if (enabled_ && OnClick) OnClick();
}

void TMenuItem::UserClick()
{
    for (const TMenuItem* item = this; item; item = item->parent_)
        if (!item->enabled_ || !item->visible_) return;
    action_->trigger();
}

TMainMenu::TMainMenu(TForm* form, const std::string& name) : TComponent(form, name), bar_(new MenuBar)
{
    form->AdoptMenu(this, bar_);
}

TMainMenu::~TMainMenu() = default;

} // namespace orvik
