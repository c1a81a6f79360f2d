/*
 * Finds the shipped files of a data folder whose content differs from what was shipped, and names
 * them once per run in a single German and English message box. A set of names in capitals
 * remembers what the start has named already, including files noted through
 * Beim_Start_gemeldet_vermerken, so those files are skipped. Files covered by the same restore
 * sentence are grouped, and each group is listed with that sentence.
 */
#include "shipped_file_check.h"

#include <algorithm>
#include <set>

#include "language_check.h"
#include "platform/files/shipped_files.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/state_reset.h"
#include "platform/runtime/text_functions.h"
#include "shipped_file_restore.h"
#include "startup.h"

namespace shell {

namespace {

// The files a message names; the rest are counted.
constexpr std::size_t kNamen = 8;

// The damaged files the start has named, by name in capitals.
std::set<std::string> gemeldet;
// Registers the set with rt::ResetsToDefault during static initialization; the flag exists only to
// make that call.
[[maybe_unused]] const bool registriert = rt::ResetsToDefault(gemeldet);

// Files that the same sentence restores.
struct Gruppe {
    Zweisprachiger_Text abhilfe;
    std::vector<std::string> dateien;
};

std::string Aufzaehlung(const std::vector<std::string>& dateien, const char* und, const char* weitere) {
    std::string text;
    // Names at most kNamen files and counts the rest: 11 files give eight names, then " und 3
    // weitere".
    for (std::size_t i = 0; i < dateien.size() && i < kNamen; ++i) text += (i ? ", " : "") + dateien[i];
    if (dateien.size() > kNamen)
        text += std::string(" ") + und + " " + std::to_string(dateien.size() - kNamen) + " " + weitere;
    return text;
}

}  // namespace

std::vector<std::string> Beschaedigte_Lieferdateien(const std::string& ordner) {
    std::vector<std::string> dateien;
    // Keeps the order of files::Lieferliste and takes only files that are content-checked, not
    // limited to installation, present, and different.
    for (const files::Lieferdatei& d : files::Lieferliste())
        if (files::Inhaltsgeprueft(d.name) && !files::Nur_fuer_Installation(d.name) &&
            files::Lieferstand_in(ordner, d.name) == files::Lieferstand::Abweichend)
            dateien.push_back(d.name);
    return dateien;
}

// Names are compared in capitals, so "a.dat" and "A.DAT" count as one file.
bool Beim_Start_gemeldet(const std::string& datei) { return gemeldet.contains(rt::Upper(datei)); }

void Beim_Start_gemeldet_vermerken(const std::string& datei) { gemeldet.insert(rt::Upper(datei)); }

void Beschaedigte_Lieferdateien_melden(const std::string& ordner) {
    std::vector<std::string> dateien = Beschaedigte_Lieferdateien(ordner);
    // Files the start has named already are dropped; when none remain, no message appears.
    std::erase_if(dateien, Beim_Start_gemeldet);
    if (dateien.empty()) return;
    // Files are marked before the message is shown, so a repeated call for the same folder stays
    // silent about them.
    for (const std::string& datei : dateien) Beim_Start_gemeldet_vermerken(datei);
    const bool eine = dateien.size() == 1;
    std::vector<Gruppe> gruppen;
    for (const std::string& datei : dateien) {
        // The sentence of a group of several speaks of them all.
        const Zweisprachiger_Text abhilfe = Wiederherstellung(datei, ordner, !eine);
        // Groups are matched by the German sentence alone and keep the order of their first file.
        auto gruppe = std::find_if(gruppen.begin(), gruppen.end(),
                                   [&](const Gruppe& g) { return g.abhilfe.deutsch == abhilfe.deutsch; });
        if (gruppe == gruppen.end()) gruppe = gruppen.insert(gruppen.end(), {abhilfe, {}});
        gruppe->dateien.push_back(datei);
    }
    std::string deutsch = eine ? "Im Datenordner " + ordner + " ist die mit Wendrasol gelieferte Datei „" + dateien[0] +
                                     "“ beschädigt: ihr Inhalt ist nicht der gelieferte."
                               : "Im Datenordner " + ordner +
                                     " sind diese mit Wendrasol gelieferten Dateien beschädigt: ihr Inhalt ist nicht "
                                     "der gelieferte.";
    std::string englisch = eine ? "In the data folder " + ordner + " the file \"" + dateien[0] +
                                      "\" shipped with Wendrasol is damaged: its content is not the one shipped."
                                : "In the data folder " + ordner +
                                      " these files shipped with Wendrasol are damaged: their content is not the one "
                                      "shipped.";
    for (const Gruppe& g : gruppen) {
        // A single file gets its restore sentence after a blank; several files get one line per
        // group, listing the group's files before its sentence.
        deutsch += (eine ? " " : "\n" + Aufzaehlung(g.dateien, "und", "weitere") + ": ") + g.abhilfe.deutsch;
        englisch += (eine ? " " : "\n" + Aufzaehlung(g.dateien, "and", "more") + ": ") + g.abhilfe.englisch;
    }
    // Any damaged reference table or text list adds the note that Wendrasol will not calculate
    // with it.
    if (std::any_of(dateien.begin(), dateien.end(),
                    [](const std::string& d) { return files::Referenzdatei(d) || Ist_Textliste(d); })) {
        deutsch += "\nMit einer beschädigten Tabelle oder Textliste rechnet Wendrasol nicht.";
        englisch += "\nWendrasol does not calculate with a damaged table or list.";
    }
    rt::MsgBox(deutsch + "\n\n" + englisch, rt::vbExclamation, kProg_Titel);
}

}  // namespace shell
