// The transcritical CO2 reference plant under every winter control from 15 to 30 °C, in steps of half a kelvin and
// where its winter pass's intermediate level meets the receiver's (20.8 to 21.4 °C) or its winter label the
// evaporating pressure's (23.35 °C), in German and in English: every value clear on the window at 1366, 1024 and 1920
// pixels, as the window first draws it and as it draws it again, and on the page printed from the 1920 window.
#include <gtest/gtest.h>

#include <QSize>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "chart_outputs.h"
#include "diagram/diagram_state.h"
#include "diagram/forms/logph_window.h"
#include "form_session.h"
#include "real_click.h"

namespace diagram {

namespace {

class WinterSweepTest : public inputform_test::FormSession, public ::testing::WithParamInterface<const char*> {
protected:
    WinterSweepTest() : FormSession(GetParam()) {}
};

TEST_P(WinterSweepTest, EveryValueOfTheCO2PlantStandsClearUnderEveryWinterControl) {
    const std::string datei = "co2_transcritical.prj";
    std::filesystem::copy_file(std::string(WENDRASOL_FIXTURES_DIR) + "/year_simulation/" + datei, daten / datei);
    Projekt_oeffnen(datei);
    std::vector<double> winter;
    for (int i = 0; i <= 30; ++i) winter.push_back(15 + 0.5 * i);
    for (double t : {20.8, 20.9, 21.1, 21.2, 21.3, 21.4, 23.35}) winter.push_back(t);
    bei["logp_H"] = [&](ui::Form& f) {
        auto& w = dynamic_cast<logp_H&>(f);
        const std::string name = w.Zeichenziel().fluid->Name;
        // The window draws its first chart with the receiver 8 bar above the evaporating pressure; each drawing
        // leaves the intermediate pressure at its last pass's, where the next drawing puts the receiver.
        const double beim_Oeffnen = w.Zeichenziel().kreis.Satt_t0.p0 + 8;
        // The last, 1920 pixels wide, is the window the chart is printed from.
        std::vector<std::pair<int, QSize>> groessen;
        for (const auto& [breite, hoehe] : {std::pair{1366, 768}, std::pair{1024, 768}, std::pair{1920, 1080}}) {
            w.Move(0, 0, breite * 15, hoehe * 15);
            groessen.push_back({breite, w.Canvas().Image().size()});
        }
        for (double t : winter) {
            for (const auto& [breite, groesse] : groessen) {
                dia.pMD_Dia = beim_Oeffnen;
                Fenster_pruefen(w, name, "opened at " + std::to_string(breite) + Grad(t), t, groesse);
            }
            Dia_Beschriftung fenster;
            for (const auto& [breite, groesse] : groessen)
                fenster = Fenster_pruefen(w, name, "window " + std::to_string(breite) + Grad(t), t, groesse);
            Papier_pruefen(w, name, t, &fenster);
        }
        testing_ui::ClickOn(w.Command3D1_l);
    };
    testing_ui::ClickOn(form.Command3D4_l);
    EXPECT_EQ(Fenster(), (std::vector<std::string>{"logp_H"}));
}

INSTANTIATE_TEST_SUITE_P(Languages, WinterSweepTest, ::testing::Values("GER", "ENG"));

}  // namespace

}  // namespace diagram
