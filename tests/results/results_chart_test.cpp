// The results charts drawn on a recording canvas (device pixels = chart units / 10): the bars and the
// polyline where the values put them, the EER/COP scale and its extremes, empty energies and EER/COP,
// the differences on paper; and the year and a month chart of the fixture file as PNG pictures.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <QRectF>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "climate/climate_state.h"
#include "platform/draw/image_surface.h"
#include "platform/draw/recording_surface.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/state_reset.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "line_through.h"
#include "result_file_fixture.h"
#include "results/forms/results_chart.h"
#include "results/results_inputs.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "temp_folder.h"

namespace results {

using climate::klima;
using shell::prog;
using shell::texte;

namespace {

const QColor kGelb(255, 255, 0), kBlau(0, 0, 255), kGruen(0, 255, 0), kGrau(128, 128, 128), kViolett(128, 0, 128),
    kRot(255, 0, 0);

struct Strich {
    double x, y1, y2;
    int breite;
};

// A window's chart height from its device pixel: -1000 to 12500 over 1250 pixels.
double Y(double pixel) { return pixel * 13500 / 1250 - 1000; }

struct ResultsChartTest : ::testing::Test {
    ErgebnisEingaben eingaben{"R290", "thermostatisch", "Drehzahl", "Ersparnis :", 830.5, "EUR/a", 2.4};

    ResultsChartTest() {
        rt::ResetProgramState();
        texte.AirCoCap_89 = "Ergebnisse";
        texte.Leistung_Cap = "Leistung";
        texte.Diagramm_Cap = "Diagramm";
        texte.AirCoCap_87 = "Monat";
        texte.Kaeltemittel_Cap = "Kältemittel";
        texte.ExpVentil_Cap = "Expansionsventil";
        texte.Temperatur_Cap = "Temperatur";
        texte.Verfluessigung_Cap = "Verflüssigung";
        texte.AirCoCap_35 = "Tag";
        texte.AirCoCap_85 = "Nacht";
        texte.Unit_C = "°C";
        prog.Trenn = " : ";
        klima.City_Name = "Eschborn";
        klima.AnwendBer_Txt = "Klima";
        klima.Monat_Name = "Dezember";
    }
    ~ResultsChartTest() override { rt::ResetProgramState(); }

    const std::vector<draw::DrawCall>& Zeichnen(const Graf_Daten& g, bool jahr,
                                                Grafik_Ziel ziel = Grafik_Ziel::Fenster) {
        Grafik_zeichnen(canvas, g, jahr, ziel, eingaben, jahr ? "Januar - Dezember" : "März");
        return surface.Calls();
    }
    // Vertical strokes of a colour, in chart units.
    std::vector<Strich> Striche(const QColor& farbe) const {
        std::vector<Strich> s;
        for (const draw::DrawCall& c : surface.Calls())
            if (c.kind == draw::DrawCall::Line && c.color == farbe && c.a.x() == c.b.x())
                s.push_back({c.a.x() * 10, Y(c.a.y()), Y(c.b.y()), c.width});
        return s;
    }
    const draw::DrawCall* Text(const std::string& text) const {
        for (const draw::DrawCall& c : surface.Calls())
            if (c.kind == draw::DrawCall::Text && c.text == text) return &c;
        return nullptr;
    }
    int Anzahl(const QColor& farbe) const {
        return static_cast<int>(std::count_if(surface.Calls().begin(), surface.Calls().end(),
                                              [&](const draw::DrawCall& c) { return c.color == farbe; }));
    }

