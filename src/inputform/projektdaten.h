#pragma once
// The plant input form: every input of one plant on a long page of three stacked panels that a scroll bar
// moves in 16 positions, the result fields and the results panel of the calculation, a side column of
// picture buttons and a menu bar.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "diagram/forms/diagram_opening.h"
#include "dialogs/forms/heat_recovery_form.h"
#include "plant/field_table.h"
#include "plant/plant_record.h"
#include "platform/ui/buttons.h"
#include "platform/ui/combobox.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/line_shape.h"
#include "platform/ui/menu.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/range_controls.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/textbox.h"
#include "project/record_check.h"
#include "protocol/protocol_inputs.h"
#include "results/results_inputs.h"
#include "rules/energy_data_file.h"
#include "rules/rule_host.h"
#include "shell/input_form.h"
#include "simulation/energy_data.h"
#include "simulation/input_check.h"
#include "simulation/simulation_results.h"

namespace inputform {

class Projektdaten : public ui::Form, public shell::Eingabeform, public rules::RuleHost {
public:
    Projektdaten();

    // The load brings back the working state of the last run; it fails (the window is not shown) when a
    // background picture of the design style is missing.
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    // Closing the window is a way out like the cancel button.
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    // The way out of the form and the end of the program: art = 1 keeps the working state for the next start
    // (the autosave) and writes the energy data, the heat-recovery parameters and the settings, which lose the logo
    // path; any other art writes nothing, and leaves the energy data as the start found them. A file that could not
    // be written is reported before the program ends.
    void Ende_Sim(std::int16_t& art);

    // Takes the previous run's results off the form (previous_results.cpp): the seasonal ratio and the other result
    // fields, the verdict, the scale and the colours, the cost and energy figures, and the results panel with its
    // grid. For a project opened, which is another plant, and for a calculation that stopped before its results.
    void ClearPreviousResults();

    // Places the three pages for the scroll position n (0 to 15).
    void PanellAnpass(std::int16_t& n);

    // The lists that the form's load fills itself: the evaporator temperature difference and fin spacing
    // first, the refrigerants and the expansion-valve kinds later.
    void DT_Lamellen_Listen_fuellen();
    void KaelteM_Combo1_fuellen();
    // Puts the form into the user's language: every other list, the captions, menu texts, window caption
    // and button pictures. The CO2 and compressor-type rules that end the set-up are run by the caller.
    void Sprache_Anpass();

    // The records of the windows the form opens, each filled from the form's fields as they are shown: the
    // one place where those windows' view of the form is taken. The protocol's record takes the efficiency
    // results, the lowest condensing pressure and the design point's pressures of the last calculation besides.
    // What the head of a printed page names: the plant on the form, with the captions of its site lines.
    shell::Seitenkopf Kopf_der_Anlage() const;
    // The diagram's numbers are those of the plant as the input check admitted it.
    diagram::DiagrammEingaben Eingaben_fuer_Diagramm(const simulation::CheckedPlant& geprueft) const;
    protocol::ProtokollEingaben Eingaben_fuer_Protokoll() const;
    // The condensing temperature of the lowest condensing pressure of the year the form shows: the diagram's winter
    // pass stands there, at the pressure the protocol prints. None without a year that belongs to the inputs shown.
    std::optional<double> Winter_des_Jahres() const;
    // That temperature as the protocol's winter line prints it (cut to the hundredth), where it is another than the
    // winter control's (the head-pressure control held the year above it, or the year never came down to it, or the
    // plant has none).
    std::optional<double> Winter_im_Protokoll() const;
    results::ErgebnisEingaben Eingaben_fuer_Ergebnisse() const;
    dialogs::WRG_Eingaben Eingaben_fuer_WRG() const;

    // The plant on the form: the configuration rules act on it, the commands calculate with it, the files hold
    // it. The controls bound to its fields (the field table names each field's control) show it; what the user
    // changes there the plant takes before a rule or a command runs.
    plant::Anlage Anlage;
    // The plant with the fields bound to controls as the controls show them now.
    plant::Anlage Anlage_lesen() const;
    // The plant takes what the controls show.
    void Anlage_uebernehmen();
    // Shows the plant: every bound control its field's value, the lists the rules built, the fields they show or
    // hide, offer or lock, the captions they chose; the program's state gets the plant's settings. No rule and no
    // reaction of a control runs while the controls change.
    void Anlage_zeigen();
    // A rule for a change the user made: the plant takes the controls, the rule acts on it, the form shows it with
    // the verdict only while it still belongs to the inputs. Nothing while the form is showing the plant.
    void Regel(const std::function<void(plant::Anlage&)>& regel);

