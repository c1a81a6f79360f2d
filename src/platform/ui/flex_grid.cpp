#include "flex_grid.h"

#include <QAbstractScrollArea>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "platform/ui/twips.h"

namespace ui {

namespace {
constexpr double kDefaultColWidth = 960;
// A cell's text stands this many pixels from its left edge; the text and its right margin and grid line leave
// kZellrand pixels of the cell's width.
constexpr int kZellrandLinks = 3, kZellrand = 7;
constexpr double kDefaultRowHeight = 240;
}  // namespace

namespace detail {

// Draws the grid and turns the user's mouse and keys into moves of the current cell.
class GridView : public QAbstractScrollArea {
public:
    explicit GridView(FlexGrid& grid) : grid_(grid) {
        setFocusPolicy(Qt::StrongFocus);
        connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
            if (!syncing_) grid_.SetTopRow(v);
        });
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
            if (!syncing_) grid_.SetLeftCol(v);
        });
    }

    int ColPixels(int col) const { return TwipsToPixels(grid_.ColWidth(col)); }
    int RowPixels(int row) const { return TwipsToPixels(grid_.RowHeight(row)); }

    // The rows (or columns) in view: the fixed ones, then from the first scrolled one on.
    template <class Size>
    std::vector<std::pair<int, int>> InView(int fixed, int first, int count, int extent, Size size) const {
        std::vector<std::pair<int, int>> places;  // index, start pixel
        int at = 0;
        for (int i = 0; i < count && at < extent; ++i) {
            if (i >= fixed && i < first) continue;
            places.emplace_back(i, at);
            at += size(i);
        }
        return places;
    }
    auto RowsInView() const {
        return InView(grid_.fixedRows_, grid_.topRow_, grid_.Rows(), viewport()->height(),
                      [this](int r) { return RowPixels(r); });
    }
    auto ColsInView() const {
        return InView(grid_.fixedCols_, grid_.leftCol_, grid_.Cols(), viewport()->width(),
                      [this](int c) { return ColPixels(c); });
    }

    // The cell under a point of the viewport; -1 where there is none.
    std::pair<int, int> CellAt(QPoint p) const {
        int row = -1, col = -1;
        for (auto [r, y] : RowsInView())
            if (p.y() >= y && p.y() < y + RowPixels(r)) row = r;
        for (auto [c, x] : ColsInView())
            if (p.x() >= x && p.x() < x + ColPixels(c)) col = c;
        return {row, col};
    }

    // Which bars the grid needs and the viewport left beside them. Each bar is decided against the
    // whole area first; the other bar is allowed for only where that one is needed.
    struct Bars { bool horizontal, vertical; QSize room; };
    Bars DecideBars() const {
        const QSize whole = contentsRect().size();
        const int barWidth = verticalScrollBar()->sizeHint().width();
        const int barHeight = horizontalScrollBar()->sizeHint().height();
        bool vertical = grid_.MaxTopRow(whole.height()) > grid_.fixedRows_;
        const bool horizontal = grid_.MaxLeftCol(whole.width() - (vertical ? barWidth : 0)) > grid_.fixedCols_;
        if (horizontal && !vertical) vertical = grid_.MaxTopRow(whole.height() - barHeight) > grid_.fixedRows_;
        return {horizontal, vertical,
                QSize(whole.width() - (vertical ? barWidth : 0), whole.height() - (horizontal ? barHeight : 0))};
    }

    void SyncScrollBars() {
        const Bars bars = DecideBars();
        syncing_ = true;
        setVerticalScrollBarPolicy(bars.vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(bars.horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        verticalScrollBar()->setRange(grid_.fixedRows_,
                                      std::max(grid_.fixedRows_, grid_.MaxTopRow(bars.room.height())));
        verticalScrollBar()->setValue(grid_.topRow_);
        horizontalScrollBar()->setRange(grid_.fixedCols_,
                                        std::max(grid_.fixedCols_, grid_.MaxLeftCol(bars.room.width())));
        horizontalScrollBar()->setValue(grid_.leftCol_);
        syncing_ = false;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(viewport());
        p.fillRect(viewport()->rect(), draw::ToQColor(draw::vbApplicationWorkspace));
        const GridBlock sel = grid_.Selection();
        const bool block = sel.row1 != sel.row2 || sel.col1 != sel.col2;
        for (auto [r, y] : RowsInView()) {
            for (auto [c, x] : ColsInView()) {
                const QRect cell(x, y, ColPixels(c), RowPixels(r));
                if (cell.width() <= 0 || cell.height() <= 0) continue;
                const bool fixed = r < grid_.fixedRows_ || c < grid_.fixedCols_;
                const GridCell& data = grid_.model_.At(r, c);
                const bool current = r == grid_.row_ && c == grid_.col_;
                const bool selected = !fixed && block && !current && r >= sel.Top() && r <= sel.Bottom() &&
                                      c >= sel.LeftCol() && c <= sel.RightCol();
                QColor back = fixed ? draw::ToQColor(draw::vbButtonFace) : draw::ToQColor(data.back.value_or(grid_.BackColor()));
                QColor fore = draw::ToQColor(grid_.ForeColor());
                if (selected) back = draw::ToQColor(draw::vbHighlight), fore = draw::ToQColor(draw::vbHighlightText);
                p.fillRect(cell, back);
                p.setPen(fixed ? draw::ToQColor(draw::vbButtonShadow) : QColor(192, 192, 192));
                p.drawLine(cell.topRight(), cell.bottomRight());
                p.drawLine(cell.bottomLeft(), cell.bottomRight());
                p.setPen(fore);
                p.drawText(cell.adjusted(kZellrandLinks, 0, kZellrandLinks - kZellrand, -1),
                           Alignment(r, c, fixed, data.text) | Qt::AlignVCenter |
                               (grid_.wordWrap_ ? Qt::TextWordWrap : 0),
                           QString::fromStdString(data.text));
                if (current && hasFocus()) {
                    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
                    p.drawRect(cell.adjusted(1, 1, -2, -2));
                }
            }
        }
    }

    void resizeEvent(QResizeEvent* e) override {
        QAbstractScrollArea::resizeEvent(e);
        SyncScrollBars();
    }
    void showEvent(QShowEvent* e) override {
        QAbstractScrollArea::showEvent(e);
        SyncScrollBars();
    }

    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        auto [r, c] = CellAt(e->position().toPoint());
        if (r >= grid_.fixedRows_ && c >= grid_.fixedCols_)
            grid_.UserMove(r, c, e->modifiers() & Qt::ShiftModifier);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!(e->buttons() & Qt::LeftButton)) return;
        auto [r, c] = CellAt(e->position().toPoint());
        if (r >= grid_.fixedRows_ && c >= grid_.fixedCols_) grid_.UserMove(r, c, true);
    }
    void keyPressEvent(QKeyEvent* e) override {
        int r = grid_.rowSel_, c = grid_.colSel_;
        const bool extend = e->modifiers() & Qt::ShiftModifier;
        if (!extend) r = grid_.row_, c = grid_.col_;
        switch (e->key()) {
            case Qt::Key_Up: --r; break;
            case Qt::Key_Down: ++r; break;
            case Qt::Key_Left: --c; break;
            case Qt::Key_Right: ++c; break;
            case Qt::Key_Home: c = grid_.fixedCols_; break;
            case Qt::Key_End: c = grid_.Cols() - 1; break;
            default: QAbstractScrollArea::keyPressEvent(e); return;
        }
        r = std::clamp(r, grid_.fixedRows_, grid_.Rows() - 1);
        c = std::clamp(c, grid_.fixedCols_, grid_.Cols() - 1);
        grid_.UserMove(r, c, extend);
        ShowCell(r, c);
    }
    void focusInEvent(QFocusEvent* e) override {
        QAbstractScrollArea::focusInEvent(e);
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* e) override {
        QAbstractScrollArea::focusOutEvent(e);
        viewport()->update();
    }

