#pragma once

// What a window's layout has to achieve, whatever its numbers: every control shown lies
// inside its parent and clear of the controls beside it, and every text fits its control.

#include "platform/Text.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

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

// The control's rectangle in its window's coordinates.
inline QRect WindowRect(const QWidget* control) {
    return {control->mapTo(control->window(), QPoint(0, 0)), control->size()};
}

// Controls: any range of widget pointers.
template <class Controls = std::vector<QWidget*>>
void ExpectInsideParent(const Controls& controls) {
    for (const QWidget* control : controls) {
        ASSERT_NE(control->parentWidget(), nullptr) << Describe(control);
        EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
            << Describe(control) << " sticks out of its parent";
    }
}

// No two of the controls on top of each other, wherever their parents are.
template <class Controls = std::vector<QWidget*>> void ExpectNoOverlap(const Controls& controls) {
    const std::vector<const QWidget*> all(std::begin(controls), std::end(controls));
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            EXPECT_FALSE(WindowRect(all[i]).intersects(WindowRect(all[j])))
                << Describe(all[i]) << " overlaps " << Describe(all[j]);
}

// Each line as wide as the box at most and the characters no taller than it; a wrapped
// text in no more lines than the box holds.
inline void ExpectTextFits(const QLabel* label) {
    SCOPED_TRACE(Describe(label));
    const QRect box = label->contentsRect();
    if (label->wordWrap()) {
        EXPECT_LE(label->heightForWidth(label->width()), label->height());
        return;
    }
    const QFontMetrics metrics(label->font());
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), box.width()) << "cut off at the side";
    EXPECT_LE(QFontInfo(label->font()).pixelSize() * lines.size(), box.height())
        << "cut off at the bottom";
}

// A caption of several lines (a button that draws its own, as the strip's do) line by line.
inline void ExpectTextFits(const QAbstractButton* button) {
    SCOPED_TRACE(Describe(button));
    const QStringList lines = platform::DisplayText(button->text()).split(QLatin1Char('\n'));
    for (const QString& line : lines)
        EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(line), button->width());
    EXPECT_LE(QFontInfo(button->font()).pixelSize() * lines.size(), button->height());
}
