// The results window opened offscreen through the modal hook in a copy of the shipped data folder, with
// the German texts and the fixture's hourly result file: the year chart and the table (as pictures), the
// period choice, the row jump, the cell editor and the right-click menu, and the printout.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QDir>
#include <QImage>
#include <QWidget>
#include <cmath>
#include <fstream>
#include <functional>

#include "climate/climate_state.h"
#include "platform/ui/spread_edit_state.h"
#include "platform/draw/printer.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/state_reset.h"
#include "platform/runtime/str.h"
#include "platform/ui/keys.h"
#include "platform/ui/modal.h"
#include "platform/ui/screen_clipboard.h"
#include "platform/ui/twips.h"
#include "real_click.h"
#include "user_input.h"
#include "result_file_fixture.h"
#include "results/forms/results_window.h"
#include "shell/language_loaders.h"
#include "shell/language_texts.h"
#include "shell/print_services.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "temp_folder.h"

namespace results {

using ui::SpreadEdit_Zustand;
using climate::klima;
using shell::Caption_Texte;
using shell::Programm_Start;
using shell::druckDienste;
using shell::kparam;
using shell::kparam_lesen;
using shell::texte;

namespace {

struct ResultsWindowTest : ::testing::Test {
    const ErgebnisEingaben eingaben{"PROPAN", "thermostatisch", "Drehzahl", "Ersparnis :", 830.5, "EUR/a", 2.4};

    ResultsWindowTest() {
        rt::ResetProgramState();
        vorher_ = ui::SetModalHook([this](const ui::ModalEvent& e) -> int {
            if (!e.form) return rt::vbCancel;
            if (fenster) fenster(dynamic_cast<SUN&>(*e.form));
            if (e.form->Loaded()) e.form->Unload();
            return 0;
        });
        Programm_Start();
        kparam_lesen();
        Fixture_schreiben(folder.path(), {.monat_komma = true});
        klima.City_Name = "Eschborn";
        klima.AnwendBer_Txt = texte.Profil4_Txt;
        klima.Monat_Name = texte.Monat12_Txt;
    }
    ~ResultsWindowTest() override {
        ui::SetModalHook(vorher_);
        rt::ResetProgramState();
    }

    // Opens the window modally and runs the test's steps on it.
    void Oeffnen(std::function<void(SUN&)> schritte) {
        fenster = std::move(schritte);
        SUN_zeigen(eingaben);
        EXPECT_FALSE(SUNForm().Loaded());
    }
    static int Gelbe_Punkte(const SUN& sun) {
        const QImage& bild = sun.Canvas().Image();
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) n += bild.pixelColor(x, y) == QColor(255, 255, 0);
        return n;
    }
    static void Bild_speichern(SUN& sun, const std::string& name) {
        QDir().mkpath(WENDRASOL_TEST_OUTPUT_DIR);
        EXPECT_TRUE(sun.Window()->grab().save(QString(WENDRASOL_TEST_OUTPUT_DIR) + "/" + QString::fromStdString(name)));
    }

    testing_files::TempDataFolder folder;
    std::function<void(SUN&)> fenster;

