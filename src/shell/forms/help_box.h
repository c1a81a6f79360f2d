#pragma once
// The help box: one help text of the user's language in a scrolling field, with an O.K. button: the general
// text ("Simhelp.") or the second one ("Simhelp2."), as its opener asks.
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/textbox.h"

namespace shell {

// Which of the two help texts the box shows.
enum class Hilfetext { allgemein, zweiter };

class Hilfebox : public ui::Form {
public:
    Hilfebox();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    // Enter and Escape close the box, as its O.K. button does.
    void Form_KeyPress(int& KeyAscii) override;

    // The text of this showing; set before the box is shown.
    void Text_setzen(Hilfetext text) { text_ = text; }

    ui::Panel Frame3D1{*this, "Frame3D1", ui::vbBevelNone};
    ui::Panel Pn1{Frame3D1, "Pn1", ui::vbBevelInset};
    ui::TextBox InfoText{Pn1, "InfoText", {true, ui::vbVertical}};
    ui::PictureBox Picture1{Frame3D1, "Picture1"};
    ui::PictureButton Command3D1{Frame3D1, "Command3D1"};
    ui::Label Command3D1_l{Command3D1, "Command3D1_l", "O.K."};

private:
    Hilfetext text_ = Hilfetext::allgemein;
};

ui::FormSlot<Hilfebox>& HilfeboxForm();

// Shows the help box modally with the text `text`.
void Hilfebox_zeigen(Hilfetext text = Hilfetext::allgemein);

}  // namespace shell