private:
    Qt::Alignment Alignment(int row, int col, bool fixed, const std::string& text) const {
        const int a = fixed && row < grid_.fixedRows_ ? flexAlignLeftCenter : grid_.ColAlignment(col);
        if (a == flexAlignGeneral) {
            bool number = false;
            QString::fromStdString(text).trimmed().toDouble(&number);
            return number ? Qt::AlignRight : Qt::AlignLeft;
        }
        return a <= 2 ? Qt::AlignLeft : a <= 5 ? Qt::AlignHCenter : Qt::AlignRight;
    }
    // The user's moves bring the cell into view.
    void ShowCell(int r, int c) {
        if (r < grid_.topRow_) grid_.SetTopRow(r);
        while (r > grid_.topRow_ && !Fits(RowsInView(), r, viewport()->height(), RowPixels(r)))
            grid_.SetTopRow(grid_.topRow_ + 1);
        if (c < grid_.leftCol_) grid_.SetLeftCol(c);
        while (c > grid_.leftCol_ && !Fits(ColsInView(), c, viewport()->width(), ColPixels(c)))
            grid_.SetLeftCol(grid_.leftCol_ + 1);
    }
    static bool Fits(const std::vector<std::pair<int, int>>& places, int index, int extent, int size) {
        for (auto [i, at] : places)
            if (i == index) return at + size <= extent;
        return false;
    }

    FlexGrid& grid_;
    bool syncing_ = false;  // the bars are being set from the grid, not moved by the user
};

}  // namespace detail