    // What follows the reading of a project file: its name and description into their fields, and the
    // transcritical state from the refrigerant and Tc read.
    void Projekt_uebernehmen();

    // What the rules ask of the form: the design point of its plant, with the question of mode 1 (Kreis_Rech), and
    // again as the fan classes read it, without a message (none while the plant cannot be calculated).
    void Auslegung_pruefen(plant::Anlage& a) override;
    std::optional<double> Auslegungs_COP(plant::Anlage& a) override;

    // What those windows call back on the form.
    void Mauszeiger(int zeiger) override;
    void Kreis_Rech(refrigerant::Kreislauf& kreis) override;
    void energk_schreib() override;
    void KaelteM_zeigen(const std::string& name) override;
    // The heat-recovery window's answer: its heating load and flow temperature into Q_heat and T_heat, and the
    // saved parameter file into the form's own copy, which the program's end writes back.
    void WRG_uebernehmen(const dialogs::WRG_Eingaben& heizung);

    // The factor of the line pressure drops (the suppress word Anpass_Sperre is the rules' host's).
    double dp_Faktor = 0;

    // The calculation as the form keeps it while it is open: the input-changed word, the results it shows, and
    // whether a run is in progress. The word is 1 whenever the results shown do not belong to the inputs shown.
    simulation::SimulationResults Rechnung;
    // True when the results shown came from a calculation that ran to its end on the inputs now shown (a text typed
    // and not taken yet among them), and no design-point calculation has written into the result fields since.
    bool Ergebnis_passt() const;

    // The plant's cycle at its design point (100 % load) in a mode of the calculation, computed into the cycle
    // `kreis` (a fresh one when none is given), its results shown in the form's fields. Mode 1 asks the user first.
    // False when the calculation stopped with a message. A design point written into the result fields takes the
    // place of the last run's results.
    bool Kreis_Rech(std::int16_t modus, refrigerant::Kreislauf* kreis = nullptr);

    // The commands' calculations on the form's plant, with the form as their host; each shows what it left.
    // Mode 1 the annual calculation after the annual-course dialog, mode 0 the dialog only.
    void Rech_start(std::int16_t modus);
    // The print buttons: the protocol of the last calculation when it belongs to the inputs shown, otherwise the
    // annual calculation (the next print then opens the protocol).
    void Drucken();
    // The back-calculation of the capacity from the annual consumption typed in kWstunden.
    void Q0_aus_kWh();
    // The results panel with the grid of the last run, and the verdict of the MEPS test again.
    void Erg_fuell();
    void MEPS_find();
    // The windows the form opens, each with its record of the form's fields and the last calculation.
    void Erg_start();
    void LogPh_zeig();
    // The results viewer, only on the hourly file of the run that belongs to the inputs shown; false when it did
    // not open.
    bool Ergebnisse_anzeigen();
    // The printer dialog: 1 when a printer was confirmed, 0 when it was cancelled or failed.
    std::int16_t printCMsetup();
    // While a run is in progress the commands do nothing.
    void Befehle_sperren(bool gesperrt);
    // The start of the commands that calculate the design point alone (the design point, the diagram), after
    // TakeTypedValues: the plant as the input check admits it; nothing, after one message naming each box the
    // calculation cannot calculate with and what it holds, and with the previous run's results taken off the form
    // (ClearPreviousResults), when the command must not calculate. The commands that lead to a year (calculate,
    // print, the annual course, the back-calculation) pass the calculation start (simulation::AdmitCalculation),
    // which makes the same check first.
    std::optional<simulation::CheckedPlant> Befehl_pruefen();

