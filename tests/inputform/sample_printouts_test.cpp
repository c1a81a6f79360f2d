// The three sample plants, in German and in English, shown and printed as an applicant does it, with a long project
// name (176 characters), a long street and place and the firm's logo.
// - On paper (the PDF files read back as words and picture): the page head of the protocol, of the diagram and of
//   the year and a month chart shows the name, the street and the place whole, keeps every word off the logo and
//   within its right edge, runs on past the logo's left edge in a row below the logo, and leaves a clear band
//   before the page's body; each tick of the charts' temperature scale ends 0.5 mm or more before its number.
// - In the windows, 1024 and 1920 pixels wide: the protocol's screen head puts no text under the logo box and its
//   rules above the body's; each tick of the results viewer's temperature scale ends before its number.
// The files and pictures stay under build/test-output for a look.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "climate/forms/annual_course_dialog.h"
#include "diagram/forms/logph_window.h"
#include "form_session.h"
#include "inputform/projektdaten.h"
#include "platform/draw/printer_dialog.h"
#include "platform/runtime/text_functions.h"
#include "platform/ui/application.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "printed_page.h"
#include "program_start.h"
#include "project/forms/project_dialog.h"
#include "protocol/forms/print_settings_form.h"
#include "protocol/forms/protocol_window.h"
#include "protocol/protocol_inputs.h"
#include "real_click.h"
#include "results/forms/results_window.h"
#include "sample_page.h"
#include "shell/forms/start_form.h"
#include "shell/language_texts.h"
#include "temp_folder.h"
#include "user_input.h"

