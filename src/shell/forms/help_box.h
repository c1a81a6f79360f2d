#pragma once
// The help box: one help text of the user's language in a scrolling field, with an O.K. button.
// Dlg_Modus 0 shows the general text ("Simhelp."), any other value the second one ("Simhelp2."); the box
// sets it back to 0 once the text is loaded.
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/textbox.h"

namespace shell {

class Hilfebox : public ui::Form {
public:
    Hilfebox();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    // Enter and Escape close the box, as its O.K. button does.
    void Form_KeyPress(int& KeyAscii) override;

    ui::Panel Frame3D1{*this, "Frame3D1", ui::vbBevelNone};
    ui::Panel Pn1{Frame3D1, "Pn1", ui::vbBevelInset};
    ui::TextBox InfoText{Pn1, "InfoText", {true, ui::vbVertical}};
    ui::PictureBox Picture1{Frame3D1, "Picture1"};
    ui::PictureButton Command3D1{Frame3D1, "Command3D1"};
    ui::Label Command3D1_l{Command3D1, "Command3D1_l", "O.K."};
};

ui::FormSlot<Hilfebox>& HilfeboxForm();

}  // namespace shell
