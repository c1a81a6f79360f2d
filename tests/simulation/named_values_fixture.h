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
    // A user who types the values a refusal names, as the messages name them: each value of a refusal of one box
    // computes at once; where several boxes are refused, the user types the first value named and calculates again,
    // until the plant computes, a message says what it needs or a refusal of the boxes names no value. No message
    // names a file of the program.
    void Folgen(const plant::Anlage& form);
    // The messages of the calculate button.
    std::vector<std::string> Meldungen(const plant::Anlage& form);
};
