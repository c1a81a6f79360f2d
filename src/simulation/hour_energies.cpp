#include "hour_energies.h"

#include <algorithm>

#include "platform/runtime/rounding.h"
#include "refrigerant/guarded_math.h"

namespace simulation {

using refrigerant::Potenz;
using refrigerant::Teile;

namespace {

constexpr double tG = 12;  // outdoor temperature from which the condenser fans run, °C

// Heat recovery: the discharge-gas superheat heats the hot water, and what the hot water leaves (or, without
// hot-water recovery, the superheat or the whole condenser heat) heats the building. Neither gives negative heat.
// An hour that free cooling carries has no compressor running, hence neither discharge gas nor condenser heat:
// it recovers nothing, while its heating demand counts all the same.
void Waermerueckgewinnung(const HourPoint& p, const HourPlant& a, HourValues& v, YearSums& s) {
    const YearInputs& w = a.w;
    const double last = p.L / 100;
    const bool Verdichter_laufen = !v.FC;
    // Hot water no warmer than the water it is heated from needs no heat.
    const auto Q_WW_h = [&] { return std::max(w.Q_WW_h.value(), 0.0); };
    v.Q_WWr = 0;
    v.Q_Hr = 0;
    double r_W = 0;
    if (a.WaterCheck && Verdichter_laufen) {
        double Q_WWr = 0;
        Teile(100 * p.Q_Enthitz * last * ((p.t2 - w.dt_WTenth) - p.tc), p.t2 - p.tc, Q_WWr);
        v.Q_WWr = std::max(0.0, rt::Int(Q_WWr) / 100);
        double ww = 0;
        if (Teile(rt::Int(1000 * v.Q_WWr / Q_WW_h()), 10, ww)) v.WW = std::min(ww, 100.0);
        Teile(v.Q_WWr, Q_WW_h(), r_W);
        s.WRG_WW_kWh += v.Q_WWr * p.D;
    } else {
        v.WW = 0;
    }

    // The heating demand is that of the heating the heat recovery serves: a plant without it has none, whatever its
    // heating load box holds.
    const double a_H = std::max(0.0, (15 - p.t_h) / 30);
    v.Heizbedarf = a.HeizCheck ? a_H * w.Q_heat.value() : 0;
    double r_H = 0;
    if (a.HeizCheck) {
        s.Summe_Heizbedarf += v.Heizbedarf * p.D;
        if (Verdichter_laufen && (r_W >= 1 || !a.WaterCheck)) {
            const double t_Heiz = w.T_heat.value() + w.DT_verfl;
            double Q_H = 0;
            if (t_Heiz > p.tc)
                Teile(p.Q_Enthitz * last * (p.t2 - t_Heiz), p.t2 - p.tc, Q_H);
            else if (double je_kW = 0; Teile(1 + p.EER, p.EER, je_kW))
                Q_H = je_kW * w.Q0_Sim * last;
            const double rest = a.WaterCheck ? Q_H - Q_WW_h() : Q_H;
            v.Q_Hr = std::max(0.0, rt::Int(100 * rest) / 100);
            Teile(v.Q_Hr, v.Heizbedarf, r_H);
            s.WRG_Heiz_kWh += std::min(r_H, 1.0) * v.Heizbedarf * p.D;
        }
    }
    v.H = std::min(r_H, 1.0);
}

// The condenser fans hold the condensing temperature at the winter temperature: off while the air plus the
// difference stays at 12 °C or below, then a rising share up to the winter temperature, full above.
double Luefteranteil(double t, double dtc, double tc_Winter) {
    const double t_Vfl = t + dtc;
    if (t_Vfl <= tG) return 0;
    double a_F = 1;
    if (t < tG)
        Teile(t_Vfl - tG, tc_Winter - tG, a_F);
    else if (t_Vfl < tc_Winter)
        a_F = 1 - (tc_Winter - t_Vfl) / (tc_Winter - tG);
    if (tc_Winter <= tG) a_F = 1;
    return std::clamp(a_F, 0.0, 1.0);
}

}  // namespace

double Verdunstungswaerme(double t, double dt_FreeC) { return 2500.5 - 47.2 * (t + dt_FreeC) / 20; }

double Abtau_Faktor(std::int16_t Abtau_Art) {
    switch (Abtau_Art) {
    case 1: case 2: return 0.075;
    case 3: return 0.12;
    case 4: return 0.1;
    case 5: return 0;
    default: return 1;
    }
}

void Stunde_rechnen(const HourPoint& p, HourPlant& a, HourValues& v, YearSums& s) {
    YearInputs& w = a.w;
    const double last = p.L / 100;
    const bool mit_Last = p.L > 0;

    // Compressors, or free cooling while the air is colder than the medium by the exchanger's difference.
    v.P_V = 0;
    if (double je_kW = 0; Teile(1, p.EER, je_kW)) v.P_V = je_kW * w.Q0_Sim * last;
    double E_V = v.P_V * p.D;
    v.FC = false;
    if (a.FreeC_Check && p.t + w.dt_FreeC.value() < w.t_nutz) {
        // A plant without pumps of its own gets pumps of 3 % of its capacity from the first free-cooling hour
        // on, also when that hour has no load.
        if (w.P_Pumpe.value_or(0) == 0) w.P_Pumpe = 0.03 * w.Q0_Sim;
        double r_F = 0;
        Teile(*w.dt_FreeC, w.t_nutz - p.t, r_F);
        double f = 0;
        Potenz(r_F, 2.25, f);
        // Free cooling takes over only where its fans draw less than the compressors would: where it would save
        // nothing, the compressors run and the hour saves nothing.
        const double P_frei = w.Pel_freeCool.value() * f;
        if (mit_Last && P_frei < v.P_V) {
            const double E_V0 = E_V;
            v.P_V = P_frei;
            E_V = v.P_V * p.D;
            s.kWh_FreeC += E_V0 - E_V;
            v.FC = true;
        }
    }
    s.E_V += E_V;
    Waermerueckgewinnung(p, a, v, s);

    if (p.wz > 0) {
        double m_W = 0;
        if (Teile(3600 * (p.EER + 1) * v.P_V, Verdunstungswaerme(p.t, w.dt_FreeC.value()) * p.f_ad, m_W))
            s.Wasser_kg += m_W * p.D;
    }

    v.P_A = 2.2 * w.Q0_Sim * last * (w.Abtau_Dauer / 60) / 24;
    const double E_A = v.P_A * p.D * Abtau_Faktor(w.Abtau_Art);
    s.E_A += E_A;

    v.P_F = 0;
    double E_F = 0;
    if (mit_Last) {
        const double L_F = w.VflLuefter_geregelt ? p.L : 100;
        v.P_F = Luefteranteil(p.t, p.dtc, w.tc_Winter) * w.P_VflLuefter * L_F / 100;
        if (!v.FC) E_F = v.P_F * p.D;
    }
    s.E_F += E_F;

    v.P_E = w.P_VerdaLuefter * p.L / 100;
    const double E_E = v.P_E * p.D;
    s.E_E += E_E;

    double E_P = 0;
    if (a.Indirekt_Anlage && mit_Last) {
        double f_P = 1;
        if (w.Pumpe_geregelt) {
            Potenz(last, 2.5, f_P);
            f_P = std::max(f_P, 0.075);
        }
        E_P = w.P_Pumpe.value() * f_P * p.D;
    }
    s.E_P += E_P;

    if (mit_Last) {
        s.Summe_Last += last * p.D;
        s.Summe_EER += p.EER * last * p.D;
        const double eer = rt::Round2(p.EER);
        if (p.EER < s.COP_min) s.COP_min = eer;
        if (p.EER > s.COP_max) s.COP_max = eer;
        if (Ueber_Carnot(p)) {
            ++s.Stunden_ueber_Carnot;
            s.Last_ueber_Carnot += last * p.D;
        }
        if (p.gehalten && p.transkritisch) {
            const bool erste = s.Stunden_gehalten_Gaskuehler++ == 0;
            s.pGK_gehalten = erste ? p.pGK : std::max(s.pGK_gehalten, p.pGK);
            s.tGK_gehalten = erste ? p.tc : std::max(s.tGK_gehalten, p.tc);
        } else if (p.gehalten) {
            s.tc_gehalten = s.Stunden_gehalten == 0 ? p.tc : std::max(s.tc_gehalten, p.tc);
            ++s.Stunden_gehalten;
        }
    }
    v.E_h = E_V + E_E + E_F + E_A + E_P;
}

}  // namespace simulation
