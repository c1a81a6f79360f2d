// The design of the input form: places, sizes, fonts, colours and the values the fields hold before
// anything is read into them.
#include "form_layout.h"
#include "projektdaten.h"

namespace inputform {


using namespace inputform;

namespace {

constexpr ui::Color kHellgrau = 0xC0C0C0;
constexpr ui::Color kHellgelb = 0xC0FFFF;
constexpr ui::Color kHellrot = 0xC0C0FF;
constexpr ui::Color kGrau = 0x808080;
constexpr ui::Color kGruen = 0x008000;

const ui::FontSpec kFormSchrift{"MS Sans Serif", 8.25, true};

void Gross(ui::Control& c) {
    c.SetFontSize(9.75);
    c.SetFontBold(true);
}

// A check box with its caption label to the right of it.
void Haken(ui::CheckBox& box, ui::Label& beschriftung, double left, double top, double width) {
    box.Move(left, top + 30, 255, 255);
    Beschriftung(beschriftung, left + 300, top, width - 300);
}

}  // namespace

void Projektdaten::Seitenentwurf() {
    Move(0, 0, 15300, 12615);
    SetBackColor(kHellgrau);
    SetFont(kFormSchrift);
    SetTitleButtons(false, false);

    AssitPN.Move(9450, 12420, 1875, 600);
    AssitPN.SetBackColor(kHellgelb);
    AssitPN.SetAutoSize(true);
    AssitPN.SetVisible(false);
    AssitLabel.Move(60, 60, 1755, 480);
    AssitLabel.SetBackStyle(ui::vbTransparent);
    AssitLabel.SetWordWrap(true);

    SSTab1.Move(0, 0, 12225, 315);
    ssPN.Move(15000, 11280, 12195, 7695);
    ssPN.SetVisible(false);
    SSPanel1.Move(1800, 12420, 12225, 1935);
    Frame3D1.Move(-600, -1230, 12225, 20300);
    VScroll1.Move(12210, 0, 255, 11175);
    VScroll1.SetMin(0);
    VScroll1.SetMax(15);
    VScroll1.SetSmallChange(1);
    VScroll1.SetLargeChange(1);
    Frame3D4.Move(12450, 0, 2835, 11115);

    Panel3D8.Move(840, 180, 10215, 2055);
    Panel3D3.Move(840, 2340, 6255, 6855);
    Panel3D4.Move(7200, 2340, 3855, 2835);
    SSPanel2.Move(7200, 5280, 3855, 3915);
    Pn45.Move(840, 9360, 10215, 4275);
    Pn45.SetBackColor(kHellrot);
    Pn44.Move(3060, 13980, 5475, 6045);
    Pn44.SetBackColor(draw::vbActiveTitleBar);
    Pn43.Move(10620, 14130, 1455, 1395);
    Pn43.SetAutoSize(true);
    Pn43.SetBorderStyle(0);
    Pn47.Move(1260, 16950, 810, 600);
    Pn47.SetBorderStyle(0);

    Projektfelder_entwerfen();
    Anlagenfelder_entwerfen();
    Verfluessiger_entwerfen();
    Verdampfer_entwerfen();
    Kreislauf_entwerfen();
    Ergebnisse_entwerfen();
    Zweite_Seite_entwerfen();
    Heizseite_entwerfen();
    Seitenspalte_entwerfen();

    // The tab strip, the scroll bar and the side column stand in front of the scrolled pages.
    for (ui::Control* vorn : {static_cast<ui::Control*>(&SSTab1), static_cast<ui::Control*>(&VScroll1),
                              static_cast<ui::Control*>(&Frame3D4)})
        vorn->ZOrder(0);
}

void Projektdaten::Projektfelder_entwerfen() {
    Beschriftung(Label1, 120, 150, 2400);
    Feld(ProjektNam, 2600, 150, 7455);
    Beschriftung(Label13, 120, 540, 2400);
    Feld(ProBeschr, 2600, 540, 7455);
    Beschriftung(WRGEinsp[11], 120, 930, 4000);
    WRGEinsp[11].SetFontUnderline(true);
    Beschriftung(WRGEinsp[9], 120, 1260, 2400);
    Feld(Str_Hnr, 2600, 1260, 7455);
    Beschriftung(WRGEinsp[10], 120, 1620, 2400);
    Feld(PLZ_ort, 2600, 1620, 7455);
}

void Projektdaten::Anlagenfelder_entwerfen() {
    // Refrigerant, capacity, plant type, ranges and energy price: caption on the left, field on the right.
    // The plant types are long: their field spans the panel below its caption.
    constexpr double L = 120, LB = 2640, F = 2820, FB = 3315, FZ = 1400, Z = 390;
    Beschriftung(Label31, L, 150, LB);
    Feld(KaelteM, F, 150, FZ);
    Beschriftung(Label4, L, 540, LB);
    Gross(Label4);
    Zahlenfeld(Q0, F, 540, FZ);
    Beschriftung(WRGEinsp[12], L, 930, LB);
    Feld(Rechart_combo, L, 1230, F + FB - L);
    double top = 1230 + Z;
    Beschriftung(Label18, L, top, LB);
    Feld(Tempbereich, F, top, FB);
    top += Z;
    Beschriftung(WRGEinsp[3], L, top, LB);
    Feld(AnwendBereich, F, top, FB);
    top += Z;
    Beschriftung(WRGEinsp[4], L, top, LB);
    Feld(Zus_Bez, F, top, FB);
    top += Z + 90;
    Beschriftung(Label22, L, top, LB);
    Zahlenfeld(EnergKost, F, top, FZ);
    Beschriftung(Label_t[9], F + FZ + 90, top, 1800);
    top += Z;
    Beschriftung(Label24, L, top, LB);
    Zahlenfeld(Spezco2emission, F, top, FZ);
    Beschriftung(Label_t[10], F + FZ + 90, top, 1800);
    top += Z;
    Zahlenfeld(kWstunden, F, top, FZ);
    Gross(kWstunden);
    kWstunden.SetHeight(360);
    Beschriftung(kWsanz, F + FZ + 90, top + 30, 1800);

    // The calculate buttons, the first three framed in a row.
    top += 540;
    Shape1.Move(90, top - 60, 3810, 615);
    ui::ArrangePictureButton(Rechbutt, Rechbutt_l, 150, top);
    Command3D6.Move(2640, top, 555, 495);
    Command3D1.Move(3270, top, 555, 495);
    Picture9.Move(5580, top, 555, 495);
    copy_butt.Move(4230, top, 555, 495);
    kWh_butt.Move(4905, top, 555, 495);
    for (ui::PictureButton* knopf : {&Command3D6, &Command3D1, &Picture9, &copy_butt, &kWh_butt}) knopf->SetBorderStyle(0);
    copy_butt.SetVisible(false);
    kWh_butt.SetVisible(false);

    // The result strip: its first row shows, its second lies below the strip's height.
    Panel3D5.Move(90, 5550, 6045, 825);
    Beschriftung(WRGEinsp[1], 60, 30, 1980);
    Ergebnisfeld(BetrKo, 60, 390, 1200);
    Gross(BetrKo);
    Beschriftung(Label_t[2], 1290, 390, 720);
    Beschriftung(WRGEinsp[2], 2100, 30, 1980);
    Ergebnisfeld(co2consum, 2100, 390, 1200);
    Beschriftung(Label_t[4], 3330, 390, 720);
    Beschriftung(Label42, 4140, 30, 1845);
    Ergebnisfeld(LeistZ, 4140, 390, 1200);
    Beschriftung(WRGEinsp[0], 60, 840, 1980);
    Ergebnisfeld(WRGspar, 60, 1200, 1200);
    Beschriftung(Label_t[3], 1290, 1200, 720);
    Ergebnisfeld(WRgCO2, 2100, 1200, 1200);
    Beschriftung(Label_t[5], 3330, 1200, 720);
    Ergebnisfeld(Kaelte_P, 4140, 1200, 1200);
    Beschriftung(Label_t[6], 5370, 1200, 645);
    Label_t[4].SetCaption("t/a");
    Label_t[5].SetCaption("t/a");
    Label_t[6].SetCaption("/kWh");

    Label30.Move(90, 6480, 6075, 285);
    Label30.SetAlignment(ui::vbCenter);
    Label30.SetBackStyle(ui::vbTransparent);

    // Funding-programme data: the long captions above their fields; the operating points' caption names the
    // plant type, on two lines.
    Beschriftung(WRGEinsp[5], 120, 150, 3615);
    Zahlenfeld(WartungI, 120, 450, 1215);
    WRGEinsp[6].Move(120, 840, 3615, 435);
    WRGEinsp[6].SetBackStyle(ui::vbTransparent);
    WRGEinsp[6].SetWordWrap(true);
    Feld(Fullzustand, 120, 1320, 3615);
    Beschriftung(WRGEinsp[7], 120, 1740, 2460);
    Feld(Leitungsdimension, 2640, 1740, 1095);
    Beschriftung(WRGEinsp[8], 120, 2160, 2460);
    Feld(WaermeD, 2640, 2160, 1095);
    WRGEinsp[8].SetVisible(false);
    WaermeD.SetVisible(false);

    // Compressor: each caption above its field.
    Beschriftung(Label28, 120, 90, 3615);
    Feld(Anlagenart_Combo, 120, 390, 3615);
    Haken(ECO_OPT, ECO_OPT_l, 120, 810, 1800);
    Haken(Check3D1, Check3D1_l, 1980, 810, 1755);
    Check3D1.SetVisible(false);
    Check3D1_l.SetVisible(false);
    Beschriftung(Label33, 120, 1230, 3615);
    Feld(Verdichterbauart, 120, 1530, 3615);
    Feld(verdichter_typ, 120, 1980, 3615);
    Beschriftung(Label34, 120, 2430, 3615);
    Feld(RGart, 120, 2730, 3615);
}

void Projektdaten::Verfluessiger_entwerfen() {
    // Two columns of caption and field, the rows 480 twips apart so that a long caption can take two lines. The
    // winter control's entries are long: its field reaches into the second column, in the row where that column
    // has no caption.
    constexpr double L1 = 120, LB1 = 3600, F1 = 3780, FB1 = 1200;
    constexpr double L2 = 5040, LB2 = 2595, F2 = 7695, FB2 = 1650;
    constexpr double Z1 = 720, Z2 = 1200, Z3 = 1680, Z4 = 2160, Z5 = 2640, Z6 = 3120;
    Beschriftung(Label38, L1, 180, 2500);
    Feld(Vfl_typ, 2700, 180, 4200);
    Leistbutt.Move(7200, 90, 555, 495);
    Druck_butt.Move(7875, 90, 555, 495);
    for (ui::PictureButton* knopf : {&Leistbutt, &Druck_butt}) knopf->SetBorderStyle(0);
    Druck_butt.SetVisible(false);

    Beschriftung(Label8, L1, Z1, LB1);
    Feld(VFlsize, F1, Z1, FB1);
    Beschriftung_zweizeilig(Label50, L1, Z2, LB1);
    Feld(dtVerfl, F1, Z2, FB1);
    Beschriftung(Label6, L1, Z3, LB1);
    Zahlenfeld(Tc, F1, Z3, FB1);
    Beschriftung_zweizeilig(Label35, L1, Z4, LB1);
    Feld(WinterRGart, F1, Z4, 2160);
    Beschriftung(P_GK, L1, Z5, LB1);
    Zahlenfeld(P_gasK, F1, Z5, FB1);
    Haken(ParaL_Check, Paral_lab, L1, Z6, LB1);
    for (ui::Control* c : {static_cast<ui::Control*>(&P_GK), static_cast<ui::Control*>(&P_gasK),
                           static_cast<ui::Control*>(&ParaL_Check), static_cast<ui::Control*>(&Paral_lab)})
        c->SetVisible(false);

    Beschriftung(Label9, L2, Z1, LB2);
    Feld(tambient, F2, Z1, 1100);
    Beschriftung(Label_t[0], F2 + 1160, Z1, 480);
    Beschriftung(Label63, L2, Z2, LB2);
    Feld(RGartL, F2, Z2, 2400);
    Beschriftung_zweizeilig(Label40, L2, Z3, LB2);
    Zahlenfeld(Lueftcap, F2, Z3, FB2);
    Feld(VERFL_Eff_combo, F2, Z4, 800);
    VERFL_Eff_combo.SetText("A");
    Picture4.Move(F2 + 900, Z4 - 30, 750, 375);
    Picture4.SetBorderStyle(0);
    Beschriftung_zweizeilig(Label44, L2, Z5, LB2);
    Feld(t_K_wasser, F2, Z5, 1100);
    Beschriftung(Label_t[1], F2 + 1160, Z5, 480);
    for (ui::Label* l : {&Label_t[0], &Label_t[1]}) l->SetCaption("°C");

    // The ambient level lies below the panel's foot.
    Feld(AmbientT, L1, 4500, FB1);
}

void Projektdaten::Verdampfer_entwerfen() {
    constexpr double L = 120, LB = 4100, F = 4260, FB = 1095;
    Beschriftung(Label7, L, 150, LB);
    Feld(vdsize, F, 150, FB);
    Beschriftung(Label43, L, 540, LB);
    Zahlenfeld(LueftcapVerDa, F, 540, FB);
    Feld(VERDA_Eff_combo, F, 930, 800);
    VERDA_Eff_combo.SetText("B");
    Picture8.Move(F - 840, 900, 750, 375);
    Picture8.SetBorderStyle(0);
    Beschriftung(Label46, L, 1320, LB);
    Feld(Lamm_AB_combo, F, 1320, FB);
    Lamm_AB_combo.SetText("7");
    Beschriftung(t_Nutz_lab, L, 1710, LB);
    Zahlenfeld(t_nutz, F, 1710, FB);
    Beschriftung(Label12, L, 2100, LB);
    Feld(DT_v_combo, F, 2100, FB);

    Picture10.Move(L, 2520, 5235, 375);
    Picture10.SetBorderStyle(0);
    Dir_opt.Move(60, 45, 2500, 285);
    Indir_opt.Move(2640, 45, 2500, 285);
    for (ui::OptionButton* o : {&Dir_opt, &Indir_opt}) o->SetFontSize(9.75);
    Dir_opt.SetValue(true);

    Beschriftung(Label5, L, 3000, LB);
    Gross(Label5);
    Zahlenfeld(t0, F, 3000, FB);

    Picture5.Move(L, 3420, 5235, 375);
    Picture5.SetBorderStyle(0);
    ConstOpt.Move(30, 45, 2600, 285);
    Gleitopt.Move(2630, 45, 2600, 285);
    ConstOpt.SetValue(true);

    // The defrost kinds in two columns.
    PNRG.Move(L, 3900, 5235, 1980);
    double top = 150;
    for (auto [links, rechts] : {std::pair{&ELABTau, &Umluft_Abt}, std::pair{&HeissGAbt, &KaltGAbt},
                                 std::pair{&WSoleAbt, &ohneAbt}}) {
        links->Move(120, top, 2450, 315);
        rechts->Move(2640, top, 2450, 315);
        top += 600;
    }
    ELABTau.SetValue(true);
}

void Projektdaten::Kreislauf_entwerfen() {
    // The liquid line from the condenser down through the expansion valve into the evaporator, the suction
    // line from the evaporator to the compressor and the pressure line up into the condenser.
    const auto linie = [](ui::Line& l, double x1, double y1, double x2, double y2, int breite) {
        l.SetPoints(x1, y1, x2, y2);
        l.SetBorderWidth(breite);
    };
    linie(Line2, 480, 11500, 840, 11500, 6);
    linie(Line4, 480, 11500, 480, 16500, 6);
    Shape6.Move(330, 16500, 300, 300);
    linie(Line12, 480, 16800, 480, 17250, 6);
    linie(Line39, 480, 17250, 1260, 17250, 1);
    linie(Line38, 2070, 17250, 3060, 17250, 1);
    linie(Line15, 8535, 14800, 10620, 14800, 6);
    linie(Line37, 9600, 14800, 9600, 17580, 1);
    linie(Line7, 11340, 14130, 11340, 13635, 1);

    Beschriftung(Label36, 210, 17550, 2700);
    Feld(Combo1, 210, 17850, 2700);
    Beschriftung(tslPN, 8650, 17550, 3450);
    Ergebnisfeld(tSLeit, 10650, 17880, 1000);
}

void Projektdaten::Ergebnisse_entwerfen() {
    RechPN2.Move(3800, 3000, 7185, 7400);
    RechPN2.SetVisible(false);
    ERG_Spread.Move(300, 240, 5115, 3735);
    MEPS_OK_Label.Move(300, 4050, 5115, 375);
    MEPS_OK_Label.SetBorderStyle(ui::vbFixedSingle);
    MEPS_OK_Label.SetAlignment(ui::vbCenter);
    Label2.Move(300, 4500, 6600, 1320);
    Label2.SetWordWrap(true);
    Label2.SetAutoSize(true);
    Label2.SetBackStyle(ui::vbTransparent);
    // The grid grows to its columns' width when it is filled: the viewer and print buttons stand beside the
    // verdict below it, the close button in the panel's top right corner, a cross.
    Command3D7.Move(5550, 4000, 555, 495);
    mPributt.Move(6210, 4000, 555, 495);
    for (ui::PictureButton* knopf : {&Command3D7, &mPributt}) knopf->SetBorderStyle(0);
    Picture7.Move(6765, 60, 315, 315);
    Picture7.Canvas().SetDrawWidth(2);
    Picture7.Canvas().Line(75, 75, 225, 225);
    Picture7.Canvas().Line(225, 75, 75, 225);
    // The MEPS scale: the method's name above it follows the achieved value's line; the values stand in the white
    // band between the two strips of the bar, the minimum's marker in the lower strip with its name below.
    Label45.Move(90, 5670, 1400, 255);
    Label45.SetAlignment(ui::vbCenter);
    Label45.SetBackStyle(ui::vbTransparent);
    Picture3.Move(90, 5910, 6945, 1350);
    Picture3.SetBorderStyle(0);
    Line3.SetPoints(0, 300, 0, 1320);
    Line_M.SetPoints(0, 780, 0, 1080);
    for (ui::Line* l : {&Line3, &Line_M}) l->SetBorderWidth(4);
    act_meps.Move(0, 60, 900, 240);
    MEPS.Move(0, 1140, 900, 210);
    MEPS.SetCaption("MEPS");
    for (ui::Label* l : {&MEPS_label_l, &MEPS_label_m, &MEPS_label, &MEPS_label_r}) {
        l->Move(0, 540, 900, 240);
        l->SetAutoSize(true);
    }
    for (ui::Label* l : {&act_meps, &MEPS_label_l, &MEPS_label_m, &MEPS_label, &MEPS_label_r, &MEPS})
        l->SetBackStyle(ui::vbTransparent);
    for (ui::Label* l : {&act_meps, &MEPS}) l->SetAlignment(ui::vbCenter);

    RechKern_BackPN.Move(2800, 7400, 6675, 1275);
    RechKern_BackPN.SetVisible(false);
    Beschriftung(Label64, 120, 120, 6435);
    Picture6.Move(120, 600, 6435, 375);
    Picture6.SetBackColor(kGrau);
    Picture6.SetBorderStyle(0);
    Shape2.Move(0, 0, 0, 375);
    Shape2.SetFillStyle(ui::vbFSSolid);
    Shape2.SetFillColor(kGruen);
    Shape2.SetBorderColor(kGruen);
}

void Projektdaten::Zweite_Seite_entwerfen() {
    Panel3D7.Move(150, 150, 4395, 1575);
    Beschriftung(Label37, 120, 90, 4155);
    Zahlenfeld(PumpCap, 120, 390, 1300);
    Beschriftung(Label39, 120, 780, 4155);
    Feld(RGartP, 120, 1080, 4155);

    FreeCPN.Move(4650, 150, 7335, 1575);
    Haken(FreeC_Check, FreeCoolLab, 120, 150, 6900);
    Beschriftung(FreeC_dt_Label, 120, 600, 5400);
    Zahlenfeld(dt_freeC, 5640, 600, 1500);
    Beschriftung(Pel_freecool_label, 120, 1050, 5400);
    Zahlenfeld(Pel_freeCool, 5640, 1050, 1500);

    // The heat-recovery panel lies below the page's height.
    WRGPN.Move(3390, 5070, 4395, 3015);
    Beschriftung(Label52, 120, 90, 1500);
    Line13.SetPoints(120, 420, 4275, 420);
    // Each use of the recovered heat: its switch, then a temperature and a quantity with their units.
    const auto nutzung = [](ui::CheckBox& schalter, ui::Label& beschriftung, double top, ui::TextBox& temperatur,
                            ui::Label& grad, ui::TextBox& menge, ui::Label& einheit) {
        Haken(schalter, beschriftung, 120, top, 4155);
        Zahlenfeld(temperatur, 420, top + 390, 1000);
        Beschriftung(grad, 1470, top + 390, 600);
        Zahlenfeld(menge, 2160, top + 390, 1000);
        Beschriftung(einheit, 3210, top + 390, 1100);
    };
    nutzung(WaterCheck, WaterCheck_l, 570, T_enth, Label53, M_enth, Label54);
    nutzung(HeizCheck, HeizCheck_l, 1500, T_heat, Label55, Q_heat, Label56);
    DtailsWRG.Move(3720, 2400, 555, 495);
    DtailsWRG.SetBorderStyle(0);
}

void Projektdaten::Heizseite_entwerfen() {
    double top = 120;
    const auto zeile = [&top](ui::Label& beschriftung, ui::Control* feld) {
        Beschriftung(beschriftung, 120, top, 5200);
        if (feld) Feld(*feld, 5400, top, 1500);
        top += 390;
    };
    zeile(Label1_1, nullptr);
    zeile(Label2_1, &tWasser);
    zeile(Label3_1, &dt_WTenth);
    zeile(label4_1, nullptr);
    zeile(Label16_1, &Qheiz);
    zeile(Label18_1, &T_vorl);
    zeile(Label19_1, &DT_verfl);
    zeile(Label24_1, &Combo3_1);
    zeile(Label22_1, &WirkGK);
    zeile(Label23_1, &Verlust);
    zeile(Label5_1, nullptr);
    zeile(Label6_1, &Text11);
    zeile(Label7_1, &Text12);
    zeile(Label8_1, &Text13);
    zeile(Label9_1, &Text14);
    for (ui::TextBox* t : {&tWasser, &dt_WTenth, &Qheiz, &T_vorl, &DT_verfl, &WirkGK, &Verlust, &Text11, &Text12,
                           &Text13, &Text14})
        t->SetAlignment(ui::vbRightJustify);
    Feld(Combo1_1, 7200, 120, 2000);
    Feld(Combo2_1, 7200, 510, 2000);
    Picture2.Move(9800, 120, 2235, 7455);
    Picture2.SetBorderStyle(0);
    ui::ArrangePictureButton(WRGspeich, WRGspeich_l, 7200, 6900);
}

void Projektdaten::Seitenspalte_entwerfen() {
    ui::ArrangePictureButton(Unterkbutt, Unterkbutt_l, 180, 120);
    ui::ArrangePictureButton(CityEdit, CityEdit_l, 180, 720);
    Beschriftung(Label_t[7], 180, 1320, 2415);
    Beschriftung(Label_t[8], 180, 1650, 2415);
    Haken(Check3D2, Check3D2_l, 180, 1980, 2415);
    for (ui::Control* c : {static_cast<ui::Control*>(&Unterkbutt), static_cast<ui::Control*>(&CityEdit),
                           static_cast<ui::Control*>(&Label_t[7]), static_cast<ui::Control*>(&Label_t[8]),
                           static_cast<ui::Control*>(&Check3D2), static_cast<ui::Control*>(&Check3D2_l)})
        c->SetVisible(false);

    // The seven visible buttons; the placement rules keep them at these distances from the window's foot.
    double abstand = 5000;
    for (auto [knopf, beschriftung] :
         {std::pair{&DiaG, &DiaG_l}, std::pair{&Profilbutt, &Profilbutt_l}, std::pair{&Command3D4, &Command3D4_l},
          std::pair{&Printbutt, &Printbutt_l}, std::pair{&Command3D3, &Command3D3_l},
          std::pair{&Command3D2, &Command3D2_l}, std::pair{&Abbrechen, &Abbrechen_l}}) {
        ui::ArrangePictureButton(*knopf, *beschriftung, 180, 12615 - abstand);
        abstand -= 550;
    }
    Gross(Abbrechen_l);
}

}  // namespace inputform
