/*
 * Builds the fixed layout of the error box and, on load, shows the program title and the
 * data-folder picture "Fehler.bmp".
 */
#include "error_box.h"

#include "data_picture.h"
#include "platform/runtime/msgbox.h"

namespace shell {

// The function-local static holds one slot for the whole program, created on first call.
ui::FormSlot<FehlerBOX>& FehlerBOXForm() {
    static ui::FormSlot<FehlerBOX> slot;
    return slot;
}

FehlerBOX::FehlerBOX() : ui::Form("FehlerBOX") {
    SetTitleButtons(false, false);
    Move(0, 0, 3420, 2550);
    Picture1.Move(120, 120, 3060, 1500);
    Picture1.SetBorderStyle(0);
    Command1.Move(1080, 1740, 1215, 375);
    // The button unloads the form, which closes the box.
    Command1.Click = [this] { Unload(); };
}

void FehlerBOX::Form_Load() {
    SetCaption(rt::Prog_Titel);
    Datenbild(Picture1, "Fehler.bmp");
}

}  // namespace shell
