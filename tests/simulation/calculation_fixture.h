#pragma once
// A copy of the shipped data folder as the current folder, the shell started with its German texts, the
// refrigerant and calculation state of a fresh start, the message boxes recorded, a recording host, and plants described as the input form
// describes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plant/plant_lists.h"
#include "plant/plant_record.h"
#include "platform/runtime/msgbox.h"

#include "recording_host.h"
#include "simulation/cycle_calculation.h"
#include "simulation/energy_data.h"
#include "temp_folder.h"

// The choice a text makes in a list, as the input form and the project files take it: the entry the text names
// (blanks around it do not count), or the text as typed.
plant::Wahl Choice(plant::Liste liste, const std::string& text);

struct CalculationTest : ::testing::Test {
    CalculationTest();
    ~CalculationTest() override;

    // A plant with the form's first items: dry expansion, compact plant, semi-hermetic reciprocating compressor,
    // on/off control, winter control to 20 °C; not transcritical.
    plant::Anlage Plant(const std::string& refrigerant, double t0, double tc, double Q0);
    // Selects the refrigerant as the refrigerant rules do.
    void Refrigerant(const std::string& name);
    // A CO2 plant above the critical point, its run at the gas-cooler pressure pGasK.
    void Transcritical(double pGasK);
    // Kreis_Rech with the load fraction 1 and the load 100 %, in mode 1 with the answer winter_ja, in mode 5 with
    // the annual figures jahr. The field texts begin empty, the figures carry on from the last call.
    // The settings of the run are the fixture's, which take what the call left, as a run keeps them. The points
    // evaporate with the fixture's dtV_K, as those of a year run do with the run's.
    bool Run(std::int16_t modus, const plant::Anlage& form, simulation::Punktvorgabe vorgabe = {});

    testing_files::TempDataFolder folder;
    std::vector<std::string> messages;  // every message box shown, answered with its default button
    rt::MsgBoxHandler previous_handler;
    RecordingHost host;
    // What the test's calculations work on and leave, one after the other.
    simulation::Energiedaten energie;
    simulation::Anlageneinstellungen einstellungen;
    double dtV_K = 0;
    refrigerant::Kreislauf kreis;
    simulation::Jahreswerte jahr;
    bool winter_ja = false;
    simulation::Punktergebnis punkt;
    simulation::PointResults& results = punkt.Felder;
    simulation::Punktwerte& werte = punkt.Werte;
};
