#pragma once
// Whether the texts of a language can be loaded: its code is one of the program's, and each of its text
// files lies in the data folder, can be read and holds text. A file of other bytes (a damaged copy, a
// picture under the file's name) is refused like a missing one, so that no control characters reach a
// caption.
#include <string>

namespace shell {

enum class Sprachmangel { Keiner, Unbekannt, Fehlt, Leer, Kein_Zugriff, Unlesbar, Kein_Text };

struct Sprachbefund {
    Sprachmangel Mangel = Sprachmangel::Keiner;
    std::string Datei;  // the bare name of the file that failed; "" for an unknown code
};

// Whether bytes are text: no control characters but tabs, line ends and the old end-of-file mark.
bool Ist_Text(const std::string& inhalt);

// The language the program shows when the settings name one whose texts cannot be loaded.
inline constexpr const char* kErsatzsprache = "GER";

// The state of one language text file of the data folder, by its bare name ("Caption.GER").
Sprachmangel Sprachdatei_pruefen(const std::string& name);

// True for a text file of a language that the program reads by position (a stem the start-up loads and a language
// code, "TalvCap.GER"): its entries are the captions and the lists that a plant's choices and a project's texts are
// matched to, so a damaged one can change figures. Compared without regard to case.
bool Ist_Textliste(const std::string& name);

// The first text file of the language that the start-up cannot load, or an unknown code.
Sprachbefund Sprache_pruefen(const std::string& code);

// Whether the language's caption file can be loaded: the test of the language menu and of a project written
// in another language.
bool Sprache_vorhanden(const std::string& code);

// After the early read of the settings at start: a language whose texts cannot be loaded gives way to
// German, and the user is told once, in German and English, which language failed and why. The code of
// the settings is kept for writing them back (einstellungsStand.Sprache_der_Datei).
void Sprache_sichern();

}  // namespace shell
