#pragma once
// The texts of the user's language, loaded by position from the per-language text files
// ("Caption." followed by the language code and the nine files beside it).
//
// Every entry of every file is kept by its number (index 0 unused) as last read from that file. The entries
// the program names have a variable of their own; where several files fill one variable, the loader that
// ran last wins. A variable keeps its value until a loader reads its entry again, so whatever a file does
// not supply stays as it was: empty at start, or the text of an earlier load.
#include <array>
#include <string>
#include <vector>

namespace shell {

// The words of the form's lists that no language file holds, in one language.
struct Listenwoerter {
    const char* Aussen;           // set up outdoors: the ending of an air-cooled condenser type
    const char* Innen;            // set up indoors
    const char* Kuehlturm;        // the cooling tower
    const char* Rechart5;         // the plant type of commercial air-conditioning and process cooling
    const char* Teilueberflutet;  // partly flooded evaporation, an expansion kind
    const char* Rollkolben;       // the rolling-piston compressor
};
// German for German, English for every other language.
inline constexpr Listenwoerter kListenwoerter_deutsch{" - Außenaufstellung",
                                                      " - Innenaufstellung",
                                                      "Kühlturm",
                                                      "Gewerbe-Klima-Prozesskälteanlagen AC (DX)",
                                                      "Teilüberflutete Verdampfung",
                                                      "Rollkolben"};
inline constexpr Listenwoerter kListenwoerter_englisch{" - outdoor installation",
                                                       " - indoor installation",
                                                       "Cooling tower",
                                                       "Commercial air-conditioning and process cooling plants AC (DX)",
                                                       "Partly flooded evaporation",
                                                       "Rolling piston"};

struct Caption_Texte {
    // Every entry of each file, by position.
    std::vector<std::string> Caption_Eintrag = std::vector<std::string>(312);
    std::vector<std::string> DrawCap_Eintrag = std::vector<std::string>(23);
    std::vector<std::string> SoleCapt_Eintrag = std::vector<std::string>(29);
    std::vector<std::string> VerbCapt_Eintrag = std::vector<std::string>(25);
    std::vector<std::string> HEATCAP_Eintrag = std::vector<std::string>(58);
    std::vector<std::string> HXCapt_Eintrag = std::vector<std::string>(21);
    std::vector<std::string> AirCoCap_Eintrag = std::vector<std::string>(120);
    std::vector<std::string> PEDcap_Eintrag = std::vector<std::string>(31);
    std::vector<std::string> TalvCap_Eintrag = std::vector<std::string>(88);

    // Hint and message texts: Caption entries 97 to 157 as elements 1 to 61; element 0 stays empty.
    std::array<std::string, 62> Hinweis_Cap;
    // The protocol's info texts: infoTXT entries 1 to 66; element 0 stays empty.
    std::array<std::string, 67> Info_Txt;

    // Unit symbols, the same in every language (set after every reading of the Caption file).
    std::string Unit_bar, Unit_C, Unit_kW, Unit_K, Unit_kJ_kg;

    // Copies taken during start-up: the evaporator word of the SoleCapt file and the condenser word
    // of the Caption file.
    std::string Caption_13_Start, Caption_14_Start;

    // Caption file.
    std::string ExpVentil_Cap, Caption_6, Waermetauscher_Cap, Verdichter_Cap, Verdampfer_Cap, Verfluessiger_Cap,
        Caption_20, Hilfe_Cap, Kaeltemittel_Cap, Projekt_Cap, Beschreibung_Cap, Benutzer_Cap, Laden_Cap,
        Sichern_Cap, Speichern_Cap, Unter_Cap, Abbruch_Cap, Kaelteleistung_Cap, Datum_Cap, Verdampfung_Cap,
        Verfluessigung_Cap, Caption_43, Typ_Cap, Diagramm_Cap, DruckTip_Cap, Daten_Cap, Anlagen_Cap, Seite_Cap,
        Bearbeiten_Cap, Einstellungen_Cap, Energiebedarf_Cap, Sauggas_Cap, Fluessigkeit_Cap, Druckgas_Cap,
        Kondensat_Cap, Ueberhitzung_Cap, Unterkuehlung_Cap, Ende_Cap, Drucken_Cap, Berechnung_Cap,
        Betriebsstd_Cap, GrundP2_Cap, Energiepreis_Cap, GrundP4_Cap, VerdBauart1_Txt, VerdBauart2_Txt,
        VerdBauart3_Txt, VerdTyp1_Txt, VerdTyp2_Txt, Sprache_Cap, Kopieren_Cap, TempDiff_Cap, Drucker_Cap,
        Temperatur_Cap, Druck_Cap, EnthDiff_Cap, Dampfgehalt_Cap, Druckverlust_Cap, Leistung_Cap, Loeschen_Cap,
        Einstufig_Cap, Zweistufig_Cap, Anlagenart1_Cap, Anlagenart23_Cap, Verdampf4_Txt, Anzahl_Cap,
        Lamellen_Cap, Flaeche_Cap, Abtauung_Cap, Luefter_Cap, Briefkopf_Cap, Emission_Cap, Einfuegen_Cap,
        Caption_229, HeissGAbt_Cap, KaltGAbt_Cap, WRG_Cap, Details_Cap, SunDruck_Cap, Enthitzung_Cap,
        Waermenutz_Cap, Caption_269, Caption_270, Caption_271, Caption_272, Caption_273, Caption_274,
        Caption_276, GasK_Cap, Standard_Cap, Caption_278, Caption_283,
        Caption_286, Zoom_Cap, VerdTyp3_Txt, Caption_292, Caption_293, Caption_294, Caption_297, Caption_298,
        Caption_300, ParaL_Cap;

