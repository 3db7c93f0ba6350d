#pragma once

#include <QWidget>

class QEventLoop;

namespace platform {

enum class CloseAction { None, Hide, Free, Minimize };

// A top-level window of the program: modal show, owner, close action, stay on top.
class Form : public QWidget {
    Q_OBJECT
  public:
    // The owner's windows stay beneath this one; nullptr for a window of its own.
    explicit Form(QWidget* owner = nullptr, Qt::WindowFlags flags = {});
    ~Form() override;

    // Shows the window application-modally and returns when it has closed.
    void ShowModal();

    bool Visible() const { return isVisible(); }
    void SetVisible(bool visible) { setVisible(visible); }

    // The main form's close ends the program.
    void SetMainForm(bool on) { mainForm_ = on; }

    void SetClientSize(int width, int height);
    // The window's colour, and the colour of text on it unless given otherwise.
    void SetColor(const QColor& color, const QColor& fontColor = QColor());
    void SetBorderless();
    void CenterOnScreen();

    // Whether the last close asked for the window to be freed.
    bool FreeRequested() const { return freeRequested_; }

  protected:
    // The close handler: may change the action; None keeps the window open.
    virtual void FormClose(CloseAction& action);
    void closeEvent(QCloseEvent* event) override;

  private:
    QEventLoop* modalLoop_ = nullptr;
    bool mainForm_ = false;
    bool freeRequested_ = false;
};

} // namespace platform
