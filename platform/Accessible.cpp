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

class DescribedControl : public QAccessibleWidget {
  public:
    DescribedControl(QWidget* control, const AccessibleRole* described)
        : QAccessibleWidget(control, described->role), described_(described) {}

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (described_->press)
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        if (action == pressAction() && described_->press && widget()->isEnabled()) {
            Invoke(described_->press);
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  private:
    const AccessibleRole* described_;
};

QAccessibleInterface* DescribedControlFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    for (const QObject* child : object->children())
        if (const auto* described = dynamic_cast<const AccessibleRole*>(child))
            return new DescribedControl(static_cast<QWidget*>(object), described);
    return nullptr;
}

} // namespace

void DescribeAccessible(QWidget* control, QAccessible::Role role, const QString& name,
                        std::function<void()> press) {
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
    if (control->accessibleDescription() != state)
        control->setAccessibleDescription(state);
}

} // namespace platform
