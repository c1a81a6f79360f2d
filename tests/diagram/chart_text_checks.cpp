#include "chart_text_checks.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <algorithm>
#include <cmath>
#include <optional>

#include "line_through.h"
#include "platform/runtime/number_text.h"
#include "shell/language_texts.h"

namespace diagram {

namespace {

using draw::DrawCall;

double Abstand(QPointF p, const QLineF& l) {
    const QPointF d = l.p2() - l.p1();
    const double q = QPointF::dotProduct(d, d);
    const double t = q > 0 ? std::clamp(QPointF::dotProduct(p - l.p1(), d) / q, 0.0, 1.0) : 0.0;
    return QLineF(p, l.p1() + t * d).length();
}

double Abstand(const QRectF& box, QPointF p) {
    const double dx = std::max({box.left() - p.x(), 0.0, p.x() - box.right()});
    const double dy = std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()});
    return std::hypot(dx, dy);
}

double Abstand(const QRectF& box, const QLineF& l) {
    if (testing_draw::LineThrough(l.p1(), l.p2(), box)) return 0;
    double d = std::min(Abstand(box, l.p1()), Abstand(box, l.p2()));
    for (const QPointF& e : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
        d = std::min(d, Abstand(e, l));
    return d;
}

// The metrics of a drawn text's font at the output's resolution.
QFontMetricsF Metrik(const DrawCall& t, double dpi) {
    QImage geraet(1, 1, QImage::Format_RGB32);
    const int punkte = static_cast<int>(std::lround(dpi / 0.0254));
    geraet.setDotsPerMeterX(punkte);
    geraet.setDotsPerMeterY(punkte);
    return QFontMetricsF(t.font, &geraet);
}

// The letters of a drawn text: the tight box of their shapes, from the tallest ascender to the lowest descender.
QRectF Buchstaben(const DrawCall& t, double dpi) {
    const QFontMetricsF m = Metrik(t, dpi);
    return m.tightBoundingRect(QString::fromStdString(t.text)).translated(t.a.x(), t.a.y() + m.ascent());
}

bool Beginnt(const std::string& text, const std::string& anfang) { return text.rfind(anfang, 0) == 0; }

// The number written after `nach` in a value's text ("pc=13.69 bar a/198.6 psi" gives 13.69 after "=").
double Zahl_nach(const std::string& text, const std::string& nach) {
    std::string rest = text.substr(text.find(nach) + nach.size());
    return rt::Val_Komma(rest);
}

struct Text {
    const DrawCall* t;
    QRectF box;  // its letters, in pixels
};

// A value as placed and as drawn.
struct Wert {
    const Dia_Gesetzt* g;
    Text gezeichnet;
    int durchgang;  // 1 in the design pass's black, 2 in the winter pass's colour
};

class Pruefung {
public:
    Pruefung(const Aufgezeichnet& a, const Dia_Beschriftung& b, const std::string& name, bool papier)
        : a_(a), b_(b), papier_(papier), zeilen_(Dia_Zeilen_lesen(*refrigerant::Fluid_von(name))),
          s_(Dia_Skala_finden(zeilen_, refrigerant::Fluid_von(name)->Fakten.Diagramm)) {
        einheit_ = Punkt(QPointF(0, 1)).y() - Punkt(QPointF(0, 0)).y();
        for (const DrawCall& t : a.flaeche.Calls())
            if (t.kind == DrawCall::Text && t.text.find_first_not_of(' ') != std::string::npos)
                texte_.push_back({&t, Buchstaben(t, a.flaeche.DpiX())});
        Werte_finden();
    }

    // No line runs through a text's letters, no circle and no other text stands on them, and no white ground hides
    // what lies beneath a text.
    void Nichts_durchgestrichen() const {
        for (const DrawCall& l : a_.flaeche.Calls())
            EXPECT_FALSE(l.kind == DrawCall::Box && l.fill == QColor(Qt::white)) << "a text on a white ground";
        for (const auto& [t, box] : texte_) {
            for (const DrawCall& l : a_.flaeche.Calls()) {
                const double halb = std::max(1, l.width) / 2.0;
                const QRectF breiter = box.adjusted(-halb, -halb, halb, halb);
                if (l.kind == DrawCall::Line && testing_draw::LineThrough(l.a, l.b, breiter)) {
                    ADD_FAILURE() << "a line from (" << l.a.x() << ", " << l.a.y() << ") to (" << l.b.x() << ", "
                                  << l.b.y() << ") through \"" << t->text << "\" at (" << t->a.x() << ", " << t->a.y()
                                  << ")";
                }
                if (l.kind == DrawCall::Ellipse &&
                    breiter.intersects(QRectF(l.a.x() - l.rx, l.a.y() - l.ry, 2 * l.rx, 2 * l.ry))) {
                    ADD_FAILURE() << "a circle on \"" << t->text << "\"";
                }
            }
            // (The block below the paper chart prints its captions a second time over the first.)
            for (const auto& [u, andere] : texte_)
                if (u < t && box.intersects(andere) && !(u->text == t->text && u->a == t->a))
                    ADD_FAILURE() << "\"" << t->text << "\" on \"" << u->text << "\"";
        }
    }

    // Each value inside the chart, its number that of what it names, next to it and nearer to it than to any other of
    // its kind, or joined to it by a leader line.
    void Werte() const {
        for (const Wert& w : werte_) {
            SCOPED_TRACE("\"" + w.g->text + "\"");
            EXPECT_TRUE(Innen().contains(w.gezeichnet.box)) << "outside the chart";
            const QLineF eigen = Linie(w.g->bezug.strecke);
            EXPECT_TRUE(Gezeichnet(eigen.p1()) && Gezeichnet(eigen.p2()) && Gezeichnet(eigen.center()))
                << "what it names is not drawn";
            Zahl_pruefen(*w.g);
            if (w.g->fuehrung)
                Fuehrung_pruefen(w);
            else
                Naehe_pruefen(w);
        }
    }

    // On the window a discharge temperature and a discharge enthalpy of a pass name the same end of a compression.
    void Druckenden() const {
        for (const Wert& t : werte_) {
            if (!Beginnt(t.g->text, "tend=")) continue;
            const bool hend = std::any_of(werte_.begin(), werte_.end(), [&](const Wert& h) {
                return Beginnt(h.g->text, "hend=") && h.durchgang == t.durchgang &&
                       h.g->bezug.strecke == t.g->bezug.strecke;
            });
            EXPECT_TRUE(hend) << t.g->text << " names an end of compression without a discharge enthalpy";
        }
    }

    // Every tick of the psi scale with room for its number carries it (none is left out), in the scale's column
    // where the tick begins it, and not where it would read as an isotherm's number: between where that number
    // begins and the isotherm's start, from the top of its tick to a text line below the isotherm.
    void Psi_Zahlen() const {
        for (double psi : pDia_psi) {
            double y = 0;
            if (!s_.Y(psi / psi_je_bar, y) || y < 32 || y >= 456) continue;
            const auto zahl = std::find_if(werte_.begin(), werte_.end(), [&](const Wert& w) {
                return w.g->bezug.art == Dia_Art::Skala && std::fabs(w.g->bezug.strecke.y1() - y) < 0.01;
            });
            if (zahl == werte_.end()) {
                ADD_FAILURE() << "the psi tick " << psi << " carries no number";
                continue;
            }
            SCOPED_TRACE("\"" + zahl->g->text + "\"");
            const QRectF& box = zahl->gezeichnet.box;
            EXPECT_LE(box.left(), Punkt({50, 0}).x()) << "not in the scale's column";
            for (const Dia_Bezug& i : b_.bezuege) {
                if (i.art != Dia_Art::Isotherme) continue;
                const QPointF start = i.strecke.p1();
                const QRectF platz(Punkt({start.x() - (papier_ ? 28 : 16), start.y() - 10}),
                                   Punkt({start.x(), start.y()}) + QPointF(0, Zeile(*zahl)));
                EXPECT_FALSE(platz.intersects(box))
                    << "where the number of the isotherm from (" << start.x() << ", " << start.y() << ") stands";
            }
        }
    }

    // At the evaporating pressure, which both passes share, the winter pass's values stand below the design pass's.
    void Winter_unten() const {
        const auto verdampfung = [](const Wert& w) {
            return w.g->bezug.art == Dia_Art::Verdampfer || w.g->bezug.art == Dia_Art::Klammer;
        };
        for (const Wert& w : werte_)
            for (const Wert& v : werte_)
                if (w.durchgang == 2 && v.durchgang == 1 && verdampfung(w) && verdampfung(v)) {
                    EXPECT_GT(w.gezeichnet.box.top(), v.gezeichnet.box.bottom())
                        << "\"" << w.g->text << "\" above \"" << v.g->text << "\"";
                }
    }

private:
    QPointF Punkt(QPointF p) const {
        const draw::Canvas& c = a_.c;
        const QSizeF g = a_.flaeche.Size();
        return {(p.x() - c.ScaleLeft()) / c.ScaleWidth() * g.width(),
                (p.y() - c.ScaleTop()) / c.ScaleHeight() * g.height()};
    }
    QLineF Linie(const QLineF& l) const { return {Punkt(l.p1()), Punkt(l.p2())}; }

    // The drawn text of each placed value: the one of its words nearest to where it was placed.
    void Werte_finden() {
        const QColor schwarz = draw::ToQColor(draw::QBColor(0));
        for (const Dia_Gesetzt& g : b_.gesetzt) {
            const QPointF mitte = Punkt(g.buchstaben.center());
            std::optional<Text> naechster;
            for (const Text& t : texte_)
                if (t.t->text == g.text && (!naechster || QLineF(t.box.center(), mitte).length() <
                                                              QLineF(naechster->box.center(), mitte).length()))
                    naechster = t;
            if (naechster && QLineF(naechster->box.center(), mitte).length() < naechster->box.height())
                werte_.push_back({&g, *naechster, naechster->t->color == schwarz ? 1 : 2});
            else
                ADD_FAILURE() << "\"" << g.text << "\" is not drawn where it was placed";
        }
    }

    // Between the axes, below the chart's top line (the highest isobar).
    QRectF Innen() const {
        double oben = 456;
        for (int i = 0; i <= s_.letzte_Isobare; ++i) {
            double y = 0;
            if (s_.Y(pDia_Isobaren[i], y) && y > 0 && y < 456) oben = std::min(oben, y);
        }
        return {Punkt({40, oben}), Punkt({640, 456})};
    }

    bool Gezeichnet(QPointF p) const {
        const std::vector<DrawCall>& calls = a_.flaeche.Calls();
        return std::any_of(calls.begin(), calls.end(), [&](const DrawCall& l) {
            return l.kind == DrawCall::Line && Abstand(p, QLineF(l.a, l.b)) < 1.5;
        });
    }

    // Two anchors that touch are one point or one line (the two passes' evaporation lines, their shared outlet).
    bool Beruehren(const QLineF& p, const QLineF& q) const {
        for (double t = 0; t <= 1; t += 0.05)
            if (Abstand(p.pointAt(t), q) < 1.5 * einheit_ || Abstand(q.pointAt(t), p) < 1.5 * einheit_) return true;
        return false;
    }

    double Zeile(const Wert& w) const { return Metrik(*w.gezeichnet.t, a_.flaeche.DpiX()).lineSpacing(); }

    // A pressure names its line's height, an enthalpy its point's place, an isotherm's number its isotherm.
    void Zahl_pruefen(const Dia_Gesetzt& g) const {
        const std::string& text = g.text;
        const QPointF anker = g.bezug.strecke.p1();
        double soll = 0;
        if (Beginnt(text, "pc=") || Beginnt(text, "po=") || Beginnt(text, "p=")) {
            ASSERT_TRUE(s_.Y(Zahl_nach(text, "="), soll));
            EXPECT_NEAR(anker.y(), soll, 0.6);
        } else if (!shell::texte.Caption_286.empty() && Beginnt(text, shell::texte.Caption_286)) {
            ASSERT_TRUE(s_.Y(Zahl_nach(text, " : "), soll));
            EXPECT_NEAR(anker.y(), soll, 0.6);
        } else if (Beginnt(text, "hend=") || Beginnt(text, "h1=") || Beginnt(text, "h2=")) {
            ASSERT_TRUE(s_.X(Zahl_nach(text, "="), soll));
            EXPECT_NEAR(anker.x(), soll, 0.6);
        } else if (g.bezug.art == Dia_Art::Isotherme) {
            const double t = Zahl_nach(text, "");
            const bool eigene = std::any_of(zeilen_.begin(), zeilen_.end(), [&](const Dia_Zeile& z) {
                double y = 0;
                return std::fabs(z.t_K - 273.15 - t) < 0.01 && s_.Y(z.p3, y) && std::fabs(anker.y() - y) < 0.6;
            });
            EXPECT_TRUE(eigene) << "the isotherm's number stands at another isotherm";
        }
    }

    // Within about two text lines of what it names and nearer to it than to any other anchor of its kind; a value at
    // a pressure level also nearer to its line than to an isotherm at another level, which it would seem to name,
    // unless it stands in a clear row at its level, within a text line and a half above or below it.
    void Naehe_pruefen(const Wert& w) const {
        const Dia_Gesetzt& g = *w.g;
        const QLineF eigen = Linie(g.bezug.strecke);
        const double d = Abstand(w.gezeichnet.box, eigen);
        EXPECT_LE(d, 2.3 * Zeile(w) + einheit_) << "far from what it names";
        if (g.in_Zeile) {
            EXPECT_EQ(g.bezug.art, Dia_Art::Druckniveau);
            const QRectF& b = w.gezeichnet.box;
            const double hoehe = eigen.p1().y();
            EXPECT_LE(std::max(b.top(), hoehe) - std::min(b.bottom(), hoehe), 1.5 * Zeile(w) + einheit_)
                << "off its level";
        }
        for (const Dia_Bezug& m : b_.bezuege) {
            const QLineF anderer = Linie(m.strecke);
            const bool gleiche_Art = m.art == g.bezug.art && !Beruehren(anderer, eigen);
            const bool isotherme = g.bezug.art == Dia_Art::Druckniveau && m.art == Dia_Art::Isotherme && !g.in_Zeile &&
                                   std::fabs(anderer.p1().y() - eigen.p1().y()) > 3 * einheit_;
            if (gleiche_Art || isotherme) {
                EXPECT_LT(d, Abstand(w.gezeichnet.box, anderer))
                    << "nearer to (" << m.strecke.x1() << ", " << m.strecke.y1() << ")-(" << m.strecke.x2() << ", "
                    << m.strecke.y2() << ") than to its own (" << g.bezug.strecke.x1() << ", "
                    << g.bezug.strecke.y1() << ")-(" << g.bezug.strecke.x2() << ", " << g.bezug.strecke.y2() << ")";
            }
        }
    }

    // The leader line is drawn from what the value names (or the other pass's same point or level) to the value, or
    // to the block of values it leads to.
    void Fuehrung_pruefen(const Wert& w) const {
        const Dia_Gesetzt& g = *w.g;
        const QLineF f = Linie(*g.fuehrung);
        const std::vector<DrawCall>& calls = a_.flaeche.Calls();
        EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const DrawCall& l) {
            return l.kind == DrawCall::Line && QLineF(l.a, f.p1()).length() < 1 && QLineF(l.b, f.p2()).length() < 1;
        })) << "its leader line is not drawn";
        const QLineF eigen = Linie(g.bezug.strecke);
        bool am_Anker = Abstand(f.p1(), eigen) < 1.5 * einheit_;
        for (const Dia_Bezug& m : b_.bezuege)
            am_Anker = am_Anker || (m.art == g.bezug.art && Beruehren(Linie(m.strecke), eigen) &&
                                    Abstand(f.p1(), Linie(m.strecke)) < 1.5 * einheit_);
        EXPECT_TRUE(am_Anker) << "the leader line does not reach what it names";
        // It ends at the edge of the text's letters: off them, and no further than the box a text's letters keep.
        double bis_Text = Abstand(w.gezeichnet.box, f.p2());
        for (const Wert& v : werte_)
            if (v.g->fuehrung == g.fuehrung) {
                bis_Text = std::min(bis_Text, Abstand(v.gezeichnet.box, f.p2()));
                EXPECT_FALSE(testing_draw::LineThrough(f.p1(), f.p2(), v.gezeichnet.box.adjusted(1, 1, -1, -1)))
                    << "the leader line runs into \"" << v.g->text << "\"";
            }
        EXPECT_LT(bis_Text, 0.15 * Zeile(w) + einheit_) << "the leader line ends off the text";
    }

    const Aufgezeichnet& a_;
    const Dia_Beschriftung& b_;
    const bool papier_;
    const std::vector<Dia_Zeile> zeilen_;
    const Dia_Skala s_;
    double einheit_ = 1;  // a vertical chart unit in pixels
    std::vector<Text> texte_;
    std::vector<Wert> werte_;
};

}  // namespace

Aufgezeichnet::Aufgezeichnet(double breite, double hoehe, double dpi, const draw::FontSpec& schrift)
    : flaeche(breite, hoehe, dpi), c(flaeche) {
    c.SetFontName(schrift.name);
    c.SetFontSize(schrift.size);
    c.SetFontBold(schrift.bold);
}

void Texte_pruefen(const Aufgezeichnet& a, const Dia_Beschriftung& b, const std::string& name, Diagramm_Art art,
                   const std::string& wo) {
    SCOPED_TRACE(wo);
    const Pruefung p(a, b, name, art.papier);
    p.Nichts_durchgestrichen();
    p.Werte();
    p.Psi_Zahlen();
    if (!art.papier) p.Druckenden();
    if (art.zwei_Durchgaenge) p.Winter_unten();
}

}  // namespace diagram
