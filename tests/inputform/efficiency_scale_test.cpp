// A seasonal ratio beyond the ends of the efficiency scale, calculated on the input form as a user does: a propane
// air-conditioning plant whose SEER lies above three times its minimum (beyond the scale's left end) and a small
// propane rack whose SEPR lies below half its minimum (beyond its right end), in German and English. On the results
// panel, at 1024 and 1920 pixels, and on the printed protocol, read back from the PDF file: the method's name, the
// achieved value and the scale's numbers stand whole inside the panel and inside the protocol's frame, and the
// achieved value's marker passes clear of every number, there and in the protocol window. The pictures and PDF files
// stay under build/test-output.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "form_session.h"
#include "platform/draw/printer.h"
#include "platform/draw/printer_surface.h"
#include "platform/ui/twips.h"
#include "printed_page.h"
#include "sample_page.h"
#include "user_input.h"

namespace inputform_test {

namespace {

struct Anlage {
    const char* sprache;
    const char* datei;
    const char* kurz;  // the name of the pictures and PDF files
    bool ueber;        // the ratio lies beyond the scale's left end (above it), else beyond its right end
};

void PrintTo(const Anlage& a, std::ostream* os) { *os << a.datei << " " << a.sprache; }

// A box in the panel's twips: left, right.
struct Spanne {
    double links, rechts;
};

class EfficiencyScale : public FormSession, public ::testing::WithParamInterface<Anlage> {
protected:
    EfficiencyScale() : FormSession(GetParam().sprache) {}

    std::string Name(const std::string& was) const {
        return std::string("efficiency_scale_") + GetParam().kurz + "_" + GetParam().sprache + was;
    }

    // Where a label's text stands, in the twips of the control that holds the label: a centred text in the middle
    // of its box, any other at its box's left edge.
    static Spanne Text(const ui::Label& l) {
        const double breite = ui::PixelsToTwips(l.Widget()->fontMetrics().horizontalAdvance(
            QString::fromStdString(l.Caption())));
        const double links = l.Alignment() == ui::vbCenter ? l.Left() + (l.Width() - breite) / 2 : l.Left();
        return {links, links + breite};
    }

