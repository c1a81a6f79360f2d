#include "cycle_state_points.h"

#include "co2_table.h"
#include "compressor_model.h"
#include "guarded_math.h"
#include "properties.h"
#include "saturation_table.h"

#include <cmath>
#include <optional>

namespace refrigerant {

namespace {

// One table lookup with the interpolation between its bracket rows. A field that cannot be
// interpolated (both rows with the same key) leaves its target alone.
class Stelle {
public:
    Stelle(const Fluid& fluid, double x, int mode) : klammer_(KM_Tabelle(fluid, x, mode)) {
        if (klammer_) teilbar_ = klammer_->Anteil(x, r_);
    }
    bool gefunden() const { return klammer_.has_value(); }
    bool nach(double Satt_Zeile::*feld, double& ziel) const {
        return teilbar_ &&
               Setze(klammer_->unten.*feld + r_ * (klammer_->oben.*feld - klammer_->unten.*feld), ziel);
    }

private:
    std::optional<Satt_Klammer> klammer_;
    bool teilbar_ = false;
    double r_ = 0;
};

}  // namespace

bool Kreis_Punkte(const Fluid& fluid, Kreislauf& k, double t0, double tc, double tSaug, double& dtU) {
    Satt_t0_Typ& s0 = k.Satt_t0;
    Satt_tc_Typ& sc = k.Satt_tc;
    Kreis_Zustand_Typ& kz = k.Kreis_Zustand;
    const double t0_K = t0 + 273.15;

    const Stelle verdampfer(fluid, t0_K, 0);
    if (!verdampfer.gefunden()) return false;
    kz.t0_K = t0_K;
    kz.tc_K = tc + 273.15;
    verdampfer.nach(&Satt_Zeile::pFl, s0.p0);
    verdampfer.nach(&Satt_Zeile::pDa, s0.pDa_t0);
    verdampfer.nach(&Satt_Zeile::hFl, s0.hFl_t0);
    verdampfer.nach(&Satt_Zeile::hDa, s0.hDa_t0);
    verdampfer.nach(&Satt_Zeile::rhoDa, s0.rhoDa_t0);
    s0.T_Tau = t0_K;
    double T_Steigung = t0_K + 1;

    // A refrigerant that runs transcritical with a gas cooler (CO2): within 1 K below its critical temperature the
    // gas cooler's outlet counts as at it, from there on the cycle is transcritical.
    const std::optional<Gaskuehlung>& gaskuehler = fluid.Fakten.Gaskuehler;
    if (gaskuehler) {
        const double T_kritisch = gaskuehler->T_kritisch_K();
        if (kz.tc_K > T_kritisch - 1 && kz.tc_K < T_kritisch) kz.tc_K = T_kritisch;
    }
    const bool transkritisch = gaskuehler && kz.tc_K >= gaskuehler->T_kritisch_K();
    double pGK = 0;
    double pc_satt = 0;
    if (transkritisch) {
        pGK = k.pGasK_bar;
        CO2_Tabelle(k, kz.tc_K, pGK, 1);
    } else {
        double hFl5 = 0, pTau5 = 0, pSiede5 = 0, pSiede_c = 0;
        const Stelle unter(fluid, kz.tc_K - 5, 0);
        unter.nach(&Satt_Zeile::hFl, hFl5);
        unter.nach(&Satt_Zeile::pFl, pTau5);
        unter.nach(&Satt_Zeile::pDa, pSiede5);
        const Stelle verfluessiger(fluid, kz.tc_K, 0);
        verfluessiger.nach(&Satt_Zeile::pFl, s0.pc);
        verfluessiger.nach(&Satt_Zeile::pDa, pSiede_c);
        verfluessiger.nach(&Satt_Zeile::hFl, sc.hFl_tc);
        verfluessiger.nach(&Satt_Zeile::hDa, sc.hDa_tc);
        verfluessiger.nach(&Satt_Zeile::rhoDa, sc.rhoDa_tc);

        double g = 0;
        double anteil = 0;
        if (Teile(s0.hDa_t0 - sc.hFl_tc, s0.hDa_t0 - s0.hFl_t0, anteil)) g = anteil / 2;
        pc_satt = s0.pc;

        if (s0.p0 != s0.pDa_t0) {  // zeotropic blend: correct the pressures for the glide
            const double pm5 = pTau5 + std::fabs(pTau5 - pSiede5) / 2;
            Stelle(fluid, pm5, 2).nach(&Satt_Zeile::hFl, hFl5);
            s0.p0 = s0.p0 + std::fabs(s0.p0 - s0.pDa_t0) * g;
            s0.pc = s0.pc + std::fabs(s0.pc - pSiede_c) / 2;
            const Stelle siedepunkt(fluid, s0.pc, 2);
            siedepunkt.nach(&Satt_Zeile::hFl, sc.hFl_tc);
            siedepunkt.nach(&Satt_Zeile::rhoDa, sc.rhoDa_tc);
            // The vapour entering the condenser is saturated at the dew point of that pressure, not of tc.
            Stelle(fluid, s0.pc, 1).nach(&Satt_Zeile::hDa, sc.hDa_tc);
            const Stelle taupunkt(fluid, s0.p0, 1);
            taupunkt.nach(&Satt_Zeile::rhoDa, s0.rhoDa_t0);
            taupunkt.nach(&Satt_Zeile::hDa, s0.hDa_t0);
            if (taupunkt.nach(&Satt_Zeile::pFl, s0.T_Tau)) T_Steigung = s0.T_Tau + 1;
        }
        k.Stoffwerte.cpFl = std::fabs(sc.hFl_tc - hFl5) / 5;
    }

    Teile(s0.rhoDa_t0 * t0_K, tSaug + 273.15, s0.rhoSaug);
    double p_Steigung = 0;
    if (Stelle(fluid, T_Steigung, 0).nach(&Satt_Zeile::pFl, p_Steigung)) sc.dpdT_t0 = p_Steigung - s0.p0;
    double p_ueber = 0;
    if (Stelle(fluid, kz.tc_K + 1, 0).nach(&Satt_Zeile::pFl, p_ueber))
        Teile(p_ueber - pc_satt, sc.dpdT_t0, sc.dpdT_Verh);

    KM_Stoffwerte(fluid, k, kz.tc_K, tSaug, tSaug);  // suction side only: the exponent for the compressor model
    const double kappa_saug = k.Stoffwerte.kappa_eff;
    const double T2 = Verd_Endtemp(fluid, k, 10, s0.p0, s0.pc, tSaug + 273.15, k.Stoffwerte.kappa_eff);
    KM_Stoffwerte(fluid, k, kz.tc_K, T2, tSaug);

    if (transkritisch) {
        CO2_Tabelle(k, T2, pGK, 2);
        CO2_Tabelle(k, kz.tc_K, pGK, 3);
        dtU = 0;
        s0.pc = k.pGasK_bar;
    } else if (gaskuehler) {
        KM_Stoffwerte(fluid, k, kz.tc_K, T2, tSaug);
        k.Stoffwerte.kappa_eff = kappa_saug;
        dtU = 3;
    }
    return true;
}

}  // namespace refrigerant
