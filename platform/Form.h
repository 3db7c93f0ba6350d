#pragma once

// Over Qt: a canvas whose drawings stay; a modal show that returns on close; a fixed client area.

#include "platform/Canvas.h"
#include "platform/Input.h"

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <functional>

class QEventLoop;

namespace platform {

class MainMenu;

enum class BorderStyle {
    Single, // a fixed frame with a title bar
    None,   // no frame at all
};

// A top-level window of the program: modal show, owner, border, stay on top, a main menu above its
// client area, input handlers, and a canvas that draws on it while it paints (OnPaint) or at any
// other time. What the canvas draws stays on the window until drawn over.
//
// Every hook is a function member that the window sets in its constructor, like the input
// handlers; the layer runs each behind its one exception boundary.
class Form : public QWidget, public InputHandlers {
    Q_OBJECT
  public:
    // The owner's windows stay beneath this one; nullptr for a window of its own.
    explicit Form(QWidget* owner = nullptr, Qt::WindowFlags flags = {});
    ~Form() override;

    // Shows the window application-modally and returns when it has closed.
    void ShowModal();
    // For a hidden window about to show at its present size: makes the buffer it is painted
    // in and writes it once, so the first paint does not wait for fresh memory (tens of
    // milliseconds for a full-screen window).
    void PrepareBackingStore();

    bool Visible() const { return isVisible(); }
    void SetVisible(bool visible) { setVisible(visible); }

    // The main form's close ends the program.
    void SetMainForm(bool on) { mainForm_ = on; }
    bool IsMainForm() const { return mainForm_; }

    // The border, and which of the minimise and maximise boxes the title bar offers (the
    // close box always); the window manager is told exactly these.
    void SetBorderStyle(BorderStyle style, bool minimizeBox = false, bool maximizeBox = false);
    void SetStayOnTop(bool on);
    void ShowMaximized();

    void SetClientSize(int width, int height);
    // The window's colour, and the colour of text on it unless given otherwise.
    void SetColor(const QColor& color, const QColor& fontColor = QColor());
    void CenterOnScreen();

    // The menu bar above the client area; call before making the controls.
    void SetMenu(MainMenu* menu);
    // Where controls go and the canvas draws: below the menu bar, if there is one.
    QWidget* Client() const { return client_; }

    // Draws on the window: in OnPaint, over what is being painted; elsewhere, at once.
    platform::Canvas Canvas;
    // Paints the client area; drawing outside the region being repainted is clipped away,
    // so a handler may skip it.
    std::function<void(const QRegion& repainted)> OnPaint;
    // The window became the program's active window.
    std::function<void()> OnActivate;
    // Runs when the program shows the window; not when it comes back after the whole
    // program was minimised.
    std::function<void()> OnShow;
    // The window closes: it is hidden (and the main form's close ends the program).
    std::function<void()> OnClose;
    // Repaints a rectangle or a region of the client area only.
    void InvalidateRect(const QRect& rect);
    void InvalidateRegion(const QRegion& region);
    // The region the client area last painted (for tests).
    QRegion LastPaintRegion() const { return lastPaintRegion_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    friend class FormClient;
    void PaintClient(QWidget* target, QPaintEvent* event);
    // What the window shows of its client area, made when the canvas first draws outside a
    // paint.
    QImage& Surface();
    // Copies what the window's buffer shows of the client area onto the surface.
    void CopyShownClient(QImage& surface) const;
    void LayOutMenu();
    // Shows the window again after the program was minimised: no OnShow.
    void ShowAgain();
    friend class Application;

    QEventLoop* modalLoop_ = nullptr;
    bool mainForm_ = false;
    QPointer<MainMenu> menu_;
    QWidget* client_;
    QImage surface_;
    QRegion pending_; // drawn by the canvas outside a paint, not yet shown
    QRegion lastPaintRegion_;
    bool showingAgain_ = false;
};

} // namespace platform
