#include "settings.h"

#include <string_view>

#include "language_texts.h"
#include "text_handover.h"
#include "platform/files/file_io.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/state_reset.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "platform/runtime/yield.h"

namespace shell {

using rt::Trim;
using rt::Upper;
using rt::Zeichenzahl;

kparam_Satz kparam;

namespace {

constexpr const char* kProgVersion = "10.01.1";

// Whether this run has told the user that the settings could not be saved.
bool schreibfehler_gemeldet = false;

[[maybe_unused]] const bool registriert =
    rt::ResetsToDefault(kparam) && rt::ResetsToDefault(schreibfehler_gemeldet);

// Reads an integer item; a value that does not fit leaves the field as it was.
void Input(int nr, std::int16_t& field) {
    double value = 0;
    if (files::Input(nr, value)) rt::StoreInt16(field, value);
}

// Reads a text item into a scratch text preset to "".
std::string Item(int nr) {
    std::string item;
    files::Input(nr, item);
    return item;
}

// A whole number from a text item: "1" when the text is empty.
void Integer_Item(int nr, std::int16_t& field) {
    std::string text = Item(nr);
    if (text.empty()) text = "1";
    rt::StoreInt16(field, rt::Val_Komma(text));
}

// The drive item: four or more characters, empty, "0" or "C:" become "C:\"; with item 14 at 77 it is empty.
void Laufwerk_Regel(kparam_Satz& k) {
    if (Zeichenzahl(k.KP_Laufwerk) > 3 || k.KP_Laufwerk.empty() || k.KP_Laufwerk == "0" || Upper(k.KP_Laufwerk) == "C:")
        k.KP_Laufwerk = "C:\\";
    if (k.KP_Wert14 == 77) k.KP_Laufwerk.clear();
}

void Kopf_Defaults(kparam_Satz& k, const char* sprache) {
    if (Zeichenzahl(k.Druck_Font) < 3) k.Druck_Font = "Arial";
    if (Zeichenzahl(k.Sprache) < 3) k.Sprache = sprache;
    if (k.Waehrung.empty()) k.Waehrung = "EUR";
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
    files::Open_Input(kparam_Datei, nr);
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
    Kopf_Defaults(k, "GER");
    Sprachtexte_weitergeben();
}

void kparam_lesen() {
    rt::DoEvents();
    kparam_Satz& k = kparam;
    const int nr = files::FreeFile();
    files::Open_Input(kparam_Datei, nr);
    std::string scratch;
    std::string alter_Ordner;  // item 2: the data folder of the run that wrote the file
    files::Input(nr, scratch);
    files::Input(nr, alter_Ordner);
    files::Input(nr, scratch);
    files::Input(nr, k.Sprache);
    files::Input(nr, k.Waehrung);
    files::Input(nr, k.Druck_Font);
    files::Input(nr, k.Nutzer_Name);
    Input(nr, k.KP_Wert8);
    files::Input(nr, k.KP_Text9);
    files::Input(nr, k.KP_Text10);
    files::Input(nr, k.KP_Text11);
    Input(nr, k.PrintHead_Mode);
    k.KP_Laufwerk = Trim(Item(nr));
    k.KP_Wert14 = 0;
    Input(nr, k.KP_Wert14);
    k.KP_Wert15 = 0;
    k.KP_Wert16 = 35;
    Input(nr, k.KP_Wert15);
    files::Input(nr, k.KP_Wert16);
    std::string zahl17 = Item(nr);
    k.KP_Zahl17 = rt::Val_Komma(zahl17);
    if (k.KP_Zahl17 <= 0) k.KP_Zahl17 = 2.5;
    files::Input(nr, k.KP_Text18);
    files::Input(nr, k.Proj_Folder);
    Input(nr, k.Dezimal_Modus);
    files::Input(nr, k.KP_Text21);
    Input(nr, k.Design_Nr);
    if (k.Proj_Folder.empty() || k.Proj_Folder == "C:\\") k.Proj_Folder = files::CurrentFolder();
    files::Input(nr, k.Logo_Pfad);
    if (Trim(k.Logo_Pfad).empty()) k.Logo_Pfad = alter_Ordner + "\\qzsample.jpg";
    Integer_Item(nr, k.KP_Wert24);
    k.Datum_Format = Trim(Item(nr));
    k.Font_Size = Item(nr);
    if (k.Font_Size.empty()) k.Font_Size = "12";
    k.Font_Size = Trim(k.Font_Size);
    Item(nr);  // 27: always the default text of the language
    k.KP_Liste27 = kparam_Liste_Standard();
    k.Papier_Format = Item(nr);
    Integer_Item(nr, k.Druck_Lage);
    Item(nr);  // 30: the version is this program's
    k.Prog_Version = kProgVersion;
    files::Close(nr);

    files::fileHelpers.Data_Folder = Data_Folder_find(2);
    Laufwerk_Regel(k);
    Kopf_Defaults(k, "ENG");
    Sprachtexte_weitergeben();
}

bool kparam_speichern() {
    const kparam_Satz& k = kparam;
    const int nr = files::FreeFile();
    files::Open_Output(kparam_Datei, nr);
    files::Write(nr, {"", files::Data_Folder(), "", k.Sprache, k.Waehrung, k.Druck_Font, k.Nutzer_Name,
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
    if (kparam_speichern() || schreibfehler_gemeldet) return;
    schreibfehler_gemeldet = true;
    rt::MsgBox("Die Einstellungen konnten nicht gespeichert werden: " + files::CurrentFolder() + "/" + kparam_Datei,
               rt::vbOKOnly + rt::vbExclamation);
}

double Design_Schriftgroesse() {
    std::string groesse = kparam.Font_Size;
    return Upper(kparam.Sprache) == "TWA" ? rt::Val_Komma(groesse) : 10;
}

}  // namespace shell
