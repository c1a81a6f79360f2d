// The diagram opened from the input form's fields: the window comes up through the modal hook, draws
// the chart with dome and cycle, reads out the saturation state at a click, and closes with O.K.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <filesystem>

#include "chart_test_folder.h"
#include "climate/climate_state.h"
#include "climate/forms/annual_course_dialog.h"
#include "design_point.h"
#include "diagram/chart_scale.h"
#include "diagram/diagram_state.h"
#include "diagram/forms/diagram_opening.h"
#include "diagram/forms/logph_window.h"
#include "input_form_stand_in.h"
#include "plant/plant_lists.h"
#include "platform/draw/printer.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
#include "real_click.h"
#include "user_input.h"
#include "shell/language_loaders.h"
#include "shell/language_texts.h"
#include "shell/print_services.h"
#include "shell/program_state.h"
#include "shell/settings.h"

namespace diagram {

using shell::druckDienste;
using shell::kparam;
using shell::prog;
using shell::texte;

namespace {

struct DiagrammFensterTest : DiagrammTest {
    DiagrammEingaben eingaben;
    EingabeformErsatz form;
    CO2_Einstellung co2;  // the plant's CO2 settings, where its design point reads them
    DiagrammFensterTest() {
        prog.Prog_Mode = "SIM_PRO";
        eingaben.KaelteM_Name = "PROPAN";
        eingaben.Combo1 = plant::Wahl::Eintrag(plant::Expansion::Verdampf1);
        eingaben.Anlagenart_Combo = plant::Wahl::Eintrag(plant::Anlagenart::Standard);
        eingaben.t0 = -10;
        eingaben.Tc = 40;
        eingaben.WinterRGart = 20.5;
        // The design-point calculation, as the plant calculation will run it.
        form.kreis_rech = [this](refrigerant::Kreislauf& k) {
            Auslegungspunkt(k, eingaben.KaelteM_Name, k.Kreis_Zustand.t0_K - 273.15, k.Kreis_Zustand.tc_K - 273.15,
                            co2);
        };
    }
    // A transcritical CO2 plant at 35 °C as the form's rules leave it: its settings where its design point reads
    // them, and in the record.
    void Kohlendioxid(double pGasK) {
        co2 = {1, 0, pGasK};
        eingaben.KaelteM_Name = "R744";
        eingaben.CO2_Transkrit = 1;
        eingaben.Tc = 35;
        eingaben.P_gasK = pGasK;
    }
    // Opens the diagram, presses print and closes; the print services are reset afterwards.
    void Drucken_und_schliessen() {
        fenster = [](ui::Form& f) {
            dynamic_cast<logp_H&>(f).Command3D2_l.Click();
            f.Unload();
        };
        LogPh_zeig(eingaben, form);
    }
};

// A left click into the chart at the height of the pressure p (bar a).
void Klick_bei(logp_H& w, double p) {
    Dia_Skala s;
    s.pDia_max = logpH_Var.pDia_max;
    s.pDia_Dekaden = logpH_Var.pDia_Dekaden;
    double y = 0;
    ASSERT_TRUE(s.Y(p, y));
    w.Form_MouseDown(1, 0, 300, y);
}

void Bild_speichern(ui::Form& form, const std::string& name) {
    QDir().mkpath(WENDRASOL_TEST_OUTPUT_DIR);
    EXPECT_TRUE(form.Window()->grab().save(QString(WENDRASOL_TEST_OUTPUT_DIR) + "/" + QString::fromStdString(name)));
}

TEST_F(DiagrammFensterTest, OpensWithTheDesignPointAndDrawsTheChart) {
    bool gezeigt = false;
    std::string kondensation, druckverh, p_klick;
    double winter = 0;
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
        winter = w.Winter_tc().value_or(-1);
        druckverh = w.DruckV.Caption();
        // A click at the height of 10 bar reads out the saturation state there.
        Klick_bei(w, 10);
        EXPECT_TRUE(w.StoffDatF.Visible());
        p_klick = w.p0F.Caption();
        EXPECT_EQ(w.Label3.Caption(), "t :");
        w.Command3D1_l.Click();
    };
    LogPh_zeig(eingaben, form);
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(dia.Verd_Typ, plant::Expansion::Verdampf1);
    EXPECT_EQ(dia.Dia_Stufentext, "Komp");
    EXPECT_DOUBLE_EQ(winter, 20.5);
    EXPECT_EQ(prog.Sub_Form_shown, 1);
    EXPECT_EQ(kondensation, "40");
    EXPECT_FALSE(druckverh.empty());
    std::string p = p_klick;
    EXPECT_NEAR(rt::Val_Komma(p), 10, 0.011);
    // The window gives back the run mode its passes changed.
    EXPECT_EQ(prog.Prog_Mode, "SIM_PRO");
    EXPECT_EQ(form.zeiger, (std::vector<int>{ui::vbHourglass, ui::vbDefault}));
    EXPECT_EQ(form.energk_geschrieben, 1);
    EXPECT_FALSE(logp_HForm().Loaded());
}

TEST_F(DiagrammFensterTest, BecomingActiveClearsTheLoadLockTheAnnualCourseLeft) {
    climate::klima.Country_Name = "Germany";
    climate::klima.AnwendBer_Txt = texte.Profil4_Txt;
    std::int16_t sperre_im_Fenster = -1;
    fenster = [&](ui::Form& f) {
        if (auto* jahresgang = dynamic_cast<climate::JahresGang*>(&f)) {
            QTest::mouseClick(jahresgang->OKbutt_l.Widget(), Qt::LeftButton);
            return;
        }
        sperre_im_Fenster = prog.Lade_Sperre;
        QTest::mouseClick(dynamic_cast<logp_H&>(f).Command3D1_l.Widget(), Qt::LeftButton);
    };
    ASSERT_TRUE(climate::JahresGang_zeigen(1));
    ASSERT_EQ(prog.Lade_Sperre, 1);
    LogPh_zeig(eingaben, form);
    EXPECT_EQ(sperre_im_Fenster, 0);
    EXPECT_EQ(prog.Lade_Sperre, 0);
    EXPECT_FALSE(logp_HForm().Loaded());
}

TEST_F(DiagrammFensterTest, ReadOutPanelAndBoxOfTheFirstDesignStyle) {
    kparam.Design_Nr = 1;
    fenster = [&](ui::Form& f) {
        auto& w = dynamic_cast<logp_H&>(f);
        testing_ui::ClickAt(w, {300, 250});  // a click into the chart reads out the state at its height
        EXPECT_TRUE(w.StoffDatF.Visible());
        Bild_speichern(w, "logph_readout_design1.png");
        // The captions and units let the panel's picture show around their white texts.
        for (const ui::Label* l : {&w.Label1, &w.Label2, &w.Label4, &w.Label13, &w.Label12, &w.Label30, &w.Label25}) {
            const auto& panel = dynamic_cast<const ui::Panel&>(
                l->Widget()->parentWidget() == w.StoffDatF.Widget() ? w.StoffDatF : w.Panel3D1);
            const QPoint unten_links = l->Widget()->geometry().bottomLeft() + QPoint(1, -1);
            EXPECT_EQ(l->Widget()->parentWidget()->grab().toImage().pixelColor(unten_links),
                      panel.Picture().pixelColor(unten_links))
                << l->Name();
        }
        w.Command3D1_l.Click();
    };
    LogPh_zeig(eingaben, form);
    kparam.Design_Nr = 0;
}

TEST_F(DiagrammFensterTest, RefusedRefrigerantOpensNoWindow) {
    eingaben.KaelteM_Name = "R404A";
    bool geoeffnet = false;
    fenster = [&](ui::Form&) { geoeffnet = true; };
    LogPh_zeig(eingaben, form);
    EXPECT_FALSE(geoeffnet);
    EXPECT_EQ(form.kaeltemittel, "R404A");
    EXPECT_EQ(form.energk_geschrieben, 0);
    EXPECT_EQ(form.zeiger, (std::vector<int>{ui::vbHourglass, ui::vbDefault}));
    EXPECT_EQ(boxen.size(), 1u);
}

// Escape closes the diagram window, at 1024 and at 1920 pixels wide.
TEST_F(DiagrammFensterTest, EscapeClosesTheWindow) {
    for (const auto& [breite, hoehe] : {std::pair{1024, 738}, std::pair{1920, 1050}}) {
        SCOPED_TRACE(breite);
        bool offen = true;
        fenster = [&](ui::Form& f) {
            f.Move(0, 0, breite * 15, hoehe * 15);
            testing_ui::PressEscape(f);
            offen = f.Loaded();
        };
        LogPh_zeig(eingaben, form);
        EXPECT_FALSE(offen);
        EXPECT_EQ(prog.Sub_Form_shown, 1);
    }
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
    druckDienste.Druck_Kopf = [&](const shell::Seitenkopf&, const std::string& t, const std::string&, double b,
                                  double h, int) {
        titel = t;
        breite = b;
        hoehe = h;
    };
    // The window keeps its chart as it is: its temperatures are not written over it a second time.
    QImage vorher, nachher;
    fenster = [&](ui::Form& f) {
        auto& w = dynamic_cast<logp_H&>(f);
        vorher = w.Canvas().Image().copy();
        testing_ui::ClickOn(w.Command3D2_l);
        nachher = w.Canvas().Image().copy();
        f.Unload();
    };
    LogPh_zeig(eingaben, form);
    EXPECT_TRUE(vorher == nachher);
    EXPECT_EQ(titel.find(" - " + texte.Diagramm_Cap + " : " + texte.Kaeltemittel_Cap + " PROPAN"),
              titel.size() - (" - " + texte.Diagramm_Cap + " : " + texte.Kaeltemittel_Cap + " PROPAN").size());
    EXPECT_EQ(breite, 200);
    EXPECT_EQ(hoehe, 800);
    EXPECT_EQ(dia.LogPh_Modus, 5);
    EXPECT_GT(testing_files::ReadBytes(pdf).size(), 1000u);
    // The winter pass's grey stays on the chart: the next printout's page head is black.
    EXPECT_EQ(draw::ThePrinter().ForeColor(), draw::QBColor(0));
}

TEST_F(DiagrammFensterTest, AMissingTableGivesTheRefrigerantRoutinesMessageAndNoWindow) {
    std::filesystem::remove(folder / "PROPAN.DAT");
    bool geoeffnet = false;
    fenster = [&](ui::Form&) { geoeffnet = true; };
    LogPh_zeig(eingaben, form);
    EXPECT_FALSE(geoeffnet);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_NE(boxen[0].prompt.find("PROPAN.DAT"), std::string::npos);
    EXPECT_EQ(form.zeiger.back(), ui::vbDefault);
}

TEST_F(DiagrammFensterTest, AfterAResizeTheChartIsDrawnForTheNewSize) {
    int rechts = 0;
    fenster = [&](ui::Form& f) {
        auto& w = dynamic_cast<logp_H&>(f);
        w.Move(0, 0, 1000 * 15, 700 * 15);
        w.Move(0, 0, 1900 * 15, 1050 * 15);
        const QImage bild = w.Window()->grab().toImage();
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixelColor(x, y) == QColor(0, 128, 128)) rechts = std::max(rechts, x);
        w.Command3D1_l.Click();
    };
    LogPh_zeig(eingaben, form);
    // The dome's vapour line reaches about 525 of the 825 chart units across the wider window.
    EXPECT_GT(rechts, 1100);
}

