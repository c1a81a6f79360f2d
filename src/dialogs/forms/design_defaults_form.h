#pragma once
// The design-defaults dialog: edits the superheats, subcoolings and line values of "SubAct.dat", the
// pressure settings of "TalvOpt.dat" and the energy defaults of "enerAct.dat". When it opens it shows what
// the files hold (a return from its help window keeps the edits); O.K. and store write them, cancel and
// closing write nothing. The superheats, subcoolings and pressure settings the cycle takes are refused, with a
// message naming them, when they are no number, lie below 0 or go beyond the table of the refrigerant selected.
#include <array>
#include <string>

#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/textbox.h"
#include "shell/input_form.h"

namespace dialogs {

// The dialog's answer: the files were saved by O.K. or store, or the dialog was cancelled (or closed before any
// save) without one.
enum class Vorgaben_Antwort { abgebrochen, gespeichert };

class Vorgaben : public ui::Form {
public:
    Vorgaben();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

    void Vorgaben_lesen();
    // False when one of the three files could not be written.
    bool Vorgaben_schreib();

    // The answer of this showing: cancel answers abgebrochen even after a store; the close box keeps the answer.
    Vorgaben_Antwort Antwort() const { return antwort_; }

    // The refrigerant whose table bounds the cycle's items, in its registry spelling.
    std::string KaelteM_Name;

    ui::PictureBox Picture1{*this, "Picture1"};
    ui::Panel GrundP{*this, "GrundP"};
    // The group headers.
    ui::Label Label5{GrundP, "Label5"}, Label6{GrundP, "Label6"}, Label23{GrundP, "Label23"},
        Label26{GrundP, "Label26"};
    // One small panel per field row.
    ui::Panel Pn1{GrundP, "Pn1"}, Pn2{GrundP, "Pn2"}, Pn3{GrundP, "Pn3"}, Pn4{GrundP, "Pn4"}, Pn5{GrundP, "Pn5"},
        Pn6{GrundP, "Pn6"}, Pn7{GrundP, "Pn7"}, Pn8{GrundP, "Pn8"}, Pn9{GrundP, "Pn9"}, Pn10{GrundP, "Pn10"},
        Pn11{GrundP, "Pn11"}, Pn12{GrundP, "Pn12"}, Pn13{GrundP, "Pn13"}, Pn14{GrundP, "Pn14"},
        Pn15{GrundP, "Pn15"}, Pn16{GrundP, "Pn16"};
    // "SubAct.dat" items 1 to 4.
    ui::Label Label1{Pn1, "Label1"}, Label2{Pn2, "Label2"}, Label3{Pn3, "Label3"}, Label4{Pn4, "Label4"};
    ui::TextBox Text1{Pn1, "Text1"}, Text2{Pn2, "Text2"}, Text3{Pn3, "Text3"}, Text4{Pn4, "Text4"};
    ui::Label Label11{Pn1, "Label11"}, Label12{Pn2, "Label12"}, Label13{Pn3, "Label13"}, Label14{Pn4, "Label14"};
    // "TalvOpt.dat" items 1 to 4.
    ui::Label Label7{Pn5, "Label7"}, Label8{Pn6, "Label8"}, Label9{Pn7, "Label9"}, Label10{Pn8, "Label10"};
    ui::TextBox Text5{Pn5, "Text5"}, Text6{Pn6, "Text6"}, Text7{Pn7, "Text7"}, Text8{Pn8, "Text8"};
    ui::Label Label15{Pn5, "Label15"}, Label16{Pn6, "Label16"}, Label17{Pn7, "Label17"}, Label18{Pn8, "Label18"};
    // "SubAct.dat" items 5 to 7.
    ui::Label Label20{Pn9, "Label20"}, Label21{Pn10, "Label21"}, Label22{Pn11, "Label22"};
    ui::TextBox Text9{Pn9, "Text9"}, Text10{Pn10, "Text10"}, Text11{Pn11, "Text11"};
    ui::Label Label19{Pn9, "Label19"}, Label24{Pn10, "Label24"}, Label25{Pn11, "Label25"};
    // "enerAct.dat" items 1 to 5.
    ui::Label Label27{Pn12, "Label27"}, Label28{Pn13, "Label28"}, Label29{Pn14, "Label29"},
        Label30{Pn15, "Label30"}, Label33{Pn16, "Label33"};
    ui::TextBox Text12{Pn12, "Text12"}, Text13{Pn13, "Text13"}, Text14{Pn14, "Text14"}, Text15{Pn15, "Text15"},
        Text16{Pn16, "Text16"};
    ui::Label Label31{Pn12, "Label31", "h"}, Label32{Pn14, "Label32"}, Label34{Pn16, "Label34", "kg/kWh"};
    // The buttons: O.K., cancel, store, help.
    ui::PictureButton Command3D1{GrundP, "Command3D1"}, Command3D2{GrundP, "Command3D2"},
        StandardButt{GrundP, "StandardButt"}, Command3D3{GrundP, "Command3D3"};
    ui::Label Label35{Command3D1, "Label35", "O.K."}, Command3D2_l{Command3D2, "Command3D2_l"},
        StandardButt_l{StandardButt, "StandardButt_l"}, Command3D3_l{Command3D3, "Command3D3_l"};

private:
    void Design_setzen();
    void Captions_setzen();
    void Speichern(bool schliessen);

    // "SubAct.dat" items 8 to 11 as the last load read them: not shown, written back unchanged.
    std::array<std::string, 4> mitgefuehrt_;
    bool gelesen_ = false;  // the fields were filled from the files when the dialog first became active
    Vorgaben_Antwort antwort_ = Vorgaben_Antwort::abgebrochen;
};

ui::FormSlot<Vorgaben>& VorgabenForm();

// The input form's settings button: the hourglass over the input form while the dialog is shown modally. The
// dialog reads nothing of the form but the plant's refrigerant (kaeltemittel, in its registry spelling), whose
// table bounds its superheats, subcoolings and pressure settings. Returns the dialog's answer.
Vorgaben_Antwort Vorgaben_zeigen(shell::Eingabeform& form, const std::string& kaeltemittel);

}  // namespace dialogs