FlexGrid::FlexGrid(Container& parent, std::string name)
    : Control(parent, std::move(name), new detail::GridView(*this), draw::vbWindowBackground, draw::vbWindowText) {
    SetClickOnRelease(true);
    SetCols(2);
    SetRows(2);
}

detail::GridView* FlexGrid::view() const { return static_cast<detail::GridView*>(Widget()); }

void FlexGrid::Changed() {
    view()->SyncScrollBars();
    view()->viewport()->update();
}

void FlexGrid::SetRows(int rows) {
    rows = std::max(rows, fixedRows_ + 1);
    model_.Resize(rows, Cols());
    rowHeights_.resize(rows, -1);
    row_ = std::min(row_, rows - 1), rowSel_ = std::min(rowSel_, rows - 1);
    topRow_ = std::clamp(topRow_, fixedRows_, rows - 1);
    Changed();
}

void FlexGrid::SetCols(int cols) {
    cols = std::max(cols, fixedCols_ + 1);
    model_.Resize(Rows(), cols);
    colWidths_.resize(cols, -1);
    colAlign_.resize(cols, flexAlignGeneral);
    col_ = std::min(col_, cols - 1), colSel_ = std::min(colSel_, cols - 1);
    leftCol_ = std::clamp(leftCol_, fixedCols_, cols - 1);
    Changed();
}

void FlexGrid::SetFixedRows(int rows) {
    fixedRows_ = std::clamp(rows, 0, Rows() - 1);
    row_ = rowSel_ = topRow_ = std::max(row_, fixedRows_);
    Changed();
}

void FlexGrid::SetFixedCols(int cols) {
    fixedCols_ = std::clamp(cols, 0, Cols() - 1);
    col_ = colSel_ = leftCol_ = std::max(col_, fixedCols_);
    Changed();
}

std::string FlexGrid::TextMatrix(int row, int col) const {
    return model_.Has(row, col) ? model_.At(row, col).text : std::string();
}

bool FlexGrid::SetTextMatrix(int row, int col, const std::string& text) {
    if (!model_.Has(row, col)) return false;
    model_.At(row, col).text = text;
    view()->viewport()->update();
    return true;
}

bool FlexGrid::SetRow(int row) {
    if (row < 0 || row >= Rows()) return false;
    row_ = rowSel_ = row;
    Changed();
    return true;
}

bool FlexGrid::SetCol(int col) {
    if (col < 0 || col >= Cols()) return false;
    col_ = colSel_ = col;
    Changed();
    return true;
}

bool FlexGrid::SetRowSel(int row) {
    if (row < 0 || row >= Rows()) return false;
    rowSel_ = row;
    Changed();
    return true;
}

bool FlexGrid::SetColSel(int col) {
    if (col < 0 || col >= Cols()) return false;
    colSel_ = col;
    Changed();
    return true;
}

double FlexGrid::ColWidth(int col) const {
    if (col < 0 || col >= Cols()) return 0;
    return colWidths_[col] < 0 ? kDefaultColWidth : colWidths_[col];
}

