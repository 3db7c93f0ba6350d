#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What a window's layout must achieve, whatever its numbers: every control shown lies
// inside its parent and clear of the controls beside it, and every text fits its control.

// A control for a failure message: its class, its text if it has one, and where it lies.
inline std::string Describe(const QWidget* control) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(control))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        text = button->text();
    else if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        text = edit->text();
    const QRect at = control->geometry();
    return QStringLiteral("%1 \"%2\" at %3, %4, %5 x %6")
        .arg(QString::fromLatin1(control->metaObject()->className()), text)
        .arg(at.x())
        .arg(at.y())
        .arg(at.width())
        .arg(at.height())
        .toStdString();
}

// The controls under parent that show when the window shows, each inside its parent and
// none over another, except one that fills its parent as the background of the rest; then
// the same inside each of them. The insides of Qt's own compound controls are left alone.
inline void ExpectTidyLayout(const QWidget* parent, const QWidget* window) {
    std::vector<const QWidget*> shown;
    for (const QObject* child : parent->children()) {
        const auto* control = qobject_cast<const QWidget*>(child);
        if (control && !control->isWindow() && control->isVisibleTo(window))
            shown.push_back(control);
    }
    const QRect inside = parent->rect();
    const auto background = [&inside](const QWidget* control) {
        return control->geometry() == inside;
    };
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(Describe(shown[i]));
        EXPECT_TRUE(inside.contains(shown[i]->geometry())) << "outside " << Describe(parent);
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            if (!background(shown[i]) && !background(shown[j])) {
                EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                    << "over " << Describe(shown[j]);
            }
        }
    }
    for (const QWidget* control : shown) {
        if (!qobject_cast<const QAbstractScrollArea*>(control) &&
            !qobject_cast<const QAbstractButton*>(control) &&
            !qobject_cast<const QLineEdit*>(control))
            ExpectTidyLayout(control, window);
    }
}

// The label's text shows whole in its box: on one line each, or wrapped to its width.
inline void ExpectTextFits(const QLabel* label) {
    SCOPED_TRACE(Describe(label));
    const QFontMetrics metrics(label->font());
    const QRect box = label->contentsRect();
    const int flags =
        static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = metrics.boundingRect(QRect(box.topLeft(), QSize(box.width(), 1 << 20)),
                                              flags, label->text());
    EXPECT_LE(needed.width(), box.width());
    EXPECT_LE(needed.height(), box.height());
}
