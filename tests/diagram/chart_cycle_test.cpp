// The cycle drawn into the chart: the corner points sit where the state points of the refrigerant
// routines put them, the winter pass follows in light blue, and the transcritical CO2 path runs
// through the receiver.
#include <gtest/gtest.h>

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <tuple>

#include "chart_recorder.h"
#include "chart_text_checks.h"
#include "chart_test_folder.h"
#include "design_point.h"
#include "diagram/forms/chart_dome.h"
#include "diagram/forms/chart_drawing.h"
#include "diagram/forms/chart_frame.h"
#include "diagram/forms/cycle_context.h"
#include "diagram/chart_scale.h"
#include "diagram/chart_table.h"
#include "diagram/diagram_state.h"
#include "platform/draw/printer.h"
#include "platform/draw/printer_surface.h"
#include "platform/runtime/format.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/text_functions.h"
#include "refrigerant/fluid.h"
#include "refrigerant/name_range.h"
#include "refrigerant/saturation_table.h"
#include "shell/language_loaders.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/settings.h"

namespace diagram {

using refrigerant::KM_Tabelle;
using refrigerant::Satt_Zeile;
using shell::prog;
using shell::texte;

namespace {

struct DiagrammKreisTest : DiagrammTest {
    Aufnahme a;
    Dia_Ziel ziel;
    std::shared_ptr<const refrigerant::Fluid> fluid;
    CO2_Einstellung co2;  // the plant's CO2 settings its design point takes

