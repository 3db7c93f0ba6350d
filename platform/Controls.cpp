/*
 * Implements the fixed-place controls over Qt widgets: plain-text labels, a picture box, a line
 * edit whose keys pass through OnKeyDown and OnKeyPress, three painted push buttons and a bevel.
 * MakeLabel and MakeButton create a widget under its parent, set its geometry and colours, and
 * return it. Button routes each click to OnClick and turns Enter into a click. BitBtn paints a
 * glyph over its face, and SpeedButton paints its own face instead. SpeedButton and Bevel take
 * their one-pixel 3-D edges from DrawEdge and EdgeColorsOf.
 */
#include "platform/Controls.h"

#include "platform/Edge.h"
#include "platform/Handler.h"
#include "platform/Palette.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "platform/Text.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

Label::Label(QWidget* parent) : Control<QLabel>(parent) { setTextFormat(Qt::PlainText); }

// Changes only the WindowText role of a copy of the palette; the other roles stay as they were.
void Label::SetFontColor(const QColor& color) {
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color);
    setPalette(colors);
}

// The three flags replace the current font's; its family and size are kept.
void Label::SetFontStyle(bool bold, bool italic, bool underline) {
    QFont face = font();
    face.setBold(bold);
    face.setItalic(italic);
    face.setUnderline(underline);
    setFont(face);
}

Label* MakeLabel(QWidget* parent, const QRect& bounds, const QString& text,
                 const LabelStyle& style) {
    auto* label = new Label(parent);
    label->setFont(style.font);
    label->setAlignment(style.alignment);
    label->setWordWrap(style.wordWrap);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, style.color);
    // An invalid background leaves the label unfilled, so its parent shows through. A valid one
    // turns on autofill with the Window role.
    if (style.background.isValid()) {
        palette.setColor(QPalette::Window, style.background);
        label->setAutoFillBackground(true);
    }
    label->setPalette(palette);
    label->setGeometry(bounds);
    // The text goes in after the geometry. With autoSize it then replaces the size of the bounds
    // with the text's hint, and the width check that follows measures the final text.
    SetLabelText(label, text, style.autoSize);
    // A one-line text wider than its place (another face than the layout was made with)
    // widens the label instead of being cut off.
    if (!style.wordWrap && !style.autoSize && label->sizeHint().width() > bounds.width())
        label->resize(label->sizeHint().width(), bounds.height());
    return label;
}

void SetLabelText(QLabel* label, const QString& text, bool autoSize) {
    label->setText(DisplayText(text));
    if (autoSize)
        label->resize(label->sizeHint());
}

Image::Image(QWidget* parent) : Control<QWidget>(parent) {}

// If LoadPicture throws, SetPicture is never reached, so the old picture and size stay.
void Image::LoadFromFile(const QString& path) { SetPicture(LoadPicture(path)); }

void Image::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    // A null picture never changes the size, even when autoSize is on.
    if (autoSize_ && !picture_.isNull())
        resize(PictureSize(picture_));
    update();
}

bool LoadPictureIfPresent(Image* image, const QString& path) {
    if (!FileExists(path))
        return false;
    image->LoadFromFile(path);
    return true;
}

void Image::paintEvent(QPaintEvent*) {
    // Nothing is painted for a null picture, so the background shows.
    if (picture_.isNull())
        return;
    QPainter painter(this);
    // Stretched, the picture fills the whole widget with smooth scaling. Otherwise it sits at the
    // top-left at its own size, smoothed as SmoothForRatio decides from its device pixel ratio.
    if (stretch_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), picture_);
    } else {
        SmoothForRatio(painter, picture_.devicePixelRatio());
        painter.drawPixmap(0, 0, picture_);
    }
}

Edit::Edit(QWidget* parent) : Control<QLineEdit>(parent) {}

bool Edit::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        // Select all and copy skip Control's key handling. OnKeyDown sees them, and unless it
        // leaves KeyUsedUp in key, QLineEdit acts on them directly, so OnKeyPress never sees them.
        if (keyEvent->matches(QKeySequence::SelectAll) || keyEvent->matches(QKeySequence::Copy)) {
            int key = keyEvent->key();
            Invoke(OnKeyDown, key);
            if (key == KeyUsedUp)
                return true;
            return QLineEdit::event(event);
        }
    }
    return Control<QLineEdit>::event(event);
}

void Edit::inputMethodEvent(QInputMethodEvent* event) {
    // Text composed by an input method is typed text too: each character passes the filter.
    if (OnKeyPress && !event->commitString().isEmpty()) {
        QString kept;
        for (QChar c : event->commitString()) {
            char16_t ch = c.unicode();
            // The handler may change ch; a 0 drops it, and any other value is kept as changed. For
            // example, a commit of "ab" whose 'a' is zeroed commits just "b".
            Invoke(OnKeyPress, ch);
            if (ch != 0)
                kept.append(QChar(ch));
        }
        // The preedit text, attributes and replacement range carry over, so only the committed
        // text differs from the original event.
        QInputMethodEvent filtered(event->preeditString(), event->attributes());
        filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
        QLineEdit::inputMethodEvent(&filtered);
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void Edit::focusInEvent(QFocusEvent* event) {
    // Taking the focus does not select the text.
    QLineEdit::focusInEvent(event);
    // Only Tab and Backtab deselect; focus from a click keeps the line edit's own selection
    // behaviour.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        deselect();
}

Button::Button(const QString& caption, QWidget* parent) : Control<QPushButton>(caption, parent) {
    // With autoDefault off, the button does not become a dialog's default button when it takes the
    // focus.
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { Invoke(OnClick); });
}

void Button::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        animateClick();
        return;
    }
    QPushButton::keyPressEvent(event);
}