    // A box whose Enter runs a configuration rule: its KeyPress runs the rule for every key (Enter is 13).
    void Enter_Regel(ui::TextBox& box, std::function<void(int&)> regel);
    void Enter_Regel(ui::ComboBox& box, std::function<void(int&)> regel);
    // A list whose text counts only as one of its entries: a text typed there is taken as the pick of that entry,
    // with the entry's Click, at Enter and when a command starts, and is refused otherwise (Listeneintrag_nehmen).
    // Until then the plant keeps the entry it had.
    void Eintragsliste(ui::ComboBox& liste, const plant::Feld& feld);
    // The start of every command: the plant takes what the controls show, and each box whose text the user typed
    // and its rule has not taken yet is taken now, exactly as Enter would, in the order the boxes were typed into; a
    // box that a rule of a box typed before wrote gets its typed text back first. A number box whose typed text its
    // row refuses (no number, or beyond the row's range) keeps it, as Enter refuses it before the rule, so that the
    // command's check names what was typed; its rule would read a 0 there and could put a figure of its own in the
    // place of the text. False when a list refused its typed text: the command then does not go on.
    bool TakeTypedValues();
    // TakeTypedValues at the start of a command that calculates (a year, the design point, the diagram, the gas-cooler
    // pressure), shows what a calculation left (the results panel and viewer, the verdict) or keeps the plant (save,
    // save as, O.K. and the end menu); a refusal takes the previous results off.
    bool Getipptes_zur_Rechnung();
    // Forgets what the user typed and no rule has taken yet: the boxes show the plant's values from now on.
    void Getipptes_verwerfen();
    // The verdict, the efficiency scale and the seasonal ratio's colour, shown while the inputs shown are those of
    // the last complete run and hidden as soon as one of them changes.
    void Urteil_zeigen();

    // The window's direct children. The pages come first so that the scroll bar, the tab strip and the
    // side column stand in front of them.
    ui::PictureBox AssitPN{*this, "AssitPN"};
    ui::Label AssitLabel{AssitPN, "AssitLabel"};
    ui::Panel ssPN{*this, "ssPN"};
    ui::Panel SSPanel1{*this, "SSPanel1"};
    ui::Panel Frame3D1{*this, "Frame3D1"};
    ui::TabStrip SSTab1{*this, "SSTab1", 3};
    ui::ScrollBar VScroll1{*this, "VScroll1", ui::vbVerticalBar};
    ui::Panel Frame3D4{*this, "Frame3D4"};
    ui::CommonDialog CMDialog1;

    // The plant page's sub-panels.
    ui::Panel Panel3D8{Frame3D1, "Panel3D8"}, Panel3D3{Frame3D1, "Panel3D3"}, Panel3D4{Frame3D1, "Panel3D4"},
        SSPanel2{Frame3D1, "SSPanel2"}, Pn45{Frame3D1, "Pn45"}, Pn44{Frame3D1, "Pn44"};
    ui::PictureBox Pn43{Frame3D1, "Pn43"}, Pn47{Frame3D1, "Pn47"};

    // Project identity.
    ui::Label Label1{Panel3D8, "Label1"}, Label13{Panel3D8, "Label13"};
    ui::TextBox ProjektNam{Panel3D8, "ProjektNam"}, ProBeschr{Panel3D8, "ProBeschr"}, Str_Hnr{Panel3D8, "Str_Hnr"},
        PLZ_ort{Panel3D8, "PLZ_ort"};

    // Refrigerant, capacity, plant type, ranges and energy price.
    ui::Label Label31{Panel3D3, "Label31"}, Label4{Panel3D3, "Label4", "Qo :"}, Label18{Panel3D3, "Label18"},
        Label22{Panel3D3, "Label22"}, Label24{Panel3D3, "Label24"}, kWsanz{Panel3D3, "kWsanz", "(kWh/a)"};
    ui::ComboBox KaelteM{Panel3D3, "KaelteM"}, Rechart_combo{Panel3D3, "Rechart_combo"},
        Tempbereich{Panel3D3, "Tempbereich"}, AnwendBereich{Panel3D3, "AnwendBereich"};
    ui::TextBox Q0{Panel3D3, "Q0"}, Zus_Bez{Panel3D3, "Zus_Bez"}, EnergKost{Panel3D3, "EnergKost"},
        Spezco2emission{Panel3D3, "Spezco2emission"}, kWstunden{Panel3D3, "kWstunden"};
    ui::PictureButton Rechbutt{Panel3D3, "Rechbutt"}, Command3D6{Panel3D3, "Command3D6"},
        Command3D1{Panel3D3, "Command3D1"}, Picture9{Panel3D3, "Picture9"}, copy_butt{Panel3D3, "copy_butt"},
        kWh_butt{Panel3D3, "kWh_butt"};
    ui::Label Rechbutt_l{Rechbutt, "Rechbutt_l"};
    ui::Shape Shape1{Panel3D3, "Shape1"};
    ui::Panel Panel3D5{Panel3D3, "Panel3D5", ui::vbBevelInset};
    ui::Label Label30{Panel3D3, "Label30"};

