// The transcritical CO2 reference plants under every winter control from 15 to 30 °C, in steps of half a kelvin and
// at the controls where a winter label meets another, in German and in English: every value clear on the window at
// 1366, 1024 and 1920 pixels, as the window first draws it and as it draws it again, and on the printed page. The
// reference plant at t0 -6 °C and 89 bar gets its winter pass's intermediate level where it meets the receiver's
// (20.8 to 21.4 °C) and its winter label where it meets the evaporating pressure's (23.35 °C); the reference plants at
// t0 -4 °C and 95 bar, single-stage and two-stage, their own winter control of 21 °C.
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

struct Anlage {
    const char* sprache;
    const char* ordner;  // under tests/fixtures
    const char* datei;
    const char* kurz;          // the test's name
    std::vector<double> dazu;  // winter controls beyond the half kelvins
};

void PrintTo(const Anlage& a, std::ostream* os) { *os << a.datei << " " << a.sprache; }

class WinterSweepTest : public inputform_test::FormSession, public ::testing::WithParamInterface<Anlage> {
protected:
    WinterSweepTest() : FormSession(GetParam().sprache) {}
};

TEST_P(WinterSweepTest, EveryValueOfTheCO2PlantStandsClearUnderEveryWinterControl) {
    const std::string datei = GetParam().datei;
    std::filesystem::copy_file(std::string(WENDRASOL_FIXTURES_DIR) + "/" + GetParam().ordner + "/" + datei,
                               daten / datei);
    Projekt_oeffnen(datei);
    std::vector<double> winter = GetParam().dazu;
    for (int i = 0; i <= 30; ++i) winter.push_back(15 + 0.5 * i);
    bei["logp_H"] = [&](ui::Form& f) {
        auto& w = dynamic_cast<logp_H&>(f);
        const std::string name = w.Zeichenziel().fluid->Name;
        // The window draws its first chart with the receiver 8 bar above the evaporating pressure; each drawing
        // leaves the intermediate pressure at its last pass's, where the next drawing puts the receiver.
        const double beim_Oeffnen = w.Zeichenziel().kreis.Satt_t0.p0 + 8;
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
            for (const auto& [breite, groesse] : groessen)
                Fenster_pruefen(w, name, "window " + std::to_string(breite) + Grad(t), t, groesse);
            Papier_pruefen(w, name, t);
        }
        testing_ui::ClickOn(w.Command3D1_l);
    };
    testing_ui::ClickOn(form.Command3D4_l);
    EXPECT_EQ(Fenster(), (std::vector<std::string>{"logp_H"}));
}

const std::vector<double> kBeimSammler = {20.8, 20.9, 21.1, 21.2, 21.3, 21.4, 23.35};

INSTANTIATE_TEST_SUITE_P(
    Plants, WinterSweepTest,
    ::testing::Values(Anlage{"GER", "year_simulation", "co2_transcritical.prj", "minus6", kBeimSammler},
                      Anlage{"ENG", "year_simulation", "co2_transcritical.prj", "minus6", kBeimSammler},
                      Anlage{"GER", "diagram", "co2_transcritical_minus4_95bar.prj", "minus4", {}},
                      Anlage{"ENG", "diagram", "co2_transcritical_minus4_95bar.prj", "minus4", {}},
                      Anlage{"GER", "diagram", "co2_two_stage_minus4_95bar.prj", "two_stage_minus4", {}},
                      Anlage{"ENG", "diagram", "co2_two_stage_minus4_95bar.prj", "two_stage_minus4", {}}),
    [](const ::testing::TestParamInfo<Anlage>& info) {
        return std::string(info.param.kurz) + "_" + info.param.sprache;
    });

}  // namespace

}  // namespace diagram
