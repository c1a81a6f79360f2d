#pragma once
// The results viewer: the chart of the year or of one month of the last year simulation, the table of
// every simulated hour on request, and the printed chart of the period shown. It reads the hourly result
// file, the input form's record for the charts' heading and program-wide values, and hands nothing back.
//
// The plant input form opens it with SUN_zeigen when the year simulation's results are there. Of the climate
// state the charts read City_Name and AnwendBer_Txt.
#include <QImage>
#include <cstdint>

#include "platform/ui/combobox.h"
#include "platform/ui/editable_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/line_shape.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/textbox.h"
#include "results/chart_series.h"
#include "results/results_inputs.h"

namespace results {

class SUN : public ui::Form {
public:
    SUN();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Click() override;

    // Fills the row-jump box with the groups of five rows 0 to nn / 5 and selects the group n_set.
    void Scroll_combo(std::int16_t nn, std::int16_t n_set);
    // Fills the table from the hourly result file and shows it over the chart.
    void Data_mach();
    // The table's block through the clipboard: art 0 copies, 1 cuts.
    void spread1copy(std::int16_t art);
    void spread1paste();
    void spread1Delete();

    // The series of the chart last loaded.
    const Graf_Daten& Graf_Reihen() const { return reihen_; }

    // The input form's texts of the charts' heading, handed in by the opening routine.
    ErgebnisEingaben Eingaben;

    // Legend.
    ui::Shape Shape1{*this, "Shape1"}, Shape2{*this, "Shape2"}, Shape3{*this, "Shape3"};
    ui::Label Label1{*this, "Label1"}, Label2{*this, "Label2"}, Label3{*this, "Label3"}, Label4{*this, "Label4"},
        Label5{*this, "Label5"}, Label6{*this, "Label6"};
    ui::Line Line1{*this, "Line1"}, Line2{*this, "Line2"}, Line3{*this, "Line3"};

    // Period and chart kind.
    ui::ComboBox Combo1{*this, "Combo1"}, Combo2{*this, "Combo2"};

    // Button bar.
    ui::PictureBox SSPanel1{*this, "SSPanel1"};
    ui::PictureButton OKbutt{SSPanel1, "OKbutt"}, abbutt{SSPanel1, "abbutt"}, Printbutt{SSPanel1, "Printbutt"},
        DataButt{SSPanel1, "DataButt"};
    ui::Label OKbutt_l{OKbutt, "OKbutt_l", "O.K."}, abbutt_l{abbutt, "abbutt_l"},
        Printbutt_l{Printbutt, "Printbutt_l"}, DataButt_l{DataButt, "DataButt_l", "Data"};
    ui::PictureBox Picture1{SSPanel1, "Picture1"};
    ui::ComboBox Combo3{SSPanel1, "Combo3", ui::vbComboDropdownList};

    // Table panel, over the chart when shown.
    ui::PictureBox Panel3D1{*this, "Panel3D1"};
    ui::FlexGrid Spread1{Panel3D1, "Spread1"};
    ui::PictureBox Command3D1{Panel3D1, "Command3D1"};
    ui::TextBox Spread1Text{Panel3D1, "Spread1Text"};
    ui::PictureBox RClick_PN{Panel3D1, "RClick_PN"};
    ui::PictureBox Picture2{RClick_PN, "Picture2"};
    ui::Label CutLabel{RClick_PN, "CutLabel", "Cut"}, CopyLabel{RClick_PN, "CopyLabel", "copy"},
        PasteLabel{RClick_PN, "PasteLabel", "paste"}, DeleteLabel{RClick_PN, "DeleteLabel", "Delete"};
    // Under the table, while it marks hours: what its orange cells mean, in one or two lines.
    ui::Label Markierung{Panel3D1, "Markierung"};

private:
    // Loads the series of the year (art 0) or of the month named Monat (art 1).
    void Graf_Daten_lesen(std::int16_t art, const std::string& Monat);
    // 2 the year chart in the window, 3 the chart last loaded on the printer, 4 the month chart in the window;
    // any other value leaves the window's chart area empty.
    void Graf_zeichnen(std::int16_t art);
    // Loads and draws the period the period box shows.
    void Periode_gewaehlt();
    void Drucken();

    // The logo in its box, made smaller where the box is narrower than the picture, keeping its proportions.
    void Logo_zeigen();
    void Legende_einrichten();
    // The legend's entries of the year chart or of the month chart.
    void Legende_setzen(bool jahr);
    void Legende_anordnen();
    void Tabellenfeld_einrichten();
    // The table over the panel's height, less a line for what its marking means while it marks hours.
    void Tabelle_anordnen();
    void Tabelle_Ereignisse();
    // Opens the editor on the current cell; its tool tip names the column and the row.
    void Editor_oeffnen();
    void Tipp_setzen();
    void Rechtsklick(double x, double y);
    void Gitter_gerollt();

    // 1 while the window's own code sets a choice box, so that its Click does not act.
    std::int16_t Combo_Sperre = 0;
    Graf_Daten reihen_;
    QImage logo_;  // the logo as loaded
    ui::EditableGrid gitter_{Spread1, Spread1Text};
};

// The program's results viewer, made afresh for every showing.
ui::FormSlot<SUN>& SUNForm();

// The input form's results buttons: shows the viewer modally with the form's texts `eingaben`.
void SUN_zeigen(const ErgebnisEingaben& eingaben);

}  // namespace results
