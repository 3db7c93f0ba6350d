#include "platform/Menu.h"

#include "platform/Handler.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

namespace platform {

namespace {

// A lone Alt would give the bar a keyboard focus that the style does not draw: the arrows
// would then move an unseen highlight and Space or Enter run the item it rests on, instead
// of reaching the window. The keys stay with the window; the bar's Alt+letter mnemonics
// and the items' shortcuts work as before.
class NoLoneAltStyle : public QProxyStyle {
  public:
    NoLoneAltStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

MenuItem::MenuItem(QWidget* owner, MenuItem* parent, QAction* action)
    : owner_(owner), parent_(parent), action_(action) {
    if (!action_)
        return;
    triggered_ = QObject::connect(action_, &QAction::triggered, action_, [this] {
        // Qt flips a checkable action's mark on its own; the mark is the handler's to set.
        ShowMark();
        // A copy: the handler may drop the menu, and this item with it.
        const std::function<void()> onClick = OnClick;
        Invoke(onClick);
    });
}

// The Qt objects belong to the owner widget too, which holds them until it goes; an item
// dropped before it must neither leave a handler on them nor leave them in its menus. Later,
// not at once: the item may be dropped from a handler its own action is running.
MenuItem::~MenuItem() {
    QObject::disconnect(triggered_);
    items_.clear();
    if (submenu_)
        submenu_->deleteLater();
    if (action_) {
        owner_->removeAction(action_);
        if (parent_ && parent_->bar_)
            parent_->bar_->removeAction(action_);
        else if (parent_ && parent_->submenu_)
            parent_->submenu_->removeAction(action_);
        action_->deleteLater();
    }
}

QMenu* MenuItem::EnsureSubmenu() {
    if (!submenu_ && !bar_) {
        submenu_ = new QMenu(owner_);
        if (action_)
            action_->setMenu(submenu_);
    }
    return submenu_;
}

MenuItem* MenuItem::Add(const QString& caption, std::function<void()> onClick) {
    // A separator's "-" is no text to show: styles draw a separator's text beside its line.
    const bool separator = caption == QLatin1String("-");
    auto* action = new QAction(separator ? QString() : caption, owner_);
    action->setSeparator(separator);
    if (bar_) {
        bar_->addAction(action);
    } else {
        EnsureSubmenu()->addAction(action);
    }
    items_.push_back(std::unique_ptr<MenuItem>(new MenuItem(owner_, this, action)));
    items_.back()->OnClick = std::move(onClick);
    return items_.back().get();
}

QString MenuItem::Caption() const {
    if (IsSeparator())
        return QStringLiteral("-");
    return action_ ? action_->text() : QString();
}

void MenuItem::ShowMark() {
    action_->setCheckable(checked_);
    action_->setChecked(checked_);
}

void MenuItem::SetChecked(bool checked) {
    checked_ = checked;
    if (checked && radio_ && parent_) {
        for (const auto& sibling : parent_->items_) {
            if (sibling.get() != this && sibling->radio_ && sibling->group_ == group_ &&
                sibling->checked_) {
                sibling->checked_ = false;
                sibling->ShowMark();
            }
        }
    }
    ShowMark();
}

bool MenuItem::Enabled() const { return action_ && action_->isEnabled(); }

void MenuItem::SetEnabled(bool enabled) { action_->setEnabled(enabled); }

void MenuItem::SetRadioItem(bool on, int groupIndex) {
    radio_ = on;
    group_ = groupIndex;
    if (checked_)
        SetChecked(true);
}

void MenuItem::SetShortCut(const QKeySequence& shortcut) {
    action_->setShortcut(shortcut);
    action_->setShortcutContext(Qt::WindowShortcut);
    // Reachable from the keyboard without opening the menu.
    owner_->addAction(action_);
}

QKeySequence MenuItem::ShortCut() const { return action_->shortcut(); }

bool MenuItem::IsSeparator() const { return action_ && action_->isSeparator(); }

void MenuItem::Click() {
    if (action_ && action_->isEnabled() && !action_->isSeparator())
        action_->trigger();
}

MainMenu::MainMenu(QWidget* owner)
    : QObject(owner), bar_(new QMenuBar(owner)), root_(new MenuItem(owner, nullptr, nullptr)) {
    root_->bar_ = bar_;
    auto* style = new NoLoneAltStyle;
    style->setParent(bar_);
    bar_->setStyle(style);
}

MainMenu::~MainMenu() {
    root_.reset();
    if (bar_)
        bar_->deleteLater();
}

MenuItem* MainMenu::Add(const QString& caption, std::function<void()> onClick) {
    return root_->Add(caption, std::move(onClick));
}

PopupMenu::PopupMenu(QWidget* owner)
    : QObject(owner), root_(new MenuItem(owner, nullptr, nullptr)) {
    root_->EnsureSubmenu();
}

PopupMenu::~PopupMenu() = default;

MenuItem* PopupMenu::Add(const QString& caption, std::function<void()> onClick) {
    return root_->Add(caption, std::move(onClick));
}

void PopupMenu::Popup(QWidget* control, QPoint point) {
    root_->submenu_->popup(control->mapToGlobal(point));
}

QMenu* PopupMenu::Menu() const { return root_->submenu_; }

} // namespace platform
