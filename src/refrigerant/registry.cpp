#include "registry.h"

#include "refrigerant_name.h"

#include <array>
#include <string>

namespace refrigerant {

namespace {

constexpr std::array<Registereintrag, 64> Register{{
    {"R11", nullptr, nullptr, "R11.DAT", 18, 4600, {.Druckverh_opt = 6.85, .Tabelle = {.Volumen_l_kg = true}}},
    {"R12", nullptr, "R12", "R12.DAT", 30, 3200, {.Druckverh_opt = 4.39, .Tabelle = {.Volumen_l_kg = true}}},
    {"R13", nullptr, "R13", "R13.DAT", 26, 14000},
    {"R13B1", nullptr, "R13B1", "R13B1.DAT", 30, 6900, {.Druckverh_opt = 4.39}},
    {"R50", "METHAN", "R50", "R50.DAT", 17, 21,
     {.erlaubt = true,
      .Verdichter_Faktor = 0.9,
      .Verdampfer_Faktor = 0.92,
      .Druckverh_opt = 4.39,
      .Diagramm = {.alle_Zeilen = true}}},
    {"R170", "ETHAN", "R170", "R170.DAT", 27, 6,
     {.erlaubt = true,
      .Verdichter_Faktor = 0.9,
      .Verdampfer_Faktor = 0.92,
      .Druckverh_opt = 4.39,
      .Diagramm = {.alle_Zeilen = true}}},
    {"R1150", "ETHYLEN", "R1150", "R1150.DAT", 24, 2,
     {.erlaubt = true,
      .Verdichter_Faktor = 0.9,
      .Verdampfer_Faktor = 0.92,
      .Druckverh_opt = 4.39,
      .Diagramm = {.alle_Zeilen = true}}},
    {"R14", nullptr, "R14", "R14.DAT", 21, 6500, {.Druckverh_opt = 4.39}},
    {"R22", nullptr, nullptr, "R22.DAT", 31, 1810, {.Druckverh_opt = 4.85}},
    {"R23", nullptr, nullptr, "R23.DAT", 26, 14800, {.Tabelle = {.Volumen_l_kg = true}}},
    {"R508B", nullptr, nullptr, "R508B.DAT", 24, 13400},
    {"R508A", nullptr, nullptr, "R508A.DAT", 24, 13214},
    {"R290_600", nullptr, nullptr, "R290_600.DAT", 24, 3,
     {.erlaubt = true,
      .Verdichter_Faktor = 0.9,
      .Verdampfer_Faktor = 0.92,
      .Druckverh_opt = 4.48,
      .Diagramm = {.h_Schritt = 100}}},
    {"PROPAN", "R290", nullptr, "PROPAN.DAT", 38, 3,
     {.erlaubt = true,
      .Verdichter_Faktor = 0.9,
      .Verdampfer_Faktor = 0.92,
      .Druckverh_opt = 4.48,
      .Diagramm = {.h_Schritt = 100}}},
    {"PROPYLEN", "R1270", nullptr, "PROPYLEN.DAT", 37, 3,
     {.erlaubt = true,
      .Verdampfer_Faktor = 0.92,
      .Druckverh_opt = 4.3,
      .Diagramm = {.h_Schritt = 100, .h_Erster_aus_min = true}}},
    {"R600A", nullptr, nullptr, "R600A.DAT", 33, 3,
     {.erlaubt = true, .Verdichter_Faktor = 0.9, .Verdampfer_Faktor = 0.92, .Druckverh_opt = 5.57}},
    {"R152A", nullptr, nullptr, "R152A.DAT", 25, 124, {.Druckverh_opt = 5.6}},
    {"HFO1234YF", nullptr, nullptr, "HFO1234YF.DAT", 26, 4, {.Druckverh_opt = 5.94}},
    {"HFO1234ZE", nullptr, nullptr, "HFO1234ZE.DAT", 28, 7, {.Druckverh_opt = 5.94}},
    {"R134A", nullptr, nullptr, "R134A.DAT", 28, 1430, {.Druckverh_opt = 5.34}},
    {"R471A", nullptr, nullptr, "R471A.DAT", 28, 148, {.Druckverh_opt = 6.6}},
    {"AMMONIAK", "R717", nullptr, "AMMONIAK.DAT", 28, 0,
     {.erlaubt = true,
      .Verdichter_Faktor = 0.89,
      .Verdampfer_Faktor = 0.88,
      .Druckverh_opt = 5.35,
      .Tabelle = {.Volumen_l_kg = true, .h_Fluessig_umgekehrt = 8},
      .Diagramm = {.h_Schritt = 200, .h_Erster = -400}}},
    {"R723", nullptr, nullptr, "R723.DAT", 25, 8,
     {.erlaubt = true,
      .Verdichter_Faktor = 0.89,
      .Verdampfer_Faktor = 0.88,
      .Druckverh_opt = 5.7,
      .Diagramm = {.h_Schritt = 200}}},
    {"R123", nullptr, nullptr, "R123.DAT", 27, 120, {.Tabelle = {.Grad_Celsius = true}}},
    {"R401A", nullptr, nullptr, "R401A.DAT", 26, 1100, {.Druckverh_opt = 5.65}},
    {"R401B", nullptr, nullptr, "R401B.DAT", 26, 1200, {.Druckverh_opt = 5.56}},
    {"R402A", nullptr, nullptr, "R402A.DAT", 27, 2600, {.Druckverh_opt = 4.7}},
    {"R402B", nullptr, nullptr, "R402B.DAT", 27, 2310, {.Druckverh_opt = 4.76}},
    {"R404A", nullptr, nullptr, "R404A.DAT", 27, 3922, {.Druckverh_opt = 4.64}},
    {"R408A", nullptr, nullptr, "R408A.DAT", 27, 3020, {.Druckverh_opt = 4.7, .Diagramm = {.alle_Zeilen = true}}},
    {"R409A", nullptr, nullptr, "R409A.DAT", 27, 1540, {.Druckverh_opt = 5.5, .Diagramm = {.alle_Zeilen = true}}},
    {"R32", nullptr, nullptr, "R32.dat", 27, 650, {.Druckverh_opt = 4.79}},
    {"R407A", nullptr, nullptr, "R407A.DAT", 21, 2107, {.Druckverh_opt = 5.39, .Diagramm = {.alle_Zeilen = true}}},
    {"R407C", "AC9000", nullptr, "R407C.DAT", 23, 1774, {.Druckverh_opt = 5.2, .Diagramm = {.alle_Zeilen = true}}},
    {"R407F", nullptr, nullptr, "R407F.DAT", 29, 1825, {.Druckverh_opt = 5}},
    {"R407H", nullptr, nullptr, "R407H.DAT", 27, 1490, {.Druckverh_opt = 5.37}},
    {"R410A", nullptr, nullptr, "R410A.DAT", 25, 2088, {.Druckverh_opt = 4.7}},
    {"R413A", "ISC_49", nullptr, "R413A.DAT", 25, 1920, {.Druckverh_opt = 5.5}},
    {"R427A", nullptr, nullptr, "R427A.DAT", 25, 1830, {.Druckverh_opt = 5.4}},
    {"R437A", nullptr, nullptr, "R437A.DAT", 29, 1805, {.Druckverh_opt = 5.678}},
    {"R438A", nullptr, nullptr, "R438A.DAT", 29, 2264, {.Druckverh_opt = 5.432}},
    {"R448A", nullptr, nullptr, "R448A.DAT", 27, 1386, {.Druckverh_opt = 5.16}},
    {"R454A", nullptr, nullptr, "R454A.DAT", 27, 238, {.Druckverh_opt = 4.99}},
    {"R454B", nullptr, nullptr, "R454B.DAT", 30, 467, {.Druckverh_opt = 4.79}},
    {"R454C", nullptr, nullptr, "R454C.DAT", 26, 148, {.Druckverh_opt = 5.14}},
    {"R455A", nullptr, nullptr, "R455A.DAT", 27, 146, {.Druckverh_opt = 5.06}},
    {"R449A", nullptr, nullptr, "R449A.DAT", 27, 1397, {.Druckverh_opt = 5.17}},
    {"R452A", nullptr, nullptr, "R452A.DAT", 27, 2141, {.Druckverh_opt = 4.96}},
    {"R502", nullptr, nullptr, "R502.DAT", 25, 4100, {.Druckverh_opt = 4.07}},
    {"R507", nullptr, nullptr, "R507.DAT", 29, 3965, {.Druckverh_opt = 4.15}},
    {"R450A", nullptr, nullptr, "R450A.DAT", 28, 601, {.Druckverh_opt = 5.42}},
    {"R513A", nullptr, nullptr, "R513A.DAT", 28, 631, {.Druckverh_opt = 5.42}},
    {"R515B", nullptr, nullptr, "R515B.DAT", 28, 299, {.Druckverh_opt = 5.97}},
    {"HX4", nullptr, nullptr, "HX4.DAT", 23, 3700, {.Druckverh_opt = 4.97}},
    {"R124", nullptr, nullptr, "R124.DAT", 29, 609},
    {"R227", nullptr, nullptr, "R227.DAT", 28, 3220},
    {"ISC_69L", "R403B", nullptr, "ISC_69L.DAT", 25, 4310, {.Druckverh_opt = 4.3}},
    {"ISC_59", "R417A", nullptr, "ISC_59.DAT", 24, 2346, {.Druckverh_opt = 4.8}},
    {"RS45", nullptr, nullptr, "RS45.DAT", 25, 4600, {.Druckverh_opt = 4.8}},
    {"ISC_29", "R422D", nullptr, "ISC_29.DAT", 25, 2729, {.Druckverh_opt = 5.1}},
    {"ISC_79", "R422A", nullptr, "ISC_79.DAT", 27, 3143, {.Druckverh_opt = 4.8}},
    {"FX_90", nullptr, nullptr, "FX_90.DAT", 25, 3960, {.Druckverh_opt = 5.3}},
    {"ISC_89", nullptr, nullptr, "ISC_89.DAT", 28, 3090, {.Druckverh_opt = 4.4}},
    {"CO2", "R744", nullptr, "CO2.DAT", 18, 1,
     {.erlaubt = true,
      .Verdampfer_Faktor = 0.88,
      .Druckverh_opt = 2.68,
      .Diagramm = {.alle_Zeilen = true,
                   .h_Schritt = 100,
                   .letzte_Isobare = 11,
                   .p_Faktor = 1.5,
                   .Isothermen_ueberhitzt = false}}},
}};

}  // namespace

// The calculation asks for the same refrigerant many times over, so the entry of the last key is kept.
const Registereintrag* KM_Register(std::string_view name) {
    static std::string letzter_Schluessel;
    static const Registereintrag* letzter = nullptr;
    const std::string key = KM_Schluessel(name);
    if (key == letzter_Schluessel && letzter != nullptr) return letzter;
    letzter = nullptr;
    for (const Registereintrag& e : Register)
        if (key == e.name || (e.alias != nullptr && key == e.alias)) {
            letzter = &e;
            break;
        }
    letzter_Schluessel = key;
    return letzter;
}

}  // namespace refrigerant
