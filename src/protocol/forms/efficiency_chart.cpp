#include "efficiency_chart.h"

#include "form_elements.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "protocol/protocol_inputs.h"
#include "protocol/protocol_lines.h"
#include "protocol_window.h"

namespace protocol {

namespace {

bool Breite_Skala(double E, double M) { return E >= 2 * M; }

// Factors of the label and marker places on the window, by scale.
struct Faktoren {
    double kr, km, f4, f3, f45;
};

}  // namespace

void Diagramm_drucken(draw::Canvas& c, double& y, double W, double H, const draw::Picture& balken,
                      const Sim_Kennwerte& k) {
    const double M = k.MEPS_Wert;
    const double E = k.Eff_Wert;
    const bool breit = Breite_Skala(E, M);
    y += 0.02;
    c.PaintPicture(balken, 0.07 * W, y * H);
    const double ticks[4] = {breit ? 3 * M : 2 * M, breit ? 2 * M : 1.5 * M, M, M / 2};
    const double orte[4] = {0.08, 0.36, 0.64, 0.90};
    for (int i = 0; i < 4; ++i) Text_an(c, orte[i] * W, (y + 0.03) * H, rt::StrTrimmed(ticks[i]));
    Text_an(c, 0.63 * W, (y + 0.078) * H, "MEPS");
    // Without a minimum efficiency the markers have no place.
    const double s = 2 * M - M / 2;
    if (s != 0) {
        const double xm = 0.8 * 1.033 * M / s;
        const double xe = 0.8 * ((breit ? 2.5 * M : 2 * M) - E) / s;
        c.SetDrawWidth(12);
        c.Line((xm + 0.1) * W, (y + 0.045) * H, (xm + 0.1) * W, (y + 0.076) * H);
        Text_an(c, (xe + 0.08 - 0.01) * W, (y - 0.012) * H, k.Eff_Kennzahl);
        Text_an(c, (xe + 0.08) * W, (y + 0.005) * H, rt::StrTrimmed(E));
        c.SetDrawWidth(12);
        c.Line((xe + 0.1) * W, (y + 0.02) * H, (xe + 0.1) * W, (y + 0.076) * H);
    }
    c.SetDrawWidth(2);
    y += 0.1;
}

void Diagramm_zeigen(ErgebEdit& f, double y, double W, double H) {
    ProtokollEingaben& e = f.Eingaben();
    const double top = (y + 0.12) * H;
    f.Picture_g.Move(f.Twips_X(0.11 * W), f.Twips_Y(top));
    // The box's width in page units; the places inside the box are multiples of it, taken as twips.
    const double w = f.Seitenbreite(f.Picture_g.Width());

    std::string leistung = e.LeistZ;
    const double E = rt::Val_Komma(leistung);
    e.Kennwerte.Eff_Wert = E;
    f.act_meps.SetCaption(rt::StrTrimmed(E));
    const double a = f.act_meps.Width();
    for (ui::Label* l : {&f.MEPS_label_l, &f.MEPS_label_m, &f.MEPS_label, &f.MEPS_label_r}) l->SetTop(540);

    const double M = e.Kennwerte.MEPS_Wert;
    const bool breit = Breite_Skala(E, M);
    const double l = rt::Int((breit ? 300 : 200) * M) / 100;
    const double m = rt::Int((breit ? 200 : 150) * M) / 100;
    const double r = rt::Int(50 * M) / 100;
    const double s = (breit ? 2.5 : 1.5) * M;
    const double d = l - r;
    const Faktoren k = breit ? Faktoren{0.6, 1.6, 1.33, 1.5, 0.67} : Faktoren{0.1, 1.2, 1.65, 1.65, 1.18};
    f.MEPS_label_l.SetLeft(1);
    f.MEPS_label_l.SetCaption(rt::CStr(l));
    f.MEPS_label_m.SetCaption(rt::CStr(m));
    f.MEPS_label_r.SetCaption(rt::CStr(r));
    f.MEPS_label.SetCaption(rt::CStr(M));
    // Without a minimum efficiency the places cannot be computed; the labels and markers stay where they are.
    if (s == 0 || d == 0) return;
    f.MEPS_label_r.SetLeft(w * (l + k.kr * M) / s);
    f.MEPS_label_m.SetLeft(w * (l - k.km * M) / s);
    f.MEPS_label.SetLeft(w * (l - 0.4 * M) / s);
    const double x4 = k.f4 * w * (l - M) / d;
    f.Line4.SetPoints(x4, f.Line4.Y1(), x4, f.Line4.Y2());
    f.MEPS.SetLeft(x4 - a / 3);
    const double x3 = k.f3 * w * (l - E) / d;
    f.Line3.SetPoints(x3, f.Line3.Y1(), x3, f.Line3.Y2());
    f.act_meps.SetLeft(x3 - a / 2);
    f.Label45.Move(f.Twips_X(k.f45 * w * (l - M) / d), f.Twips_Y(top - 0.015 * H));
}

}  // namespace protocol
