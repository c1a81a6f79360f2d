#include "efficiency_chart.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "form_elements.h"
#include "protocol/protocol_inputs.h"
#include "protocol_window.h"

namespace protocol {

namespace {

// The bars' span and the ticks' places, as fractions of the page width.
constexpr double kBalkenLinks = 0.07, kBalkenBreite = 0.875;
// The bars' height on an A4 sheet, as a fraction of the page height: paper and screen show them the same.
constexpr double kBalkenHoehe = 0.078;
// A marker keeps this far from the bars' rounded ends.
constexpr double kRand = 0.01;
// On paper: the protocol's frame, its side lines as fractions of the page width, and how far a text keeps from them;
// how far a number keeps from the achieved value's marker (its pen half as wide and a gap) and the marker from the
// value written above it, as fractions of the page width and height.
constexpr double kRahmenLinks = 0.06, kRahmenRechts = 0.96, kRahmenAbstand = 0.005;
constexpr double kMarkenAbstand = 0.006, kMarkeUnterWert = 0.024;

bool Breite_Skala(double E, double M) { return E >= 2 * M; }

// The label's place inside the chart box, in the box's twips, for a place on the page.
double Im_Kasten(double ort, double kastenbreite) { return Im_Balken(ort) * kastenbreite; }

// Inside the protocol's frame, centred on x.
void Zentriert(draw::Canvas& c, double x, double y, const std::string& text, double W) {
    Text_an(c, Mittig_links(x, c.TextWidth(text), (kRahmenLinks + kRahmenAbstand) * W,
                            (kRahmenRechts - kRahmenAbstand) * W),
            y, text);
}

}  // namespace

double Mittig_links(double mitte, double breite, double von, double bis) {
    return std::max(von, std::min(mitte - breite / 2, bis - breite));
}

double Zahl_links(double mitte, double breite, double von, double bis, double marke, double abstand) {
    const double links = Mittig_links(mitte, breite, von, bis);
    if (marke + abstand <= links || marke - abstand >= links + breite) return links;
    const double rechts_davon = marke + abstand, links_davon = marke - abstand - breite;
    const bool rechts_passt = rechts_davon + breite <= bis, links_passt = links_davon >= von;
    if (mitte >= marke ? rechts_passt || !links_passt : !links_passt && rechts_passt) return rechts_davon;
    return links_davon;
}

std::array<double, 4> Effizienz_Ticks(double E, double M) {
    return Breite_Skala(E, M) ? std::array<double, 4>{3 * M, 2 * M, M, M / 2}
                              : std::array<double, 4>{2 * M, 1.5 * M, M, M / 2};
}

double Im_Balken(double ort) { return (ort - kBalkenLinks) / kBalkenBreite; }

double Effizienz_Ort(double wert, double E, double M) {
    const std::array<double, 4> t = Effizienz_Ticks(E, M);
    // The segment between the ticks that enclose the value; beyond the outer ticks the outer segment goes on.
    int i = 0;
    while (i < 2 && wert < t[i + 1]) ++i;
    const double ort = kTickOrte[i] + (t[i] - wert) / (t[i] - t[i + 1]) * (kTickOrte[i + 1] - kTickOrte[i]);
    if (!std::isfinite(ort)) return kTickOrte[2];
    return std::clamp(ort, kBalkenLinks + kRand, kBalkenLinks + kBalkenBreite - kRand);
}

void Diagramm_drucken(draw::Canvas& c, double& y, double W, double H, const draw::Picture& balken,
                      const plant::PlantResults& r) {
    const double M = r.Meps.MEPS_Wert;
    const double E = r.Meps.Eff_Wert;
    y += 0.02;
    // On the span of the ticks, whatever the printer's margins make of a picture's natural size.
    c.PaintPicture(balken, kBalkenLinks * W, y * H, kBalkenBreite * W, kBalkenHoehe * H);
    // The numbers of the scale keep clear of the achieved value's marker; without a minimum there is none.
    const double xe = Effizienz_Ort(E, E, M) * W;
    const double marke = M > 0 ? xe : -W;
    for (int i = 0; i < 4; ++i) {
        const std::string& zahl = r.Meps.Ticks[i];
        Text_an(c,
                Zahl_links(kTickOrte[i] * W, c.TextWidth(zahl), (kRahmenLinks + kRahmenAbstand) * W,
                           (kRahmenRechts - kRahmenAbstand) * W, marke, kMarkenAbstand * W),
                (y + 0.03) * H, zahl);
    }
    const double xm = kTickOrte[2] * W;
    Zentriert(c, xm, (y + 0.078) * H, "MEPS", W);
    if (M > 0) {
        c.SetDrawWidth(12);
        c.Line(xm, (y + 0.045) * H, xm, (y + 0.076) * H);
        Zentriert(c, xe, (y - 0.012) * H, r.Eff_Kennzahl, W);
        Zentriert(c, xe, (y + 0.005) * H, r.Meps.act_meps, W);
        c.Line(xe, (y + kMarkeUnterWert) * H, xe, (y + 0.076) * H);
    }
    c.SetDrawWidth(2);
    y += 0.1;
}

void Diagramm_zeigen(ErgebEdit& f, double y, double W, double H) {
    const plant::PlantResults& ergebnis = f.Eingaben().Ergebnis;
    const double top = (y + 0.02) * H;
    const double links = f.Twips_X(kBalkenLinks * W);
    f.Balken_einpassen(f.Twips_X((kBalkenLinks + kBalkenBreite) * W) - links,
                       f.Twips_Y(top + kBalkenHoehe * H) - f.Twips_Y(top));
    f.Picture_g.Move(links, f.Twips_Y(top));
    const double w = f.Picture_g.Width();
    const double h = f.Picture_g.Height();
    // The design places inside the box are for a box 1350 twips high; on a lower box the labels keep their size, so
    // each row stands below the one above it: the achieved value at the top, the tick values, the MEPS marker, and
    // "MEPS" inside the box's foot.
    const double hoch = h / 1350;
    const double tick_oben = std::max(540 * hoch, f.act_meps.Height());
    const double meps_oben = std::min(1080 * hoch, h - f.MEPS.Height());
    const double marke_oben = std::max(720 * hoch, tick_oben + f.MEPS_label.Height());
    const double marke_unten = std::clamp(960 * hoch, std::min(marke_oben + 120, meps_oben), meps_oben);

    const double E = ergebnis.Meps.Eff_Wert;
    f.act_meps.SetCaption(ergebnis.Meps.act_meps);

    const double M = ergebnis.Meps.MEPS_Wert;
    // Without a minimum efficiency the achieved value has no place on the scale.
    const bool markiert = M > 0;
    const double x3 = Im_Kasten(Effizienz_Ort(E, E, M), w);
    ui::Label* ticks[4] = {&f.MEPS_label_l, &f.MEPS_label_m, &f.MEPS_label, &f.MEPS_label_r};
    for (int i = 0; i < 4; ++i) {
        ticks[i]->SetCaption(ergebnis.Meps.Ticks[i]);
        ticks[i]->Move(Zahl_links(Im_Kasten(kTickOrte[i], w), ticks[i]->Width(), 0, w, markiert ? x3 : -w,
                                  kMarkenAbstand_Fenster),
                       tick_oben);
    }
    const double x4 = Im_Kasten(kTickOrte[2], w);
    f.Line4.SetPoints(x4, marke_oben, x4, marke_unten);
    f.MEPS.Move(x4 - f.MEPS.Width() / 2, meps_oben);
    f.Label45.SetCaption(ergebnis.Eff_Kennzahl.empty() ? "SEPR" : ergebnis.Eff_Kennzahl);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Line3, &f.Line4, &f.act_meps, &f.Label45})
        c->SetVisible(markiert);
    if (!markiert) return;
    f.Line3.SetPoints(x3, std::max(240 * hoch, f.act_meps.Height()), x3, 1260 * hoch);
    f.act_meps.Move(Mittig_links(x3, f.act_meps.Width(), 0, w), 0);
    // The method's name over the achieved value, above the box and within its width.
    f.Label45.Move(links + Mittig_links(x3, f.Label45.Width(), 0, w), f.Picture_g.Top() - f.Label45.Height());
}

}  // namespace protocol
