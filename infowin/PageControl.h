#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QStackedWidget;
class QToolButton;

namespace infowin {

// A page control whose tabs are flat buttons, laid out in as many rows as they need. Unlike
// a tab widget it may have no active page: the tabs show over an empty page area.
class PageControl : public QWidget {
    Q_OBJECT
  public:
    explicit PageControl(QWidget* parent = nullptr);

    // A new page at the end, with its tab.
    QWidget* AddPage(const QString& caption);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    QWidget* Page(int index) const { return pages_.value(index); }
    QToolButton* Tab(int index) const { return tabs_.value(index); }
    QString PageCaption(int index) const;
    void SetPageCaption(int index, const QString& caption);

    // -1 when no page is active.
    int ActivePageIndex() const { return active_; }
    // An index out of range leaves no page active.
    void SetActivePageIndex(int index);
    // The page step tabs further on (back when negative), round from the last to the first.
    void StepActivePage(int step);

    // The area below the tabs that the pages fill.
    QRect PageArea() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void LayOutTabs();

    QList<QToolButton*> tabs_;
    QList<QWidget*> pages_;
    QStackedWidget* stack_;
    QWidget* none_;
    int active_ = -1;
};

} // namespace infowin
