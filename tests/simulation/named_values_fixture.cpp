/*
 * Builds plants by replaying the form's picks on the propane sample, presses the calculate button
 * through Meldungen, and types back whatever the last message names. Folgen sends a refusal of the
 * boxes to Werte_der_Zeilen_folgen, which types its lines together. Any other message has its
 * named values typed one at a time. Both may then pick each named condenser through
 * Verfluessigern_folgen, which calls Folgen with condensers off, so following goes only one level
 * deep. Meldungen resets messages and erg before each run, so erg.Saisonwert_gueltig always
 * reflects the latest run.
 */
#include "named_values_fixture.h"

#include <algorithm>

#include "project/project_files.h"
#include "project/project_reading.h"
#include "project/project_state.h"
#include "rules/condenser_rules.h"
#include "rules/headless_rules.h"
#include "rules/pick_rules.h"
#include "rules/temperature_rules.h"
#include "sample_projects.h"
#include "values_named_in_messages.h"

plant::Anlage NamedValuesTest::Gepickt(const char* kaeltemittel, plant::Kondensator verfluessiger,
                                       plant::Temperaturbereich bereich, bool verfluessiger_zuerst) {
    // The sample is read afresh for each plant, and every pick's rule runs on one
    // RegelnOhneFenster, so a later rule sees what an earlier one left.
    plant::Anlage a = *project::Projekt_lesen(testing_samples::kPropan);
    rules::RegelnOhneFenster regeln;
    const auto kaeltemittel_waehlen = [&] {
        a.KaelteM = kaeltemittel;
        rules::PickRefrigerant(a, regeln);
    };
    const auto verfluessiger_waehlen = [&] {
        a.Vfl_typ = plant::Wahl::Eintrag(verfluessiger);
        rules::Vfl_typ_Click(a, regeln);
    };
    // The condenser rule runs either before or after the refrigerant rule; the temperature range
    // is always picked last.
    if (verfluessiger_zuerst) verfluessiger_waehlen();
    kaeltemittel_waehlen();
    if (!verfluessiger_zuerst) verfluessiger_waehlen();
    a.Tempbereich = plant::Wahl::Eintrag(bereich);
    rules::Tempbereich_Click(a, regeln);
    return a;
}

namespace {

// Whether a message is the check's refusal of the boxes, German or English.
bool Eingaben_abgelehnt(const std::string& meldung) {
    return meldung.starts_with("Mit diesen Eingaben wird nicht gerechnet:") ||
           meldung.starts_with("These inputs cannot be calculated with:");
}

// Whether a message says what the plant needs, German or English.
bool Sagt_was_sie_braucht(const std::string& meldung) {
    return meldung.find("die Anlage braucht") != std::string::npos ||
           meldung.find("the plant needs") != std::string::npos;
}

}  // namespace

void NamedValuesTest::Folgen(const plant::Anlage& form) { Folgen(form, true, false); }

void NamedValuesTest::Folgen(const plant::Anlage& form, bool verfluessiger, bool muss_rechnen) {
    const std::vector<std::string> meldungen = Meldungen(form);
    // No message means the run computed, so the seasonal value must be valid.
    if (meldungen.empty()) {
        EXPECT_TRUE(erg.Saisonwert_gueltig);
        return;
    }
    std::string alle;
    for (const std::string& m : meldungen) {
        alle += m + "\n";
        // Every message is checked for naming a file, not only the last one.
        EXPECT_FALSE(testing_named::Nennt_eine_Datei(m)) << m;
    }
    const std::string letzte = meldungen.back();
    if (Eingaben_abgelehnt(letzte)) return Werte_der_Zeilen_folgen(form, letzte, verfluessiger, muss_rechnen);
    const std::vector<testing_named::Genannter_Wert> werte = testing_named::Genannte_Werte(meldungen);
    // A message may name no value only when computing is not required and it says what the plant
    // needs.
    EXPECT_TRUE(!werte.empty() || (!muss_rechnen && Sagt_was_sie_braucht(letzte))) << alle;
    for (const testing_named::Genannter_Wert& wert : werte) {
        // Each named value is typed alone into the original form, not on top of the previous one.
        const std::vector<std::string> danach = Meldungen(testing_named::Eingegeben(form, wert));
        // gtest builds the streamed text only on failure, so danach.back() is read only when
        // danach is not empty.
        EXPECT_TRUE(danach.empty()) << alle << "typed " << wert.text << ":\n" << danach.back();
        EXPECT_TRUE(erg.Saisonwert_gueltig);
    }
    if (verfluessiger) Verfluessigern_folgen(form, letzte);
}

