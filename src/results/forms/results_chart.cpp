#include "platform/runtime/text_functions.h"
#include "results/forms/results_chart.h"

#include <QLineF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "climate/climate_state.h"
#include "platform/draw/colors.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"

namespace results {

using climate::klima;
using shell::Caption_Texte;
using shell::prog;
using shell::texte;

namespace {

// Chart units: the baseline, the height of the EER/COP scale, the divisor of the load bars, the top of the axes
// and the temperature at the chart's top edge (0 °C on the baseline when no temperature lies below it).
constexpr double kBasis = 9300;
constexpr double kEerHoehe = 7000;
constexpr double kLastTeiler = 1.67;
constexpr double kAchseOben = 1000;
constexpr double kTempOben = 50;

constexpr int kGrau = 8, kGelb = 14, kBlau = 9, kGruen = 10, kSchwarz = 0, kRot = 12, kViolett = 5;
// The window's chart units at its top and, at least, at its bottom; the chart's foot (the temperature scale
// down to -15 °C) ends at kFuss.
constexpr double kFensterOben = -1000, kFensterUnten = 12500, kFuss = 12300;
// The page's chart units on paper, from its top edge to its bottom edge, when the page head has its usual height.
constexpr double kPapierOben = -3000, kPapierUnten = 12000;
// The slots at which the condensing temperature's line is named.
constexpr int kTcName_Jahr = 10, kTcName_Monat = 20;
// At most this many EER/COP ticks: a far too large value widens their step instead of multiplying them.
constexpr int kHoechstensTicks = 12;

struct Linienbreiten {
    int kurve, balken, achse, rechts;
};
constexpr Linienbreiten kFensterBreiten{3, 9, 3, 3};
constexpr Linienbreiten kDruckerBreiten{2, 20, 20, 5};

double Wert(const std::vector<double>& reihe, int i) {
    return i >= 0 && i < static_cast<int>(reihe.size()) ? reihe[i] : 0;
}

std::string Name(const std::vector<std::string>& reihe, int i) {
    if (i < 0 || i >= static_cast<int>(reihe.size())) return {};
    const std::string& s = reihe[i];
    return rt::LTrim(s);
}

double Last_y(double last) { return kBasis - kEerHoehe * (last / kLastTeiler) / 100; }

class Grafik {
public:
    Grafik(draw::Canvas& c, const Graf_Daten& g, bool jahr, Grafik_Ziel ziel, const ErgebnisEingaben& e,
           const std::string& periode, const Grafik_Rand& rand)
        : c_(c), g_(g), e_(e), periode_(periode), jahr_(jahr), papier_(ziel == Grafik_Ziel::Drucker),
          n_(jahr ? 12 : 24), s_(jahr ? 2 : 1), b_(papier_ ? kDruckerBreiten : kFensterBreiten),
          unten_(std::max(rand.fenster_unten, kFensterUnten)), zuwachs_(std::clamp(rand.kopf_zuwachs, 0.0, 0.5)) {}

    void Zeichnen() {
        // The window shows the headings below its choice boxes and the chart's foot above its legend. On paper the
        // page as usual fills what the head leaves of the sheet: a higher head moves it down and makes it lower.
        if (papier_)
            c_.Scale(-1000, kPapierOben - zuwachs_ * (kPapierUnten - kPapierOben) / (1 - zuwachs_), 11000, kPapierUnten);
        else
            c_.Scale(0, kFensterOben, 10800, unten_);
        Extreme();
        energiezeilen_ = Energiezeilen();
        Temperaturskala();
        Eer_Skala();
        for (int i = n_; i >= 1; --i) Platz(i);
        // The texts over the bars come after every bar, so that no bar covers them.
        Eer_Extreme();
        for (const auto& [balken, text] : prozente_) Prozent(balken, text);
        Tc_Name();
        if (papier_) Legende_drucken();
    }

private:
    double u(int i) const { return 400.0 * i * s_; }
    // The EER/COP scale runs from the baseline up by 7000 units to the chart maximum.
    bool Eer_Skala_da() const { return M_ > 0 && std::isfinite(M_); }
    double Eer_y(double v) const { return kBasis - kEerHoehe * v / M_; }
    double Energie_y(double e) const { return kBasis - kEerHoehe * e / T_; }
    double Temp_y(double t) const { return kBasis - kBasis * (t - t_unten_) / (t_oben_ - t_unten_); }

