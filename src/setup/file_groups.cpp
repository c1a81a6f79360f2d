/*
 * Copies one numbered group of setup files, chosen by a file pattern, into the data folder or into
 * the folder the caller passes. It updates the step text, the activity bar and the page pictures
 * as it goes. Groups are numbered 1 to 47 and looked up in a fixed table. A number outside that
 * range returns before anything is shown.
 */
#include "file_groups.h"

#include <array>
#include <vector>

#include "catalogue_merge.h"
#include "install_copy.h"
#include "platform/files/shipped_files.h"
#include "platform/runtime/text_functions.h"

namespace setup {
namespace {

struct Dateigruppe {
    const char* Muster;
    const char* Wort;
};

// Groups 1 to 47 at indices 0 to 46.
constexpr std::array<Dateigruppe, 47> kGruppen = {{
    {"*.dat", "Property"},        {"*.prj", "Samples"},          {"*.bmp", "Images"},
    {"*.lst", "Data"},            {"*.RDM", "Data"},             {"*.ico", "Images"},
    {"*.ger", "German"},          {"*.eng", "English"},          {"*.ita", "Italiano"},
    {"*.std", "Data"},            {"*.fra", "Français"},         {"*.esp", "Español"},
    {"*.ndl", "Nederlands"},      {"*.swe", "Swedish"},          {"*.dll", "Library"},
    {"*.ocx", "Library"},         {"*.sym", "Images"},           {"*.por", "Portuguese"},
    {"*.jpg", "Images"},          {"*.rus", "Russian"},          {"*.trk", "Turkish"},
    {"*.gre", "Greek"},           {"*.pol", "Polish"},           {"*.rom", "Romanian"},
    {"*.bul", "Bulgarian"},       {"*.hun", "Hungarian"},        {"*.prf", "Climate data"},
    {"*.bm0", "Designs: Classic"}, {"*.jp0", "Designs: Classic"}, {"*.bm1", "Designs: Style 1"},
    {"*.jp1", "Designs: Style 1"}, {"*.ara", "Options"},          {"*.svk", "Options"},
    {"*.qzd", "Diagnostics"},     {"*.czh", "Czech"},            {"*.dan", "Dansk"},
    {"*.nor", "Norsk"},           {"*.bm2", "Designs: Style 2"}, {"*.jp2", "Designs: Style 2"},
    {"*.bm3", "Designs: Style 3"}, {"*.jp3", "Designs: Style 3"}, {"*.bm4", "Designs: Style 4"},
    {"*.jp4", "Designs: Style 4"}, {"*.bm5", "Designs: Style 5"}, {"*.jp5", "Designs: Style 5"},
    {"*.twa", "Taiwanese"},       {"*.cro", "Hrvatski"},
}};

const char* Seitenbild_der_Gruppe(std::int16_t g) {
    switch (g) {
        case 6: return "backg02.bmp";
        case 12: return "backg03.bmp";
        case 16: return "backg04.bmp";
        case 20: return "backg05.bmp";
        default: return nullptr;
    }
}

// Groups 2, 15, 16 and 34 go to the caller's folder F; all other groups go to the data folder.
bool In_uebergebenen_Ordner(std::int16_t g) { return g == 2 || g == 15 || g == 16 || g == 34; }

}  // namespace

void Gruppe_Kopieren(std::int16_t g, const std::string& F, Installation& lauf, Installations_Anzeige& anzeige) {
    if (g < 1 || g > 47) return;
    const Dateigruppe& gruppe = kGruppen[g - 1];
    if (const char* bild = Seitenbild_der_Gruppe(g)) anzeige.Seitenbild(bild);
    const std::string kopf = std::string("In process : ") + gruppe.Wort;
    anzeige.Schritt(kopf);

    // The armature standards file alone, twice, when the setup has it; the catalogue files arrive with
    // the catalogue step.
    const std::vector<std::string> namen =
        g == 5 ? std::vector<std::string>(Dateien_mit_Muster(lauf.Setup_Ordner, "ARMSTD.RDM").size() * 2,
                                          Dateiname(Pfad_in(lauf.Setup_Ordner, "ARMSTD.RDM")))
               : Dateien_mit_Muster(lauf.Setup_Ordner, gruppe.Muster);
    // Group 5 copies nothing that matches its own pattern. Its list holds the name ARMSTD.RDM
    // twice for each match in the setup folder, or nothing when the setup has none.
    const std::string& T = In_uebergebenen_Ordner(g) ? F : lauf.Daten_Ordner;

    // c counts files for the picture changes at the 17th, 34th and 51st file. At the 51st it
    // restarts at 0 and the cycle repeats, so the bar also drops back to 0 there.
    int c = 0;
    bool erste = false, zweite = false;
    for (const std::string& N : namen) {
        ++c;
        if (c > 16 && !erste) {
            anzeige.Bild_Wechsel();
            erste = true;
        }
        if (c > 33 && !zweite) {
            anzeige.Bild_Wechsel();
            zweite = true;
        }
        if (c > 50) {
            anzeige.Bild_Wechsel();
            c = 0;
            erste = zweite = false;
        }
        // The display drops the last four characters, which is the extension with its dot for a
        // three-letter extension. Names shorter than four characters show no step.
        if (N.size() >= 4) {
            const std::string B = N.substr(0, N.size() - 4);
            anzeige.Schritt(kopf + " " + B + " -> " + F + "/" + B);
        }
        anzeige.Aktivitaet(c / 49.0);
        // These skips come after the display update, so a skipped file still shows its step and
        // moves the bar. The catalogue list is matched in capitals, so any spelling of its name is
        // left to the catalogue step.
        if (lauf.Nur_Programmdaten && files::Nur_fuer_Installation(N)) continue;
        // The catalogue step merges the setup's catalogue list into the installed one.
        if (rt::Upper(N) == rt::Upper(kKatalogliste)) continue;
        Datei_installieren(Pfad_in(lauf.Setup_Ordner, N), Pfad_in(T, N), lauf, anzeige);
    }
}

}  // namespace setup
