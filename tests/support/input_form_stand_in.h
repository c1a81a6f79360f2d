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
    std::string Q_heat, T_heat;        // the heating fields as the heat-recovery window handed them back
    int spezbk_gelesen = 0;            // how often the form read the heat-recovery parameter file again

    void Mauszeiger(int z) override { zeiger.push_back(z); }
    void Kreis_Rech(refrigerant::Kreislauf& kreis) override {
        if (kreis_rech) kreis_rech(kreis);
    }
    void energk_schreib() override { ++energk_geschrieben; }
    void KaelteM_zeigen(const std::string& name) override { kaeltemittel = name; }
    void WRG_Heizung_setzen(const std::string& q, const std::string& t) override {
        Q_heat = q;
        T_heat = t;
    }
    void SPEZBK_lesen() override { ++spezbk_gelesen; }
};
