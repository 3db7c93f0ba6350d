#include "platform/Form.h"

#include "platform/Accessible.h"
#include "platform/Handler.h"
#include "platform/Menu.h"
#include "platform/Picture.h"
#include "platform/Screen.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

namespace {

// Gives the memory a closed window freed back to the system once the window is gone: the
// allocator would otherwise keep freed large blocks (surfaces, pictures) resident.
void ReturnFreedMemoryLater() {
#ifdef __GLIBC__
    static bool pending = false;
    if (pending || !qApp)
        return;
    pending = true;
    QTimer::singleShot(0, qApp, [] {
        pending = false;
        malloc_trim(0);
    });
#endif
}

} // namespace

// The client area below a main menu: it paints and takes input for its form.
class FormClient : public QWidget {
  public:
    explicit FormClient(Form* form) : QWidget(form), form_(form) { setMouseTracking(true); }

  protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::KeyPress && DispatchInput(this, *form_, event))
            return true;
        return QWidget::event(event);
    }
    void paintEvent(QPaintEvent* event) override { form_->PaintClient(this, event); }

  private:
    Form* form_;
};

Form::Form(QWidget* owner, Qt::WindowFlags flags)
    : QWidget(owner, flags | Qt::Window), client_(this) {
    setMouseTracking(true);
    // A frame named by its title, as screen readers expect a window to be.
    DescribeAccessible(this, QAccessible::Window, QString());
    Canvas.BindImage([this] { return &Surface(); });
    Canvas.OnDrawn = [this](const QRect& rect) {
        pending_ += rect;
        client_->update(rect);
    };
}

Form::~Form() {
    if (modalLoop_)
        modalLoop_->quit();
    ReturnFreedMemoryLater();
}

void Form::ShowModal() {
    QEventLoop loop;
    modalLoop_ = &loop;
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
}

void Form::PrepareBackingStore() {
    if (isVisible())
        return; // its buffer holds what the screen shows
    winId();
    QBackingStore* store = backingStore();
    if (!store)
        return;
    // The size the first paint asks for, so that it keeps this buffer.
    store->resize(size());
    const QRect all = rect();
    store->beginPaint(all);
    if (QPaintDevice* device = store->paintDevice()) {
        QPainter painter(device);
        painter.fillRect(all, palette().color(QPalette::Window));
    }
    store->endPaint();
}

void Form::SetBorderStyle(BorderStyle style, bool minimizeBox, bool maximizeBox) {
    const bool onTop = windowFlags() & Qt::WindowStaysOnTopHint;
    Qt::WindowFlags flags = Qt::Window;
    switch (style) {
    case BorderStyle::None:
        flags |= Qt::FramelessWindowHint;
        break;
    case BorderStyle::Single:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint;
        if (minimizeBox)
            flags |= Qt::WindowMinimizeButtonHint;
        if (maximizeBox)
            flags |= Qt::WindowMaximizeButtonHint;
        break;
    }
    if (onTop)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
}

void Form::SetStayOnTop(bool on) { setWindowFlag(Qt::WindowStaysOnTopHint, on); }

void Form::ShowMaximized() {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Where no window manager maximises, the window covers the monitor itself.
    setGeometry(Screen::WorkingMonitor(this));
    setWindowState(windowState() | Qt::WindowMaximized);
}

void Form::SetClientSize(int width, int height) {
    const int menuHeight = menu_ ? menu_->Bar()->sizeHint().height() : 0;
    setFixedSize(width, height + menuHeight);
    LayOutMenu();
}

void Form::SetColor(const QColor& color, const QColor& fontColor) {
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    if (fontColor.isValid())
        colors.setColor(QPalette::WindowText, fontColor);
    setPalette(colors);
    setAutoFillBackground(true);
    if (!surface_.isNull())
        surface_.fill(color);
}

void Form::CenterOnScreen() { Screen::CenterOnScreen(this); }

void Form::SetMenu(MainMenu* menu) {
    menu_ = menu;
    if (client_ == this) {
        client_ = new FormClient(this);
        client_->setAutoFillBackground(false);
    }
    const QSize clientSize = size();
    SetClientSize(clientSize.width(), clientSize.height());
}

