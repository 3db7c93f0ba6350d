#include "platform/Controls.h"

#include "platform/Picture.h"
#include "platform/Text.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

QLabel* MakeLabel(QWidget* parent, const QRect& bounds, const QString& text,
                  const LabelStyle& style) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(style.font);
    label->setAlignment(style.alignment);
    label->setWordWrap(style.wordWrap);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, style.color);
    if (style.background.isValid()) {
        palette.setColor(QPalette::Window, style.background);
        label->setAutoFillBackground(true);
    }
    label->setPalette(palette);
    label->setGeometry(bounds);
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

Image::Image(QWidget* parent) : QLabel(parent) {}

void Image::LoadFromFile(const QString& path) { SetPicture(LoadPicture(path)); }

void Image::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    if (autoSize_ && !picture_.isNull())
        resize(picture_.size());
    update();
}

void Image::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    if (stretch_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), picture_);
    } else {
        painter.drawPixmap(0, 0, picture_);
    }
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        OnClick)
        OnClick();
}

Edit::Edit(QWidget* parent) : QLineEdit(parent) {}

char16_t Edit::TypedCharacter(const QKeyEvent* event) {
    const int key = event->key();
    const auto modifiers = event->modifiers();
    if ((modifiers & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<char16_t>(key - Qt::Key_A + 1);
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    const QString text = event->text();
    if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127)
        return 0;
    return text.at(0).unicode();
}

int Edit::KeyCode(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    default:
        return event->key();
    }
}

void Edit::keyPressEvent(QKeyEvent* event) {
    if (OnKeyDown) {
        int key = KeyCode(event);
        OnKeyDown(key, event->modifiers());
        if (key == 0) {
            event->accept();
            return;
        }
    }
    char16_t ch = TypedCharacter(event);
    if (ch != 0 && OnKeyPress) {
        OnKeyPress(ch);
        if (ch == 0) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void Edit::inputMethodEvent(QInputMethodEvent* event) {
    // Text composed by an input method is typed text too: each character passes the filter.
    if (OnKeyPress && !event->commitString().isEmpty()) {
        QString kept;
        for (QChar c : event->commitString()) {
            char16_t ch = c.unicode();
            OnKeyPress(ch);
            if (ch != 0)
                kept.append(QChar(ch));
        }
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
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        deselect();
}

} // namespace platform
