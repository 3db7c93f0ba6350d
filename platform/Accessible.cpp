/*
 * Gives plain widgets a role, a name and a press action for screen readers. DescribeAccessible
 * attaches an AccessibleRole child to the control and installs a factory on its first call. When
 * Qt asks for a widget's accessible interface, the factory looks among the widget's children for
 * that object. If it finds one, it builds a DescribedControl that reports the role and offers the
 * press action first. SetAccessibleState writes the control's description only when it changes.
 */
#include "platform/Accessible.h"

#include "platform/Handler.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace platform {

namespace {

// What DescribeAccessible gave a control, kept as its child so it goes with it.
class AccessibleRole : public QObject {
  public:
    AccessibleRole(QWidget* control, QAccessible::Role role, std::function<void()> press)
        : QObject(control), role(role), press(std::move(press)) {}

    const QAccessible::Role role;
    const std::function<void()> press;
};

// Keeps its own copy of the description: Qt may still ask a closing control's interface
// after the control's children, the description among them, are gone.
class DescribedControl : public QAccessibleWidget {
  public:
    DescribedControl(QWidget* control, const AccessibleRole& described)
        : QAccessibleWidget(control, described.role), press_(described.press) {}

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        // Put first, so press leads the action list ahead of Qt's own actions.
        if (press_)
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        // On a disabled control, or for any other action, the request goes to Qt's default
        // handling.
        if (action == pressAction() && press_ && widget()->isEnabled()) {
            Invoke(press_);
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  private:
    const std::function<void()> press_;
};

QAccessibleInterface* DescribedControlFactory(const QString&, QObject* object) {
    // Returning null lets Qt fall back to its other factories and its default interface.
    if (!object || !object->isWidgetType())
        return nullptr;
    // The first AccessibleRole child found is used; a later one on the same control is ignored.
    for (const QObject* child : object->children())
        if (const auto* described = dynamic_cast<const AccessibleRole*>(child))
            return new DescribedControl(static_cast<QWidget*>(object), *described);
    return nullptr;
}

} // namespace

void DescribeAccessible(QWidget* control, QAccessible::Role role, const QString& name,
                        std::function<void()> press) {
    // A function-local static is initialised only once, so the factory is installed on the first
    // call only.
    static const bool installed = [] {
        QAccessible::installFactory(DescribedControlFactory);
        return true;
    }();
    (void)installed;
    new AccessibleRole(control, role, std::move(press));
    if (!name.isEmpty())
        control->setAccessibleName(name);
}

void SetAccessibleState(QWidget* control, const QString& state) {
    // An unchanged state is not written again.
    if (control->accessibleDescription() != state)
        control->setAccessibleDescription(state);
}

} // namespace platform