void Form::LayOutMenu() {
    if (!menu_)
        return;
    const int menuHeight = menu_->Bar()->sizeHint().height();
    menu_->Bar()->setGeometry(0, 0, width(), menuHeight);
    client_->setGeometry(0, menuHeight, width(), height() - menuHeight);
}

void Form::InvalidateRect(const QRect& rect) { client_->update(rect); }

void Form::InvalidateRegion(const QRegion& region) { client_->update(region); }

QImage& Form::Surface() {
    // As many pixels per unit as the window's screen shows, so what is drawn stays sharp.
    const qreal ratio = client_->devicePixelRatio();
    const QSize pixels = SurfacePixels(client_->size(), ratio);
    if (surface_.size() != pixels || surface_.devicePixelRatio() != ratio) {
        // Until the canvas first draws outside a paint, the paint handler draws straight onto
        // the window; the surface then starts as what the window shows.
        const bool first = surface_.isNull();
        surface_ = QImage(pixels, QImage::Format_RGB32);
        surface_.setDevicePixelRatio(ratio);
        surface_.fill(palette().color(QPalette::Window));
        if (first && OnPaint && client_->isVisible())
            CopyShownClient(surface_);
        pending_ = QRegion();
    }
    return surface_;
}

void Form::CopyShownClient(QImage& surface) const {
    QBackingStore* store = backingStore();
    const auto* shown = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
    if (!shown)
        return;
    const qreal ratio = surface.devicePixelRatio();
    const QPoint corner = client_->mapTo(this, QPoint(0, 0));
    const QRect source(qRound(corner.x() * ratio), qRound(corner.y() * ratio), surface.width(),
                       surface.height());
    QPainter painter(&surface);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(surface.size()) / ratio), *shown,
                      QRectF(source));
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutMenu();
    if (!surface_.isNull())
        Surface();
}

void Form::paintEvent(QPaintEvent* event) {
    if (client_ == this)
        PaintClient(this, event);
}

void Form::PaintClient(QWidget* target, QPaintEvent* event) {
    lastPaintRegion_ = event->region();
    if (surface_.isNull()) {
        if (!OnPaint)
            return; // nothing painted on it: the window's colour is all there is
        // The window's own buffer keeps what the handler draws from one paint to the next.
        QPainter painter(target);
        Canvas.BindPainter(&painter);
        Invoke(OnPaint, event->region());
        Canvas.BindPainter(nullptr);
    } else {
        // What the paint handler and the canvas draw stays in the surface, which the window
        // shows; parts that only show fresh canvas drawings need no paint handler.
        QImage& surface = Surface();
        if (OnPaint && !(event->region() - pending_).isEmpty()) {
            QPainter painter(&surface);
            painter.setClipRegion(event->region());
            Canvas.BindPainter(&painter);
            Invoke(OnPaint, event->region());
            Canvas.BindPainter(nullptr);
        }
        pending_ -= event->region();
        QPainter painter(target);
        for (const QRect& rect : event->region())
            DrawImageRect(painter, rect, surface, rect);
    }
    // From now on every paint covers its whole region, and what it leaves alone stays as it
    // was: the window's background need not be filled beneath it first.
    target->setAttribute(Qt::WA_OpaquePaintEvent);
}

bool Form::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (DispatchKey(*this, static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::WindowActivate:
        Invoke(OnActivate);
        break;
    case QEvent::Show:
        // The focused control shows its focus mark from the start.
        setAttribute(Qt::WA_KeyboardFocusChange);
        if (!event->spontaneous() && !showingAgain_)
            Invoke(OnShow);
        break;
    default:
        if (client_ == this && DispatchInput(this, *this, event))
            return true;
        break;
    }
    return QWidget::event(event);
}

void Form::ShowAgain() {
    showingAgain_ = true;
    show();
    showingAgain_ = false;
}

void Form::closeEvent(QCloseEvent* event) {
    Invoke(OnClose);
    event->accept();
    if (modalLoop_)
        modalLoop_->quit();
    else if (mainForm_)
        QCoreApplication::quit();
}

} // namespace platform
