#pragma once
// The main menu of a form and its items. A top-level item is a command of its own or opens a
// submenu once items are added under it. Caption "-" makes a separator, an empty caption a blank
// spacer. Checked and RadioItem are only marks: clicking runs OnClick, and the handler sets the
// marks it wants; setting Checked runs nothing.
#include "platform/base/NazwaKontrolki.h"
#include "platform/ui/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace orvik {

class TMainMenu;

class TMenuItem : public TComponent {
public:
    // A top-level item of the menu bar.
    TMenuItem(TMainMenu* menu, const std::string& name, const std::string& caption);
    // An item of the submenu of parent.
    TMenuItem(TMenuItem* parent, const std::string& name, const std::string& caption);
    // The same by the item's typed name in its window's names.
    TMenuItem(TMainMenu* menu, NazwaKontrolki<KlasaKontrolki::PozycjaMenu> name, const std::string& caption)
        : TMenuItem(menu, TekstNazwy(name), caption)
    {
    }
    TMenuItem(TMenuItem* parent, NazwaKontrolki<KlasaKontrolki::PozycjaMenu> name, const std::string& caption)
        : TMenuItem(parent, TekstNazwy(name), caption)
    {
    }
    ~TMenuItem() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Checked() const { return checked_; }
    // Checking a radio item unchecks the radio items of its group index among its siblings.
    void SetChecked(bool checked);
    bool RadioItem() const { return radioItem_; }
    void SetRadioItem(bool radioItem);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int groupIndex) { groupIndex_ = groupIndex; }
    // The default item of a menu is shown bold.
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    // "short|long": the long part shows in the form's status bar while the pointer rests on the
    // item, the short part as its tooltip.
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);
    // A picture file (PNG or BMP) shown beside the caption.
    void SetGlyph(const std::string& path);

    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const { return items_.at(index).get(); }
    TMenuItem* Parent() const { return parent_; }

    // Runs OnClick when the item is enabled, as choosing it does.
    void Click();
    // The user chooses the item in the menu: only an enabled, visible item.
    void UserClick();
    std::function<void()> OnClick;

private:
    TMenuItem(TForm* form, TMenuItem* parent, TMainMenu* menu, const std::string& name, const std::string& caption);
    void AddChild(TMenuItem* child);
    void ApplyCaption();
    void ApplyCheck();
    const std::vector<std::unique_ptr<TMenuItem>>& Siblings() const;

    TMenuItem* parent_;
    TMainMenu* menu_;
    QAction* action_;
    QMenu* submenu_ = nullptr;
    std::vector<std::unique_ptr<TMenuItem>> items_;
    std::string caption_;
    std::string hint_;
    bool checked_ = false;
    bool radioItem_ = false;
    int groupIndex_ = 0;
    bool default_ = false;
    bool enabled_ = true;
    bool visible_ = true;
};

class TMainMenu : public TComponent {
public:
    // Becomes the form's menu, shown above its client area; the form owns it.
    TMainMenu(TForm* form, const std::string& name);
    ~TMainMenu() override;

    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const { return items_.at(index).get(); }

private:
    friend class TMenuItem;
    QMenuBar* bar_;
    std::vector<std::unique_ptr<TMenuItem>> items_;
};

} // namespace orvik
