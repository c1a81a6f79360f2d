#pragma once
// The print settings dialog before every printout: the protocol font, the date format of the page heads, the
// logo picture of the page heads and the printer. It answers 1 print, 0 do not (2 print across the page, in the
// drawing run mode).
#include <cstdint>
#include <functional>

#include "platform/ui/buttons.h"
#include "platform/ui/combobox.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/line_shape.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/range_controls.h"
#include "platform/ui/textbox.h"

namespace protocol {

class DruckEInstell : public ui::Form {
public:
    DruckEInstell();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

    // The printer dialog: 1 when a printer was confirmed, 0 when it was cancelled.
    std::int16_t printCMsetup();
    // O.K.: stores the date format, asks for the printer, answers and closes.
    void Ende_druck();
    // The answer of this showing: 0 unless O.K. answered otherwise; cancel and the close box answer 0.
    std::int16_t Antwort() const { return antwort_; }

    ui::Panel Frame3d1{*this, "Frame3d1", ui::vbBevelNone};
    ui::PictureBox iceC{Frame3d1, "iceC"};
    ui::Label FonttestPN{Frame3d1, "FonttestPN", "ABC abc 1234"};
    ui::ComboBox fontlist{Frame3d1, "fontlist", ui::vbComboDropdownList};
    ui::Label Label6{Frame3d1, "Label6"};
    ui::ComboBox Date_Combo{Frame3d1, "Date_Combo"};
    ui::PictureButton drbutt{Frame3d1, "drbutt"}, Abbutt{Frame3d1, "Abbutt"}, Okbutt{Frame3d1, "Okbutt"};
    ui::Label drbutt_l{drbutt, "drbutt_l"}, Abbutt_l{Abbutt, "Abbutt_l"}, Okbutt_l{Okbutt, "Okbutt_l", "O.K."};
    ui::Label Label3{Frame3d1, "Label3"};
    ui::PictureBox Picture1{Frame3d1, "Picture1"};
    ui::TextBox Text1{Frame3d1, "Text1"};
    ui::CommandButton Command1{Frame3d1, "Command1", "..."};
    ui::CommonDialog CMDialog1;

    // The page panel of the drawing run mode "DRAW", in place of the font list: paper size, orientation, zoom,
    // line width with its sample, a second font list and the preview's font size.
    ui::Panel Landscape{Frame3d1, "Landscape"};
    ui::ComboBox Papier_Combo{Landscape, "Papier_Combo", ui::vbComboDropdownList};
    ui::OptionButton Option1{Landscape, "Option1", "Hochformat"}, Option2{Landscape, "Option2", "Querformat"};
    ui::Label Zoom_l{Landscape, "Zoom_l"}, Zoom_Wert{Landscape, "Zoom_Wert"};
    ui::Slider Zoom_Slider{Landscape, "Zoom_Slider"}, Linien_Slider{Landscape, "Linien_Slider"};
    ui::Line Linien_Muster{Landscape, "Linien_Muster"};
    ui::ComboBox fontlist2{Landscape, "fontlist2", ui::vbComboDropdownList};
    ui::ComboBox Groesse_Combo{Landscape, "Groesse_Combo", ui::vbComboDropdownList};

private:
    void Seitenfeld_bauen();
    void Seitenfeld_laden();
    void Design_setzen();
    void Schrift_waehlen(const std::string& name);

    // True while the dialog shows in its font lists the font the printer draws with: that is no choice.
    bool zeigt_Schrift_ = false;
    std::int16_t antwort_ = 0;
};

ui::FormSlot<DruckEInstell>& DruckEInstellForm();

// Shows the dialog modally for the protocol window, the diagram and the results viewer; returns its answer.
std::int16_t Druck_Einst_zeig();

// The printer dialog titled with the program and "printer settings": 1 when a printer was confirmed, 0 when the
// dialog was cancelled or failed in any way.
std::int16_t Drucker_einrichten(ui::CommonDialog& dialog);

// The project dialog in logo mode: shown modally, it leaves the chosen picture's path in kparam.Logo_Pfad. The
// project dialog installs itself here; until then the logo button chooses nothing.
extern std::function<void()> ProjLaden_Logo_zeigen;

}  // namespace protocol