    void Text(double x, double y, const std::string& text) {
        c_.SetCurrentX(x);
        c_.SetCurrentY(y);
        c_.Print({text});
    }
    // A text over the bars: at (x, y), or as near above it (below it where the plot's top is reached) as it
    // stands clear of every bar, curve, axis and tick and of every such text already there (at narrow widths the
    // texts are wider than the bars and reach over their neighbours); where no height at x is clear, the same a
    // little to the right or left.
    void Frei_setzen(double x, double y, const std::string& text) {
        const double hoehe = c_.TextHeight(text), breite = c_.TextWidth(text), schritt = hoehe / 4;
        // A little room around the letters.
        const double rand = hoehe / 6;
        const auto frei = [&](double links, double oben) {
            const QRectF feld = QRectF(links, oben, breite, hoehe).adjusted(-rand, -rand, rand, rand);
            for (const std::vector<QRectF>* belegt : {&balken_, &texte_})
                for (const QRectF& b : *belegt)
                    if (b.intersects(feld)) return false;
            for (const Linie& l : linien_)
                if (Trifft(l, feld)) return false;
            return true;
        };
        const auto hoehe_bei = [&](double links) -> std::optional<double> {
            if (frei(links, y)) return y;
            for (double o = y - schritt; schritt > 0 && o >= kAchseOben; o -= schritt)
                if (frei(links, o)) return o;
            for (double o = y + schritt; schritt > 0 && o + hoehe <= kBasis; o += schritt)
                if (frei(links, o)) return o;
            return std::nullopt;
        };
        double links = x, oben = y;
        for (int k = 0; k <= 8; ++k) {
            const double versatz = (k + 1) / 2 * breite / 4 * (k % 2 == 1 ? 1 : -1);
            if (const std::optional<double> o = hoehe_bei(x + versatz)) {
                links = x + versatz;
                oben = *o;
                break;
            }
        }
        texte_.emplace_back(links, oben, breite, hoehe);
        Text(links, oben, text);
    }

    // A line of the chart and the room its pen takes on each side, in chart units.
    struct Linie {
        QLineF strecke;
        double halb;
    };

    static bool Trifft(const Linie& l, const QRectF& feld) {
        const QRectF r = feld.adjusted(-l.halb, -l.halb, l.halb, l.halb);
        if (r.contains(l.strecke.p1()) || r.contains(l.strecke.p2())) return true;
        const QLineF kanten[] = {{r.topLeft(), r.topRight()},
                                 {r.topRight(), r.bottomRight()},
                                 {r.bottomRight(), r.bottomLeft()},
                                 {r.bottomLeft(), r.topLeft()}};
        for (const QLineF& k : kanten)
            if (l.strecke.intersects(k, nullptr) == QLineF::BoundedIntersection) return true;
        return false;
    }

    void Strich(double x1, double y1, double x2, double y2, int breite, draw::Color farbe = draw::kForeColor) {
        c_.SetDrawWidth(breite);
        c_.Line(x1, y1, x2, y2, farbe);
        linien_.push_back({QLineF(x1, y1, x2, y2), c_.UserWidthOfPixels(breite) / 2});
    }

    void Extreme() {
        for (int i = 1; i <= n_; ++i) {
            const double eer = Wert(g_.Graf_EER, i);
            const double a = std::abs(eer);
            if (a > M_) M_ = rt::Int(100 * std::abs(eer + 0.005)) / 100;
            if (a < m_) {
                m_ = rt::Int(100 * std::abs(eer + 0.005)) / 100;
                im_ = i;
            }
            if (Wert(g_.Graf_Pel, i) > T_) T_ = kLastTeiler * Wert(g_.Graf_Pel, i);
        }
    }

    // The temperature scale keeps every curve inside the plot, between the baseline and the top of the axes: a
    // temperature below 0 °C moves the baseline's temperature down to the next multiple of 5 below it, one above
    // the top of the axes lifts the chart's top edge.
    void Temperaturskala() {
        double tief = 0, hoch = 0;
        for (const std::vector<double>* reihe : {&g_.Graf_t, &g_.Graf_t5, &g_.Graf_tc})
            for (int i = 1; i <= n_; ++i)
                if (std::isfinite(Wert(*reihe, i))) {
                    tief = std::min(tief, Wert(*reihe, i));
                    hoch = std::max(hoch, Wert(*reihe, i));
                }
        t_unten_ = 5 * std::floor(tief / 5);
        const double noetig = t_unten_ + (hoch - t_unten_) * kBasis / (kBasis - kAchseOben);
        t_oben_ = std::max(kTempOben, 5 * std::ceil(noetig / 5));
    }