// The three sample plants on screen, 1024 and 1920 pixels wide, in German and English, and on paper.
TEST_F(DiagrammFensterTest, SamplePlantsOnScreenAndOnPaper) {
    struct Anlage {
        const char* name;
        const char* kaeltemittel;
        double t0;
        double tc;
        int transkritisch;
        double winter;
    };
    const Anlage anlagen[] = {{"propane", "PROPAN", -10, 35, 0, 20},
                              {"ammonia", "AMMONIAK", -30, 35, 0, 20},
                              {"co2", "R744", -10, 35, 1, 15}};
    for (const char* sprache : {"GER", "ENG"}) {
        kparam.Sprache = sprache;
        shell::Texte_beim_Start_laden();
        for (const Anlage& a : anlagen) {
            SCOPED_TRACE(std::string(sprache) + " " + a.name);
            // The plant's settings as the form's rules leave them, where its design point reads them.
            co2 = {static_cast<std::int16_t>(a.transkritisch), static_cast<std::int16_t>(a.transkritisch), 89.6};
            eingaben.KaelteM_Name = a.kaeltemittel;
            eingaben.CO2_Transkrit = static_cast<std::int16_t>(a.transkritisch);
            eingaben.Anlagenart_Combo = plant::Wahl::Eintrag(plant::Anlagenart::Standard);
            eingaben.t0 = a.t0;
            eingaben.Tc = a.tc;
            eingaben.P_gasK = 89.6;
            eingaben.WinterRGart = a.winter;
            const std::string stamm = std::string("logph_") + a.name + "_" + sprache;
            fenster = [&](ui::Form& f) {
                auto& w = dynamic_cast<logp_H&>(f);
                for (const auto& [breite, hoehe] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
                    w.Move(0, 0, breite * 15, hoehe * 15);
                    Bild_speichern(w, stamm + "_" + std::to_string(breite) + ".png");
                }
                w.Unload();
            };
            LogPh_zeig(eingaben, form);
            const std::string pdf = std::string(WENDRASOL_TEST_OUTPUT_DIR) + "/" + stamm + ".pdf";
            druckDienste.Druck_Einst_zeig = [&]() -> std::int16_t {
                draw::ThePrinter().UsePdfFile(pdf);
                return 1;
            };
            Drucken_und_schliessen();
            EXPECT_GT(testing_files::ReadBytes(pdf).size(), 1000u);
        }
    }
    EXPECT_TRUE(boxen.empty());
}