namespace inputform_test {

namespace {

using testing_pdf::Wort;
using testing_ui::ClickOn;

const std::string kName = "Neubau Logistikzentrum Frischwaren Süd, Bauabschnitt 2: Tiefkühllager -24 °C mit "
                          "Kommissionierzone, Pluskühlräumen, Wärmerückgewinnung und Fernüberwachung samt "
                          "Notstromaggregat";
const std::string kStrasse = "Gewerbepark an der Autobahnausfahrt Frankfurt-Süd, Halle 7, Kühlhausstraße 117";
const std::string kOrt = "60327 Frankfurt am Main-Gallus, Industriegebiet Nord-West";

// The logo's green, which nothing else on a page has.
bool Logofarbe(QColor p) { return p.green() > 100 && p.red() < 90 && p.blue() < 90; }
bool Tinte(QColor p) { return p.lightness() < 110; }

// The rows of a picture that a dark line crosses for at least `laenge` pixels, from the top down; a line a few
// pixels thick counts once.
std::vector<int> Lange_Linien(const QImage& bild, double laenge) {
    std::vector<int> linien;
    for (int y = 0; y < bild.height(); ++y) {
        int lauf = 0, laengster = 0;
        for (int x = 0; x < bild.width(); ++x) {
            lauf = Tinte(bild.pixelColor(x, y)) ? lauf + 1 : 0;
            laengster = std::max(laengster, lauf);
        }
        if (laengster >= laenge && (linien.empty() || y > linien.back() + 3)) linien.push_back(y);
    }
    return linien;
}

// The words joined with single blanks row by row, from the top down and each row from the left.
std::string Zeilenweise(std::vector<Wort> woerter) {
    std::stable_sort(woerter.begin(), woerter.end(), [](const Wort& a, const Wort& b) { return a.box.top() < b.box.top(); });
    std::vector<std::vector<Wort>> zeilen;
    for (const Wort& w : woerter) {
        if (zeilen.empty() || w.box.top() > zeilen.back().front().box.top() + 2) zeilen.emplace_back();
        zeilen.back().push_back(w);
    }
    std::string t;
    for (std::vector<Wort>& zeile : zeilen) {
        std::stable_sort(zeile.begin(), zeile.end(), [](const Wort& a, const Wort& b) { return a.box.left() < b.box.left(); });
        for (const Wort& w : zeile) t += (t.empty() ? "" : " ") + w.text;
    }
    return t;
}

// The label of a report line, before its two-column marker.
std::string Label(const std::string& zeile) { return rt::RTrim(zeile.substr(0, zeile.find("§$&"))); }

// A printed page's head: the name, the street and the place whole, each after its label; no word on the logo or
// beyond the head's right edge (0.94 of the printable width); a row below the logo running on past the logo's left
// edge; and below the head's last rule a clear band before the page's body.
void Kopf_auf_Papier_pruefen(const std::string& pdf) {
    SCOPED_TRACE(pdf);
    constexpr int dpi = 150;
    const QImage bild = testing_pdf::Seitenbild(pdf, 1, dpi);
    ASSERT_FALSE(bild.isNull());
    const auto pt = [](double pixel) { return testing_pdf::Punkte(pixel, dpi); };
    // The head's rules run across 0.9 of the printable width, further than any line of a page's body: the page's
    // first three such lines.
    const std::vector<int> regeln = Lange_Linien(bild, 0.83 * bild.width());
    ASSERT_GE(regeln.size(), 3u);
    const double kopf_unten = pt(regeln[2]);
    QRect logo_px;
    for (int y = 0; y < regeln[2]; ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (Logofarbe(bild.pixelColor(x, y))) logo_px |= QRect(x, y, 1, 1);
    ASSERT_FALSE(logo_px.isEmpty()) << "the logo is printed";
    const QRectF logo(pt(logo_px.left()), pt(logo_px.top()), pt(logo_px.width()), pt(logo_px.height()));

    std::vector<Wort> kopf;
    for (const Wort& w : testing_pdf::Woerter(pdf))
        if (w.box.bottom() < kopf_unten) kopf.push_back(w);
    const std::string text = Zeilenweise(kopf);
    const shell::Caption_Texte& t = shell::texte;
    EXPECT_NE(text.find(t.Projekt_Cap + " : " + kName + " " + t.Beschreibung_Cap), std::string::npos) << text;
    EXPECT_NE(text.find(Label(protocol::protokoll.Kopf.Prot_Strasse) + " " + kStrasse + " " +
                        Label(protocol::protokoll.Kopf.Prot_Ort) + " " + kOrt),
              std::string::npos)
        << text;
    // The printable area keeps 5 mm (14.17 points) from each edge of the sheet.
    const double rand = 14.17, rechts = rand + 0.94 * (pt(bild.width()) - 2 * rand);
    bool unter_dem_logo_weiter = false;
    for (const Wort& w : kopf) {
        EXPECT_FALSE(w.box.intersects(logo)) << w.text << " on the logo";
        EXPECT_LT(w.box.right(), rechts + 0.5) << w.text;
        if (w.box.top() > logo.bottom() && w.box.right() > logo.left()) unter_dem_logo_weiter = true;
    }
    EXPECT_TRUE(unter_dem_logo_weiter) << "no row below the logo runs on past its left edge";
    // Nothing within 4 mm below the head's last rule.
    for (int y = regeln[2] + 3; y < regeln[2] + 4 / 25.4 * dpi; ++y)
        for (int x = 0; x < bild.width(); ++x)
            ASSERT_FALSE(Tinte(bild.pixelColor(x, y))) << "ink " << y - regeln[2] << " px below the head, x " << x;
}

// The screen head of the protocol window: no text under the logo box, and the head's three rules (0.94 of the page
// wide) the page's first long lines, the body's (0.86) below them.
void Kopf_im_Fenster_pruefen(protocol::ErgebEdit& p) {
    const QImage bild = p.Canvas().Image();
    const double seite = bild.width() / 1.6;  // the page's width: the drawing spans -0.1 to 1.5 of it
    const QRect logo(ui::TwipsToPixels(p.Picture1.Left()), ui::TwipsToPixels(p.Picture1.Top()),
                     ui::TwipsToPixels(p.Picture1.Width()), ui::TwipsToPixels(p.Picture1.Height()));
    ASSERT_TRUE(p.Picture1.Visible());
    for (int y = logo.top(); y <= logo.bottom(); ++y)
        for (int x = logo.left(); x <= logo.right(); ++x)
            ASSERT_FALSE(Tinte(bild.pixelColor(x, y))) << "text under the logo at " << x << ", " << y;
    const std::vector<int> kopf = Lange_Linien(bild, 0.9 * seite), alle = Lange_Linien(bild, 0.8 * seite);
    ASSERT_GE(kopf.size(), 3u);
    ASSERT_GE(alle.size(), 4u);
    EXPECT_EQ(std::vector<int>(alle.begin(), alle.begin() + 3), std::vector<int>(kopf.begin(), kopf.begin() + 3))
        << "a line of the body in the head";
}

// A scale's tick and its number, as found in a picture.
struct Tick {
    int y, ende, zahl;  // the tick's row, its last column, the first column of its number (-1: none found)
};

// The ticks of the right axis, which runs down the picture at about `achse`: rows along the axis where ink reaches
// across it to both sides; from the tick's end to the right, its number.
std::vector<Tick> Ticks_rechts(const QImage& bild, int achse, int laenge) {
    const auto tinte = [&](int x, int y) { return Tinte(bild.pixelColor(x, y)); };
    // The axis: the column near `achse` with the longest run of ink, and that run.
    int spalte = achse, oben = 0, unten = -1;
    for (int x = achse - 6; x <= achse + 6; ++x)
        for (int y = 0, anfang = 0; y <= bild.height(); ++y) {
            if (y < bild.height() && tinte(x, y)) continue;
            if (y - anfang > unten - oben) {
                spalte = x;
                oben = anfang;
                unten = y - 1;
            }
            anfang = y + 1;
        }
    std::vector<Tick> ticks;
    const int halb = std::max(2, laenge * 2 / 5);
    for (int y = oben; y <= unten; ++y) {
        if (!tinte(spalte - halb, y) || !tinte(spalte + halb, y)) continue;
        if (!ticks.empty() && y <= ticks.back().y + 3) continue;
        // The middle row of the tick's pen.
        int fuss = y;
        while (fuss + 1 < bild.height() && tinte(spalte + halb, fuss + 1)) ++fuss;
        const int mitte = (y + fuss) / 2;
        int ende = spalte + halb;
        while (ende + 1 < bild.width() && tinte(ende + 1, mitte)) ++ende;
        int zahl = -1;
        for (int x = ende + 1; x < std::min(bild.width(), ende + 6 * laenge) && zahl < 0; ++x)
            for (int r = y - 1; r <= fuss + 1; ++r)
                if (tinte(x, r)) zahl = x;
        ticks.push_back({mitte, ende, zahl});
    }
    return ticks;
}

// The temperature scale's ticks of a chart: each ends before its number with a gap of `abstand` pixels or more.
void Ticks_pruefen(const QImage& bild, int achse, int laenge, int abstand) {
    const std::vector<Tick> ticks = Ticks_rechts(bild, achse, laenge);
    EXPECT_GE(ticks.size(), 9u) << "the temperature scale's ticks";
    for (const Tick& t : ticks) {
        ASSERT_GE(t.zahl, 0) << "the tick at " << t.y << " without its number";
        EXPECT_GE(t.zahl - t.ende - 1, abstand) << "the tick at " << t.y << " runs into its number";
    }
}

struct Probe {
    const char* sprache;
    const char* projekt;
};

class SamplePrintoutsTest : public ::testing::TestWithParam<Probe> {
protected:
    // The name of an output file of this sample.
    std::string Ausgabe(const std::string& was) const {
        std::string stamm = GetParam().projekt;
        stamm = stamm.substr(0, stamm.find(' ', stamm.find(' ') + 1));
        std::replace(stamm.begin(), stamm.end(), ' ', '_');
        return drawtest::OutputPath("sample_" + stamm + "_" + GetParam().sprache + "_" + was);
    }
    std::string Pdf(const std::string& was) const {
        const std::string pfad = Ausgabe(was + ".pdf");
        QFile::remove(QString::fromStdString(pfad));
        return pfad;
    }
};

TEST_P(SamplePrintoutsTest, HeadsAndTemperatureScalesOnWindowAndPaper) {
    testing_files::TempDataFolder daten;
    std::string einstellungen = testing_files::ReadBytes(daten / "kparam.dat");
    einstellungen.replace(einstellungen.find("\"GER\""), 5, std::string("\"") + GetParam().sprache + "\"");
    testing_files::WriteBytes(daten / "kparam.dat", einstellungen);
    testing_program::Neu_beginnen(GetParam().sprache);
    // The firm's logo, 260 x 80 pixels as the dialog recommends, in a green no other part of a page has.
    QImage logo(260, 80, QImage::Format_RGB32);
    logo.fill(QColor(0, 150, 0));
    QPainter maler(&logo);
    maler.setPen(Qt::white);
    maler.setFont(QFont("Liberation Sans", 20, QFont::Bold));
    maler.drawText(logo.rect(), Qt::AlignCenter, "Kältebau Nord");
    maler.end();
    ASSERT_TRUE(logo.save(QString::fromStdString(daten / "Firmenlogo.png")));
    inputform::Eingabeform_anmelden();

    const std::string protokoll = Pdf("protocol"), diagramm = Pdf("diagram"), jahr = Pdf("year_chart"),
                      monat = Pdf("month_chart");
    std::string drucken_in, laden;  // the PDF file the printer dialog chooses next; the file the project dialog opens
    std::vector<std::string> meldungen;
    std::map<std::string, std::function<void(ui::Form&)>> bei;
    const ui::ModalHook vorher = ui::SetModalHook([&](const ui::ModalEvent& e) -> int {
        if (e.message) {
            meldungen.push_back(e.message->prompt);
            return rt::vbNo;
        }
        if (e.dialog) {
            e.dialog->printerChoice->pdfFile = drucken_in;
            return rt::vbOK;
        }
        if (const auto handler = bei.find(e.form->Name()); handler != bei.end()) handler->second(*e.form);
        if (e.form->Loaded()) e.form->Unload();
        return 0;
    });
    const std::pair<int, int> groessen[] = {{1024, 768}, {1920, 1080}};
    bei["JahresGang"] = [](ui::Form& f) { ClickOn(static_cast<climate::JahresGang&>(f).OKbutt_l); };
    bei["ProjLaden"] = [&](ui::Form& f) { testing_ui::TypeAndEnter(static_cast<project::ProjLaden&>(f).ProNam, laden); };
    // The logo is chosen in the first print settings.
    bool logo_gewaehlt = false;
    bei["DruckEInstell"] = [&](ui::Form& f) {
        auto& d = static_cast<protocol::DruckEInstell&>(f);
        if (!logo_gewaehlt) {
            laden = "Firmenlogo.png";
            ClickOn(d.Command1);
            logo_gewaehlt = true;
        }
        ClickOn(d.Okbutt_l);
    };
    bei["ErgebEdit"] = [&](ui::Form& f) {
        auto& p = static_cast<protocol::ErgebEdit&>(f);
        drucken_in = protokoll;
        ClickOn(p.Command3D2_l);
        for (const auto& [breite, hoehe] : groessen) {
            SCOPED_TRACE("protocol window " + std::to_string(breite));
            p.Move(0, 0, breite * 15, hoehe * 15);
            p.Window()->grab().save(QString::fromStdString(Ausgabe("protocol_" + std::to_string(breite) + ".png")));
            Kopf_im_Fenster_pruefen(p);
        }
        ClickOn(p.Command3D1_l);
    };
    bei["logp_H"] = [&](ui::Form& f) {
        auto& l = static_cast<diagram::logp_H&>(f);
        drucken_in = diagramm;
        ClickOn(l.Command3D2_l);
        ClickOn(l.Command3D1_l);
    };
    bei["SUN"] = [&](ui::Form& f) {
        auto& s = static_cast<results::SUN&>(f);
        for (const std::string& periode : {std::string(), shell::texte.Monat_Txt(7)}) {
            if (!periode.empty()) testing_ui::Pick(s.Combo1, periode);
            for (const auto& [breite, hoehe] : groessen) {
                SCOPED_TRACE("results window " + std::to_string(breite) + " " + periode);
                s.Move(0, 0, breite * 15, hoehe * 15);
                s.Window()->grab().save(QString::fromStdString(
                    Ausgabe((periode.empty() ? "year_" : "month_") + std::to_string(breite) + ".png")));
                // The right axis stands at 10300 of the drawing's 10800 units, its ticks 100 units long.
                const QImage bild = s.Canvas().Image();
                Ticks_pruefen(bild, bild.width() * 10300 / 10800, bild.width() * 100 / 10800, 2);
            }
            drucken_in = periode.empty() ? jahr : monat;
            ClickOn(s.Printbutt_l);
        }
        ClickOn(s.OKbutt_l);
    };
    bool gearbeitet = false;
    bei["Projektdaten"] = [&](ui::Form& f) {
        auto& form = static_cast<inputform::Projektdaten&>(f);
        gearbeitet = true;
        form.Move(0, 0, 1280 * 15, 1000 * 15);
        laden = GetParam().projekt;
        form.ProjLad.Action()->trigger();
        for (const auto& [feld, text] : {std::pair{&form.ProjektNam, kName}, std::pair{&form.Str_Hnr, kStrasse},
                                         std::pair{&form.PLZ_ort, kOrt}}) {
            Ins_Bild(form, *feld);
            testing_ui::TypeInto(*feld, text);
        }
        Ins_Bild(form, form.Rechbutt_l);
        ClickOn(form.Rechbutt_l);
        ASSERT_TRUE(form.RechPN2.Visible()) << "calculated";
        for (ui::Control* knopf : std::initializer_list<ui::Control*>{&form.Printbutt_l, &form.Command3D4_l,
                                                                       &form.DiaG_l}) {
            Ins_Bild(form, *knopf);
            ClickOn(*knopf);
        }
        ClickOn(form.Abbrechen_l);
    };
    shell::StartForm().Get();
    ui::SetModalHook(vorher);
    ui::ResetEnd();
    if (shell::StartForm().Loaded()) shell::StartForm()->Unload();
    ASSERT_TRUE(gearbeitet);
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();

    for (const std::string& pdf : {protokoll, diagramm, jahr, monat}) Kopf_auf_Papier_pruefen(pdf);
    // On paper the right axis stands at 10300 of the page's -1000 to 11000 chart units, its ticks 100 units long:
    // a gap of 0.5 mm or more.
    constexpr int dpi = 300;
    for (const std::string& pdf : {jahr, monat}) {
        SCOPED_TRACE(pdf);
        const QImage bild = testing_pdf::Seitenbild(pdf, 1, dpi);
        ASSERT_FALSE(bild.isNull());
        const double rand = 5 / 25.4 * dpi, breite = bild.width() - 2 * rand;
        Ticks_pruefen(bild, int(rand + breite * 11300 / 12000), int(breite * 100 / 12000), int(0.5 / 25.4 * dpi));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Samples, SamplePrintoutsTest,
    ::testing::Values(Probe{"GER", "Beispiel Propan Gewerbekaelte.prj"},
                      Probe{"GER", "Beispiel Ammoniak Sole Prozesskaelte.prj"},
                      Probe{"GER", "Beispiel CO2 transkritisch Parallelverdichtung.prj"},
                      Probe{"ENG", "Sample propane commercial refrigeration.prj"},
                      Probe{"ENG", "Sample ammonia brine process cooling.prj"},
                      Probe{"ENG", "Sample CO2 transcritical parallel compression.prj"}),
    [](const ::testing::TestParamInfo<Probe>& info) {
        std::string name = std::string(info.param.sprache) + "_" + info.param.projekt;
        name = name.substr(0, name.find('.'));
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

}  // namespace
}  // namespace inputform_test