    // Results of the plant page.
    ui::Label BetrKo{Panel3D5, "BetrKo"}, co2consum{Panel3D5, "co2consum"}, LeistZ{Panel3D5, "LeistZ"},
        WRGspar{Panel3D5, "WRGspar"}, WRgCO2{Panel3D5, "WRgCO2"}, Kaelte_P{Panel3D5, "Kaelte_P"},
        Label42{Panel3D5, "Label42", "SEPR/SEER :"};

    // Funding-programme data.
    ui::TextBox WartungI{Panel3D4, "WartungI"}, Fullzustand{Panel3D4, "Fullzustand"};
    ui::ComboBox Leitungsdimension{Panel3D4, "Leitungsdimension"}, WaermeD{Panel3D4, "WaermeD"};

    // Compressor.
    ui::Label Label28{SSPanel2, "Label28"}, ECO_OPT_l{SSPanel2, "ECO_OPT_l", "Economizer"},
        Check3D1_l{SSPanel2, "Check3D1_l"}, Label33{SSPanel2, "Label33"}, Label34{SSPanel2, "Label34", "Regelung:"};
    ui::ComboBox Anlagenart_Combo{SSPanel2, "Anlagenart_Combo"}, Verdichterbauart{SSPanel2, "Verdichterbauart"},
        verdichter_typ{SSPanel2, "verdichter_typ"}, RGart{SSPanel2, "RGart"};
    ui::CheckBox ECO_OPT{SSPanel2, "ECO_OPT"}, Check3D1{SSPanel2, "Check3D1"};

    // Condenser.
    ui::Label Label8{Pn45, "Label8"}, Label50{Pn45, "Label50"}, Label35{Pn45, "Label35"},
        Label6{Pn45, "Label6", "tc :"}, P_GK{Pn45, "P_GK"}, Label40{Pn45, "Label40"},
        Paral_lab{Pn45, "Paral_lab", "Parallel Compresion"}, Label9{Pn45, "Label9"}, Label63{Pn45, "Label63"},
        Label38{Pn45, "Label38"}, Label44{Pn45, "Label44"};
    ui::ComboBox VFlsize{Pn45, "VFlsize"}, dtVerfl{Pn45, "dtVerfl"}, WinterRGart{Pn45, "WinterRGart"},
        VERFL_Eff_combo{Pn45, "VERFL_Eff_combo"}, tambient{Pn45, "tambient"}, RGartL{Pn45, "RGartL"},
        Vfl_typ{Pn45, "Vfl_typ"}, t_K_wasser{Pn45, "t_K_wasser"}, AmbientT{Pn45, "AmbientT"};
    ui::TextBox Tc{Pn45, "Tc"}, P_gasK{Pn45, "P_gasK"}, Lueftcap{Pn45, "Lueftcap"};
    ui::PictureBox Picture4{Pn45, "Picture4"};
    ui::CheckBox ParaL_Check{Pn45, "ParaL_Check"};
    ui::PictureButton Leistbutt{Pn45, "Leistbutt"}, Druck_butt{Pn45, "Druck_butt"};