BitBtn::BitBtn(QWidget* parent) : Button(QString(), parent) { CapturesRightButton = false; }

Button* MakeButton(QWidget* parent, const QRect& bounds, const QString& caption) {
    auto* button = new Button(caption, parent);
    button->setGeometry(bounds);
    // The application palette keeps the desktop's button colours even when the parent has its own
    // palette.
    button->setPalette(QApplication::palette());
    return button;
}

void BitBtn::SetGlyph(const QPixmap& glyph) {
    glyph_ = glyph;
    update();
}

void BitBtn::paintEvent(QPaintEvent* event) {
    // The base paints the frame and the empty caption first; the glyph goes over them.
    Button::paintEvent(event);
    if (glyph_.isNull())
        return;
    QPainter painter(this);
    // Centred, and one pixel further down and right while pressed.
    const QSize size = PictureSize(glyph_);
    // For example, a 40×30 button with a 16×16 glyph puts it at (12, 7), or at (13, 8) while
    // pressed.
    QPoint at((width() - size.width()) / 2, (height() - size.height()) / 2);
    if (isDown())
        at += QPoint(1, 1);
    SmoothForRatio(painter, glyph_.devicePixelRatio());
    painter.drawPixmap(at, glyph_);
    if (ShowsFocusRing()) {
        // Light and dark dashes, seen on any glyph.
        const QRect ring = rect().adjusted(3, 3, -4, -4);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 2));
        painter.drawRect(ring);
        painter.setPen(QPen(Qt::black, 2, Qt::DashLine));
        painter.drawRect(ring);
    }
}

void BitBtn::focusInEvent(QFocusEvent* event) {
    Button::focusInEvent(event);
    // Coming back with its window, it shows the ring it had.
    if (event->reason() != Qt::ActiveWindowFocusReason)
        keyboardFocus_ =
            event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    update();
}

void BitBtn::focusOutEvent(QFocusEvent* event) {
    Button::focusOutEvent(event);
    // A loss to another window or a popup keeps the flag, so the ring returns with the focus.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        keyboardFocus_ = false;
    update();
}

SpeedButton::SpeedButton(const QString& caption, QWidget* parent) : Button(caption, parent) {
    // With no focus, clicking it leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setFlat(true);
}

void SpeedButton::SetFontColor(const QColor& color) {
    fontColor_ = color;
    update();
}

void SpeedButton::SetGlyph(const QPixmap& glyph) {
    glyph_ = glyph;
    update();
}

void SpeedButton::paintEvent(QPaintEvent*) {
    // Flat: raised under the pointer, sunk while pressed, grey when disabled.
    QPainter painter(this);
    // Shrunk by one, because DrawEdge draws on the area's right and bottom pixels, and these must
    // be the widget's last ones.
    const QRect area = rect().adjusted(0, 0, -1, -1);
    if (isEnabled() && (isDown() || underMouse()))
        DrawEdge(painter, area, !isDown());
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint();
    const QString caption = DisplayText(text());
    painter.setFont(font());
    painter.setPen(isEnabled() ? fontColor_ : palette::Gray);
    if (glyph_.isNull()) {
        painter.drawText(rect().translated(shift), Qt::AlignCenter, caption);
        return;
    }
    // The glyph is drawn as a square whose side is its height, capped at the widget height minus
    // 4. For example, a 32-pixel glyph in a 24-pixel button gets a side of 20.
    const int side = std::min(PictureSize(glyph_).height(), height() - 4);
    const int textWidth = fontMetrics().horizontalAdvance(caption);
    // Glyph, 3-pixel gap and text are centred as one group. For example, a width of 100, a side of
    // 16 and a 50-pixel text give left = (100 − 16 − 3 − 50) / 2 = 15, with the text starting at
    // 34.
    const int left = (width() - side - 3 - textWidth) / 2;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(QPoint(left, (height() - side) / 2) + shift, QSize(side, side)),
                       glyph_);
    painter.drawText(QRect(left + side + 3, 0, textWidth + 2, height()).translated(shift),
                     Qt::AlignLeft | Qt::AlignVCenter, caption);
}

Bevel::Bevel(QWidget* parent, BevelShape shape, bool raised)
    : Control<QWidget>(parent), shape_(shape), raised_(raised) {}

void Bevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // first is the top-left colour and second the bottom-right one.
    const auto [first, second] = EdgeColorsOf(raised_);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    auto line = [&painter](QPoint a, QPoint b, const QColor& color) {
        painter.setPen(color);
        painter.drawLine(a, b);
    };
    switch (shape_) {
    case BevelShape::Box:
    // Box and Frame draw the same edge.
    case BevelShape::Frame:
        DrawEdge(painter, r, raised_);
        break;
    // In each line shape, the bottom-right colour takes the lower coordinate and the top-left
    // colour the next one. For example, a lowered LeftLine is white in column 0 and grey in column
    // 1.
    case BevelShape::LeftLine:
        line(r.topLeft(), r.bottomLeft(), second);
        line(r.topLeft() + QPoint(1, 0), r.bottomLeft() + QPoint(1, 0), first);
        break;
    case BevelShape::RightLine:
        line(r.topRight() - QPoint(1, 0), r.bottomRight() - QPoint(1, 0), second);
        line(r.topRight(), r.bottomRight(), first);
        break;
    case BevelShape::TopLine:
        line(r.topLeft(), r.topRight(), second);
        line(r.topLeft() + QPoint(0, 1), r.topRight() + QPoint(0, 1), first);
        break;
    case BevelShape::BottomLine:
        line(r.bottomLeft() - QPoint(0, 1), r.bottomRight() - QPoint(0, 1), second);
        line(r.bottomLeft(), r.bottomRight(), first);
        break;
    }
}

} // namespace platform
