#pragma once
// The annual-course dialog: the monthly temperatures of the reference city and the load profile of the
// application range, shown in one grid before every annual calculation. O.K. writes the annual-course
// file, sets Lade_Sperre and JG_Status = 1 (shell::prog) and answers that the course is confirmed; a file that
// cannot be written is reported and answers no, as cancelling does (also through the window's frame).
//
// The caller hands in the call mode in JG_Status (JahresGang_zeigen does), the application range in
// klima.AnwendBer_Txt and the project's country in klima.Country_Name.
#include <cstdint>
#include <functional>

#include "climate/climate_forms.h"
#include "platform/ui/buttons.h"
#include "platform/ui/combobox.h"
#include "platform/ui/editable_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/textbox.h"

namespace climate {

class JahresGang : public ui::Form {
public:
    JahresGang();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    // The city box's list from the city climate file of the country.
    void Orte_fuell();
    // Appends the country names to the country box.
    void Laender_fuell();
    // Captions, the application-range list and the grid's layout.
    void JG_Spread_config();
    // Grid columns 2 and 3 from the climate of the city in the city box.
    void JG_Temp_rech();
    // Grid columns 0, 4 and 5 and the designation from the profile of the application range.
    void Profil_laden();
    // Saves the loads and the designation under the profile that the text names.
    void Profil_schreib(const std::string& profil);
    // Writes "JG_Temp.dat" from the grid; false when it could not be written.
    bool JG_Temp_schreib();

    // The answer of this showing: true once O.K. has written the annual-course file.
    bool Bestaetigt() const { return bestaetigt_; }
    // True when O.K. confirmed the course but its file could not be written (a full disk): no cancel, but no course
    // to calculate with either.
    bool Nicht_gespeichert() const { return nicht_gespeichert_; }

    ui::Panel SSPanel1{*this, "SSPanel1"};
    ui::Label Label6{SSPanel1, "Label6"}, Label5{SSPanel1, "Label5"}, Label4{SSPanel1, "Label4"},
        Label7{SSPanel1, "Label7"}, Label1{SSPanel1, "Label1"};
    ui::ComboBox Combo1{SSPanel1, "Combo1"}, OrteListe{SSPanel1, "OrteListe"}, AnwendBereich{SSPanel1, "AnwendBereich"};
    ui::TextBox Bez_Profil{SSPanel1, "Bez_Profil"};
    ui::PictureButton Rechbutt{SSPanel1, "Rechbutt"};
    ui::Label Rechbutt_l{Rechbutt, "Rechbutt_l"};
    ui::Panel Panel3D3{SSPanel1, "Panel3D3"}, Panel3D2{SSPanel1, "Panel3D2"};
    ui::Label Label3{Panel3D3, "Label3"}, Label2{Panel3D2, "Label2"};
    ui::OptionButton Option3d4{Panel3D3, "Option3d4"}, Option3d5{Panel3D3, "Option3d5"},
        Option3d6{Panel3D3, "Option3d6"};
    ui::OptionButton Option3d1{Panel3D2, "Option3d1"}, Option3d2{Panel3D2, "Option3d2"},
        Option3d3{Panel3D2, "Option3d3"};

    ui::FlexGrid Spread1{*this, "Spread1"};
    ui::TextBox Spread1Text{*this, "Spread1Text"};

    ui::Panel SSPanel2{*this, "SSPanel2"};
    ui::PictureButton SpeichButt{SSPanel2, "SpeichButt"}, Abbutt{SSPanel2, "Abbutt"}, OKbutt{SSPanel2, "OKbutt"};
    ui::Label SpeichButt_l{SpeichButt, "SpeichButt_l"}, Abbutt_l{Abbutt, "Abbutt_l"}, OKbutt_l{OKbutt, "OKbutt_l"};

private:
    // The dialog as the climate routines see it, and their results back into the controls.
    JahresGangModell Modell() const;
    void Anzeigen(const JahresGangModell& modell);
    // Runs a climate routine on the dialog, with the grid hidden meanwhile.
    void Ausfuehren(const std::function<void(JahresGangModell&)>& routine);
    // The city box always shows the reference location.
    void Bezugsort_zeigen();
    void Neu_rechnen();
    void OK_gedrueckt();
    // Right button released over a row: that row's text of the current column into all twelve months.
    void Spalte_fuellen(double y);

    ui::EditableGrid gitter_{Spread1, Spread1Text};
    bool bestaetigt_ = false;
    bool nicht_gespeichert_ = false;
};

// The program's annual-course dialog, made afresh for every showing.
ui::FormSlot<JahresGang>& JahresGangForm();

// The calculation start's showing of the dialog: hands the call mode in through JG_Status (1 a calculation
// follows, 0 the profile only), shows the dialog modally and returns its answer: true when the user confirmed
// it and the file was written. `nicht_gespeichert`, when given, says whether the user confirmed it and the file could
// not be written.
bool JahresGang_zeigen(std::int16_t modus, bool* nicht_gespeichert = nullptr);

}  // namespace climate
