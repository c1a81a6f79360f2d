/*
 * Copies a plant's country and city names into the shared climate state, or back from it into the
 * plant; no other field is copied.
 */
#include "location_handover.h"

#include "climate/climate_state.h"

namespace inputform {

void Standort_einsetzen(const plant::Anlage& a) {
    climate::klima.Country_Name = a.Country_Name;
    climate::klima.City_Name = a.City_Name;
}

void Standort_nachfuehren(plant::Anlage& a) {
    a.Country_Name = climate::klima.Country_Name;
    a.City_Name = climate::klima.City_Name;
}

}  // namespace inputform
