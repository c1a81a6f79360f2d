#pragma once
// The protocol window: the result protocol as a page on screen with its page head and efficiency chart,
// a side panel with the project, the page-head switch and the print, cancel and O.K. buttons.
//
// Its opening routine Erg_start takes the input form's record (protocol/protocol_inputs.h), which holds all the
// protocol prints of the plant and of its last calculation.
#include <cstdint>
#include <string>

#include "platform/draw/picture.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/line_shape.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/range_controls.h"
#include "protocol/protocol_inputs.h"

namespace protocol {

class ErgebEdit : public ui::Form {
public:
    ErgebEdit();

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Activate() override;

    // Draws the page the scroll bar chooses with the input form's caption as title; the scroll bar offers
    // the protocol's pages.
    void Protokoll_Ansicht();
    // Prints the protocol file on the printer, page by page.
    void Protokoll_drucken(const std::string& datei);
    // Gives the chart box the bars' picture at a size in twips.
    void Balken_einpassen(double breite, double hoehe);

    // Page coordinates of the drawing (set by the screen renderer) as twips of the window's inner area.
    double Twips_X(double x) const;
    double Twips_Y(double y) const;
    // The factor on the page's font sizes: 1 where the window is high enough for the page's line step,
    // smaller on a lower window, so that the lines keep apart.
    double Schriftfaktor() const;

    // The surround and shadow of the page.
    ui::Shape Shape1{*this, "Shape1"}, Shape3{*this, "Shape3"}, Shape4{*this, "Shape4"}, Shape6{*this, "Shape6"},
        Shape2{*this, "Shape2"}, Shape5{*this, "Shape5"};

    ui::PictureBox Frame3D2{*this, "Frame3D2"};
    ui::Label Label3{Frame3D2, "Label3"}, Label1{Frame3D2, "Label1"}, Label4{Frame3D2, "Label4"},
        Label2{Frame3D2, "Label2"};
    ui::CheckBox PrintHead{Frame3D2, "PrintHead"};
    ui::Label PrintHead_l{Frame3D2, "PrintHead_l"};
    ui::PictureButton Command3D2{Frame3D2, "Command3D2"}, Command3D3{Frame3D2, "Command3D3"},
        Command3D1{Frame3D2, "Command3D1"};
    ui::Label Command3D2_l{Command3D2, "Command3D2_l"}, Command3D3_l{Command3D3, "Command3D3_l"},
        Command3D1_l{Command3D1, "Command3D1_l", "O.K."};

    ui::ScrollBar VScroll1{*this, "VScroll1", ui::vbVerticalBar};

    // The efficiency chart box with its scale labels and markers.
    ui::PictureBox Picture_g{*this, "Picture_g"};
    ui::Label MEPS_label_l{Picture_g, "MEPS_label_l", "5.56"}, MEPS_label_m{Picture_g, "MEPS_label_m", "3.27"},
        MEPS_label{Picture_g, "MEPS_label", "2.53"}, MEPS_label_r{Picture_g, "MEPS_label_r", "1.71"};
    ui::Line Line4{Picture_g, "Line4"}, Line3{Picture_g, "Line3"};
    ui::Label MEPS{Picture_g, "MEPS", "MEPS"}, act_meps{Picture_g, "act_meps", "2.43"};
    ui::Label Label45{*this, "Label45", "SEPR"};

    // The logo of the page head.
    ui::PictureBox Picture1{*this, "Picture1"};

    std::int16_t Aktiv_Flag = 0;

    // The record the window shows, handed in by its opening routine: the title and the results whose verdict the
    // efficiency chart shows.
    const ProtokollEingaben& Eingaben() const { return *eingaben_; }
    void Eingaben_setzen(const ProtokollEingaben& eingaben) { eingaben_ = &eingaben; }

private:
    void Design_setzen();
    double InnenBreite() const;
    double InnenHoehe() const;

    draw::Picture balken_;  // the chart picture as loaded; the box shows it fitted to the page
    bool gezeichnet_ = false;  // the page has been drawn since the window was loaded
    ProtokollEingaben ohne_Eingaben_;  // shown until an opening routine hands a record in
    const ProtokollEingaben* eingaben_ = &ohne_Eingaben_;
};

ui::FormSlot<ErgebEdit>& ErgebEditForm();

// The input form's print buttons: fills the head variables, writes the protocol file of `eingaben` and shows
// the window on it. Sets Sub_Form_shown to 1 once the window has closed. When the protocol file cannot be
// written, a message says so and no window shows an earlier protocol.
void Erg_start(const ProtokollEingaben& eingaben);

}  // namespace protocol
