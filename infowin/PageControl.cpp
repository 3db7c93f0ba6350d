/*
 * Implements a tab strip of checkable flat buttons over a stacked widget. AddPage appends a tab
 * and a page at the same index in two parallel lists and lays the tabs out again. LayOutTabs wraps
 * the tabs into rows and places the stack below them; it runs on every resize and caption change.
 * SetActivePageIndex checks at most one tab and shows either its page or the blank none_ widget.
 */
#include "infowin/PageControl.h"

#include "platform/Handler.h"

#include <QStackedWidget>
#include <QToolButton>

namespace infowin {

namespace {

constexpr int TabHeight = 22;
constexpr int TabGap = 2;

} // namespace

PageControl::PageControl(QWidget* parent)
    : QWidget(parent), stack_(new QStackedWidget(this)), none_(new QWidget) {
    // none_ is what the stack shows while no page is active.
    stack_->addWidget(none_);
}

QWidget* PageControl::AddPage(const QString& caption) {
    auto* tab = new QToolButton(this);
    tab->setCheckable(true);
    tab->setAutoRaise(true);
    tab->setFocusPolicy(Qt::NoFocus);
    tab->setText(caption);
    const int index = PageCount();
    // The index is fixed when the tab is added, so a click always selects that page.
    platform::Connect(tab, &QToolButton::clicked, this,
                      [this, index] { SetActivePageIndex(index); });
    auto* page = new QWidget;
    stack_->addWidget(page);
    tabs_.append(tab);
    pages_.append(page);
    LayOutTabs();
    // The first page added becomes active.
    if (active_ < 0 && index == 0)
        SetActivePageIndex(0);
    return page;
}

QString PageControl::PageCaption(int index) const {
    return index >= 0 && index < PageCount() ? tabs_[index]->text() : QString();
}

void PageControl::SetPageCaption(int index, const QString& caption) {
    if (index < 0 || index >= PageCount())
        return;
    tabs_[index]->setText(caption);
    LayOutTabs();
}

void PageControl::SetActivePageIndex(int index) {
    active_ = index >= 0 && index < PageCount() ? index : -1;
    for (int i = 0; i < PageCount(); ++i)
        tabs_[i]->setChecked(i == active_);
    stack_->setCurrentWidget(active_ < 0 ? none_ : pages_[active_]);
}

void PageControl::StepActivePage(int step) {
    const int count = PageCount();
    if (count == 0)
        return;
    const int from = active_ < 0 ? (step > 0 ? -1 : 0) : active_;
    // With 7 pages, active 6 and step +1 gives 0, and active 0 and step -1 gives 6. With no active
    // page, +1 starts at the first page and -1 at the last.
    SetActivePageIndex(((from + step) % count + count) % count);
}

QRect PageControl::PageArea() const { return stack_->geometry(); }

void PageControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutTabs();
}

void PageControl::LayOutTabs() {
    // Left to right, a new row when the next tab would not fit.
    int x = 0, y = 0;
    for (QToolButton* tab : tabs_) {
        const int width = tab->fontMetrics().horizontalAdvance(tab->text()) + 14;
        // x > 0 lets a tab wider than the control sit alone on its row.
        if (x > 0 && x + width > this->width()) {
            x = 0;
            y += TabHeight + TabGap;
        }
        tab->setGeometry(x, y, width, TabHeight);
        x += width + TabGap;
    }
    const int top = tabs_.isEmpty() ? 0 : y + TabHeight + TabGap;
    stack_->setGeometry(0, top, width(), std::max(0, height() - top));
}

} // namespace infowin
