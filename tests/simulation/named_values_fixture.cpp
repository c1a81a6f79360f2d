#include "named_values_fixture.h"

#include <algorithm>

#include "project/project_reading.h"
#include "rules/condenser_rules.h"
#include "rules/headless_rules.h"
#include "rules/pick_rules.h"
#include "rules/temperature_rules.h"
#include "sample_projects.h"
#include "values_named_in_messages.h"

plant::Anlage NamedValuesTest::Gepickt(const char* kaeltemittel, plant::Kondensator verfluessiger,
                                       plant::Temperaturbereich bereich, bool verfluessiger_zuerst) {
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
    if (verfluessiger_zuerst) verfluessiger_waehlen();
    kaeltemittel_waehlen();
    if (!verfluessiger_zuerst) verfluessiger_waehlen();
    a.Tempbereich = plant::Wahl::Eintrag(bereich);
    rules::Tempbereich_Click(a, regeln);
    return a;
}

void NamedValuesTest::Folgen(const plant::Anlage& form) {
    plant::Anlage jetzt = form;
    std::string weg;  // the messages so far, for a road that leads nowhere
    for (int schritt = 0; schritt < 5; ++schritt) {
        const std::vector<std::string> meldungen = Meldungen(jetzt);
        for (const std::string& m : meldungen) weg += m + "\n";
        if (meldungen.empty()) {
            EXPECT_TRUE(erg.Saisonwert_gueltig);
            return;
        }
        for (const std::string& m : meldungen) EXPECT_FALSE(testing_named::Nennt_eine_Datei(m)) << m;
        const std::vector<testing_named::Genannter_Wert> werte = testing_named::Genannte_Werte(meldungen);
        // A refusal of the boxes may name no value (a value outside the tables that the box's rule gives); the start
        // and the year name one or say what the plant needs.
        if (werte.empty()) {
            const bool eingaben = meldungen.back().starts_with("Mit diesen Eingaben wird nicht gerechnet:");
            EXPECT_TRUE(eingaben || meldungen.back().find("die Anlage braucht") != std::string::npos)
                << meldungen.back();
            return;
        }
        if (std::count(meldungen.back().begin(), meldungen.back().end(), '\n') <= 1) {
            for (const testing_named::Genannter_Wert& wert : werte) {
                SCOPED_TRACE(wert.text);
                const std::vector<std::string> danach = Meldungen(testing_named::Eingegeben(jetzt, wert));
                EXPECT_TRUE(danach.empty()) << danach.back();
                EXPECT_TRUE(erg.Saisonwert_gueltig);
            }
            return;
        }
        jetzt = testing_named::Eingegeben(jetzt, werte.front());
    }
    ADD_FAILURE() << "the values named lead nowhere:\n" << weg;
}

std::vector<std::string> NamedValuesTest::Meldungen(const plant::Anlage& form) {
    messages.clear();
    erg = {};
    Rechnen(form);
    return messages;
}