// Each caption of the panel ends a few pixels before its value box, in both languages and whatever the design's
// font: "Qo/Q EN 12900:" does not touch its box.
TEST_F(DiagrammFensterTest, EveryPanelCaptionEndsBeforeItsValueBox) {
    for (const char* sprache : {"GER", "ENG"})
        for (const std::int16_t design : {0, 1, 2}) {
            SCOPED_TRACE(std::string(sprache) + " design " + std::to_string(design));
            kparam.Sprache = sprache;
            kparam.Design_Nr = design;
            shell::Texte_beim_Start_laden();
            int geprueft = 0;
            fenster = [&](ui::Form& f) {
                auto& w = dynamic_cast<logp_H&>(f);
                for (const auto& [caption, wert] :
                     {std::pair{&w.Label2, &w.VerdTemp}, {&w.Label3, &w.KondTemp}, {&w.Label6, &w.DruckV},
                      {&w.Label7, &w.UeberhVD}, {&w.Label18, &w.xDampf}, {&w.Label10, &w.EndSaugG},
                      {&w.Label13, &w.EnthDiff}, {&w.Label15, &w.VerdLeist_DIN}}) {
                    const QWidget* c = caption->Widget();
                    const double ende =
                        c->x() + QFontMetricsF(c->font()).horizontalAdvance(QString::fromStdString(caption->Caption()));
                    EXPECT_LE(ende + 3, wert->Widget()->x()) << caption->Caption();
                    EXPECT_GE(c->x(), 0) << caption->Caption();
                    ++geprueft;
                }
                w.Unload();
            };
            LogPh_zeig(eingaben, form);
            EXPECT_EQ(geprueft, 8);
        }
}