    draw::RecordingSurface surface{1080, 1250, 96};
    draw::Canvas canvas{surface};
};

Graf_Daten Reihen(int n) {
    Graf_Daten g;
    for (auto* r : {&g.Graf_EER, &g.Graf_t, &g.Graf_t5, &g.Graf_Pel, &g.Graf_Last, &g.Graf_Last5, &g.Graf_tc, &g.Graf_Qh,
                    &g.Graf_Q})
        r->assign(n + 1, 0.0);
    g.Graf_Name.assign(n + 1, "");
    return g;
}

double Last_y(double last) { return 9300 - 7000 * (last / 1.67) / 100; }

// The width of the bars' strokes, in device pixels.
int b_balken(bool papier) { return papier ? 20 : 9; }

// True when a line drawn runs through the box (device pixels), its pen's width taken into account.
bool Durch(const draw::DrawCall& d, const QRectF& box) {
    const double halb = d.width / 2.0;
    return testing_draw::LineThrough(d.a, d.b, box.adjusted(-halb, -halb, halb, halb));
}

void Erwarte_Strich(const Strich& s, double x, double oben, int breite) {
    EXPECT_NEAR(s.x, x, 1e-6);
    EXPECT_NEAR(std::min(s.y1, s.y2), oben, 1e-6);
    EXPECT_NEAR(std::max(s.y1, s.y2), 9300, 1e-6);
    EXPECT_EQ(s.breite, breite);
}

TEST_F(ResultsChartTest, YearBarsStandWhereTheValuesPutThem) {
    Graf_Daten g = Reihen(12);
    for (int i = 1; i <= 12; ++i) {
        g.Graf_EER[i] = 3;
        g.Graf_Pel[i] = 100 * i;
        g.Graf_Last[i] = 50 + i;
        g.Graf_Last5[i] = 40 + i;
    }
    Zeichnen(g, true);

    // The energy top grows by 1.67 only past the previous top: 167, 334, 668, 1169, 2004.
    const double top = 2004;
    const auto gelb = Striche(kGelb), blau = Striche(kBlau), gruen = Striche(kGruen);
    ASSERT_EQ(gelb.size(), 48u);
    ASSERT_EQ(blau.size(), 24u);
    ASSERT_EQ(gruen.size(), 24u);
    // Slots are drawn from December back to January; December's slot starts at 9600.
    for (int k = 1; k <= 4; ++k) Erwarte_Strich(gelb[k - 1], 9600 + 200 + 50 * k, 9300 - 7000 * 1200 / top, 9);
    for (int k = 1; k <= 4; ++k) Erwarte_Strich(gelb[44 + k - 1], 800 + 200 + 50 * k, 9300 - 7000 * 100 / top, 9);
    Erwarte_Strich(blau[0], 9600 + 50, Last_y(62), 9);
    Erwarte_Strich(blau[1], 9600 + 100, Last_y(62), 9);
    Erwarte_Strich(gruen[22], 800 + 150, Last_y(41), 9);
    Erwarte_Strich(gruen[23], 800 + 200, Last_y(41), 9);

    // The load's percentage stands over its bar, in the middle of it.
    const draw::DrawCall* prozent = Text("62%");
    ASSERT_NE(prozent, nullptr);
    const QSizeF groesse = surface.MeasureText("62%", prozent->font);
    EXPECT_NEAR((prozent->a.x() + groesse.width() / 2) * 10, 9600 + 75, 1e-6);
    EXPECT_LE(Y(prozent->a.y() + groesse.height()), Last_y(62));
    EXPECT_NE(Text(" 1200 "), nullptr);
    EXPECT_NE(Text("kWh"), nullptr);
}

// However narrow the output, every load's percentage stands clear of every bar and of every other percentage, so
// that none is covered or runs into another: the year chart (a day and a night bar beside the energy bar) and the
// month chart (24 hours side by side), in a wide and a narrow window and on paper.
TEST_F(ResultsChartTest, LoadPercentagesStandClearOfTheBarsAndOfEachOther) {
    for (const bool jahr : {true, false}) {
        const int n = jahr ? 12 : 24;
        Graf_Daten g = Reihen(n);
        for (int i = 1; i <= n; ++i) {
            g.Graf_EER[i] = 3;
            g.Graf_Pel[i] = 100 + 10 * (i % 3);
            g.Graf_Last[i] = 90.5 + (i % 2);  // every slot about as high as its neighbours
            if (jahr) g.Graf_Last5[i] = 88.5 + (i % 3);
        }
        for (const auto& [breite, ziel] : {std::pair{1080, Grafik_Ziel::Fenster}, std::pair{620, Grafik_Ziel::Fenster},
                                           std::pair{794, Grafik_Ziel::Drucker}}) {
            SCOPED_TRACE(std::string(jahr ? "year " : "month ") + std::to_string(breite));
            surface = draw::RecordingSurface(breite, 1250, 96);
            Zeichnen(g, jahr, ziel);
            std::vector<QRectF> balken, prozente;
            for (const draw::DrawCall& c : surface.Calls()) {
                if (c.kind == draw::DrawCall::Line && c.a.x() == c.b.x() &&
                    (c.color == kGelb || c.color == kBlau || c.color == kGruen))
                    balken.push_back(QRectF(QPointF(c.a.x() - c.width / 2.0, std::min(c.a.y(), c.b.y())),
                                            QPointF(c.a.x() + c.width / 2.0, std::max(c.a.y(), c.b.y()))));
                if (c.kind == draw::DrawCall::Text && !c.text.empty() && c.text.back() == '%')
                    prozente.push_back(QRectF(c.a, surface.MeasureText(c.text, c.font)));
            }
            ASSERT_EQ(prozente.size(), jahr ? 24u : 24u);
            for (std::size_t i = 0; i < prozente.size(); ++i) {
                for (const QRectF& b : balken) EXPECT_FALSE(prozente[i].intersects(b)) << i;
                for (std::size_t j = i + 1; j < prozente.size(); ++j)
                    EXPECT_FALSE(prozente[i].intersects(prozente[j])) << i << " " << j;
            }
        }
    }
}

// A year of a cold winter and a hot summer, a month whose first hour uses 25 kWh: on the window at a wide and a
// narrow width and on paper, the temperature curves stay inside the plot (between the baseline and the top of the
// axes, above the slot names, the kWh row and the legend), the scale's ticks stand on the axis, no bar hides an
// EER/COP extreme or the condensing temperature's name, "kWh" and the first value stand apart, and no text over the
// bars stands on the legend.
TEST_F(ResultsChartTest, CurvesAndTextsKeepToThePlot) {
    for (const bool jahr : {true, false}) {
        const int n = jahr ? 12 : 24;
        Graf_Daten g = Reihen(n);
        for (int i = 1; i <= n; ++i) {
            const double sommer = std::sin(3.14159 * (i - 0.5) / n);
            g.Graf_EER[i] = std::round(500 - 150 * sommer) / 100;
            g.Graf_Pel[i] = jahr ? 2000 + 4000 * sommer : 25;
            g.Graf_Last[i] = std::round(50 + 50 * sommer);
            g.Graf_t[i] = -12 + 50 * sommer;  // -12 to 38 °C
            g.Graf_tc[i] = 20 + 28 * sommer;  // up to 48 °C
            if (jahr) {
                g.Graf_Last5[i] = std::round(40 + 40 * sommer);
                g.Graf_t5[i] = -16 + 40 * sommer;
            }
        }
        for (const auto& [breite, ziel] : {std::pair{1080, Grafik_Ziel::Fenster}, std::pair{620, Grafik_Ziel::Fenster},
                                           std::pair{794, Grafik_Ziel::Drucker}}) {
            SCOPED_TRACE(std::string(jahr ? "year " : "month ") + std::to_string(breite));
            draw::RecordingSurface flaeche(breite, 1250, 96);
            draw::Canvas c(flaeche);
            Grafik_zeichnen(c, g, jahr, ziel, eingaben, "Januar - Dezember");
            // Device pixels back to chart units.
            const bool papier = ziel == Grafik_Ziel::Drucker;
            const auto y = [&](double p) { return papier ? p * 15000 / 1250 - 3000 : Y(p); };
            const auto x = [&](double p) { return papier ? p * 12000 / breite - 1000 : p * 10800 / breite; };
            const double u1 = (jahr ? 800 : 400) + 50, un = 9600 + 50;
            std::vector<QRectF> balken, texte_ueber;
            QRectF kwh, erster_wert;
            for (const draw::DrawCall& d : flaeche.Calls()) {
                const bool senkrecht = d.a.x() == d.b.x();
                // A temperature curve's segment joins two neighbouring slots.
                const double links = x(std::min(d.a.x(), d.b.x())), rechts = x(std::max(d.a.x(), d.b.x()));
                if (d.kind == draw::DrawCall::Line && !senkrecht &&
                    (d.color == kBlau || d.color == kRot || d.color == draw::ToQColor(draw::QBColor(0))) &&
                    links >= u1 - 1 && rechts <= un + 1 && std::abs(rechts - links - (jahr ? 800 : 400)) < 1) {
                    for (const QPointF& p : {d.a, d.b}) {
                        EXPECT_GE(y(p.y()), 1000 - 1) << "above the axes";
                        EXPECT_LE(y(p.y()), 9300 + 1) << "below the baseline";
                    }
                }
                if (d.kind == draw::DrawCall::Line && senkrecht &&
                    (d.color == kGelb || d.color == kBlau || d.color == kGruen))
                    balken.push_back(QRectF(QPointF(d.a.x() - d.width / 2.0, std::min(d.a.y(), d.b.y())),
                                            QPointF(d.a.x() + d.width / 2.0, std::max(d.a.y(), d.b.y()))));
                if (d.kind != draw::DrawCall::Text) continue;
                const QRectF box(d.a, flaeche.MeasureText(d.text, d.font));
                if (d.text.rfind("EER/COPm", 0) == 0 || d.text.back() == '%' || d.text == "Temperatur Verflüssigung")
                    texte_ueber.push_back(box);
                if (d.text == "kWh") kwh = box;
                const bool kwh_Zeile = std::abs(y(d.a.y()) - 9670) < 1 && d.text != "kWh";
                if (kwh_Zeile && (erster_wert.isNull() || box.left() < erster_wert.left())) erster_wert = box;
                // The temperature scale's numbers stand on the right axis.
                if (x(d.a.x()) >= 10340 && !d.text.empty() && (std::isdigit(d.text.back()))) {
                    EXPECT_GE(y(d.a.y()) + 110, 1000 - 1) << d.text;
                    EXPECT_LE(y(d.a.y()) + 110, 9300 + 1) << d.text;
                }
            }
            EXPECT_EQ(texte_ueber.size(), (jahr ? 24u : 24u) + 3) << "percentages, both extremes, the name";
            for (const QRectF& t : texte_ueber) {
                for (const QRectF& b : balken) EXPECT_FALSE(t.intersects(b));
                EXPECT_LT(y(t.bottom()), 9300) << "above the baseline, away from the legend";
                // No curve, axis or tick runs through them.
                for (const draw::DrawCall& d : flaeche.Calls())
                    if (d.kind == draw::DrawCall::Line && !(d.a.x() == d.b.x() && d.width == b_balken(papier))) {
                        EXPECT_FALSE(Durch(d, t)) << "a line from " << x(d.a.x()) << ", " << y(d.a.y()) << " to "
                                                  << x(d.b.x()) << ", " << y(d.b.y()) << " through " << x(t.left())
                                                  << ", " << y(t.top());
                    }
            }
            ASSERT_FALSE(kwh.isNull());
            EXPECT_FALSE(kwh.intersects(erster_wert)) << "kWh and the first value";
            // The left axis does not run through "kWh".
            for (const draw::DrawCall& d : flaeche.Calls())
                if (d.kind == draw::DrawCall::Line && std::abs(x(d.a.x()) - 300) < 1 &&
                    std::abs(x(d.b.x()) - 300) < 1) {
                    EXPECT_FALSE(Durch(d, kwh)) << "the left axis through kWh";
                }
        }
    }
}

TEST_F(ResultsChartTest, EerScaleTicksAndExtremes) {
    struct Fall {
        double max;
        int ticks;
        const char* label;
    };
    // 4.37: eleven ticks 0 to 5; 2.1: 0 to 2.5 (3 is not below 1.3 x 2.1).
    for (const Fall& f : {Fall{4.37, 11, "5"}, Fall{2.1, 6, "2.5"}}) {
        SCOPED_TRACE(f.max);
        surface = draw::RecordingSurface(1080, 1250, 96);
        Graf_Daten g = Reihen(12);
        for (int i = 1; i <= 12; ++i) g.Graf_EER[i] = 2;
        g.Graf_EER[4] = f.max;
        g.Graf_EER[6] = 1.5;
        g.Graf_EER[9] = 1.5;
        Zeichnen(g, true);
        EXPECT_EQ(Anzahl(kGrau), f.ticks);
        EXPECT_NE(Text(f.label), nullptr);

        const auto y = [&](double v) { return 9300 - 7000 * v / f.max; };
        const draw::DrawCall* max = Text("EER/COPmax = " + rt::Str(f.max));
        ASSERT_NE(max, nullptr);  // above January's point, whichever month holds the maximum
        EXPECT_NEAR(max->a.x() * 10, 800 + 75, 1e-6);
        EXPECT_NEAR(Y(max->a.y()), y(2) - 250, 1e-6);
        const draw::DrawCall* min = Text("EER/COPmin =  1.5");
        ASSERT_NE(min, nullptr);  // on the first of the two smallest, above the curve through its point
        EXPECT_NEAR(min->a.x() * 10, 800 * 6 + 75, 1e-6);
        EXPECT_LE(Y(min->a.y() + surface.MeasureText(min->text, min->font).height()), y(1.5));
    }
}

TEST_F(ResultsChartTest, MonthChartHasGapsWithoutLoadAndNoNightBars) {
    Graf_Daten g = Reihen(24);
    for (int h = 1; h <= 24; ++h) {
        const bool last = h >= 7 && h <= 20;
        g.Graf_EER[h] = last ? 3.5 : 0;
        g.Graf_Last[h] = last ? 60 : 0;
        g.Graf_Pel[h] = last ? 10 : .3;
        g.Graf_Name[h] = std::to_string(h) + "h";
    }
    const auto& calls = Zeichnen(g, false);

    // The EER/COP polyline: 13 segments between hours 7 and 20, in its own colour (not the 5:00 temperature's
    // black).
    const auto eer = std::count_if(calls.begin(), calls.end(), [](const draw::DrawCall& c) {
        return c.kind == draw::DrawCall::Line && c.color == kViolett && c.width == 3 && c.a.x() != c.b.x() &&
               c.a.y() != c.b.y();
    });
    EXPECT_EQ(eer, 0);  // every segment is level at 3.5
    const auto waagrecht = std::count_if(calls.begin(), calls.end(), [](const draw::DrawCall& c) {
        return c.kind == draw::DrawCall::Line && c.color == kViolett && c.width == 3 && c.a.y() == c.b.y() &&
               std::abs(Y(c.a.y()) - 2300) < 1e-6;
    });
    EXPECT_EQ(waagrecht, 13);
    // The minimum 0 stands on the first hour without load, at the baseline.
    const draw::DrawCall* min = Text("EER/COPmin =  0");
    ASSERT_NE(min, nullptr);
    EXPECT_NEAR(min->a.x() * 10, 400 + 75, 1e-6);
    EXPECT_LE(Y(min->a.y() + surface.MeasureText(min->text, min->font).height()), 9300) << "above the axis";
    EXPECT_NE(Text("EER/COPmax =  3.5"), nullptr);
    EXPECT_TRUE(Striche(kGruen).empty());
    const auto blau = Striche(kBlau);
    ASSERT_EQ(blau.size(), 14u);  // one stroke an hour with load
    Erwarte_Strich(blau.back(), 400 * 7 + 200 + 50, Last_y(60), 9);
    EXPECT_EQ(Striche(kGelb).size(), 48u);
    EXPECT_EQ(Text("Tag"), nullptr);  // the load's time word only in the year chart
    EXPECT_NE(Text("Eschborn Klima - Monat: März"), nullptr);  // the month shown, not the last simulated
}

TEST_F(ResultsChartTest, AHugeOrEndlessEerGivesAFewTicksAtMost) {
    for (const double riesig : {1e9, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(riesig);
        surface = draw::RecordingSurface(1080, 1250, 96);
        Graf_Daten g = Reihen(24);
        for (int h = 1; h <= 24; ++h) g.Graf_EER[h] = 3;
        g.Graf_EER[12] = riesig;
        Zeichnen(g, false);
        EXPECT_LE(Anzahl(kGrau), 12);
        EXPECT_EQ(Anzahl(kGrau) > 0, std::isfinite(riesig));
    }
}

TEST_F(ResultsChartTest, EmptySeriesDrawAxesAndHeadingsOnly) {
    const auto& calls = Zeichnen(Reihen(12), true);
    EXPECT_TRUE(Striche(kGelb).empty());
    EXPECT_EQ(Anzahl(kGrau), 0);
    EXPECT_EQ(Text("EER/COPmax =  0"), nullptr);
    EXPECT_NE(Text(" 0 "), nullptr);  // the energy labels stay
    EXPECT_NE(Text("Eschborn Klima - Monat: Januar - Dezember"), nullptr);  // the period shown
    EXPECT_NE(Text("Kältemittel :  R290"), nullptr);
    EXPECT_NE(Text("Expansionsventil :  thermostatisch ; Drehzahl"), nullptr);
    EXPECT_NE(Text("Ersparnis : 830.5 EUR/a / 2.4 t CO2/a"), nullptr);
    EXPECT_NE(Text("Temperatur /[°C]"), nullptr);
    EXPECT_NE(Text("40"), nullptr);
    EXPECT_EQ(Text("-5"), nullptr) << "no temperature below 0 °C: the scale begins at the baseline";
    EXPECT_TRUE(std::all_of(calls.begin(), calls.end(), [](const draw::DrawCall& c) {
        return c.kind != draw::DrawCall::Line || c.width == 3;
    }));
}

TEST_F(ResultsChartTest, PaperUsesItsOwnMappingWidthsAndTicks) {
    Graf_Daten g = Reihen(12);
    for (int i = 1; i <= 12; ++i) {
        g.Graf_EER[i] = 3;
        g.Graf_Pel[i] = 500;
        g.Graf_Last[i] = 60;
    }
    Zeichnen(g, true, Grafik_Ziel::Drucker);
    // x -1000 to 11000 over 1080 pixels, y -3000 to 12000 over 1250 pixels.
    const auto gelb = Striche(kGelb);
    ASSERT_EQ(gelb.size(), 48u);
    EXPECT_NEAR(gelb[0].x, (9600 + 250 + 1000) * 1080.0 / 12000 * 10, 1e-6);
    EXPECT_EQ(gelb[0].breite, 20);
    EXPECT_NE(Text("40"), nullptr);
    EXPECT_NE(Text("Ersparnis : 830.5 EUR/a / 2.4 t CO2/a"), nullptr);
}

// A head that takes more rows than usual moves the printed chart down below it: its headings stand as far below the
// head as usual or nearly, and its foot stays on the page.
TEST_F(ResultsChartTest, OnPaperAHigherHeadMovesTheChartDown) {
    Graf_Daten g = Reihen(12);
    for (int i = 1; i <= 12; ++i) g.Graf_EER[i] = 3;
    for (const double zuwachs : {0.0, 0.03, 0.06}) {
        SCOPED_TRACE(zuwachs);
        draw::RecordingSurface flaeche(794, 1123, 96);
        draw::Canvas c(flaeche);
        c.SetFontSize(9);
        Grafik_zeichnen(c, g, true, Grafik_Ziel::Drucker, eingaben, "Januar - Dezember", {.kopf_zuwachs = zuwachs});
        double oben = 1123, unten = 0;
        for (const draw::DrawCall& d : flaeche.Calls()) {
            oben = std::min(oben, d.a.y());
            const double fuss = d.kind == draw::DrawCall::Text ? d.a.y() + flaeche.MeasureText(d.text, d.font).height()
                                                               : std::max(d.a.y(), d.b.y());
            unten = std::max(unten, fuss);
        }
        // The usual head ends at 0.135 of the page, the chart's first heading 0.032 of it lower; 0.02 is about 6 mm.
        EXPECT_GE(oben / 1123, 0.135 + zuwachs + 0.02);
        EXPECT_LE(unten, 1123);
    }
}

// Every number of the two scales stands apart from its tick by a gap, in the window 1024 and 1920 pixels wide and on
// paper: the temperature's tick ends before its number (a tick that runs into "40" reads as "-40"), the EER/COP's
// number ends before its tick.
TEST_F(ResultsChartTest, EveryScaleNumberStandsApartFromItsTick) {
    struct Ausgabe {
        const char* name;
        Grafik_Ziel ziel;
        double breite, hoehe, dpi, punkte, abstand;  // the least gap in device pixels
    };
    const Ausgabe ausgaben[] = {{"window 1024", Grafik_Ziel::Fenster, 1024, 560, 96, 8, 2},
                                {"window 1920", Grafik_Ziel::Fenster, 1920, 850, 96, 10, 2},
                                {"paper", Grafik_Ziel::Drucker, 4724, 6780, 600, 9, 0.5 / 25.4 * 600}};
    for (const bool jahr : {true, false})
        for (const Ausgabe& a : ausgaben) {
            SCOPED_TRACE(std::string(jahr ? "year " : "month ") + a.name);
            const int n = jahr ? 12 : 24;
            Graf_Daten g = Reihen(n);
            for (int i = 1; i <= n; ++i) {
                g.Graf_EER[i] = 2.5 + i % 3;
                g.Graf_t[i] = -8 + 3 * i % 40;
            }
            draw::RecordingSurface flaeche(a.breite, a.hoehe, a.dpi);
            draw::Canvas c(flaeche);
            c.SetFontSize(a.punkte);
            Grafik_zeichnen(c, g, jahr, a.ziel, eingaben, "Januar - Dezember");
            std::vector<draw::DrawCall> ticks;
            std::vector<QRectF> zahlen;
            for (const draw::DrawCall& d : flaeche.Calls()) {
                if (d.kind == draw::DrawCall::Line && d.a.y() == d.b.y() && std::abs(d.b.x() - d.a.x()) < a.breite / 50)
                    ticks.push_back(d);
                if (d.kind == draw::DrawCall::Text && !d.text.empty() &&
                    d.text.find_first_not_of("-.0123456789") == std::string::npos)
                    zahlen.push_back(QRectF(d.a, flaeche.MeasureText(d.text, d.font)));
            }
            int rechts = 0, links = 0;
            for (const draw::DrawCall& t : ticks) {
                const double von = std::min(t.a.x(), t.b.x()) - t.width / 2.0;
                const double bis = std::max(t.a.x(), t.b.x()) + t.width / 2.0;
                const bool rechte_achse = von > a.breite / 2;
                // The number at the tick's height on its side.
                const QRectF* zahl = nullptr;
                for (const QRectF& z : zahlen)
                    if (z.top() < t.a.y() && z.bottom() > t.a.y() && (rechte_achse ? z.left() > von : z.right() < bis) &&
                        std::abs(rechte_achse ? z.left() - bis : von - z.right()) < a.breite / 20)
                        zahl = &z;
                ASSERT_NE(zahl, nullptr) << "a tick at " << t.a.x() << ", " << t.a.y() << " without its number";
                (rechte_achse ? rechts : links) += 1;
                EXPECT_GE(rechte_achse ? zahl->left() - bis : von - zahl->right(), a.abstand)
                    << "the tick at " << t.a.y();
            }
            EXPECT_GE(rechts, 10);
            EXPECT_GE(links, 6);
        }
}

// The heading's last line names what the heat recovery saves; a plant without savings leaves it out.
TEST_F(ResultsChartTest, TheHeatRecoveryLineShowsItsSavingsOrNothing) {
    // The figures in the regional form, as the form's labels show them.
    for (const auto& [spar, zeile] : {std::pair{0.0, std::string()}, std::pair{-1.0, std::string()},
                                      std::pair{1234.56, "Ersparnis : " + rt::CStr(1234.56) + " EUR/a / " +
                                                             rt::CStr(2.4) + " t CO2/a"}}) {
        SCOPED_TRACE(spar);
        draw::RecordingSurface flaeche{1080, 1250, 96};
        draw::Canvas c{flaeche};
        eingaben.WRG_Ersparnis = spar;
        Grafik_zeichnen(c, Reihen(12), true, Grafik_Ziel::Fenster, eingaben, "Januar - Dezember");
        int ersparnis = 0;
        for (const draw::DrawCall& c : flaeche.Calls())
            if (c.kind == draw::DrawCall::Text && c.text.rfind("Ersparnis", 0) == 0) {
                ++ersparnis;
                EXPECT_EQ(c.text, zeile);
            }
        EXPECT_EQ(ersparnis, std::string(zeile).empty() ? 0 : 1);
    }
}

TEST_F(ResultsChartTest, PaperHasALegendAndMonthNamesThatStandApart) {
    texte.HEATCAP_54 = "Energiebedarf";
    texte.Kaelteleistung_Cap = "Kälteleistung";
    texte.tamb_Cap = "Außentemperatur";
    for (const bool jahr : {true, false}) {
        SCOPED_TRACE(jahr);
        surface = draw::RecordingSurface(794, 1123, 96);  // an A4 sheet
        canvas.SetFontSize(9);
        Graf_Daten g = Reihen(jahr ? 12 : 24);
        const char* monate[] = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September",
                                "Oktober", "November", "Dezember"};
        for (int i = 1; i <= (jahr ? 12 : 24); ++i) {
            g.Graf_EER[i] = 3;
            g.Graf_Name[i] = jahr ? monate[i - 1] : std::to_string(i) + "h";
        }
        Zeichnen(g, jahr, Grafik_Ziel::Drucker);
        for (const Legenden_Eintrag& e : Legende(jahr)) EXPECT_NE(Text(e.text), nullptr) << e.text;
        EXPECT_NE(Text("EER/COP"), nullptr);
        // The slot names under the axis do not run into each other.
        std::vector<QRectF> namen;
        for (const draw::DrawCall& c : surface.Calls())
            if (c.kind == draw::DrawCall::Text && std::abs(c.a.y() * 15000 / 1123 - 3000 - 9400) < 20)
                namen.push_back(QRectF(c.a, QSizeF(canvas.TextWidth(c.text) * 794 / 12000, 1)));
        ASSERT_EQ(namen.size(), jahr ? 12u : 24u);
        for (std::size_t i = 0; i < namen.size(); ++i)
            for (std::size_t j = i + 1; j < namen.size(); ++j) EXPECT_FALSE(namen[i].intersects(namen[j]));
        // The month names are shortened all alike or not at all ("Mai" and "Juni" beside "Sep", not "September").
        if (jahr) {
            int gekuerzt = 0;
            for (int i = 0; i < 12; ++i) gekuerzt += Text(std::string(monate[i])) == nullptr;
            for (int i = 0; i < 12; ++i) {
                const std::string kurz = rt::AnsiToUtf8(rt::Utf8ToAnsi(monate[i]).substr(0, 3));
                EXPECT_NE(Text(gekuerzt == 0 ? std::string(monate[i]) : kurz), nullptr) << monate[i];
            }
        }
    }
}

// The energies under the axis stand whole and apart at every plant size, on paper and in a window 1024 pixels wide: in
// one row where each figure fits its slot, on as many rows as they need where they do not. The July hours of the
// 5,000 kW R744 cascade plant reach 1062 kWh, four digits wider than a slot of the printed month chart; a plant a
// tenth of its size keeps the one row, one twenty times its size (21240 kWh) takes the rows it needs.
TEST_F(ResultsChartTest, TheEnergiesUnderTheAxisStandApartAtEveryPlantSize) {
    const double juli[] = {377, 377, 348, 348, 330, 348, 377, 402, 445, 496, 569,  650,
                           783, 1011, 1062, 1011, 783, 650, 569, 517, 475, 445, 428, 402};
    for (const bool papier : {true, false}) {
        for (const double faktor : {0.1, 1.0, 20.0}) {
            SCOPED_TRACE(std::string(papier ? "paper " : "window ") + std::to_string(faktor));
            // An A4 sheet at the printer's 600 dots per inch, or the window's chart.
            surface = papier ? draw::RecordingSurface(4961, 7016, 600) : draw::RecordingSurface(1024, 600, 96);
            canvas.SetFontSize(papier ? 9 : 10);
            Graf_Daten g = Reihen(24);
            for (int i = 1; i <= 24; ++i) {
                g.Graf_EER[i] = 3;
                g.Graf_Pel[i] = juli[i - 1] * faktor;
                g.Graf_Name[i] = std::to_string(i) + "h";
            }
            Zeichnen(g, false, papier ? Grafik_Ziel::Drucker : Grafik_Ziel::Fenster);
            // The figures' digits, in chart units, by the row they stand in.
            const double px = canvas.ScaleWidth() / surface.Size().width(), py = canvas.ScaleHeight() / surface.Size().height();
            std::map<double, std::vector<QRectF>> zeilen;
            std::vector<double> gedruckt;
            for (const draw::DrawCall& c : surface.Calls()) {
                const std::string ziffern = rt::Trim(c.text);
                const double x = canvas.ScaleLeft() + c.a.x() * px, y = canvas.ScaleTop() + c.a.y() * py;
                if (c.kind != draw::DrawCall::Text || ziffern.empty() ||
                    ziffern.find_first_not_of("0123456789") != std::string::npos || y < 9300 || x < 300)
                    continue;
                gedruckt.push_back(std::stod(ziffern));
                const double links = x + canvas.TextWidth(c.text.substr(0, c.text.find(ziffern)));
                zeilen[y].push_back(QRectF(links, y, canvas.TextWidth(ziffern), canvas.TextHeight(ziffern)));
            }
            std::vector<double> erwartet;
            for (const double e : juli) erwartet.push_back(std::floor(e * faktor));
            EXPECT_EQ(gedruckt.size(), 24u);
            std::sort(gedruckt.begin(), gedruckt.end());
            std::sort(erwartet.begin(), erwartet.end());
            EXPECT_EQ(gedruckt, erwartet);
            // A small plant's figures, and the 5,000 kW plant's in the window, keep one row; on paper its figures take
            // two, and the largest plant's two at least.
            if (faktor > 1)
                EXPECT_GE(zeilen.size(), 2u);
            else
                EXPECT_EQ(zeilen.size(), faktor == 1 && papier ? 2u : 1u);
            // A blank's room between two figures of a row.
            const double luecke = canvas.TextWidth(" ");
            for (const auto& [y, boxen] : zeilen)
                for (std::size_t i = 0; i < boxen.size(); ++i)
                    for (std::size_t j = i + 1; j < boxen.size(); ++j)
                        EXPECT_FALSE(boxen[i].adjusted(-luecke, 0, luecke, 0).intersects(boxen[j]))
                            << boxen[i].left() << " " << boxen[j].left() << " at " << y;
        }
    }
}

TEST_F(ResultsChartTest, FixtureChartsAsPictures) {
    testing_files::TempFolder folder;
    Fixture_schreiben(folder.path(), {.monat_komma = true});
    QDir().mkpath(WENDRASOL_TEST_OUTPUT_DIR);
    for (const bool jahr : {true, false}) {
        draw::ImageCanvas bild(1080, 1250);
        bild.SetBackColor(0xC0C0C0);
        bild.Cls();
        bild.SetFontSize(10);
        Grafik_zeichnen(bild, Graf_Daten_lesen(jahr ? Graf_Jahr : Graf_Monat, "März"), jahr, Grafik_Ziel::Fenster,
                        eingaben, jahr ? "Januar - Dezember" : "März");
        EXPECT_TRUE(bild.SavePng(std::string(WENDRASOL_TEST_OUTPUT_DIR) +
                                 (jahr ? "/results_year_chart.png" : "/results_month_chart.png")));
    }
}

}  // namespace

}  // namespace results
