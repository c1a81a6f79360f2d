// The diagram opened from the input form's fields: the window comes up through the modal hook, draws
// the chart with dome and cycle, reads out the saturation state at a click, and closes with O.K.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "chart_test_folder.h"
#include "design_point.h"
#include "diagram/chart_scale.h"
#include "diagram/diagram_state.h"
#include "shell/print_services.h"
#include "diagram/forms/diagram_opening.h"
#include "diagram/forms/logph_window.h"
#include "platform/draw/printer.h"
#include "platform/runtime/number_text.h"
#include "refrigerant/refrigerant_state.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"

namespace diagram {

using refrigerant::KM;
using shell::druckDienste;
using shell::prog;
using shell::texte;

namespace {

struct DiagrammFensterTest : DiagrammTest {
    DiagrammEingaben form;
    DiagrammFensterTest() {
        prog.Prog_Mode = "SIM_PRO";
        KM.KaelteM_Name = "PROPAN";
        form.Combo1 = "  Trockenexpansion ";
        form.Anlagenart_Combo = texte.Anlagenart1_Cap + " - " + texte.Standard_Cap;
        form.t0 = "-10";
        form.Tc = "40";
        form.WinterRGart = " 20,5 °C";
        // The design-point calculation, as the plant calculation will run it.
        form.Kreis_Rech = [] {
            Auslegungspunkt(KM.KaelteM_Name, KM.Kreis_Zustand.t0_K - 273.15, KM.Kreis_Zustand.tc_K - 273.15);
        };
    }
    // Opens the diagram, presses print and closes; the print services are reset afterwards.
    void Drucken_und_schliessen() {
        fenster = [](ui::Form& f) {
            dynamic_cast<logp_H&>(f).Command3D2_l.Click();
            f.Unload();
        };
        LogPh_zeig(form);
        druckDienste = {};
    }
};

void Bild_speichern(ui::Form& form, const std::string& name) {
    QDir().mkpath(WENDRASOL_TEST_OUTPUT_DIR);
    EXPECT_TRUE(form.Window()->grab().save(QString(WENDRASOL_TEST_OUTPUT_DIR) + "/" + QString::fromStdString(name)));
}

TEST_F(DiagrammFensterTest, OpensWithTheDesignPointAndDrawsTheChart) {
    bool gezeigt = false;
    std::string kondensation, druckverh, p_klick;
    fenster = [&](ui::Form& f) {
        auto& w = dynamic_cast<logp_H&>(f);
        gezeigt = true;
        Bild_speichern(w, "logph_propan.png");
        const QImage bild = w.Window()->grab().toImage();
        int cyan = 0, blau = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                cyan += bild.pixelColor(x, y) == QColor(0, 128, 128);
                blau += bild.pixelColor(x, y) == QColor(0, 0, 255);
            }
        EXPECT_GT(cyan, 200) << "dome";
        EXPECT_GT(blau, 100) << "winter cycle";
        kondensation = w.KondTemp.Caption();
        druckverh = w.DruckV.Caption();
        // A click at the height of 10 bar reads out the saturation state there.
        Dia_Skala s;
        s.pDia_max = logpH_Var.pDia_max;
        s.pDia_Dekaden = logpH_Var.pDia_Dekaden;
        double y = 0;
        ASSERT_TRUE(s.Y(10, y));
        w.Form_MouseDown(1, 0, 300, y);
        EXPECT_TRUE(w.StoffDatF.Visible());
        p_klick = w.p0F.Caption();
        EXPECT_EQ(w.Label3.Caption(), "t :");
        w.Command3D1_l.Click();
    };
    LogPh_zeig(form);
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(dia.Verd_Typ_Txt, "Trockenexpansion");
    EXPECT_EQ(dia.Dia_Stufentext, "Komp");
    EXPECT_DOUBLE_EQ(dia.tcWinter_min, 20.5);
    EXPECT_EQ(dia.Sub_Form_shown, 1);
    EXPECT_EQ(kondensation, "40");
    EXPECT_FALSE(druckverh.empty());
    std::string p = p_klick;
    EXPECT_NEAR(rt::Val_Komma(p), 10, 0.011);
    // The drawing leaves the winter point and the run mode.
    EXPECT_DOUBLE_EQ(KM.Kreis_Zustand.tc_K, 293.65);
    EXPECT_EQ(prog.Prog_Mode, "SIM_PRO");
    EXPECT_FALSE(logp_HForm().Loaded());
}

TEST_F(DiagrammFensterTest, RefusedRefrigerantOpensNoWindow) {
    KM.KaelteM_Name = "R404A";
    std::string gezeigt;
    form.KaelteM_zeigen = [&](const std::string& name) { gezeigt = name; };
    bool geoeffnet = false;
    fenster = [&](ui::Form&) { geoeffnet = true; };
    LogPh_zeig(form);
    EXPECT_FALSE(geoeffnet);
    EXPECT_EQ(gezeigt, "R404A");
    EXPECT_EQ(boxen.size(), 1u);
}

TEST_F(DiagrammFensterTest, CancelledPrintLeavesThePrinterModeAndPrintsNothing) {
    int gefragt = 0;
    druckDienste.Druck_Einst_zeig = [&]() -> std::int16_t {
        ++gefragt;
        return 0;
    };
    Drucken_und_schliessen();
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(dia.LogPh_Modus, 5);
    EXPECT_EQ(prog.Dlg_Modus, 0);
    EXPECT_EQ(logpH_Var.Druck_aktiv, 0);
}

TEST_F(DiagrammFensterTest, PrintDrawsOnePageWithTheHeadOnThePrinter) {
    const std::string pdf = std::string(WENDRASOL_TEST_OUTPUT_DIR) + "/logph_propan.pdf";
    std::string titel;
    double breite = 0, hoehe = 0;
    druckDienste.Druck_Einst_zeig = [&]() -> std::int16_t {
        draw::ThePrinter().UsePdfFile(pdf);
        return 1;
    };
    druckDienste.Druck_Kopf = [&](const std::string& t, const std::string&, double b, double h, int) {
        titel = t;
        breite = b;
        hoehe = h;
    };
    Drucken_und_schliessen();
    EXPECT_EQ(titel.find(" - " + texte.Diagramm_Cap + " : " + texte.Kaeltemittel_Cap + " PROPAN"),
              titel.size() - (" - " + texte.Diagramm_Cap + " : " + texte.Kaeltemittel_Cap + " PROPAN").size());
    EXPECT_EQ(breite, 200);
    EXPECT_EQ(hoehe, 800);
    EXPECT_EQ(dia.LogPh_Modus, 5);
    EXPECT_GT(testing_files::ReadBytes(pdf).size(), 1000u);
}

TEST_F(DiagrammFensterTest, TranscriticalCarbonDioxideWindow) {
    KM.KaelteM_Name = "R744";
    KM.CO2_Transkrit = 1;
    form.Tc = "35";
    form.P_gasK = "90";
    form.WinterRGart = "15 °C";
    std::string gaskuehler;
    fenster = [&](ui::Form& f) {
        auto& w = dynamic_cast<logp_H&>(f);
        Bild_speichern(w, "logph_co2.png");
        gaskuehler = w.p_GC_act.Text();
        w.Unload();
    };
    LogPh_zeig(form);
    EXPECT_EQ(gaskuehler, "90");
    EXPECT_DOUBLE_EQ(dia.pMD_Dia, KM.p_MD);
}

}  // namespace

}  // namespace diagram
