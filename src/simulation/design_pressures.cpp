#include "design_pressures.h"

#include "refrigerant/cycle_state_points.h"
#include "transcritical_co2.h"

namespace simulation {

Auslegungsdruecke Auslegungsdruecke_der_Anlage(const CheckedPlant& a, const Anlageneinstellungen& e) {
    refrigerant::Kreislauf kreis;
    kreis.CO2_Transkrit = e.CO2_Transkrit;
    kreis.VerdTyp_Nr = e.VerdTyp_Nr;
    kreis.VerdBauart_Nr = e.VerdBauart_Nr;
    // The state points take the pressure only where the plant runs transcritical, the only plant whose box holds one.
    kreis.pGasK_bar = GasCoolerPressure(a.P_gasK.value_or(0));
    const double t_Verdampfung = a.t0.value();
    double Unterkuehlung = 0;
    Auslegungsdruecke d;
    if (refrigerant::Kreis_Punkte(*a.Fluid, kreis, t_Verdampfung, a.Tc.value(), t_Verdampfung, Unterkuehlung)) {
        d.p0 = kreis.Satt_t0.p0;
        d.pc = kreis.Satt_t0.pc;
    }
    return d;
}

}  // namespace simulation
