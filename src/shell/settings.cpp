#include "settings.h"

#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "fixed_texts.h"
#include "language_check.h"
#include "language_texts.h"
#include "platform/files/file_io.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/state_reset.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "platform/runtime/yield.h"
#include "settings_items.h"
#include "text_handover.h"

namespace shell {

using rt::Trim;
using rt::Upper;
using rt::Zeichenzahl;

kparam_Satz kparam;
Einstellungs_Stand einstellungsStand;

namespace {

constexpr const char* kProgVersion = "10.01.1";

// The messages of a settings file that the program leaves as it is, until the language's texts are loaded.
constexpr const char* kUnveraendert =
    "The file holds entries that could not be read; it is left unchanged, and changed settings are not saved";
constexpr const char* kKein_Zugriff =
    "You have no permission to read the file; it is left unchanged, and changed settings are not saved";

[[maybe_unused]] const bool registriert = rt::ResetsToDefault(kparam) && rt::ResetsToDefault(einstellungsStand);

// The user is told once per run that the settings file was not written: true the first time.
bool Erstmals_melden() {
    if (einstellungsStand.Schreibfehler_gemeldet) return false;
    einstellungsStand.Schreibfehler_gemeldet = true;
    return true;
}

// Tells the user once per run that the settings file was not written: the text and the file's path.
void Einmal_melden(const std::string& text) {
    if (Erstmals_melden()) files::ReportAboutFile(text, kparam_Datei);
}

// The language's text, or the built-in one until the language's texts are loaded.
std::string Sprachtext(const std::string& text, const char* eingebaut) { return text.empty() ? eingebaut : text; }

// A settings file that is there but may not be read.
bool Ohne_Leserecht() {
    const std::string pfad = files::ResolveExisting(kparam_Datei);
    return ::access(pfad.c_str(), R_OK) != 0 && errno == EACCES;
}

// A settings file of other bytes than text (a damaged copy, random bytes under its name): none of its items
// can be trusted, so it is read as a file that cannot be read.
bool Kein_Text() {
    const std::int64_t laenge = files::Datei_Laenge(kparam_Datei);
    if (laenge <= 0 || laenge > files::kLargestFile) return false;
    std::ifstream in(files::ResolveExisting(kparam_Datei), std::ios::binary);
    const std::string inhalt{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return !Ist_Text(inhalt);
}

// The drive item: four or more characters, empty, "0" or "C:" become "C:\"; with item 14 at 77 it is empty.
void Laufwerk_Regel(kparam_Satz& k) {
    if (Zeichenzahl(k.KP_Laufwerk) > 3 || k.KP_Laufwerk.empty() || k.KP_Laufwerk == "0" || Upper(k.KP_Laufwerk) == "C:")
        k.KP_Laufwerk = "C:\\";
    if (k.KP_Wert14 == 77) k.KP_Laufwerk.clear();
}

// The defaults of the font, the language and the currency. Both reads fall back to the same language, so
// that an empty language item cannot give the start-up texts of one language and the later ones of another.
void Kopf_Defaults(kparam_Satz& k) {
    if (Zeichenzahl(k.Druck_Font) < 3) k.Druck_Font = "Arial";
    if (Zeichenzahl(k.Sprache) < 3) k.Sprache = "GER";
    if (k.Waehrung.empty()) k.Waehrung = "EUR";
}

// The default logo: "qzsample.jpg" in the data folder of the run that wrote the file (item 2), or in the
// current folder, which is the data folder, when that item is empty.
std::string Standard_Logo(const std::string& alter_Ordner) {
    std::string logo = Trim(alter_Ordner).empty() ? Data_Folder_find(2) : alter_Ordner;
    if (!logo.ends_with('/') && !logo.ends_with('\\')) logo += '/';
    return logo + "qzsample.jpg";
}

}  // namespace

std::string Data_Folder_find(std::int16_t /*art*/) { return files::CurrentFolder(); }

std::string kparam_Liste_Standard() {
    const Caption_Texte& t = texte;
    const std::string sep = "§$%";
    auto zeile = [&](const std::string& f1, const char* f2, const char* f3, const char* f4) {
        return f1 + sep + f2 + sep + f3 + sep + f4 + sep;
    };
    return zeile(t.Caption_298 + " " + t.Caption_20 + " " + t.Caption_297, "", "12", "") +
           zeile(t.Caption_6 + " " + t.Caption_292, "1", "230 V", "NYM-J 2 x 1") +
           zeile(t.Caption_294 + " " + t.ExpVentil_Cap, "1", "230 V", "NYM-J 2 x 1") +
           zeile(t.Caption_293 + " " + t.Caption_292, "2", "0 V", "NYM-J 2 x 1");
}

void kparam_Kopf_lesen() {
    kparam_Satz& k = kparam;
    const int nr = files::FreeFile();
    if (!Kein_Text()) files::Open_Input(kparam_Datei, nr);
    std::string scratch;
    files::Input(nr, scratch);  // 1
    files::Input(nr, scratch);  // 2
    files::Input(nr, scratch);  // 3
    files::Input(nr, k.Sprache);
    files::Input(nr, k.Waehrung);
    files::Input(nr, k.Druck_Font);
    files::Input(nr, k.Nutzer_Name);
    files::Input(nr, scratch);  // 8
    files::Input(nr, k.KP_Text9);
    files::Input(nr, k.KP_Text10);
    files::Input(nr, k.KP_Text11);
    files::Close(nr);
    Kopf_Defaults(k);
    Dialogsprache_weitergeben();
}

void kparam_lesen() {
    rt::DoEvents();
    kparam_Satz& k = kparam;
    const int nr = files::FreeFile();
    const bool kein_Text = Kein_Text();
    if (!kein_Text) files::Open_Input(kparam_Datei, nr);
    // A file that is there but cannot be read (no permission, too large, not a regular file, no text) counts as
    // a failed read.
    const bool ohne_Leserecht = !files::IsOpen(nr) && Ohne_Leserecht();
    const bool unlesbar =
        kein_Text || ohne_Leserecht || (!files::IsOpen(nr) && files::Datei_Laenge(kparam_Datei) >= 0);
    Einstellungs_Items item(nr);
    std::string scratch;
    std::string alter_Ordner;  // item 2: the data folder of the run that wrote the file
    item.Text(scratch);
    item.Text(alter_Ordner);
    item.Text(scratch);
    item.Text(k.Sprache);
    item.Text(k.Waehrung);
    item.Text(k.Druck_Font);
    item.Text(k.Nutzer_Name);
    item.Ganzzahl(k.KP_Wert8);
    item.Text(k.KP_Text9);
    item.Text(k.KP_Text10);
    item.Text(k.KP_Text11);
    item.Ganzzahl(k.PrintHead_Mode, {0, 1});
    k.KP_Laufwerk = Trim(item.Naechstes().value_or(""));
    k.KP_Wert14 = 0;
    item.Ganzzahl(k.KP_Wert14);
    k.KP_Wert15 = 0;
    k.KP_Wert16 = 35;
    item.Ganzzahl(k.KP_Wert15);
    item.Zahl(k.KP_Wert16);
    k.KP_Zahl17 = item.Zahl_Text().value_or(0);
    if (k.KP_Zahl17 <= 0) k.KP_Zahl17 = 2.5;
    item.Text(k.KP_Text18);
    item.Text(k.Proj_Folder);
    item.Ganzzahl(k.Dezimal_Modus, {0, 1});
    item.Text(k.KP_Text21);
    item.Ganzzahl(k.Design_Nr);
    if (k.Proj_Folder.empty() || k.Proj_Folder == "C:\\") k.Proj_Folder = files::CurrentFolder();
    item.Text(k.Logo_Pfad);
    if (Trim(k.Logo_Pfad).empty()) k.Logo_Pfad = Standard_Logo(alter_Ordner);
    item.Ganzzahl_Text(k.KP_Wert24);
    k.Datum_Format = item.Auswahl({"1", "2", "3", "4"});
    const auto groesse = item.Zahl_Text(&k.Font_Size);
    if (!groesse || *groesse <= 0) k.Font_Size = "12";
    item.Naechstes();  // 27: always the default text of the language
    k.KP_Liste27 = kparam_Liste_Standard();
    k.Papier_Format = item.Auswahl({"A4", "A3", "A2"});
    item.Ganzzahl_Text(k.Druck_Lage, {1, 2});
    item.Naechstes();  // 30: the version is this program's
    k.Prog_Version = kProgVersion;
    files::Close(nr);
    einstellungsStand.Lesefehler = unlesbar || item.Fehler();

    files::fileHelpers.Data_Folder = Data_Folder_find(2);
    Laufwerk_Regel(k);
    Kopf_Defaults(k);
    if (!einstellungsStand.Sprache_der_Datei.empty()) k.Sprache = kErsatzsprache;
    Dialogsprache_weitergeben();
    if (!einstellungsStand.Lesefehler) return;
    if (ohne_Leserecht)
        Einmal_melden(Sprachtext(texte.Caption_278, kKein_Zugriff));
    else if (kein_Text)
        Einmal_melden(Deutsch_oder_Englisch(
            "Die Datei kann nicht gelesen werden: sie enthält keinen Text. Sie bleibt unverändert, und geänderte "
            "Einstellungen werden nicht gespeichert",
            "The file cannot be read: it holds no text. It is left unchanged, and changed settings are not saved"));
    else
        Einmal_melden(Sprachtext(texte.Caption_276, kUnveraendert));
}

bool kparam_speichern() {
    if (einstellungsStand.Lesefehler) {
        Einmal_melden(Sprachtext(texte.Caption_276, kUnveraendert));
        return true;
    }
    const kparam_Satz& k = kparam;
    const std::string& eigene = einstellungsStand.Sprache_der_Datei;
    const std::string sprache =
        !eigene.empty() && Sprache_pruefen(eigene).Mangel == Sprachmangel::Keiner ? eigene : k.Sprache;
    const int nr = files::FreeFile();
    files::Open_Output(kparam_Datei, nr);
    files::Write(nr, {"", files::Data_Folder(), "", sprache, k.Waehrung, k.Druck_Font, k.Nutzer_Name,
                      k.KP_Wert8, k.KP_Text9, k.KP_Text10, k.KP_Text11, k.PrintHead_Mode, k.KP_Laufwerk,
                      k.KP_Wert14});
    files::Write(nr, {k.KP_Wert15, k.KP_Wert16, rt::Str(k.KP_Zahl17), k.KP_Text18, k.Proj_Folder,
                      k.Dezimal_Modus, k.KP_Text21, k.Design_Nr});
    files::Write(nr, {k.Logo_Pfad, rt::Str(k.KP_Wert24), k.Datum_Format, k.Font_Size, k.KP_Liste27,
                      k.Papier_Format, std::to_string(k.Druck_Lage), k.Prog_Version});
    files::Close(nr);
    return files::LastWriteSucceeded();
}

void kparam_schreib() {
    if (!kparam_speichern() && Erstmals_melden()) files::ReportSaveFailure(kparam_Datei);
}

double Design_Schriftgroesse() {
    std::string groesse = kparam.Font_Size;
    return Upper(kparam.Sprache) == "TWA" ? rt::Val_Komma(groesse) : 10;
}

}  // namespace shell