    void Eer_Skala() {
        if (!Eer_Skala_da()) return;
        double schritt = 0.5;
        while (1.3 * M_ / schritt > kHoechstensTicks) schritt *= 2;
        for (int k = 0; k <= kHoechstensTicks; ++k) {
            const double v = k * schritt;
            if (!(v < 1.3 * M_) || v > rt::Int(M_) + 1) break;
            Strich(250, Eer_y(v), 350, Eer_y(v), b_.kurve, draw::QBColor(kGrau));
            const std::string zahl = rt::CStr(v, ".");
            Text(250 - Strich_Abstand(b_.kurve) - c_.TextWidth(zahl), Eer_y(v) - 110, zahl);
        }
    }

    // How far a scale's number stands from the end of its tick: the pen's round end, half its width, and a blank,
    // so that no tick reads as a minus sign before its number.
    double Strich_Abstand(int stift) const { return c_.UserWidthOfPixels(stift) / 2 + c_.TextWidth(" "); }

    // A slot's name; the first three letters of every name where one of them is wider than its slot.
    std::string Platzname(int i) const {
        const std::string name = Name(g_.Graf_Name, i);
        if (!Namen_gekuerzt()) return name;
        return rt::AnsiToUtf8(rt::Utf8ToAnsi(name).substr(0, 3));
    }
    bool Namen_gekuerzt() const {
        for (int i = 1; i <= n_; ++i)
            if (c_.TextWidth(Name(g_.Graf_Name, i)) > 0.95 * 400 * s_) return true;
        return false;
    }

    // Below the chart on paper, where the window has its legend controls.
    void Legende_drucken() {
        const std::vector<Legenden_Eintrag> eintraege = Legende(jahr_);
        constexpr double y = 10500, spalte = 3500;
        for (std::size_t i = 0; i < eintraege.size(); ++i) {
            const Legenden_Eintrag& e = eintraege[i];
            const double x = 300 + spalte * static_cast<double>(i % 3), zeile = y + 450 * static_cast<double>(i / 3);
            if (e.kasten)
                c_.Line(x, zeile, x + 435, zeile + 255, draw::QBColor(e.farbe), draw::LineShape::FilledBox);
            else
                Strich(x, zeile + 120, x + 435, zeile + 120, b_.kurve * 2, draw::QBColor(e.farbe));
            Text(x + 550, zeile, e.text);
        }
    }

    void Platz(int i) {
        const double x = u(i);
        const double eer = Wert(g_.Graf_EER, i);
        if (Eer_Skala_da() && eer > 0 && Wert(g_.Graf_EER, i - 1) > 0)
            Strich(x + 75, Eer_y(eer), u(i - 1) + 75, Eer_y(Wert(g_.Graf_EER, i - 1)), b_.kurve,
                   draw::QBColor(kViolett));
        Text(x - 50, 9400, Platzname(i));
        Energiebalken(i);
        Lastbalken(i);
        if (i == (papier_ ? n_ : 1)) Achsen_und_Koepfe();
        if (i > 1) {
            const std::pair<const std::vector<double>*, int> kurven[] = {
                {&g_.Graf_t, kBlau}, {&g_.Graf_t5, kSchwarz}, {&g_.Graf_tc, kRot}};
            for (const auto& [reihe, farbe] : kurven)
                Strich(x + 50, Temp_y(Wert(*reihe, i)), u(i - 1) + 50, Temp_y(Wert(*reihe, i - 1)), b_.kurve,
                       draw::QBColor(farbe));
        }
    }

    // The EER/COP maximum above the first slot of the year or the fifth hour, the minimum at its slot.
    void Eer_Extreme() {
        if (!Eer_Skala_da()) return;
        const int i_max = jahr_ ? 1 : 5;
        Frei_setzen(u(i_max) + 75, Eer_y(Wert(g_.Graf_EER, i_max)) - 250, "EER/COPmax = " + rt::StrZero(M_));
        if (im_ > 0) Frei_setzen(u(im_) + 75, Eer_y(m_), "EER/COPmin = " + rt::StrZero(m_));
    }

