#include "platform/MessageBox.h"

#include "platform/Text.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QPushButton>

namespace platform {

namespace {

MessageBoxResponder& Responder() {
    static MessageBoxResponder responder;
    return responder;
}

QMessageBox::Icon IconOf(unsigned style) {
    switch (style & 0xF0) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case 0x30:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Centred over its owner when the owner can hold it (a game window), otherwise on the
// screen (the narrow launcher strip, or no owner); wide enough to show its whole title.
class SystemMessageBox : public QMessageBox {
public:
    SystemMessageBox(Icon icon, const QString& title, const QString& text, QWidget* owner)
        : QMessageBox(icon, title, text, NoButton, owner) {
        setTextFormat(Qt::PlainText);
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        // Room for the title beside the window manager's icon and buttons.
        const int titleWidth = fontMetrics().horizontalAdvance(windowTitle()) + 120;
        if (width() < titleWidth)
            setFixedSize(titleWidth, height());
        const QWidget* owner = parentWidget();
        if (owner && owner->isVisible() && owner->width() >= width() &&
            owner->height() >= height())
            return;
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->geometry().center() - rect().center());
    }
};

} // namespace

void SetMessageBoxResponder(MessageBoxResponder responder) { Responder() = std::move(responder); }

int MessageBox(QWidget* owner, const QString& text, const QString& title, unsigned style) {
    if (Responder())
        return Responder()({owner, text, title, style});

    SystemMessageBox box(IconOf(style), title, DisplayText(text), owner);
    box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    if ((style & 0x0F) == MB_RETRYCANCEL) {
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Retry);
        box.setEscapeButton(QMessageBox::Cancel);
        box.button(QMessageBox::Retry)->setText(QStringLiteral("重试(&R)"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
        return box.exec() == QMessageBox::Retry ? IDRETRY : IDCANCEL;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    // The desktop's own caption for the button, as the games' help texts call it.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
    return IDOK;
}

} // namespace platform
