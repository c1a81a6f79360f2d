// The ammonia brine sample with propane: the method's factors rate most of its hours above the ideal (Carnot) cycle
// of their temperatures. The figures and the verdict are the method's; the results panel says beside the verdict, in
// the program's language, how many hours and what share of the year's cold and that the table of hourly results
// marks them, the protocol says it under the seasonal ratio, and the results viewer's table marks those hours'
// efficiencies in orange and says under the table what orange means. The shipped sample itself has no such hour and
// shows none of it.
#include <gtest/gtest.h>

#include <QDir>
#include <string>

#include "form_session.h"
#include "platform/runtime/str.h"
#include "protocol/protocol_inputs.h"
#include "protocol/protocol_lines.h"
#include "real_click.h"
#include "results/forms/results_window.h"
#include "sample_page.h"
#include "simulation/cycle_calculation.h"
#include "simulation/hour_energies.h"
#include "user_input.h"

namespace inputform_test {

namespace {

using testing_ui::ClickOn;

struct IdealCycleHours : FormSession, ::testing::WithParamInterface<const char*> {
    IdealCycleHours() : FormSession(GetParam()) {}
    bool Deutsch() const { return std::string(GetParam()) == "GER"; }
    std::string Probe() const {
        return Deutsch() ? "Beispiel Ammoniak Sole Prozesskaelte.prj" : "Sample ammonia brine process cooling.prj";
    }
    // The note as the program says it for the last run's hours.
    std::string Hinweis() const {
        const simulation::Jahreswerte& j = form.Rechnung.Jahr;
        const std::string anteil = rt::CStr(j.Kaelte_ueber_Carnot) + " %";
        const std::string n = std::to_string(j.Stunden_ueber_Carnot);
        return Deutsch() ? "In " + n + " Stunden (" + anteil +
                               " der Jahreskälte) bewerten die Faktoren des Verfahrens die Anlage über dem idealen "
                               "Kreisprozess (Carnot) ihrer Temperaturen. Die Werte sind die des Verfahrens."
                         : "In " + n + " hours (" + anteil +
                               " of the year's cold) the method's factors rate the plant above the ideal (Carnot) "
                               "cycle of its temperatures. The figures are the method's.";
    }
    // Where the results panel sends the user: the button that opens the results viewer, then its table.
    std::string Tabelle() const {
        return Deutsch() ? "In der Tabelle der Stundenwerte (Diagramm, Data) sind diese Stunden orange hinterlegt."
                         : "In the table of hourly results (Diagram, Data) these hours are shaded orange.";
    }
    // What the table says under itself of its orange cells.
    std::string Legende() const {
        return Deutsch() ? "Orange hinterlegte EER/COP: Stunden, in denen die Faktoren des Verfahrens die Anlage über "
                           "dem idealen Kreisprozess (Carnot) ihrer Temperaturen bewerten. Die Werte sind die des "
                           "Verfahrens."
                         : "EER/COP shaded orange: hours in which the method's factors rate the plant above the "
                           "ideal (Carnot) cycle of its temperatures. The figures are the method's.";
    }
    // The results viewer's table: every hour's efficiency cell, whether it stands on the marking colour; the line
    // under the table, as it reads where it is shown whole under the table (wrapped where it must), at 1024 and 1920
    // pixels.
    std::vector<bool> Markiert(std::string* unter_der_Tabelle = nullptr) {
        std::vector<bool> markiert;
        bei["SUN"] = [&](ui::Form& f) {
            auto& sun = static_cast<results::SUN&>(f);
            ClickOn(sun.DataButt_l);
            for (int m = 1; m <= 12; ++m)
                for (int h = 1; h <= 24; ++h) {
                    sun.Spread1.SetRow(30 * (m - 1) + 5 + h);
                    sun.Spread1.SetCol(4);
                    markiert.push_back(sun.Spread1.CellBackColor() != sun.Spread1.BackColor());
                }
            for (const auto& [breite, hoehe] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
                sun.Move(0, 0, breite * 15, hoehe * 15);
                const QWidget* zeile = sun.Markierung.Widget();
                const QRect tabelle = sun.Spread1.Widget()->geometry();
                const QRect text = zeile->fontMetrics().boundingRect(
                    QRect(0, 0, zeile->width(), 10000), Qt::TextWordWrap, zeile->property("text").toString());
                const bool ganz = zeile->isVisible() && zeile->geometry().top() >= tabelle.bottom() &&
                                  zeile->geometry().left() >= tabelle.left() && text.height() <= zeile->height() &&
                                  zeile->geometry().bottom() <= sun.Panel3D1.Widget()->height();
                if (unter_der_Tabelle) *unter_der_Tabelle += ganz ? sun.Markierung.Caption() + "|" : "";
                sun.Window()->grab().save(QString::fromStdString(drawtest::OutputPath(
                    "ideal_cycle_table_" + std::string(GetParam()) + "_" + std::to_string(breite) + ".png")));
            }
            f.Unload();
        };
        Zeigen(form.DiaG_l);
        ClickOn(form.DiaG_l);
        bei.erase("SUN");
        return markiert;
    }
    // The protocol's text lines joined by blanks, as the print button writes it; its window's pages saved, and it
    // printed.
    std::string Protokoll() {
        std::string text;
        const std::string pdf = Protokoll_drucken(std::string("ideal_cycle_protocol_") + GetParam(), [&](auto&) {
            for (const std::string& item : protocol::Protokoll_Items(protocol::Protokoll_Datei))
                text += protocol::Zeile_einordnen(item).links + " ";
        });
        EXPECT_GE(drawtest::PdfPageCount(pdf), 1);
        return text;
    }
};

TEST_P(IdealCycleHours, AreSaidBesideTheFiguresAndMarkedInTheTable) {
    QDir().mkpath(WENDRASOL_TEST_OUTPUT_DIR);
    Projekt_oeffnen(Probe());
    Zeigen(form.Rechbutt_l);
    Berechnen();
    ASSERT_TRUE(form.Rechnung.Saisonwert_gueltig);
    EXPECT_EQ(form.Rechnung.Jahr.Stunden_ueber_Carnot, 0);
    EXPECT_EQ(form.Label2.Caption().find("Carnot"), std::string::npos);
    std::string unter_der_Tabelle;
    EXPECT_EQ(Markiert(&unter_der_Tabelle), std::vector<bool>(288, false));
    EXPECT_EQ(unter_der_Tabelle, "");
    EXPECT_EQ(Protokoll().find("Carnot"), std::string::npos);

    Zeigen(form.KaelteM);
    testing_ui::TypeAndEnter(form.KaelteM, "R290");
    Zeigen(form.Rechbutt_l);
    Berechnen();
    EXPECT_EQ(Meldungen(), std::vector<std::string>{simulation::Winterfrage::Text()});
    ASSERT_TRUE(form.Rechnung.Saisonwert_gueltig);
    ASSERT_GT(form.Rechnung.Jahr.Stunden_ueber_Carnot, 0);
    ASSERT_TRUE(form.Rechnung.Meps.gezeigt);
    EXPECT_EQ(form.Label2.Caption(), form.Rechnung.Meps.Label2 + " " + Hinweis() + " " + Tabelle());
    // The sentence shows whole in its box, above the scale.
    const QWidget* satz = form.Label2.Widget();
    EXPECT_LE(satz->fontMetrics()
                  .boundingRect(QRect(0, 0, satz->width(), 10000), Qt::TextWordWrap, satz->property("text").toString())
                  .height(),
              satz->height());
    for (const int breite : {1024, 1920}) {
        form.Move(0, 0, breite * 15, 700 * 15);
        Zeigen(form.Label2);
        const std::string bild = std::string("ideal_cycle_panel_") + GetParam() + "_" + std::to_string(breite) + ".png";
        form.Window()->grab().save(QString::fromStdString(drawtest::OutputPath(bild)));
    }

    std::vector<bool> erwartet;
    for (const simulation::HourRow& r : form.Rechnung.Stunden) erwartet.push_back(simulation::Ueber_Carnot(r.p));
    EXPECT_EQ(Markiert(&unter_der_Tabelle), erwartet);
    EXPECT_EQ(unter_der_Tabelle, Legende() + "|" + Legende() + "|");

    // Its lines joined by one blank each.
    std::string protokoll;
    for (const char c : Protokoll())
        if (c != ' ' || (!protokoll.empty() && protokoll.back() != ' ')) protokoll += c;
    EXPECT_NE(protokoll.find(Hinweis()), std::string::npos) << protokoll;
    // The paper has no table to send its reader to.
    EXPECT_EQ(protokoll.find(Tabelle()), std::string::npos) << protokoll;

    // An input changed: no verdict and no note until the next run.
    testing_ui::TypeInto(form.Q0, "300");
    EXPECT_EQ(form.Label2.Caption(), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, IdealCycleHours, ::testing::Values("GER", "ENG"));

}  // namespace
}  // namespace inputform_test