    // The design point as the plant calculation leaves it, through the refrigerant routines.
    void Auslegung(const std::string& name, double t0, double tc) {
        ziel.kreis = {};
        Auslegungspunkt(ziel.kreis, name, t0, tc, co2);
        fluid = refrigerant::Fluid_von(refrigerant::KM_Bereich(name).Name);
        ziel.fluid = fluid.get();
        logpH_Var.tcK_Start = ziel.kreis.Kreis_Zustand.tc_K;
        dia.LogPh_Modus = 2;
        dia.Dia_Stufentext = "Komp";
        ziel.fenster = &a.c;
        ziel.werte = {std::to_string(t0), std::to_string(tc), "6", "5", "2", "5"};
    }
    // Draws the chart on `c`, as the window draws it or, on paper, as the print does.
    template <class Leinwand>
    void Zeichnen(Leinwand& c, bool papier) {
        if (papier) {
            dia.LogPh_Modus = 5;
            ziel.papier = &c;
        } else {
            ziel.fenster = &c;
        }
        LogPh_zeichnen(ziel);
    }
    Dia_Skala Skala() const {
        return Dia_Skala_finden(Dia_Zeilen_lesen(*fluid), fluid->Fakten.Diagramm);
    }
    double X(double h) const {
        double x = 0;
        EXPECT_TRUE(Skala().X(h, x));
        return x;
    }
    double Y(double p) const {
        double y = 0;
        EXPECT_TRUE(Skala().Y(p, y));
        return y;
    }
};

const QColor kSchwarz = draw::ToQColor(draw::QBColor(0));
const QColor kHellblau = draw::ToQColor(draw::QBColor(9));

TEST_F(DiagrammKreisTest, PropaneDesignPointCornersSitOnTheStatePoints) {
    Auslegung("PROPAN", -10, 40);
    prog.Prog_Mode = "KOMP";  // a foreign run mode draws the design pass alone
    LogPh_zeichnen(ziel);
    EXPECT_EQ(prog.Prog_Mode, "KOMP");
    EXPECT_DOUBLE_EQ(ziel.kreis.Kreis_Vorgabe.tSaugEnd, 1);

    const double y_po = Y(ziel.kreis.Satt_t0.p0), y_pc = Y(ziel.kreis.Satt_t0.pc);
    const double x_Ventil = X(ziel.kreis.Satt_tc.hFl_tc - ziel.kreis.Stoffwerte.cpFl * 2);
    const double x_Saug = X(ziel.kreis.Satt_t0.hDa_t0 + ziel.kreis.Stoffwerte.cpDa_Ueberh * 11);
    EXPECT_TRUE(a.Linie(kSchwarz, x_Ventil, y_po, x_Saug, y_po)) << "evaporation";
    EXPECT_TRUE(a.Linie(kSchwarz, x_Ventil, y_po, x_Ventil, y_pc)) << "expansion";
    // The compression runs from the compressor inlet to the discharge point right of the dew line.
    bool verdichtung = false;
    for (const auto& l : a.Linien(kSchwarz, 2)) {
        if (std::abs(l.a.x() - 75 - x_Saug) < 0.6 && std::abs(l.a.y() - y_po) < 0.6 && std::abs(l.b.y() - y_pc) < 0.6) {
            verdichtung = true;
            EXPECT_GT(l.b.x() - 75, X(ziel.kreis.Satt_tc.hDa_tc));
            EXPECT_TRUE(a.Linie(kSchwarz, x_Ventil, y_pc, l.b.x() - 75, y_pc)) << "condensation";
        }
    }
    EXPECT_TRUE(verdichtung);
    EXPECT_TRUE(a.Text_mit("po="));
    EXPECT_TRUE(a.Text_mit("tend="));
    EXPECT_FALSE(a.Text_mit("dpDL="));
    EXPECT_EQ(ziel.anzeige.VerdTemp, "-10");
    EXPECT_FALSE(ziel.anzeige.EER_ACT.empty());
    EXPECT_FALSE(ziel.anzeige.Label19_sichtbar);
    EXPECT_DOUBLE_EQ(logpH_Var.pDia_max, Skala().pDia_max);
}

TEST_F(DiagrammKreisTest, WinterPassFollowsInLightBlueAndTheRunModeComesBack) {
    Auslegung("PROPAN", -10, 40);
    prog.Prog_Mode = "SIM_PRO";
    ziel.tc_Winter = 20;
    LogPh_zeichnen(ziel);
    EXPECT_EQ(prog.Prog_Mode, "SIM_PRO");
    // The cycle state is the winter point's.
    EXPECT_DOUBLE_EQ(ziel.kreis.Kreis_Zustand.tc_K, 293.15);
    const double y_pc = Y(ziel.kreis.Satt_t0.pc), y_po = Y(ziel.kreis.Satt_t0.p0);
    const double x_Ventil = X(ziel.kreis.Satt_tc.hFl_tc - ziel.kreis.Stoffwerte.cpFl * 2);
    EXPECT_TRUE(a.Linie(kHellblau, x_Ventil, y_po, x_Ventil, y_pc));
    // The window's bracket of pass 2 lies 36 units lower, below the design pass's texts.
    EXPECT_TRUE(a.Linie(kHellblau, x_Ventil, y_po, x_Ventil, y_po + 53));
    EXPECT_EQ(a.c.ForeColor(), draw::QBColor(9));
    EXPECT_FALSE(ziel.anzeige.DruckV.empty());
}

// The texts a drawing put at the cycle's points, as boxes in chart units.
std::vector<QRectF> Kreis_Texte(const Aufnahme& a) {
    std::vector<QRectF> boxen;
    for (const auto& [text, at] : a.Texte()) {
        for (const char* anfang : {"tend=", "hend=", "h1=", "h2=", "dho=", "po=", "pc=", "to=", "tc=", "dh=", "p="}) {
            if (text.rfind(anfang, 0) != 0 && text.rfind(texte.Dampfgehalt_Cap, 0) != 0) continue;
            boxen.push_back(QRectF(at.x(), at.y(), a.c.TextWidth(text), a.c.TextHeight(text) * 0.8));
            break;
        }
    }
    return boxen;
}

TEST_F(DiagrammKreisTest, TheWinterPassWritesBesideTheDesignPassAndThePanelReadsTheDesignPoint) {
    prog.Prog_Mode = "SIM_PRO";
    for (const auto& [name, t0, tc, winter] :
         {std::tuple{"PROPAN", -10.0, 40.0, 20.0}, std::tuple{"AMMONIAK", -30.0, 35.0, 20.0}}) {
        SCOPED_TRACE(name);
        // The panel of a drawing whose winter pass repeats the design pass: the design point's values.
        Auslegung(name, t0, tc);
        ziel.tc_Winter = tc;
        LogPh_zeichnen(ziel);
        const Dia_Anzeige auslegung = ziel.anzeige;
        Aufnahme b;
        Auslegung(name, t0, tc);
        ziel.fenster = &b.c;
        ziel.tc_Winter = winter;
        LogPh_zeichnen(ziel);
        for (const auto& [wert, erwartet] :
             {std::pair{ziel.anzeige.EnthDiff, auslegung.EnthDiff}, {ziel.anzeige.DruckV, auslegung.DruckV},
              {ziel.anzeige.EER_ACT, auslegung.EER_ACT}, {ziel.anzeige.xDampf, auslegung.xDampf},
              {ziel.anzeige.VerdLeist_DIN, auslegung.VerdLeist_DIN}, {ziel.anzeige.EndSaugG, auslegung.EndSaugG}})
            EXPECT_EQ(wert, erwartet);
        // The panel's refrigerating effect is the one written at the evaporation line.
        std::string panel = auslegung.EnthDiff, chart;
        for (const auto& [text, at] : b.Texte())
            if (chart.empty() && text.rfind("dho=", 0) == 0) chart = text.substr(4);
        EXPECT_NEAR(rt::Val_Komma(chart), rt::Val_Komma(panel), 0.11);
        const std::vector<QRectF> boxen = Kreis_Texte(b);
        EXPECT_GE(boxen.size(), 16u);
        for (std::size_t i = 0; i < boxen.size(); ++i)
            for (std::size_t j = i + 1; j < boxen.size(); ++j)
                EXPECT_FALSE(boxen[i].intersects(boxen[j])) << i << " " << j;
    }
}

// Plants the samples do not show keep every rule of the chart's texts, on the smallest window and on paper: a
// suction-line pressure drop, an economiser with its legend, the two-stage kind with both stage counts, the standard
// ammonia plant and the transcritical CO2 plant with parallel compression.
TEST_F(DiagrammKreisTest, EveryTextStandsBesideWhatItNamesClearOfEveryLine) {
    struct Anlage {
        const char* name;
        double t0, tc, winter, dp_SL;
        const char* stufen;
        std::int16_t stufen_Anz, eco;
    };
    for (const Anlage& p :
         {Anlage{"PROPAN", -10, 40, 20, 128, "Komp", 1, 0}, Anlage{"PROPAN", -10, 40, 25, 0, "Komp", 1, 1},
          Anlage{"AMMONIAK", -13, 35, 20, 128, "2stage", 2, 0}, Anlage{"AMMONIAK", -13, 35, 20, 0, "2stage", 1, 0},
          Anlage{"AMMONIAK", -30, 35, 20, 0, "Komp", 1, 0}, Anlage{"R744", -6, 35, 20, 903, "Komp", 1, 0}}) {
        for (const bool papier : {false, true}) {
            const std::string wo = std::string(p.name) + " " + p.stufen + (p.eco ? " economiser" : "") +
                                   (papier ? " paper" : " window");
            const bool ist_co2 = std::string(p.name) == "R744";
            co2 = ist_co2 ? CO2_Einstellung{1, 1, 89} : CO2_Einstellung{};
            Auslegung(p.name, p.t0, p.tc);
            ziel.kreis.dp_SL_mbar = p.dp_SL;
            ziel.kreis.ECO_flag = p.eco;
            if (ist_co2) dia.pMD_Dia = ziel.kreis.Satt_t0.p0 + 8;
            dia.Dia_Stufentext = p.stufen;
            dia.Stufen_Anz = p.stufen_Anz;
            prog.Prog_Mode = "SIM_PRO";
            ziel.tc_Winter = p.winter;
            const QRectF seite = draw::PrintableArea(draw::ThePrinter().Device().pageLayout(), draw::kPrinterDpi);
            Aufgezeichnet b = papier ? Aufgezeichnet(seite.width(), seite.height(), draw::kPrinterDpi, {"Arial", 8})
                                     : Aufgezeichnet(1024, 768, 96, {"MS Sans Serif", 8.25, true});
            Zeichnen(b.c, papier);
            Texte_pruefen(b, ziel.beschriftung, fluid->Name, {papier, true}, wo);
        }
    }
}

TEST_F(DiagrammKreisTest, OnPaperTheWinterPassIsGreyAndTheCycleHeavierThanTheGrid) {
    Auslegung("PROPAN", -10, 40);
    ziel.tc_Winter = 20;
    prog.Prog_Mode = "2stage";
    Dia_Lauf l{a.c, true, *fluid, ziel.kreis, Skala(), ziel.anzeige};
    l.tc_Winter = ziel.tc_Winter;
    l.t0 = -10;
    l.tohEV = 6;
    l.tohSL = 5;
    l.tu = 2;
    l.Durchlaeufe = 2;
    Dia_Rahmen_zeichnen(a.c, l.s, true);
    Dia_Kreis k;
    k.Unterk_Eingabe = 2;
    for (k.Durchgang = 1; k.Durchgang <= 2; ++k.Durchgang) Kreis_Durchgang(l, k);
    int gitter = 0, auslegung = 0, winter = 0;
    for (const draw::DrawCall& d : a.flaeche.Calls()) {
        if (d.kind != draw::DrawCall::Line) continue;
        if (d.width == 1 && d.style == draw::vbSolid && d.color == kSchwarz && d.a.y() == d.b.y()) ++gitter;
        if (d.width == kPapierLinie && d.color == kSchwarz) ++auslegung;
        if (d.width == kPapierLinie / 2 && d.color == draw::ToQColor(draw::QBColor(8))) ++winter;
    }
    EXPECT_GT(gitter, 5);
    EXPECT_GE(auslegung, 4);
    EXPECT_GE(winter, 4);
}

// The block below the chart prints the temperatures the plant was given, not the binary noise of a kelvin
// round trip that would run into the next column.
TEST_F(DiagrammKreisTest, OnPaperTheTemperaturesReadAsTheyWereGiven) {
    Auslegung("PROPAN", -5.3, 45);
    Dia_Lauf l{a.c, true, *fluid, ziel.kreis, Skala(), ziel.anzeige};
    l.t0 = -5.3;
    l.tohEV = 6;
    l.tohSL = 5;
    l.tu = 2;
    l.Durchlaeufe = 1;
    Dia_Kreis k;
    k.Unterk_Eingabe = 2;
    k.Durchgang = 1;
    Kreis_Durchgang(l, k);
    std::vector<std::string> gedruckt;
    for (const auto& [text, wo] : a.Texte()) gedruckt.push_back(text);
    EXPECT_NE(std::find(gedruckt.begin(), gedruckt.end(), "-5.3 " + texte.Unit_C), gedruckt.end());
    EXPECT_NE(std::find(gedruckt.begin(), gedruckt.end(), " 45 " + texte.Unit_C), gedruckt.end());
}

// The block below the chart keeps its columns in both languages: a caption ends before the values, a design value
// before the winter's, and a caption broken onto a second line stays clear of the next row.
TEST_F(DiagrammKreisTest, OnPaperTheReadOutKeepsCaptionsAndValuesInTheirColumns) {
    for (const char* sprache : {"ENG", "GER"}) {
        SCOPED_TRACE(sprache);
        shell::kparam.Sprache = sprache;
        shell::Texte_beim_Start_laden();
        Aufnahme b;
        Auslegung("AMMONIAK", -13, 35);
        ziel.tc_Winter = 20;
        // The what-if values of the window: superheats 6 and 5 K, subcooling 2 K, t0 -13 °C; two passes.
        Dia_Lauf l{b.c, true, *fluid, ziel.kreis, Skala(), ziel.anzeige, 6, 5, 2, 0, -13, 2, {}, {},
                   ziel.tc_Winter};
        b.c.SetFontSize(6);
        Dia_Kreis k;
        k.Unterk_Eingabe = 2;
        for (k.Durchgang = 1; k.Durchgang <= 2; ++k.Durchgang) Kreis_Durchgang(l, k);
        std::vector<QRectF> beschriftungen;
        bool Qo_Q = false;
        for (const auto& [text, at] : b.Texte()) {
            if (at.y() < 510) continue;  // the chart above the block
            const QRectF box(at.x(), at.y(), b.c.TextWidth(text), b.c.TextHeight(text));
            if (at.x() == 100) {
                EXPECT_LT(box.right(), 320) << text;
                beschriftungen.push_back(box);
                Qo_Q = Qo_Q || text.find("Qo/Q") != std::string::npos;
            }
            if (at.x() == 320) {
                EXPECT_LT(box.right(), 400) << text;
            }
        }
        EXPECT_TRUE(Qo_Q) << "the broken caption keeps its symbol";
        for (const QRectF& x : beschriftungen)
            for (const QRectF& y : beschriftungen)
                EXPECT_TRUE(x == y || !x.intersects(y) || x.top() == y.top()) << x.top() << " " << y.top();
    }
}

TEST_F(DiagrammKreisTest, TranscriticalCarbonDioxideRunsThroughTheReceiver) {
    co2 = {1, 0, 90};
    Auslegung("R744", -10, 35);
    dia.pMD_Dia = ziel.kreis.Satt_t0.p0 + 8;
    prog.Prog_Mode = "KOMP";
    const double Q0 = ziel.kreis.Q0_kW;
    LogPh_zeichnen(ziel);

    EXPECT_DOUBLE_EQ(ziel.kreis.Satt_t0.pc, 90);
    EXPECT_DOUBLE_EQ(ziel.kreis.p_MD, dia.pMD_Dia);
    const double y_pZw = Y(dia.pMD_Dia), y_pc = Y(90), y_po = Y(ziel.kreis.Satt_t0.p0);
    // The gas leaving the gas cooler is throttled into the receiver at one enthalpy.
    bool expansion = false;
    for (const auto& l : a.Linien(kSchwarz, 2))
        expansion = expansion || (std::abs(l.a.x() - l.b.x()) < 1e-9 && std::abs(l.a.y() - y_pZw) < 0.6 &&
                                  std::abs(l.b.y() - y_pc) < 0.6);
    EXPECT_TRUE(expansion);
    // Receiver line, liquid and flash-gas expansion down to the evaporating pressure.
    bool sammler = false;
    for (const auto& l : a.Linien(kSchwarz, 2)) {
        if (std::abs(l.a.y() - y_pZw) > 0.6 || std::abs(l.b.y() - y_pZw) > 0.6 || l.a.x() == l.b.x()) continue;
        sammler = true;
        EXPECT_TRUE(a.Linie(kSchwarz, l.a.x() - 75, y_pZw, l.a.x() - 75, y_po));
        EXPECT_TRUE(a.Linie(kSchwarz, l.b.x() - 75, y_pZw, l.b.x() - 75, y_po));
    }
    EXPECT_TRUE(sammler);
    EXPECT_TRUE(a.Text_mit("p="));
    EXPECT_TRUE(a.Text_mit("dh="));
    // Without parallel compression the one compressor takes the flash gas too.
    EXPECT_GT(ziel.kreis.Mitteldruck.m_MD, 0);
    EXPECT_GT(ziel.kreis.Kreis_Zustand.m_KM, ziel.kreis.Mitteldruck.m_MD);
    EXPECT_EQ(ziel.kreis.Q0_kW, Q0);
}

TEST_F(DiagrammKreisTest, EconomiserDrawsTwoPressureLevelsWithItsInjectionBranch) {
    Auslegung("PROPAN", -10, 40);
    ziel.kreis.ECO_flag = 1;
    prog.Prog_Mode = "SIM_PRO";
    ziel.tc_Winter = 25;
    LogPh_zeichnen(ziel);
    EXPECT_EQ(dia.Stufen_Anz, 2);
    EXPECT_EQ(ziel.kreis.Q0_kW, 10);
    // The intermediate pressure of the winter pass is (pc p0)^0.45, not the geometric mean.
    EXPECT_NEAR(dia.pMD_Dia, std::pow(ziel.kreis.Satt_t0.pc * ziel.kreis.Satt_t0.p0, 0.45), 1e-9);
    const double y_pc = Y(ziel.kreis.Satt_t0.pc), y_pZw = Y(dia.pMD_Dia);
    bool einspritzung = false;
    for (const auto& l : a.Linien(kHellblau))
        einspritzung = einspritzung || (l.a.x() == l.b.x() && std::abs(l.a.y() - y_pc) < 0.6 &&
                                        std::abs(l.b.y() - y_pZw) < 0.6);
    EXPECT_TRUE(einspritzung);
    EXPECT_TRUE(a.Text_mit(texte.Caption_286 + " : "));
    // An economiser plant of the standard kind gets no texts at the intermediate pressure.
    EXPECT_FALSE(a.Text_mit("p=" ));
}

TEST_F(DiagrammKreisTest, TwoStageKindFeedsTheEvaporatorFromTheIntermediatePressure) {
    Auslegung("PROPAN", -10, 40);
    const double h3_satt = ziel.kreis.Satt_tc.hFl_tc, cpFl = ziel.kreis.Stoffwerte.cpFl;
    prog.Prog_Mode = "SIM_PRO";
    dia.Dia_Stufentext = "2stage";
    dia.Stufen_Anz = 1;
    ziel.tc_Winter = 40;  // the winter pass repeats the design pass
    LogPh_zeichnen(ziel);
    const double p0 = ziel.kreis.Satt_t0.p0, pc = ziel.kreis.Satt_t0.pc;
    EXPECT_NEAR(dia.pMD_Dia, std::pow(pc * p0, 0.45), 1e-9);
    // The liquid at the intermediate pressure, interpolated by the liquid-side pressure.
    const std::optional<refrigerant::Satt_Klammer> klammer = KM_Tabelle(*fluid, dia.pMD_Dia, 2);
    ASSERT_TRUE(klammer);
    const Satt_Zeile &u = klammer->unten, &o = klammer->oben;
    const double hFl_Zw = u.hFl + (o.hFl - u.hFl) * (dia.pMD_Dia - u.t_K) / (o.t_K - u.t_K);
    EXPECT_NEAR(ziel.kreis.Satt_tc.hFl_tc, hFl_Zw - cpFl * 2, 1e-9);
    const double y_po = Y(p0), y_pc = Y(pc), y_pZw = Y(dia.pMD_Dia);
    const double x_ZwFl = X(hFl_Zw - cpFl * 2), x_HD_Fl = X(h3_satt - cpFl * 2);
    EXPECT_TRUE(a.Linie(kSchwarz, x_HD_Fl, y_pc, x_HD_Fl, y_pZw)) << "first throttling";
    EXPECT_TRUE(a.Linie(kSchwarz, x_ZwFl, y_po, x_ZwFl, y_pZw)) << "second throttling";
    // Each stage's discharge temperature and enthalpy name the end of its own compression: the low stage's at the
    // intermediate pressure, the high stage's at the condensing pressure.
    std::vector<std::pair<std::string, double>> druckenden;
    for (const Dia_Gesetzt& g : ziel.beschriftung.gesetzt)
        if (g.bezug.art == Dia_Art::Druckende) druckenden.push_back({g.text.substr(0, 5), g.bezug.strecke.y1()});
    for (const double y : {y_pZw, y_pc})
        for (const char* name : {"tend=", "hend="}) {
            const bool da = std::any_of(druckenden.begin(), druckenden.end(),
                                        [&](const auto& d) { return d.first == name && std::abs(d.second - y) < 0.6; });
            EXPECT_TRUE(da) << name << " at " << y;
        }
    EXPECT_TRUE(a.Text_mit("p="));
}


// A two-stage transcritical plant's receiver lies at the intermediate pressure of the pass that draws it, whatever an
// earlier pass or drawing left: the design column is the one the design point drawn alone gives, and the winter pass
// writes its own receiver, the one its point drawn alone gives. The two-stage reference plant (t0 -4 °C, 95 bar, its
// year's winter at 22.41 °C) and the CO2 sample (t0 -6 °C, 89 bar, parallel compression, winter 20 °C).
TEST_F(DiagrammKreisTest, EachPassOfATwoStageTranscriticalPlantDrawsItsOwnReceiver) {
    struct Anlage {
        double t0, tc, pGasK;
        std::int16_t parallel;
        double winter;
        const char* auslegung;  // the design point's receiver as it prints
    };
    for (const Anlage& p : {Anlage{-4, 40, 95, 0, 22.4137, "p=36.57 bar a , t=1.78 °C"},
                            Anlage{-6, 35, 89, 1, 20, "p=34.65 bar a , t=-0.23 °C"}}) {
        SCOPED_TRACE(p.auslegung);
        co2 = {1, p.parallel, p.pGasK};
        Auslegung("R744", p.t0, p.tc);
        const refrigerant::Kreislauf auslegung = ziel.kreis;
        prog.Prog_Mode = "SIM_PRO";
        dia.Dia_Stufentext = "2stage";
        dia.Stufen_Anz = 2;
        struct Zeichnung {
            std::vector<std::string> sammler;  // the receivers' texts
            Dia_Anzeige anzeige;               // the window's read-out of the design column
        };
        // One drawing: the design pass at `tc`, with a winter pass at `winter` or alone.
        const auto zeichnen = [&](double tc, std::optional<double> winter) {
            ziel.kreis = auslegung;
            logpH_Var.tcK_Start = tc + 273.15;
            ziel.tc_Winter = winter;
            ziel.anzeige = {};
            LogPh_zeichnen(ziel);
            Zeichnung z{{}, ziel.anzeige};
            for (const Dia_Gesetzt& g : ziel.beschriftung.gesetzt)
                if (g.text.find(" bar a , t=") != std::string::npos) z.sammler.push_back(g.text);
            return z;
        };
        const Zeichnung beide = zeichnen(p.tc, p.winter);
        const Zeichnung allein = zeichnen(p.tc, std::nullopt);
        const Zeichnung winter = zeichnen(p.winter, std::nullopt);
        ASSERT_EQ(allein.sammler, std::vector<std::string>{p.auslegung});
        ASSERT_EQ(winter.sammler.size(), 1u);
        EXPECT_NE(winter.sammler[0], p.auslegung);
        EXPECT_EQ(beide.sammler, (std::vector<std::string>{p.auslegung, winter.sammler[0]}));
        EXPECT_EQ(zeichnen(p.tc, p.winter).sammler, beide.sammler) << "drawn again";
        for (const auto& [feld, a, b] :
             {std::tuple{"EER", beide.anzeige.EER_ACT, allein.anzeige.EER_ACT},
              std::tuple{"vapour content", beide.anzeige.xDampf, allein.anzeige.xDampf},
              std::tuple{"refrigerating effect", beide.anzeige.EnthDiff, allein.anzeige.EnthDiff},
              std::tuple{"EN 12900", beide.anzeige.VerdLeist_DIN, allein.anzeige.VerdLeist_DIN}}) {
            EXPECT_FALSE(a.empty()) << feld;
            EXPECT_EQ(a, b) << feld;
        }
    }
}

// Where the method puts a pass's receiver at or below the evaporating pressure (its intermediate pressure of a low
// condensing pressure), no liquid flows from it into the evaporator: the pass has no vapour content, on the window and
// on paper, and one line under the chart says why. The two-stage reference plant (t0 -4 °C, 95 bar): its winter
// receiver at 21 °C lies under po 31.33 bar, at 30 °C above it; at t0 5 °C and 75 bar its design receiver lies under
// its po as well, and the line names both passes.
TEST_F(DiagrammKreisTest, AReceiverAtOrBelowTheEvaporatingPressureHasNoVapourContent) {
    struct Fall {
        double t0, tc, pGasK, winter;
        std::vector<int> unter;  // the passes whose receiver lies at or below po
        const char* zeile;       // the line under the chart
    };
    const Fall faelle[] = {
        {-4, 40, 95, 21, {2},
         "Winter: die Methode legt den Sammler mit 29.45 bar a unter den Verdampfungsdruck von 31.33 bar a - kein "
         "Dampfgehalt"},
        {-4, 40, 95, 30, {}, nullptr},
        {5, 35, 75, 21, {1, 2},
         "Sommer / Winter: die Methode legt den Sammler mit 36.57 / 32.75 bar a unter den Verdampfungsdruck von "
         "39.69 bar a - kein Dampfgehalt"},
    };
    const std::string kein = texte.Dampfgehalt_Cap + ": —";
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.winter);
        for (const bool papier : {false, true}) {
            SCOPED_TRACE(papier ? "paper" : "window");
            co2 = {1, 0, f.pGasK};
            Auslegung("R744", f.t0, f.tc);
            prog.Prog_Mode = "SIM_PRO";
            dia.Dia_Stufentext = "2stage";
            dia.Stufen_Anz = 2;
            ziel.tc_Winter = f.winter;
            Aufnahme b;
            Zeichnen(b.c, papier);
            // The vapour content of each pass beside the evaporator's inlet, the design pass's above the winter's; the
            // lines under the chart; the winter column's vapour content on paper, after its caption's second print.
            std::vector<std::pair<double, std::string>> dampf;
            std::vector<std::string> unter_dem_Diagramm;
            std::string xd_Winter;
            const auto texte_b = b.Texte();
            for (std::size_t i = 0; i < texte_b.size(); ++i) {
                const auto& [text, wo] = texte_b[i];
                if (text.starts_with(texte.Dampfgehalt_Cap + ":")) dampf.push_back({wo.y(), text});
                if (text.starts_with("Winter: ") || text.starts_with("Sommer / Winter: "))
                    unter_dem_Diagramm.push_back(text);
                if (text.ends_with("  xd:") && i + 1 < texte_b.size()) xd_Winter = texte_b[i + 1].first;
            }
            std::sort(dampf.begin(), dampf.end());
            ASSERT_EQ(dampf.size(), 2u);
            for (int durchgang : {1, 2}) {
                const bool ohne = std::find(f.unter.begin(), f.unter.end(), durchgang) != f.unter.end();
                EXPECT_EQ(dampf[durchgang - 1].second == kein, ohne) << dampf[durchgang - 1].second;
            }
            const bool auslegung_ohne = std::find(f.unter.begin(), f.unter.end(), 1) != f.unter.end();
            EXPECT_EQ(ziel.anzeige.xDampf == "—", auslegung_ohne) << ziel.anzeige.xDampf;
            if (papier) {
                EXPECT_EQ(xd_Winter == " —", f.unter.size() > 0 && f.unter.back() == 2) << xd_Winter;
                EXPECT_FALSE(xd_Winter.empty());
            }
            ASSERT_FALSE(unter_dem_Diagramm.empty());
            EXPECT_TRUE(unter_dem_Diagramm.front().starts_with("Winter: Winterregelung"));
            if (f.zeile) {
                ASSERT_EQ(unter_dem_Diagramm.size(), 2u);
                EXPECT_EQ(unter_dem_Diagramm[1], f.zeile);
            } else {
                EXPECT_EQ(unter_dem_Diagramm.size(), 1u);
            }
        }
    }
}