    // The condensing temperature's name at the line, away from the EER/COP extremes of summer and midday.
    void Tc_Name() {
        const Caption_Texte& t = texte;
        const int i = jahr_ ? kTcName_Jahr : kTcName_Monat;
        Frei_setzen(u(i) + 50, Temp_y(Wert(g_.Graf_tc, i)) - 250, t.Temperatur_Cap + " " + t.Verfluessigung_Cap);
    }

    void Energiebalken(int i) {
        const double x = u(i), pel = Wert(g_.Graf_Pel, i), o = 100.0 * s_;
        if (T_ > 0) {
            for (int k = 1; k <= 2 * s_; ++k)
                Strich(x + o + 50 * k, Energie_y(pel), x + o + 50 * k, kBasis, b_.balken, draw::QBColor(kGelb));
            balken_.push_back(Balken(x + o + 50, x + o + 100 * s_, Energie_y(pel)));
        }
        Text(Energie_x(i), Energie_y_Text(i), Energietext(i));
        if (i == 1) Kwh_setzen();
    }

    // A blank before the digits (the Str form) and one after them.
    std::string Energietext(int i) const { return rt::Str(rt::Int(Wert(g_.Graf_Pel, i))) + " "; }
    // Where a slot's energy begins: under its slot, the first right of the left axis.
    double Energie_x(int i) const { return i == 1 ? std::max(u(1) - 70, Achse_rechts()) : u(i) - 70; }

    // The energies under the axis stand in one row where each figure's digits end before the next one's blank does;
    // a plant whose figures are wider (a large plant's hours on paper) gives them as many rows as they need, the
    // slots taking the rows in turn, so that no two figures of a row run together.
    int Energiezeilen() const {
        for (int zeilen = 1; zeilen < n_; ++zeilen) {
            bool passt = true;
            for (int i = 1; i + zeilen <= n_ && passt; ++i)
                passt = Energie_x(i) + c_.TextWidth(rt::Str(rt::Int(Wert(g_.Graf_Pel, i)))) <= Energie_x(i + zeilen);
            if (passt) return zeilen;
        }
        return n_;
    }
    double Energie_y_Text(int i) const { return 9670 + ((i - 1) % energiezeilen_) * c_.TextHeight("0"); }

    // The right edge of the left axis's pen, a little apart.
    double Achse_rechts() const { return 300 + c_.UserWidthOfPixels(b_.achse) / 2 + 30; }

    // The energies' unit left of the left axis; where it is not as narrow as the room there, right of the axis on the
    // line below the energies.
    void Kwh_setzen() {
        const std::string kwh = "kWh";
        const double x = 300 - c_.UserWidthOfPixels(b_.achse) / 2 - 30 - c_.TextWidth(kwh);
        if (x >= c_.ScaleLeft())
            Text(x, 9670, kwh);
        else
            Text(Achse_rechts(), 9670 + (energiezeilen_ + 0.25) * c_.TextHeight(kwh), kwh);
    }

    void Lastbalken(int i) {
        const double x = u(i);
        const double last = Wert(g_.Graf_Last, i);
        if (last > 0) {
            const double o = jahr_ ? 0 : 200, oben = Last_y(last);
            for (int k = 1; k <= s_; ++k) Strich(x + o + 50 * k, oben, x + o + 50 * k, kBasis, b_.balken, draw::QBColor(kBlau));
            balken_.push_back(Balken(x + o + 50, x + o + 50 * s_, oben));
            prozente_.emplace_back(balken_.back(), rt::CStr(last, ".") + "%");
        }
        const double last5 = Wert(g_.Graf_Last5, i);
        if (last5 > 0) {
            const double o = 50.0 * s_, oben = Last_y(last5);
            for (int k = 1; k <= s_; ++k)
                Strich(x + o + 50 * k, oben, x + o + 50 * k, kBasis, b_.balken, draw::QBColor(kGruen));
            balken_.push_back(Balken(x + o + 50, x + o + 50 * s_, oben));
            prozente_.emplace_back(balken_.back(), rt::CStr(last5, ".") + "%");
        }
    }

    // The rectangle a bar of vertical strokes from x1 to x2 covers, with half a stroke's width to each side.
    QRectF Balken(double x1, double x2, double oben) const {
        const double halb = c_.UserWidthOfPixels(b_.balken) / 2;
        return QRectF(QPointF(x1 - halb, oben), QPointF(x2 + halb, kBasis));
    }

    // A load's percentage stands centred over its bar, a quarter line above its top, whose strokes' round ends reach
    // a little above it.
    void Prozent(const QRectF& balken, const std::string& text) {
        Frei_setzen(balken.center().x() - c_.TextWidth(text) / 2, balken.top() - 1.25 * c_.TextHeight(text), text);
    }

