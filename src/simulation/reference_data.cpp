/*
 * Builds the messages that refuse a calculation when a reference file it reads is missing, cannot
 * be read, or differs from the shipped file. Referenzdateien_der_Anlage picks the files a plant
 * reads. Referenzdaten_Meldung checks each of them with files::Lieferstand_in, adds the messages
 * of the lists from Listen_Meldung, and Referenzdaten_annehmen shows the combined text.
 * Datei_Meldung builds each file's sentence from a subject (Was), a finding (Befund) and a remedy
 * from shell::Wiederherstellung, then picks the user's language with Deutsch_oder_Englisch. When
 * several files are reported, a blank line separates their messages.
 */
#include "reference_data.h"

#include "climate/climate_file_name.h"
#include "condenser_kind.h"
#include "humid_air.h"
#include "platform/files/helper_state.h"
#include "platform/files/path_resolution.h"
#include "platform/files/shipped_files.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/text_functions.h"
#include "refrigerant/co2_table.h"
#include "refrigerant/registry.h"
#include "shell/design_defaults.h"
#include "shell/fixed_texts.h"
#include "shell/language_check.h"
#include "shell/language_loaders.h"
#include "shell/shipped_file_restore.h"

namespace simulation {

namespace {

// File names are compared after upper-casing both sides, so a name stored in other letter case
// still matches its shipped file.
bool Gleich(const std::string& a, const std::string& b) { return rt::Upper(a) == rt::Upper(b); }

// What the file is, as the message's sentence begins with it.
shell::Zweisprachiger_Text Was(const std::string& datei, const std::string& kaeltemittel) {
    // The fixed file names are tested first and text lists next. Any other name falls through to a
    // refrigerant's property table, named with `kaeltemittel`, which may be empty.
    if (Gleich(datei, refrigerant::CO2_Tabellendatei)) return {"Die CO2-Tabelle " + datei, "The CO2 table " + datei};
    if (Gleich(datei, HX_Datei))
        return {"Die Datei " + datei + " mit den Werten feuchter Luft", "The file " + datei + " of humid-air values"};
    if (Gleich(datei, shell::SubAct_Datei))
        return {"Die Datei " + datei + " mit den Auslegungswerten", "The file " + datei + " of the design values"};
    if (Gleich(datei, climate::Laender_Datei))
        return {"Die Länderliste " + datei, "The country list " + datei};
    if (Gleich(datei, climate::Klima_Datei("")))
        return {"Die Klimadatei " + datei, "The climate file " + datei};
    if (Gleich(datei, shell::Armstd_Datei))
        return {"Die Datei " + datei + " mit den Auslegungsstandards (aus ihr ist " + shell::SubAct_Datei + " gemacht)",
                "The file " + datei + " of the design standards (" + shell::SubAct_Datei + " is made from it)"};
    if (shell::Ist_Textliste(datei)) return {"Die Textliste " + datei, "The list file " + datei};
    return {"Die Stofftabelle " + datei + " für das Kältemittel " + kaeltemittel,
            "The property table " + datei + " of the refrigerant " + kaeltemittel};
}

// Abweichend leaves the switch and reaches the final return. Any value not handled by a case also
// gets the "damaged" text.
shell::Zweisprachiger_Text Befund(Dateifehler fehler) {
    switch (fehler) {
    case Dateifehler::Fehlt:
        return {" fehlt. Ohne sie wird nicht gerechnet.", " is missing. Wendrasol cannot calculate without it."};
    case Dateifehler::Fehlerhaft:
        return {" ist fehlerhaft: sie lässt sich nicht lesen. Mit ihr wird nicht gerechnet.",
                " is faulty: it cannot be read. Wendrasol does not calculate with it."};
    case Dateifehler::Abweichend:
        break;
    }
    return {" ist beschädigt: ihr Inhalt ist nicht der mit Wendrasol gelieferte. Mit ihr wird nicht gerechnet.",
            " is damaged: its content is not the one shipped with Wendrasol. Wendrasol does not calculate with it."};
}

}  // namespace

// The list order is the refrigerant table, the CO2 table, the humid-air file, the design values,
// the country list and the climate file. An unknown refrigerant (no register entry) adds neither
// of the first two.
std::vector<std::string> Referenzdateien_der_Anlage(const plant::Anlage& a) {
    std::vector<std::string> dateien;
    const refrigerant::Registereintrag* e = refrigerant::KM_Register(a.KaelteM);
    if (e) dateien.push_back(e->datei);
    // A refrigerant that runs transcritical reads its gas cooler's states from the CO2 table.
    if (e && e->fakten.Gaskuehler) dateien.push_back(refrigerant::CO2_Tabellendatei);
    using enum Verfluessigerart;
    const Verfluessigerart art = Verfluessigerart_von(a.Vfl_typ);
    // Only the cooling tower and the two adiabatic kinds (KT, LD, FD) read the humid-air
    // coefficients.
    if (art == KT || art == LD || art == FD) dateien.push_back(HX_Datei);
    // Every operating point reads the design values; the year reads the reference location's climate from the
    // city file of the country its annual course chooses from the country list.
    dateien.push_back(shell::SubAct_Datei);
    dateien.push_back(climate::Laender_Datei);
    dateien.push_back(climate::Klima_Datei(""));
    return dateien;
}

namespace {

// The message of a file of the data folder that is missing or not as shipped, after those said before.
void Melden(std::string& meldung, const std::string& datei, const std::string& kaeltemittel,
            files::Lieferstand stand) {
    // Each message after the first is preceded by a blank line.
    if (!meldung.empty()) meldung += "\r\n\r\n";
    // Any state other than Fehlt is reported as Abweichend, so this is only called for files that
    // are not as shipped.
    meldung += Datei_Meldung(datei, kaeltemittel,
                             stand == files::Lieferstand::Fehlt ? Dateifehler::Fehlt : Dateifehler::Abweichend);
}

}  // namespace

std::optional<std::string> Listen_Meldung() {
    std::string meldung;
    // The list files belong to no refrigerant, so no refrigerant name is passed.
    for (const auto& [datei, stand] : shell::Nicht_wie_geliefert_gelesen()) Melden(meldung, datei, "", stand);
    // No value means every list the program read was as shipped.
    if (meldung.empty()) return std::nullopt;
    return meldung;
}

std::optional<std::string> Referenzdaten_Meldung(const plant::Anlage& a) {
    // The design values are rebuilt from the design standards when they are missing, as every reader does.
    shell::SubAct_pruef();
    // The folder is fixed once, so every file is checked in the same place.
    const std::string ordner = files::CurrentFolder();
    std::string meldung;
    const auto melden = [&](const std::string& datei, files::Lieferstand stand) {
        Melden(meldung, datei, rt::Trim(a.KaelteM), stand);
    };
    for (const std::string& datei : Referenzdateien_der_Anlage(a)) {
        // Names that files::Referenzdatei does not class as reference files are skipped and never
        // refused here.
        if (!files::Referenzdatei(datei)) continue;
        const files::Lieferstand stand = files::Lieferstand_in(ordner, datei);
        // Files as shipped add nothing. Missing and differing ones each add one message, in the
        // order of Referenzdateien_der_Anlage.
        if (stand == files::Lieferstand::Wie_geliefert) continue;
        // Design values rebuilt from damaged design standards: what restores them is the standards file.
        if (Gleich(datei, shell::SubAct_Datei) && stand == files::Lieferstand::Abweichend &&
            files::Lieferstand_in(ordner, shell::Armstd_Datei) == files::Lieferstand::Abweichend)
            melden(shell::Armstd_Datei, files::Lieferstand::Abweichend);
        else
            melden(datei, stand);
    }
    // The lists that the plant's choices and a project's texts were matched to, as the program read them.
    if (const std::optional<std::string> listen = Listen_Meldung())
        meldung += (meldung.empty() ? "" : "\r\n\r\n") + *listen;
    // No value tells Referenzdaten_annehmen that the calculation may go on.
    if (meldung.empty()) return std::nullopt;
    return meldung;
}

// A missing file gives false here; only a file that is present but differs from the shipped
// content counts.
bool Beschaedigt(const std::string& datei) {
    return files::Referenzdatei(datei) &&
           files::Lieferstand_in(files::CurrentFolder(), datei) == files::Lieferstand::Abweichend;
}

bool Referenzdaten_annehmen(const plant::Anlage& a) {
    const std::optional<std::string> meldung = Referenzdaten_Meldung(a);
    // The warning is shown before false is returned, so callers need not show it again.
    if (meldung) rt::MsgBox(*meldung, rt::vbOKOnly + rt::vbExclamation);
    return !meldung;
}

Dateifehler Fehlt_oder_fehlerhaft(const std::string& datei) {
    using namespace files::detail;
    // A regular file at the resolved path is reported as faulty. Anything else, including a
    // missing path or a directory, is reported as missing. Callers use this only for a file that
    // could not be used.
    return IsRegularFile(ResolvePath(JoinFolder(files::CurrentFolder(), datei))) ? Dateifehler::Fehlerhaft
                                                                                 : Dateifehler::Fehlt;
}

std::string Datei_Meldung(const std::string& datei, const std::string& kaeltemittel, Dateifehler fehler) {
    const std::string ordner = files::CurrentFolder();
    const shell::Zweisprachiger_Text was = Was(datei, kaeltemittel), befund = Befund(fehler),
                                     abhilfe = shell::Wiederherstellung(datei, ordner);
    // A space is added only before a non-empty remedy, so a file with no remedy gets no trailing
    // blank.
    const auto satz = [](const std::string& text) { return text.empty() ? text : " " + text; };
    return shell::Deutsch_oder_Englisch(
        was.deutsch + " im Datenordner " + ordner + befund.deutsch + satz(abhilfe.deutsch),
        was.englisch + " in the data folder " + ordner + befund.englisch + satz(abhilfe.englisch));
}

std::string Bezugsort_fehlt_Meldung(const std::string& ort, const std::string& datei) {
    const std::string ordner = files::CurrentFolder();
    // An empty remedy means nothing restores this file. The message then points to the shipped
    // climate file and its country.
    shell::Zweisprachiger_Text abhilfe = shell::Wiederherstellung(datei, ordner);
    // A file Wendrasol does not ship, which nothing restores: the reference climate is the shipped one.
    if (abhilfe.deutsch.empty())
        abhilfe = {"Wendrasol liefert das Klima des Bezugsorts in der Klimadatei " + climate::Klima_Datei("") +
                       " (Germany); bitte wählen Sie im Jahresgang dieses Land.",
                   "Wendrasol ships the climate of the reference location in the climate file " +
                       climate::Klima_Datei("") + " (Germany); please choose that country in the annual course."};
    // Both language variants name the location, the file and the folder, so the user can find the
    // file whatever the language.
    return shell::Deutsch_oder_Englisch(
        "Der Bezugsort " + ort + " fehlt in der Klimadatei " + datei + " im Datenordner " + ordner +
            ". Die Jahressimulation ist nicht möglich. " + abhilfe.deutsch,
        "The reference location " + ort + " is missing from the climate file " + datei + " in the data folder " +
            ordner + ". The year cannot be simulated. " + abhilfe.englisch);
}

void Stofftabelle_fehlt_melden(const std::string& name, const std::string& tabelle, bool& gemeldet) {
    // The flag is set before any box is shown. A calculation that stops on several tables
    // therefore reports only the first one.
    if (gemeldet) return;
    gemeldet = true;
    // Without a refrigerant there is no table to name: what is missing is the refrigerant.
    if (rt::Trim(name).empty()) {
        rt::MsgBox(shell::Deutsch_oder_Englisch("Es ist kein Kältemittel gewählt. Bitte wählen Sie das Kältemittel "
                                                "der Anlage.",
                                                "No refrigerant is chosen. Please choose the plant's refrigerant."),
                   rt::vbOKOnly + rt::vbExclamation);
        return;
    }
    // Whether the table is reported as missing or as faulty depends on whether a regular file of
    // that name lies in the data folder.
    rt::MsgBox(Datei_Meldung(tabelle, name, Fehlt_oder_fehlerhaft(tabelle)), rt::vbOKOnly + rt::vbExclamation);
}

}  // namespace simulation
