#pragma once
// The error box: the picture "Fehler.bmp" above an O.K. button that closes it.
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"

namespace shell {

class FehlerBOX : public ui::Form {
public:
    FehlerBOX();
    void Form_Load() override;

    ui::PictureBox Picture1{*this, "Picture1"};
    ui::CommandButton Command1{*this, "Command1", "O.K."};
};

ui::FormSlot<FehlerBOX>& FehlerBOXForm();

}  // namespace shell
