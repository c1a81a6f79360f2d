/*
 * Moves the country list and one country's city climate file between their files and the climate
 * editor's grids. The country list fills and empties column 1 of the country grid, one name per
 * line. Staedte_lesen shows the records up to the first blank one and keeps the later ones in
 * form.Verborgen. RecordsToWrite rebuilds the same sequence from the grid and form.Verborgen.
 * Staedte_schreib writes that sequence cut or padded to 50 records of ten lines each, and
 * Staedte_ueberzaehlig reports what lies beyond 50 in it, so the two agree on what is lost.
 */
#include "climate/city_climate_files.h"

#include <algorithm>
#include <string>

#include "climate/climate_file_name.h"
#include "climate/climate_state.h"
#include "climate/text_items.h"
#include "platform/files/file_io.h"
#include "platform/runtime/text_functions.h"

namespace climate {

namespace {

constexpr int kCountries = 138;
constexpr int kCityRecords = 50;
constexpr int kEmptyRowsAfterCities = 50;
const std::string kCountryFile = "COUNTRY.DAT";

bool Blank(const std::string& text) { return rt::Trim(text).empty(); }

std::string CellOrEmpty(const CellTable& grid, int row, int col) {
    // Cells beyond the grid's rows or columns read as empty, so a grid narrower than a record
    // never throws here.
    return row < grid.Rows() && col < grid.Cols() ? grid.TextMatrix(row, col) : std::string();
}

Klima_Satz Row(const CellTable& grid, int row) {
    Klima_Satz record;
    for (int c = 1; c <= kKlimaItems; ++c) record[c - 1] = CellOrEmpty(grid, row, c);
    return record;
}

bool BlankRecord(const Klima_Satz& record) {
    return std::all_of(record.begin(), record.end(), [](const std::string& item) { return Blank(item); });
}

// The records the file takes, in order: the grid's rows down to its last one that is not blank, then a
// blank record and the kept records behind it.
std::vector<Klima_Satz> RecordsToWrite(const KlimaEditorModell& form) {
    // Blank rows between filled ones are written as they stand. With rows 1, 2 and 4 filled and
    // row 3 blank, rows 1 to 4 are written, and the next read stops at record 3 and keeps record 4
    // in Verborgen. An all-blank grid writes no grid rows.
    int last = 0;
    for (int r = 1; r < form.Spread1.Rows(); ++r)
        if (!BlankRecord(Row(form.Spread1, r))) last = r;
    std::vector<Klima_Satz> records;
    for (int r = 1; r <= last; ++r) records.push_back(Row(form.Spread1, r));
    // The blank record in front of the kept records is what stops the next read, so they stay
    // hidden again.
    if (!form.Verborgen.empty()) {
        records.push_back(Klima_Satz{});
        records.insert(records.end(), form.Verborgen.begin(), form.Verborgen.end());
    }
    return records;
}

}  // namespace

void Laender_lesen(KlimaEditorModell& form) {
    CellTable& grid = form.CountrySp;
    // The grid only grows here, to at least 139 rows, so that rows 1 to 138 can be set without
    // going out of range.
    grid.SetRows(std::max(grid.Rows(), kCountries + 1));
    const int nr = files::FreeFile();
    files::Open_Input(kCountryFile, nr);
    for (int i = 1; i <= kCountries; ++i) {
        grid.SetTextMatrix(i, 0, std::to_string(i));
        grid.SetTextMatrix(i, 1, NextItem(nr));
    }
    files::Close(nr);
    grid.Row = kCountries;
    grid.Col = 1;
}

void Laender_schreib(const KlimaEditorModell& form) {
    const int nr = files::FreeFile();
    files::Open_Output(kCountryFile, nr);
    for (int i = 1; i <= kCountries; ++i) WriteLine(nr, CellOrEmpty(form.CountrySp, i, 1));
    files::Close(nr);
    if (!files::LastWriteSucceeded()) files::ReportSaveFailure(kCountryFile);
}

void Staedte_lesen(KlimaEditorModell& form) {
    CellTable& grid = form.Spread1;
    const int nr = files::FreeFile();
    // Klima_Dateiname pads klima.Country_Name in place before the file is chosen.
    files::Open_Input_Data(Klima_Dateiname(klima.Country_Name), nr);
    int n = 0;
    for (int r = 1; r <= kCityRecords; ++r) {
        // Each row is added before it is written, because setting a cell outside the grid throws.
        grid.SetRows(std::max(grid.Rows(), r + 1));
        for (int c = 1; c <= 3; ++c) grid.SetTextMatrix(r, c, NextItem(nr));
        // Only the first three items decide the stop, so the other seven items of the blank record
        // are still unread at the break.
        if (Blank(grid.TextMatrix(r, 1)) && Blank(grid.TextMatrix(r, 2)) && Blank(grid.TextMatrix(r, 3))) break;
        for (int c = 4; c <= kKlimaItems; ++c) grid.SetTextMatrix(r, c, NextItem(nr));
        n = r;
    }
    // The records behind the blank one are kept for the next save, blank ones left out.
    form.Verborgen.clear();
    // n below 50 means the loop broke on a blank record; its seven unread items are skipped so
    // that the next read starts at the following record.
    for (int c = 4; c <= kKlimaItems && n < kCityRecords; ++c) NextItem(nr);
    // Kept records are the file's records n + 2 to 50, or up to the end of the file. With n = 12,
    // records 14 to 50 are read, at most 37.
    for (int r = n + 2; r <= kCityRecords && !files::Eof(nr); ++r) {
        Klima_Satz record;
        for (std::string& item : record) item = NextItem(nr);
        if (!BlankRecord(record)) form.Verborgen.push_back(record);
    }
    files::Close(nr);
    // Shrinking to n + 1 drops cells left from earlier contents, so the rows added after sorting
    // start empty.
    grid.SetRows(n + 1);
    grid.SortRows(1, n, 1);
    grid.SetRows(n + 1 + kEmptyRowsAfterCities);
    for (int k = 1; k <= n + kEmptyRowsAfterCities; ++k) grid.SetTextMatrix(k, 0, std::to_string(k));
}

void Staedte_schreib(const KlimaEditorModell& form) {
    const std::string datei = Klima_Dateiname(klima.Country_Name);
    std::vector<Klima_Satz> records = RecordsToWrite(form);
    // Records beyond the 50th are cut off, and a shorter list is filled with records of empty
    // items.
    records.resize(kCityRecords);
    const int nr = files::FreeFile();
    files::Open_Output_Data(datei, nr);
    for (const Klima_Satz& record : records)
        for (const std::string& item : record) WriteLine(nr, item);
    files::Close(nr);
    // The failure message names the file with the data folder in front.
    if (!files::LastWriteSucceeded()) files::ReportSaveFailure(files::Data_Folder() + "/" + datei);
}

std::vector<std::string> Staedte_ueberzaehlig(const KlimaEditorModell& form) {
    const std::vector<Klima_Satz> records = RecordsToWrite(form);
    std::vector<std::string> names;
    // Index 50 is the 51st record written. i + 1 is the record's place in the write order, which
    // is the grid row for grid rows.
    for (std::size_t i = kCityRecords; i < records.size(); ++i)
        if (!BlankRecord(records[i])) names.push_back(Blank(records[i][0]) ? "#" + std::to_string(i + 1) : records[i][0]);
    return names;
}

}  // namespace climate
