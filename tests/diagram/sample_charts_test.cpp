// The diagrams of the three sample projects of the data folder and of the transcritical CO2 reference plant, opened from
// the input form as a user opens them, in German and in English: on the window at 1920, 1366 and 1024 pixels and on
// paper, printed from the window at 1920 pixels and read back from the PDF file; and the reference plants at t0 -4 °C,
// single-stage and two-stage, and an R170 booster with an economiser, printed from each of the three windows, one page.
// The pictures and PDF files stay under build/test-output for a look.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "chart_outputs.h"
#include "diagram/forms/logph_window.h"
#include "form_session.h"
#include "platform/draw/printer.h"
#include "printed_page.h"
#include "real_click.h"
#include "shell/print_services.h"

namespace diagram {

namespace {

struct Beispiel {
    const char* sprache;
    const char* datei;
    const char* kurz;  // the name of the pictures
    // A winter control typed before the diagram opens: 21.8 °C puts the reference plant's winter intermediate
    // pressure beside its receiver's, where the window has room for both at their level and the page must take it.
    const char* winter = nullptr;
    // A two-stage transcritical plant's design receiver, at the design point's own intermediate pressure.
    const char* sammler = nullptr;
};

// True when the values as placed hold `text`.
bool Gesetzt(const Dia_Beschriftung& b, const std::string& text) {
    return std::any_of(b.gesetzt.begin(), b.gesetzt.end(), [&](const Dia_Gesetzt& g) { return g.text == text; });
}

void PrintTo(const Beispiel& b, std::ostream* os) { *os << b.datei; }

// The windows the charts are drawn on, in pixels; the chart is printed from the last.
constexpr std::pair<int, int> kFenster[] = {{1366, 768}, {1024, 768}, {1920, 1080}};

class SampleChartTest : public inputform_test::FormSession, public ::testing::WithParamInterface<Beispiel> {
protected:
    SampleChartTest() : FormSession(GetParam().sprache) {}

