#include "listbox.h"

#include <QListWidget>
#include <QResizeEvent>
#include <QHelpEvent>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>

#include "platform/ui/list_order.h"

namespace ui {

namespace {
// A list that tells when its size changes, so that its columns keep their share of the width, and that shows an
// item cut at the list's edge whole in a tool tip.
class ResizingList : public QListWidget {
public:
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent* e) override {
        QListWidget::resizeEvent(e);
        if (onResize) onResize();
    }

    bool viewportEvent(QEvent* e) override {
        if (e->type() == QEvent::ToolTip) {
            const auto* hilfe = static_cast<QHelpEvent*>(e);
            if (const QListWidgetItem* eintrag = itemAt(hilfe->pos()); eintrag && Abgeschnitten(*eintrag)) {
                QToolTip::showText(hilfe->globalPos(), eintrag->text(), viewport(), visualItemRect(eintrag));
                return true;
            }
        }
        return QListWidget::viewportEvent(e);
    }

private:
    bool Abgeschnitten(const QListWidgetItem& eintrag) const {
        const QRect platz = visualItemRect(&eintrag).intersected(viewport()->rect());
        // The item's text with the room the view leaves around it.
        const int rand = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        return fontMetrics().horizontalAdvance(eintrag.text()) + rand > platz.width();
    }
};
}  // namespace

ListBox::ListBox(Container& parent, std::string name, int columns)
    : ListControl(parent, std::move(name), new ResizingList), columns_(columns) {
    QListWidget* l = list();
    if (columns_ > 0) {
        l->setFlow(QListView::TopToBottom);
        l->setWrapping(true);
        l->setResizeMode(QListView::Adjust);
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        static_cast<ResizingList*>(l)->onResize = [this] { FitColumns(); };
    }
    FitColumns();
}

// Each of the given number of columns takes an equal share of the width.
void ListBox::FitColumns() {
    if (columns_ <= 0) return;
    QListWidget* l = list();
    const int width = std::max(1, l->viewport()->width() / columns_);
    l->setGridSize(QSize(width, l->fontMetrics().height() + 2));
}

void ListBox::AddItem(const std::string& item, int index) {
    const QString value = QString::fromStdString(item);
    const int count = list()->count();
    if (index < 0 || index > count)
        index = sorted_ ? SortedPosition(count, [this](int i) { return list()->item(i)->text(); }, value) : count;
    ByCode([&] { list()->insertItem(index, value); });
    FitColumns();
}

bool ListBox::RemoveItem(int index) {
    if (index < 0 || index >= list()->count()) return false;
    ByCode([&] { delete list()->takeItem(index); });
    return true;
}

void ListBox::Clear() {
    ByCode([&] { list()->clear(); });
}

}  // namespace ui
