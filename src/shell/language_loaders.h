#pragma once
// The loaders of the per-language text files: each reads the file of the language in kparam.Sprache
// (the file's stem followed by the code, in the data folder) by position into `texte`.
// A missing file, or one that holds no text, changes nothing; a short file fills its first entries only.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/shipped_files.h"

#include "language_texts.h"

namespace shell {

// The language codes of the program.
inline constexpr std::array<const char*, 9> kSprachcodes{"GER", "ENG", "FRA", "ESP", "NDL", "ITA", "POR", "SWE", "TWA"};

// "Caption.": 311 entries, the hint texts, then the unit symbols and the texts of the file helpers' messages
void Caption_laden();
void DrawCap_laden();   // "DrawCap.": 22 entries
void SoleCapt_laden();  // "SoleCapt.": 28 entries; then the evaporation and condensation words from entries 9, 10
void VerbCapt_laden();  // "VerbCapt.": 24 entries
void HEATCAP_laden();   // "HEATCAP.": 57 entries
// The four fuel texts (Brennst1_Txt to Brennst4_Txt) of the language code's "HEATCAP." file, whatever language
// is loaded; empty where the file has none.
std::array<std::string, 4> Brennstoff_Texte(const std::string& code);
void HXCapt_laden();    // "HXCapt.": 20 entries; then HEATCAP_34 := "Brennstoffkosten"
void AirCoCap_laden();  // "AirCoCap.": 118 entries
void PEDcap_laden();    // "PEDcap.": 30 entries
void TalvCap_laden();   // "TalvCap.": 87 entries
// "infoTXT.": the 66 protocol texts into a fresh Info_Txt; entries the file does not hold stay empty.
void InfoTXT_laden();

// The condenser word for the plant's state: the gas-cooler word while a CO2 plant runs transcritical
// (CO2_Transkrit = 1), otherwise the condenser word of the Caption file as it was loaded. Reads no file.
void CO2_Caption(int CO2_Transkrit);

// While it lives, the rules a program step runs on a plant the user does not see (a value only tried, a record
// before it reaches the form) set the condenser word for that plant; the word of the plant the user sees comes back.
class Kondensatorwort_halten {
public:
    Kondensatorwort_halten();
    ~Kondensatorwort_halten();
    Kondensatorwort_halten(const Kondensatorwort_halten&) = delete;
    Kondensatorwort_halten& operator=(const Kondensatorwort_halten&) = delete;

private:
    std::string wort_;
};

// The caption files in start-up order, with the two copies the start-up takes between them.
void Texte_beim_Start_laden();

// The text files whose texts the program has read although they were not as shipped then, with their state at that
// read: a damaged or missing one of any language read (the language shown, or another whose texts a project was read
// in). In name order; a file read again as shipped leaves the list.
std::vector<std::pair<std::string, files::Lieferstand>> Nicht_wie_geliefert_gelesen();

// The texts of another language as the start-up would load them, without changing the program's texts or anything
// they are handed to: for reading what a file written in that language holds.
Caption_Texte Texte_der_Sprache(const std::string& code);

}  // namespace shell
