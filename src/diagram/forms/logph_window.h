#pragma once
// The diagram window: the log p-h chart of the refrigerant with the plant's cycle, drawn at every
// activation, a bottom panel with the read-out, a click read-out of the saturation state, and the
// print and O.K. buttons. The what-if text boxes carry the cycle settings to the drawing.
#include <array>
#include <memory>
#include <optional>

#include "diagram/forms/chart_page_model.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/range_controls.h"
#include "platform/ui/textbox.h"
#include "refrigerant/cycle_state.h"
#include "refrigerant/fluid.h"

namespace diagram {

class logp_H : public ui::Form {
public:
    logp_H();

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Activate() override;
    void Form_MouseDown(int Button, int Shift, double X, double Y) override;

    // Bottom panel: three rows of caption, value and unit labels, and the two picture buttons.
    ui::Panel Panel3D1{*this, "Panel3D1"};
    ui::Label Label1{Panel3D1, "Label1"}, Kmittel{Panel3D1, "Kmittel"};
    ui::Label Label2{Panel3D1, "Label2", "to :"}, VerdTemp{Panel3D1, "VerdTemp"}, Label4{Panel3D1, "Label4", "°C"};
    ui::Label Label3{Panel3D1, "Label3", "tc :"}, KondTemp{Panel3D1, "KondTemp"}, Label5{Panel3D1, "Label5", "°C"};
    ui::Label Label16{Panel3D1, "Label16", "t´´ :"}, tGlide{Panel3D1, "tGlide"}, Label17{Panel3D1, "Label17", "°C"};
    ui::Label Label6{Panel3D1, "Label6", "pc / po :"}, DruckV{Panel3D1, "DruckV"}, Label8{Panel3D1, "Label8", "--"};
    ui::Label Label7{Panel3D1, "Label7", "toh :"}, UeberhVD{Panel3D1, "UeberhVD"}, Label9{Panel3D1, "Label9", "K"};
    ui::Label Label18{Panel3D1, "Label18", "xd :"}, xDampf{Panel3D1, "xDampf"}, Label19{Panel3D1, "Label19", "K"};
    ui::Label Label10{Panel3D1, "Label10", "tSL :"}, EndSaugG{Panel3D1, "EndSaugG"}, Label11{Panel3D1, "Label11", "°C"};
    ui::Label Label13{Panel3D1, "Label13", "dho :"}, EnthDiff{Panel3D1, "EnthDiff"},
        Label12{Panel3D1, "Label12", "kJ/kg"};
    ui::Label Label15{Panel3D1, "Label15", "Qo/Q EN 12900:"}, VerdLeist_DIN{Panel3D1, "VerdLeist_DIN"},
        Label14{Panel3D1, "Label14", "%"};
    ui::PictureButton Command3D1{Panel3D1, "Command3D1"}, Command3D2{Panel3D1, "Command3D2"};
    ui::Label Command3D1_l{Command3D1, "Command3D1_l", "O.K."}, Command3D2_l{Command3D2, "Command3D2_l"};

    // The click read-out box.
    ui::Panel StoffDatF{*this, "StoffDatF"};
    ui::Label Label30{StoffDatF, "Label30", "p"}, p0F{StoffDatF, "p0F"}, Label21{StoffDatF, "Label21", "bar a"};
    ui::Label Label35{StoffDatF, "Label35", "p"}, psilabel{StoffDatF, "psilabel"}, Label32{StoffDatF, "Label32", "psi"};
    ui::Label Label31{StoffDatF, "Label31", "t'"}, t0F{StoffDatF, "t0F"}, Label20{StoffDatF, "Label20"};
    ui::Label Label33{StoffDatF, "Label33", "t''"}, tG{StoffDatF, "tG"}, Label34{StoffDatF, "Label34"};
    ui::Label Label29{StoffDatF, "Label29", "h'"}, hsF{StoffDatF, "hsF"}, Label22{StoffDatF, "Label22", "kJ/kg"};
    ui::Label Label28{StoffDatF, "Label28", "h''"}, hTF{StoffDatF, "hTF"}, Label23{StoffDatF, "Label23", "kJ/kg"};
    ui::Label Label27{StoffDatF, "Label27", "rho'"}, rhoSF{StoffDatF, "rhoSF"}, Label24{StoffDatF, "Label24", "kg/m³"};
    ui::Label Label26{StoffDatF, "Label26", "rho''"}, rhoTF{StoffDatF, "rhoTF"}, Label25{StoffDatF, "Label25", "kg/m³"};
    ui::CommandButton Command1{StoffDatF, "Command1", "O.K."};