    // DrawCap file.
    std::string Ausschneiden_Cap;

    // SoleCapt file.
    std::string Vorlauf_Cap, SoleCapt_11, Vfl_Fam2_Txt;

    // VerbCapt, HXCapt and AirCoCap files.
    std::string VerbCapt_5, HXCapt_4, HXCapt_17;
    std::string AirCoCap_3, AirCoCap_4, AirCoCap_35, AirCoCap_52, AirCoCap_79, AirCoCap_80, AirCoCap_81,
        AirCoCap_85, AirCoCap_86, AirCoCap_87, AirCoCap_89, Land_Cap, ConstOpt_Cap, Gleitopt_Cap, AirCoCap_112,
        AirCoCap_115;
    // The climate editor's warning that a country's file holds 50 cities at most.
    std::string Staedte_zuviel_Cap;
    // The month names in calendar order (AirCoCap entries 65 to 76).
    std::string Monat1_Txt, Monat2_Txt, Monat3_Txt, Monat4_Txt, Monat5_Txt, Monat6_Txt, Monat7_Txt, Monat8_Txt,
        Monat9_Txt, Monat10_Txt, Monat11_Txt, Monat12_Txt;

    // HEATCAP file; the scale words are filled by several files.
    std::string StartTitel_Cap, Stufe3_1, Stufe3_2, Stufe3_3, Stufe4_1, Stufe4_2, Stufe4_3, Stufe4_4,
        Brennst1_Txt, Brennst2_Txt, Brennst3_Txt, Brennst4_Txt, Tempb_Cap, WinterRG_ohne_Txt, BereitV_Cap,
        HEATCAP_32, HEATCAP_33, HEATCAP_34, Wirkgrad_Cap, HEATCAP_53, HEATCAP_54;

    // PEDcap file.
    std::string Vfl_Wasser_Txt, Vfl_Luft_Txt;

    // TalvCap file: the parallel lists of the language switch.
    std::string Profil1_Txt, Profil2_Txt, Profil3_Txt, Profil4_Txt, Profil5_Txt, Profil6_Txt, Profil7_Txt,
        Profil20_Txt, Profil21_Txt, tamb_Cap, Tempb_p4_Txt, Tempb_m6_Txt, Tempb_m28_Txt, Tempb_p10_Txt,
        Tempb_m40_Txt, Anwend_Cap, Daemm_Cap, TalvCap_35, RGart1_Txt, RGart2_Txt, RGart3_Txt, RGart4_Txt,
        RGart5_Txt, TalvCap_46, TalvCap_47, Verdampf1_Txt, Verdampf2_Txt, Methode_VDI_Txt, Profil_Cap,
        TalvCap_52, FreeCool_Cap, Nutztemp2_Cap, Nutztemp_Cap, Direkt_Cap, Indirekt_Cap, Kaskade_Cap,
        Rechart1_Txt, Rechart2_Txt, Rechart3_Txt, Rechart4_Txt, Rechart6_Txt;

    // The list words of the language, set with the Caption file.
    Listenwoerter Listenwort = kListenwoerter_deutsch;

    // Month name m (1 to 12); the empty text for any other number.
    const std::string& Monat_Txt(int m) const;
};

extern Caption_Texte texte;

}  // namespace shell