    static std::string drawtest_pdf(const std::string& name) {
        QDir().mkpath(WENDRASOL_TEST_OUTPUT_DIR);
        return std::string(WENDRASOL_TEST_OUTPUT_DIR) + "/" + name + ".pdf";
    }

private:
    ui::ModalHook vorher_;
};

TEST_F(ResultsWindowTest, OpensOnTheYearChartAndShowsTheTableOnRequest) {
    for (int m = 1; m <= 12; ++m) ASSERT_EQ(texte.Monat_Txt(m), kFixtureMonate[m - 1]);
    Oeffnen([&](SUN& sun) {
        const Caption_Texte& t = texte;
        EXPECT_EQ(sun.Caption(), t.AirCoCap_89 + " - " + t.Leistung_Cap + " " + t.Diagramm_Cap);
        EXPECT_EQ(sun.Combo1.ListCount(), 13);
        EXPECT_EQ(sun.Combo1.Text(), t.Monat1_Txt + " - " + t.Monat12_Txt);
        EXPECT_EQ(sun.Combo2.Text(), t.Kaelteleistung_Cap + "/" + t.Energiebedarf_Cap);
        EXPECT_EQ(sun.Combo3.ListCount(), 101);
        EXPECT_EQ(sun.Combo3.Text(), " 1");
        EXPECT_EQ(sun.Label1.Caption(), t.HEATCAP_54 + " kWh");
        EXPECT_EQ(sun.OKbutt_l.Caption(), "O.K.");
        EXPECT_EQ(sun.abbutt_l.Caption(), t.Abbruch_Cap);
        EXPECT_FALSE(sun.Panel3D1.Visible());
        EXPECT_EQ(sun.Graf_Reihen().Punkte(), 12);
        EXPECT_DOUBLE_EQ(sun.Graf_Reihen().Graf_Pel[1], 1800);
        EXPECT_GT(Gelbe_Punkte(sun), 0);
        Bild_speichern(sun, "results_window_year.png");

        sun.DataButt_l.Click();
        EXPECT_TRUE(sun.Panel3D1.Visible());
        EXPECT_TRUE(sun.Spread1.Visible());
        EXPECT_EQ(sun.Spread1.TextMatrix(2, 1), "Januar");
        EXPECT_EQ(sun.Spread1.TextMatrix(2, 2), "1.5");  // the shipped settings show numbers with "."
        EXPECT_EQ(sun.Spread1.TextMatrix(6, 1), " 1h");
        Bild_speichern(sun, "results_window_table.png");
        sun.Command3D1.Click();
        EXPECT_FALSE(sun.Panel3D1.Visible());
        sun.OKbutt_l.Click();
    });
}

// A year of a propane plant (-10/35 °C) with the month names of the language shown.
void Jahr_schreiben(const std::string& folder) {
    const double t15[12] = {2.7, 4.4, 9.2, 14.1, 18.9, 22.1, 24.2, 23.9, 19.8, 14.2, 7.8, 3.9};
    const double last15[12] = {55, 58, 65, 72, 82, 92, 100, 98, 86, 72, 62, 56};
    std::ofstream out(folder + "/ERG_TEMP.DAT", std::ios::binary);
    const auto zeile = [&](const std::vector<std::string>& items) {
        std::string z;
        for (const std::string& item : items) z += (z.empty() ? "\"" : ",\"") + item + "\"";
        out << rt::Utf8ToAnsi(z) << "\r\n";
    };
    for (int m = 1; m <= 12; ++m) {
        const double t5 = t15[m - 1] - 8, last5 = last15[m - 1] - 15;
        zeile({texte.Monat_Txt(m), rt::Str(t15[m - 1]), rt::Str(t5), rt::Str(last15[m - 1]), rt::Str(last5)});
        for (int h = 1; h <= 24; ++h) {
            const double anteil = 0.5 - 0.5 * std::cos((h - 3) * 3.14159 / 12);
            const double t = t5 + (t15[m - 1] - t5) * anteil, last = last5 + (last15[m - 1] - last5) * anteil;
            const double tc = std::max(20.0, t + 10), eer = std::round(100 * (5.2 - 0.07 * (tc - 20))) / 100;
            const double kompressor = std::round(100 * 25 * last / 100 / eer) / 100;
            const double summe = std::round(30 * (kompressor + 0.6));
            zeile({rt::Str(h) + "h", rt::Str(std::round(10 * t) / 10), rt::Str(std::round(10 * tc) / 10),
                   rt::Str(eer), rt::Str(kompressor), rt::Str(summe), rt::Str(std::round(last)), ".35", ".25", "0",
                   rt::Str(std::round(25 * last) / 100), "4", "2.5", "1.5", "60", "45"});
        }
    }
}

// The year and a month chart and their printouts, 1024 and 1920 pixels wide, in German and English; the table's
// button speaks the program's language.
TEST_F(ResultsWindowTest, YearAndMonthChartsAndPrintoutsAsPictures) {
    for (const char* sprache : {"GER", "ENG"}) {
        kparam.Sprache = sprache;
        shell::Texte_beim_Start_laden();
        Jahr_schreiben(folder.path());
        klima.AnwendBer_Txt = texte.Profil4_Txt;
        for (const int monat : {0, 7}) {
            const std::string name = std::string("results_") + sprache + (monat == 0 ? "_year" : "_july");
            const std::string pdf = drawtest_pdf(name);
            druckDienste.Druck_Einst_zeig = [&] {
                draw::ThePrinter().UsePdfFile(pdf);
                return std::int16_t{1};
            };
            Oeffnen([&](SUN& sun) {
                EXPECT_EQ(sun.DataButt_l.Caption(), sprache == std::string("GER") ? "Daten" : "Data");
                for (const auto& [breite, hoehe] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
                    sun.Move(0, 0, breite * 15, hoehe * 15);
                    sun.Combo1.SetListIndex(monat);
                    EXPECT_EQ(sun.Graf_Reihen().Punkte(), monat == 0 ? 12 : 24);
                    Bild_speichern(sun, name + "_" + std::to_string(breite) + ".png");
                }
                sun.Printbutt_l.Click();
                sun.OKbutt.Click();
            });
            EXPECT_GT(testing_files::ReadBytes(pdf).size(), 1000u);
        }
    }
}

// With a screen design, a window wider than its background picture (1280 pixels) shows that background to its
// right edge, no grey band; the row-jump box stands beside the table's button, off the logo.
TEST_F(ResultsWindowTest, WideWindowsShowTheirBackgroundAndTheRowJumpBoxStandsOffTheLogo) {
    kparam.Design_Nr = 1;
    kparam.Logo_Pfad = folder / "qzsample.jpg";
    Oeffnen([&](SUN& sun) {
        for (const auto& [breite, hoehe] : {std::pair{1024, 768}, std::pair{1366, 768}, std::pair{1920, 1080}}) {
            SCOPED_TRACE(breite);
            sun.Move(0, 0, breite * 15, hoehe * 15);
            const QImage bild = sun.Window()->grab().toImage();
            const QColor grau = draw::ToQColor(sun.BackColor());
            int grau_gesehen = 0;
            for (int y = 0; y < bild.height(); y += 7)
                for (int x = bild.width() * 9 / 10; x < bild.width(); x += 5)
                    grau_gesehen += bild.pixelColor(x, y) == grau;
            EXPECT_EQ(grau_gesehen, 0);
            const QRect sprung = sun.Combo3.Widget()->geometry(), logo = sun.Picture1.Widget()->geometry();
            EXPECT_FALSE(sprung.intersects(logo));
            EXPECT_FALSE(sprung.intersects(sun.DataButt.Widget()->geometry()));
            EXPECT_LE(logo.right(), sun.SSPanel1.Widget()->width()) << "the logo box inside the bar";
            const QSize gezeigt = sun.Picture1.Picture().size();
            EXPECT_LE(gezeigt.width(), logo.width()) << "the whole logo";
            EXPECT_NEAR(double(gezeigt.width()) / gezeigt.height(), 260.0 / 80, 0.1);
        }
        sun.OKbutt.Click();
    });
}

TEST_F(ResultsWindowTest, ScreenDesignsSetTheLooksOfButtonsAndLegend) {
    struct Fall {
        std::int16_t design;
        const char *sprache, *groesse;
        bool weiss;
        double punkte;
        bool fett;
    };
    // Design 0 keeps the window's own looks (8.25 points, bold); the others give white texts of 10 points
    // (the settings' size for the language "TWA"), plain in the designs 2 and 3.
    for (const Fall& f : {Fall{0, "TWA", "12", false, 8.25, true}, Fall{1, "TWA", "12", true, 12, true},
                          Fall{3, "GER", "12", true, 10, false}}) {
        SCOPED_TRACE(f.design);
        kparam.Design_Nr = f.design;
        kparam.Sprache = f.sprache;
        kparam.Font_Size = f.groesse;
        Oeffnen([&](SUN& sun) {
            for (const ui::Label* l : {&sun.Label5, &sun.DataButt_l}) {
                EXPECT_EQ(l->ForeColor() == draw::QBColor(15), f.weiss);
                EXPECT_DOUBLE_EQ(l->Font().size, f.punkte);
                EXPECT_EQ(l->Font().bold, f.fett);
            }
            EXPECT_EQ(sun.Spread1.BackColor() == 0xE0E0E0, f.design != 0);
            EXPECT_EQ(sun.Picture().isNull(), f.design == 0);
            sun.OKbutt.Click();
        });
    }
}

TEST_F(ResultsWindowTest, PeriodChoiceReloadsAndRedraws) {
    Oeffnen([&](SUN& sun) {
        sun.Combo1.SetListIndex(3);  // March
        EXPECT_EQ(sun.Graf_Reihen().Punkte(), 24);
        EXPECT_EQ(sun.Graf_Reihen().Graf_Name[24], "24h");
        EXPECT_GT(Gelbe_Punkte(sun), 0);

        // The month chart's legend: no 5:00 entries, the hour's load and temperature.
        EXPECT_FALSE(sun.Shape2.Visible());
        EXPECT_FALSE(sun.Line2.Visible());
        EXPECT_EQ(sun.Label3.Caption(), texte.Kaelteleistung_Cap);
        EXPECT_TRUE(sun.Line3.Visible());
        EXPECT_EQ(sun.Label6.Caption(), "EER/COP");
        // No chart draws the heating series: that chart kind is not offered.
        EXPECT_EQ(sun.Combo2.ListCount(), 1);
        sun.Combo1.SetListIndex(0);
        EXPECT_EQ(sun.Graf_Reihen().Punkte(), 12);
        EXPECT_TRUE(sun.Shape2.Visible());
        EXPECT_EQ(sun.Label3.Caption(), texte.Kaelteleistung_Cap + " " + texte.AirCoCap_35);

        sun.Combo2.SetText("anders");  // no chart kind: the choice changes nothing
        sun.Combo1.SetListIndex(5);
        EXPECT_EQ(sun.Graf_Reihen().Punkte(), 12);
        sun.abbutt_l.Click();
    });
}

TEST_F(ResultsWindowTest, RowJumpAndGridScrollingKeepInStep) {
    Oeffnen([&](SUN& sun) {
        sun.DataButt.Click();
        sun.Combo3.SetListIndex(6);
        EXPECT_EQ(sun.Spread1.TopRow(), 30);
        sun.Combo3.SetListIndex(0);
        EXPECT_EQ(sun.Spread1.TopRow(), 1);
        sun.Spread1.SetTopRow(47);
        EXPECT_EQ(sun.Combo3.Text(), " 9");
        EXPECT_EQ(sun.Spread1.TopRow(), 47);
        sun.OKbutt.Click();
    });
}

TEST_F(ResultsWindowTest, EditorAndRightClickMenuWorkOnTheTable) {
    Oeffnen([&](SUN& sun) {
        sun.DataButt.Click();
        ui::FlexGrid& g = sun.Spread1;
        g.SetRow(6);
        g.SetCol(2);
        g.Click();
        EXPECT_TRUE(sun.Spread1Text.Visible());
        EXPECT_EQ(sun.Spread1Text.Text(), " 0.5");
        EXPECT_EQ(sun.Spread1Text.ToolTipText(), " 1h");
        sun.Spread1Text.SetText("7");
        EXPECT_EQ(g.TextMatrix(6, 2), "7");
        int runter = 40;
        sun.Spread1Text.KeyUp(runter, 0);  // the typed text stays, the editor and its tool tip move on
        EXPECT_EQ(g.Row(), 7);
        EXPECT_EQ(sun.Spread1Text.ToolTipText(), " 2h");
        int esc = 27;
        sun.Spread1Text.KeyPress(esc);
        EXPECT_FALSE(sun.Spread1Text.Visible());
        EXPECT_EQ(g.TextMatrix(6, 2), "7");
        EXPECT_EQ(g.TextMatrix(7, 2), " 1");
        g.SetTextMatrix(6, 2, " 0.5");

        // A right click with one cell selected makes the cell under the pointer current: column 3, row 7.
        const double x = g.ColWidth(0) + g.ColWidth(1) + g.ColWidth(2) + 100;
        const double y = g.RowHeight(0) + 6 * g.RowHeight(1) + 20;
        g.MouseUp(ui::vbRightButton, 0, x, y);
        EXPECT_EQ(g.Col(), 3);
        EXPECT_EQ(g.Row(), 7);
        EXPECT_TRUE(sun.RClick_PN.Visible());
        EXPECT_DOUBLE_EQ(sun.RClick_PN.Left(), x - 50);
        EXPECT_DOUBLE_EQ(sun.RClick_PN.Top(), g.Top() + y - 50);
        EXPECT_EQ(SpreadEdit_Zustand.SpreadSel_Flag, 1);
        sun.CopyLabel.Click();
        EXPECT_FALSE(sun.RClick_PN.Visible());
        EXPECT_EQ(ui::Clipboard::GetText(), " 23");

        // With a block selected the block stays; cut empties it.
        g.SetRow(6);
        g.SetCol(2);
        g.SetRowSel(7);
        g.SetColSel(3);
        g.MouseUp(ui::vbRightButton, 0, x + 3000, y + 1000);
        sun.CutLabel.Click();
        EXPECT_EQ(ui::Clipboard::GetText(), " 0.5\t 22\t\r\n 1\t 23\t\r\n");
        EXPECT_EQ(g.TextMatrix(6, 2), "");
        EXPECT_EQ(g.TextMatrix(7, 3), "");
        sun.DataButt.Click();  // the file's texts come back
        EXPECT_EQ(g.TextMatrix(7, 3), " 23");
        sun.OKbutt.Click();
    });
}

// The middle of a cell of the table, in the grid's pixels (the table is not scrolled).
QPoint Zellenmitte(const ui::FlexGrid& g, int row, int col) {
    double x = g.ColWidth(col) / 2, y = g.RowHeight(row) / 2;
    for (int c = 0; c < col; ++c) x += g.ColWidth(c);
    for (int r = 0; r < row; ++r) y += g.RowHeight(r);
    const QWidget* innen = static_cast<QAbstractScrollArea*>(g.Widget())->viewport();
    return innen->mapTo(g.Widget(), QPoint(ui::TwipsToPixels(x), ui::TwipsToPixels(y)));
}

TEST_F(ResultsWindowTest, APersonsClicksOpenTheTableAndWorkItsMenu) {
    Oeffnen([&](SUN& sun) {
        sun.Move(0, 0, 1024 * 15, 768 * 15);
        ui::FlexGrid& g = sun.Spread1;
        EXPECT_EQ(testing_ui::ClickOn(sun.DataButt), sun.DataButt_l.Widget());
        EXPECT_TRUE(sun.Panel3D1.Visible());
        sun.Panel3D1.SetVisible(false);
        testing_ui::ClickAt(sun.DataButt, {1, 1});
        EXPECT_TRUE(sun.Panel3D1.Visible());

        // A click on a cell opens the editor there.
        testing_ui::ClickAt(g, Zellenmitte(g, 6, 2));
        EXPECT_EQ(g.Row(), 6);
        EXPECT_EQ(g.Col(), 2);
        EXPECT_TRUE(sun.Spread1Text.Visible());
        EXPECT_EQ(sun.Spread1Text.Text(), " 0.5");

        // A right click on a cell opens the menu there; its entry copies the cell and closes the menu only.
        testing_ui::ClickAt(g, Zellenmitte(g, 7, 3), Qt::RightButton);
        EXPECT_TRUE(sun.RClick_PN.Visible());
        EXPECT_EQ(testing_ui::ClickOn(sun.CopyLabel), sun.CopyLabel.Widget());
        EXPECT_EQ(ui::Clipboard::GetText(), " 23");
        EXPECT_FALSE(sun.RClick_PN.Visible());
        EXPECT_TRUE(sun.Panel3D1.Visible());

        // A click on the window beside the table closes the table.
        testing_ui::ClickAt(sun, {sun.ClientWidget()->width() - 4, 20});
        EXPECT_FALSE(sun.Panel3D1.Visible());
        testing_ui::ClickOn(sun.OKbutt);
        EXPECT_FALSE(sun.Loaded());
    });
}

TEST_F(ResultsWindowTest, PrintsTheChosenPeriodOnlyWhenConfirmedAndShowsItAgainAfterTheDialog) {
    const std::string pdf = folder / "sun.pdf";
    draw::ThePrinter().UsePdfFile(pdf);
    std::string titel;
    druckDienste.Druck_Kopf = [&](const shell::Seitenkopf&, const std::string& t, const std::string&, double, double,
                                  int) { titel = t; };
    for (const std::int16_t antwort : {0, 1}) {
        SCOPED_TRACE(antwort);
        druckDienste.Druck_Einst_zeig = [&] { return antwort; };
        Oeffnen([&](SUN& sun) {
            sun.Combo1.SetListIndex(2);
            sun.Printbutt_l.Click();
            // Back from the dialog, the window shows the month it showed before.
            sun.Form_Activate();
            EXPECT_EQ(sun.Graf_Reihen().Punkte(), 24);
            EXPECT_EQ(sun.Graf_Reihen().Graf_Name[1], "1h");
            sun.OKbutt.Click();
        });
        EXPECT_EQ(testing_files::Exists(pdf), antwort == 1);
    }
    EXPECT_EQ(titel, rt::Prog_Titel + " " + kparam.Prog_Version + " - " + texte.SunDruck_Cap);
    EXPECT_GT(testing_files::ReadBytes(pdf).size(), 1000u);
}

// Escape closes the viewer, at 1024 and at 1920 pixels wide; in the table's editor it first puts the cell's text back
// and leaves the window open.
TEST_F(ResultsWindowTest, EscapeClosesTheViewerAndInTheTablesEditorPutsTheCellBack) {
    for (const auto& [breite, hoehe] : {std::pair{1024, 738}, std::pair{1920, 1050}}) {
        SCOPED_TRACE(breite);
        bool offen = true;
        Oeffnen([&](SUN& sun) {
            sun.Move(0, 0, breite * 15, hoehe * 15);
            ui::FlexGrid& g = sun.Spread1;
            testing_ui::ClickOn(sun.DataButt);
            testing_ui::ClickAt(g, Zellenmitte(g, 6, 2));
            ASSERT_TRUE(sun.Spread1Text.Visible());
            testing_ui::TypeInto(sun.Spread1Text, "7");
            EXPECT_EQ(g.TextMatrix(6, 2), "7");
            testing_ui::PressEscape(sun);
            EXPECT_FALSE(sun.Spread1Text.Visible());
            EXPECT_EQ(g.TextMatrix(6, 2), " 0.5");
            ASSERT_TRUE(sun.Loaded());
            testing_ui::PressEscape(sun);
            offen = sun.Loaded();
        });
        EXPECT_FALSE(offen);
    }
}

}  // namespace

}  // namespace results