TEST_F(DiagrammFensterTest, TranscriticalCarbonDioxideWindow) {
    Kohlendioxid(90);
    eingaben.P_gasK = 90;
    eingaben.WinterRGart = 15;
    std::string gaskuehler, zwischendruck;
    std::vector<std::string> ueber_der_Tabelle;
    fenster = [&](ui::Form& f) {
        auto& w = dynamic_cast<logp_H&>(f);
        Bild_speichern(w, "logph_co2.png");
        gaskuehler = w.p_GC_act.Text();
        zwischendruck = w.p_Int_act.Text();
        Klick_bei(w, 108.001);
        ueber_der_Tabelle = {w.p0F.Caption(), w.t0F.Caption(), w.hsF.Caption(), w.hTF.Caption()};
        w.Unload();
    };
    LogPh_zeig(eingaben, form);
    EXPECT_EQ(gaskuehler, "90");
    // Above the table's top (the critical point) a click shows the pressure and no saturation values.
    EXPECT_EQ(ueber_der_Tabelle, (std::vector<std::string>{rt::CStr(108), "—", "—", "—"}));
    // The receiver lies 8 bar above the design point's evaporating pressure, not the chart's last pass's.
    refrigerant::Kreislauf auslegung;
    Auslegungspunkt(auslegung, "R744", -10, 35, co2);
    EXPECT_DOUBLE_EQ(dia.pMD_Dia, auslegung.Satt_t0.p0 + 8);
    EXPECT_EQ(zwischendruck, rt::CStr(dia.pMD_Dia));
}

}  // namespace

}  // namespace diagram