    // The what-if panel, hidden in this program's run mode; its text boxes hand the values to the drawing.
    ui::Panel Picture2{*this, "Picture2"};
    ui::TextBox to_act{Picture2, "to_act"}, tc_act{Picture2, "tc_act"}, toh_EV_act{Picture2, "toh_EV_act"},
        toh_SL_act{Picture2, "toh_SL_act"}, tu_act{Picture2, "tu_act"}, tu_WT_act{Picture2, "tu_WT_act"},
        p_GC_act{Picture2, "p_GC_act"}, p_Int_act{Picture2, "p_Int_act"};
    ui::ScrollBar to_scroll{Picture2, "to_scroll", ui::vbHorizontalBar}, tc_Scroll{Picture2, "tc_Scroll", ui::vbHorizontalBar},
        toh_EV_Scroll{Picture2, "toh_EV_Scroll", ui::vbHorizontalBar},
        toh_SL_Scroll{Picture2, "toh_SL_Scroll", ui::vbHorizontalBar}, tu_Scroll{Picture2, "tu_Scroll", ui::vbHorizontalBar},
        tu_WT_Scroll{Picture2, "tu_WT_Scroll", ui::vbHorizontalBar}, p_GC_Scroll{Picture2, "p_GC_Scroll", ui::vbHorizontalBar},
        p_Int_Scroll{Picture2, "p_Int_Scroll", ui::vbHorizontalBar};
    ui::PictureBox Picture19{Picture2, "Picture19"};
    ui::Label Label36{Picture2, "Label36", "EER :"}, EER_ACT{Picture2, "EER_ACT"};

    // The design point the window shows, before it is shown: the chart's refrigerant, the cycle every drawing
    // starts from and the condensing temperature of the winter pass (°C; none: the chart has no winter pass), and
    // whether that is the year's (Dia_Ziel::Winter_vom_Jahr).
    void Auslegung_setzen(std::shared_ptr<const refrigerant::Fluid> fluid, const refrigerant::Kreislauf& kreis,
                          std::optional<double> tc_Winter, bool Winter_vom_Jahr = false);
    std::optional<double> Winter_tc() const { return tc_Winter_; }
    // The plant the window shows, as the head of its printed page names it.
    shell::Seitenkopf Kopf;
    // What a drawing of the chart now takes: the window (or in the printer modes the printer), the design point and
    // the what-if values the window holds.
    Dia_Ziel Zeichenziel();
    // Draws the chart on the window, or on the printer in the printer modes.
    void Zeichnen();
    // The print button: the print settings dialog, then one page on the printer.
    void Drucken();
    // The O.K. button.
    void OK();

private:
    void Layout_Panel();
    void Design_setzen();
    void Werte_fuellen();
    void Ablesung_zeigen(double X, double Y);

    // The design point the window was opened on. Every drawing starts from it, whatever an earlier drawing's
    // passes left.
    std::shared_ptr<const refrigerant::Fluid> fluid_ = refrigerant::Fluid_von("");
    refrigerant::Kreislauf auslegung_;
    std::optional<double> tc_Winter_ = 0;
    bool Winter_vom_Jahr_ = false;
    bool gezeichnet_ = false;  // the first activation has drawn the chart
    // The values' places the printed page follows: those of the model window (Dia_Seitenvorbild), formed at each print.
    Dia_Beschriftung seitenvorbild_;
};

ui::FormSlot<logp_H>& logp_HForm();

}  // namespace diagram
