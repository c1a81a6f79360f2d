// The input form's window caption, menu texts, captions and button pictures in the user's language. The captions
// that follow the plant (the condenser's, the evaporator side's, the cooling water's, the funding operating
// point's) the form sets when it shows the plant.
#include <string>
#include <utility>

#include "platform/runtime/text_functions.h"
#include "shell/fixed_texts.h"
#include "shell/forms/data_picture.h"
#include "platform/runtime/msgbox.h"
#include "projektdaten.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/settings.h"
#include "simulation/box_names.h"

namespace inputform {

using rt::Upper;
using shell::Caption_Texte;
using shell::Datenbild;
using shell::Deutsch_oder_Englisch;
using shell::kparam;
using shell::prog;
using shell::texte;

namespace {

// The articles that join the menu texts and the window caption in the Romance languages; empty for
// every other language, which uses the fixed texts.
struct Sprachfuegung {
    // Article put between the verb and the project word in the delete and load menu texts.
    std::string artikel;     // "une" / "un"
    // Preposition put between the calculation word and the energy-demand word in the window
    // caption.
    std::string praeposition;  // "de" / "del" / "di"
    // Joins the energy-demand word to the emission word in the window caption; it carries its own
    // leading and trailing spaces, so the caller adds none around it.
    std::string simulation;  // " - Simulacion " / " - Simulatione "
};

// Expects the language code already in upper case. FRA, ESP, POR and ITA get filled wordings, with
// ESP and POR sharing one. Any other code gets three empty strings, which the caller reads as
// using the fixed texts.
Sprachfuegung Fuegung(const std::string& sprache) {
    if (sprache == "FRA") return {"une", "de", " - Simulacion "};
    if (sprache == "ESP" || sprache == "POR") return {"un", "del", " - Simulacion "};
    if (sprache == "ITA") return {"un", "di", " - Simulatione "};
    return {};
}

}  // namespace

// Sets the static captions, menu texts and button pictures from the shared caption texts, the
// program separator and the currency in the settings. It also writes t.Anwend_Cap back into the
// shared texts, so anything that reads that caption later gets this wording.
void Projektdaten::Captions_setzen() {
    // The reference is not const because the load-profile caption is written back further down.
    Caption_Texte& t = texte;
    const std::string& Trenn = prog.Trenn;
    const std::string& Waehrung = kparam.Waehrung;

    ConstOpt.SetCaption(t.ConstOpt_Cap);
    Gleitopt.SetCaption(t.Gleitopt_Cap);

    // Menus, window caption and the city button: worded by language.
    const std::string sprache = Upper(kparam.Sprache);
    // Upper makes the match case-blind, so "ita" and "ITA" pick the same wording.
    const Sprachfuegung f = Fuegung(sprache);
    // Only the article is tested, and every filled wording sets all three fields. For example,
    // "ESP" gives the load menu Laden_Cap + " un " + Projekt_Cap, and a window caption with " del
    // " before the energy word and " - Simulacion " after it.
    if (!f.artikel.empty()) {
        // The leading & makes the first letter of the delete word the accelerator key.
        PrLoesch.SetCaption("&" + t.Loeschen_Cap + " " + f.artikel + " " + t.Projekt_Cap);
        ProjLad.SetCaption(t.Laden_Cap + " " + f.artikel + " " + t.Projekt_Cap);
        // French joins the edit word and the city word with "des"; Spanish, Portuguese and Italian
        // put only a space between them.
        CityEdit_l.SetCaption(sprache == "FRA" ? t.Bearbeiten_Cap + " des " + t.AirCoCap_86
                                               : t.Bearbeiten_Cap + " " + t.AirCoCap_86);
        SetCaption(rt::Prog_Titel + " " + kparam.Prog_Version + " : " + t.Berechnung_Cap + " " + f.praeposition + " " +
                   t.Energiebedarf_Cap + f.simulation + t.Emission_Cap + " CO2");
    } else {
        // The other languages put the project word first and make the verb's first letter the
        // accelerator.
        PrLoesch.SetCaption("Projekt  &" + t.Loeschen_Cap);
        ProjLad.SetCaption("Projekt  &" + t.Laden_Cap);
        CityEdit_l.SetCaption(t.AirCoCap_86 + " " + t.Bearbeiten_Cap);
        // The version the start screen and every other window show.
        SetCaption("DOVO - Wendrasol-Software - Version " + kparam.Prog_Version);
    }

    Proj.SetCaption("& Projekt");
    ProjSpeich.SetCaption(t.Speichern_Cap);
    // The save-as text is the save word followed by the accelerator-marked "under" word.
    SpeichUnt.SetCaption(t.Speichern_Cap + " " + " &" + t.Unter_Cap);
    Printsetup.SetCaption("&" + t.Drucker_Cap);
    EndeProj.SetCaption("&" + t.Ende_Cap);
    rech_b.SetCaption("&" + t.Berechnung_Cap);
    logphDia.SetCaption("h,log p &" + t.Diagramm_Cap);

    // Button faces; a picture that cannot be read leaves the button as it was.
    const std::pair<ui::PictureContainer*, const char*> bilder[] = {
        {&DiaG, "diacap.bmp"},       {&Picture2, "BackG17.bmp"},   {&Pn47, "EvcapH.bmp"},
        {&CityEdit, "stcap.bmp"},    {&Profilbutt, "diacap.bmp"},  {&Rechbutt, "brcap.bmp"},
        {&Command3D1, "diacaps.bmp"}, {&Command3D7, "diacaps.bmp"}, {&Picture9, "diacaps.bmp"},
        {&Command3D6, "mICAP.bmp"},  {&copy_butt, "mSTCAP.bmp"},   {&WRGspeich, "pscap.bmp"},
        {&Abbrechen, "OKcap.bmp"},   {&Command3D2, "abcap.bmp"},   {&Command3D3, "hpcap.bmp"},
        {&Printbutt, "prcap.bmp"},   {&mPributt, "mprcap.bmp"},    {&Command3D4, "loghcap.bmp"},
        {&Unterkbutt, "stcap.bmp"},  {&Leistbutt, "brcaps.bmp"},   {&kWh_butt, "brcaps.bmp"},
        {&Druck_butt, "brcaps.bmp"}, {&DtailsWRG, "mstcap.bmp"}};
    // Each entry touches only its own container, so the order of the list does not matter and
    // several buttons can share one file.
    for (const auto& [knopf, datei] : bilder) Datenbild(*knopf, datei);

    // Project, plant and energy.
    Label1.SetCaption(t.Projekt_Cap + Trenn);
    // Trenn is the program-wide separator that ends most field captions; captions that carry a
    // bracketed unit end in ":" instead.
    Label13.SetCaption(t.Beschreibung_Cap + Trenn);
    Label4.SetCaption(t.Kaelteleistung_Cap + " /[" + t.Unit_kW + "]:");
    Label18.SetCaption(t.Tempb_Cap + Trenn);
    Label31.SetCaption(t.Kaeltemittel_Cap + Trenn);
    Label22.SetCaption(t.Energiepreis_Cap + Trenn);
    Label24.SetCaption(t.Emission_Cap + " CO2" + Trenn);
    // The cost unit labels follow the currency in the settings: a currency "EUR" gives "EUR/a"
    // here and "EUR/kWh" on the energy price.
    Label_t[2].SetCaption(Waehrung + "/a");
    Label_t[3].SetCaption(Waehrung + "/a");
    Label_t[9].SetCaption(Waehrung + "/kWh");
    Label_t[10].SetCaption("kg CO2/kWh");
    WRGEinsp[0].SetCaption(t.TalvCap_52 + " " + t.WRG_Cap + " " + ": ");
    WRGEinsp[1].SetCaption(t.Energiebedarf_Cap + Trenn);
    WRGEinsp[2].SetCaption(t.Emission_Cap + " CO2" + Trenn);
    // Stored in the shared texts, not only on the label, so later readers of Anwend_Cap see the
    // same German or English word. This line must stay before the caption that uses it.
    t.Anwend_Cap = Deutsch_oder_Englisch("Auslastungsprofil", "Load profile");
    WRGEinsp[3].SetCaption(t.Anwend_Cap + Trenn);
    WRGEinsp[4].SetCaption(Deutsch_oder_Englisch("Zusätzliche Information :", "Additional information :"));
    // The plant's site.
    WRGEinsp[9].SetCaption(Deutsch_oder_Englisch("Straße, Hausnummer :", "Street, number :"));
    // Indexes 9 to 12 hold the site fields. Indexes 5, 7 and 8 are set further down with the
    // funding data, and index 6 gets no caption here.
    WRGEinsp[10].SetCaption(Deutsch_oder_Englisch("PLZ, Ort :", "Postcode, town :"));
    WRGEinsp[11].SetCaption(Deutsch_oder_Englisch("Standort der Anlage:", "Location of the plant:"));
    WRGEinsp[12].SetCaption(t.Anlagen_Cap + " " + t.Typ_Cap + Trenn);
    Rechbutt_l.SetCaption(t.Berechnung_Cap);

    // Funding data, compressor and suction line.
    WRGEinsp[5].SetCaption("DOVO-" + t.Kaelteleistung_Cap + " /[" + t.Unit_kW + "]:");
    WRGEinsp[7].SetCaption(t.Anzahl_Cap + " " + t.Verdichter_Cap + Trenn);
    WRGEinsp[8].SetCaption(t.Daemm_Cap + Trenn);
    Label28.SetCaption(t.Typ_Cap + " " + t.Berechnung_Cap + Trenn);
    Label33.SetCaption(t.Verdichter_Cap + Trenn);
    Label34.SetCaption(t.TalvCap_46 + " " + t.Verdichter_Cap + Trenn);
    Check3D1_l.SetCaption(t.Waermetauscher_Cap + " " + t.Sauggas_Cap + " " + t.Fluessigkeit_Cap);
    Label36.SetCaption(t.ExpVentil_Cap + Trenn);
    tslPN.SetCaption(t.Temperatur_Cap + " " + t.Sauggas_Cap + " /[" + t.Unit_C + "]:");

    // Evaporator.
    Label5.SetCaption(t.Temperatur_Cap + " " + t.Verdampfung_Cap + " /[" + t.Unit_C + "]" + Trenn);
    Label7.SetCaption(t.Flaeche_Cap + "/" + t.Leistung_Cap + " :");
    t_Nutz_lab.SetCaption(t.Nutztemp_Cap + " " + t.Nutztemp2_Cap + " /[" + t.Unit_C + "]" + Trenn);
    // The two fan powers share their words: each caption says whose fans it is, as a message names the box.
    Label43.SetCaption(simulation::Boxname(&plant::Anlage::LueftcapVerDa) + " /[" + t.Unit_kW + "]:");
    Label46.SetCaption(t.Lamellen_Cap + " /[mm]" + Trenn);
    Dir_opt.SetCaption(t.Direkt_Cap);
    Indir_opt.SetCaption(t.Indirekt_Cap);
    ELABTau.SetCaption("El. " + t.Abtauung_Cap);
    HeissGAbt.SetCaption(t.HeissGAbt_Cap);
    KaltGAbt.SetCaption(t.KaltGAbt_Cap);
    // These three defrost options keep their German words in every language.
    Umluft_Abt.SetCaption("Umluft");
    WSoleAbt.SetCaption("Warm/Kaltsole");
    ohneAbt.SetCaption("ohne Abtauung");

    // Condenser.
    Label9.SetCaption(t.tamb_Cap + ": ");
    Label35.SetCaption(t.Temperatur_Cap + " " + t.Verfluessigung_Cap + " " + t.TalvCap_47 + Trenn);
    Label38.SetCaption(t.Typ_Cap + " " + t.Verfluessiger_Cap + " :");
    // Uses the same box name a message would give Lueftcap, so this caption and Label43's differ
    // only in whose fans they name.
    Label40.SetCaption(simulation::Boxname(&plant::Anlage::Lueftcap) + " /[" + t.Unit_kW + "]:");
    Label63.SetCaption(t.TalvCap_46 + " " + t.Luefter_Cap + Trenn);
    Paral_lab.SetCaption(t.ParaL_Cap);

    // Pumps, heat recovery and free cooling.
    Label37.SetCaption(t.Leistung_Cap + " " + t.Caption_300 + " " + t.SoleCapt_11 + " /[" + t.Unit_kW + "]:");
    Label39.SetCaption(t.TalvCap_46 + " " + t.Caption_300 + " " + t.SoleCapt_11 + Trenn);
    Label52.SetCaption(t.WRG_Cap);
    // Bare unit labels stand beside heat-recovery fields whose own captions carry no unit.
    Label53.SetCaption(t.Unit_C);
    Label55.SetCaption(t.Unit_C);
    Label54.SetCaption("l/" + t.AirCoCap_35);
    Label56.SetCaption(t.Unit_kW);
    HeizCheck_l.SetCaption(t.Leistung_Cap + " " + t.Verfluessiger_Cap + ": " + t.AirCoCap_115 + " / " + t.HXCapt_4);
    WaterCheck_l.SetCaption(t.Waermenutz_Cap + ": " + t.Enthitzung_Cap);
    FreeCoolLab.SetCaption(t.FreeCool_Cap);
    FreeC_dt_Label.SetCaption(t.TempDiff_Cap + " " + t.Waermetauscher_Cap + " /[" + t.Unit_K + "]" + Trenn);
    Pel_freecool_label.SetCaption(t.Leistung_Cap + " " + t.Luefter_Cap + " " + t.FreeCool_Cap + " /[" + t.Unit_kW + "]:");

    // The side column.
    DiaG_l.SetCaption(t.Diagramm_Cap);
    // Profilbutt_l, Printbutt_l, Command3D3_l, Command3D4_l and Unterkbutt_l are bound in
    // Befehle_binden to the same command as their picture buttons. Changing one of these captions
    // therefore relabels that shared action.
    Profilbutt_l.SetCaption(t.Profil_Cap);
    Command3D2_l.SetCaption(t.Abbruch_Cap);
    Command3D3_l.SetCaption(t.Hilfe_Cap);
    Printbutt_l.SetCaption(t.Drucken_Cap);
    Command3D4_l.SetCaption("h,log p - " + t.Diagramm_Cap);
    Unterkbutt_l.SetCaption(t.Einstellungen_Cap);
    Check3D2_l.SetCaption("Talvedo " + t.Hilfe_Cap);
    WRGspeich_l.SetCaption(t.Sichern_Cap);
}

// Sets the heat-side captions from the shared texts and the currency. Unlike Captions_setzen, it
// only reads the texts and writes nothing back.
void Projektdaten::Heizseite_Captions() {
    const Caption_Texte& t = texte;
    const std::string& Waehrung = kparam.Waehrung;
    Label1_1.SetCaption(t.Waermenutz_Cap + ": " + t.Enthitzung_Cap + " :");
    Label2_1.SetCaption(t.AirCoCap_112 + " " + " /[" + t.Unit_C + "]:");
    Label3_1.SetCaption(t.TempDiff_Cap + " " + t.Waermetauscher_Cap + " /[" + t.Unit_K + "]:");
    label4_1.SetCaption(t.Leistung_Cap + " " + t.Verfluessiger_Cap + ": " + t.AirCoCap_115 + " / " + t.HXCapt_4);
    Label5_1.SetCaption(t.HEATCAP_32 + "/" + t.HEATCAP_34);
    // Each fuel price carries its own unit. Fuels 1 to 4 are priced per litre, per cubic metre,
    // per kilogram and per kWh, in that order.
    Label6_1.SetCaption(t.Brennst1_Txt + " /[" + Waehrung + "/l]:");
    Label7_1.SetCaption(t.Brennst2_Txt + " /[" + Waehrung + "/m³]:");
    Label8_1.SetCaption(t.Brennst3_Txt + " /[" + Waehrung + "/kg]:");
    Label9_1.SetCaption(t.Brennst4_Txt + " /[" + Waehrung + "/kWh]:");
    Label16_1.SetCaption(t.HEATCAP_53 + " " + t.HEATCAP_33 + " /[" + t.Unit_kW + "]:");
    Label18_1.SetCaption(t.Temperatur_Cap + " " + t.Vorlauf_Cap + " /[" + t.Unit_C + "]:");
    Label19_1.SetCaption(t.TempDiff_Cap + " " + t.Waermetauscher_Cap + " /[" + t.Unit_K + "]:");
    Label22_1.SetCaption(t.Wirkgrad_Cap + " /[%]:");
    // The heating type caption puts the type word before the same word that Label5_1 shows first.
    Label24_1.SetCaption(t.Typ_Cap + " " + t.HEATCAP_32 + " :");
}

}  // namespace inputform
