#pragma once

// Over Qt: check marks that only handlers set, radio groups, items that run nothing once gone.

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace platform {

// One item of a main or popup menu; with items of its own it opens a submenu. A check
// mark shows only while checked; choosing an item never changes its mark by itself.
// Setting a radio item's mark clears the marks of the other radio items of its group.
// An item that goes (with its menu) takes its Qt objects with it; they run nothing after.
class MenuItem {
  public:
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;
    ~MenuItem();

    // A caption "-" makes a separator.
    MenuItem* Add(const QString& caption, std::function<void()> onClick = {});

    QString Caption() const;
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    void SetRadioItem(bool on, int groupIndex = 0);
    void SetShortCut(const QKeySequence& shortcut);
    QKeySequence ShortCut() const;
    bool IsSeparator() const;
    const std::vector<std::unique_ptr<MenuItem>>& Items() const { return items_; }

    // Chooses the item as the user would: nothing happens while it is disabled.
    void Click();

    std::function<void()> OnClick;

    QAction* Action() const { return action_; }
    QMenu* Submenu() const { return submenu_; }

  private:
    friend class MainMenu;
    friend class PopupMenu;
    MenuItem(QWidget* owner, MenuItem* parent, QAction* action);
    QMenu* EnsureSubmenu();
    void ShowMark();

    QWidget* owner_;
    MenuItem* parent_;
    // The owner holds these too and may have deleted them first.
    QPointer<QAction> action_;
    QPointer<QMenu> submenu_;
    QMenuBar* bar_ = nullptr; // the root of a main menu
    QMetaObject::Connection triggered_;
    std::vector<std::unique_ptr<MenuItem>> items_;
    bool checked_ = false;
    bool radio_ = false;
    int group_ = 0;
};

// The menu bar of a form; the form shows it above its client area (Form::SetMenu). It
// belongs to its owner and goes with it.
class MainMenu : public QObject {
  public:
    explicit MainMenu(QWidget* owner);
    ~MainMenu() override;

    MenuItem* Add(const QString& caption, std::function<void()> onClick = {});
    const std::vector<std::unique_ptr<MenuItem>>& Items() const { return root_->Items(); }
    QMenuBar* Bar() const { return bar_; }

  private:
    QPointer<QMenuBar> bar_;
    std::unique_ptr<MenuItem> root_;
};

// A menu that pops up at a point; it is attached to no control, and goes with its owner.
class PopupMenu : public QObject {
  public:
    explicit PopupMenu(QWidget* owner);
    ~PopupMenu() override;

    MenuItem* Add(const QString& caption, std::function<void()> onClick = {});
    const std::vector<std::unique_ptr<MenuItem>>& Items() const { return root_->Items(); }
    // Shows the menu with its top-left corner at a point in a control's coordinates and
    // returns at once; a chosen item runs its OnClick later.
    void Popup(QWidget* control, QPoint point);
    QMenu* Menu() const;

  private:
    std::unique_ptr<MenuItem> root_;
};

} // namespace platform
