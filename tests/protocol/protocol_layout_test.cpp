// The protocol page: where each line class lands on paper and on screen, the page heads, the efficiency chart,
// and a printed protocol as a one-page PDF.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <tuple>

#include "protocol/forms/efficiency_chart.h"
#include "protocol/forms/page_head.h"
#include "platform/draw/recording_surface.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/msgbox.h"
#include "protocol/date_text.h"
#include "protocol/protocol_lines.h"
#include "protocol/protocol_writer.h"
#include "protocol_fixture.h"
#include "protocol/forms/protocol_layout.h"
#include "sample_page.h"
#include "temp_folder.h"

namespace protocol {

using shell::kparam;
using shell::texte;

namespace {

// A page of 1000 x 1000 units on a surface of as many pixels, or of other pixels: fractions of the page read as
// thousandths of its units.
struct Seite {
    draw::RecordingSurface flaeche;
    draw::Canvas c{flaeche};
    explicit Seite(double breite = 1000, double hoehe = 1000) : flaeche(breite, hoehe, 96) { c.Scale(0, 0, 1000, 1000); }

    // The texts drawn: "x,y text" with "B" for bold and the point size.
    std::vector<std::string> Texte() const {
        std::vector<std::string> t;
        for (const draw::DrawCall& d : flaeche.Calls()) {
            if (d.kind != draw::DrawCall::Text || d.text.empty()) continue;
            std::ostringstream s;
            s << std::lround(d.a.x()) << "," << std::lround(d.a.y()) << " " << d.text << (d.font.bold() ? " B" : "")
              << " " << d.font.pointSizeF();
            t.push_back(s.str());
        }
        return t;
    }
    // The lines drawn: "x1,y1-x2,y2 width".
    std::vector<std::string> Linien() const {
        std::vector<std::string> t;
        for (const draw::DrawCall& d : flaeche.Calls()) {
            if (d.kind != draw::DrawCall::Line) continue;
            std::ostringstream s;
            s << std::lround(d.a.x()) << "," << std::lround(d.a.y()) << "-" << std::lround(d.b.x()) << ","
              << std::lround(d.b.y()) << " " << d.width;
            t.push_back(s.str());
        }
        return t;
    }
};

const std::string kAcht(8, ' ');

const std::vector<std::string> kItems = {
    kAcht + std::string(157, '-'),  // a rule
    kAcht + "abc§$&  def",
    "\r\n",
    "",
    "abcd",
    kAcht + std::string(142, 'x'),  // 150 characters: nothing
    "     ",                        // an empty line
    kAcht + "&$$Kopfzz",
    kAcht + "abcde",
    "a&%!b&%!c&%!d&%!e&%!f&%!g",
    kAcht + "VDBild",
    kAcht + "RaumBild",
    kAcht + "§§§$%&",
    kAcht + "Ende!",
    kAcht + std::string(160, '='),  // a rule, whatever it holds
};

TEST(ProtocolLayout, LinesOnPaper) {
    Seite s;
    std::vector<double> diagramm;
    const Protokoll_Seiten seiten = Protokoll_Zeilen(s.c, kPapierSeite, 1000, 1000, kItems, [&](double& y) {
        diagramm.push_back(y);
        y += 0.12;
    }, 1);
    // Rule at the start height 0.155, two-column line 0.005 below it, then 0.0158 per line; the table row
    // takes 0.0118, the picture band 0.07, the room picture nothing but its font size.
    EXPECT_EQ(s.Texte(), (std::vector<std::string>{"90,160 abc 9", "550,160 def 9", "90,192 Kopfzz B 9",
                                                   "90,207 abcde 9", "85,223 a 8", "290,223 b 8", "380,223 c 8",
                                                   "520,223 d 8", "660,223 e 8", "800,223 f 8", "90,425 Ende! 9"}));
    ASSERT_EQ(diagramm.size(), 1u);
    EXPECT_NEAR(diagramm[0], 0.305, 1e-9);
    EXPECT_EQ(s.Linien(), (std::vector<std::string>{"60,155-960,155 1", "60,441-960,441 1"}));
    EXPECT_EQ(seiten.anzahl, 1);
    EXPECT_NEAR(seiten.erste_Linie, 0.155, 1e-9);
    EXPECT_NEAR(seiten.letzte_Linie, 0.4408, 1e-9);
}

TEST(ProtocolLayout, LinesOnScreen) {
    Seite s;
    double diagramm = 0;
    Protokoll_Zeilen(s.c, kBildschirmSeite, 1000, 1000, kItems, [&](double& y) { diagramm = y; }, 1);
    // Start 0.142, line step 0.014, table step 0.015; headings are not bold; the chart takes its height as on
    // paper, so that the lines after it stand below it.
    EXPECT_EQ(s.Texte(), (std::vector<std::string>{"90,147 abc 8", "550,147 def 8", "90,175 Kopfzz 8",
                                                   "90,189 abcde 8", "85,203 a 6", "290,203 b 6", "380,203 c 6",
                                                   "520,203 d 6", "660,203 e 6", "800,203 f 6", "90,408 Ende! 8"}));
    EXPECT_NEAR(diagramm, 0.288, 1e-9);
    EXPECT_EQ(s.Linien(), (std::vector<std::string>{"80,142-940,142 1", "80,422-940,422 1"}));
}

// A text is cut nowhere: a label whose line has no value runs on to the frame, and a text longer than its column
// goes on in the rows below, which the lines after it make room for.
TEST(ProtocolLayout, ATextLongerThanItsColumnGoesOnInTheRowsBelow) {
    const std::string pumpen = "Leistung Sekundärkreis Pumpen : 7.5 kW, Drehzahlregelung (FU), Propylenglykol 30 %";
    const std::string ort = "Gewerbekälte Lebensmittelhandel, Eschborn/GERMANY, Normalkühlung im Kühlhaus Nord";
    const std::string lang = "Zeile " + std::string(50, 'm') + " " + std::string(50, 'w');
    const std::vector<std::string> items = {kAcht + pumpen + "§$&", kAcht + "Anwendung :§$&" + ort, kAcht + lang,
                                            kAcht + "Ende!"};
    for (const Seiten_Masse* m : {&kPapierSeite, &kBildschirmSeite}) {
        SCOPED_TRACE(m->papier ? "paper" : "screen");
        Seite s(794, 1123);  // an A4 sheet at 96 dpi
        Protokoll_Zeilen(s.c, *m, 1000, 1000, items, [](double&) {}, 1);
        // The texts of each row (in line steps from the first), in the label and in the value column.
        std::map<long, std::string> links, rechts;
        for (const draw::DrawCall& d : s.flaeche.Calls()) {
            if (d.kind != draw::DrawCall::Text || d.text.empty()) continue;
            const double x = d.a.x() * 1000 / 794, y = d.a.y() * 1000 / 1123;
            const long reihe = std::lround((y / 1000 - m->start) / m->schritt);
            (x < 500 ? links : rechts)[reihe] += d.text + " ";
            EXPECT_EQ(d.text.find("…"), std::string::npos) << d.text;
            EXPECT_LE(x + s.c.TextWidth(d.text), 1000 * (m->linieBis - 0.01) + 0.5) << d.text;
        }
        // The pump line in one row, beyond the value column; the place over two rows in the value column; the long
        // line over the two rows it needs; "Ende!" in the row after.
        EXPECT_EQ(links[0], pumpen + " ");
        EXPECT_GT(s.c.TextWidth(pumpen), 1000 * (0.55 - 0.09));
        EXPECT_EQ(links[1], "Anwendung : ");
        EXPECT_EQ(rechts[1] + rechts[2], ort + " ");
        EXPECT_EQ(links[3] + links[4], lang + " ");
        EXPECT_EQ(links[5], "Ende! ");
    }
}

// The heights of a page's texts and rules, in thousandths of the page.
std::vector<long> Hoehen(const draw::RecordingSurface& flaeche) {
    std::vector<long> h;
    for (const draw::DrawCall& d : flaeche.Calls())
        if (d.kind == draw::DrawCall::Text || d.kind == draw::DrawCall::Line) h.push_back(std::lround(d.a.y()));
    return h;
}

TEST(ProtocolLayout, AProtocolLongerThanAPageGoesOnOnTheNextPageFramedByRules) {
    // A rule, 70 plain lines, the chart near the foot of the first page and a closing rule.
    std::vector<std::string> items = {kAcht + std::string(157, '-')};
    for (int i = 1; i <= 70; ++i) {
        items.push_back(kAcht + "Zeile " + std::to_string(i));
        if (i == 45) items.push_back(kAcht + "§§§$%&");
    }
    items.push_back(kAcht + std::string(157, '-'));
    for (const Seiten_Masse* m : {&kPapierSeite, &kBildschirmSeite}) {
        SCOPED_TRACE(m->papier ? "paper" : "screen");
        int zeilen = 0, diagramme = 0;
        std::vector<double> diagramm_oben;
        int anzahl = 0;
        for (int seite = 1; seite <= std::max(anzahl, 1); ++seite) {
            Seite s;
            const Protokoll_Seiten p = Protokoll_Zeilen(s.c, *m, 1000, 1000, items, [&](double& y) {
                ++diagramme;
                diagramm_oben.push_back(y);
            }, seite);
            anzahl = p.anzahl;
            for (const std::string& t : s.Texte()) zeilen += t.find(" Zeile ") != std::string::npos;
            // Nothing below the page's last line, and the page is framed: it opens and closes with a rule.
            for (long h : Hoehen(s.flaeche)) EXPECT_LE(h, std::lround(1000 * m->unten));
            const std::vector<std::string> l = s.Linien();
            ASSERT_GE(l.size(), 2u);
            EXPECT_NEAR(p.erste_Linie, m->start, 1e-9);
            EXPECT_EQ(std::stol(l.back().substr(l.back().find(',') + 1)), std::lround(1000 * p.letzte_Linie));
        }
        EXPECT_EQ(anzahl, 2);
        EXPECT_EQ(zeilen, 70);
        // The chart is drawn once, whole on one page.
        ASSERT_EQ(diagramme, 1);
        EXPECT_LE(diagramm_oben[0] + kDiagrammHoehe, m->unten);
    }
}

// A block between two rules ("Umsetzung :" and its line, the closing texts) that would end one line below the foot
// of a page goes to the next page whole: no page holds a lone line of it.
TEST(ProtocolLayout, ABlockThatDoesNotFitTheRestOfAPageGoesWholeToTheNext) {
    const std::string regel = kAcht + std::string(157, '-');
    for (const Seiten_Masse* m : {&kPapierSeite, &kBildschirmSeite}) {
        for (const int block : {2, 4}) {
            SCOPED_TRACE(std::string(m->papier ? "paper " : "screen ") + std::to_string(block));
            // As many lines before as leave room for all but the last line of the block.
            const double platz = m->unten - m->start - 2 * 0.005 - (block - 1) * m->schritt;
            const int vorher = static_cast<int>(platz / m->schritt);
            std::vector<std::string> items = {regel};
            for (int i = 1; i <= vorher; ++i) items.push_back(kAcht + "Zeile " + std::to_string(i));
            items.push_back(regel);
            for (int i = 1; i <= block; ++i) items.push_back(kAcht + "Block " + std::to_string(i));
            items.push_back(regel);
            std::vector<int> seiten_des_blocks;
            for (int seite = 1; seite <= 2; ++seite) {
                Seite s;
                EXPECT_EQ(Protokoll_Zeilen(s.c, *m, 1000, 1000, items, [](double&) {}, seite).anzahl, 2);
                for (const std::string& t : s.Texte())
                    if (t.find(" Block ") != std::string::npos) seiten_des_blocks.push_back(seite);
            }
            EXPECT_EQ(seiten_des_blocks, std::vector<int>(block, 2));
        }
    }
}

struct PageHeadTest : ::testing::Test {
    PageHeadTest() {
        Protokoll_Beispiel();
        texte.Projekt_Cap = "Projekt";
        texte.Beschreibung_Cap = "Beschreibung";
        texte.Benutzer_Cap = "Benutzer";
        texte.Datum_Cap = "Datum";
        texte.Seite_Cap = "Seite";
        kparam.Nutzer_Name = "Meier   ";
        protokoll.Kopf.Proj_Name = "Nord";
        protokoll.Kopf.Proj_Beschr = "Lager";
        protokoll.Kopf.Prot_Standort = "Standort";
        protokoll.Kopf.Prot_Strasse = "Straße§$&Hafenweg 3";
        protokoll.Kopf.Prot_Ort = "Ort§$&Hamburg";
    }
};

TEST_F(PageHeadTest, FullHeadsOnPaperAndOnScreen) {
    const std::string datum = "Datum : " + Datum_Text(0);
    Seite papier;
    Kopf_zeichnen(papier.c, protokoll.Kopf, true, 1000, 1000, "Titel", " 1", std::nullopt);
    EXPECT_EQ(papier.Texte(), (std::vector<std::string>{
                                  "41,5 Titel 8.25", "41,22 Projekt :  8.25", "261,22 Nord 8.25",
                                  "41,37 Beschreibung :  8.25", "261,37 Lager 8.25", "41,52 Standort 8.25",
                                  "41,67 Straße 8.25", "261,67 Hafenweg 3 8.25", "41,82 Ort 8.25",
                                  "261,82 Hamburg 8.25", "41,100 " + datum + " 8.25", "850,116 Seite :  1 8.25",
                                  "41,116 Anlage zum Förderprogramm für effiziente Kälte- und Klimaanlagen 8.25"}));
    EXPECT_EQ(papier.Linien(), (std::vector<std::string>{"40,5-940,5 1", "40,135-940,135 1", "40,96-940,96 1"}));

    Seite schirm;
    Kopf_zeichnen(schirm.c, protokoll.Kopf, false, 1000, 1000, "Titel", " 1", std::nullopt);
    const std::vector<std::string> t = schirm.Texte();
    ASSERT_EQ(t.size(), 13u);
    EXPECT_EQ(t[0], "10,5 Titel 8.25");
    EXPECT_EQ(t[2], "160,22 Nord 8.25");
    EXPECT_EQ(t[11], "770,116 Seite :  1 8.25");
    EXPECT_EQ(schirm.Linien(), (std::vector<std::string>{"0,0-940,0 1", "0,135-940,135 1", "0,96-940,96 1"}));
}

// A long description is cut before the logo's place only when a logo is shown there.
TEST_F(PageHeadTest, ALongDescriptionRunsToTheRightEdgeWithoutALogo) {
    protokoll.Kopf.Proj_Beschr = "Luftgekühlte R290-Anlage, 25 kW bei -6 °C, drei Hubkolbenverdichter, Warmwasser aus dem "
                            "Heißgas";
    const auto Beschreibung = [](const Seite& s) {
        for (const std::string& t : s.Texte())
            if (t.rfind("261,37 ", 0) == 0) return t.substr(7, t.size() - 7 - 5);
        return std::string();
    };
    Seite ohne;
    Kopf_zeichnen(ohne.c, protokoll.Kopf, true, 1000, 1000, "Titel", " 1", std::nullopt);
    EXPECT_EQ(Beschreibung(ohne), protokoll.Kopf.Proj_Beschr);
    Seite mit;
    Kopf_zeichnen(mit.c, protokoll.Kopf, true, 1000, 1000, "Titel", " 1", QRectF(650, 10, 290, 80));
    const std::string gekuerzt = Beschreibung(mit);
    EXPECT_EQ(gekuerzt.substr(gekuerzt.size() - 3), "…");
    EXPECT_LE(261 + mit.c.TextWidth(gekuerzt), 640);
}

// A text of the head as drawn, in thousandths of the page.
struct Kopftext {
    QRectF box;
    std::string text;
};

// The report lines of a head, each with the texts of its value column row by row; a line without the two-column
// marker has its text in the label column.
struct Kopfzeile {
    std::string label;
    std::vector<Kopftext> reihen;
    std::string Ganz() const {
        std::string t;
        for (const Kopftext& r : reihen) t += (t.empty() ? "" : " ") + r.text;
        return t;
    }
};

// Long texts in the head, beside logos of every shape, on paper (an A4 sheet's printable area at the printer's
// resolution) and on the screen page of a window 1024 and 1920 pixels wide. The project's name (176 characters),
// the street and the place show whole, in as many rows as they need; every row beside the logo ends before it, every
// row below it runs on towards the head's right edge: a row broken before a word would have reached past the room its
// row has. Only the description is cut. The rows stand a text line apart or more, and the head's lower rules, the
// date and the funding line move down by what the rows take beyond the usual five: the head answers that height.
TEST_F(PageHeadTest, EveryRowUsesTheWidthTheLogoLeavesFreeAndLongTextsTakeTheRowsTheyNeed) {
    protokoll.Kopf.Proj_Name = "Neubau Logistikzentrum Frischwaren Süd, Bauabschnitt 2: Tiefkühllager -24 °C mit "
                          "Kommissionierzone, Pluskühlräumen, Wärmerückgewinnung und Fernüberwachung samt Notstromaggregat";
    ASSERT_EQ(rt::Utf8ToAnsi(protokoll.Kopf.Proj_Name).size(), 176u);
    protokoll.Kopf.Proj_Beschr = "Zwei CO2-Verbundanlagen mit Parallelverdichtung, Ejektoren und adiabat gekühlten "
                            "Gaskühlern auf dem Dach";
    const std::string strasse = "Gewerbepark an der Autobahnausfahrt Frankfurt-Süd, Halle 7, Kühlhausstraße 117";
    const std::string ort = "60327 Frankfurt am Main-Gallus, Industriegebiet Nord-West";
    protokoll.Kopf.Prot_Strasse = "Straße :§$&" + strasse;
    protokoll.Kopf.Prot_Ort = "Ort :§$&" + ort;
    struct Flaeche {
        const char* name;
        bool druck;
        double breite, hoehe, dpi, punkte;
    };
    // The window's page is 1 / 1.6 of its drawing wide and 1 / 1.035 high; its font shrinks on a low window.
    const Flaeche flaechen[] = {{"paper", true, 4724, 6780, 600, 8},
                                {"screen 1024", false, 640, 715, 96, 5.3},
                                {"screen 1920", false, 1200, 1014, 96, 7}};
    // The logo's share of its place (from 0.65 W on paper, 0.55 W on screen, to 0.94 W, and from its top to 0.09 H).
    const std::optional<QSizeF> logos[] = {std::nullopt, QSizeF(1, 0.78), QSizeF(0.55, 1), QSizeF(0.44, 0.74),
                                           QSizeF(0.2, 1), QSizeF(1, 0.2)};
    for (const Flaeche& f : flaechen)
        for (const std::optional<QSizeF>& anteil : logos) {
            SCOPED_TRACE(std::string(f.name) + (anteil ? " logo " + std::to_string(anteil->width()) + " x " +
                                                             std::to_string(anteil->height())
                                                       : " without a logo"));
            draw::RecordingSurface flaeche(f.breite, f.hoehe, f.dpi);
            draw::Canvas c(flaeche);
            c.Scale(0, 0, 1000, 1000);
            c.SetFontName("Arial");
            c.SetFontSize(f.punkte);
            std::optional<QRectF> logo;
            const double links = f.druck ? 650 : 550, oben = f.druck ? 10 : 3;
            if (anteil) logo = QRectF(links, oben, (940 - links) * anteil->width(), (90 - oben) * anteil->height());
            const double zuwachs = Kopf_zeichnen(c, protokoll.Kopf, f.druck, 1000, 1000, "Titel", " 1", logo);

            const double spalte = f.druck ? 41 : 10, wert = spalte + (f.druck ? 220 : 150);
            const double zeile = c.TextHeight("Hg");
            std::vector<Kopfzeile> zeilen;
            std::vector<double> reihen, regeln;
            double datum = 0;
            for (const draw::DrawCall& d : flaeche.Calls()) {
                if (d.kind == draw::DrawCall::Line) regeln.push_back(d.a.y() * 1000 / f.hoehe);
                if (d.kind != draw::DrawCall::Text || d.text.empty()) continue;
                const QSizeF groesse = flaeche.MeasureText(d.text, d.font);
                const Kopftext t{QRectF(d.a.x() * 1000 / f.breite, d.a.y() * 1000 / f.hoehe,
                                        groesse.width() * 1000 / f.breite, groesse.height() * 1000 / f.hoehe),
                                 d.text};
                EXPECT_LE(t.box.right(), 940 + 0.5) << t.text;
                if (logo) {
                    EXPECT_FALSE(t.box.intersects(*logo)) << t.text << " on the logo";
                }
                if (d.text.rfind("Datum", 0) == 0) datum = t.box.top();
                if (t.box.top() < 20 || d.text.rfind("Datum", 0) == 0 || d.text.rfind("Seite", 0) == 0 ||
                    d.text.rfind("Anlage zum", 0) == 0)
                    continue;
                if (reihen.empty() || t.box.top() > reihen.back()) reihen.push_back(t.box.top());
                if (std::abs(t.box.left() - spalte) < 1) {
                    zeilen.push_back({d.text, {}});
                    if (d.text == "Standort") zeilen.back().reihen.push_back(t);
                } else {
                    ASSERT_FALSE(zeilen.empty());
                    EXPECT_NEAR(t.box.left(), wert, 1) << t.text;
                    zeilen.back().reihen.push_back(t);
                }
            }
            ASSERT_EQ(zeilen.size(), 5u);
            EXPECT_EQ(zeilen[0].Ganz(), protokoll.Kopf.Proj_Name);
            EXPECT_EQ(zeilen[3].Ganz(), strasse);
            EXPECT_EQ(zeilen[4].Ganz(), ort);
            ASSERT_EQ(zeilen[1].reihen.size(), 1u);
            const std::string beschreibung = zeilen[1].reihen[0].text;
            if (beschreibung != protokoll.Kopf.Proj_Beschr) {
                const QRectF& box = zeilen[1].reihen[0].box;
                const bool daneben = logo && box.top() < logo->bottom() + 3 && box.bottom() > logo->top() - 3;
                EXPECT_GT(box.left() + c.TextWidth(protokoll.Kopf.Proj_Beschr), daneben ? logo->left() - 10 : 940)
                    << "cut where it fits";
                const std::string anfang = beschreibung.substr(0, beschreibung.size() - std::string("…").size());
                EXPECT_EQ(protokoll.Kopf.Proj_Beschr.rfind(anfang, 0), 0u) << beschreibung;
            }
            // A row broken before a word: that word would have reached past its row's room, which is the logo's
            // left edge where the row stands beside the logo, else the head's right edge.
            for (const Kopfzeile& z : zeilen)
                for (std::size_t r = 0; r + 1 < z.reihen.size(); ++r) {
                    const QRectF& box = z.reihen[r].box;
                    const bool daneben = logo && box.top() < logo->bottom() + 3 && box.bottom() > logo->top() - 3;
                    const std::string naechstes = z.reihen[r + 1].text.substr(0, z.reihen[r + 1].text.find(' '));
                    const double bis = daneben ? logo->left() - 10 : 940;
                    EXPECT_GT(box.left() + c.TextWidth(z.reihen[r].text + " " + naechstes), bis)
                        << z.reihen[r].text << " | " << naechstes;
                }
            // The rows a text line apart; the head's lower part below the last row, moved down by the head's answer.
            for (std::size_t i = 1; i < reihen.size(); ++i) EXPECT_GE(reihen[i] - reihen[i - 1], zeile - 1e-9);
            EXPECT_NEAR(zuwachs * 1000, std::max(0.0, reihen.back() - 82), 1e-6);
            ASSERT_EQ(regeln.size(), 3u);
            EXPECT_NEAR(regeln[1], 135 + zuwachs * 1000, 1e-6);
            EXPECT_NEAR(regeln[2], 96 + zuwachs * 1000, 1e-6);
            EXPECT_GE(regeln[2] - reihen.back(), 96 - 82 - 1e-6) << "the rule as far below the last row as usual";
            EXPECT_NEAR(datum, 100 + zuwachs * 1000, 1e-6);
        }
}

// The short head's name goes on below itself in its half of the line, and the head answers the rows it added.
TEST_F(PageHeadTest, TheShortHeadGivesTheNameTheRowsItNeeds) {
    kparam.PrintHead_Mode = 1;
    protokoll.Kopf.Proj_Name = "Neubau Logistikzentrum Frischwaren Süd, Bauabschnitt 2: Tiefkühllager mit Kommissionierzone";
    Seite s(794, 1123);
    const double zuwachs = Kopf_zeichnen(s.c, protokoll.Kopf, true, 1000, 1000, "Titel", " 1", std::nullopt);
    std::string name;
    double unten = 0;
    for (const draw::DrawCall& d : s.flaeche.Calls()) {
        const double x = d.a.x() * 1000 / 794, y = d.a.y() * 1000 / 1123;
        if (d.kind != draw::DrawCall::Text || std::lround(x) != 100 || y < 139) continue;
        name += (name.empty() ? "" : " ") + d.text;
        EXPECT_LE(x + s.c.TextWidth(d.text), 490) << d.text;
        unten = y;
    }
    EXPECT_EQ(name, "Projekt  : " + protokoll.Kopf.Proj_Name);
    EXPECT_GT(zuwachs, 0);
    EXPECT_NEAR(zuwachs * 1000, unten - 140, 1e-6);
}

// The printed logo stays in its place right of the site lines, between the head's top rule (0.005 H) and the rule
// below the site lines (0.096 H), left of its right edge (0.94 W), and keeps its proportions: a large picture is
// made smaller, a small one keeps its natural size.
TEST_F(PageHeadTest, ThePrintedLogoFitsItsPlaceKeepingItsProportions) {
    for (const QSize pixel : {QSize(2600, 800), QSize(300, 1200), QSize(48, 32)}) {
        SCOPED_TRACE(pixel.width());
        draw::RecordingSurface flaeche{1000, 1000, 96};  // 1000 pixels at 96 dpi: 15000 twips
        draw::Canvas c{flaeche};
        c.Scale(0, 0, 1000, 1000);
        QImage bild(pixel, QImage::Format_RGB32);
        bild.fill(Qt::blue);
        Logo_drucken(c, draw::Picture(bild), 1000, 1000);
        ASSERT_EQ(flaeche.Calls().size(), 1u);
        const draw::DrawCall& d = flaeche.Calls()[0];
        const QRectF logo(d.a, d.size);
        EXPECT_GE(logo.left(), 650);
        EXPECT_LE(logo.right(), 940);
        EXPECT_GT(logo.top(), 5);
        EXPECT_LT(logo.bottom(), 96);
        EXPECT_NEAR(logo.width() / logo.height(), double(pixel.width()) / pixel.height(), 0.01);
        if (pixel.width() < 100) {
            EXPECT_NEAR(logo.width(), pixel.width(), 0.01) << "natural size";
        }
    }
}

TEST_F(PageHeadTest, ShortHeads) {
    kparam.PrintHead_Mode = 1;
    Seite papier;
    Kopf_zeichnen(papier.c, protokoll.Kopf, true, 1000, 1000, "Titel", " 1", std::nullopt);
    EXPECT_EQ(papier.Texte(), (std::vector<std::string>{"100,100 Titel B 8.25",
                                                        "100,120 Benutzer :  Meier  -  Seite :  1 8.25",
                                                        "100,140 Projekt  : Nord 8.25",
                                                        "500,140 Beschreibung : Lager 8.25"}));
    EXPECT_TRUE(papier.Linien().empty());
    EXPECT_FALSE(papier.c.FontBold());
    Seite schirm;
    Kopf_zeichnen(schirm.c, protokoll.Kopf, false, 1000, 1000, "Titel", " 1", std::nullopt);
    EXPECT_EQ(schirm.Texte(), (std::vector<std::string>{"100,110 Titel B 8.25",
                                                        "100,130 Benutzer :  Meier  -  Seite :  1 8.25"}));
}

TEST_F(PageHeadTest, ReportLineSplitsAtTheFirstMarker) {
    const struct {
        const char* zeile;
        std::vector<std::string> texte;
    } faelle[] = {{"a§$&b", {"10,20 a 8.25", "110,20 b 8.25"}},
                  {"§$&b§$&c", {"110,20 b§$&c 8.25"}},
                  {"ganz", {"10,20 ganz 8.25"}}};
    for (const auto& f : faelle) {
        Seite s;
        Druck_Zeile(s.c, 10, 20, f.zeile, 100, 1000);
        EXPECT_EQ(s.Texte(), f.texte) << f.zeile;
    }
}

// The x of the text centred on a place, from its left corner and width.
long Mitte(const Seite& s, const std::string& t) {
    for (const draw::DrawCall& d : s.flaeche.Calls())
        if (d.kind == draw::DrawCall::Text && d.text == t) return std::lround(d.a.x() + s.c.TextWidth(t) / 2);
    return -1;
}

// The x of a text's left and right ends.
std::pair<double, double> Enden(const Seite& s, const std::string& t) {
    for (const draw::DrawCall& d : s.flaeche.Calls())
        if (d.kind == draw::DrawCall::Text && d.text == t) return {d.a.x(), d.a.x() + s.c.TextWidth(t)};
    return {-1, -1};
}

TEST(EfficiencyChart, PaperPlacesTheAchievedValueByTheTicksItDraws) {
    const struct {
        double M, E;
        std::vector<std::string> ticks;
        long eff_x;
    } faelle[] = {
        {2, 3, {"4", "3", "2", "1"}, 367},     // narrow: by the tick 3
        {2, 2, {"4", "3", "2", "1"}, 633},     // E = M: at the MEPS marker
        {2, 3.99, {"4", "3", "2", "1"}, 103},  // just below 2 M: still narrow
        {2, 4, {"6", "4", "2", "1"}, 367},     // E = 2 M: wide, by the tick 2 M
        {2, 5, {"6", "4", "2", "1"}, 233},     // wide, half way between the ticks 6 and 4
        {2, 6, {"6", "4", "2", "1"}, 100},     // wide, at the tick 3 M
        {2, 7, {"6", "4", "2", "1"}, 80},      // beyond the highest tick: held at the bar's left end
        {2, 0.2, {"4", "3", "2", "1"}, 935},   // far below M/2: held at the bar's right end
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.E);
        plant::PlantResults k;
        k.Meps.MEPS_Wert = f.M;
        k.Meps.Eff_Wert = f.E;
        std::copy(f.ticks.begin(), f.ticks.end(), k.Meps.Ticks.begin());  // as the MEPS test forms them
        k.Eff_Kennzahl = "SEPR";
        Seite s;
        double y = 0.5;
        Diagramm_drucken(s.c, y, 1000, 1000, drawtest::SamplePicture(), k);
        EXPECT_NEAR(y, 0.62, 1e-12);
        // The bars on the span of the ticks, inside the frame (0.06 to 0.96), whatever the picture's own size.
        const auto bild = std::find_if(s.flaeche.Calls().begin(), s.flaeche.Calls().end(),
                                       [](const draw::DrawCall& d) { return d.kind == draw::DrawCall::Picture; });
        ASSERT_NE(bild, s.flaeche.Calls().end());
        EXPECT_EQ(QRectF(bild->a, bild->size).toRect(), QRect(70, 520, 875, 78));
        // The ticks are centred on 0.1, 0.367, 0.633 and 0.9 of the width, MEPS under the marker at 0.633; a tick the
        // achieved value's marker would pass through stands beside it, 0.006 of the width clear, on its own side.
        const long orte[] = {100, 367, 633, 900};
        for (int i = 0; i < 4; ++i) {
            const auto [links, rechts] = Enden(s, f.ticks[i]);
            const double breite = rechts - links;
            if (f.eff_x + 6 <= orte[i] - breite / 2 || f.eff_x - 6 >= orte[i] + breite / 2)
                EXPECT_NEAR(Mitte(s, f.ticks[i]), orte[i], 1) << f.ticks[i];
            else if (orte[i] >= f.eff_x)
                EXPECT_NEAR(links, f.eff_x + 6, 1) << f.ticks[i];
            else
                EXPECT_NEAR(rechts, f.eff_x - 6, 1) << f.ticks[i];
        }
        EXPECT_NEAR(Mitte(s, "MEPS"), 633, 1);
        const std::vector<std::string> l = s.Linien();
        ASSERT_EQ(l.size(), 2u);
        EXPECT_EQ(l[0], "633,565-633,596 12");
        // The marker begins below the achieved value written over it.
        EXPECT_EQ(l[1], std::to_string(f.eff_x) + ",544-" + std::to_string(f.eff_x) + ",596 12");
        // The achieved value and the method's name stand over the marker, inside the protocol's frame.
        EXPECT_NEAR(Mitte(s, "SEPR"), f.eff_x, 25);
        EXPECT_GE(Enden(s, "SEPR").first, 65);
        EXPECT_LE(Enden(s, "SEPR").second, 955);
        EXPECT_EQ(s.c.DrawWidth(), 2);
    }
    // Without a minimum efficiency only the picture and the MEPS caption are drawn: the MEPS test forms no numbers of
    // a scale.
    Seite s;
    double y = 0;
    Diagramm_drucken(s.c, y, 1000, 1000, drawtest::SamplePicture(), plant::PlantResults{});
    EXPECT_TRUE(s.Linien().empty());
    EXPECT_EQ(s.Texte().size(), 1u);
}

TEST(ProtocolPrintout, ALongProtocolGoesOnOnASecondPageAndEveryPageIsFramed) {
    testing_files::TempFolder folder;
    std::vector<std::string> meldungen;
    const rt::MsgBoxHandler vorher = rt::SetMsgBoxHandler([&](const rt::MsgBoxRequest& r) {
        meldungen.push_back(r.prompt);
        return rt::vbOK;
    });
    ProtokollEingaben kurz = Protokoll_Beispiel();
    ProtokollEingaben voll = kurz;
    Alle_Zeilen(voll);
    for (const auto& [name, eingaben, seiten] :
         {std::tuple{"protocol_printout.pdf", kurz, 1}, std::tuple{"protocol_printout_full.pdf", voll, 2}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Protokoll_schreib(eingaben, 0));
        // The layout of the paper pages: every line of the file on a page, none below the page's foot.
        const std::vector<std::string> items = Protokoll_Items("ergEN1.DAT");
        int gezeigt = 0;
        for (int seite = 1; seite <= seiten; ++seite) {
            Seite s;
            const Protokoll_Seiten p = Protokoll_Zeilen(s.c, kPapierSeite, 1000, 1000, items, [](double& y) { y += 0; }, seite);
            EXPECT_EQ(p.anzahl, seiten);
            gezeigt += static_cast<int>(s.Texte().size());
            for (long h : Hoehen(s.flaeche)) EXPECT_LE(h, 950);
        }
        int texte = 0;
        for (const std::string& item : items) {
            const Protokoll_Zeile z = Zeile_einordnen(item);
            if (z.art == Protokoll_Zeile::Text || z.art == Protokoll_Zeile::Zweispaltig)
                texte += !z.links.empty() + !z.rechts.empty();
        }
        EXPECT_EQ(gezeigt, texte);

        draw::Printer printer;
        const std::string pdf = drawtest::OutputPath(name);
        QFile::remove(QString::fromStdString(pdf));
        printer.UsePdfFile(pdf);
        printer.SetOrientation(draw::vbPRORLandscape);
        Protokoll_drucken(printer, "ergEN1.DAT", "Dovo Wendrasol",
                          draw::LoadPicture(std::string(WENDRASOL_DATA_DIR) + "/effbar.bmp"), eingaben.Ergebnis);
        EXPECT_EQ(drawtest::PdfPageCount(pdf), seiten);
        EXPECT_EQ(printer.Orientation(), draw::vbPRORPortrait);
        EXPECT_NE(drawtest::ReadFile(pdf).find("/MediaBox [0 0 595.000000 842.000000]"), std::string::npos);
    }
    rt::SetMsgBoxHandler(vorher);
    EXPECT_TRUE(meldungen.empty());
}

}  // namespace

}  // namespace protocol
