#include "platform/Form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>

namespace platform {

Form::Form(QWidget* owner, Qt::WindowFlags flags) : QWidget(owner, flags | Qt::Window) {}

Form::~Form() {
    if (modalLoop_)
        modalLoop_->quit();
}

void Form::ShowModal() {
    QEventLoop loop;
    modalLoop_ = &loop;
    freeRequested_ = false;
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
}

void Form::SetClientSize(int width, int height) { setFixedSize(width, height); }

void Form::SetColor(const QColor& color, const QColor& fontColor) {
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    if (fontColor.isValid())
        colors.setColor(QPalette::WindowText, fontColor);
    setPalette(colors);
    setAutoFillBackground(true);
}

void Form::SetBorderless() { setWindowFlag(Qt::FramelessWindowHint, true); }

void Form::CenterOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void Form::FormClose(CloseAction&) {}

void Form::closeEvent(QCloseEvent* event) {
    CloseAction action = mainForm_ ? CloseAction::Free : CloseAction::Hide;
    FormClose(action);
    if (action == CloseAction::None) {
        event->ignore();
        return;
    }
    event->accept();
    freeRequested_ = action == CloseAction::Free;
    if (modalLoop_)
        modalLoop_->quit();
    else if (mainForm_)
        QCoreApplication::quit();
}

} // namespace platform
