#include "properties.h"

#include "guarded_math.h"
#include "refrigerant_name.h"

#include <array>
#include <string_view>

namespace refrigerant {

namespace {

enum class Form { K3, RK, RK1, LIN };
enum class Regel { keine, R14, R23, Saug_tSaug, CO2, R123, R124 };

struct Polynom {
    double a0, a1, a2, a3;
};

constexpr Polynom Ohne{0, 0, 0, 0};
constexpr Polynom K3_Ammoniak{1.9487, 8.23487e-4, 5.44138e-6, -3.62452e-9};
constexpr Polynom K3_Propan{0.0830829, 5.77693e-3, -1.30581e-6, -6.91e-10};
constexpr Polynom K3_Isobutan{-0.0847423, 6.79624e-3, -3.21809e-6, -4.03637e-10};
constexpr Polynom K3_R11{-0.55657, 1.0236e-2, -3.43685e-5, 4.33378e-8};
constexpr Polynom K3_R508{0.1585254, 2.544197e-3, -2.028597e-6, 5.770334e-10};
constexpr Polynom K3_R23{-37.2336, 0.511656, -2.31769e-3, 3.53585e-6};
constexpr Polynom K3_R507{0.2180099, 2.362732e-3, -3.041841e-7, -1.141106e-9};

struct Satz {
    std::string_view namen;  // separated by '|'
    double M;
    Form form;
    Polynom p;
    double k2, kU, kS;
    double F;
    Regel regel;
};

constexpr double F0 = 1.043;

// Molar masses of blends, mass-weighted over their components.
constexpr double M_R413A = 0.945 * (0.03 * 58.123 + 0.09 * 188.02 + 0.88 * 102);
constexpr double M_R450A = 0.58 * 114 + 0.42 * 102;
constexpr double M_R513A = 0.56 * 114 + 0.44 * 102;
constexpr double M_R437A = 0.95 * (0.785 * 102 + 0.195 * 120.02 + 0.02 * 58.123);

const std::array<Satz, 62> Saetze{{
    {"R50|METHAN", 16.04, Form::RK, Ohne, 3.0888, 4.113, 3.41, F0, Regel::keine},
    {"R170|ETHAN", 30, Form::RK, Ohne, 2.212, 2.203, 2.41, F0, Regel::keine},
    {"R1150|ETHYLEN", 28, Form::RK, Ohne, 1.7636, 1.983, 2.04, F0, Regel::keine},
    {"PROPAN|R290", 44.09, Form::K3, K3_Propan, 1.21, 1.09, 1.12, F0, Regel::keine},
    {"R290_600", 53.23, Form::K3, K3_Propan, 1.253, 1, 1.14, F0, Regel::keine},
    {"PROPYLEN|R1270", 42.08, Form::RK1, Ohne, 1.645, 1.58, 1.616, F0, Regel::keine},
    {"R600A", 58.123, Form::K3, K3_Isobutan, 1.04, 1.19, 1.19, F0, Regel::keine},
    {"CO2|R744", 44, Form::K3, K3_Ammoniak, 0.927, 0.56, 0.531, F0, Regel::CO2},
    {"R723", 23, Form::K3, K3_Ammoniak, 0.73, 0.75, 0.79, F0, Regel::keine},
    {"AMMONIAK|R717", 17.03, Form::K3, K3_Ammoniak, 1.012, 1, 0.902, F0, Regel::keine},
    {"R11", 137.38, Form::K3, K3_R11, 1, 1, 1, F0, Regel::keine},
    {"R12", 120.92, Form::RK1, Ohne, 0.645, 0.648, 0.648, F0, Regel::keine},
    {"R13", 104.5, Form::RK, Ohne, 1, 0.81, 0.86, F0, Regel::keine},
    {"R13B1", 149, Form::RK, Ohne, 0.64, 0.53, 0.6, F0, Regel::keine},
    {"R14", 88, Form::LIN, Ohne, 1, 1, 1, F0, Regel::R14},
    {"R22", 86.48, Form::RK, Ohne, 0.86, 0.812, 0.785, F0, Regel::keine},
    {"R508B|R508A", 95.39, Form::K3, K3_R508, 1.141, 1.067, 1.116, F0, Regel::keine},
    {"R23", 70.01, Form::K3, K3_R23, 0.232, 0.95, 0.803, F0, Regel::R23},
    {"R502", 111.6, Form::RK, Ohne, 0.908, 1, 1, F0, Regel::Saug_tSaug},
    {"R152A", 66.1, Form::RK, Ohne, 1.36, 1.16, 1.17, F0, Regel::keine},
    {"HFO1234ZE|HFO1234YF", 114, Form::RK, Ohne, 1.122, 1.035, 0.95, F0, Regel::keine},
    {"R134A", 102, Form::RK, Ohne, 1.125, 1.028, 1.029, F0, Regel::keine},
    {"R413A|ISC_49", M_R413A, Form::RK, Ohne, 1.013, 1.036, 0.92, F0, Regel::keine},
    {"R450A", M_R450A, Form::RK, Ohne, 1.145, 1.058, 0.97, F0, Regel::keine},
    {"R513A", M_R513A, Form::RK, Ohne, 1.155, 1.058, 0.97, F0, Regel::keine},
    {"R515B", 117.5, Form::RK, Ohne, 1.124, 1.044, 0.961, F0, Regel::keine},
    {"R437A", M_R437A, Form::RK, Ohne, 1.12, 1.058, 0.97, F0, Regel::keine},
    {"R471A", 122.1, Form::RK, Ohne, 1.031, 1.051, 0.921, F0, Regel::keine},
    {"R123", 152.9, Form::LIN, Ohne, 1, 1, 1, F0, Regel::R123},
    {"R401A", 100.8191, Form::RK, Ohne, 0.885, 0.863, 0.863, F0, Regel::keine},
    {"R409A", 97.4, Form::RK, Ohne, 0.855, 0.832, 0.832, 1.033, Regel::keine},
    {"R410A", 81, Form::RK, Ohne, 1.2, 0.97, 0.97, F0, Regel::keine},
    {"R454B", 62.6, Form::RK, Ohne, 1.326, 1.187, 1.052, F0, Regel::keine},
    {"R454C", 90.8, Form::RK, Ohne, 1.234, 0.96, 0.98, F0, Regel::keine},
    {"R32", 52.02, Form::RK, Ohne, 1.347, 1.18, 1.18, F0, Regel::keine},
    {"R408A", 87, Form::RK, Ohne, 1.05, 0.95, 0.95, 1.039, Regel::keine},
    {"R401B", 98.2267, Form::RK, Ohne, 0.858, 0.837, 0.837, F0, Regel::keine},
    {"R402A", 105.7524, Form::RK, Ohne, 1.007, 0.929, 0.929, F0, Regel::keine},
    {"R402B", 98.3638, Form::RK, Ohne, 0.94, 0.889, 0.889, F0, Regel::keine},
    {"R507", 98.9, Form::K3, K3_R507, 1, 1, 1, F0, Regel::keine},
    {"R404A", 97.6, Form::RK, Ohne, 1.14, 1.053, 1.053, F0, Regel::keine},
    {"R407C|AC9000", 80.13, Form::RK, Ohne, 0.995, 0.995, 0.995, 1.034, Regel::keine},
    {"R407F", 82.1, Form::RK, Ohne, 1.14, 0.978, 0.969, F0, Regel::keine},
    {"R407H", 88.71, Form::RK, Ohne, 1.23, 1.08, 0.919, F0, Regel::keine},
    {"R452A", 103.5, Form::RK, Ohne, 1.16, 0.928, 0.91, F0, Regel::keine},
    {"R454A", 80.5, Form::RK, Ohne, 1.228, 1.015, 0.966, 1.041, Regel::keine},
    {"R449A", 97.3418, Form::RK, Ohne, 1.175, 0.855, 0.845, F0, Regel::keine},
    {"R448A", 96.9304, Form::RK, Ohne, 1.179, 0.845, 0.831, 1.041, Regel::keine},
    {"R455A", 98.5743, Form::RK, Ohne, 1.273, 0.895, 0.88, F0, Regel::keine},
    {"R427A", 90.4, Form::RK, Ohne, 0.985, 0.9, 0.965, 1.041, Regel::keine},
    {"R438A", 104.645914, Form::RK, Ohne, 0.945, 0.89, 0.87, 1.041, Regel::keine},
    {"R407A", 90.1, Form::RK, Ohne, 1.039, 0.98, 0.98, F0, Regel::keine},
    {"HX4", 94.5, Form::RK1, Ohne, 0.97, 0.9, 0.9, F0, Regel::keine},
    {"R227", 170.03, Form::RK1, Ohne, 0.91, 0.8, 0.8, 1.057, Regel::keine},
    {"R124", 136.48, Form::LIN, Ohne, 1, 1, 1, 1, Regel::R124},
    {"ISC_69L|R403B", 111.6, Form::RK, Ohne, 0.908, 1, 1, F0, Regel::Saug_tSaug},
    {"ISC_59|R417A", 106.6, Form::RK, Ohne, 1.348, 1.41, 0.909, F0, Regel::keine},
    {"RS45", 106.6, Form::RK, Ohne, 1.2, 1.05, 0.94, F0, Regel::keine},
    {"ISC_29|R422D", 109.8, Form::RK, Ohne, 1.233, 1.02, 1.08, F0, Regel::keine},
    {"ISC_79|R422A", 113.5, Form::RK, Ohne, 1.348, 1.02, 1.11, F0, Regel::keine},
    {"FX_90", 109.3, Form::RK, Ohne, 1.07, 0.98, 1.06, F0, Regel::keine},
    {"ISC_89", 113.9, Form::RK, Ohne, 1.12, 0.842, 0.93, F0, Regel::keine},
}};


const Satz* Satz_von(std::string_view key) {
    for (const Satz& s : Saetze)
        if (KM_in_Liste(s.namen, key)) return &s;
    return nullptr;
}

// The set's heat-capacity form at T (K), without the set's factor. False where it cannot be
// evaluated (the Rankine forms at 0 K).
bool Form_Wert(const Satz& s, double T, double& wert) {
    if (s.form == Form::K3) {
        const Polynom& p = s.p;
        return Setze(p.a0 + p.a1 * T + p.a2 * T * T + p.a3 * T * T * T, wert);
    }
    const double TR = 1.8 * T;
    double kehr = 0;
    if (!Teile(2.27353, TR, kehr)) return false;
    const double dritter = s.form == Form::RK ? 0.128431e-6 * TR * TR : 0.128431e-6 * TR;
    return Setze(4.1866 * (0.0282 + 3.937799e-4 * TR - dritter + kehr), wert);
}

// k * form(T) into target; skipped where the form cannot be evaluated.
void Setze_Form(const Satz& s, double k, double T, double& target) {
    double wert = 0;
    if (Form_Wert(s, T, wert)) Setze(k * wert, target);
}

struct CO2_Faktoren {
    double f_p = 1, f_a = 1, f_b = 1, f_c = 1;
};

CO2_Faktoren CO2_Faktoren_von(double Tc_K, double t0_K, double pc) {
    CO2_Faktoren f;
    if (Tc_K >= 304.14) Potenz(pc / 73.8, 0.29, f.f_p);
    if (t0_K < 283.15) Potenz(t0_K / 287.15, 4.07, f.f_a);
    if (t0_K < 263.15) {
        double q = 0;
        if (Teile(265.15, t0_K, q)) Potenz(q, 4.07, f.f_b);
    }
    if (Tc_K < 304.14) Potenz(Tc_K / 306.14, 5.51, f.f_c);
    return f;
}

}  // namespace

void KM_Stoffwerte(const Fluid& fluid, Kreislauf& k, double Tc_K, double T2_K, double tSaug) {
    Stoffwerte_Typ& sw = k.Stoffwerte;
    const double t0_K = k.Kreis_Zustand.t0_K;
    const double T_U = t0_K + k.Kreis_Vorgabe.Ueberh_K;
    const double T_S = tSaug + 273.15;
    const double dT_S = T_S - t0_K;
    double F = F0;
    double R = 0;
    double c_v = 0;
    bool c_v_gegeben = false;

    if (const Satz* s = Satz_von(KM_Schluessel(fluid.Name))) {
        sw.M_Mol = s->M;
        F = s->F;
        double k2 = s->k2, kU = s->kU, kS = s->kS;
        if (s->regel == Regel::CO2) {
            const CO2_Faktoren f = CO2_Faktoren_von(Tc_K, t0_K, k.Satt_t0.pc);
            k2 = k2 * f.f_c;
            kU = kU * f.f_a * f.f_b;
            kS = kS * f.f_a * f.f_b * f.f_p;
        }
        if (s->regel == Regel::Saug_tSaug) kU = kS = 0.863 + 0.029 * tSaug / 30;
        switch (s->regel) {
            case Regel::R14:
                sw.cpDa_t2 = 0.79 - 0.004 * (T2_K - 280);
                sw.cpDa_Ueberh = sw.cpDa_Saug = 0.518 + 0.006 * (t0_K - 153.15);
                break;
            case Regel::R123:
                sw.cpDa_t2 = 0.671 + 0.001765 * (T2_K - 273.15);
                sw.cpDa_Ueberh = 0.671 + 0.001765 * (T_U - 273.15);
                sw.cpDa_Saug = 0.671 + 0.001765 * tSaug;
                break;
            case Regel::R124:
                sw.cpDa_t2 = 1.35 + (Tc_K - 273.15 - 90) / 70 - 0.002265 * (T2_K - 273.15);
                sw.cpDa_Ueberh = sw.cpDa_Saug = 0.7787 + 0.001465 * (T_U - 273.15);
                c_v = sw.cpDa_Saug / 1.13;  // the set fixes the isentropic exponent at 1.13
                c_v_gegeben = true;
                break;
            default:
                Setze_Form(*s, k2, T2_K, sw.cpDa_t2);
                Setze_Form(*s, kU, T_U, sw.cpDa_Ueberh);
                Setze_Form(*s, kS, T_S, sw.cpDa_Saug);
                if (s->regel == Regel::R23 && T2_K > 280) sw.cpDa_t2 = 0.232 * (1.945 + 0.025 * (T2_K - 280));
                break;
        }
    }

    if (!c_v_gegeben) {
        Teile(8.314, sw.M_Mol, R);
        c_v = sw.cpDa_Saug - R;
    }
    const double f = F * (0.99 - (dT_S - 10) / 1800);
    double kappa = 0;
    Teile(sw.cpDa_Saug, c_v, kappa);
    Setze(f * kappa, sw.kappa_eff);
}

}  // namespace refrigerant
