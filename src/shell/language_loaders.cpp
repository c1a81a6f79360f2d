/*
 * Loads the language text files into the shared texts `texte`. Each file's entries are read in
 * order into its entry vector, and a table of entry number and field pairs copies the entries that
 * were read into named fields. A field named by several files ends up with the text of the file
 * loaded last. Texte_beim_Start_laden fixes that order for the settings' language, and
 * Texte_der_Sprache repeats it into a fresh object for any code. gelesen_als records the delivered
 * state of every shipped file read, for Nicht_wie_geliefert_gelesen.
 */
#include "language_loaders.h"

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "fixed_texts.h"
#include "language_check.h"
#include "language_texts.h"
#include "platform/files/file_io.h"
#include "settings.h"
#include "text_handover.h"
#include "platform/runtime/state_reset.h"
#include "platform/runtime/text_functions.h"

namespace shell {

Caption_Texte texte;
// Registered so that a state reset puts the texts back to their defaults.
[[maybe_unused]] const bool registriert = rt::ResetsToDefault(texte);

// A month number outside 1 to 12 gets a static empty string, so the returned reference stays
// valid.
const std::string& Caption_Texte::Monat_Txt(int m) const {
    static const std::string leer;
    const std::string* namen[] = {&Monat1_Txt, &Monat2_Txt, &Monat3_Txt, &Monat4_Txt,  &Monat5_Txt,  &Monat6_Txt,
                                  &Monat7_Txt, &Monat8_Txt, &Monat9_Txt, &Monat10_Txt, &Monat11_Txt, &Monat12_Txt};
    return m >= 1 && m <= 12 ? *namen[m - 1] : leer;
}

namespace {

// The state of each shipped text file when it was last read, by its name.
std::map<std::string, files::Lieferstand> gelesen_als;
[[maybe_unused]] const bool gelesen_registriert = rt::ResetsToDefault(gelesen_als);

// Notes the state of a text file of the data folder as it is read.
void Lesen_vermerken(const std::string& name) {
    // Only shipped files are noted. A later read of the same name replaces the earlier state.
    if (files::Ist_Lieferdatei(name)) gelesen_als[name] = files::Lieferstand_in(files::Data_Folder(), name);
}

using T = Caption_Texte;

// One table row: an entry number of a file and the Caption_Texte member that receives that entry.
struct Zuordnung {
    int eintrag;
    std::string T::*feld;
};

// Reads the entries of stem & language code into `eintraege` (1 to its size - 1), from the first on, and
// returns the number of the last entry read; the entries after it keep their texts. A file that holds no text
// is read like a missing one.
int Eintraege_lesen(const std::string& stamm, const std::string& code, std::vector<std::string>& eintraege) {
    // The state is noted before the text test, so refused files are recorded too.
    Lesen_vermerken(stamm + code);
    // A file without text returns 0 before any open, so every field keeps its previous text.
    if (Sprachdatei_pruefen(stamm + code) == Sprachmangel::Kein_Text) return 0;
    const int nr = files::FreeFile();
    files::Open_Input_Data(stamm + code, nr);
    int gelesen = 0;
    // Slot 0 is never filled. Reading stops at the first failed Input, so `gelesen` counts the
    // leading entries read. A file of 120 entries read into a larger vector returns 120, and slots
    // 121 and up keep what they held.
    for (int n = 1; n < static_cast<int>(eintraege.size()) && files::Input(nr, eintraege[n]); ++n) gelesen = n;
    files::Close(nr);
    return gelesen;
}

// Loads one file of a language into `ziel`: its entries, then every named variable whose entry was read.
int Datei_laden(T& ziel, const std::string& code, const std::string& stamm, std::vector<std::string> T::*eintraege,
                std::span<const Zuordnung> felder) {
    const int gelesen = Eintraege_lesen(stamm, code, ziel.*eintraege);
    for (const Zuordnung& z : felder)
        if (z.eintrag <= gelesen) ziel.*z.feld = (ziel.*eintraege)[z.eintrag];
    return gelesen;
}

// The same for the language of the settings, into the program's texts.
int Datei_laden(const std::string& stamm, std::vector<std::string> T::*eintraege, std::span<const Zuordnung> felder) {
    // Uses kparam.Sprache as it stands at the moment of the call.
    return Datei_laden(texte, kparam.Sprache, stamm, eintraege, felder);
}

constexpr int kErsterHinweis = 97;  // Caption entries 97 to 157 are the hint texts 1 to 61
constexpr int kVerfluessiger = 14;  // the Caption entry of the condenser word

// Caption entries not named here are reachable only through Caption_Entry: the hints through
// kErsterHinweis, and the condenser word again through CO2_Caption.
const Zuordnung kCaption[] = {
    {3, &T::ExpVentil_Cap},       {6, &T::Caption_6},          {9, &T::Waermetauscher_Cap},
    {12, &T::Verdichter_Cap},     {13, &T::Verdampfer_Cap},    {kVerfluessiger, &T::Verfluessiger_Cap},
    {20, &T::Caption_20},         {21, &T::Hilfe_Cap},         {22, &T::Kaeltemittel_Cap},
    {25, &T::Projekt_Cap},        {26, &T::Beschreibung_Cap},  {27, &T::Benutzer_Cap},
    {29, &T::Laden_Cap},          {30, &T::Sichern_Cap},       {32, &T::Speichern_Cap},
    {34, &T::Unter_Cap},          {35, &T::Abbruch_Cap},       {37, &T::Kaelteleistung_Cap},
    {38, &T::Datum_Cap},          {40, &T::Verdampfung_Cap},   {41, &T::Verfluessigung_Cap},
    {43, &T::Caption_43},         {49, &T::Typ_Cap},           {54, &T::Diagramm_Cap},
    {56, &T::DruckTip_Cap},       {58, &T::Daten_Cap},         {59, &T::Anlagen_Cap},
    {61, &T::Seite_Cap},          {62, &T::Bearbeiten_Cap},    {63, &T::Einstellungen_Cap},
    {66, &T::Energiebedarf_Cap},  {68, &T::Sauggas_Cap},       {69, &T::Fluessigkeit_Cap},
    {70, &T::Druckgas_Cap},       {71, &T::Kondensat_Cap},     {73, &T::Ueberhitzung_Cap},
    {74, &T::Unterkuehlung_Cap},  {75, &T::Ende_Cap},          {76, &T::Drucken_Cap},
    {81, &T::Berechnung_Cap},     {82, &T::Betriebsstd_Cap},   {83, &T::GrundP2_Cap},
    {84, &T::Energiepreis_Cap},   {85, &T::GrundP4_Cap},       {86, &T::VerdBauart1_Txt},
    {87, &T::VerdBauart2_Txt},    {88, &T::VerdBauart3_Txt},   {89, &T::VerdTyp1_Txt},
    {90, &T::VerdTyp2_Txt},       {91, &T::Sprache_Cap},       {96, &T::Kopieren_Cap},
    {158, &T::TempDiff_Cap},      {166, &T::Drucker_Cap},      {171, &T::Temperatur_Cap},
    {172, &T::Druck_Cap},         {173, &T::EnthDiff_Cap},     {174, &T::Dampfgehalt_Cap},
    {175, &T::Druckverlust_Cap},  {177, &T::Leistung_Cap},     {178, &T::Loeschen_Cap},
    {189, &T::Einstufig_Cap},     {190, &T::Zweistufig_Cap},   {194, &T::Anlagenart1_Cap},
    {195, &T::Anlagenart23_Cap},  {198, &T::Verdampf4_Txt},    {199, &T::Anzahl_Cap},
    {201, &T::Lamellen_Cap},      {203, &T::Flaeche_Cap},      {204, &T::Abtauung_Cap},
    {208, &T::Luefter_Cap},       {221, &T::Briefkopf_Cap},    {222, &T::Emission_Cap},
    {224, &T::Einfuegen_Cap},     {229, &T::Caption_229},      {236, &T::HeissGAbt_Cap},
    {237, &T::KaltGAbt_Cap},      {239, &T::WRG_Cap},          {259, &T::Details_Cap},
    {261, &T::SunDruck_Cap},      {267, &T::Enthitzung_Cap},   {268, &T::Waermenutz_Cap},
    {269, &T::Caption_269},       {270, &T::Caption_270},      {271, &T::Caption_271},
    {272, &T::Caption_272},       {273, &T::Caption_273},      {274, &T::Caption_274},
    {275, &T::GasK_Cap},          {276, &T::Caption_276},      {277, &T::Standard_Cap},
    {278, &T::Caption_278},
    {283, &T::Caption_283},       {286, &T::Caption_286},      {287, &T::Zoom_Cap},
    {288, &T::VerdTyp3_Txt},      {292, &T::Caption_292},      {293, &T::Caption_293},
    {294, &T::Caption_294},       {297, &T::Caption_297},      {298, &T::Caption_298},
    {300, &T::Caption_300},       {301, &T::ParaL_Cap},
};

const Zuordnung kDrawCap[] = {{17, &T::Einfuegen_Cap}, {18, &T::Ausschneiden_Cap}};

const Zuordnung kSoleCapt[] = {{3, &T::Verdampfer_Cap}, {4, &T::Kaeltemittel_Cap}, {9, &T::Vorlauf_Cap},
                               {11, &T::SoleCapt_11},   {24, &T::Vfl_Fam2_Txt}};

const Zuordnung kVerbCapt[] = {{2, &T::Anzahl_Cap}, {5, &T::VerbCapt_5}};

// The entries of the four fuels Brennst1_Txt to Brennst4_Txt in the "HEATCAP." file.
constexpr int kBrennstoff_Eintrag[] = {21, 22, 55, 56};

const Zuordnung kHEATCAP[] = {
    {1, &T::StartTitel_Cap}, {8, &T::Stufe3_1},       {9, &T::Stufe3_2},           {10, &T::Stufe3_3},
    {14, &T::Stufe4_1},      {15, &T::Stufe4_2},      {16, &T::Stufe4_3},          {17, &T::Stufe4_4},
    {kBrennstoff_Eintrag[0], &T::Brennst1_Txt},  {kBrennstoff_Eintrag[1], &T::Brennst2_Txt},  {24, &T::Tempb_Cap},         {27, &T::WinterRG_ohne_Txt},
    {29, &T::BereitV_Cap},   {32, &T::HEATCAP_32},    {33, &T::HEATCAP_33},        {34, &T::HEATCAP_34},
    {42, &T::Wirkgrad_Cap},  {53, &T::HEATCAP_53},    {54, &T::HEATCAP_54},        {kBrennstoff_Eintrag[2], &T::Brennst3_Txt},
    {kBrennstoff_Eintrag[3], &T::Brennst4_Txt},
};

const Zuordnung kHXCapt[] = {{4, &T::HXCapt_4}, {17, &T::HXCapt_17}, {19, &T::VerbCapt_5}};

const Zuordnung kAirCoCap[] = {
    {3, &T::AirCoCap_3},     {4, &T::AirCoCap_4},         {7, &T::VerbCapt_5},      {35, &T::AirCoCap_35},
    {36, &T::Einfuegen_Cap}, {48, &T::Stufe4_1},          {49, &T::Stufe3_2},       {50, &T::Stufe4_3},
    {52, &T::AirCoCap_52},   {65, &T::Monat1_Txt},        {66, &T::Monat2_Txt},     {67, &T::Monat3_Txt},
    {68, &T::Monat4_Txt},    {69, &T::Monat5_Txt},        {70, &T::Monat6_Txt},     {71, &T::Monat7_Txt},
    {72, &T::Monat8_Txt},    {73, &T::Monat9_Txt},        {74, &T::Monat10_Txt},    {75, &T::Monat11_Txt},
    {76, &T::Monat12_Txt},   {79, &T::AirCoCap_79},       {80, &T::AirCoCap_80},    {81, &T::AirCoCap_81},
    {82, &T::Stufe4_2},      {85, &T::AirCoCap_85},       {86, &T::AirCoCap_86},    {87, &T::AirCoCap_87},
    {89, &T::AirCoCap_89},   {99, &T::Land_Cap},          {100, &T::WinterRG_ohne_Txt},
    {108, &T::ConstOpt_Cap}, {109, &T::Gleitopt_Cap},     {112, &T::AirCoCap_112},  {115, &T::AirCoCap_115},
    {119, &T::Staedte_zuviel_Cap},
};

const Zuordnung kPEDcap[] = {{2, &T::Stufe4_1},           {3, &T::Stufe3_2},        {4, &T::Stufe4_3},
                             {15, &T::WinterRG_ohne_Txt}, {26, &T::Vfl_Wasser_Txt}, {27, &T::Vfl_Luft_Txt}};

const Zuordnung kTalvCap[] = {
    {1, &T::StartTitel_Cap},   {2, &T::Profil1_Txt},      {3, &T::Profil3_Txt},      {4, &T::Profil4_Txt},
    {5, &T::Profil5_Txt},      {6, &T::Profil6_Txt},      {7, &T::Profil7_Txt},      {8, &T::Stufe3_1},
    {9, &T::Stufe3_2},         {10, &T::Stufe3_3},        {13, &T::tamb_Cap},        {14, &T::Stufe4_1},
    {15, &T::Stufe4_2},        {16, &T::Stufe4_3},        {17, &T::Stufe4_4},        {18, &T::Tempb_p4_Txt},
    {19, &T::Tempb_m6_Txt},    {20, &T::Tempb_m28_Txt},   {29, &T::Anwend_Cap},      {30, &T::Tempb_Cap},
    {31, &T::Profil2_Txt},     {32, &T::Daemm_Cap},       {33, &T::WinterRG_ohne_Txt}, {35, &T::TalvCap_35},
    {38, &T::VerdBauart1_Txt}, {39, &T::VerdBauart2_Txt}, {40, &T::VerdBauart3_Txt}, {41, &T::RGart1_Txt},
    {42, &T::RGart2_Txt},      {43, &T::RGart3_Txt},      {44, &T::RGart4_Txt},      {45, &T::RGart5_Txt},
    {46, &T::TalvCap_46},      {47, &T::TalvCap_47},      {48, &T::Verdampf1_Txt},   {49, &T::Verdampf2_Txt},
    {50, &T::Methode_VDI_Txt}, {51, &T::Profil_Cap},      {52, &T::TalvCap_52},      {53, &T::Tempb_p10_Txt},
    {61, &T::FreeCool_Cap},    {68, &T::Nutztemp2_Cap},   {70, &T::Tempb_m40_Txt},   {77, &T::Nutztemp_Cap},
    {78, &T::Direkt_Cap},      {79, &T::Indirekt_Cap},    {80, &T::Kaskade_Cap},     {81, &T::Rechart1_Txt},
    {82, &T::Rechart2_Txt},    {83, &T::Rechart3_Txt},    {84, &T::Rechart4_Txt},    {85, &T::Rechart6_Txt},
    {86, &T::Profil20_Txt},    {87, &T::Profil21_Txt},
};

// The unit symbols are fixed in code and are the same in every language.
void Einheiten_in(T& t) {
    t.Unit_bar = "bar";
    t.Unit_C = "°C";
    t.Unit_kW = "kW";
    t.Unit_K = "K";
    t.Unit_kJ_kg = "kJ/kg";
}

// What the Caption file of a language gives besides its variables: the hint texts, and the unit symbols and the
// list words set after it.
void Hinweise_und_Einheiten(T& t, int gelesen, const std::string& code) {
    // Hint h takes Caption entry 96 + h. When the file ends at entry 120, hints 1 to 24 are
    // replaced and the remaining hints keep their texts.
    for (int h = 1; h < static_cast<int>(t.Hinweis_Cap.size()); ++h)
        if (kErsterHinweis - 1 + h <= gelesen) t.Hinweis_Cap[h] = t.Caption_Eintrag[kErsterHinweis - 1 + h];
    Einheiten_in(t);
    // German list words go only with the code GER, in any case; every other code gets the English
    // ones.
    t.Listenwort = rt::Upper(code) == "GER" ? kListenwoerter_deutsch : kListenwoerter_englisch;
}

// The evaporation and condensation words the SoleCapt file gives.
void Verdampfung_Verfluessigung(T& t) {
    // Evaporation takes SoleCapt entry 9 via Vorlauf_Cap. Condensation takes slot 10 of the vector
    // as it stands, which keeps its earlier text when the file ended before it.
    t.Verdampfung_Cap = t.Vorlauf_Cap;
    t.Verfluessigung_Cap = t.SoleCapt_Eintrag[10];
}

constexpr const char* kBrennstoffkosten = "Brennstoffkosten";  // HEATCAP_34 after the HXCapt file

}  // namespace

void Caption_laden() {
    // The entry count from Datei_laden limits which hints are replaced.
    Hinweise_und_Einheiten(texte, Datei_laden("Caption.", &T::Caption_Eintrag, kCaption), kparam.Sprache);
    // All four delete-warning texts are handed over even when empty, unlike the two messages
    // below.
    files::fileHelpers.deleteWarning = {texte.Caption_269, texte.Caption_270, texte.Caption_271, texte.Caption_272};
    // The built-in messages of the file helpers stay when the language leaves these captions
    // empty.
    if (!texte.Caption_273.empty()) files::fileHelpers.messages.saveFailed = texte.Caption_273;
    if (!texte.Caption_274.empty()) files::fileHelpers.messages.tooLarge = texte.Caption_274;
    files::fileHelpers.messages.saveFailedSeveral =
        Deutsch_oder_Englisch("Diese Dateien konnten nicht gespeichert werden", "These files could not be saved");
    files::fileHelpers.messages.diskRefused =
        Deutsch_oder_Englisch("Der Datenträger nimmt keine Daten mehr an: er ist voll oder nimmt keine so große "
                              "Datei",
                              "The disk took no more data: it is full or will not take a file that large");
    // The file helpers' language follows whichever of the two texts Deutsch_oder_Englisch picks.
    files::fileHelpers.messages.sprache =
        Deutsch_oder_Englisch("GER", "ENG") == "GER" ? files::Sprache::Deutsch : files::Sprache::Englisch;
    Dialogsprache_weitergeben();
}

void DrawCap_laden() { Datei_laden("DrawCap.", &T::DrawCap_Eintrag, kDrawCap); }

void SoleCapt_laden() {
    Datei_laden("SoleCapt.", &T::SoleCapt_Eintrag, kSoleCapt);
    Verdampfung_Verfluessigung(texte);
    Dialogsprache_weitergeben();
}

void VerbCapt_laden() { Datei_laden("VerbCapt.", &T::VerbCapt_Eintrag, kVerbCapt); }

void HEATCAP_laden() { Datei_laden("HEATCAP.", &T::HEATCAP_Eintrag, kHEATCAP); }

std::array<std::string, 4> Brennstoff_Texte(const std::string& code) {
    // The vector has kBrennstoff_Eintrag[3] + 1 = 57 slots, so entries 1 to 56 are read. Unread
    // fuels stay "", and the program's texts are left untouched.
    std::vector<std::string> eintraege(kBrennstoff_Eintrag[3] + 1);
    Eintraege_lesen("HEATCAP.", code, eintraege);
    std::array<std::string, 4> texte_der_Sprache;
    for (std::size_t i = 0; i < texte_der_Sprache.size(); ++i) texte_der_Sprache[i] = eintraege[kBrennstoff_Eintrag[i]];
    return texte_der_Sprache;
}

void HXCapt_laden() {
    Datei_laden("HXCapt.", &T::HXCapt_Eintrag, kHXCapt);
    // HEATCAP_laden runs after this at start, and entry 34 of the HEATCAP file, when read,
    // replaces this word.
    texte.HEATCAP_34 = kBrennstoffkosten;
}

void AirCoCap_laden() {
    Datei_laden("AirCoCap.", &T::AirCoCap_Eintrag, kAirCoCap);
    Dialogsprache_weitergeben();
}

void PEDcap_laden() { Datei_laden("PEDcap.", &T::PEDcap_Eintrag, kPEDcap); }

void TalvCap_laden() {
    Datei_laden("TalvCap.", &T::TalvCap_Eintrag, kTalvCap);
    Dialogsprache_weitergeben();
}

void InfoTXT_laden() {
    // Cleared first, so a shorter file of the new language leaves no text of the previous one.
    texte.Info_Txt = {};
    const std::string name = "infoTXT." + kparam.Sprache;
    Lesen_vermerken(name);
    if (Sprachdatei_pruefen(name) == Sprachmangel::Kein_Text) return;
    const int nr = files::FreeFile();
    files::Open_Input_Data(name, nr);
    // All the work happens in the condition: Input fills slots from 1 until the file ends or the
    // array is full.
    for (std::size_t n = 1; n < texte.Info_Txt.size() && files::Input(nr, texte.Info_Txt[n]); ++n) {
    }
    files::Close(nr);
}

void CO2_Caption(int CO2_Transkrit) {
    // Any value but 1 restores the Caption file's condenser word from its entry vector. The word
    // therefore survives a switch to the gas-cooler word and back.
    texte.Verfluessiger_Cap = CO2_Transkrit == 1 ? texte.GasK_Cap : texte.Caption_Eintrag[kVerfluessiger];
}

// Saves the condenser word now and puts it back in the destructor, undoing any CO2_Caption call
// made while the object lives.
Kondensatorwort_halten::Kondensatorwort_halten() : wort_(texte.Verfluessiger_Cap) {}

Kondensatorwort_halten::~Kondensatorwort_halten() { texte.Verfluessiger_Cap = wort_; }

std::vector<std::pair<std::string, files::Lieferstand>> Nicht_wie_geliefert_gelesen() {
    std::vector<std::pair<std::string, files::Lieferstand>> dateien;
    // The map keeps the names sorted, so the list comes out in name order.
    for (const auto& [name, stand] : gelesen_als)
        if (stand != files::Lieferstand::Wie_geliefert) dateien.emplace_back(name, stand);
    return dateien;
}

Caption_Texte Texte_der_Sprache(const std::string& code) {
    // Starts from a default-constructed T, so entries the files lack leave defaults, not the
    // program's current texts. Nothing is handed to the file helpers or the dialogs, and InfoTXT
    // is not read.
    T t;
    Datei_laden(t, code, "VerbCapt.", &T::VerbCapt_Eintrag, kVerbCapt);
    Datei_laden(t, code, "SoleCapt.", &T::SoleCapt_Eintrag, kSoleCapt);
    Verdampfung_Verfluessigung(t);
    // Holds SoleCapt's evaporator word; the Caption file loaded next replaces Verdampfer_Cap when
    // it has entry 13.
    t.Caption_13_Start = t.Verdampfer_Cap;
    Hinweise_und_Einheiten(t, Datei_laden(t, code, "Caption.", &T::Caption_Eintrag, kCaption), code);
    // Taken after the Caption file, so it holds Caption entry 14 when that entry was read.
    t.Caption_14_Start = t.Verfluessiger_Cap;
    Datei_laden(t, code, "HXCapt.", &T::HXCapt_Eintrag, kHXCapt);
    t.HEATCAP_34 = kBrennstoffkosten;
    Datei_laden(t, code, "AirCoCap.", &T::AirCoCap_Eintrag, kAirCoCap);
    Datei_laden(t, code, "TalvCap.", &T::TalvCap_Eintrag, kTalvCap);
    Datei_laden(t, code, "HEATCAP.", &T::HEATCAP_Eintrag, kHEATCAP);
    Datei_laden(t, code, "DrawCap.", &T::DrawCap_Eintrag, kDrawCap);
    Datei_laden(t, code, "PEDcap.", &T::PEDcap_Eintrag, kPEDcap);
    return t;
}

void Texte_beim_Start_laden() {
    // VerbCapt and SoleCapt come first so that Caption, read later, can overwrite their shared
    // fields. PEDcap comes last and wins for fields it shares, such as Stufe4_1 and
    // WinterRG_ohne_Txt.
    VerbCapt_laden();
    SoleCapt_laden();
    texte.Caption_13_Start = texte.Verdampfer_Cap;
    Caption_laden();
    texte.Caption_14_Start = texte.Verfluessiger_Cap;
    HXCapt_laden();
    AirCoCap_laden();
    TalvCap_laden();
    HEATCAP_laden();
    DrawCap_laden();
    PEDcap_laden();
}

}  // namespace shell
