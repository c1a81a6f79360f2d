#pragma once
// A small plant for the protocol: short caption words in the program state, and the record of the input
// form's texts and the calculation's values.
#include "climate/climate_state.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/state_reset.h"
#include "platform/runtime/str.h"
#include "protocol/protocol_inputs.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/settings.h"

namespace protocol {

// The verdict of the MEPS test on the achieved value `E` against the minimum `M`, with the scale's numbers as it
// forms them (multiples of M cut to the hundredth, "." as decimal point and a 0 before it below 1).
inline void Urteil(ProtokollEingaben& e, double M, double E) {
    plant::MepsDisplay& m = e.Ergebnis.Meps;
    m.gezeigt = true;
    m.erfuellt = E >= M;
    m.MEPS_Wert = M;
    m.Eff_Wert = E;
    const auto zahl = [](double x) { return rt::CStr(x, "."); };
    const bool kurz = E < 2 * M;
    m.Ticks = {zahl(rt::Cut((kurz ? 2 : 3) * M, 2)), zahl(rt::Cut((kurz ? 1.5 : 2) * M, 2)), zahl(M),
               zahl(rt::Cut(M / 2, 2))};
    m.act_meps = zahl(E);
}

inline ProtokollEingaben Protokoll_Beispiel() {
    rt::ResetProgramState();
    shell::kparam.Sprache = "GER";
    shell::prog.Trenn = " : ";
    shell::Caption_Texte& t = shell::texte;
    t.Anwend_Cap = "Anw";
    t.Kaelteleistung_Cap = "Kl";
    t.Kaeltemittel_Cap = "Km";
    t.Tempb_Cap = "Tb";
    t.tamb_Cap = "Ta";
    t.Verdampfer_Cap = "Verdampfer";
    t.Temperatur_Cap = "Temp";
    t.Verdampfung_Cap = "Verd";
    t.Flaeche_Cap = "Fl";
    t.Leistung_Cap = "Lst";
    t.Nutztemp_Cap = "Nutz";
    t.Nutztemp2_Cap = "temp";
    t.Direkt_Cap = "direkt";
    t.Indirekt_Cap = "indirekt";
    t.Lamellen_Cap = "Lam";
    t.AirCoCap_52 = "Abt";
    t.HeissGAbt_Cap = "Heissgas";
    t.KaltGAbt_Cap = "Kaltgas";
    t.Abtauung_Cap = "Abtauung";
    t.Luefter_Cap = "Lü";
    t.ExpVentil_Cap = "EV";
    t.Verfluessiger_Cap = "Verflüssiger";
    t.Verfluessigung_Cap = "Verfl";
    t.TalvCap_46 = "Regelung";
    t.TalvCap_47 = "Winter";
    t.Verdichter_Cap = "Verdichter";
    t.Anzahl_Cap = "Anz";
    t.Caption_300 = "Sek";
    t.SoleCapt_11 = "Pumpe";
    t.Emission_Cap = "Emission";
    t.Methode_VDI_Txt = "Methode";
    for (int nr = 39; nr <= 45; ++nr) t.Info_Txt[nr] = "Info Nummer " + std::to_string(nr);
    climate::klima.City_Name = "Hamburg";
    climate::klima.Country_Name = "GERMANY_";

    ProtokollEingaben e;
    plant::Anlage& a = e.Anlage;
    e.Caption = "Dovo Wendrasol 10.01.1";
    a.ProjektNam = "Kühlhaus Nord";
    a.ProBeschr = "Tiefkühllager";
    a.Str_Hnr = "Hafenstraße 3";
    a.PLZ_ort = "20457 Hamburg";
    e.Kopf = {a.ProjektNam, a.ProBeschr, "Standort", "Straße§$&" + a.Str_Hnr, "Ort§$&" + a.PLZ_ort};
    a.Rechart_combo = plant::Wahl::Getippt("SEPR Prozesskühlung");
    a.AnwendBereich = plant::Wahl::Getippt("Lager");
    a.Q0.text = "50";
    a.KaelteM = "PROPAN";
    a.Tempbereich = plant::Wahl::Getippt("-10");
    a.AmbientT = plant::Wahl::Getippt("mittel");
    a.tambient.text = "32";
    a.WartungI.text = "48,5";
    a.Fullzustand = "A";
    a.Zus_Bez = "  Halle 2 ";
    a.VERDA_Eff_combo = "B";
    a.t0.text = "-10";
    a.vdsize = plant::Wahl::Getippt("2");
    a.DT_v_combo.text = "8";
    a.t_nutz.text = "-2";
    a.Indir_opt = false;
    a.Lamm_AB_combo.text = "7";
    a.LueftcapVerDa.text = "1,2";
    a.Combo1 = plant::Wahl::Getippt("elektronisch");
    a.Vfl_typ = plant::Wahl::Getippt("Luft");
    a.VERFL_Eff_combo = "C";
    a.Tc.text = "40";
    a.VFlsize = plant::Wahl::Getippt("3");
    a.dtVerfl.text = "10";
    a.Lueftcap.text = "2,5";
    a.RGartL = plant::Wahl::Getippt("Drehzahl");
    a.verdichter_typ = plant::Wahl::Getippt("Hubkolben");
    a.Verdichterbauart = plant::Wahl::Getippt("halbhermetisch");
    a.Leitungsdimension.text = "2";
    a.RGart = plant::Wahl::Getippt("Stufen");
    a.WinterRGart = plant::Wahl::Getippt("  20 °C");
    a.PumpCap.text = "0,75";
    e.Sole_Pumpen = true;  // a plant with a brine circuit, whose pumps the year counts
    a.RGartP = plant::Wahl::Getippt("konstant");
    a.Spezco2emission.text = ".48";
    a.kWstunden.text = "91000";
    e.Abtau_Art = 1;
    e.p0 = 3.459;
    e.pc = 15.5;
    e.pc_min = 8.25;

    // The results: a seasonal ratio of 3.1 that meets the minimum of 2.5.
    plant::PlantResults& r = e.Ergebnis;
    r.Eff_Kennzahl = "SEPR";
    r.Jahr.COP_min = 2.15;
    r.Jahr.COP_max = 5.5;
    r.Jahr.Saison_Wert = 3.1;
    r.Saisonwert_gueltig = true;
    r.CO2_Jahr = 43.7;
    r.ERG_Spread[1] = {plant::GridCell{}, {"Verdichter"}, {"80000", 80000}, {"87.9", 87.9}};
    r.ERG_Spread[2] = {plant::GridCell{}, {"Wärmerückgewinnung"}, {}, {}};
    r.ERG_Spread[3] = {plant::GridCell{}, {"Lüfter"}, {"11000", 11000}, {"12.1", 12.1}};
    Urteil(e, 2.5, 3.1);
    return e;
}

// Every row of the energy grid filled, a long additional designation and a seasonal ratio below the minimum:
// the longest protocol a plant gives.
inline void Alle_Zeilen(ProtokollEingaben& e) {
    const char* teile[] = {"Verdichter", "Verflüssigerlüfter", "Verdampferlüfter", "Abtauung", "Pumpen",
                           "Steuerung", "Kurbelwannenheizung", "Ölsumpfheizung", "Gesamt", "Wasserverbrauch",
                           "Wärmerückgewinnung Warmwasser", "Wärmerückgewinnung Heizung", "Freie Kühlung"};
    for (int zeile = 1; zeile <= 13; ++zeile)
        e.Ergebnis.ERG_Spread[zeile] = {plant::GridCell{},
                                        {teile[zeile - 1]},
                                        {std::to_string(1000 * zeile), 1000.0 * zeile},
                                        {std::to_string(zeile) + ".5", zeile + 0.5}};
    e.Anlage.Zus_Bez = "Erweiterung der Tiefkühlzelle 3 im Hochregallager Halle 2, Anschluss an die bestehende "
                "Wärmerückgewinnung für das Brauchwasser der Kantine und die Fußbodenheizung der Werkstatt";
    e.Ergebnis.Jahr.Saison_Wert = 2.31;
    Urteil(e, 2.5, 2.31);
}

}  // namespace protocol