double FlexGrid::ColTextWidth(int col) const {
    if (col < 0 || col >= Cols()) return 0;
    const QFontMetricsF metrics(view()->font());
    double widest = 0;
    for (int r = 0; r < Rows(); ++r)
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(model_.At(r, col).text)));
    // The room a cell leaves at its sides and for its grid line (paintEvent).
    return widest > 0 ? PixelsToTwips(static_cast<int>(std::ceil(widest)) + kZellrand) : 0;
}

void FlexGrid::SetColWidth(int col, double twips) {
    if (col < 0 || col >= Cols()) return;
    colWidths_[col] = twips;
    Changed();
}

double FlexGrid::RowHeight(int row) const {
    if (row < 0 || row >= Rows()) return 0;
    return rowHeights_[row] < 0 ? kDefaultRowHeight : rowHeights_[row];
}

void FlexGrid::SetRowHeight(int row, double twips) {
    if (row < 0 || row >= Rows()) return;
    rowHeights_[row] = twips;
    Changed();
}

int FlexGrid::ColAlignment(int col) const { return col >= 0 && col < Cols() ? colAlign_[col] : flexAlignGeneral; }

void FlexGrid::SetColAlignment(int col, int alignment) {
    if (col < 0 || col >= Cols()) return;
    colAlign_[col] = alignment;
    Changed();
}

// The last first row in view for a viewport this high: the one from which the remaining rows fill it.
int FlexGrid::MaxTopRow(int height) const {
    int room = height;
    for (int r = 0; r < fixedRows_; ++r) room -= view()->RowPixels(r);
    int top = Rows();
    while (top > fixedRows_ && room - view()->RowPixels(top - 1) >= 0) room -= view()->RowPixels(--top);
    return std::min(top, Rows() - 1);
}

int FlexGrid::MaxLeftCol(int width) const {
    int room = width;
    for (int c = 0; c < fixedCols_; ++c) room -= view()->ColPixels(c);
    int left = Cols();
    while (left > fixedCols_ && room - view()->ColPixels(left - 1) >= 0) room -= view()->ColPixels(--left);
    return std::min(left, Cols() - 1);
}

void FlexGrid::SetTopRow(int row) {
    row = std::clamp(row, fixedRows_, std::max(fixedRows_, MaxTopRow(view()->DecideBars().room.height())));
    if (row == topRow_) return;
    topRow_ = row;
    Changed();
    Raise(Scroll);
}

void FlexGrid::SetLeftCol(int col) {
    col = std::clamp(col, fixedCols_, std::max(fixedCols_, MaxLeftCol(view()->DecideBars().room.width())));
    if (col == leftCol_) return;
    leftCol_ = col;
    Changed();
    Raise(Scroll);
}

Color FlexGrid::CellBackColor() const { return model_.At(row_, col_).back.value_or(BackColor()); }

void FlexGrid::SetCellBackColor(Color color) {
    model_.At(row_, col_).back = color;
    Changed();
}

void FlexGrid::Sort(int how) {
    model_.Sort(Selection(), how);
    Changed();
}

std::string FlexGrid::Clip() const { return model_.Clip(Selection()); }

void FlexGrid::SetClip(const std::string& text) {
    model_.SetClip(Selection(), text);
    Changed();
}

void FlexGrid::SetWordWrap(bool on) {
    wordWrap_ = on;
    Changed();
}

void FlexGrid::UserMove(int row, int col, bool extend) {
    const bool cellMoves = !extend && (row != row_ || col != col_);
    const GridBlock before = Selection();
    if (cellMoves) Raise(LeaveCell);
    if (extend) {
        rowSel_ = row, colSel_ = col;
    } else {
        row_ = rowSel_ = row;
        col_ = colSel_ = col;
    }
    Changed();
    if (cellMoves) {
        Raise(EnterCell);
        Raise(RowColChange);
    }
    const GridBlock after = Selection();
    if (before.row1 != after.row1 || before.col1 != after.col1 || before.row2 != after.row2 ||
        before.col2 != after.col2)
        Raise(SelChange);
}

}  // namespace ui