    // Evaporator.
    ui::Label Label7{Pn44, "Label7"}, Label43{Pn44, "Label43"}, Label46{Pn44, "Label46"},
        t_Nutz_lab{Pn44, "t_Nutz_lab"}, Label12{Pn44, "Label12"}, Label5{Pn44, "Label5", "to   /[°C]:"};
    ui::ComboBox vdsize{Pn44, "vdsize"}, VERDA_Eff_combo{Pn44, "VERDA_Eff_combo"},
        Lamm_AB_combo{Pn44, "Lamm_AB_combo"}, DT_v_combo{Pn44, "DT_v_combo"};
    ui::TextBox LueftcapVerDa{Pn44, "LueftcapVerDa"}, t_nutz{Pn44, "t_nutz"}, t0{Pn44, "t0"};
    ui::PictureBox Picture8{Pn44, "Picture8"}, Picture10{Pn44, "Picture10"}, Picture5{Pn44, "Picture5"};
    ui::OptionButton Dir_opt{Picture10, "Dir_opt"}, Indir_opt{Picture10, "Indir_opt"};
    ui::OptionButton ConstOpt{Picture5, "ConstOpt"}, Gleitopt{Picture5, "Gleitopt"};
    ui::Panel PNRG{Pn44, "PNRG", ui::vbBevelInset};
    ui::OptionButton ELABTau{PNRG, "ELABTau"}, Umluft_Abt{PNRG, "Umluft_Abt"}, HeissGAbt{PNRG, "HeißGAbt"},
        KaltGAbt{PNRG, "KaltGAbt"}, WSoleAbt{PNRG, "WSoleAbt"}, ohneAbt{PNRG, "ohneAbt"};

    // Loose on the plant page: the expansion valve, the suction-gas result and the refrigerant circuit.
    ui::Label Label36{Frame3D1, "Label36"}, tslPN{Frame3D1, "tslPN"}, tSLeit{Frame3D1, "tSLeit"};
    ui::ComboBox Combo1{Frame3D1, "Combo1"};
    ui::Line Line2{Frame3D1, "Line2"}, Line4{Frame3D1, "Line4"}, Line12{Frame3D1, "Line12"},
        Line15{Frame3D1, "Line15"}, Line7{Frame3D1, "Line7"}, Line37{Frame3D1, "Line37"},
        Line38{Frame3D1, "Line38"}, Line39{Frame3D1, "Line39"};
    ui::Shape Shape6{Frame3D1, "Shape6", ui::vbShapeOval};

    // The results panel and the progress panel of the annual simulation.
    ui::Panel RechPN2{Frame3D1, "RechPN2"};
    ui::FlexGrid ERG_Spread{RechPN2, "ERG_Spread"};
    ui::Label MEPS_OK_Label{RechPN2, "MEPS_OK_Label"}, Label2{RechPN2, "Label2"}, Label45{RechPN2, "Label45", "SEPR"};
    ui::PictureBox Picture3{RechPN2, "Picture3"};
    ui::Line Line_M{Picture3, "Line_M"}, Line3{Picture3, "Line3"};
    ui::Label MEPS{Picture3, "MEPS"}, act_meps{Picture3, "act_meps"};
    // The tick values, from the highest at the left: MEPS_label is the minimum's.
    ui::Label MEPS_label_l{Picture3, "MEPS_label_l"}, MEPS_label_m{Picture3, "MEPS_label_m"},
        MEPS_label{Picture3, "MEPS_label"}, MEPS_label_r{Picture3, "MEPS_label_r"};
    ui::PictureButton Command3D7{RechPN2, "Command3D7"}, mPributt{RechPN2, "mPributt"}, Picture7{RechPN2, "Picture7"};
    ui::Panel RechKern_BackPN{Frame3D1, "RechKern_BackPN"};
    ui::Label Label64{RechKern_BackPN, "Label64"};
    ui::PictureBox Picture6{RechKern_BackPN, "Picture6"};
    ui::Shape Shape2{Picture6, "Shape2"};

    // The second page: pumps, free cooling and heat recovery.
    ui::Panel Panel3D7{SSPanel1, "Panel3D7"}, FreeCPN{SSPanel1, "FreeCPN"}, WRGPN{SSPanel1, "WRGPN"};
    ui::Label Label37{Panel3D7, "Label37"}, Label39{Panel3D7, "Label39"};
    ui::TextBox PumpCap{Panel3D7, "PumpCap"};
    ui::ComboBox RGartP{Panel3D7, "RGartP"};
    ui::CheckBox FreeC_Check{FreeCPN, "FreeC_Check"};
    ui::Label FreeCoolLab{FreeCPN, "FreeCoolLab"}, FreeC_dt_Label{FreeCPN, "FreeC_dt_Label"},
        Pel_freecool_label{FreeCPN, "Pel_freecool_label"};
    ui::TextBox dt_freeC{FreeCPN, "dt_freeC"}, Pel_freeCool{FreeCPN, "Pel_freeCool"};
    ui::Label Label52{WRGPN, "Label52", "WRG"}, WaterCheck_l{WRGPN, "WaterCheck_l"}, HeizCheck_l{WRGPN, "HeizCheck_l"},
        Label53{WRGPN, "Label53"}, Label54{WRGPN, "Label54"}, Label55{WRGPN, "Label55"}, Label56{WRGPN, "Label56"};
    ui::CheckBox WaterCheck{WRGPN, "WaterCheck"}, HeizCheck{WRGPN, "HeizCheck"};
    ui::TextBox T_enth{WRGPN, "T_enth"}, M_enth{WRGPN, "M_enth"}, T_heat{WRGPN, "T_heat"}, Q_heat{WRGPN, "Q_heat"};
    ui::Line Line13{WRGPN, "Line13"};
    ui::PictureButton DtailsWRG{WRGPN, "DtailsWRG"};

