/*
 * Helpers shared by the project tests, built on the input form. They fill a form with a full plant
 * and turn the form's record into one that compares after a round trip. They drive the project
 * reader, opener and saver the way the form does, start the whole program with callbacks for its
 * modal windows, and snapshot a folder to find which files changed. Each file helper calls
 * Anlage_uebernehmen before handing form.Anlage over, and Lesen and Oeffnen call Anlage_zeigen
 * once the call returns.
 */
#include "project_fixture.h"

#include <filesystem>

#include "platform/runtime/state_reset.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
#include "platform/ui/application.h"
#include "plant/field_table.h"
#include "project/plant_record.h"
#include "project/project_files.h"
#include "project/project_state.h"
#include "shell/forms/start_form.h"
#include "shell/input_form_opening.h"
#include "shell/language_loaders.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/settings.h"
#include "temp_folder.h"

namespace project_test {

using inputform::Projektdaten;

void Anlage_eintragen(Projektdaten& f) {
    f.Anlage.KaelteM_Name = "R290";
    f.KaelteM.SetText("R290");
    f.Q0.SetText("45,5");
    // The system and the use temperature first: the system's rule recomputes the evaporating temperature.
    f.Indir_opt.SetValue(true);
    f.t_nutz.SetText("10");
    f.DT_v_combo.SetText("9");
    f.t0.SetText("-5");
    f.tambient.SetText("32");
    f.AnwendBereich.SetText(f.AnwendBereich.List(3));
    f.vdsize.SetText(f.vdsize.List(0));
    f.VFlsize.SetText(f.VFlsize.List(2));
    f.AmbientT.SetText(f.AmbientT.List(1));
    f.Tempbereich.SetText(f.Tempbereich.List(0));
    f.WartungI.SetText("2");
    f.Fullzustand.SetText("to = -5°C, tc = 40°C");
    f.Leitungsdimension.SetText(f.Leitungsdimension.List(2));
    f.WaermeD.SetText("Mineralwolle 50 mm");
    f.Verdichterbauart.SetText(f.Verdichterbauart.List(1));
    f.RGart.SetText(f.RGart.List(2));
    f.WinterRGart.SetText("25 °C");
    f.Anlage.Country_Name = "Germany_";
    f.Anlage.City_Name = "Frankfurt am Main";
    f.Anlage.JahresSim_OK = 1;
    f.Combo1.SetText(f.Combo1.List(2));
    f.PumpCap.SetText("1.5");
    f.RGartP.SetText(f.RGartP.List(1));
    f.Lueftcap.SetText("2.25");
    f.RGartL.SetText(f.RGartL.List(1));
    f.LueftcapVerDa.SetText("1.1");
    f.Anlage.Abtau_Art = 2;
    f.verdichter_typ.SetText("Scroll");
    f.T_heat.SetText("55");
    f.Q_heat.SetText("20");
    f.T_enth.SetText("60");
    f.M_enth.SetText("500");
    f.WaterCheck.SetValue(ui::vbChecked);
    f.dt_freeC.SetText("6");
    f.ProjektNam.SetText("Kühlhaus Süd – Erweiterung der Tiefkühl- und Normalkühlräume, Bauabschnitt 2");
    f.ProBeschr.SetText("Verbundanlage mit drei Scrollverdichtern, luftgekühlter Verflüssiger auf dem Dach");
    f.Anlagenart_Combo.SetText(f.Anlagenart_Combo.List(1));
    f.Tc.SetText("40");
    f.dtVerfl.SetText("10");
    f.P_gasK.SetText("");
    f.Vfl_typ.SetText(f.Vfl_typ.List(0));
    f.Pel_freeCool.SetText("0.8");
    f.VERFL_Eff_combo.SetText("A+");
    f.Rechart_combo.SetText(f.Rechart_combo.List(1));
    f.t_K_wasser.SetText("30");
    f.Str_Hnr.SetText("Hafenstraße 117–119");
    f.PLZ_ort.SetText("60327 Frankfurt am Main");
    f.Gleitopt.SetValue(true);
    f.Zus_Bez.SetText("Lebensmittel-Großhandel, Kühlhaus 3");
    f.VERDA_Eff_combo.SetText("C");
    f.Lamm_AB_combo.SetText("10");
    f.ECO_OPT.SetValue(ui::vbChecked);
    f.ParaL_Check.SetValue(ui::vbChecked);
    f.FreeC_Check.SetValue(ui::vbChecked);
    f.HeizCheck.SetValue(ui::vbChecked);
    f.HeissGAbt.SetValue(true);
    f.EnergKost.SetText(".21");
    f.Spezco2emission.SetText(".38");
}

project::Anlagen_Daten Vergleichbar(const Projektdaten& form) {
    project::Anlagen_Daten satz = project::Satz_der_Anlage(form.Anlage_lesen());
    using plant::Feld_von;
    // Items 24, 26 and 28 and the energy price and CO2 factor items are rewritten from their
    // numeric value, so two texts that give the same number compare equal.
    for (int n : {24, 26, 28, Feld_von(&plant::Anlage::EnergKost).item, Feld_von(&plant::Anlage::Spezco2emission).item})
        satz[n - 1] = rt::Str(rt::NumberOf(satz[n - 1]));
    // Erased from the highest number down: erasing item 7 first would move item 23 from index 22
    // to 21, and the later erases would hit the wrong items.
    for (int n : {23, 21, 15, 7}) satz.erase(satz.begin() + (n - 1));
    return satz;
}

project::Anlagen_Daten Lesen(Projektdaten& form, const std::string& pfad) {
    form.Anlage_uebernehmen();
    int nr = 0;
    const project::Anlagen_Daten satz =
        project::Proj_lesen(form.Anlage, pfad, nr, 0).value_or(project::Anlagen_Daten{});
    form.Anlage_zeigen();
    return satz;
}

bool Oeffnen(Projektdaten& form, const std::string& pfad) {
    form.Anlage_uebernehmen();
    const bool gelesen = project::Proj_oeffnen(form.Anlage, pfad);
    // Previous results are cleared only when the file was opened; on failure the form keeps them.
    if (gelesen) form.ClearPreviousResults();
    form.Anlage_zeigen();
    return gelesen;
}

bool Speichern(Projektdaten& form, const std::string& typ, const std::string& ordner) {
    form.Anlage_uebernehmen();
    return project::Proj_speich(form.Anlage, typ, ordner);
}

bool Programm_starten(ModalRecorder& modal, const std::function<void(Projektdaten&)>& im_formular,
                      const std::function<void(ui::Form&)>& andere_Fenster) {
    inputform::Eingabeform_anmelden();
    bool gezeigt = false;
    // The input form is told apart from other modal windows by its dynamic type; gezeigt and both
    // callbacks are captured by reference.
    modal.fenster = [&](ui::Form& fenster) {
        if (auto* form = dynamic_cast<Projektdaten*>(&fenster)) {
            gezeigt = true;
            im_formular(*form);
        } else if (andere_Fenster) {
            andere_Fenster(fenster);
        }
    };
    shell::StartForm().Get();
    // Cleared before returning, because the lambda refers to locals of this call that end with it.
    modal.fenster = nullptr;
    ui::ResetEnd();
    return gezeigt;
}

std::map<std::string, std::string> Dateien(const std::string& ordner) {
    std::map<std::string, std::string> dateien;
    // Keys are bare file names from one level only, since directory_iterator does not descend into
    // subfolders.
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner))
        dateien[eintrag.path().filename().string()] = testing_files::ReadBytes(eintrag.path().string());
    return dateien;
}

std::set<std::string> Geaendert(const std::map<std::string, std::string>& vorher,
                                const std::map<std::string, std::string>& nachher) {
    std::set<std::string> namen;
    // Two passes: the first finds new and changed files, the second those that are gone; before
    // {a:1, b:2} and after {a:1, c:4} gives {b, c}.
    for (const auto& [name, inhalt] : nachher) {
        const auto alt = vorher.find(name);
        if (alt == vorher.end() || alt->second != inhalt) namen.insert(name);
    }
    for (const auto& [name, inhalt] : vorher)
        if (!nachher.contains(name)) namen.insert(name);
    return namen;
}

}  // namespace project_test
