#include "climate/cell_table.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "platform/runtime/val.h"

namespace climate {

namespace {

bool TextLess(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

bool KeyLess(const std::string& a, const std::string& b) {
    const auto na = rt::AsNumber(a);
    const auto nb = rt::AsNumber(b);
    if (na && nb) return *na < *nb;
    return TextLess(a, b);
}

}  // namespace

CellTable::CellTable(int rows, int cols) : rows_(0), cols_(cols) { SetRows(rows); }

void CellTable::SetRows(int rows) {
    rows_ = std::max(rows, 0);
    cells_.resize(rows_, std::vector<std::string>(cols_));
}

void CellTable::SetCols(int cols) {
    cols_ = std::max(cols, 0);
    for (auto& row : cells_) row.resize(cols_);
}

const std::string& CellTable::TextMatrix(int row, int col) const {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) throw std::out_of_range("Subscript out of range");
    return cells_[row][col];
}

std::string& CellTable::Cell(int row, int col) {
    return const_cast<std::string&>(std::as_const(*this).TextMatrix(row, col));
}

void CellTable::SetTextMatrix(int row, int col, std::string text) { Cell(row, col) = std::move(text); }

void CellTable::SortRows(int first, int last, int col) {
    if (first < 0 || last >= rows_ || first > last || col < 0 || col >= cols_) return;
    // A guarded insertion sort: the mixed number/text order need not be transitive, and the lists are short.
    for (int i = first + 1; i <= last; ++i)
        for (int j = i; j > first && KeyLess(cells_[j][col], cells_[j - 1][col]); --j) std::swap(cells_[j], cells_[j - 1]);
}

}  // namespace climate
