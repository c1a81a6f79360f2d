/*
 * Tests CellTable's stable row sort, which orders numeric keys as numbers before text and compares
 * text without case, and its resizing and bounds checks.
 */
#include "climate/cell_table.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace climate {

namespace {

// Joins rows 1 to Rows()-1 of one column with "|", leaving out header row 0.
std::string Column(const CellTable& t, int col) {
    std::string out;
    for (int r = 1; r < t.Rows(); ++r) out += t.TextMatrix(r, col) + "|";
    return out;
}

TEST(CellTable, SortsNumbersAsNumbersAndTextWithoutCaseKeepingEqualKeysInOrder) {
    CellTable t(8, 3);
    const char* keys[] = {"berlin", "10", "Aachen", "9", "Berlin", "", "2.5"};
    for (int r = 1; r <= 7; ++r) {
        t.SetTextMatrix(r, 1, keys[r - 1]);
        t.SetTextMatrix(r, 2, std::to_string(r));
    }
    t.SortRows(1, 7, 1);
    // The empty key (row 6) sorts first; 2.5, 9 and 10 then sort as numbers; berlin (row 1) stays
    // before Berlin (row 5) because they are equal without case.
    EXPECT_EQ(Column(t, 1), "|2.5|9|10|Aachen|berlin|Berlin|");
    EXPECT_EQ(Column(t, 2), "6|7|4|2|3|1|5|");
}

TEST(CellTable, ResizingKeepsCellsAndOutsideCellsThrow) {
    CellTable t(3, 2);
    t.SetTextMatrix(2, 1, "x");
    t.SetRows(5);
    EXPECT_EQ(t.TextMatrix(2, 1), "x");
    EXPECT_EQ(t.TextMatrix(4, 1), "");
    // Shrinking to 2 rows drops row 2, so growing back to 3 gives it empty.
    t.SetRows(2);
    t.SetRows(3);
    EXPECT_EQ(t.TextMatrix(2, 1), "");
    // Row 3 is past the last row of 3; column 2 is past the last of 2.
    EXPECT_THROW(t.TextMatrix(3, 0), std::out_of_range);
    EXPECT_THROW(t.SetTextMatrix(0, 2, "y"), std::out_of_range);
}

}  // namespace

}  // namespace climate
