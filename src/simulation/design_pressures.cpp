#include "design_pressures.h"

#include <memory>

#include "refrigerant/cycle_state_points.h"
#include "refrigerant/fluid.h"
#include "refrigerant/refrigerant_name.h"

namespace simulation {

Auslegungsdruecke Auslegungsdruecke_der_Anlage(const plant::Anlage& a) {
    const std::shared_ptr<const refrigerant::Fluid> fluid = refrigerant::Fluid_von(a.KaelteM_Name);
    refrigerant::Kreislauf kreis;
    kreis.CO2_Transkrit = a.CO2_Transkrit;
    kreis.VerdTyp_Nr = a.VerdTyp_Nr;
    kreis.VerdBauart_Nr = a.VerdBauart_Nr;
    kreis.pGasK_bar = refrigerant::KM_ist_CO2(fluid->Name) ? a.P_gasK.Zahl() : a.pGasK_bar;
    const double t_Verdampfung = a.t0.Zahl();
    double Unterkuehlung = 0;
    Auslegungsdruecke d;
    if (refrigerant::Kreis_Punkte(*fluid, kreis, t_Verdampfung, a.Tc.Zahl(), t_Verdampfung, Unterkuehlung)) {
        d.p0 = kreis.Satt_t0.p0;
        d.pc = kreis.Satt_t0.pc;
    }
    return d;
}

}  // namespace simulation
