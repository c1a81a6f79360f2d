#pragma once
// A small plant for the protocol: short caption words in the program state, and the record of the input
// form's texts and the calculation's values.
#include "climate/climate_state.h"
#include "platform/runtime/state_reset.h"
#include "protocol/protocol_inputs.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/settings.h"

namespace protocol {

inline ProtokollEingaben Protokoll_Beispiel() {
    rt::ResetProgramState();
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
    e.Caption = "Dovo Wendrasol 10.01.1";
    e.ProjektNam = "Kühlhaus Nord";
    e.ProBeschr = "Tiefkühllager";
    e.Str_Hnr = "Hafenstraße 3";
    e.PLZ_ort = "20457 Hamburg";
    e.WRGEinsp[9] = "Straße";
    e.WRGEinsp[10] = "Ort";
    e.WRGEinsp[11] = "Standort";
    e.Rechart_combo = "SEPR Prozesskühlung";
    e.AnwendBereich = "Lager";
    e.Q0 = "50";
    e.KaelteM = "PROPAN";
    e.Tempbereich = "-10";
    e.AmbientT = "mittel";
    e.tambient = "32";
    e.WartungI = "48,5";
    e.Fullzustand = "A";
    e.Zus_Bez = "  Halle 2 ";
    e.VERDA_Eff_combo = "B";
    e.t0 = "-10";
    e.vdsize = "2";
    e.DT_v_combo = "8";
    e.t_nutz = "-2";
    e.Dir_opt = true;
    e.Lamm_AB_combo = "7";
    e.LueftcapVerDa = "1,2";
    e.Combo1 = "elektronisch";
    e.Vfl_typ = "Luft";
    e.VERFL_Eff_combo = "C";
    e.Tc = "40";
    e.VFlsize = "3";
    e.dtVerfl = "10";
    e.Lueftcap = "2,5";
    e.RGartL = "Drehzahl";
    e.verdichter_typ = "Hubkolben";
    e.Verdichterbauart = "halbhermetisch";
    e.Leitungsdimension = "2";
    e.RGart = "Stufen";
    e.WinterRGart = "  20 °C";
    e.PumpCap = "0,75";
    e.RGartP = "konstant";
    e.Spezco2emission = ".48";
    e.LeistZ = "3,10";
    e.kWstunden = "91000";
    e.co2consum = "43,7";
    e.ERG_Spread[1] = {"", "Verdichter", "80000", "87,9"};
    e.ERG_Spread[2] = {"", "Wärmerückgewinnung", "", ""};
    e.ERG_Spread[3] = {"", "Lüfter", "11000", "12,1"};
    e.p0 = 3.459;
    e.pc = 15.5;
    e.pc_min = 8.25;
    e.Kennwerte.COP_min = 2.15;
    e.Kennwerte.COP_max = 5.5;
    e.Kennwerte.MEPS_Wert = 2.5;
    e.Kennwerte.Eff_Kennzahl = "SEPR";
    e.Kennwerte.Abtau_Art = 1;
    return e;
}

// Every row of the energy grid filled, a long additional designation and a seasonal ratio below the minimum:
// the longest protocol a plant gives.
inline void Alle_Zeilen(ProtokollEingaben& e) {
    const char* teile[] = {"Verdichter", "Verflüssigerlüfter", "Verdampferlüfter", "Abtauung", "Pumpen",
                           "Steuerung", "Kurbelwannenheizung", "Ölsumpfheizung", "Gesamt", "Wasserverbrauch",
                           "Wärmerückgewinnung Warmwasser", "Wärmerückgewinnung Heizung", "Freie Kühlung"};
    for (int zeile = 1; zeile <= 13; ++zeile)
        e.ERG_Spread[zeile] = {"", teile[zeile - 1], std::to_string(1000 * zeile), std::to_string(zeile) + ",5"};
    e.Zus_Bez = "Erweiterung der Tiefkühlzelle 3 im Hochregallager Halle 2, Anschluss an die bestehende "
                "Wärmerückgewinnung für das Brauchwasser der Kantine und die Fußbodenheizung der Werkstatt";
    e.LeistZ = "2,31";
    e.Kennwerte.Eff_Wert = 2.31;
}

}  // namespace protocol
