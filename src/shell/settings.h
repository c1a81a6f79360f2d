#pragma once
// The settings file "kparam.dat": 30 items by position, written by the program as three lines of 14, 8
// and 8 items; the installer writes items 1 to 24 as one line. It lies in the data folder, the current
// folder at start, and is opened there by its bare name.
#include <cstdint>
#include <string>

namespace shell {

struct kparam_Satz {
    // Items 1 and 3 have no meaning: written as "". Item 2 is files::fileHelpers.Data_Folder.
    std::string Sprache;           // 4: language code
    std::string Waehrung;          // 5: currency code shown before cost units
    std::string Druck_Font;        // 6: font of the result protocol
    std::string Nutzer_Name;       // 7: user name line
    std::int16_t KP_Wert8 = 0;     // 8: carried
    std::string KP_Text9;          // 9: carried
    std::string KP_Text10;         // 10: carried
    std::string KP_Text11;         // 11: carried
    std::int16_t PrintHead_Mode = 0;  // 12: page head of protocols, 0 full, 1 short
    std::string KP_Laufwerk;       // 13: carried drive root text
    std::int16_t KP_Wert14 = 0;    // 14: carried; 77 empties item 13
    std::int16_t KP_Wert15 = 0;    // 15: carried
    double KP_Wert16 = 0;          // 16: carried
    double KP_Zahl17 = 0;          // 17: carried, written as its Str text
    std::string KP_Text18;         // 18: carried
    std::string Proj_Folder;       // 19: folder the project dialog opens with
    std::int16_t Dezimal_Modus = 0;  // 20: decimal separator of shown numbers, 0 ".", 1 ","
    std::string KP_Text21;         // 21: carried
    std::int16_t Design_Nr = 0;    // 22: screen design 0 to 5
    std::string Logo_Pfad;         // 23: path of the logo picture
    std::int16_t KP_Wert24 = 0;    // 24: carried, written as its Str text
    std::string Datum_Format;      // 25: date format of page heads, "1" to "4"
    std::string Font_Size;         // 26: font size of texts and grids
    std::string KP_Liste27;        // 27: carried four-row list, always the default text of the language
    std::string Papier_Format;     // 28: paper size "A4", "A3", "A2"
    std::int16_t Druck_Lage = 0;   // 29: page orientation 1 or 2, written without a leading blank
    std::string Prog_Version;      // 30: program version text, always "10.01.1"
};

extern kparam_Satz kparam;

// What the settings reader and writer keep between their calls.
struct Einstellungs_Stand {
    // The latest full read found an item that failed its check, or the file there but unreadable: the file
    // is then not written back, so that no setting is lost to one bad item.
    bool Lesefehler = false;
    // The user has been told in this run that the settings are not saved.
    bool Schreibfehler_gemeldet = false;
    // The language code of the file when its texts could not be loaded at start and German is shown instead
    // (language_check.h); "" otherwise.
    std::string Sprache_der_Datei;
};
extern Einstellungs_Stand einstellungsStand;

inline constexpr const char* kparam_Datei = "kparam.dat";

// The early read during start-up: items 1 to 11, then "Arial", "GER" and "EUR" for a font name or a
// language code shorter than 3 characters and an empty currency.
void kparam_Kopf_lesen();

// The full read of all 30 items with the defaults of each; the data folder becomes the current folder.
// Handles pending window events once before it opens the file. Every item is checked against its kind
// and range (whole numbers, numbers, the choices of the print options); one that fails keeps its default.
// Items after the 30th are ignored. The language falls back to "GER" as in the early read, and stays German
// when the start-up found the file's language unusable; the logo to "qzsample.jpg" in the data folder of
// item 2, or in the current folder when item 2 is empty. A file that cannot be read or holds an item that
// fails its check is reported at once, naming a missing read permission as such: the file is left as it is,
// and the settings of this run are not saved.
void kparam_lesen();

// Writes the 30 items: false when the file could not be written (the old one stays whole). The language item
// is the file's own code while German stands in for it, once that code's texts can be loaded again, and the
// language in use otherwise. After a read that failed (see kparam_lesen) nothing is written and the result is
// true; the user was told at the read, or is told now, once per run.
bool kparam_speichern();
// As kparam_speichern, and a file that cannot be written is reported once per run in the user's language.
void kparam_schreib();

// The caption font size of the screen designs 1 to 5: the settings' font size for the language code "TWA",
// else 10.
double Design_Schriftgroesse();

// The default text of item 27, in the language of the loaded captions.
std::string kparam_Liste_Standard();

// The data folder: the current folder of the process. `art` does not change the result.
std::string Data_Folder_find(std::int16_t art);

}  // namespace shell
