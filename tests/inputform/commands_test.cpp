// The input form's commands as a user works them on a sample project: the print buttons print only the protocol of
// a calculation that belongs to the inputs shown and calculate otherwise; which actions count as an input change;
// the results viewer's buttons; the keys of the capacity and the annual consumption; the results panel, the profile
// buttons, the diagram, the help, the printer set-up and the parallel compression.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetricsF>
#include <QPixmap>
#include <QTest>
#include <string>
#include <vector>

#include "form_session.h"
#include "platform/draw/printer_dialog.h"
#include "platform/files/file_queries.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/number_text.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "project/forms/project_dialog.h"
#include "real_click.h"
#include "sample_projects.h"
#include "shell/forms/help_box.h"
#include "shell/help_texts.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "simulation/cycle_calculation.h"
#include "user_input.h"

namespace inputform_test {

using shell::prog;
using shell::texte;
using testing_ui::ClickAt;
using testing_ui::ClickOn;
using Fenster_Liste = std::vector<std::string>;

namespace {

using testing_samples::kPropan;
using testing_samples::kCO2;

struct CommandsTest : FormSession {
    // The protocol file the last print wrote, as text.
    std::string Protokoll() { return rt::AnsiToUtf8(testing_files::ReadBytes(daten / "ergEN1.DAT")); }
};

TEST_F(CommandsTest, PrintingCalculatesFirstUntilTheResultsBelongToTheInputsShown) {
    Projekt_oeffnen(kPropan);
    Fenster();
    // An opened project has no results yet: the print calculates, and prints nothing.
    ClickOn(form.Printbutt_l);
    EXPECT_EQ(Fenster(), Fenster_Liste{"JahresGang"});
    EXPECT_EQ(form.LeistZ.Caption(), "4.07");
    ClickAt(form.Printbutt, {3, 3});
    EXPECT_EQ(Fenster(), Fenster_Liste{"ErgebEdit"});
    EXPECT_NE(Protokoll().find("SEPR : 4.07"), std::string::npos);

    // Focus alone changes nothing; a typed capacity does.
    ClickOn(form.Q0);
    ClickOn(form.mPributt);
    EXPECT_EQ(Fenster(), Fenster_Liste{"ErgebEdit"});
    testing_ui::TypeInto(form.Q0, "30");
    ClickOn(form.Printbutt_l);
    EXPECT_EQ(Fenster(), Fenster_Liste{"JahresGang"});
    const std::string bei_30 = form.LeistZ.Caption();
    EXPECT_NE(bei_30, "4.07");

    // A cancelled annual course leaves the inputs changed: the next print asks again.
    testing_ui::TypeInto(form.Q0, "25");
    jahresgang_bestaetigen = false;
    ClickOn(form.Printbutt_l);
    ClickOn(form.Printbutt_l);
    EXPECT_EQ(Fenster(), (Fenster_Liste{"JahresGang", "JahresGang"}));
    EXPECT_EQ(form.Rechnung.Eingabe_geaendert, 1);
    jahresgang_bestaetigen = true;
    ClickOn(form.Printbutt_l);
    ClickOn(form.Printbutt_l);
    EXPECT_EQ(Fenster(), (Fenster_Liste{"JahresGang", "ErgebEdit"}));
    EXPECT_EQ(form.Anpass_Sperre, 0) << "the print gives the suppress word back";

    // A design point written into the result fields never stands in the protocol as the seasonal ratio.
    Zeigen(form.Leistbutt);
    ClickOn(form.Leistbutt);
    EXPECT_EQ(Meldungen().size(), 1u) << "the design-point question";
    const std::string auslegung = form.LeistZ.Caption();
    EXPECT_NE(auslegung, "4.07");
    ClickOn(form.Printbutt_l);
    EXPECT_EQ(Fenster(), Fenster_Liste{"JahresGang"});
    EXPECT_EQ(form.LeistZ.Caption(), "4.07");
    ClickOn(form.Printbutt_l);
    EXPECT_EQ(Fenster(), Fenster_Liste{"ErgebEdit"});
    EXPECT_NE(Protokoll().find("SEPR : 4.07"), std::string::npos);
    EXPECT_EQ(Protokoll().find("SEPR : " + auslegung), std::string::npos);
}

TEST_F(CommandsTest, WhatCountsAsAnInputChange) {
    Projekt_oeffnen(kPropan);
    EXPECT_FALSE(form.Ergebnis_passt()) << "an opened project has no results of its own";
    Berechnen();
    ASSERT_TRUE(form.Ergebnis_passt());
    const struct {
        const char* was;
        std::function<void()> tun, zuruck;
        bool geaendert;
    } faelle[] = {
        {"focus on the capacity", [&] { ClickOn(form.Q0); }, [] {}, false},
        {"tabbing through the capacity", [&] { QTest::keyClick(form.Q0.Widget(), Qt::Key_Tab); }, [] {}, false},
        {"a new capacity typed", [&] { testing_ui::TypeInto(form.Q0, "30"); },
         [&] { testing_ui::TypeInto(form.Q0, "25"); }, true},
        {"another compressor type picked", [&] { testing_ui::Pick(form.verdichter_typ, "Scroll"); },
         [&] { testing_ui::Pick(form.verdichter_typ, "Hubkolben"); }, true},
        {"the economiser ticked",
         [&] {
             Zeigen(form.ECO_OPT);
             testing_ui::ClickBox(form.ECO_OPT);
         },
         [&] { testing_ui::ClickBox(form.ECO_OPT); }, true},
        {"free cooling ticked",
         [&] {
             Zeigen(form.FreeC_Check);
             testing_ui::ClickBox(form.FreeC_Check);
         },
         [&] { testing_ui::ClickBox(form.FreeC_Check); }, true},
        {"another project name", [&] { testing_ui::TypeInto(form.ProjektNam, "Halle 9"); }, [] {}, false},
        {"another street", [&] { testing_ui::TypeInto(form.Str_Hnr, "Kaistraße 1"); }, [] {}, false},
    };
    for (const auto& fall : faelle) {
        fall.tun();
        EXPECT_EQ(form.Ergebnis_passt(), !fall.geaendert) << fall.was;
        fall.zuruck();
        EXPECT_TRUE(form.Ergebnis_passt()) << fall.was << ", taken back";
    }
    EXPECT_TRUE(Meldungen().empty());
    // Another refrigerant picked and the old name typed back: the list shows the refrigerant of the run again, the
    // calculation is keyed on the one picked. The pick asked the design point's question, whose figure took the
    // place of the run's results: they do not come back with the refrigerant of the run.
    testing_ui::Pick(form.KaelteM, "R717");
    testing_ui::TypeInto(form.KaelteM, "R290");
    EXPECT_FALSE(form.Ergebnis_passt());
    testing_ui::Pick(form.KaelteM, "R290");
    EXPECT_FALSE(form.Ergebnis_passt());
    EXPECT_EQ(Meldungen(), std::vector<std::string>(2, simulation::Winterfrage::Text()));
    Projekt_oeffnen(kPropan);
    EXPECT_FALSE(form.Ergebnis_passt()) << "opening a project";
}

TEST_F(CommandsTest, AProjectSavedAfterARunOpensAgainToTheSameResults) {
    Projekt_oeffnen(kCO2);
    Berechnen();
    const std::string LeistZ = form.LeistZ.Caption(), kWstunden = form.kWstunden.Text();
    bei["ProjLaden"] = [](ui::Form& f) {
        testing_ui::TypeAndEnter(static_cast<project::ProjLaden&>(f).ProNam, "Markt Freiburg.prj");
    };
    form.SpeichUnt.Action()->trigger();
    bei.erase("ProjLaden");
    Projekt_oeffnen(kPropan);
    Berechnen();
    ASSERT_NE(form.LeistZ.Caption(), LeistZ);
    Projekt_oeffnen("Markt Freiburg.prj");
    Berechnen();
    EXPECT_EQ(form.LeistZ.Caption(), LeistZ);
    EXPECT_EQ(form.kWstunden.Text(), kWstunden);
    EXPECT_EQ(form.MEPS_OK_Label.Caption(), "SEPR < MEPS");
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(CommandsTest, TheResultsViewerOpensOnlyOnTheRunOfTheInputsShown) {
    Projekt_oeffnen(kPropan);
    for (const ui::Control* knopf : std::initializer_list<const ui::Control*>{&form.DiaG_l, &form.Command3D1})
        ClickOn(*knopf);
    EXPECT_TRUE(Fenster().empty());
    Berechnen();
    Fenster();
    // The results panel stands over the plant panel's viewer button until it is closed.
    for (const ui::Control* knopf : std::initializer_list<const ui::Control*>{&form.DiaG_l, &form.DiaG,
                                                                             &form.Command3D7, &form.Command3D1}) {
        if (knopf == &form.Command3D1) ClickOn(form.Picture7);
        ClickAt(*knopf, {3, 3});
        EXPECT_EQ(Fenster(), Fenster_Liste{"SUN"}) << knopf->Name();
    }
    testing_ui::TypeInto(form.Q0, "30");
    ClickOn(form.DiaG_l);
    EXPECT_TRUE(Fenster().empty());
}

// Enter in the capacity refuses one of 0 or less, a blank and letters as every number box refuses what its row
// does not allow, naming the field and the text; a capacity with a decimal comma or point is taken.
TEST_F(CommandsTest, EnterInTheCapacityRefusesACapacityOfZeroOrLessNamingIt) {
    Projekt_oeffnen(kPropan);
    const std::string kopf = "Mit diesen Eingaben wird nicht gerechnet:\r\nKälteleistung: ";
    const std::string bereich = " muss über 0 kW liegen und darf 100000 kW nicht übersteigen.";
    const struct {
        const char* Q0;
        std::string meldung;
    } faelle[] = {{"", kopf + "\"\" fehlt."},
                  {"0", kopf + "\"0\"" + bereich},
                  {"-5", kopf + "\"-5\"" + bereich},
                  {"abc", kopf + "\"abc\" ist keine Zahl."},
                  {"12,5", ""},
                  {"12.5", ""}};
    for (const auto& fall : faelle) {
        testing_ui::TypeAndEnter(form.Q0, fall.Q0);
        const std::vector<std::string> meldungen = Meldungen();
        EXPECT_EQ(meldungen, fall.meldung.empty() ? std::vector<std::string>{} : std::vector<std::string>{fall.meldung})
            << fall.Q0;
        EXPECT_EQ(form.Q0.Text(), fall.Q0);
    }
    EXPECT_TRUE(Fenster().empty());
}

TEST_F(CommandsTest, EnterInTheAnnualConsumptionBacksTheCapacityOut) {
    Projekt_oeffnen(kPropan);
    Berechnen();
    Fenster();
    for (const char* nichts : {"0", ""}) {
        testing_ui::TypeAndEnter(form.kWstunden, nichts);
        EXPECT_EQ(form.Q0.Text(), "25") << nichts;
        EXPECT_EQ(Meldungen().size(), 1u) << nichts;  // why nothing is backed out
    }
    testing_ui::TypeAndEnter(form.kWstunden, "40000");
    EXPECT_GT(std::stod(form.Q0.Text()), 25);
    EXPECT_EQ(form.kWstunden.Text(), " 40000");
    EXPECT_TRUE(form.Ergebnis_passt()) << "the run of the capacity found belongs to the inputs shown";
    EXPECT_TRUE(Meldungen().empty());
}

// The scale under the verdict marks each value between the two ticks whose values enclose it, as the protocol's
// chart does; the tick values stand whole on the scale, apart, and the minimum's marker stands on its tick.
TEST_F(CommandsTest, TheScaleMarksEachValueBetweenTheTicksThatEncloseIt) {
    for (const std::string& projekt : {kPropan, std::string("Beispiel Ammoniak Sole Prozesskaelte.prj"), kCO2}) {
        SCOPED_TRACE(projekt);
        Projekt_oeffnen(projekt);
        Zeigen(form.Rechbutt_l);
        Berechnen();
        ASSERT_TRUE(form.RechPN2.Visible());
        const double E = rt::NumberOf(form.LeistZ.Caption()), M = form.Rechnung.Meps.MEPS_Wert;
        const ui::Label* ticks[4] = {&form.MEPS_label_l, &form.MEPS_label_m, &form.MEPS_label, &form.MEPS_label_r};
        const auto mitte = [](const ui::Control& l) { return l.Left() + l.Width() / 2; };
        double werte[4];
        for (int i = 0; i < 4; ++i) {
            werte[i] = rt::NumberOf(ticks[i]->Caption());
            EXPECT_GE(ticks[i]->Left(), 0) << ticks[i]->Caption();
            EXPECT_LE(ticks[i]->Left() + ticks[i]->Width(), form.Picture3.Width()) << ticks[i]->Caption();
            if (i > 0) {
                EXPECT_LT(ticks[i - 1]->Left() + ticks[i - 1]->Width(), ticks[i]->Left());
            }
        }
        EXPECT_EQ(werte[2], M);
        EXPECT_NEAR(form.Line_M.X1(), mitte(form.MEPS_label), 15);
        EXPECT_NEAR(mitte(form.MEPS), form.Line_M.X1(), 15);
        int i = 0;
        while (i < 2 && E < werte[i + 1]) ++i;
        ASSERT_LE(E, werte[i]) << "the samples lie on the scale";
        ASSERT_GE(E, werte[i + 1]);
        EXPECT_GT(form.Line3.X1(), mitte(*ticks[i])) << E << " right of " << werte[i];
        EXPECT_LT(form.Line3.X1(), mitte(*ticks[i + 1])) << E << " left of " << werte[i + 1];
        EXPECT_NEAR(mitte(form.act_meps), form.Line3.X1(), 15);
        EXPECT_EQ(form.act_meps.Caption(), form.LeistZ.Caption());
    }
}

// The results grid shows each of its texts whole, the long name of the propane sample's condenser and the water
// row's caption too, and the panel around it stays left of the form's scroll bar.
TEST_F(CommandsTest, TheResultsGridShowsEveryTextWhole) {
    Projekt_oeffnen(kPropan);
    Zeigen(form.Rechbutt_l);
    Berechnen();
    ASSERT_TRUE(form.RechPN2.Visible());
    EXPECT_NE(form.ERG_Spread.TextMatrix(7, 1).find("Außenaufstellung"), std::string::npos);
    const QFontMetricsF schrift(form.ERG_Spread.Widget()->font());
    for (int z = 0; z < form.ERG_Spread.Rows(); ++z)
        for (int s = 1; s < form.ERG_Spread.Cols(); ++s) {
            const std::string text = form.ERG_Spread.TextMatrix(z, s);
            // The text and the room a cell keeps at its sides.
            EXPECT_LE(schrift.horizontalAdvance(QString::fromStdString(text)) + 7,
                      ui::TwipsToPixels(form.ERG_Spread.ColWidth(s)))
                << text;
        }
    QWidget* fenster = form.Window();
    const QRect raster(form.ERG_Spread.Widget()->mapTo(fenster, QPoint(0, 0)), form.ERG_Spread.Widget()->size());
    const QRect panel(form.RechPN2.Widget()->mapTo(fenster, QPoint(0, 0)), form.RechPN2.Widget()->size());
    EXPECT_TRUE(panel.contains(raster));
    EXPECT_LT(panel.right(), form.VScroll1.Widget()->mapTo(fenster, QPoint(0, 0)).x());
}

// A fresh form has no refrigerant: printing, calculating and the diagram say that the refrigerant is missing and
// ask for one, not that a table of a refrigerant without a name is.
TEST_F(CommandsTest, WithoutARefrigerantTheCommandsSayItIsMissing) {
    ASSERT_EQ(form.KaelteM.Text(), "");
    for (const ui::Control* knopf : std::initializer_list<const ui::Control*>{&form.Printbutt_l, &form.Rechbutt_l,
                                                                               &form.Command3D4_l}) {
        SCOPED_TRACE(knopf->Name());
        Zeigen(*knopf);
        ClickOn(*knopf);
        const std::vector<std::string> meldungen = Meldungen();
        ASSERT_FALSE(meldungen.empty());
        EXPECT_EQ(meldungen.front().find("Stofftabelle"), std::string::npos) << meldungen.front();
        EXPECT_NE(meldungen.front().find("Kältemittel: \"\" fehlt."), std::string::npos) << meldungen.front();
    }
}

TEST_F(CommandsTest, ResultsPanelScaleAndProfileButtons) {
    Projekt_oeffnen(kPropan);
    Berechnen();
    ASSERT_TRUE(form.RechPN2.Visible());
    EXPECT_EQ(form.MEPS_OK_Label.Caption(), "SEPR > MEPS");
    EXPECT_EQ(form.act_meps.Caption(), "4.07");
    ClickOn(form.Picture7);
    EXPECT_FALSE(form.RechPN2.Visible());
    ClickOn(form.Command3D6);
    EXPECT_TRUE(form.RechPN2.Visible());
    EXPECT_EQ(form.ERG_Spread.TextMatrix(6, 2), " 32747 kWh/a");
    ClickOn(form.Label45);
    EXPECT_EQ(form.Label45.ToolTipText(), "Seasonal Energy Performance Ratio/Seasonal Energy Efficiency Ratio");

    // The scale redraws the verdict only while the results belong to the inputs shown.
    ClickAt(form.Picture3, {20, 20});
    EXPECT_EQ(form.MEPS_OK_Label.Caption(), "SEPR > MEPS");
    testing_ui::TypeInto(form.Q0, "30");
    ClickAt(form.Picture3, {20, 20});
    EXPECT_EQ(form.MEPS_OK_Label.Caption(), "");
    EXPECT_FALSE(form.Line3.Visible());
    testing_ui::TypeInto(form.Q0, "25");

    // The profile buttons and the location label open the annual course and calculate nothing; the plant panel's
    // profile button and location label are seen once the results panel, as wide as its texts, is closed.
    Fenster();
    ClickOn(form.Profilbutt_l);
    ClickOn(form.Picture7);
    ClickOn(form.Label30, Qt::RightButton);
    ClickOn(form.Picture9);
    EXPECT_EQ(Fenster(), (Fenster_Liste{"JahresGang", "JahresGang", "JahresGang"}));
    EXPECT_EQ(form.LeistZ.Caption(), "4.07");
    EXPECT_TRUE(form.Ergebnis_passt());
}

// Scrolling the page puts the results panel away; a calculation whose annual course is then cancelled changes
// nothing, and so does not bring back the previous run's panel and verdict over inputs changed since.
TEST_F(CommandsTest, ACancelledCalculationBringsNoResultsPanelBack) {
    Projekt_oeffnen(kPropan);
    Berechnen();
    ASSERT_TRUE(form.RechPN2.Visible());
    Zeigen(form.WinterRGart);
    EXPECT_FALSE(form.RechPN2.Visible());
    Zeigen(form.Q0);
    testing_ui::TypeAndEnter(form.Q0, "30");
    Fenster();
    jahresgang_bestaetigen = false;
    Zeigen(form.Rechbutt_l);
    Berechnen();
    EXPECT_EQ(Fenster(), Fenster_Liste{"JahresGang"});
    EXPECT_FALSE(form.RechPN2.Visible());
    // The panel's own button still shows the results of the last run.
    Zeigen(form.Command3D6);
    ClickOn(form.Command3D6);
    EXPECT_TRUE(form.RechPN2.Visible());

    // A run started from the menu far down the page scrolls to its top and shows its panel.
    jahresgang_bestaetigen = true;
    Zeigen(form.WinterRGart);
    form.rech_b.Action()->trigger();
    EXPECT_EQ(Fenster(), Fenster_Liste{"JahresGang"});
    EXPECT_EQ(form.VScroll1.Value(), 0);
    EXPECT_TRUE(form.RechPN2.Visible());
}

TEST_F(CommandsTest, PicturesButtonsLookPressedWhileHeld) {
    QWidget* beschriftung = form.Command3D4_l.Widget();
    QTest::mousePress(beschriftung, Qt::LeftButton, {}, beschriftung->rect().center());
    EXPECT_EQ(form.Command3D4.Appearance(), ui::vb3D);
    bei["logp_H"] = [](ui::Form&) {};
    QTest::mouseRelease(beschriftung, Qt::LeftButton, {}, beschriftung->rect().center());
    EXPECT_EQ(form.Command3D4.Appearance(), ui::vbFlat);
}

TEST_F(CommandsTest, TheDiagramOpensOnThePlantOfTheForm) {
    Projekt_oeffnen(kPropan);
    ClickOn(form.Command3D4_l);
    form.logphDia.Action()->trigger();
    EXPECT_EQ(Fenster(), (Fenster_Liste{"logp_H", "logp_H"}));
    EXPECT_EQ(prog.Sub_Form_shown, 1);
    // A refrigerant the programme does not fund opens no diagram; the list shows the name back.
    form.Anlage.KaelteM_Name = "R404A";
    form.KaelteM.SetText("R404A");
    ClickOn(form.Command3D4_l);
    EXPECT_TRUE(Fenster().empty());
    EXPECT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(form.KaelteM.Text(), "R404A");
}

TEST_F(CommandsTest, HelpShowsTheSecondHelpText) {
    form.Anpass_Sperre = 0;
    bei["Hilfebox"] = [&](ui::Form& f) {
        EXPECT_EQ(static_cast<shell::Hilfebox&>(f).InfoText.Text(), shell::Simhilfe_lesen("Simhelp2.GER"));
        EXPECT_EQ(form.Anpass_Sperre, 1);
    };
    ClickOn(form.Command3D3_l);
    EXPECT_EQ(Fenster(), Fenster_Liste{"Hilfebox"});
    EXPECT_EQ(form.Anpass_Sperre, 0);
}

TEST_F(CommandsTest, PrinterSetUpAnswersCancelForEveryFailure) {
    form.Printsetup.Action()->trigger();
    EXPECT_EQ(modal.dialoge, 1);
    EXPECT_TRUE(Meldungen().empty());
    const struct {
        const char* was;
        int antwort;
        std::string drucker, pdf;
        std::int16_t ergebnis;
    } faelle[] = {
        {"cancelled", rt::vbCancel, "", "", 0},
        {"a PDF file chosen", rt::vbOK, "", daten / "Drucker.pdf", 1},
        {"a printer that is not there", rt::vbOK, "Gibt es nicht", "", 0},
    };
    for (const auto& fall : faelle) {
        std::string titel;
        const ui::ModalHook vorher = ui::SetModalHook([&](const ui::ModalEvent& e) -> int {
            if (!e.dialog) return rt::vbOK;
            titel = e.dialog->dialog.DialogTitle;
            e.dialog->printerChoice->printer = fall.drucker;
            e.dialog->printerChoice->pdfFile = fall.pdf;
            return fall.antwort;
        });
        EXPECT_EQ(form.printCMsetup(), fall.ergebnis) << fall.was;
        ui::SetModalHook(vorher);
        EXPECT_EQ(titel, "Dovo Wendrasol 10.01.1 - " + texte.Drucker_Cap + " " + texte.Einstellungen_Cap);
    }
}

TEST_F(CommandsTest, ParallelCompressionFollowsTheBoxWhileNoRuleHoldsItBack) {
    Projekt_oeffnen(kCO2);
    Zeigen(form.ParaL_Check);
    ASSERT_EQ(form.Anlage.ParaL_flag, 1);
    testing_ui::ClickBox(form.ParaL_Check);
    EXPECT_EQ(form.Anlage.ParaL_flag, 0);
    // After the help the suppress word is back, and the box works again.
    ClickOn(form.Command3D3_l);
    Zeigen(form.ParaL_Check);
    testing_ui::ClickBox(form.ParaL_Check);
    EXPECT_EQ(form.Anlage.ParaL_flag, 1);
    form.Anpass_Sperre = 1;
    testing_ui::ClickBox(form.ParaL_Check);
    EXPECT_EQ(form.Anlage.ParaL_flag, 1);
}

// Pictures of the form with the results of a sample project, German and English, on screens 1024, 1366 and 1920
// pixels wide, for a look: the results panel with its grid, verdict and scale, and the result fields. The panel shows
// whole in the window, below the tab strip, also on a screen 768 pixels high. Then, on a screen 1366 pixels wide with
// a capacity typed after the run, the grid left without its verdict.
class ResultsPictures : public FormSession, public ::testing::WithParamInterface<const char*> {
protected:
    ResultsPictures() : FormSession(GetParam()) {}
};

TEST_P(ResultsPictures, OfTheFormAfterARun) {
    const std::string sprache = GetParam();
    Projekt_oeffnen(sprache == "GER" ? kPropan : "Sample propane commercial refrigeration.prj");
    Berechnen();
    ASSERT_TRUE(form.RechPN2.Visible());
    QDir().mkpath(WENDRASOL_TEST_OUTPUT_DIR);
    for (const auto& [breite, hoehe] : {std::pair{1024, 768}, std::pair{1366, 768}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(breite);
        // The form takes 97 % of the screen's height less a desktop panel, and its title bar takes its part; the
        // offscreen window has neither, so it is made that much lower.
        form.Move(0, 0, breite * 15, (0.97 * (hoehe - 30) - 30) * 15);
        const QWidget* panel = form.RechPN2.Widget();
        const QWidget* tabs = form.SSTab1.Widget();
        const QRect im_Fenster(panel->mapTo(form.ClientWidget(), QPoint(0, 0)), panel->size());
        EXPECT_TRUE(form.ClientWidget()->rect().contains(im_Fenster)) << "the panel whole in the window";
        EXPECT_GE(im_Fenster.top(), tabs->mapTo(form.ClientWidget(), QPoint(0, tabs->height())).y());
        const QString bild = QString("%1/form_results_%2_%3.png").arg(WENDRASOL_TEST_OUTPUT_DIR).arg(sprache.c_str()).arg(breite);
        EXPECT_TRUE(form.Window()->grab().save(bild));
    }
    testing_ui::TypeInto(form.Q0, "400");
    form.Move(0, 0, 1366 * 15, 768 * 15);
    const QString bild =
        QString("%1/form_results_changed_%2_1366.png").arg(WENDRASOL_TEST_OUTPUT_DIR).arg(sprache.c_str());
    EXPECT_TRUE(form.Window()->grab().save(bild));
}

INSTANTIATE_TEST_SUITE_P(Languages, ResultsPictures, ::testing::Values("GER", "ENG"));

}  // namespace
}  // namespace inputform_test
