#pragma once
// Plants as the form makes them from the propane sample, and a user who types back the values their refusals name.
#include <string>
#include <vector>

#include "plant/plant_lists.h"
#include "plant/plant_record.h"
#include "year_fixture.h"

struct NamedValuesTest : YearTest {
    // A plant as the form makes it from the propane sample: the refrigerant and the condenser picked in that order
    // (or the other way round), then the temperature range.
    plant::Anlage Gepickt(const char* kaeltemittel, plant::Kondensator verfluessiger, plant::Temperaturbereich bereich,
                          bool verfluessiger_zuerst = false);
    // A user who types the values the messages name, German or English: the values a refusal of the boxes names,
    // typed line by line, compute, with either end of each range; the value the year or the start names computes,
    // after the value of another box the start names first. A refusal that names no value says what the plant needs;
    // where it names condensers of the list, each picked as the form picks it leads to figures in the same way. No
    // message names a file of the program.
    void Folgen(const plant::Anlage& form);
    // The values a refusal of the boxes names typed into the plant `form`, line by line; that of the items of a
    // project opened into its fields; then the condensers it names followed.
    void Werte_der_Zeilen_folgen(const plant::Anlage& form, const std::string& meldung);
    // Each condenser the message names picked on the plant `form` as the form picks it: the plant computes as it
    // stands or with the values its messages then name.
    void Verfluessigern_folgen(const plant::Anlage& form, const std::string& meldung);
    // A project file opened as the form opens it: the plant the form then holds and the message naming the items it
    // did not take (empty where it took them all).
    struct Geoeffnet {
        plant::Anlage anlage;
        std::string meldung;
    };
    Geoeffnet Oeffnen(const std::string& pfad);
    // The plant saved as a project file as it stands (as an earlier version saved it, past the check of a save) and
    // opened: the values the message of the items not taken names, typed into their fields, compute.
    void Geoeffnet_folgen(const plant::Anlage& form);
    // The messages of the calculate button.
    std::vector<std::string> Meldungen(const plant::Anlage& form);

private:
    // Folgen; with `verfluessiger` the condensers named are followed too, and a plant on a condenser named must reach
    // figures with the values named.
    void Folgen(const plant::Anlage& form, bool verfluessiger, bool muss_rechnen);
    void Werte_der_Zeilen_folgen(const plant::Anlage& form, const std::string& meldung, bool verfluessiger,
                                 bool muss_rechnen);
};