    // The third page: the heating comparison.
    ui::TextBox tWasser{ssPN, "tWasser"}, dt_WTenth{ssPN, "dt_WTenth"}, Qheiz{ssPN, "Qheiz"}, T_vorl{ssPN, "T_vorl"},
        DT_verfl{ssPN, "DT_verfl"}, WirkGK{ssPN, "WirkGK"}, Verlust{ssPN, "Verlust"}, Text11{ssPN, "Text11"},
        Text12{ssPN, "Text12"}, Text13{ssPN, "Text13"}, Text14{ssPN, "Text14"};
    ui::ComboBox Combo3_1{ssPN, "Combo3_1"}, Combo1_1{ssPN, "Combo1_1"}, Combo2_1{ssPN, "Combo2_1"};
    ui::PictureBox Picture2{ssPN, "Picture2"};
    ui::Label Label1_1{ssPN, "Label1_1"}, Label2_1{ssPN, "Label2_1"}, Label3_1{ssPN, "Label3_1"},
        label4_1{ssPN, "label4_1"}, Label5_1{ssPN, "Label5_1", "Preise"}, Label6_1{ssPN, "Label6_1"},
        Label7_1{ssPN, "Label7_1"}, Label8_1{ssPN, "Label8_1"}, Label9_1{ssPN, "Label9_1"},
        Label16_1{ssPN, "Label16_1"}, Label18_1{ssPN, "Label18_1"}, Label19_1{ssPN, "Label19_1"},
        Label22_1{ssPN, "Label22_1", "Wirkgrad"}, Label23_1{ssPN, "Label23_1", "BereitSTv"},
        Label24_1{ssPN, "Label24_1", "Typ H"};
    ui::PictureButton WRGspeich{ssPN, "WRGspeich"};
    ui::Label WRGspeich_l{WRGspeich, "WRGspeich_l"};

    // The side column.
    ui::PictureButton Unterkbutt{Frame3D4, "Unterkbutt"}, CityEdit{Frame3D4, "CityEdit"};
    ui::CheckBox Check3D2{Frame3D4, "Check3D2"};
    ui::Label Check3D2_l{Frame3D4, "Check3D2_l"};
    ui::PictureButton DiaG{Frame3D4, "DiaG"}, Profilbutt{Frame3D4, "Profilbutt"}, Command3D4{Frame3D4, "Command3D4"},
        Printbutt{Frame3D4, "Printbutt"}, Command3D3{Frame3D4, "Command3D3"}, Command3D2{Frame3D4, "Command3D2"},
        Abbrechen{Frame3D4, "Abbrechen"};

    // The control arrays of unit and caption labels, by index.
    std::array<ui::Label, 11> Label_t{{{Pn45, "Label_t(0)"}, {Pn45, "Label_t(1)"}, {Panel3D5, "Label_t(2)"},
                                       {Panel3D5, "Label_t(3)"}, {Panel3D5, "Label_t(4)"}, {Panel3D5, "Label_t(5)"},
                                       {Panel3D5, "Label_t(6)"}, {Frame3D4, "Label_t(7)"}, {Frame3D4, "Label_t(8)"},
                                       {Panel3D3, "Label_t(9)"}, {Panel3D3, "Label_t(10)"}}};
    std::array<ui::Label, 13> WRGEinsp{{{Panel3D5, "WRGEinsp(0)"},
                                        {Panel3D5, "WRGEinsp(1)"},
                                        {Panel3D5, "WRGEinsp(2)"},
                                        {Panel3D3, "WRGEinsp(3)"},
                                        {Panel3D3, "WRGEinsp(4)"},
                                        {Panel3D4, "WRGEinsp(5)"},
                                        {Panel3D4, "WRGEinsp(6)"},
                                        {Panel3D4, "WRGEinsp(7)"},
                                        {Panel3D4, "WRGEinsp(8)"},
                                        {Panel3D8, "WRGEinsp(9)", "Straße, Hausnummer :"},
                                        {Panel3D8, "WRGEinsp(10)", "PLZ, Ort :"},
                                        {Panel3D8, "WRGEinsp(11)", "Standort der Anlage:"},
                                        {Panel3D3, "WRGEinsp(12)"}}};

