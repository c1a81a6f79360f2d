/*
 * Derives a cycle's vapour heat capacities at the discharge, superheat and suction temperatures,
 * and its effective isentropic exponent, from the fluid's heat-capacity set. The set's rule
 * chooses between fixed linear fits (R14, R123, R124) and the set's polynomial or Rankine form
 * scaled by one factor per temperature; CO2 sets adjust those factors first. The exponent then
 * comes from the suction capacity.
 */
#include "properties.h"

#include "guarded_math.h"
#include "heat_capacity_sets.h"

#include <optional>

namespace refrigerant {

namespace {

using enum Waermeform;

// The set's heat-capacity form at T (K), without the set's factor. False where it cannot be
// evaluated (the Rankine forms at 0 K).
bool Form_Wert(const Stoffwert_Satz& s, double T, double& wert) {
    if (s.form == K3) {
        const Polynom& p = s.p;
        return Setze(p.a0 + p.a1 * T + p.a2 * T * T + p.a3 * T * T * T, wert);
    }
    // The Rankine forms take TR = 1.8 T, e.g. 300 K gives 540.
    const double TR = 1.8 * T;
    double kehr = 0;
    if (!Teile(2.27353, TR, kehr)) return false;
    // RK subtracts a term quadratic in TR, the other Rankine form one linear in it.
    const double dritter = s.form == RK ? 0.128431e-6 * TR * TR : 0.128431e-6 * TR;
    return Setze(4.1866 * (0.0282 + 3.937799e-4 * TR - dritter + kehr), wert);
}

// k * form(T) into target; skipped where the form cannot be evaluated.
void Setze_Form(const Stoffwert_Satz& s, double k, double T, double& target) {
    double wert = 0;
    if (Form_Wert(s, T, wert)) Setze(k * wert, target);
}

struct CO2_Faktoren {
    double f_p = 1, f_a = 1, f_b = 1, f_c = 1;
};

CO2_Faktoren CO2_Faktoren_von(const Stoffwert_Satz& s, double Tc_K, double t0_K, double pc) {
    CO2_Faktoren f;
    // f_p applies only at or above the set's critical temperature and f_c only below it, so at
    // most one of them departs from 1.
    if (Tc_K >= s.T_kritisch_K) Potenz(pc / s.p_kritisch, 0.29, f.f_p);
    if (t0_K < 283.15) Potenz(t0_K / 287.15, 4.07, f.f_a);
    // Below 263.15 K f_b multiplies with f_a: at 253.15 K, f_a = (253.15/287.15)^4.07 and f_b =
    // (265.15/253.15)^4.07.
    if (t0_K < 263.15) {
        double q = 0;
        if (Teile(265.15, t0_K, q)) Potenz(q, 4.07, f.f_b);
    }
    if (Tc_K < s.T_kritisch_K) Potenz(Tc_K / 306.14, 5.51, f.f_c);
    return f;
}

}  // namespace

void KM_Stoffwerte(const Fluid& fluid, Kreislauf& k, double Tc_K, double T2_K, double tSaug) {
    Stoffwerte_Typ& sw = k.Stoffwerte;
    const double t0_K = k.Kreis_Zustand.t0_K;
    const double T_U = t0_K + k.Kreis_Vorgabe.Ueberh_K;
    const double T_S = tSaug + 273.15;
    const double dT_S = T_S - t0_K;
    double F = saetze::F0;
    double R = 0;
    double c_v = 0;
    bool c_v_gegeben = false;

    // Without a set, M_Mol and the three capacities keep what they held, and F stays saetze::F0.
    if (const std::optional<Stoffwert_Satz>& s = fluid.Fakten.Waermekapazitaet) {
        sw.M_Mol = s->M;
        F = s->F;
        double k2 = s->k2, kU = s->kU, kS = s->kS;
        if (s->regel == Stoffwertregel::CO2) {
            const CO2_Faktoren f = CO2_Faktoren_von(*s, Tc_K, t0_K, k.Satt_t0.pc);
            k2 = k2 * f.f_c;
            kU = kU * f.f_a * f.f_b;
            kS = kS * f.f_a * f.f_b * f.f_p;
        }
        // This rule replaces both the superheat and suction factors with a fit in tSaug before the
        // default forms read them.
        if (s->regel == Stoffwertregel::Saug_tSaug) kU = kS = 0.863 + 0.029 * tSaug / 30;
        switch (s->regel) {
            case Stoffwertregel::R14:
                sw.cpDa_t2 = 0.79 - 0.004 * (T2_K - 280);
                sw.cpDa_Ueberh = sw.cpDa_Saug = 0.518 + 0.006 * (t0_K - 153.15);
                break;
            case Stoffwertregel::R123:
                sw.cpDa_t2 = 0.671 + 0.001765 * (T2_K - 273.15);
                sw.cpDa_Ueberh = 0.671 + 0.001765 * (T_U - 273.15);
                sw.cpDa_Saug = 0.671 + 0.001765 * tSaug;
                break;
            case Stoffwertregel::R124:
                sw.cpDa_t2 = 1.35 + (Tc_K - 273.15 - 90) / 70 - 0.002265 * (T2_K - 273.15);
                sw.cpDa_Ueberh = sw.cpDa_Saug = 0.7787 + 0.001465 * (T_U - 273.15);
                c_v = sw.cpDa_Saug / 1.13;  // the set fixes the isentropic exponent at 1.13
                c_v_gegeben = true;
                break;
            default:
                Setze_Form(*s, k2, T2_K, sw.cpDa_t2);
                Setze_Form(*s, kU, T_U, sw.cpDa_Ueberh);
                Setze_Form(*s, kS, T_S, sw.cpDa_Saug);
                if (s->regel == Stoffwertregel::R23 && T2_K > 280) sw.cpDa_t2 = 0.232 * (1.945 + 0.025 * (T2_K - 280));
                break;
        }
    }

    if (!c_v_gegeben) {
        // Otherwise c_v is the suction capacity less the gas constant per kilogram, 8.314/M.
        Teile(8.314, sw.M_Mol, R);
        c_v = sw.cpDa_Saug - R;
    }
    // Superheat lowers the factor: dT_S = 10 K gives 0.99 F, 28 K gives 0.98 F.
    const double f = F * (0.99 - (dT_S - 10) / 1800);
    double kappa = 0;
    Teile(sw.cpDa_Saug, c_v, kappa);
    Setze(f * kappa, sw.kappa_eff);
}

}  // namespace refrigerant