    // The marker at x, its pen 4 pixels wide, passes beside the number with a gap of two pixels at least.
    static void Abseits(double marke, const Spanne& z) {
        EXPECT_TRUE(marke < z.links - 60 || marke > z.rechts + 60)
            << "the marker at " << marke << " touches the number from " << z.links << " to " << z.rechts;
    }
};

TEST_P(EfficiencyScale, TheRatioItsNameAndTheScaleNumbersStandWholeAndClearOfTheMarker) {
    const std::string datei = std::string(WENDRASOL_FIXTURES_DIR) + "/efficiency_scale/" + GetParam().datei;
    std::filesystem::copy_file(datei, daten / GetParam().datei);
    Projekt_oeffnen(GetParam().datei);
    Zeigen(form.Rechbutt_l);
    Berechnen();
    ASSERT_TRUE(form.Rechnung.Meps.gezeigt);
    const double E = form.Rechnung.Meps.Eff_Wert, M = form.Rechnung.Meps.MEPS_Wert;
    // The plant lies beyond the scale's end it is made for.
    if (GetParam().ueber)
        EXPECT_GT(E, 3 * M);
    else
        EXPECT_LT(E, M / 2);

    // The results panel.
    for (const int breite : {1024, 1920}) {
        SCOPED_TRACE("panel at " + std::to_string(breite));
        form.Move(0, 0, breite * 15, 768 * 15);
        Zeigen(form.Picture3);
        form.Window()->grab().save(
            QString::fromStdString(drawtest::OutputPath(Name("_panel_" + std::to_string(breite) + ".png"))));
        const double W = form.Picture3.Width();
        // The method's name, on the panel above the scale.
        const Spanne name = Text(form.Label45);
        EXPECT_GE(name.links, 0) << form.Label45.Caption() << " hangs over the panel's left edge";
        EXPECT_LE(name.rechts, form.RechPN2.Width()) << form.Label45.Caption() << " hangs over its right edge";
        // The achieved value and the scale's numbers, inside the scale.
        const double marke = form.Line3.X1();
        const Spanne wert = Text(form.act_meps);
        EXPECT_GE(wert.links, 0);
        EXPECT_LE(wert.rechts, W);
        for (const ui::Label* zahl : {&form.MEPS_label_l, &form.MEPS_label_m, &form.MEPS_label, &form.MEPS_label_r}) {
            SCOPED_TRACE(zahl->Caption());
            const Spanne z = Text(*zahl);
            EXPECT_GE(z.links, 0);
            EXPECT_LE(z.rechts, W);
            Abseits(marke, z);
        }
    }

    // The printed protocol, and the scale in the protocol window's chart box.
    const std::string pdf = Protokoll_drucken(Name("_protocol"), [&](protocol::ErgebEdit& p) {
        for (const ui::Label* zahl : {&p.MEPS_label_l, &p.MEPS_label_m, &p.MEPS_label, &p.MEPS_label_r}) {
            SCOPED_TRACE("protocol window " + zahl->Caption());
            Abseits(p.Line3.X1(), Text(*zahl));
        }
    });
    const std::vector<testing_pdf::Wort> woerter = testing_pdf::Woerter(pdf);
    ASSERT_FALSE(woerter.empty());
    const QRectF seite = draw::PrintableArea(draw::ThePrinter().Device().pageLayout(), 72);
    // The protocol's frame: its side lines at 6 % and 96 % of the page's width.
    const double links = seite.left() + 0.06 * seite.width(), rechts = seite.left() + 0.96 * seite.width();
    const std::string methode = form.Rechnung.Eff_Kennzahl;
    const auto wort = [&](const std::string& text) {
        std::vector<QRectF> boxen;
        for (const testing_pdf::Wort& w : woerter)
            if (w.text == text) boxen.push_back(w.box);
        return boxen;
    };
    // The chart: the scale's numbers under the achieved value; its row lies below the verdict's lines.
    const std::vector<QRectF> namen = wort(methode);
    ASSERT_FALSE(namen.empty());
    const QRectF name = namen.back();
    EXPECT_GT(name.left(), links + 2) << methode << " on or left of the frame's line";
    EXPECT_LT(name.right(), rechts - 2) << methode << " on or right of the frame's line";
    std::vector<QRectF> zahlen;
    for (const std::string& t : form.Rechnung.Meps.Ticks)
        for (const QRectF& b : wort(t))
            if (b.top() > name.bottom()) zahlen.push_back(b);
    EXPECT_EQ(zahlen.size(), 4u);
    const std::vector<QRectF> werte = wort(form.Rechnung.Meps.act_meps);
    ASSERT_FALSE(werte.empty());
    const QRectF wert = werte.back();
    for (const QRectF& z : zahlen) {
        EXPECT_GT(z.left(), links + 2);
        EXPECT_LT(z.right(), rechts - 2);
    }
    EXPECT_GT(wert.left(), links + 2);
    EXPECT_LT(wert.right(), rechts - 2);
    // The marker of the achieved value: the dark column below its value, between the frame's lines, in the page's
    // picture.
    const int dpi = 150;
    const QImage bild = testing_pdf::Seitenbild(pdf, 1, dpi);
    ASSERT_FALSE(bild.isNull());
    const auto pixel = [&](double punkte) { return static_cast<int>(punkte * dpi / 72.0); };
    const int oben = pixel(wert.bottom() + 0.012 * seite.height()), unten = pixel(wert.bottom() + 0.04 * seite.height());
    int spalte = -1;
    for (int x = pixel(links + 2); x < pixel(rechts - 2) && spalte < 0; ++x) {
        int dunkel = 0;
        for (int y = oben; y < unten; ++y) dunkel += qGray(bild.pixel(x, y)) < 80;
        if (dunkel > 0.9 * (unten - oben)) spalte = x;
    }
    ASSERT_GE(spalte, 0) << "no marker under the achieved value";
    // The marker's column, and its pen's width beside it: clear of every number of the scale by a point at least.
    const double marke = spalte * 72.0 / dpi;
    for (const QRectF& z : zahlen)
        EXPECT_TRUE(marke < z.left() - 1 || marke > z.right() + 2.5)
            << "the marker at " << marke << " pt touches a number from " << z.left() << " to " << z.right();
    // Its top three points and more below the value it marks (the foot of the value's line, not of its digits).
    int spitze = oben;
    while (spitze > 0 && qGray(bild.pixel(spalte, spitze - 1)) < 80) --spitze;
    EXPECT_GT(spitze * 72.0 / dpi, wert.bottom() + 3) << "the marker touches the value it marks";
}

INSTANTIATE_TEST_SUITE_P(
    Plants, EfficiencyScale,
    ::testing::Values(Anlage{"GER", "propane_water_cooled_above_scale.prj", "above", true},
                      Anlage{"ENG", "propane_water_cooled_above_scale.prj", "above", true},
                      Anlage{"GER", "propane_rack_below_scale.prj", "below", false},
                      Anlage{"ENG", "propane_rack_below_scale.prj", "below", false}),
    [](const ::testing::TestParamInfo<Anlage>& info) {
        return std::string(info.param.kurz) + "_" + info.param.sprache;
    });


// The numbers of the scale, each formed once: the same texts on the results panel, in the protocol window and on the
// printed protocol: on the CO2 sample 1.5 M and M / 2 are cut to the hundredth everywhere, 5.65 and 1.88; on the
// propane sample made a freezer at -30 °C, M / 2 below 1 keeps its 0, 0.83.
struct Skala {
    const char* sprache;
    const char* datei;  // a sample of the data folder
    std::array<const char*, 4> zahlen;
    const char* t0 = nullptr;  // an evaporating temperature typed in, with the plant type of freezers (entry 4)
};

void PrintTo(const Skala& s, std::ostream* os) { *os << s.datei << " " << s.sprache; }

class ScaleNumbers : public FormSession, public ::testing::WithParamInterface<Skala> {
protected:
    ScaleNumbers() : FormSession(GetParam().sprache) {}
};

TEST_P(ScaleNumbers, ReadAlikeOnThePanelInTheProtocolWindowAndOnPaper) {
    Projekt_oeffnen(GetParam().datei);
    if (GetParam().t0) {
        Zeigen(form.Rechart_combo);
        testing_ui::Pick(form.Rechart_combo, form.Rechart_combo.List(3));
        Zeigen(form.t0);
        testing_ui::TypeAndEnter(form.t0, GetParam().t0);
    }
    Zeigen(form.Rechbutt_l);
    Berechnen();
    ASSERT_TRUE(form.Rechnung.Meps.gezeigt);
    const std::array<std::string, 4> soll = {GetParam().zahlen[0], GetParam().zahlen[1], GetParam().zahlen[2],
                                             GetParam().zahlen[3]};
    const auto texte = [](const ui::Label& l, const ui::Label& m, const ui::Label& mitte, const ui::Label& r) {
        return std::array<std::string, 4>{l.Caption(), m.Caption(), mitte.Caption(), r.Caption()};
    };
    EXPECT_EQ(texte(form.MEPS_label_l, form.MEPS_label_m, form.MEPS_label, form.MEPS_label_r), soll) << "panel";
    std::array<std::string, 4> fenster;
    const std::string name = std::string("scale_numbers_") + (GetParam().t0 ? "freezer_" : "co2_") + GetParam().sprache;
    const std::string pdf = Protokoll_drucken(name, [&](protocol::ErgebEdit& p) {
        fenster = texte(p.MEPS_label_l, p.MEPS_label_m, p.MEPS_label, p.MEPS_label_r);
    });
    EXPECT_EQ(fenster, soll) << "protocol window";
    // On paper: the row of the scale's numbers, the row of the last M printed (below the line "MEPS : M").
    const std::vector<testing_pdf::Wort> woerter = testing_pdf::Woerter(pdf);
    const auto M = std::find_if(woerter.rbegin(), woerter.rend(), [&](const auto& w) { return w.text == soll[2]; });
    ASSERT_NE(M, woerter.rend());
    std::vector<testing_pdf::Wort> reihe;
    for (const testing_pdf::Wort& w : woerter)
        if (std::fabs(w.box.center().y() - M->box.center().y()) < 2) reihe.push_back(w);
    std::sort(reihe.begin(), reihe.end(), [](const auto& a, const auto& b) { return a.box.left() < b.box.left(); });
    std::vector<std::string> gedruckt;
    for (const testing_pdf::Wort& w : reihe) gedruckt.push_back(w.text);
    EXPECT_EQ(gedruckt, std::vector<std::string>(soll.begin(), soll.end())) << "paper";
}

INSTANTIATE_TEST_SUITE_P(
    Plants, ScaleNumbers,
    ::testing::Values(
        Skala{"GER", "Beispiel CO2 transkritisch Parallelverdichtung.prj", {"7.54", "5.65", "3.77", "1.88"}},
        Skala{"ENG", "Sample CO2 transcritical parallel compression.prj", {"7.54", "5.65", "3.77", "1.88"}},
        Skala{"GER", "Beispiel Propan Gewerbekaelte.prj", {"3.32", "2.49", "1.66", "0.83"}, "-30"},
        Skala{"ENG", "Sample propane commercial refrigeration.prj", {"3.32", "2.49", "1.66", "0.83"}, "-30"}),
    [](const ::testing::TestParamInfo<Skala>& info) {
        return std::string(info.param.t0 ? "freezer_" : "co2_") + info.param.sprache;
    });

}  // namespace
}  // namespace inputform_test
