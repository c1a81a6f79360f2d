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
    return row < grid.Rows() && col < grid.Cols() ? grid.TextMatrix(row, col) : std::string();
}

}  // namespace

void Laender_lesen(KlimaEditorModell& form) {
    CellTable& grid = form.CountrySp;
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
    files::Open_Input_Data(Klima_Dateiname(klima.Country_Name), nr);
    int n = 0;
    for (int r = 1; r <= kCityRecords; ++r) {
        grid.SetRows(std::max(grid.Rows(), r + 1));
        for (int c = 1; c <= 3; ++c) grid.SetTextMatrix(r, c, NextItem(nr));
        if (Blank(grid.TextMatrix(r, 1)) && Blank(grid.TextMatrix(r, 2)) && Blank(grid.TextMatrix(r, 3))) break;
        for (int c = 4; c <= kKlimaItems; ++c) grid.SetTextMatrix(r, c, NextItem(nr));
        n = r;
    }
    files::Close(nr);
    grid.SetRows(n + 1);
    grid.SortRows(1, n, 1);
    grid.SetRows(n + 1 + kEmptyRowsAfterCities);
    for (int k = 1; k <= n + kEmptyRowsAfterCities; ++k) grid.SetTextMatrix(k, 0, std::to_string(k));
}

void Staedte_schreib(const KlimaEditorModell& form) {
    const std::string datei = Klima_Dateiname(klima.Country_Name);
    const int nr = files::FreeFile();
    files::Open_Output_Data(datei, nr);
    for (int r = 1; r <= kCityRecords; ++r)
        for (int c = 1; c <= kKlimaItems; ++c) WriteLine(nr, CellOrEmpty(form.Spread1, r, c));
    files::Close(nr);
    if (!files::LastWriteSucceeded()) files::ReportSaveFailure(files::Data_Folder() + "/" + datei);
}

}  // namespace climate
