#pragma once
// The texts of the user's language that the climate routines show, taken from the captions the shell has loaded
// when they are asked for, so that they always speak the language now loaded.
#include <array>
#include <string>

namespace climate {

struct KlimaTexte {
    std::array<std::string, 12> Monatsnamen;  // Monat1_Txt to Monat12_Txt
    std::array<std::string, 7> Profil_Txt;    // Profil1_Txt to Profil7_Txt
    std::string Profil20_Txt;
    std::string Profil21_Txt;
    std::string Benutzer_Cap;
    // The heads of the annual course's columns 2 to 5: temperature at 15:00 and 5:00, load at 15:00 and 5:00.
    std::array<std::string, 4> Jahresgang_Spalten;
    std::string Sprache;  // the language code; messages that no language file holds are German for "GER"
};

// The texts of the language now loaded.
KlimaTexte Klimatexte();

}  // namespace climate
