#pragma once
// The heat-recovery window: the parameters with which the year simulation values recovered heat (cold-water
// temperature, heat-exchanger differences, the fuel it replaces with the four fuel prices, the boiler's
// efficiency and standby loss) and the input form's heating load and flow temperature. Each opening loads
// the parameter file and the two fields anew; O.K. and save write the file, close and answer the two fields,
// cancel closes without an answer.
#include <optional>

#include "platform/ui/combobox.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/textbox.h"

namespace dialogs {

// What the heat-recovery window reads of the plant input form: the texts of its two heating fields.
struct WRG_Eingaben {
    std::string Q_heat;  // heating load of the heat recovery, kW
    std::string T_heat;  // its flow temperature, °C
};

class WRG : public ui::Form {
public:
    WRG();

    void Form_Load() override;

    // The boiler efficiency of the boiler type and the fuel, into WirkGK.
    void WirkGK_setz();
    // The standby loss of the standby class, into Verlust; then WirkGK_setz.
    void Verlust_setz();
    void WRG_Datei_lesen();
    // False when the parameter file could not be written.
    bool WRG_Datei_schreib();

    // The answer of this showing: the two heating fields as O.K. or save left them; nothing after cancel.
    const std::optional<WRG_Eingaben>& Gespeichert() const { return gespeichert_; }

    // Left column: hot water.
    ui::Label Label1_1{*this, "Label1_1"}, Label2_1{*this, "Label2_1"}, Label3_1{*this, "Label3_1"};
    ui::TextBox tWasser{*this, "tWasser"}, dt_WTenth{*this, "dt_WTenth"};
    ui::Label Label14_1{*this, "Label14_1"}, Label15_1{*this, "Label15_1"};
    // Left column: heating.
    ui::Label label4_1{*this, "label4_1"}, Label16_1{*this, "Label16_1"}, Label18_1{*this, "Label18_1"},
        Label19_1{*this, "Label19_1"};
    ui::TextBox Qheiz{*this, "Qheiz"}, T_vorl{*this, "T_vorl"}, DT_verfl{*this, "DT_verfl"};
    ui::Label Label17_1{*this, "Label17_1"}, Label20_1{*this, "Label20_1"}, Label21_1{*this, "Label21_1"};
    // Right column: fuel, boiler and standby loss.
    ui::Label Label1{*this, "Label1"}, Label24_1{*this, "Label24_1"}, Label22_1{*this, "Label22_1"},
        Label23_1{*this, "Label23_1"};
    ui::ComboBox Combo3_1{*this, "Combo3_1"}, Combo1_1{*this, "Combo1_1"}, Combo2_1{*this, "Combo2_1"};
    ui::TextBox WirkGK{*this, "WirkGK"}, Verlust{*this, "Verlust"};
    ui::Label Label25_1{*this, "Label25_1", "%"}, Label26_1{*this, "Label26_1", "%"};
    // Right column: the prices of the four fuels.
    ui::Label Label5_1{*this, "Label5_1"};
    ui::Label Label6_1{*this, "Label6_1"}, Label7_1{*this, "Label7_1"}, Label8_1{*this, "Label8_1"},
        Label9_1{*this, "Label9_1"};
    ui::TextBox Text11{*this, "Text11"}, Text12{*this, "Text12"}, Text13{*this, "Text13"}, Text14{*this, "Text14"};
    ui::Label Label10_1{*this, "Label10_1"}, Label11_1{*this, "Label11_1"}, Label12_1{*this, "Label12_1"},
        Label13_1{*this, "Label13_1"};
    // The button strip.
    ui::Panel SSPanel1{*this, "SSPanel1"};
    ui::PictureButton OKbutt{SSPanel1, "OKbutt"}, WRGspeich{SSPanel1, "WRGspeich"}, abbutt{SSPanel1, "abbutt"};
    ui::Label OKbutt_l{OKbutt, "OKbutt_l", "O.K."}, WRGspeich_l{WRGspeich, "WRGspeich_l"},
        abbutt_l{abbutt, "abbutt_l"};

private:
    void Captions_setzen(const std::string& kaltwasser);
    void Design_setzen();
    void Speichern();

    std::optional<WRG_Eingaben> gespeichert_;
};

ui::FormSlot<WRG>& WRGForm();

// The input form's heat-recovery details button: shows the window modally with the form's heating fields and
// returns them as O.K. or save left them, once the parameter file is written; nothing after cancel or closing.
std::optional<WRG_Eingaben> WRG_zeigen(const WRG_Eingaben& eingaben);

}  // namespace dialogs
