/*
 * Checks the number items of a plant record before they reach the form. Abweisungen copies each
 * listed item into a PlantInputs and runs the simulation's input check on it. It keeps only the
 * faults of items that the record holds with a non-blank text, then adds item 41 when that item is
 * not a number. Satz_pruefen clears every refused item in a copy of the record and builds one
 * message: the path first, then one line per item. The form then keeps its default for those
 * fields.
 */
#include "record_check.h"

#include <utility>
#include <vector>

#include "platform/runtime/number_text.h"
#include "platform/runtime/text_functions.h"
#include "shell/fixed_texts.h"
#include "simulation/input_check.h"

namespace project {

using shell::Deutsch_oder_Englisch;
using simulation::PlantInputs;

namespace {

using Box = std::string PlantInputs::*;

// The record items that hold the calculation's number boxes and the texts the check needs beside them.
constexpr std::pair<int, Box> kItems[] = {
    {1, &PlantInputs::KaelteM},        {2, &PlantInputs::Q0},           {3, &PlantInputs::t0},
    {4, &PlantInputs::tambient},       {24, &PlantInputs::PumpCap},     {26, &PlantInputs::Lueftcap},
    {28, &PlantInputs::LueftcapVerDa}, {31, &PlantInputs::T_heat},      {32, &PlantInputs::Q_heat},
    {33, &PlantInputs::T_enth},        {34, &PlantInputs::M_enth},      {36, &PlantInputs::dt_freeC},
    {40, &PlantInputs::Tc},            {42, &PlantInputs::P_gasK},      {43, &PlantInputs::Vfl_typ},
    {44, &PlantInputs::DT_v_combo},    {45, &PlantInputs::Pel_freeCool}, {48, &PlantInputs::t_K_wasser},
    {Item_t_nutz, &PlantInputs::t_nutz}, {Item_EnergKost, &PlantInputs::EnergKost},
    {Item_Spezco2emission, &PlantInputs::Spezco2emission},
};
constexpr int kItem_dtVerfl = 41;  // the condenser temperature difference, which the rules keep as a number

// Maps a member back to its record item by a linear search of kItems. A member the table lacks
// gives 0, which Item_gelesen reports as not read, so a fault on such a member is dropped.
int Item_von(Box box) {
    for (const auto& [item, b] : kItems)
        if (b == box) return item;
    return 0;
}

struct Abgewiesen {
    int item;
    std::string feld, text, grund;
};

std::vector<Abgewiesen> Abweisungen(const Anlagen_Daten& satz) {
    PlantInputs form;
    // Items past the record's end come in as empty texts.
    for (const auto& [item, box] : kItems) form.*box = Item(satz, item);
    std::vector<Abgewiesen> liste;
    for (const simulation::Eingabefehler& f : simulation::Eingaben_pruefen(form, true)) {
        // An empty item is the file's way of leaving a field at its default: it is taken as such.
        const int item = Item_von(f.box);
        if (Item_gelesen(satz, item) && !rt::Trim(f.text).empty()) liste.push_back({item, f.feld, f.text, f.grund});
    }
    const std::string dt = Item(satz, kItem_dtVerfl);
    if (!rt::Trim(dt).empty() && !rt::TypedNumber(dt))
        liste.push_back({kItem_dtVerfl,
                         Deutsch_oder_Englisch("Temperaturdifferenz Verflüssiger", "condenser temperature difference"),
                         dt, Deutsch_oder_Englisch("ist keine Zahl", "is not a number")});
    return liste;
}

}  // namespace

Satz_Pruefung Satz_pruefen(const Anlagen_Daten& gelesen, const std::string& pfad) {
    Satz_Pruefung ergebnis{gelesen, ""};
    const std::vector<Abgewiesen> liste = Abweisungen(gelesen);
    // An empty list returns the record unchanged with an empty message.
    if (liste.empty()) return ergebnis;
    ergebnis.meldung = Deutsch_oder_Englisch("Diese Einträge der Datei werden nicht übernommen; ihre Felder behalten "
                                             "die Vorgabe:",
                                             "These items of the file are not taken; their fields keep the default:") +
                       "\r\n" + pfad;
    for (const Abgewiesen& a : liste) {
        // Item n sits at index n - 1. Each item in the list was read, so the index always lies
        // within the record.
        ergebnis.satz[a.item - 1].clear();
        ergebnis.meldung += "\r\n" + Deutsch_oder_Englisch("Eintrag ", "Item ") + std::to_string(a.item) + " (" +
                            a.feld + "): \"" + a.text + "\" " + a.grund + ".";
    }
    return ergebnis;
}

}  // namespace project
