/*
 * Holds the plant's field table and the lookups and conversions built on it. Felder builds the
 * rows once: first the items of the plant record file in item order, then the fields the file does
 * not hold. Feld_namens, Feld_von and Feld_mit_Item search those rows from the front by name, by
 * member and by item. Text and Text_setzen turn a field's member into a text and back, choosing by
 * the kind of member pointer the row holds. Gleiche_Rechnung compares two plants over the rows
 * marked `rechnet`, and Zahl, Vorgabe and Zahltext read a number box as its row's `leer` and
 * `vorgabe` direct.
 */
#include "field_table.h"

#include <algorithm>

#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "shell/fixed_texts.h"
#include "shell/language_texts.h"

namespace plant {

using A = Anlage;

namespace {

// The bounds of the boxes no rule of the funding programme bounds: far beyond every plant, so that only a value
// no plant can have is refused and every figure of a plant within them prints in full.
constexpr double kTemperatur = 200;       // °C: the temperatures of the cycle, the rooms, the cooling water
// Lower than kTemperatur because it bounds only the heating flow (T_heat) and the hot water
// (T_enth), both of which start their range at 0.
constexpr double kWasser_max = 150;       // °C: the hot water and the heating flow
// The `bis` of M_enth, the daily hot-water amount in l/d.
constexpr double kWarmwasser_max = 1e7;   // litres of hot water a day
// Shared as `bis` by dt_freeC, dtVerfl and DT_v_combo; the defaults of dt_freeC (5) and DT_v_combo
// (8) lie inside it.
constexpr double kDifferenz_max = 30;     // K: the temperature differences of the heat exchangers
// The `bis` of P_gasK, whose default of 95 bar lies inside the range 0 to 200.
constexpr double kDruck_max = 200;        // bar: the gas cooler
// The `bis` of kWstunden, the annual energy demand, which is left open when blank.
constexpr double kEnergie_max = 1e10;     // kWh/a: the annual energy, beyond the largest plant running all year

}  // namespace

// Builds the table on the first call as a function-local static, so every later call returns the
// same rows and the pointers and references the lookups hand out stay valid.
const std::vector<Feld>& Felder() {
    // The rows use designated initializers, which C++ requires in the order the members are
    // declared in Feld (name, art, ort, item, lesart, fehlt, vorgabe, vorgabe_eintrag,
    // steuerelement, liste, rechnet, …). A new row must list its members in that order or it will
    // not compile. Items 1 to 63 appear in rising order, matching kItems and kGrund_Items.
    static const std::vector<Feld> felder = {
        // The items of the plant record file, in their order.
        {.name = "KaelteM_Name", .art = Art::Text, .ort = &A::KaelteM_Name, .item = 1, .rechnet = true},
        {.name = "Q0", .art = Art::Zahl, .ort = &A::Q0, .item = 2, .steuerelement = "Q0", .rechnet = true,
         .deutsch = "Kälteleistung", .englisch = "Refrigerating capacity", .einheit = "kW", .ab = 0,
         .ueber_ab = true, .bis = kLeistung_max, .leer = Leer::Fehlt},
        {.name = "t0", .art = Art::Zahl, .ort = &A::t0, .item = 3, .steuerelement = "t0", .rechnet = true,
         .deutsch = "Temperatur Verdampfung", .englisch = "Temperature Evaporation", .einheit = "°C",
         .ab = -kTemperatur, .bis = kTemperatur, .leer = Leer::Fehlt},
        {.name = "tambient", .art = Art::Zahl, .ort = &A::tambient, .item = 4, .steuerelement = "tambient",
         .liste = Liste::Umgebungstemperatur, .rechnet = true, .deutsch = "Umgebungstemperatur",
         .englisch = "Ambient temperature", .einheit = "°C", .ab = -kTemperatur, .bis = kTemperatur,
         .leer = Leer::Befehl, .gilt = Gilt::Innenaufstellung},
        {.name = "AnwendBereich", .art = Art::Liste, .ort = &A::AnwendBereich, .item = 5,
         .steuerelement = "AnwendBereich", .liste = Liste::Anwendung, .rechnet = true,
         .deutsch = "Auslastungsprofil", .englisch = "Load profile", .nur_Eintraege = true, .leer = Leer::Befehl},
        {.name = "vdsize", .art = Art::Liste, .ort = &A::vdsize, .item = 6, .steuerelement = "vdsize",
         .liste = Liste::Groesse, .rechnet = true, .deutsch = "Fläche/Leistung", .englisch = "Surface/Power",
         .nur_Eintraege = true},
        {.name = "Item 7", .art = Art::Leer, .item = 7, .lesart = Lesart::Verworfen},
        {.name = "VFlsize", .art = Art::Liste, .ort = &A::VFlsize, .item = 8, .steuerelement = "VFlsize",
         .liste = Liste::Groesse, .rechnet = true, .deutsch = "Fläche/Leistung Verflüssiger",
         .englisch = "Surface/Power Condenser",
         .nur_Eintraege = true},
        {.name = "AmbientT", .art = Art::Liste, .ort = &A::AmbientT, .item = 9, .steuerelement = "AmbientT",
         .liste = Liste::Umgebung, .rechnet = true, .deutsch = "Umgebungstemperatur (Stufe)",
         .englisch = "Ambient temperature (level)", .nur_Eintraege = true},
        {.name = "Tempbereich", .art = Art::Liste, .ort = &A::Tempbereich, .item = 10, .steuerelement = "Tempbereich",
         .liste = Liste::Temperaturbereich, .rechnet = true, .deutsch = "Temperaturbereich",
         .englisch = "Temperature range", .nur_Eintraege = true},
        {.name = "WartungI", .art = Art::Zahl, .ort = &A::WartungI, .item = 11, .steuerelement = "WartungI",
         .rechnet = true, .deutsch = "DOVO-Kälteleistung", .englisch = "DOVO-Refrigerating capacity",
         .einheit = "kW", .ab = 0, .ueber_ab = true, .bis = kLeistung_max, .leer = Leer::Offen},
        {.name = "Fullzustand", .art = Art::Text, .ort = &A::Fullzustand, .item = 12, .steuerelement = "Fullzustand"},
        {.name = "Leitungsdimension", .art = Art::Zahl, .ort = &A::Leitungsdimension, .item = 13,
         .steuerelement = "Leitungsdimension", .liste = Liste::Verdichterzahl, .rechnet = true,
         .deutsch = "Anzahl Verdichter", .englisch = "Number of Compressor", .ab = 1, .bis = 1000, .ganz = true,
         .leer = Leer::Offen},
        {.name = "WaermeD", .art = Art::Text, .ort = &A::WaermeD, .item = 14, .steuerelement = "WaermeD"},
        {.name = "Item 15", .art = Art::Leer, .item = 15, .lesart = Lesart::Verworfen},
        {.name = "Verdichterbauart", .art = Art::Liste, .ort = &A::Verdichterbauart, .item = 16,
         .steuerelement = "Verdichterbauart", .liste = Liste::Verdichterbauart, .rechnet = true,
         .deutsch = "Verdichter (Bauart)", .englisch = "Compressor (design)", .nur_Eintraege = true},
        {.name = "RGart", .art = Art::Liste, .ort = &A::RGart, .item = 17, .steuerelement = "RGart",
         .liste = Liste::Regelung, .rechnet = true, .deutsch = "Regelung Verdichter", .englisch = "Control Compressor",
         .nur_Eintraege = true, .leer = Leer::Befehl},
        {.name = "WinterRGart", .art = Art::Liste, .ort = &A::WinterRGart, .item = 18, .steuerelement = "WinterRGart",
         .liste = Liste::Winterregelung, .rechnet = true, .frei = true,
         .deutsch = "Temperatur Verflüssigung Winterregelung", .englisch = "Temperature Condensation winter control",
         .nur_Eintraege = true, .einheit = "°C"},
        {.name = "Country_Name", .art = Art::Text, .ort = &A::Country_Name, .item = 19, .fehlt = Fehlt::Behalten},
        {.name = "City_Name", .art = Art::Text, .ort = &A::City_Name, .item = 20, .fehlt = Fehlt::Behalten},
        {.name = "JahresSim_OK", .art = Art::Ganzzahl, .ort = &A::JahresSim_OK, .item = 21,
         .lesart = Lesart::Ganze_Zahl},
        {.name = "Combo1", .art = Art::Liste, .ort = &A::Combo1, .item = 22, .lesart = Lesart::Vorgabe_wenn_blank,
         .vorgabe_eintrag = static_cast<int>(Expansion::Verdampf1), .steuerelement = "Combo1",
         .liste = Liste::Expansion, .rechnet = true, .deutsch = "Expansionsventil", .englisch = "Expansion valve",
         .nur_Eintraege = true},
        {.name = "Sprache", .art = Art::Sprache, .item = 23, .lesart = Lesart::Verworfen},
        {.name = "PumpCap", .art = Art::Zahl, .ort = &A::PumpCap, .item = 24, .lesart = Lesart::Als_Zahl,
         .fehlt = Fehlt::Vorgabe, .vorgabe = "0",
         .steuerelement = "PumpCap", .rechnet = true, .deutsch = "Leistung Sekundärkreis Pumpen",
         .englisch = "Power secondary circuit Pumps",
         .einheit = "kW", .ab = 0, .ueber_ab = true, .bis = kLeistung_max, .leer = Leer::Befehl, .gilt = Gilt::Sole},
        {.name = "RGartP", .art = Art::Liste, .ort = &A::RGartP, .item = 25, .lesart = Lesart::Vorgabe_wenn_blank,
         .vorgabe_eintrag = static_cast<int>(Regelung_Pumpe_Luefter::RGart2), .steuerelement = "RGartP",
         .liste = Liste::Regelung_Pumpe_Luefter, .rechnet = true, .deutsch = "Regelung Sekundärkreis Pumpen",
         .englisch = "Control secondary circuit Pumps", .nur_Eintraege = true},
        {.name = "Lueftcap", .art = Art::Zahl, .ort = &A::Lueftcap, .item = 26, .lesart = Lesart::Als_Zahl,
         .fehlt = Fehlt::Vorgabe, .vorgabe = "0",
         .steuerelement = "Lueftcap", .rechnet = true, .deutsch = "Leistung Lüfter (Verflüssiger)",
         .englisch = "Power Fan (Condenser)", .einheit = "kW", .ab = 0, .bis = kLeistung_max, .leer = Leer::Befehl},
        {.name = "RGartL", .art = Art::Liste, .ort = &A::RGartL, .item = 27, .lesart = Lesart::Vorgabe_wenn_blank,
         .vorgabe_eintrag = static_cast<int>(Regelung_Pumpe_Luefter::RGart2), .steuerelement = "RGartL",
         .liste = Liste::Regelung_Pumpe_Luefter, .rechnet = true, .deutsch = "Regelung Lüfter",
         .englisch = "Control Fan", .nur_Eintraege = true},
        {.name = "LueftcapVerDa", .art = Art::Zahl, .ort = &A::LueftcapVerDa, .item = 28, .lesart = Lesart::Als_Zahl,
         .fehlt = Fehlt::Vorgabe, .vorgabe = "0",
         .steuerelement = "LueftcapVerDa", .rechnet = true, .deutsch = "Leistung Lüfter (Verdampfer)",
         .englisch = "Power Fan (Evaporator)", .einheit = "kW", .ab = 0, .bis = kLeistung_max, .leer = Leer::Befehl},
        {.name = "Abtau_Art", .art = Art::Ganzzahl, .ort = &A::Abtau_Art, .item = 29, .lesart = Lesart::Ganze_Zahl},
        {.name = "verdichter_typ", .art = Art::Liste, .ort = &A::verdichter_typ, .item = 30,
         .steuerelement = "verdichter_typ", .liste = Liste::Verdichtertyp, .rechnet = true,
         .deutsch = "Verdichter (Typ)", .englisch = "Compressor (type)", .nur_Eintraege = true},
        {.name = "T_heat", .art = Art::Zahl, .ort = &A::T_heat, .item = 31, .steuerelement = "T_heat", .rechnet = true,
         .deutsch = "Heizungsvorlauftemperatur", .englisch = "heating flow temperature", .einheit = "°C", .ab = 0,
         .bis = kWasser_max, .leer = Leer::Befehl, .gilt = Gilt::Heizung},
        {.name = "Q_heat", .art = Art::Zahl, .ort = &A::Q_heat, .item = 32, .steuerelement = "Q_heat", .rechnet = true,
         .deutsch = "Heizlast", .englisch = "heating load", .einheit = "kW", .ab = 0, .bis = kLeistung_max,
         .leer = Leer::Befehl, .gilt = Gilt::Heizung},
        {.name = "T_enth", .art = Art::Zahl, .ort = &A::T_enth, .item = 33, .steuerelement = "T_enth", .rechnet = true,
         .deutsch = "Warmwassertemperatur", .englisch = "hot-water temperature", .einheit = "°C", .ab = 0,
         .bis = kWasser_max, .leer = Leer::Befehl, .gilt = Gilt::Warmwasser},
        {.name = "M_enth", .art = Art::Zahl, .ort = &A::M_enth, .item = 34, .steuerelement = "M_enth", .rechnet = true,
         .deutsch = "Warmwassermenge", .englisch = "amount of hot water", .einheit = "l/d", .ab = 0,
         .bis = kWarmwasser_max, .leer = Leer::Befehl, .gilt = Gilt::Warmwasser},
        {.name = "WaterCheck", .art = Art::Haken, .ort = &A::WaterCheck, .item = 35, .lesart = Lesart::Ziffern,
         .fehlt = Fehlt::Behalten, .steuerelement = "WaterCheck", .rechnet = true},
        {.name = "dt_freeC", .art = Art::Zahl, .ort = &A::dt_freeC, .item = 36, .lesart = Lesart::Vorgabe_wenn_leer,
         .vorgabe = "5", .steuerelement = "dt_freeC", .rechnet = true, .deutsch = "Temperaturdifferenz Wärmetauscher",
         .englisch = "Temperature difference Heat exchanger", .einheit = "K", .ab = 0, .ueber_ab = true,
         .bis = kDifferenz_max, .leer = Leer::Vorgabe, .gilt = Gilt::Freie_Kuehlung_oder_Wasser},
        {.name = "ProjektNam", .art = Art::Text, .ort = &A::ProjektNam, .item = 37, .steuerelement = "ProjektNam"},
        {.name = "ProBeschr", .art = Art::Text, .ort = &A::ProBeschr, .item = 38, .steuerelement = "ProBeschr"},
        {.name = "Anlagenart_Combo", .art = Art::Liste, .ort = &A::Anlagenart_Combo, .item = 39,
         .lesart = Lesart::Vorgabe_wenn_leer, .vorgabe_eintrag = static_cast<int>(Anlagenart::Standard),
         .steuerelement = "Anlagenart_Combo", .liste = Liste::Anlagenart, .rechnet = true, .deutsch = "Typ Berechnung",
         .englisch = "Type Calculation", .nur_Eintraege = true},
        {.name = "Tc", .art = Art::Zahl, .ort = &A::Tc, .item = 40, .steuerelement = "Tc", .rechnet = true,
         .deutsch = "Temperatur Verflüssigung", .englisch = "Temperature Condensation", .einheit = "°C",
         .ab = -kTemperatur, .bis = kTemperatur, .leer = Leer::Fehlt},
        {.name = "dtVerfl", .art = Art::Zahl, .ort = &A::dtVerfl, .item = 41, .steuerelement = "dtVerfl",
         .liste = Liste::DT_Verfluessiger, .rechnet = true, .deutsch = "Temperaturdifferenz Verflüssiger",
         .englisch = "Temperature difference Condenser", .einheit = "K", .ab = 0, .bis = kDifferenz_max,
         .leer = Leer::Befehl},
        // A blank or 0 gas-cooler pressure is the cycle's default, 95 bar.
        {.name = "P_gasK", .art = Art::Zahl, .ort = &A::P_gasK, .item = 42, .vorgabe = "95", .steuerelement = "P_gasK",
         .rechnet = true, .deutsch = "Druck Gaskühler", .englisch = "Pressure Gas cooler", .einheit = "bar", .ab = 0,
         .bis = kDruck_max, .leer = Leer::Vorgabe, .gilt = Gilt::Transkritisch},
        {.name = "Vfl_typ", .art = Art::Liste, .ort = &A::Vfl_typ, .item = 43, .lesart = Lesart::Vorgabe_wenn_leer,
         .vorgabe_eintrag = static_cast<int>(Kondensator::Grundwort), .steuerelement = "Vfl_typ",
         .liste = Liste::Kondensator, .rechnet = true, .deutsch = "Typ Verflüssiger", .englisch = "Type Condenser",
         .nur_Eintraege = true},
        {.name = "DT_v_combo", .art = Art::Zahl, .ort = &A::DT_v_combo, .item = 44,
         .lesart = Lesart::Vorgabe_wenn_leer, .vorgabe = "8", .steuerelement = "DT_v_combo",
         .liste = Liste::DT_Verdampfer, .rechnet = true, .deutsch = "Temperaturdifferenz Verdampfer",
         .englisch = "Temperature difference Evaporator", .nur_Eintraege = true, .einheit = "K", .ab = 0,
         .bis = kDifferenz_max, .leer = Leer::Befehl},
        {.name = "Pel_freeCool", .art = Art::Zahl, .ort = &A::Pel_freeCool, .item = 45, .steuerelement = "Pel_freeCool",
         .rechnet = true, .deutsch = "Leistung Lüfter Freie Kühlung", .englisch = "Power Fan Free cooling",
         .einheit = "kW", .ab = 0, .ueber_ab = true, .bis = kLeistung_max, .leer = Leer::Befehl,
         .gilt = Gilt::Freie_Kuehlung},
        {.name = "VERFL_Eff_combo", .art = Art::Text, .ort = &A::VERFL_Eff_combo, .item = 46,
         .lesart = Lesart::Vorgabe_wenn_blank, .vorgabe = "B", .steuerelement = "VERFL_Eff_combo",
         .liste = Liste::Effizienzklasse, .rechnet = true, .deutsch = "Effizienzklasse Lüfter (Verflüssiger)",
         .englisch = "Efficiency class Fan (Condenser)", .nur_Eintraege = true},
        {.name = "Rechart_combo", .art = Art::Liste, .ort = &A::Rechart_combo, .item = 47,
         .lesart = Lesart::Vorgabe_wenn_blank, .vorgabe_eintrag = static_cast<int>(Anlagentyp::Ganzjahresprofil),
         .steuerelement = "Rechart_combo", .liste = Liste::Anlagentyp, .rechnet = true, .deutsch = "Anlagen Typ",
         .englisch = "Plant Type", .nur_Eintraege = true, .leer = Leer::Befehl},
        {.name = "t_K_wasser", .art = Art::Zahl, .ort = &A::t_K_wasser, .item = 48, .steuerelement = "t_K_wasser",
         .liste = Liste::Vorlauf, .rechnet = true, .deutsch = "Temperatur Vorlauf", .englisch = "Temperature flow",
         .einheit = "°C", .ab = -kTemperatur, .bis = kTemperatur, .leer = Leer::Befehl, .gilt = Gilt::Kuehlwasser},
        {.name = "Indir_opt", .art = Art::Option, .ort = &A::Indir_opt, .item = 49, .lesart = Lesart::Schalter,
         .fehlt = Fehlt::Behalten, .steuerelement = "Dir_opt|Indir_opt", .rechnet = true},
        {.name = "Str_Hnr", .art = Art::Text, .ort = &A::Str_Hnr, .item = 50, .steuerelement = "Str_Hnr"},
        {.name = "PLZ_ort", .art = Art::Text, .ort = &A::PLZ_ort, .item = 51, .steuerelement = "PLZ_ort"},
        {.name = "Gleitopt", .art = Art::Option, .ort = &A::Gleitopt, .item = 52, .lesart = Lesart::Schalter,
         .fehlt = Fehlt::Behalten, .steuerelement = "ConstOpt|Gleitopt", .rechnet = true},
        {.name = "Zus_Bez", .art = Art::Text, .ort = &A::Zus_Bez, .item = 53, .steuerelement = "Zus_Bez"},
        // The items appended to the first record: the inputs the calculation reads that those 53 leave out.
        {.name = "t_nutz", .art = Art::Zahl, .ort = &A::t_nutz, .item = 54, .fehlt = Fehlt::Abgeleitet,
         .steuerelement = "t_nutz", .rechnet = true, .deutsch = "Nutztemperatur Raum/Medium",
         .englisch = "Use temperature room/medium",
         .einheit = "°C", .ab = -kTemperatur, .bis = kTemperatur, .leer = Leer::Befehl},
        {.name = "VERDA_Eff_combo", .art = Art::Text, .ort = &A::VERDA_Eff_combo, .item = 55, .fehlt = Fehlt::Vorgabe,
         .vorgabe = "B", .steuerelement = "VERDA_Eff_combo", .liste = Liste::Effizienzklasse, .rechnet = true,
         .deutsch = "Effizienzklasse Lüfter (Verdampfer)",
         .englisch = "Efficiency class Fan (Evaporator)",
         .nur_Eintraege = true},
        {.name = "Lamm_AB_combo", .art = Art::Zahl, .ort = &A::Lamm_AB_combo, .item = 56, .fehlt = Fehlt::Vorgabe,
         .vorgabe = "7", .steuerelement = "Lamm_AB_combo", .liste = Liste::Lamellen, .rechnet = true,
         .deutsch = "Lamellenabstand", .englisch = "Fin spacing", .einheit = "mm", .ab = 0,
         .ueber_ab = true, .bis = 50, .leer = Leer::Befehl},
        {.name = "ECO_OPT", .art = Art::Haken, .ort = &A::ECO_OPT, .item = 57, .lesart = Lesart::Ziffern,
         .fehlt = Fehlt::Vorgabe, .vorgabe = "0", .steuerelement = "ECO_OPT", .rechnet = true},
        {.name = "FreeC_Check", .art = Art::Haken, .ort = &A::FreeC_Check, .item = 58, .lesart = Lesart::Ziffern,
         .fehlt = Fehlt::Vorgabe, .vorgabe = "0", .steuerelement = "FreeC_Check", .rechnet = true},
        {.name = "HeizCheck", .art = Art::Haken, .ort = &A::HeizCheck, .item = 59, .lesart = Lesart::Ziffern,
         .fehlt = Fehlt::Vorgabe, .vorgabe = "0", .steuerelement = "HeizCheck", .rechnet = true},
        {.name = "Abtauoption", .art = Art::Option, .ort = &A::Abtauoption, .item = 60, .lesart = Lesart::Ziffern,
         .fehlt = Fehlt::Abgeleitet, .steuerelement = "ELABTau|HeißGAbt|KaltGAbt|Umluft_Abt|WSoleAbt|ohneAbt",
         .rechnet = true},
        {.name = "EnergKost", .art = Art::Zahl, .ort = &A::EnergKost, .item = 61, .fehlt = Fehlt::Behalten,
         .steuerelement = "EnergKost", .rechnet = true, .deutsch = "Energiepreis", .englisch = "Energy price",
         .ab = 0, .bis = 1000, .leer = Leer::Befehl},
        {.name = "Spezco2emission", .art = Art::Zahl, .ort = &A::Spezco2emission, .item = 62, .fehlt = Fehlt::Behalten,
         .steuerelement = "Spezco2emission", .rechnet = true, .deutsch = "Emission CO2",
         .englisch = "Emission CO2", .einheit = "kg/kWh", .ab = 0, .bis = 10, .leer = Leer::Befehl},
        {.name = "ParaL_flag", .art = Art::Ganzzahl, .ort = &A::ParaL_flag, .item = 63, .lesart = Lesart::Ziffern,
         .fehlt = Fehlt::Vorgabe, .vorgabe = "0", .rechnet = true},

        // The fields the file does not hold: controls of the form, values the rules keep, plant settings.
        {.name = "KaelteM", .art = Art::Text, .ort = &A::KaelteM, .steuerelement = "KaelteM",
         .liste = Liste::Kaeltemittel, .rechnet = true, .deutsch = "Kältemittel", .englisch = "Refrigerant",
         .nur_Eintraege = true, .leer = Leer::Fehlt},
        // A result of the calculation, and the target Enter in it backs the capacity out from; left open, no target.
        {.name = "kWstunden", .art = Art::Zahl, .ort = &A::kWstunden, .steuerelement = "kWstunden", .rechnet = true,
         .deutsch = "Jahresenergiebedarf", .englisch = "Annual energy demand", .einheit = "kWh/a", .ab = 0,
         .bis = kEnergie_max, .leer = Leer::Offen},
        {.name = "Check3D1", .art = Art::Haken, .ort = &A::Check3D1, .steuerelement = "Check3D1", .rechnet = true},
        {.name = "ParaL_Check", .art = Art::Haken, .ort = &A::ParaL_Check, .steuerelement = "ParaL_Check"},
        {.name = "Indirekt_Anlage", .art = Art::Ganzzahl, .ort = &A::Indirekt_Anlage, .rechnet = true},
        {.name = "dT_Sole", .art = Art::Wert, .ort = &A::dT_Sole},
        {.name = "CO2_Transkrit", .art = Art::Ganzzahl, .ort = &A::CO2_Transkrit, .rechnet = true},
        // The rules' copy of the gas-cooler pressure: the calculation takes the pressure from its box (P_gasK).
        {.name = "pGasK_bar", .art = Art::Wert, .ort = &A::pGasK_bar},
        {.name = "VerdTyp_Nr", .art = Art::Ganzzahl, .ort = &A::VerdTyp_Nr, .rechnet = true},
        {.name = "VerdBauart_Nr", .art = Art::Ganzzahl, .ort = &A::VerdBauart_Nr},
        {.name = "ECO_flag", .art = Art::Ganzzahl, .ort = &A::ECO_flag},
    };
    // A reference to the static table, shared by every caller.
    return felder;
}

// Searches the rows from the front, in table order.
const Feld* Feld_namens(std::string_view name) {
    const std::vector<Feld>& felder = Felder();
    // The name compares as text, the row's `const char*` against the string_view, with case
    // significant.
    const auto it = std::find_if(felder.begin(), felder.end(), [&](const Feld& f) { return f.name == name; });
    // Returns nullptr when no row has the name, so the caller must check the result before using
    // it.
    return it == felder.end() ? nullptr : &*it;
}

// Returns a reference rather than a pointer: the result is the row whose member equals `ort`.
const Feld& Feld_von(Ort ort) {
    const std::vector<Feld>& felder = Felder();
    // A variant compares equal only when it holds the same alternative with the same member
    // pointer. A monostate `ort` matches the first row without a member, which is the dropped
    // "Item 7".
    return *std::find_if(felder.begin(), felder.end(), [&](const Feld& f) { return f.ort == ort; });
}

// Finds the row of a file item, searching the rows from the front.
const Feld* Feld_mit_Item(int item) {
    const std::vector<Feld>& felder = Felder();
    // An item of 0 matches the first row the file does not hold, which is KaelteM, because every
    // row before it carries an item from 1 to 63.
    const auto it = std::find_if(felder.begin(), felder.end(), [&](const Feld& f) { return f.item == item; });
    // Returns nullptr for an item no row carries, such as 64.
    return it == felder.end() ? nullptr : &*it;
}

// Chooses the conversion by the alternative the row's member pointer holds, so the row's `art`
// plays no part here.
std::string Text(const Anlage& a, const Feld& feld, const shell::Caption_Texte& t) {
    struct Als_Text {
        const Anlage& a;
        const Feld& feld;
        const shell::Caption_Texte& t;
        // A row with no member, such as a dropped item or the language item, gives an empty text.
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(std::string Anlage::*m) const { return a.*m; }
        std::string operator()(Zahlfeld Anlage::*m) const { return (a.*m).text; }
        // A list choice becomes its entry's text in the language of `t`, through the list named by
        // the row's `liste`.
        std::string operator()(Wahl Anlage::*m) const { return plant::Text(a.*m, *feld.liste, t); }
        // A whole-number code or flag is written as its decimal digits, for example 1 as "1".
        std::string operator()(std::int16_t Anlage::*m) const { return std::to_string(a.*m); }
        // A check box is written as "1" when ticked and "0" when not.
        std::string operator()(bool Anlage::*m) const { return a.*m ? "1" : "0"; }
        // An option group's value is written as the number of its enumerator.
        std::string operator()(Abtauung Anlage::*m) const { return std::to_string(static_cast<int>(a.*m)); }
        // A number the rules keep is formatted by rt::Str.
        std::string operator()(double Anlage::*m) const { return rt::Str(a.*m); }
    };
    // The visitor holds references to its arguments only, so it does not outlive this call.
    return std::visit(Als_Text{a, feld, t}, feld.ort);
}

// Looks up the member's row and uses shell::texte, the texts of the user's language.
std::string Text(const Anlage& a, Ort ort) { return Text(a, Feld_von(ort), shell::texte); }

// Only a plain text, a number box's text or a list choice is set. A check box, code, option group
// or kept number is left unchanged, and so is a row without a member.
void Text_setzen(Anlage& a, const Feld& feld, const std::string& text, const shell::Caption_Texte& t) {
    // The member pointer can hold only one alternative, so at most one branch runs.
    if (const auto m = std::get_if<std::string Anlage::*>(&feld.ort))
        a.**m = text;
    else if (const auto z = std::get_if<Zahlfeld Anlage::*>(&feld.ort))
        (a.**z).text = text;
    else if (const auto w = std::get_if<Wahl Anlage::*>(&feld.ort))
        a.**w = Wahl_des_Textes(*feld.liste, text, t);
}

// Two plants are judged alike only by the rows marked `rechnet`. Editing ProjektNam or Str_Hnr,
// which are not marked, leaves the plants alike.
bool Gleiche_Rechnung(const Anlage& a, const Anlage& b) {
    for (const Feld& feld : Felder()) {
        // Skipping the other rows keeps form-only and descriptive fields from making a plant look
        // changed since the last calculation.
        if (!feld.rechnet) continue;
        // Compares the two members with the `==` of the member's own type, so a number box is
        // compared by whatever that type defines.
        const bool gleich =
            std::visit([&](auto m) {
                // The `if constexpr` branch is needed because a monostate names no member to
                // compare; such a row counts as equal.
                if constexpr (std::is_same_v<decltype(m), std::monostate>)
                    return true;
                else
                    return a.*m == b.*m;
            }, feld.ort);
        // Stops at the first row that differs.
        if (!gleich) return false;
    }
    // Also reached when no marked row differs, which includes rows whose member is monostate.
    return true;
}

// The number a box gives the calculation: its default when the row says a blank stands for it,
// otherwise its text read as a number.
double Zahl(const Anlage& a, Zahlfeld Anlage::*box) {
    // A reference into the plant, so the result follows the box's current text.
    const std::string& text = (a.*box).text;
    // Trimming makes a box holding only spaces count as blank. With `leer` Vorgabe, a blank P_gasK
    // gives 95 and a blank dt_freeC gives 5. Rows with any other `leer` go on to be parsed like
    // any other text.
    if (rt::Trim(text).empty() && Feld_von(box).leer == Leer::Vorgabe) return Vorgabe(box);
    // Any text that is not blank, or blank in a box whose `leer` is not Vorgabe, is parsed by
    // rt::NumberOf.
    return rt::NumberOf(text);
}

// Parses the row's `vorgabe` text, for example "95" for P_gasK and "8" for DT_v_combo.
double Vorgabe(Zahlfeld Anlage::*box) { return rt::NumberOf(Feld_von(box).vorgabe); }

// The three cases are tested in order, and the first that applies gives the result.
std::string Zahltext(const Anlage& a, Zahlfeld Anlage::*box) {
    const std::string& text = (a.*box).text;
    // An open box is tested first so that it prints blank instead of going through Zahl. A blank
    // WartungI, Leitungsdimension or kWstunden gives "".
    if (rt::Trim(text).empty() && Feld_von(box).leer == Leer::Offen) return "";
    // A text that rt::TypedNumber does not accept as a number is returned exactly as typed, since
    // no number can be formatted from it.
    if (!rt::Trim(text).empty() && !rt::TypedNumber(text)) return text;
    // Every other case prints the number Zahl gives, formatted by rt::CStr. A blank box whose
    // `leer` is Vorgabe therefore prints its default, such as 95 for P_gasK.
    return rt::CStr(Zahl(a, box));
}

// Gives a name for the same box that the table lists as Tc ("Temperatur Verflüssigung"), for use
// when the condenser is a gas cooler.
std::string Gaskuehler_Austritt_Name() {
    // Picks the German or the English caption according to the program's language.
    return shell::Deutsch_oder_Englisch("Temperatur Austritt Gaskühler", "Temperature outlet Gas cooler");
}

// Matches a typed refrigerant name against the entries of the refrigerant list, so that a typed
// variant is stored as the list's own spelling.
std::string Kaeltemittel_Name(const std::string& text) {
    // The list texts are taken with a default-constructed Caption_Texte. The entries are compared
    // with rt::Gleicher_Eintrag, and the first one that matches is returned.
    for (const std::string& name : Listentexte(Liste::Kaeltemittel, shell::Caption_Texte{}))
        if (rt::Gleicher_Eintrag(name, text)) return name;
    // When no entry matches, the text is returned unchanged, so a refrigerant outside the list is
    // kept as the user gave it.
    return text;
}

}  // namespace plant
