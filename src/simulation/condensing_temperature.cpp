#include "condensing_temperature.h"

#include <algorithm>
#include <cmath>

#include "humid_air.h"
#include "platform/runtime/rounding.h"

namespace simulation {

namespace {

constexpr double kDruck = 1.013;  // bar

struct AirState {
    double h = 0;  // kJ/kg dry air
    double x = 0;  // g/kg dry air
};

HumidAir Zustand(double phi, double t, AirState& z) {
    switch (HX_Zustand(phi, t, kDruck)) {
    case HxErgebnis::Ok:
        z = {modulHX().HX_h, modulHX().HX_x};
        return HumidAir::Ok;
    case HxErgebnis::KoeffizientenFehlen:
        return HumidAir::Koeffizienten_fehlen;
    case HxErgebnis::KoeffizientenFehlerhaft:
        return HumidAir::Koeffizienten_fehlerhaft;
    case HxErgebnis::AusserhalbBereich:
        break;
    }
    return HumidAir::Fehlgeschlagen;
}

// The wetted air: the temperature t_f at which saturated air has the enthalpy of the outdoor air, the water it
// takes up (wz), and the air temperature the condenser sees.
HumidAir Benetzte_Luft(Verfluessigerart art, double phi, CondenserHour& s) {
    const double t = s.t;
    AirState satt, aussen, f;
    if (HumidAir r = Zustand(1, t, satt); r != HumidAir::Ok) return r;
    if (HumidAir r = Zustand(phi / 100, t, aussen); r != HumidAir::Ok) return r;
    double t_f = t / 1.4;
    double schritt = t - t_f;
    for (int i = 0; i < 10; ++i) {
        if (HumidAir r = Zustand(1, t_f, f); r != HumidAir::Ok) return r;
        if (std::fabs(aussen.h - f.h) < 0.1) break;
        schritt /= 2;
        t_f += f.h < aussen.h ? schritt : -schritt;
    }
    if (satt.x != aussen.x) s.wz = 0.9 * (satt.h - aussen.h) * (f.x - aussen.x) / (satt.x - aussen.x);
    // The cooling tower sees the wetted air; the adiabatic condenser a mixture of it with the outdoor air.
    s.t = art == Verfluessigerart::KT ? rt::Int(10 * t_f) / 10 : rt::Int(4.5 * (t_f + t)) / 10;
    return HumidAir::Ok;
}

}  // namespace

HumidAir Verfluessigung(Verfluessigerart art, const CondenserAir& luft, CondenserHour& s) {
    using enum Verfluessigerart;
    s = {};
    s.t = luft.t_h;
    s.dtc = luft.dtc;
    // Air of the rule's temperature plus the difference, held at the winter temperature.
    auto luftgekuehlt = [&](double dt) { s.tc = std::max(luft.tc_Winter, s.t + dt); };
    luftgekuehlt(s.dtc);

    switch (art) {
    case LA: case LI: case FA: case FI: {
        double dte = (art == FA || art == FI) ? s.dtc + 3 : s.dtc;
        if (luft.t_kritisch) dte = s.t + s.dtc > *luft.t_kritisch ? s.dtc : std::min(s.dtc + 3, 6.0);
        if (art == LI || art == FI) {
            // The room that houses the condenser, held at the winter temperature.
            s.t = luft.tambient.value();
            luftgekuehlt(dte);
        } else if (s.t + dte > luft.tc_Winter) {
            // Outdoors the air plus the condenser's own difference, where it lies above the winter temperature;
            // otherwise the rule for every condenser stands (a gas cooler whose difference lies below the
            // condenser's keeps the air plus the condenser's difference there).
            s.tc = s.t + dte;
        }
        break;
    }
    case W:
        s.ohne_Luefter = true;
        s.tc = luft.t_K_wasser.value() + s.dtc / 2;
        break;
    case KB: case KI:
        s.ohne_Luefter = true;
        s.tc = art == KB ? luft.t_K_wasser.value() : luft.t_K_wasser.value() + s.dtc;
        break;
    case KT: case LD: case FD: {
        s.f_ad = art == KT ? 1 : 1.87;
        if (art == FD || art == KT) s.dtc += 3;
        if (s.t > 20)
            if (HumidAir r = Benetzte_Luft(art, luft.phi, s); r != HumidAir::Ok) return r;
        luftgekuehlt(s.dtc);
        break;
    }
    case Andere:
        break;
    }
    return HumidAir::Ok;
}

}  // namespace simulation
