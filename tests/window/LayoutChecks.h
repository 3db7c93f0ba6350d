#pragma once

// What a window's layout has to achieve, checked on the controls it built: each control
// inside its parent, no two controls on top of each other, each text inside its box.

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

// For failure messages: the control's text where it has one, else its class.
inline std::string ControlName(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control); label && !label->text().isEmpty())
        return label->text().toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control);
        button && !button->text().isEmpty())
        return button->text().toStdString();
    return control->metaObject()->className();
}

// The control's rectangle in its window's coordinates.
inline QRect WindowRect(const QWidget* control) {
    return {control->mapTo(control->window(), QPoint(0, 0)), control->size()};
}

// Controls: any range of widget pointers.
template <class Controls = std::vector<QWidget*>>
void ExpectInsideParent(const Controls& controls) {
    for (const QWidget* control : controls) {
        ASSERT_NE(control->parentWidget(), nullptr) << ControlName(control);
        EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
            << ControlName(control) << " sticks out of its parent";
    }
}

template <class Controls = std::vector<QWidget*>> void ExpectNoOverlap(const Controls& controls) {
    const std::vector<const QWidget*> all(std::begin(controls), std::end(controls));
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            EXPECT_FALSE(WindowRect(all[i]).intersects(WindowRect(all[j])))
                << ControlName(all[i]) << " overlaps " << ControlName(all[j]);
}

// Each line as wide as the box at most and the characters no taller than it; a wrapped
// text in no more lines than the box holds.
inline void ExpectTextFits(const QLabel* label) {
    SCOPED_TRACE(ControlName(label));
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

inline void ExpectTextFits(const QAbstractButton* button) {
    SCOPED_TRACE(ControlName(button));
    EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()), button->width());
    EXPECT_LE(QFontInfo(button->font()).pixelSize(), button->height());
}