    // The caption labels standing on the picture buttons.
    ui::Label Unterkbutt_l{Unterkbutt, "Unterkbutt_l"}, CityEdit_l{CityEdit, "CityEdit_l"},
        DiaG_l{DiaG, "DiaG_l"}, Profilbutt_l{Profilbutt, "Profilbutt_l"}, Command3D4_l{Command3D4, "Command3D4_l"},
        Printbutt_l{Printbutt, "Printbutt_l"}, Command3D3_l{Command3D3, "Command3D3_l"},
        Command3D2_l{Command3D2, "Command3D2_l"}, Abbrechen_l{Abbrechen, "Abbrechen_l", "O.K."};

    // The menu bar.
    ui::Menu Proj{*this, "Proj", ""};
    ui::Menu ProjLad{Proj, "ProjLad", ""}, ProjSpeich{Proj, "ProjSpeich", ""}, SpeichUnt{Proj, "SpeichUnt", ""},
        PrLoesch{Proj, "PrLoesch", ""}, Printsetup{Proj, "Printsetup", ""}, EndeProj{Proj, "EndeProj", ""};
    ui::Menu rech_b{*this, "rech_b", ""}, logphDia{*this, "logphDia", ""};

private:
    // The first-start set-up of the load; false when the design style's pictures could not be loaded.
    bool Einrichten();
    // The design styles 1 to 5: background pictures, flat panels, caption colours and fonts; false at the
    // first picture that cannot be loaded.
    bool Designstil(std::int16_t design);
    void Ausgaenge_binden();
    // The commands of the buttons, menus and keys, and the help window.
    void Befehle_binden();
    void Hilfe_zeigen();
    void kWstunden_KeyPress(int& KeyAscii);
    // The project entries of the menu.
    void Projekte_binden();
    void ProjLad_Click();
    // The project name and description of the fields become the project's head before a save.
    void Projektkopf_uebernehmen();
    // The start of a save, of a project or of the working state at O.K.: the typed values taken, and no input the
    // file would not give back (a message names them).
    bool Speichern_pruefen(project::Ablage ablage = project::Ablage::Projekt);
    // A box whose typed text a rule or a pick takes: whether it holds such a text, when it was typed, its text, and
    // how it is taken (false when it was refused) or put back after a rule of another box wrote it.
    struct Getippte_Box {
        const plant::Feld* feld;  // the plant's field the box shows
        std::function<bool()> getippt;
        std::function<unsigned long long()> reihenfolge;
        std::function<std::string()> text;
        std::function<void(const std::string&)> wieder_einsetzen;
        std::function<bool()> nehmen;
        std::function<bool()> zurueckhalten;  // a number box holds a text its row refuses
    };
    std::deque<Getippte_Box> getippte_boxen_;
    template <class Box>
    void Enter_Regel_binden(Box& box, std::function<void(int&)> regel);
    template <class Box>
    void Enter_pruefen_binden(Box& box, plant::Ort feld);
    template <class Box>
    Getippte_Box& Getippt_binden(Box& box, const plant::Feld& feld, std::function<bool()> nehmen,
                                 std::function<bool()> zurueckhalten);
    // What the box's own row refuses in a field's box as the form shows it (simulation::Bereich_pruefen).
    std::vector<simulation::Eingabefehler> Bereich_pruefen(plant::Ort feld) const;
    bool Enter_ablehnen(plant::Ort feld);
    // The pick a list's typed text makes, or its refusal with a message naming the field and the text.
    bool Listeneintrag_nehmen(ui::ComboBox& liste, const plant::Feld& feld);
    bool Getippte_Liste(const plant::Feld& feld) const;  // a list of entries with a typed text not taken yet
    // A box holds a text typed and not taken yet that is not the text of the last complete run: a change of the
    // inputs, which the next command takes.
    bool Getippt_geaendert() const;
    std::vector<const plant::Feld*> eintragslisten_;
    // Every change of a control bound to the plant shows or hides the verdict again (Urteil_zeigen).
    void Urteil_nachfuehren_binden();
    bool geladen_ = false;      // the load ran to its end
    bool ende_laeuft_ = false;  // Ende_Sim has begun
    // The energy data file as the start left it, which cancel leaves as it was.
    rules::Energiedatei_Stand energk_beim_Start_;

