#include "grid_model.h"

#include <QString>
#include <algorithm>

#include "platform/runtime/val.h"

namespace ui {

namespace {
// -1, 0 or 1 as a sorts before, with or after b.
int Compare(const std::string& a, const std::string& b, int how) {
    auto sign = [](auto x, auto y) { return x < y ? -1 : y < x ? 1 : 0; };
    switch (how) {
        case flexSortNumericAscending: case flexSortNumericDescending:
            return sign(rt::Val(a), rt::Val(b));
        case flexSortStringNoCaseAscending: case flexSortStringNoCaseDescending:
            return QString::compare(QString::fromStdString(a), QString::fromStdString(b), Qt::CaseInsensitive);
        case flexSortStringAscending: case flexSortStringDescending:
            return a.compare(b) < 0 ? -1 : a == b ? 0 : 1;
        default: {
            const auto x = rt::AsNumber(a), y = rt::AsNumber(b);
            if (x && y) return sign(*x, *y);
            return QString::compare(QString::fromStdString(a), QString::fromStdString(b), Qt::CaseInsensitive);
        }
    }
}
}  // namespace

void GridModel::Resize(int rows, int cols) {
    rows = std::max(0, rows);
    cols_ = std::max(0, cols);
    cells_.resize(rows);
    for (auto& row : cells_) row.resize(cols_);
}

std::string GridModel::Clip(const GridBlock& b) const {
    std::string text;
    for (int r = b.Top(); r <= b.Bottom(); ++r) {
        if (r > b.Top()) text += '\r';
        for (int c = b.LeftCol(); c <= b.RightCol(); ++c) {
            if (c > b.LeftCol()) text += '\t';
            if (Has(r, c)) text += At(r, c).text;
        }
    }
    return text;
}

void GridModel::SetClip(const GridBlock& b, const std::string& text) {
    int r = b.Top(), c = b.LeftCol();
    std::string cell;
    auto put = [&] {
        if (r <= b.Bottom() && c <= b.RightCol() && Has(r, c)) At(r, c).text = cell;
        cell.clear();
    };
    for (char ch : text) {
        if (ch == '\t') {
            put();
            ++c;
        } else if (ch == '\r') {
            put();
            ++r;
            c = b.LeftCol();
        } else {
            cell += ch;
        }
    }
    if (!text.empty() && text.back() != '\r') put();
}

void GridModel::Sort(const GridBlock& b, int how) {
    if (how <= flexSortNone || how > flexSortStringDescending || !Has(b.Bottom(), b.RightCol()) || b.Top() < 0)
        return;
    const bool descending = how % 2 == 0;
    std::stable_sort(cells_.begin() + b.Top(), cells_.begin() + b.Bottom() + 1,
                     [&](const std::vector<GridCell>& x, const std::vector<GridCell>& y) {
                         for (int c = b.LeftCol(); c <= b.RightCol(); ++c) {
                             const int order = Compare(x[c].text, y[c].text, how);
                             if (order != 0) return descending ? order > 0 : order < 0;
                         }
                         return false;
                     });
}

}  // namespace ui