// Every number below 1 the chart writes carries its 0, on the window and on paper: the two-stage ammonia plant at
// t0 -40 °C evaporates at 0.71 bar, and its pressure scale begins at 0.2 and 0.5 bar.
TEST_F(DiagrammKreisTest, ANumberBelowOneCarriesItsZero) {
    const std::regex ohne_Null("(^|[^0-9])[.,][0-9]");
    for (const bool papier : {false, true}) {
        SCOPED_TRACE(papier ? "paper" : "window");
        Auslegung("AMMONIAK", -40, 35);
        dia.Dia_Stufentext = "2stage";
        dia.Stufen_Anz = 2;
        prog.Prog_Mode = "SIM_PRO";
        ziel.tc_Winter = 20;
        Aufnahme b;
        Zeichnen(b.c, papier);
        std::vector<std::string> texte;
        for (const auto& [text, wo] : b.Texte()) {
            texte.push_back(text);
            EXPECT_FALSE(std::regex_search(text, ohne_Null)) << text;
        }
        for (const char* zahl : {" 0.2 ", " 0.5 ", "po=0.71 bar a"})
            EXPECT_TRUE(std::any_of(texte.begin(), texte.end(),
                                    [&](const std::string& t) { return t.find(zahl) != std::string::npos; }))
                << zahl;
        for (const std::string& wert : {ziel.anzeige.EER_ACT, ziel.anzeige.xDampf, ziel.anzeige.DruckV})
            EXPECT_FALSE(std::regex_search(wert, ohne_Null)) << wert;
    }
}

}  // namespace

}  // namespace diagram
