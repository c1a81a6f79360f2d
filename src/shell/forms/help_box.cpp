/*
 * Shows one of two help texts in a modal box. Hilfebox_zeigen stores the chosen text before
 * showing the box, and Form_Activate reads that stored choice to pick the file and load the text.
 */
#include "help_box.h"

#include "data_picture.h"
#include "platform/runtime/msgbox.h"
#include "platform/system/window_services.h"
#include "platform/ui/screen_clipboard.h"
#include "shell/help_texts.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/settings.h"

namespace shell {

ui::FormSlot<Hilfebox>& HilfeboxForm() {
    static ui::FormSlot<Hilfebox> slot;
    return slot;
}

// Text_setzen must come before Show, because Form_Activate reads text_ during the modal showing.
void Hilfebox_zeigen(Hilfetext text) {
    Hilfebox& box = HilfeboxForm().Get();
    box.Text_setzen(text);
    box.Show(ui::vbModal);
}

Hilfebox::Hilfebox() : ui::Form("Hilfebox") {
    SetTitleButtons(false, false);
    const ui::FontSpec fett{"MS Sans Serif", 9.75, true};
    SetFont({"MS Sans Serif", 8.25, true});
    Move(540, 1065, 9435, 8130);
    Frame3D1.Move(0, -60, 9435, 8175);
    Frame3D1.SetBackColor(draw::RGB(192, 192, 192));
    Pn1.Move(120, 180, 9195, 5355);
    InfoText.SetFont(fett);
    InfoText.SetLocked(true);
    Picture1.Move(120, 5700, 3135, 975);
    Picture1.SetAutoSize(true);
    Picture1.SetBorderStyle(0);
    Command3D1.Move(6720, 7380, 2415, 495);
    Command3D1.SetAutoSize(true);
    Command3D1.SetBorderStyle(0);
    Command3D1.SetCaptionLabel(Command3D1_l);
    Command3D1_l.Move(360, 120, 1995, 195);
    Command3D1_l.SetFont(fett);
    Command3D1_l.SetAlignment(ui::vbCenter);
    Command3D1_l.SetBackStyle(ui::vbTransparent);
    // A click on the button and a click on its caption label both close the box.
    Command3D1.Click = Command3D1_l.Click = [this] { Unload(); };
    // Key preview lets Form_KeyPress see Enter and Escape before the child controls do.
    SetKeyPreview(true);
}

void Hilfebox::Form_Load() {
    sys::Rahmen_Anpass(Pn1, InfoText);
    SetCaption(rt::Prog_Titel + " " + texte.Hilfe_Cap + " " + prog.Uebergabe_Text);
    Datenbild(Command3D1, "OKcap.bmp");
    Datenbild(Picture1, "Pic2.bmp");
    // Only design 1 gets the background picture on the frame.
    if (kparam.Design_Nr == 1) Datenbild(Frame3D1, "QZ_Bk041.jpg");
}

void Hilfebox::Form_Resize() {
    // Each resize puts the box back in the middle of the screen at its current size.
    Move((ui::Screen::Width() - Width()) / 2, (ui::Screen::Height() - Height()) / 2, Width(), Height());
}

void Hilfebox::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13 && KeyAscii != 27) return;
    // Setting KeyAscii to 0 consumes the key before the box unloads.
    KeyAscii = 0;
    Unload();
}

void Hilfebox::Form_Activate() {
    // The language code is appended to the base name, e.g. "Simhelp.GER" or "Simhelp2.GER".
    const std::string datei = (text_ == Hilfetext::allgemein ? "Simhelp." : "Simhelp2.") + kparam.Sprache;
    InfoText.SetText(Simhilfe_lesen(datei));
}

}  // namespace shell