    std::string Ausgabe(const std::string& endung) const {
        QDir().mkpath(WENDRASOL_TEST_OUTPUT_DIR);
        return std::string(WENDRASOL_TEST_OUTPUT_DIR) + "/sample_chart_" + GetParam().kurz + "_" +
               GetParam().sprache + endung;
    }
};

std::string Erstes_Wort(const std::string& text) {
    std::istringstream woerter(text);
    std::string wort;
    woerter >> wort;
    return wort;
}

// The word of the printed sheet that begins a value where the page placed it.
std::optional<testing_pdf::Wort> Gedruckt(const std::vector<testing_pdf::Wort>& woerter, const Seite& seite,
                                          const Dia_Gesetzt& g) {
    const QRectF soll = seite.Punkte(g.buchstaben);
    for (const testing_pdf::Wort& w : woerter)
        if (w.text == Erstes_Wort(g.text) && std::fabs(w.box.left() - soll.left()) < 2 &&
            std::fabs(w.box.center().y() - soll.center().y()) < 2)
            return w;
    return std::nullopt;
}

// Read back from the printed sheet: every value of the chart stands where the page placed it (none is left out), and
// a value at a pressure level that the window the page follows shows at its level, within a text line of it, stands at
// its level on the sheet too: within a text line of it, or within a text line and a half where the page has it in a
// row above or below its level, having no place beside its line clear of the isotherms about it.
void Blatt_pruefen(const std::string& pdf, const Seite& seite) {
    SCOPED_TRACE(pdf);
    const std::vector<testing_pdf::Wort> woerter = testing_pdf::Woerter(pdf);
    ASSERT_FALSE(woerter.empty());
    for (const Dia_Gesetzt& g : seite.werte.gesetzt)
        EXPECT_TRUE(Gedruckt(woerter, seite, g)) << "\"" << g.text << "\" is not printed where the page placed it";
    for (const Dia_Gesetzt& f : seite.vorbild.gesetzt) {
        const double hoehe = f.bezug.strecke.y1();
        const bool an_der_Linie = !f.fuehrung && f.buchstaben.top() - f.buchstaben.height() <= hoehe &&
                                  f.buchstaben.bottom() + f.buchstaben.height() >= hoehe;
        if (f.bezug.art != Dia_Art::Druckniveau || !an_der_Linie) continue;
        // (The temperatures "to=" and "tc=" are the window's alone.)
        const auto g = std::find_if(seite.werte.gesetzt.begin(), seite.werte.gesetzt.end(), [&](const Dia_Gesetzt& g) {
            return g.text == f.text && g.bezug.strecke == f.bezug.strecke;
        });
        if (g == seite.werte.gesetzt.end()) continue;
        const std::optional<testing_pdf::Wort> wort = Gedruckt(woerter, seite, *g);
        ASSERT_TRUE(wort) << f.text;
        const double linie = seite.Punkte(QRectF(0, hoehe, 0, 0)).top();
        const double zeilen = g->in_Zeile ? 1.5 : 1;
        EXPECT_LE(wort->box.top() - zeilen * wort->box.height(), linie)
            << "\"" << f.text << "\" stands below its level";
        EXPECT_GE(wort->box.bottom() + zeilen * wort->box.height(), linie)
            << "\"" << f.text << "\" stands above its level";
    }
}

TEST_P(SampleChartTest, EveryValueStandsBesideWhatItNamesClearOfEveryLine) {
    // A reference plant of the year simulation opens from the data folder as a sample does.
    const std::string referenz = std::string(WENDRASOL_FIXTURES_DIR) + "/year_simulation/" + GetParam().datei;
    if (std::filesystem::exists(referenz)) std::filesystem::copy_file(referenz, daten / GetParam().datei);
    Projekt_oeffnen(GetParam().datei);
    if (GetParam().winter) form.WinterRGart.SetText(GetParam().winter);
    const std::string pdf = Ausgabe(".pdf");
    shell::druckDienste.Druck_Einst_zeig = [&]() -> std::int16_t {
        draw::ThePrinter().UsePdfFile(pdf);
        return 1;
    };
    bei["logp_H"] = [&](ui::Form& f) {
        auto& w = dynamic_cast<logp_H&>(f);
        const std::string name = w.Zeichenziel().fluid->Name;
        // The last, 1920 pixels wide, is the window the chart is printed from.
        for (const auto& [breite, hoehe] : kFenster) {
            w.Move(0, 0, breite * 15, hoehe * 15);
            const std::string bild = Ausgabe("_" + std::to_string(breite) + ".png");
            EXPECT_TRUE(w.Window()->grab().save(QString::fromStdString(bild)));
            const Dia_Beschriftung fenster = Fenster_pruefen(w, name, "window " + std::to_string(breite));
            if (GetParam().sammler) {
                EXPECT_TRUE(Gesetzt(fenster, GetParam().sammler)) << breite;
            }
        }
        const Seite seite = Papier_pruefen(w, name);
        if (GetParam().sammler) {
            EXPECT_TRUE(Gesetzt(seite.werte, GetParam().sammler)) << "paper";
        }
        testing_ui::ClickOn(w.Command3D2_l);
        Blatt_pruefen(pdf, seite);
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
                      Beispiel{"GER", "Beispiel CO2 transkritisch Parallelverdichtung.prj", "co2", nullptr,
                               "p=34.65 bar a , t=-0.23 °C"},
                      Beispiel{"ENG", "Sample CO2 transcritical parallel compression.prj", "co2", nullptr,
                               "p=34.65 bar a , t=-0.23 °C"},
                      Beispiel{"GER", "co2_transcritical.prj", "co2_reference"},
                      Beispiel{"ENG", "co2_transcritical.prj", "co2_reference"},
                      Beispiel{"GER", "co2_transcritical.prj", "co2_reference_winter", "21,8 °C"},
                      Beispiel{"ENG", "co2_transcritical.prj", "co2_reference_winter", "21.8 °C"}),
    [](const ::testing::TestParamInfo<Beispiel>& info) {
        return std::string(info.param.kurz) + "_" + info.param.sprache;
    });


// The reference CO2 plants at t0 -4 °C, 95 bar and a winter control of 21 °C, the single-stage and the two-stage,
// printed from the window at each size, before and after their year: the same page from each, read back from the PDF
// files, its every value where the page placed it, its design receiver at the design point's intermediate pressure and
// its winter receiver at the winter's, "p=29.45 bar a , t=..." before the year; every value at a pressure level at its
// level on the window at each size and on the page, as the window at 1920 pixels has it. The same for an R170 booster
// (t0 2 °C, upper stage 16 °C) whose economiser's intermediate pressure, 20.98 bar, lies under po, 25.07 bar, between
// the evaporation bracket and the 20 bar line: at 1024 and 1366 pixels and on paper its legend stands in the row under
// the -10 °C isotherm, a text line and a half or less below its level, where it had stood four lines off on a leader.
struct Referenzanlage {
    const char* sprache;
    const char* datei;
    const char* kurz;  // the name of the pictures and PDF files
    // A two-stage transcritical plant: its winter receiver before the year, its design receiver.
    const char* winter_sammler = nullptr;
    const char* sammler = nullptr;
};

void PrintTo(const Referenzanlage& r, std::ostream* os) { *os << r.datei << " " << r.sprache; }

class PageFromEveryWindowTest : public inputform_test::FormSession,
                                public ::testing::WithParamInterface<Referenzanlage> {
protected:
    PageFromEveryWindowTest() : FormSession(GetParam().sprache) {}
};

// Every value at a pressure level stands at its level: beside its line within a text line and a half, above or below
// it, or beyond another value of the level that stands there, as "tc=" above "pc="; without a leader line. A text line
// is the height of a line of text, of which the letters' box takes nine tenths.
void Jede_Hoehe_pruefen(const Dia_Beschriftung& b, const std::string& wo) {
    for (const Dia_Gesetzt& g : b.gesetzt) {
        if (g.bezug.art != Dia_Art::Druckniveau) continue;
        const double hoehe = g.bezug.strecke.y1(), zeile = g.buchstaben.height() / 0.9;
        const double oben = std::min(g.buchstaben.bottom(), hoehe), unten = std::max(g.buchstaben.top(), hoehe);
        double abseits = unten - oben;
        for (const Dia_Gesetzt& h : b.gesetzt)
            if (&h != &g && h.bezug.art == Dia_Art::Druckniveau && std::fabs(h.bezug.strecke.y1() - hoehe) < 0.5 &&
                h.buchstaben.left() < g.buchstaben.right() && h.buchstaben.right() > g.buchstaben.left() &&
                h.buchstaben.top() >= oben - 1 && h.buchstaben.bottom() <= unten + 1)
                abseits -= h.buchstaben.height();
        EXPECT_FALSE(g.fuehrung) << wo << ": \"" << g.text << "\" stands at the end of a leader line";
        EXPECT_LE(abseits, 1.5 * zeile) << wo << ": \"" << g.text << "\" stands " << abseits / zeile
                                        << " text lines off its level";
    }
}

// The pages printed from each window are one page: the same words at the same places, each value where the page
// placed it.
void Eine_Seite_pruefen(const std::vector<std::string>& pdfs, const Seite& seite) {
    const std::vector<testing_pdf::Wort> erste = testing_pdf::Woerter(pdfs.front());
    for (const std::string& gedruckt : pdfs) {
        Blatt_pruefen(gedruckt, seite);
        const std::vector<testing_pdf::Wort> woerter = testing_pdf::Woerter(gedruckt);
        ASSERT_EQ(woerter.size(), erste.size()) << gedruckt;
        for (std::size_t i = 0; i < woerter.size(); ++i) {
            EXPECT_EQ(woerter[i].text, erste[i].text) << gedruckt;
            EXPECT_NEAR(woerter[i].box.left(), erste[i].box.left(), 0.01) << gedruckt << ": " << erste[i].text;
            EXPECT_NEAR(woerter[i].box.top(), erste[i].box.top(), 0.01) << gedruckt << ": " << erste[i].text;
        }
    }
}

TEST_P(PageFromEveryWindowTest, TheDiagramPrintsOnePageFromEveryWindowSize) {
    const std::string datei = GetParam().datei;
    std::filesystem::copy_file(std::string(WENDRASOL_FIXTURES_DIR) + "/diagram/" + datei, daten / datei);
    Projekt_oeffnen(datei);
    QDir().mkpath(WENDRASOL_TEST_OUTPUT_DIR);
    std::string pdf;
    shell::druckDienste.Druck_Einst_zeig = [&]() -> std::int16_t {
        draw::ThePrinter().UsePdfFile(pdf);
        return 1;
    };
    std::string stand = "before_year";
    std::vector<std::string> pdfs;
    std::optional<Seite> seite;
    bei["logp_H"] = [&](ui::Form& f) {
        auto& w = dynamic_cast<logp_H&>(f);
        const std::string name = w.Zeichenziel().fluid->Name;
        const auto stamm = [&](int breite) {
            return std::string(WENDRASOL_TEST_OUTPUT_DIR) + "/chart_" + GetParam().kurz + "_" + GetParam().sprache +
                   "_" + stand + "_" + std::to_string(breite);
        };
        for (const auto& [breite, hoehe] : kFenster) {
            w.Move(0, 0, breite * 15, hoehe * 15);
            EXPECT_TRUE(w.Window()->grab().save(QString::fromStdString(stamm(breite) + ".png")));
            const std::string wo = stand + ", window " + std::to_string(breite);
            Jede_Hoehe_pruefen(Fenster_pruefen(w, name, wo), wo);
        }
        pdfs.clear();
        for (const auto& [breite, hoehe] : kFenster) {
            w.Move(0, 0, breite * 15, hoehe * 15);
            pdf = pdfs.emplace_back(stamm(breite) + ".pdf");
            testing_ui::ClickOn(w.Command3D2_l);
        }
        seite = Papier_pruefen(w, name);
        Jede_Hoehe_pruefen(seite->werte, stand + ", paper");
        testing_ui::ClickOn(w.Command3D1_l);
    };
    testing_ui::ClickOn(form.Command3D4_l);
    ASSERT_TRUE(seite);
    if (GetParam().winter_sammler) {
        const auto winter =
            std::find_if(seite->vorbild.gesetzt.begin(), seite->vorbild.gesetzt.end(),
                         [](const Dia_Gesetzt& g) { return g.text.starts_with(GetParam().winter_sammler); });
        ASSERT_NE(winter, seite->vorbild.gesetzt.end());
        EXPECT_FALSE(winter->fuehrung)
            << "the window the page follows has the winter intermediate pressure at its level";
    }
    // The design receiver at the design point's own intermediate pressure, in the window and on the page.
    if (GetParam().sammler) {
        EXPECT_TRUE(Gesetzt(seite->vorbild, GetParam().sammler));
        EXPECT_TRUE(Gesetzt(seite->werte, GetParam().sammler));
    }
    Eine_Seite_pruefen(pdfs, *seite);
    // After the year the winter pass is the year's lowest condensing pressure.
    Berechnen();
    stand = "after_year";
    seite.reset();
    testing_ui::ClickOn(form.Command3D4_l);
    ASSERT_TRUE(seite);
    Eine_Seite_pruefen(pdfs, *seite);
}

INSTANTIATE_TEST_SUITE_P(
    ReferencePlants, PageFromEveryWindowTest,
    ::testing::Values(Referenzanlage{"GER", "co2_transcritical_minus4_95bar.prj", "co2_minus4", "p=29.45 bar a , t=",
                                     "p=36.57 bar a , t=1.78 °C"},
                      Referenzanlage{"ENG", "co2_transcritical_minus4_95bar.prj", "co2_minus4", "p=29.45 bar a , t=",
                                     "p=36.57 bar a , t=1.78 °C"},
                      Referenzanlage{"GER", "co2_two_stage_minus4_95bar.prj", "co2_two_stage_minus4",
                                     "p=29.45 bar a , t=", "p=36.57 bar a , t=1.78 °C"},
                      Referenzanlage{"ENG", "co2_two_stage_minus4_95bar.prj", "co2_two_stage_minus4",
                                     "p=29.45 bar a , t=", "p=36.57 bar a , t=1.78 °C"},
                      Referenzanlage{"GER", "r170_booster_economiser.prj", "r170_booster_economiser"},
                      Referenzanlage{"ENG", "r170_booster_economiser.prj", "r170_booster_economiser"}),
    [](const ::testing::TestParamInfo<Referenzanlage>& info) {
        return std::string(info.param.kurz) + "_" + info.param.sprache;
    });

}  // namespace

}  // namespace diagram
