// The diagram opened on a propane plant whose design point the plant calculation computes, as the input form
// runs it: the chart draws the cycle at that design point's pressures and the window gives the design point back.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "chart_test_folder.h"
#include "checked_plant_for_tests.h"
#include "diagram/chart_scale.h"
#include "diagram/diagram_state.h"
#include "diagram/forms/diagram_opening.h"
#include "diagram/forms/logph_window.h"
#include "input_form_stand_in.h"
#include "real_click.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "plant/plant_lists.h"
#include "simulation/cycle_calculation.h"

namespace diagram {

using shell::texte;

namespace {

struct QuietHost : simulation::CalculationHost {
    void ShowHourglass(bool) override {}
};

// The longest run of one colour in the picture's rows around the height of the pressure p.
int Line(const QImage& bild, const ui::Form& w, double p, QColor farbe) {
    Dia_Skala s;
    s.pDia_max = logpH_Var.pDia_max;
    s.pDia_Dekaden = logpH_Var.pDia_Dekaden;
    double y = 0;
    if (!s.Y(p, y)) return 0;
    const auto& c = w.Canvas();
    const int zeile = static_cast<int>((y - c.ScaleTop()) / c.ScaleHeight() * bild.height());
    int laengste = 0;
    for (int r = zeile - 1; r <= zeile + 1; ++r) {
        int lauf = 0;
        for (int x = 0; x < bild.width(); ++x) {
            lauf = bild.pixelColor(x, r) == farbe ? lauf + 1 : 0;
            laengste = std::max(laengste, lauf);
        }
    }
    return laengste;
}

TEST_F(DiagrammTest, DrawsTheCycleThePlantCalculationGives) {
    shell::prog.Prog_Mode = "SIM_PRO";
    DiagrammEingaben eingaben;
    eingaben.KaelteM_Name = "R290";
    eingaben.Combo1 = plant::Wahl::Eintrag(plant::Expansion::Verdampf1);
    eingaben.Anlagenart_Combo = plant::Wahl::Eintrag(plant::Anlagenart::Standard);
    eingaben.t0 = -10;
    eingaben.Tc = 35;
    eingaben.WinterRGart = 20;
    plant::Anlage anlage;
    anlage.KaelteM = "R290";
    anlage.KaelteM_Name = "R290";
    anlage.Q0.text = "20";
    anlage.t0.text = "-10";
    anlage.Tc.text = "35";
    anlage.Combo1 = plant::Wahl::Eintrag(plant::Expansion::Verdampf1);
    anlage.Anlagenart_Combo = plant::Wahl::Eintrag(plant::Anlagenart::Standard);
    anlage.WinterRGart = plant::Wahl::Getippt(" 20 °C");

    EingabeformErsatz form;
    QuietHost host;
    refrigerant::Satt_t0_Typ auslegung;
    form.kreis_rech = [&](refrigerant::Kreislauf& kreis) {
        simulation::Energiedaten energie;
        simulation::Punktergebnis ergebnis;
        ASSERT_TRUE(simulation::Kreis_Rech(6, {}, Geprueft(anlage), energie, kreis, ergebnis, host));
        auslegung = kreis.Satt_t0;
    };
    std::string t0_Feld, tc_Feld;
    int verdampfung = 0, verfluessigung = 0, daneben = 0;
    fenster = [&](ui::Form& f) {
        auto& w = dynamic_cast<logp_H&>(f);
        QDir().mkpath(WENDRASOL_TEST_OUTPUT_DIR);
        const QImage bild = w.Window()->grab().toImage();
        bild.save(QString(WENDRASOL_TEST_OUTPUT_DIR) + "/logph_propan_auslegung.png");
        t0_Feld = w.to_act.Text();
        tc_Feld = w.tc_act.Text();
        // The design pass draws black; the winter pass evaporates at the same pressure and draws over it in blue.
        verdampfung = Line(bild, w, auslegung.p0, QColor(0, 0, 255));
        verfluessigung = Line(bild, w, auslegung.pc, Qt::black);
        daneben = Line(bild, w, auslegung.pc * 1.15, Qt::black);
        testing_ui::ClickOn(w.Command3D1_l);
    };
    LogPh_zeig(eingaben, form);

    EXPECT_EQ(t0_Feld, "-10");
    EXPECT_EQ(tc_Feld, "35");
    EXPECT_GT(verdampfung, 200);
    EXPECT_GT(verfluessigung, 200);
    EXPECT_LT(daneben, 50);
    EXPECT_FALSE(logp_HForm().Loaded());
}

}  // namespace

}  // namespace diagram
