// The results window's table: its set-up and filling, the cell editor, the right-click menu, the row jump
// that follows the grid's scrolling, and the block operations through the clipboard.
#include <algorithm>
#include <string>

#include "plant/result_texts.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "platform/ui/application.h"
#include "platform/ui/grid_clipboard.h"
#include "platform/ui/keys.h"
#include "platform/ui/spread_edit_state.h"
#include "results/forms/results_table.h"
#include "results/forms/results_window.h"

namespace results {

using ui::ClearGridBlock;
using ui::CopyGridBlock;
using ui::PasteIntoGrid;
using ui::SpreadEdit_Zustand;
using rt::Trim;

namespace {

constexpr int kLinks = 37, kUnten = 40;
// The menu opens with its top left corner 50 twips above and left of the pointer.
constexpr double kMenuVersatz = 50;
// The lines under the table that say what its marking means: two on a narrow screen.
constexpr double kMarkierungHoehe = 480, kMarkierungAbstand = 45;

}  // namespace

void SUN::Tabellenfeld_einrichten() {
    Spread1.Move(240, 120, 14715, 9135);
    Tabelle_einrichten(Spread1);
    Command3D1.Move(14580, 120, 255, 255);
    Spread1Text.Move(780, 240, 795, 285);
    Spread1Text.SetBackColor(ui::kCellEditorYellow);
    RClick_PN.Move(540, 1020, 2055, 1755);
    RClick_PN.SetVisible(false);
    Markierung.SetBackStyle(ui::vbTransparent);
    Markierung.SetWordWrap(true);
    Markierung.SetVisible(false);
    Picture2.Move(0, 0, 375, 1755);
    // The four menu entries stack 390 twips apart from 120, with tops 120, 510, 900 and 1290; the
    // last one ends at 1605, inside the menu's height of 1755.
    double top = 120;
    for (ui::Label* l : {&CutLabel, &CopyLabel, &PasteLabel, &DeleteLabel}) {
        l->Move(480, top, 1500, 315);
        l->SetBackStyle(ui::vbTransparent);
        top += 390;
    }
    // The handlers are wired only after the grid, editor and menu have been placed.
    Tabelle_Ereignisse();
}

void SUN::Tabelle_Ereignisse() {
    Spread1.Click = [this] {
        // Rechtsklick sets SpreadSel_Flag to 1, and while the flag is not 0 a click leaves the
        // editor closed.
        if (SpreadEdit_Zustand.SpreadSel_Flag == 0) Editor_oeffnen();
    };
    Spread1.EnterCell = [this] { Editor_oeffnen(); };
    Spread1.KeyPress = [this](int& KeyAscii) { gitter_.GridKeyPress(KeyAscii); };
    Spread1.KeyUp = [this](int& KeyCode, int Shift) { gitter_.GridKeyUp(KeyCode, Shift); };
    Spread1.MouseUp = [this](int Button, int, double X, double Y) {
        gitter_.GridMouseUp(Button);
        if (Button == ui::vbRightButton) Rechtsklick(X, Y);
    };
    Spread1.Scroll = [this] { Gitter_gerollt(); };

    // The editor closes onto the row-jump box, and its tool tip follows it to the next cell.
    auto schliessen = Spread1Text.KeyPress;
    Spread1Text.KeyPress = [this, schliessen](int& KeyAscii) {
        const bool geschlossen = KeyAscii == ui::vbKeyReturn || KeyAscii == ui::vbKeyEscape;
        schliessen(KeyAscii);
        if (geschlossen) Combo3.SetFocus();
    };
    // The earlier KeyUp runs first and moves the editor, so the tip is then set for the cell it
    // moved to.
    auto weiter = Spread1Text.KeyUp;
    Spread1Text.KeyUp = [this, weiter](int& KeyCode, int Shift) {
        weiter(KeyCode, Shift);
        // After a key up whose code lies between kLinks and kUnten inclusive, the tool tip is set
        // anew.
        if (KeyCode >= kLinks && KeyCode <= kUnten) Tipp_setzen();
    };

    // Cut passes art 1 and Copy passes art 0. Each entry hides the menu before its action runs.
    const std::pair<ui::Label*, std::function<void()>> eintraege[] = {
        {&CutLabel, [this] { spread1copy(1); }},
        {&CopyLabel, [this] { spread1copy(0); }},
        {&PasteLabel, [this] { spread1paste(); }},
        {&DeleteLabel, [this] { spread1Delete(); }}};
    for (const auto& eintrag : eintraege)
        eintrag.first->Click = [this, aktion = eintrag.second] {
            RClick_PN.SetVisible(false);
            aktion();
        };
}

void SUN::Data_mach() {
    ui::DoEvents();
    // DoEvents lets pending events run first. The grid then stays hidden while it is filled and
    // arranged.
    Panel3D1.SetVisible(true);
    Spread1.SetVisible(false);
    Tabelle_fuellen(Spread1, Erg_Temp_lesen(Eingaben.Abtau_Faktor), Eingaben.Ueber_Carnot);
    const bool markiert =
        std::find(Eingaben.Ueber_Carnot.begin(), Eingaben.Ueber_Carnot.end(), true) != Eingaben.Ueber_Carnot.end();
    Markierung.SetCaption(plant::Carnot_Legende());
    // The marking line shows only when some hour in Ueber_Carnot is true, so an empty vector keeps
    // it hidden. Its visibility must be set before Tabelle_anordnen, which sizes the grid by it.
    Markierung.SetVisible(markiert);
    Tabelle_anordnen();
    Spread1.SetVisible(true);
    Combo3.SetFocus();
}

void SUN::Tabelle_anordnen() {
    Spread1.SetWidth(Panel3D1.Width() - 480);
    const double unten = Markierung.Visible() ? kMarkierungHoehe + kMarkierungAbstand : 0;
    // For example, a panel 9600 high with the marking shown gives 9600 - 240 - 525 = 8835, and the
    // marking then sits at top 120 + 8835 + 45 = 9000.
    Spread1.SetHeight(Panel3D1.Height() - 240 - unten);
    Markierung.Move(Spread1.Left(), Spread1.Top() + Spread1.Height() + kMarkierungAbstand, Spread1.Width(),
                    kMarkierungHoehe);
}

void SUN::Editor_oeffnen() {
    gitter_.Open(Spread1.Col(), Spread1.Row());
    Tipp_setzen();
}

void SUN::Tipp_setzen() {
    // The tip joins the column's heading in row 0 with the trimmed label in column 1 of the
    // current row.
    const std::string tipp = Spread1.TextMatrix(0, Spread1.Col()) + " " + Trim(Spread1.TextMatrix(Spread1.Row(), 1));
    Spread1.SetToolTipText(tipp);
    Spread1Text.SetToolTipText(tipp);
}

void SUN::Rechtsklick(double x, double y) {
    // Only a single-cell selection moves to the clicked cell, so a block selection stays for the
    // menu to act on. For example, with column 0 at 600 wide and LeftCol 3 at 900, x = 1200
    // reaches 1500 at column 3. A point past the last column or row leaves the current one.
    if (Spread1.Col() == Spread1.ColSel() && Spread1.Row() == Spread1.RowSel()) {
        double summe = Spread1.ColWidth(0);
        for (int c = Spread1.LeftCol(); c < Spread1.Cols(); ++c) {
            summe += Spread1.ColWidth(c);
            if (summe > x) {
                Spread1.SetCol(c);
                break;
            }
        }
        summe = Spread1.RowHeight(0);
        for (int r = Spread1.TopRow(); r < Spread1.Rows(); ++r) {
            summe += Spread1.RowHeight(r);
            if (summe > y) {
                Spread1.SetRow(r);
                break;
            }
        }
    }
    SpreadEdit_Zustand.SpreadSel_Flag = 1;
    gitter_.Hide();
    // The y position is taken relative to the grid, so the grid's Top is added to place the menu
    // in the panel.
    RClick_PN.Move(x - kMenuVersatz, Spread1.Top() + y - kMenuVersatz);
    RClick_PN.SetVisible(true);
    RClick_PN.ZOrder(0);
}

void SUN::Gitter_gerollt() {
    gitter_.Hide();
    // The lock keeps Combo3's Click from acting on this change. A TopRow of 23 selects group 4 by
    // integer division.
    Combo_Sperre = 1;
    Combo3.SetText(rt::Str(Spread1.TopRow() / 5));
    Combo3.SetFocus();
    Combo_Sperre = 0;
}

void SUN::spread1copy(std::int16_t art) { CopyGridBlock(Spread1, art); }
void SUN::spread1paste() { PasteIntoGrid(Spread1); }
void SUN::spread1Delete() { ClearGridBlock(Spread1); }

}  // namespace results