    bool zeigt_ = false;             // Anlage_zeigen is putting the plant into the controls
    plant::Anlage gezeigt_;          // the plant as Anlage_zeigen last showed it
    void Listen_zeigen();
    void Zustaende_zeigen();
    void Beschriftungen_zeigen();
    // The configuration rules bound to the events of the controls.
    void Regeln_binden();
    // Says once what the condenser's rules changed besides the condensing temperature since the plant was `vorher`.
    void Weitere_Boxen_sagen(const plant::Anlage& vorher);
    // The text each box held when the form last showed the plant in it while nothing typed stood there, or when Enter
    // (or a command) last took its value: the value the box shows, which typing does not change.
    std::map<const ui::Control*, std::string> genommen_;
    // Enter in a box with `text`, the value it shows: its rule does not run, so that retyping what a box shows
    // changes no other box.
    bool Wie_gezeigt(const ui::Control& box, const std::string& text, int KeyAscii) const;
    // The pick of a plant type: its rule, and the seasonal figure it names.
    void Anlagentyp_waehlen();
    // Kreis_Rech without the check of the boxes, for a plant already checked for a command, or for a rule.
    bool Punkt_rechnen(std::int16_t modus, refrigerant::Kreislauf* kreis = nullptr,
                       simulation::Umfang umfang = simulation::Umfang::Befehl);
    // The boxes as their rows in the field table describe them: every number box refuses at Enter what its own row
    // refuses, before any rule of its own runs; every list that takes only its entries takes a typed one as its
    // pick (Eintragsliste).
    void Zeilen_binden();

    // The plant the results shown were calculated from; none until a calculation ran to its end. The results belong
    // to the plant shown while every field the calculation reads is the same (plant::Gleiche_Rechnung).
    std::optional<plant::Anlage> rechenstand_;
    // After a call of the calculation: what it left is shown, and the inputs are remembered when a run reached
    // its results, or forgotten when a design point took their place or a calculation stopped.
    void Rechnung_beginnt();
    bool Nach_Rechnung(bool rechnung);
    void Felder_zeigen();
    void Rechnung_zeigen();
    // The results grid's columns fitted to their texts, and the results panel to the grid.
    void Raster_einpassen();
    void Ergebnis_ueberschrieben();

    // The design: places, sizes, fonts, colours and values of every part of the window.
    void Seitenentwurf();
    void Projektfelder_entwerfen();
    void Anlagenfelder_entwerfen();
    void Verfluessiger_entwerfen();
    void Verdampfer_entwerfen();
    void Kreislauf_entwerfen();
    void Ergebnisse_entwerfen();
    void Zweite_Seite_entwerfen();
    void Heizseite_entwerfen();
    void Seitenspalte_entwerfen();

    // The caption step of the language set-up: captions, menus, window caption and pictures; then the labels
    // of the heating page, which follow the lists.
    void Captions_setzen();
    void Heizseite_Captions();
    void Listen_fuellen();

    // The tool tips and the status-line hints of the fields.
    void Tipps_binden();

    void VScroll1_Change();
    void VScroll1_KeyDown(int& KeyCode, int Shift);
    void SSTab1_Click();
};

// The program's input form.
ui::FormSlot<Projektdaten>& ProjektdatenForm();

// Plugs the windows into one another: the start form shows the input form (the last step of the start-up and the
// start screen's calculation button), the print settings' logo button shows the project dialog, and the diagram
// and the results viewer print through the print settings dialog and the printed page head.
void Eingabeform_anmelden();

}  // namespace inputform
