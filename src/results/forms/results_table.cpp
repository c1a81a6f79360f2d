/*
 * Fills a fixed-size grid with the hourly result file, one 30-row block per month.
 * Tabelle_einrichten runs first: it sets the 501 by 16 size, the numbered fixed column and the
 * base widths, which Tabelle_fuellen only ever widens. Tabelle_fuellen writes each block's heading
 * rows through Koepfe_schreiben, then the month row and the hour rows, passing number texts
 * through Anzeige and colouring the cells of marked efficiencies.
 */
#include "results/forms/results_table.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/runtime/number_text.h"
#include "platform/ui/flex_grid.h"
#include "shell/language_texts.h"
#include "shell/settings.h"

namespace results {

using shell::Caption_Texte;
using shell::kparam;
using shell::texte;

namespace {

constexpr double kBreiteNr = 450;
constexpr double kBreiteSchmal = 1200;  // columns 1 to 4
constexpr double kBreiteBreit = 1500;   // columns 5 to 15
// The column headed EER/COP; a marked hour colours its cell in this column.
constexpr int kSpalteEER = 4;
// The background of an efficiency the method's factors rate at or above the ideal cycle: light orange.
constexpr ui::Color kUeberCarnot = 0x99CCFF;

// The hour line's item shown in columns 2 to 15.
constexpr std::array<int, 14> kStundenItem = {2, 3, 4, 5, 8, 9, 10, 7, 11, 12, 13, 15, 14, 16};

// An item of the file as the table shows it: the settings' decimal separator, and a 0 before it below 1.
std::string Anzeige(const std::string& text) {
    return rt::Null_vor_Trenner(rt::Komma_tausch(text, kparam.Dezimal_Modus));
}

// Writes the heading rows of the block at offset b: row b+1 over the month row, and rows b+3 to
// b+5 over the hour columns. Row b+2 is left for the month values.
void Koepfe_schreiben(ui::FlexGrid& grid, int b) {
    const Caption_Texte& t = texte;
    const std::string pel = "Pel /[kWh]";
    const std::string q = "Q   /[kW]";
    const std::string anteil = " /[%]";
    const std::string wrg_anteil = t.WRG_Cap + " " + t.VerbCapt_5;
    // Index 0 stays unused, so that entry c lands in column c.
    const std::array<std::string, 6> h1 = {"", t.AirCoCap_87, "t " + t.AirCoCap_35 + " /[°C]",
                                           "t " + t.AirCoCap_85 + " /[°C]", "Qo " + t.AirCoCap_35 + " /[%]",
                                           "Qo " + t.AirCoCap_85 + " /[%]"};
    for (int c = 1; c <= 5; ++c) grid.SetTextMatrix(b + 1, c, h1[c]);
    grid.SetTextMatrix(b + 3, 11, t.HEATCAP_32);
    grid.SetTextMatrix(b + 3, 14, t.Enthitzung_Cap);
    const std::array<std::string, kTabellenSpalten> h3 = {
        "", "", "", "", t.Verdichter_Cap, "", t.Verfluessiger_Cap, t.Verdampfer_Cap, t.AirCoCap_52, t.AirCoCap_89,
        t.AirCoCap_89, t.HEATCAP_32, t.WRG_Cap + " " + t.AirCoCap_115, wrg_anteil, t.WRG_Cap, wrg_anteil};
    // Column 5 is skipped, so its cell in row b+4 is never written.
    for (int c = 4; c < kTabellenSpalten; ++c)
        if (c != 5) grid.SetTextMatrix(b + 4, c, h3[c]);
    const std::array<std::string, kTabellenSpalten> h4 = {
        "", t.AirCoCap_89, "t /[°C]", "tc /[°C]", "EER/COP  /[-]", pel, pel, pel, pel, "Qo  /[%]", "Qo  /[kW]",
        "Qh  /[kW]", q, anteil, q, anteil};
    for (int c = 1; c < kTabellenSpalten; ++c) grid.SetTextMatrix(b + 5, c, h4[c]);
}

}  // namespace

void Tabelle_einrichten(ui::FlexGrid& grid) {
    grid.SetCols(kTabellenSpalten);
    grid.SetRows(kTabellenZeilen);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    for (int r = 1; r < kTabellenZeilen; ++r) grid.SetTextMatrix(r, 0, std::to_string(r));
    grid.SetColWidth(0, kBreiteNr);
    for (int c = 1; c < kTabellenSpalten; ++c) grid.SetColWidth(c, c <= 4 ? kBreiteSchmal : kBreiteBreit);
}

void Tabelle_fuellen(ui::FlexGrid& grid, const Erg_Datei& datei, const std::vector<bool>& ueber_Carnot) {
    for (int m = 1; m <= kErgMonate; ++m) {
        // Block offset: month 3 has b = 60, its month row at 62 and its hours at rows 66 to 89.
        const int b = kZeilenJeMonat * (m - 1);
        const Erg_Monat& monat = datei[m - 1];
        Koepfe_schreiben(grid, b);
        // Column 1 of the month row and of each hour row takes the item as it stands; only the
        // later items pass through Anzeige.
        grid.SetTextMatrix(b + 2, 1, monat.Monatszeile[0]);
        for (int c = 2; c <= kMonatsItems; ++c) grid.SetTextMatrix(b + 2, c, Anzeige(monat.Monatszeile[c - 1]));
        for (int h = 1; h <= kErgStunden; ++h) {
            const auto& zeile = monat.Stundenzeile[h - 1];
            grid.SetTextMatrix(b + 5 + h, 1, zeile[0]);
            for (int c = 2; c < kTabellenSpalten; ++c)
                grid.SetTextMatrix(b + 5 + h, c, Anzeige(zeile[kStundenItem[c - 2] - 1]));
            // Hours count on across the year, so month 2, hour 1 is index 24. Hours past the end
            // of ueber_Carnot stay uncoloured, so an empty vector colours none.
            const std::size_t stunde = static_cast<std::size_t>(kErgStunden * (m - 1) + h - 1);
            if (stunde < ueber_Carnot.size() && ueber_Carnot[stunde]) {
                // The colour goes to the current cell, so the row and column are set first.
                grid.SetRow(b + 5 + h);
                grid.SetCol(kSpalteEER);
                grid.SetCellBackColor(kUeberCarnot);
            }
        }
    }
    // A heading wider than its column widens it: it shows whole.
    for (int c = 1; c < kTabellenSpalten; ++c) grid.SetColWidth(c, std::max(grid.ColWidth(c), grid.ColTextWidth(c)));
    grid.SetRow(kZeilenJeMonat * (kErgMonate - 1) + 5 + kErgStunden);
    grid.SetCol(kTabellenSpalten - 1);
}

}  // namespace results
