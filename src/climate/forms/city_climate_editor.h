#pragma once
// The city climate editor: the country list "COUNTRY.DAT" and the climate records of the cities of
// klima.Country_Name, each edited in place in a grid. O.K. saves both and closes, the save button saves
// and stays, cancel (and the window's frame) closes without saving. Records of the city file behind a blank
// one are not shown and are kept by a save. Before a save drops rows beyond the file's 50 records, and
// before unsaved edits are dropped (closing, loading another country's cities), the editor asks.
#include <cstdint>
#include <string>
#include <vector>

#include "climate/climate_forms.h"
#include "platform/ui/editable_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/textbox.h"

namespace climate {

class editcity : public ui::Form {
public:
    editcity();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    // The file routines on the two grids, the grid hidden and the hourglass shown meanwhile.
    void Staedte_lesen();
    void Staedte_schreib();
    void Laender_lesen();
    void Laender_schreib();

    ui::FlexGrid Spread1{*this, "Spread1"};
    ui::TextBox Spread1Text{*this, "Spread1Text"};
    ui::Panel Panel3D2{*this, "Panel3D2"};
    ui::FlexGrid CountrySp{Panel3D2, "CountrySp"};
    ui::TextBox CountrySpText{Panel3D2, "CountrySpText"};
    ui::PictureBox IceC{Panel3D2, "IceC"};
    ui::PictureButton Command3D1{Panel3D2, "Command3D1"};
    ui::Label Command3D1_l{Command3D1, "Command3D1_l"};
    ui::PictureButton OKbutt{*this, "OKbutt"}, abbutt{*this, "abbutt"}, SPS_Sich{*this, "SPS_Sich"};
    ui::Label OKbutt_l{OKbutt, "OKbutt_l"}, abbutt_l{abbutt, "abbutt_l"};

private:
    KlimaEditorModell Modell() const;
    void Lesen(ui::FlexGrid& gitter, void (*routine)(KlimaEditorModell&));
    void Schreiben(ui::FlexGrid& gitter, void (*routine)(const KlimaEditorModell&));
    // Both grids: a click opens the editor, Up and Down scroll by a row, the wheel scrolls them.
    void Gitter_binden(ui::FlexGrid& gitter, ui::EditableGrid& editor);
    void Spaltenkoepfe();
    // The cities of the country in the country grid's current row.
    void Land_laden();
    // The cities (for a country that is not blank), then the country list. False when the user chose not
    // to save rows that the city file has no room for.
    bool Sichern();
    // The grids' texts as the last reading or saving left them, and whether they still hold them.
    std::vector<std::string> Inhalt() const;
    bool Geaendert() const { return Inhalt() != gesichert_; }
    // Asks whether to save unsaved edits before they are dropped: false when the user cancels.
    bool Aenderungen_klaeren();

    ui::EditableGrid staedte_{Spread1, Spread1Text};
    ui::EditableGrid laender_{CountrySp, CountrySpText};
    std::vector<Klima_Satz> verborgen_;  // the city file's records behind its first blank one
    std::vector<std::string> gesichert_;
};

// The program's climate editor, made afresh for every showing.
ui::FormSlot<editcity>& KlimaEditorForm();

}  // namespace climate
