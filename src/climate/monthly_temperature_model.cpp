#include "climate/monthly_temperature_model.h"

#include "climate/climate_state.h"
#include "climate/design_day_curves.h"
#include "platform/runtime/rounding.h"

namespace climate {

namespace {

struct MonthShape {
    int k;     // step in klima.Monat_Spanne
    double o;  // share of the daily range added at 15:00 (autumn is a little warmer than spring)
    double f;  // share of the daily range by which 5:00 lies below 15:00
};

constexpr MonthShape kMonths[12] = {
    {1, 0, 0.3},    {2, 0, 0.45},   {3, 0, 0.6},     {4, 0, 0.7},    {5, 0, 0.8},    {6, 0, 0.9},
    {7, 0, 1},      {6, 0.12, 0.9}, {5, 0.1, 0.8},   {4, 0.08, 0.7}, {3, 0.06, 0.6}, {2, 0.04, 0.45},
};

// One decimal, halves upwards; the sums are formed in the order written.
double Tenths(double x) { return rt::Int(x * 10) / 10; }

}  // namespace

std::array<MonatsTemperatur, 12> Monatstemperaturen(const KlimaEingaben& in, const TemperaturOptionen& options) {
    const double dT = in.dT;
    const double A = in.TS1 - dT / 3;
    const double B = in.TS2 - dT / 4;
    const double C = (A - (B - A)) - dT / 3;
    const double R = Tenths((in.TW2 + in.TW1) / 2 + 0.05 + 0.4 * dT);

    double base = 0;
    if (options.Option3d4) base = in.TW1 + 0.3 * dT;
    else if (options.Option3d5) base = R;
    else if (options.Option3d6) base = in.TW2;
    double peak = 0;
    if (options.Option3d1) peak = C;
    else if (options.Option3d2) peak = A;
    else if (options.Option3d3) peak = B;

    Spannen_fuell(peak, base);
    std::array<MonatsTemperatur, 12> result;
    for (int m = 0; m < 12; ++m) {
        const MonthShape& s = kMonths[m];
        const double t15 = Tenths((peak + (s.o * dT + 0.05)) - klima.Monat_Spanne[s.k]);
        result[m] = {t15, t15 - Tenths(dT * s.f + 0.05)};
    }
    return result;
}

}  // namespace climate