    void Achsen_und_Koepfe() {
        const Caption_Texte& t = texte;
        Strich(300, kBasis, 10300, kBasis, b_.achse);
        Strich(300, 10300, 300, 1000, b_.achse);
        Text(2000, -500, t.AirCoCap_89 + " - " + t.Leistung_Cap + " " + t.Diagramm_Cap);
        Text(2000, 100, klima.City_Name + " " + klima.AnwendBer_Txt + " - " + t.AirCoCap_87 + ": " + periode_);
        Text(2000, 350, t.Kaeltemittel_Cap + prog.Trenn + " " + e_.KaelteM_Name);
        Text(2000, 600, t.ExpVentil_Cap + prog.Trenn + " " + e_.Combo1 + " ; " + e_.RGart);
        // The savings of the heat recovery, where the plant has any.
        if (e_.WRG_Ersparnis > 0)
            Text(2000, 850, e_.WRGEinsp0 + " " + rt::CStr(e_.WRG_Ersparnis) + " " + e_.Label_t3 + " / " +
                                rt::CStr(e_.WRG_CO2) + " t CO2/a");
        Text(350, 500, "EER/COP /[-]");
        Strich(10300, 1000, 10300, 10300, b_.rechts);
        for (double temp = t_unten_; Temp_y(temp) >= kAchseOben; temp += 5) {
            Strich(10250, Temp_y(temp), 10350, Temp_y(temp), b_.rechts);
            Text(10350 + Strich_Abstand(b_.rechts), Temp_y(temp) - 110, rt::CStr(temp, "."));
        }
        Text(9000, 500, t.Temperatur_Cap + " /[" + t.Unit_C + "]");
    }

    draw::Canvas& c_;
    const Graf_Daten& g_;
    const ErgebnisEingaben& e_;
    const std::string& periode_;
    const bool jahr_, papier_;
    const int n_, s_;
    const Linienbreiten b_;
    const double unten_, zuwachs_;
    // Chart maximum and minimum of the EER/COP, the minimum's slot, the energy top.
    double M_ = 0, m_ = 30, T_ = 0;
    int im_ = 0;
    int energiezeilen_ = 1;  // the rows the energies under the axis take
    // The temperatures at the baseline and at the chart's top edge.
    double t_unten_ = 0, t_oben_ = kTempOben;
    // Where the bars, the lines and the texts over them stand, in chart units; the load percentages to place.
    std::vector<QRectF> balken_, texte_;
    std::vector<Linie> linien_;
    std::vector<std::pair<QRectF, std::string>> prozente_;
};

}  // namespace

std::vector<Legenden_Eintrag> Legende(bool jahr) {
    const Caption_Texte& t = texte;
    using E = Legenden_Eintrag;
    if (!jahr)
        return {E{E::Energie, true, kGelb, t.HEATCAP_54 + " kWh"}, E{E::Last_Tag, true, kBlau, t.Kaelteleistung_Cap},
                E{E::Temperatur_Tag, false, kBlau, t.tamb_Cap}, E{E::EER, false, kViolett, "EER/COP"}};
    return {E{E::Energie, true, kGelb, t.HEATCAP_54 + " kWh"},
            E{E::Last_Nacht, true, kGruen, t.Kaelteleistung_Cap + " " + t.AirCoCap_85},
            E{E::Last_Tag, true, kBlau, t.Kaelteleistung_Cap + " " + t.AirCoCap_35},
            E{E::Temperatur_Tag, false, kBlau, t.tamb_Cap + " " + t.AirCoCap_35},
            E{E::Temperatur_Nacht, false, kSchwarz, t.tamb_Cap + " " + t.AirCoCap_85},
            E{E::EER, false, kViolett, "EER/COP"}};
}

void Grafik_zeichnen(draw::Canvas& canvas, const Graf_Daten& reihen, bool jahr, Grafik_Ziel ziel,
                     const ErgebnisEingaben& eingaben, const std::string& periode, const Grafik_Rand& rand) {
    Grafik(canvas, reihen, jahr, ziel, eingaben, periode, rand).Zeichnen();
}

double Fenster_unten(double frei) {
    if (frei <= 0) return kFensterUnten;
    return std::max(kFensterUnten, kFensterOben + (kFuss - kFensterOben) / frei);
}

}  // namespace results
