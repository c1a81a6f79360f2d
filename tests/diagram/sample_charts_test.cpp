// The diagrams of the three sample projects of the data folder and of the transcritical CO2 reference plant, opened from
// the input form as a user opens them, in German and in English: on the window at 1920, 1366 and 1024 pixels and on
// paper. The pictures and PDF files stay
// under build/test-output for a look.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <filesystem>
#include <string>

#include "chart_text_checks.h"
#include "diagram/diagram_state.h"
#include "diagram/forms/chart_drawing.h"
#include "diagram/forms/logph_window.h"
#include "form_session.h"
#include "platform/draw/printer.h"
#include "platform/draw/printer_surface.h"
#include "platform/draw/recording_surface.h"
#include "real_click.h"
#include "shell/print_services.h"

namespace diagram {

namespace {

struct Beispiel {
    const char* sprache;
    const char* datei;
    const char* kurz;  // the name of the pictures
};

void PrintTo(const Beispiel& b, std::ostream* os) { *os << b.datei; }

class SampleChartTest : public inputform_test::FormSession, public ::testing::WithParamInterface<Beispiel> {
protected:
    SampleChartTest() : FormSession(GetParam().sprache) {}

    std::string Ausgabe(const std::string& endung) const {
        QDir().mkpath(WENDRASOL_TEST_OUTPUT_DIR);
        return std::string(WENDRASOL_TEST_OUTPUT_DIR) + "/sample_chart_" + GetParam().kurz + "_" +
               GetParam().sprache + endung;
    }
};

// The window's chart drawn again on a recorder of the window's size, in the window's font.
void Fenster_pruefen(logp_H& w, const std::string& name, const std::string& wo) {
    const draw::Canvas& fenster = w.Canvas();
    const QSize groesse = w.Canvas().Image().size();
    Aufgezeichnet a(groesse.width(), groesse.height(), 96,
                    draw::FontSpec{fenster.FontName(), fenster.FontSize(), fenster.FontBold()});
    Dia_Ziel z = w.Zeichenziel();
    z.fenster = &a.c;
    LogPh_zeichnen(z);
    Texte_pruefen(a, z.beschriftung, name, {false, true}, wo);
}

// The page the print button prints, drawn on a recorder of the printer's page.
void Papier_pruefen(logp_H& w, const std::string& name) {
    const QRectF seite = draw::PrintableArea(draw::ThePrinter().Device().pageLayout(), draw::kPrinterDpi);
    Aufgezeichnet a(seite.width(), seite.height(), draw::kPrinterDpi, draw::FontSpec{"Arial", 8});
    const std::int16_t modus = dia.LogPh_Modus;
    dia.LogPh_Modus = 5;
    Dia_Ziel z = w.Zeichenziel();
    z.papier = &a.c;
    z.drucker = nullptr;
    z.Druck_Kopf = nullptr;
    LogPh_zeichnen(z);
    dia.LogPh_Modus = modus;
    Texte_pruefen(a, z.beschriftung, name, {true, true}, "paper");
    // The recorder measures the texts as the printer does, so the printed page places them alike.
    draw::Printer& drucker = draw::ThePrinter();
    const draw::Canvas& c = a.c;
    drucker.Scale(c.ScaleLeft(), c.ScaleTop(), c.ScaleLeft() + c.ScaleWidth(), c.ScaleTop() + c.ScaleHeight());
    drucker.SetFontName(a.c.FontName());
    drucker.SetFontSize(a.c.FontSize());
    for (const Dia_Gesetzt& g : z.beschriftung.gesetzt) {
        EXPECT_NEAR(drucker.TextWidth(g.text), a.c.TextWidth(g.text), 0.005 * a.c.TextWidth(g.text)) << g.text;
        EXPECT_NEAR(drucker.TextHeight(g.text), a.c.TextHeight(g.text), 0.005 * a.c.TextHeight(g.text)) << g.text;
    }
}

TEST_P(SampleChartTest, EveryValueStandsBesideWhatItNamesClearOfEveryLine) {
    // A reference plant of the year simulation opens from the data folder as a sample does.
    const std::string referenz = std::string(WENDRASOL_FIXTURES_DIR) + "/year_simulation/" + GetParam().datei;
    if (std::filesystem::exists(referenz)) std::filesystem::copy_file(referenz, daten / GetParam().datei);
    Projekt_oeffnen(GetParam().datei);
    const std::string pdf = Ausgabe(".pdf");
    shell::druckDienste.Druck_Einst_zeig = [&]() -> std::int16_t {
        draw::ThePrinter().UsePdfFile(pdf);
        return 1;
    };
    bei["logp_H"] = [&](ui::Form& f) {
        auto& w = dynamic_cast<logp_H&>(f);
        const std::string name = w.Zeichenziel().fluid->Name;
        for (const auto& [breite, hoehe] : {std::pair{1920, 1080}, std::pair{1366, 768}, std::pair{1024, 768}}) {
            w.Move(0, 0, breite * 15, hoehe * 15);
            const std::string bild = Ausgabe("_" + std::to_string(breite) + ".png");
            EXPECT_TRUE(w.Window()->grab().save(QString::fromStdString(bild)));
            Fenster_pruefen(w, name, "window " + std::to_string(breite));
        }
        Papier_pruefen(w, name);
        testing_ui::ClickOn(w.Command3D2_l);
        testing_ui::ClickOn(w.Command3D1_l);
    };
    testing_ui::ClickOn(form.Command3D4_l);
    EXPECT_EQ(Fenster(), (std::vector<std::string>{"logp_H"}));
}

INSTANTIATE_TEST_SUITE_P(
    Samples, SampleChartTest,
    ::testing::Values(Beispiel{"GER", "Beispiel Propan Gewerbekaelte.prj", "propane"},
                      Beispiel{"ENG", "Sample propane commercial refrigeration.prj", "propane"},
                      Beispiel{"GER", "Beispiel Ammoniak Sole Prozesskaelte.prj", "ammonia"},
                      Beispiel{"ENG", "Sample ammonia brine process cooling.prj", "ammonia"},
                      Beispiel{"GER", "Beispiel CO2 transkritisch Parallelverdichtung.prj", "co2"},
                      Beispiel{"ENG", "Sample CO2 transcritical parallel compression.prj", "co2"},
                      Beispiel{"GER", "co2_transcritical.prj", "co2_reference"}),
    [](const ::testing::TestParamInfo<Beispiel>& info) {
        return std::string(info.param.kurz) + "_" + info.param.sprache;
    });

}  // namespace

}  // namespace diagram
