#include "list_control.h"

#include <QListWidget>

namespace ui {

ListControl::ListControl(Container& parent, std::string name, QListWidget* widget)
    : Control(parent, std::move(name), widget, draw::vbWindowBackground, draw::vbWindowText) {
    widget->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(widget, &QListWidget::currentRowChanged, Context(), [this](int) {
        if (!byCode_) Raise(Click);
    });
}

QListWidget* ListControl::list() const { return static_cast<QListWidget*>(Widget()); }

QListWidgetItem* ListControl::Row(int index) const { return list()->item(index + leading_); }

int ListControl::ListCount() const { return list()->count() - leading_; }

std::string ListControl::List(int index) const {
    const QListWidgetItem* item = Row(index);
    if (!item) return {};
    const QVariant path = item->data(Qt::UserRole);
    return (path.isValid() ? path.toString() : item->text()).toStdString();
}

int ListControl::ListIndex() const { return list()->currentRow() - leading_; }

bool ListControl::SetListIndex(int index) {
    const int row = index + leading_;
    if (row < -1 || row >= list()->count()) return false;
    if (row == list()->currentRow()) return true;
    ByCode([&] {
        list()->setCurrentRow(row);
        if (row < 0) list()->clearSelection();
    });
    Raise(Click);
    return true;
}

std::string ListControl::Text() const {
    const QListWidgetItem* item = list()->currentItem();
    return item ? item->text().toStdString() : std::string();
}

}  // namespace ui
