// The design styles 1 to 5 of the input form: background pictures, flat panels and the look of the captions.
#include <vector>

#include "projektdaten.h"
#include "shell/data_folder_start.h"
#include "shell/forms/data_picture.h"
#include "shell/settings.h"

namespace inputform {

namespace {

constexpr ui::Color kBlau = 0xFF0000;
constexpr ui::Color kWeiss = 0xFFFFFF;
constexpr ui::Color kSchwarz = 0x000000;

}  // namespace

bool Projektdaten::Designstil(std::int16_t design) {
    // The five pictures in the order they are opened; the first one that cannot be loaded is named and ends the
    // form's load.
    Pn44.SetBackColor(kBlau);
    const std::pair<const char*, std::vector<ui::PictureContainer*>> bilder[] = {
        {"QZ_Bk011.jpg", {&Frame3D1}},
        {"QZ_Bk042.jpg", {&RechPN2, &RechKern_BackPN, &Pn44}},
        {"QZ_Bk00.jpg", {&Frame3D4}},
        {"QZ_Back01.jpg",
         {&Panel3D8, &Panel3D3, &Panel3D4, &Panel3D5, &Panel3D7, &SSPanel2, &SSPanel1, &ssPN, &WRGPN, &FreeCPN}},
        {"QZ_Back_R.jpg", {&Pn45}},
    };
    for (const auto& [datei, panels] : bilder)
        for (ui::PictureContainer* panel : panels)
            if (!shell::Hintergrundbild(*panel, datei)) {
                shell::Datei_fehlt_melden(datei);
                return false;
            }
    // A window drawn wider than its pages shows their background beside them.
    shell::Hintergrundbild(*this, "QZ_Bk011.jpg");

    for (ui::Panel* panel : {&Frame3D1, &Pn45, &Pn44, &Panel3D8, &Panel3D3, &Panel3D4, &Panel3D5, &Panel3D7, &RechPN2,
                             &Frame3D4, &SSPanel2, &RechKern_BackPN, &SSPanel1, &ssPN, &WRGPN, &FreeCPN})
        panel->SetAppearance(ui::vbFlat);

    std::vector<ui::Control*> captions = {
        &WRGspeich_l, &Rechbutt_l,  &P_GK,        &Check3D2_l,  &DiaG_l,      &CityEdit_l,    &Profilbutt_l,
        &Unterkbutt_l, &Command3D4_l, &Printbutt_l, &Command3D3_l, &Command3D2_l, &Abbrechen_l,  &ECO_OPT_l,
        &Check3D1_l,  &kWsanz,      &tslPN,       &FreeCoolLab, &FreeC_dt_Label, &Pel_freecool_label,
        &WaterCheck_l, &HeizCheck_l, &Label1,     &Label4,      &Label5,      &Label6,        &Label7,
        &Label8,      &Label9,      &Label12,     &Label13,     &Label18,     &Label22,       &Label24,
        &Label28,     &Label31,     &Label33,     &Label34,     &Label35,     &Label36,       &Label37,
        &Label38,     &Label39,     &Label40,     &Label42,     &Label43,     &Label44,       &Label46,
        &Label50,     &Label52,     &Label53,     &Label54,     &Label55,     &Label56,       &Label63,
        &Label64,     &t_Nutz_lab,  &Paral_lab,   &Label2_1,    &Label3_1,    &Label6_1,      &Label7_1,
        &Label8_1,    &Label9_1,    &Label16_1,   &Label18_1,   &Label19_1,   &Label22_1,     &Label24_1};
    for (ui::Label& l : Label_t) captions.push_back(&l);
    for (ui::Label& l : WRGEinsp) captions.push_back(&l);
    for (ui::Control* c : captions) c->SetForeColor(kWeiss);
    for (ui::Control* c : {&Label5, &Label7, &Label12, &t_Nutz_lab, &Label46, &Label43, &Label64})
        c->SetForeColor(kSchwarz);

    // The option buttons keep their colour but take the captions' font.
    for (ui::Control* c : {&ConstOpt, &Gleitopt, &ELABTau, &Umluft_Abt, &HeissGAbt, &KaltGAbt, &WSoleAbt, &ohneAbt})
        captions.push_back(c);
    const double groesse = shell::Design_Schriftgroesse();
    for (ui::Control* c : captions) {
        c->SetFontBold(design != 2 && design != 3);
        if (groesse > 0) c->SetFontSize(groesse);
    }
    return true;
}

}  // namespace inputform
