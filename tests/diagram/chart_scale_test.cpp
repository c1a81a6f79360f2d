// The chart's table reading, scales and coordinate mapping, and the frame and dome drawn on the
// recording back end.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "chart_recorder.h"
#include "diagram/forms/chart_dome.h"
#include "diagram/forms/chart_frame.h"
#include "diagram/chart_scale.h"
#include "diagram/chart_table.h"
#include "modal_recorder.h"
#include "platform/draw/canvas.h"
#include "platform/draw/recording_surface.h"
#include "platform/runtime/state_reset.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "temp_folder.h"

namespace diagram {

namespace {

const refrigerant::Fluid& Fluid(const std::string& name) { return *refrigerant::Fluid_von(name); }

// Every row of a shipped table, read independently of the chart.
std::vector<std::array<double, 7>> Tabelle(const std::string& datei) {
    std::ifstream in(std::string(WENDRASOL_DATA_DIR) + "/" + datei);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    for (char& ch : s)
        if (ch == ',' || ch == '\r' || ch == '\n') ch = ' ';
    std::istringstream zahlen(s);
    std::vector<std::array<double, 7>> zeilen;
    std::array<double, 7> z{};
    while (zahlen >> z[0] >> z[1] >> z[2] >> z[3] >> z[4] >> z[5] >> z[6]) zeilen.push_back(z);
    return zeilen;
}

// The shell started as the program starts it, in a folder that holds no more than the settings, the German
// texts and the saturation tables these tests read.
struct DiagrammSkalaTest : ::testing::Test, ModalRecorder {
    DiagrammSkalaTest() {
        testing_files::CopyDataFiles(folder.path(), {"kparam.dat", "PROPAN.DAT", "R170.DAT", "CO2.DAT", "AMMONIAK.DAT",
                                                     "R1150.DAT"});
        testing_files::CopyLanguageFiles(folder.path(), "GER");
        rt::ResetProgramState();
        shell::Programm_Start();
        shell::kparam_lesen();
        EXPECT_TRUE(boxen.empty()) << "the start missed a file: " << boxen.front().prompt;
    }

