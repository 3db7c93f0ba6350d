#include "platform/MessageBox.h"

#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/Text.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <optional>
#include <utility>

namespace platform {

namespace {

MessageBoxResponder& Responder() {
    static MessageBoxResponder responder;
    return responder;
}

// Centred over its owner when the owner can hold it (a game window), otherwise on the
// screen (the narrow launcher strip, or no owner); wide enough to show its whole title.
class SystemMessageBox : public QMessageBox {
  public:
    SystemMessageBox(Icon icon, const QString& title, const QString& text, QWidget* owner,
                     std::function<void()> whileOpen)
        : QMessageBox(icon, title, text, NoButton, owner), whileOpen_(std::move(whileOpen)) {
        setTextFormat(Qt::PlainText);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QMessageBox::paintEvent(event);
        // After this paint has reached the screen; an answer before then cancels it.
        if (whileOpen_)
            QTimer::singleShot(0, this, std::exchange(whileOpen_, {}));
    }

    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        // Shown again with the program (the tray), it comes back where it was.
        if (placeWhenHidden_) {
            move(*placeWhenHidden_);
            return;
        }
        // Room for the title beside the window manager's icon and buttons.
        const int titleWidth = fontMetrics().horizontalAdvance(windowTitle()) + 120;
        if (width() < titleWidth)
            setFixedSize(titleWidth, height());
        const QWidget* owner = parentWidget();
        if (owner && owner->isVisible() && owner->width() >= width() && owner->height() >= height())
            return;
        Screen::CenterOnScreen(this);
    }

    void hideEvent(QHideEvent* event) override {
        QMessageBox::hideEvent(event);
        placeWhenHidden_ = Screen::FramePosition(this);
    }

  private:
    std::function<void()> whileOpen_;
    std::optional<QPoint> placeWhenHidden_;
};

} // namespace

void SetMessageBoxResponder(MessageBoxResponder responder) { Responder() = std::move(responder); }

QMessageBox::StandardButton MessageBox(QWidget* owner, const QString& text, const QString& title,
                                       QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                       std::function<void()> whileOpen) {
    const bool retryCancel = buttons.testFlag(QMessageBox::Retry);
    if (Responder()) {
        if (whileOpen)
            whileOpen();
        return Responder()({owner, text, title, icon, buttons});
    }

    // The box waits in a loop of its own: hiding it with the rest of the application (the
    // tray) must not end it, and only the user's answer does.
    QPointer<SystemMessageBox> box =
        new SystemMessageBox(icon, title, DisplayText(text), owner, std::move(whileOpen));
    box->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    if (retryCancel) {
        box->setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        box->setDefaultButton(QMessageBox::Retry);
        box->setEscapeButton(QMessageBox::Cancel);
        box->button(QMessageBox::Retry)
            ->setText(QCoreApplication::translate("platform::MessageBox", "重试(&R)"));
        box->button(QMessageBox::Cancel)
            ->setText(QCoreApplication::translate("platform::MessageBox", "取消"));
    } else {
        box->setStandardButtons(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Ok);
        // The desktop's own caption for the button, as the games' help texts call it.
        box->button(QMessageBox::Ok)
            ->setText(QCoreApplication::translate("platform::MessageBox", "确定"));
    }
    // A click on a window the box blocks (its owner, the strip) can give that window the
    // keyboard, where Qt drops every key: the box takes it back, so Enter still answers it.
    QObject::connect(
        qGuiApp, &QGuiApplication::focusWindowChanged, box, [box = box.data()](QWindow* focused) {
            if (focused && focused != box->windowHandle() && box->isVisible() &&
                QApplication::activeModalWidget() == box && !QApplication::activePopupWidget())
                QTimer::singleShot(0, box, [box] {
                    if (box->isVisible() && QApplication::activeModalWidget() == box)
                        box->activateWindow();
                });
        });
    QEventLoop loop;
    QObject::connect(box, &QDialog::finished, &loop, &QEventLoop::quit);
    QObject::connect(box, &QObject::destroyed, &loop, &QEventLoop::quit);
    // Asked for while the program is away, it waits for the program to come back.
    if (auto* app = Application::Instance())
        app->ShowWithProgram(box);
    else
        box->show();
    loop.exec(QEventLoop::DialogExec);
    if (!box)
        return retryCancel ? QMessageBox::Cancel : QMessageBox::Ok; // its owner went away with it
    const bool retry = box->clickedButton() == box->button(QMessageBox::Retry);
    delete box;
    if (!retryCancel)
        return QMessageBox::Ok;
    return retry ? QMessageBox::Retry : QMessageBox::Cancel;
}

} // namespace platform
