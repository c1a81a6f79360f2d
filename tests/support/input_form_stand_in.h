#pragma once
// A stand-in for the plant input form as the windows call it back: every call is recorded, and the design-point
// calculation runs what the test gives it.
#include <functional>
#include <string>
#include <vector>

#include "shell/input_form.h"

struct EingabeformErsatz : shell::Eingabeform {
    std::vector<int> zeiger;           // every mouse pointer set, in order
    std::function<void(refrigerant::Kreislauf&)> kreis_rech;  // the design-point calculation
    int energk_geschrieben = 0;
    std::string kaeltemittel;          // the name put back into the refrigerant list

    void Mauszeiger(int z) override { zeiger.push_back(z); }
    void Kreis_Rech(refrigerant::Kreislauf& kreis) override {
        if (kreis_rech) kreis_rech(kreis);
    }
    void energk_schreib() override { ++energk_geschrieben; }
    void KaelteM_zeigen(const std::string& name) override { kaeltemittel = name; }
};
