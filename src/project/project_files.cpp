#include "project_files.h"

#include <optional>
#include <vector>

#include "climate/climate_state.h"
#include "file_messages.h"
#include "plant/field_table.h"
#include "platform/files/file_io.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/number_text.h"
#include "project/project_header.h"
#include "project/project_state.h"
#include "record_check.h"
#include "record_language.h"
#include "rules/compressor_rules.h"
#include "rules/condenser_rules.h"
#include "rules/energy_data_file.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"

namespace project {

bool Proj_schreib(const plant::Anlage& a, const std::string& pfad, int& nr, int modus, int* fehler) {
    if (modus != 1) {
        files::CloseAll();
        nr = files::FreeFile();
        files::Open_Output(pfad, nr);
    }
    const bool geschrieben = files::IsOpen(nr) && Satz_schreiben(nr, Satz_der_Anlage(a));
    files::Close(nr);
    const bool ok = geschrieben && files::LastWriteSucceeded();
    if (fehler) *fehler = files::LastWriteError();
    rules::energk_Datei_schreiben(a);
    return ok;
}

bool Proj_speich(const plant::Anlage& a, const std::string& typ, const std::string& ordner) {
    if (!projekt.Rueck_Folder.empty()) files::ChDir(projekt.Rueck_Folder);
    std::string pfad = ordner;
    if (!pfad.empty() && pfad.back() != '/' && pfad.back() != '\\') pfad += '/';
    pfad += projekt.Proj_Datei;
    int nr = files::FreeFile();
    files::Open_Output(pfad, nr);
    const bool kopf = Kopf_schreiben(nr, {projekt.Proj_Name, projekt.Proj_Beschr, "", typ});
    int fehler = 0;
    const bool ok = Proj_schreib(a, pfad, nr, 1, &fehler) && kopf;
    if (!ok) files::ReportSaveFailure({pfad}, shell::texte.Hinweis_Cap[50], fehler);
    return ok;
}

std::optional<Anlagen_Daten> Proj_lesen(plant::Anlage& a, const std::string& pfad, int& nr, int modus) {
    if (modus != 1) {
        nr = files::FreeFile();
        files::Open_Input(pfad, nr);
    }
    shell::prog.Lade_Sperre = 1;
    const Anlagen_Daten gelesen = Satz_lesen(nr);
    files::Close(nr);
    std::vector<std::string> ohne_Eintrag;
    const Anlagen_Daten satz = Satz_in_dieser_Sprache(gelesen, ohne_Eintrag);
    // A list not as shipped refuses the record, whose entries were looked up in it; checked after the texts were
    // matched, so that the lists of another language read for them count too.
    const Ablage ablage = pfad == Autosave_Datei ? Ablage::Arbeitsstand : Ablage::Projekt;
    const std::optional<std::string> listen = gelesen.empty() ? std::nullopt : Listen_verweigern(ablage, true, pfad);
    if (listen) {
        shell::prog.Lade_Sperre = 0;
        projekt.Satz_abgewiesen = true;
        rt::MsgBox(*listen, rt::vbOKOnly + rt::vbExclamation);
        return std::nullopt;
    }
    if (!ohne_Eintrag.empty()) Unbekannte_Listentexte_melden(ohne_Eintrag);
    // List texts in no list and items their own row refuses are not taken: their fields keep the default of an empty
    // item.
    const Satz_Pruefung pruefung = Satz_pruefen(a, satz, pfad);
    a = Anlage_aus_Satz(a, pruefung.satz);
    // A cascade or booster condenses where its upper stage holds it, as the form's rule sets it from that box.
    rules::CondensingOfUpperStage(a);
    climate::klima.AnwendBer_Txt = plant::Text(a, &plant::Anlage::AnwendBereich);
    // The compressor routines' type code follows the type read, as it follows a pick in the list; it would
    // otherwise stay the code of the plant before.
    rules::Verd_Typ_Anpass(a);
    shell::prog.Lade_Sperre = 0;
    projekt.Satz_abgewiesen = !ohne_Eintrag.empty() || !pruefung.meldung.empty();
    if (!pruefung.meldung.empty()) rt::MsgBox(pruefung.meldung, rt::vbOKOnly + rt::vbExclamation);
    return pruefung.satz;
}

bool Proj_oeffnen(plant::Anlage& a, const std::string& pfad) {
    int nr = files::FreeFile();
    files::Open_Input(pfad, nr);
    if (!files::IsOpen(nr)) return false;
    Proj_Kopf kopf;
    if (!Kopf_lesen(nr, kopf) || kopf.Typ != Projekt_Typ) {
        files::Close(nr);
        Fremde_Datei_melden(pfad);
        return false;
    }
    if (!Proj_lesen(a, pfad, nr, 1)) return false;
    projekt.Proj_Name = kopf.Proj_Name;
    projekt.Proj_Beschr = kopf.Proj_Beschr;
    shell::prog.Prog_Mode = kopf.Typ;
    a.JahresSim_OK = 0;
    return true;
}

}  // namespace project