    testing_files::TempFolder folder;
};

// The table file and the chart's constants are the fluid's: every name the registry takes for a refrigerant (its
// alias, in any case) reads that refrigerant's table with its constants.
TEST_F(DiagrammSkalaTest, TableFileAndConstantsAreTheFluids) {
    struct Fall {
        std::string name, datei;
        double schritt;
        bool alle;
    };
    for (const Fall& f : {Fall{"R290", "PROPAN.DAT", 100, false}, Fall{"r290", "PROPAN.DAT", 100, false},
                          Fall{"R744", "CO2.DAT", 100, true}, Fall{"R717", "AMMONIAK.DAT", 200, false},
                          Fall{"METHAN", "R50.DAT", 50, true}, Fall{"R134a", "R134A.DAT", 50, false},
                          Fall{"PROPYLEN", "PROPYLEN.DAT", 100, false}, Fall{"ETHAN", "R170.DAT", 50, true},
                          Fall{"AC9000", "R407C.DAT", 50, true}, Fall{"KURZ", "KURZ.DAT", 50, false}}) {
        SCOPED_TRACE(f.name);
        const auto fluid = refrigerant::Fluid_von(f.name);
        EXPECT_EQ(fluid->Tabelle_gesucht(), f.datei);
        EXPECT_EQ(fluid->Fakten.Diagramm.h_Schritt, f.schritt);
        EXPECT_EQ(fluid->Fakten.Diagramm.alle_Zeilen, f.alle);
    }
    const refrigerant::Diagrammform co2 = refrigerant::Fluid_von("CO2")->Fakten.Diagramm;
    EXPECT_EQ(co2.p_Faktor, 1.5);
    EXPECT_EQ(co2.letzte_Isobare, 11);
    EXPECT_FALSE(co2.Isothermen_ueberhitzt);
    EXPECT_EQ(refrigerant::Fluid_von("AMMONIAK")->Fakten.Diagramm.h_Erster, -400);
    EXPECT_TRUE(refrigerant::Fluid_von("PROPYLEN")->Fakten.Diagramm.h_Erster_aus_min);
}

TEST_F(DiagrammSkalaTest, PropaneScalesComeFromItsTableFromRowThreeOn) {
    const auto roh = Tabelle("PROPAN.DAT");
    ASSERT_GT(roh.size(), 10u);
    const auto zeilen = Dia_Zeilen_lesen(Fluid("PROPAN"));
    ASSERT_EQ(zeilen.size(), roh.size() - 2);
    EXPECT_EQ(zeilen.front().t_K, roh[2][0]);

    const Dia_Skala s = Dia_Skala_finden(zeilen, Fluid("PROPAN").Fakten.Diagramm);
    double hmin = 1e9, hmax = 0;
    for (std::size_t i = 2; i < roh.size(); ++i) {
        hmin = std::min(hmin, roh[i][3]);
        hmax = std::max(hmax, roh[i][4]);
    }
    EXPECT_EQ(s.hDia_min, std::floor(hmin));
    EXPECT_EQ(s.hDia_max, hmax);
    EXPECT_EQ(s.pDia_min, roh[2][1]);
    const double pmax = roh.back()[2] != 0 ? roh.back()[2] : roh.back()[1];
    EXPECT_EQ(s.pDia_max, pmax);
    EXPECT_DOUBLE_EQ(s.pDia_Dekaden, std::log10(pmax) - std::log10(roh[2][1]));
    EXPECT_EQ(s.hDia_Schritt, 100);

    double x = 0, y = 0, p = 0;
    ASSERT_TRUE(s.X(s.hDia_min, x));
    EXPECT_DOUBLE_EQ(x, 41);
    ASSERT_TRUE(s.X(s.hDia_max, x));
    EXPECT_DOUBLE_EQ(x, 525);
    ASSERT_TRUE(s.X(300, x));
    EXPECT_DOUBLE_EQ(x, 41 + 484 * (300 - s.hDia_min) / s.hDia_Spanne);
    ASSERT_TRUE(s.Y(s.pDia_max, y));
    EXPECT_DOUBLE_EQ(y, 24);
    ASSERT_TRUE(s.Y(s.pDia_min, y));
    EXPECT_NEAR(y, 456, 1e-9);
    ASSERT_TRUE(s.Y(10, y));
    EXPECT_DOUBLE_EQ(y, 24 + 432 * (std::log10(pmax) - 1) / s.pDia_Dekaden);
    ASSERT_TRUE(s.P(y, p));
    EXPECT_NEAR(p, 10, 1e-4);
    // A pressure of 0 cannot be placed: the height stays.
    EXPECT_FALSE(s.Y(0, y));
    EXPECT_NEAR(p, 10, 1e-4);
}

TEST_F(DiagrammSkalaTest, AllRowListAndCarbonDioxideTop) {
    EXPECT_EQ(Dia_Zeilen_lesen(Fluid("ETHAN")).size(), Tabelle("R170.DAT").size());
    const auto co2 = Tabelle("CO2.DAT");
    const Dia_Skala s = Dia_Skala_finden(Dia_Zeilen_lesen(Fluid("R744")), Fluid("R744").Fakten.Diagramm);
    EXPECT_DOUBLE_EQ(s.pDia_max, 1.5 * (co2.back()[2] != 0 ? co2.back()[2] : co2.back()[1]));
    EXPECT_EQ(s.pDia_min, co2.front()[1]);
}

TEST_F(DiagrammSkalaTest, MissingOrShortTablesEndTheReading) {
    EXPECT_TRUE(Dia_Zeilen_lesen(Fluid("GIBTESNICHT")).empty());
    EXPECT_TRUE(Dia_Zeilen_lesen(Fluid("../PROPAN")).empty());
    testing_files::WriteBytes(folder / "KURZ.DAT", "250,1,0,100,300,1,2\r\n255,2,0,110,310,1,2\r\n");
    const auto zeilen = Dia_Zeilen_lesen(Fluid("KURZ"));
    ASSERT_EQ(zeilen.size(), 1u);  // the last row that could be read stands for row 3
    EXPECT_EQ(zeilen[0].t_K, 255);
    EXPECT_EQ(zeilen[0].p3, 2);  // a 0 in column 3 reads as column 2
}

TEST_F(DiagrammSkalaTest, FrameGridAndNumbersForPropane) {
    const auto zeilen = Dia_Zeilen_lesen(Fluid("PROPAN"));
    const Dia_Skala s = Dia_Skala_finden(zeilen, Fluid("PROPAN").Fakten.Diagramm);
    Aufnahme a;
    Dia_Rahmen_zeichnen(a.c, s, false);
    const auto texte = a.Texte();
    auto steht = [&](const std::string& text, double x, double y) {
        for (const auto& [t, at] : texte)
            if (t == text && std::abs(at.x() - x) < 0.6 && std::abs(at.y() - y) < 0.6) return true;
        return false;
    };
    double x = 0, y = 0;
    s.X(200, x);
    EXPECT_TRUE(steht(" 200 ", x - 20, 460));
    s.Y(10, y);
    EXPECT_TRUE(steht(" 10 ", 12, y - 8));
    EXPECT_TRUE(steht("[psi a]", 46, 16));
    // Grey grid lines of the drawn bar values lie between the top and the axis.
    const auto grau = a.Linien(draw::ToQColor(draw::QBColor(8)));
    bool zehn = false;
    for (const auto& l : grau) zehn = zehn || (std::abs(l.a.y() - y) < 0.6 && l.a.x() == 115 && l.b.x() == 715);
    EXPECT_TRUE(zehn);
    for (const auto& l : grau) EXPECT_LE(l.a.y(), 456.5);

    Aufnahme papier;
    Dia_Rahmen_zeichnen(papier.c, s, true);
    EXPECT_TRUE(papier.Linien(draw::ToQColor(draw::QBColor(8))).empty());
    bool psi = false;
    for (const auto& [t, at] : papier.Texte()) psi = psi || t == "[psi]";
    EXPECT_TRUE(psi);
}

TEST_F(DiagrammSkalaTest, DomeIsothermsEveryTenKelvin) {
    const auto zeilen = Dia_Zeilen_lesen(Fluid("PROPAN"));
    const Dia_Skala s = Dia_Skala_finden(zeilen, Fluid("PROPAN").Fakten.Diagramm);
    Aufnahme a;
    const Dia_Isothermen isothermen = Dia_Dom_zeichnen(a.c, s, zeilen, Fluid("PROPAN").Fakten.Diagramm, false);
    EXPECT_EQ(a.Linien(draw::ToQColor(draw::QBColor(3))).size(), 2 * (zeilen.size() - 1));
    // The -40 °C row is an isotherm: its line joins the liquid and the vapour point.
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        if (std::abs(zeilen[i].t_K - 233.15) > 1e-6) continue;
        double x1 = 0, y3 = 0, x2 = 0, y2 = 0;
        s.X(zeilen[i].h1, x1);
        s.Y(zeilen[i].p3, y3);
        s.X(zeilen[i].h2, x2);
        s.Y(zeilen[i].p2, y2);
        bool gefunden = false;
        for (const auto& l : a.Linien(draw::ToQColor(draw::QBColor(4))))
            gefunden = gefunden || (std::abs(l.a.x() - 75 - x1) < 0.6 && std::abs(l.b.x() - 75 - x2) < 0.6 &&
                                    std::abs(l.a.y() - y3) < 0.6 && std::abs(l.b.y() - y2) < 0.6);
        EXPECT_TRUE(gefunden);
        // Its number waits for a place beside the liquid point, where the liquid point leaves room for it.
        bool zahl = false;
        for (const Dia_Wert& w : isothermen.zahlen)
            zahl = zahl || (w.text == "-40 " && std::abs(w.gefragt.x() - (x1 - 16)) < 0.6 &&
                            w.bezug.strecke == QLineF(x1, y3, x2, y2));
        EXPECT_EQ(zahl, x1 - 24 > 40);
    }
    EXPECT_EQ(a.c.ForeColor(), draw::QBColor(0));
}

TEST_F(DiagrammSkalaTest, IsothermsEndAtTheVapourLineWhereItTurnsBackNearTheCriticalPoint) {
    for (const char* name : {"PROPAN", "AMMONIAK", "ETHYLEN", "R744"}) {
        SCOPED_TRACE(name);
        const auto zeilen = Dia_Zeilen_lesen(Fluid(name));
        ASSERT_FALSE(zeilen.empty());
        const Dia_Skala s = Dia_Skala_finden(zeilen, Fluid(name).Fakten.Diagramm);
        Aufnahme a;
        Dia_Dom_zeichnen(a.c, s, zeilen, Fluid(name).Fakten.Diagramm, false);
        // No isotherm piece runs from high up the dome down across the chart to the enthalpy axis.
        for (const auto& l : a.Linien(draw::ToQColor(draw::QBColor(4)))) EXPECT_LT(std::abs(l.a.y() - l.b.y()), 100);
    }
}

}  // namespace

}  // namespace diagram