void NamedValuesTest::Werte_der_Zeilen_folgen(const plant::Anlage& form, const std::string& meldung) {
    Werte_der_Zeilen_folgen(form, meldung, true, false);
}

void NamedValuesTest::Werte_der_Zeilen_folgen(const plant::Anlage& form, const std::string& meldung,
                                              bool verfluessiger, bool muss_rechnen) {
    const std::vector<std::vector<testing_named::Genannter_Wert>> zeilen = testing_named::Werte_der_Zeilen(meldung);
    // With no lines, the loop below runs zero times and only this check remains.
    if (zeilen.empty()) {
        EXPECT_TRUE(!muss_rechnen && Sagt_was_sie_braucht(meldung)) << meldung;
    }
    // Every end of every range, with the first value named of each other line, typed line by line.
    for (std::size_t zeile = 0; zeile < zeilen.size(); ++zeile)
        for (const testing_named::Genannter_Wert& ende : zeilen[zeile]) {
            plant::Anlage a = form;
            // Lines are typed in message order, each onto the result of the previous. For lines
            // [a1,a2] and [b1,b2] this types (a1,b1), (a2,b1), (a1,b1), (a1,b2).
            for (std::size_t z = 0; z < zeilen.size(); ++z)
                a = testing_named::Eingegeben(a, z == zeile ? ende : zeilen[z].front());
            const std::vector<std::string> danach = Meldungen(a);
            EXPECT_TRUE(danach.empty()) << meldung << "\ntyped with " << ende.text << ":\n" << danach.back();
            EXPECT_TRUE(erg.Saisonwert_gueltig);
        }
    if (verfluessiger) Verfluessigern_folgen(form, meldung);
}

void NamedValuesTest::Verfluessigern_folgen(const plant::Anlage& form, const std::string& meldung) {
    for (const std::string& verfluessiger : testing_named::Genannte_Verfluessiger(meldung)) {
        SCOPED_TRACE(verfluessiger);
        const plant::Anlage gepickt = rules::Eingetippt(form, &plant::Anlage::Vfl_typ, verfluessiger);
        // Computing is now required, and condensers named after this pick are not followed again.
        Folgen(gepickt, false, true);
    }
}

NamedValuesTest::Geoeffnet NamedValuesTest::Oeffnen(const std::string& pfad) {
    // Clearing first means the message returned comes from this open only. A failed read yields a
    // default plant.
    messages.clear();
    const std::optional<plant::Anlage> a = project::Projekt_lesen(pfad);
    EXPECT_TRUE(a) << pfad;
    return {a.value_or(plant::Anlage{}), messages.empty() ? "" : messages.back()};
}

void NamedValuesTest::Geoeffnet_folgen(const plant::Anlage& form) {
    // The project name is set before saving so the file lands as Gespeichert.prj in the test
    // folder; a failed save ends this function.
    project::projekt.Proj_Datei = "Gespeichert.prj";
    ASSERT_TRUE(project::Proj_speich(form, "SIM_PRO", folder.path()));
    const Geoeffnet geoeffnet = Oeffnen(folder / "Gespeichert.prj");
    if (!geoeffnet.meldung.empty()) Werte_der_Zeilen_folgen(geoeffnet.anlage, geoeffnet.meldung);
}

std::vector<std::string> NamedValuesTest::Meldungen(const plant::Anlage& form) {
    messages.clear();
    // erg is reset so a stale valid result cannot carry over from an earlier run.
    erg = {};
    Rechnen(form);
    return messages;
}
