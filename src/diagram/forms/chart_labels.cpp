#include "chart_labels.h"

#include "chart_frame.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace diagram {

namespace {

// The room a text keeps from the lines (more than half the width of the heaviest) and from the other texts.
constexpr double kRand = 1;
// How close the same point or line of the window and of the page lie.
constexpr double kGleich = kRand / 4;
// How far a leader line ends off the letters of its text, in the output's pixels: clear of them where the output
// rounds to whole pixels, and seen to end at them.
constexpr double kFuge_Pixel = 2;
// How far off, in text lines, a value may stand at the end of a leader line.
constexpr double kFern = 12;
// A value stands clearly nearer to its own anchor than to another: within this share of the other's distance.
constexpr double kDeutlich = 0.75;
// A psi number begins at most this far after its tick's end: in the scale's column.
constexpr double kSkalenspalte = 3;
// How far, in text lines, a pressure level's value may stand above or below its level.
constexpr double kZeile_bis = 1.5;

// Values that name the same end of a compression stand together, one line below the other.
using Block = std::vector<const Dia_Wert*>;

std::vector<Block> Bloecke(const std::vector<Dia_Wert>& werte) {
    std::vector<Block> bloecke;
    for (const Dia_Wert& w : werte) {
        if (!bloecke.empty()) {
            const Dia_Wert& vorher = *bloecke.back().front();
            if (w.bezug.art == Dia_Art::Druckende && vorher.bezug.art == Dia_Art::Druckende &&
                vorher.bezug.strecke == w.bezug.strecke && vorher.farbe == w.farbe) {
                bloecke.back().push_back(&w);
                continue;
            }
        }
        bloecke.push_back({&w});
    }
    // The ends of the compressions lie where the chart is most crowded, among the isotherms' curves: their values
    // take their places first.
    std::stable_partition(bloecke.begin(), bloecke.end(),
                          [](const Block& b) { return b.front()->bezug.art == Dia_Art::Druckende; });
    return bloecke;
}

// A place for a block: its top left corner, the boxes of its lines' letters and what it costs to put it there.
struct Platz {
    QPointF ecke;
    std::vector<QRectF> zeilen;
    std::vector<QRectF> tinte;  // what the letters of each line cover
    QRectF umriss;
    double kosten = 0;
};

// A corner to try and what it costs.
struct Ecke {
    QPointF ecke;
    double kosten;
};

class Suche {
public:
    Suche(draw::Canvas& c, const Block& block, const Dia_Belegt& belegt, const std::vector<Dia_Bezug>& bezuege,
          const std::vector<QLineF>& kreislinien)
        : w_(*block.front()) {
        // Distances as they show: the output's units may be wider than high.
        if (c.UserWidthOfPixels(1) > 0 && c.UserHeightOfPixels(1) > 0)
            streckung_ = c.UserHeightOfPixels(1) / c.UserWidthOfPixels(1);
        fuge_ = QSizeF(c.UserWidthOfPixels(kFuge_Pixel), c.UserHeightOfPixels(kFuge_Pixel));
        double y = 0;
        for (const Dia_Wert* w : block) {
            const QRectF b = Dia_Buchstaben(c, 0, y, w->text);
            const QRectF tinte = c.TextInk(w->text);
            tinte_.push_back(tinte.isEmpty() ? b : tinte.translated(0, y));
            muster_.push_back(b);
            umriss_ = umriss_.isNull() ? b : umriss_.united(b);
            hoehe_ = std::max(hoehe_, c.TextHeight(w->text));
            y += c.TextHeight(w->text);
        }
        for (const Dia_Bezug& b : bezuege) {
            if (Dia_Mitbewerber(w_.bezug, b)) (b.art == w_.bezug.art ? mitbewerber_ : isothermen_).push_back(b.strecke);
            // The same point or the same pressure level, drawn by the other pass.
            if (b.art == w_.bezug.art && !Dia_Mitbewerber(w_.bezug, b)) gleich_.push_back(b.strecke);
        }
        const QRectF a = Anker();
        // Inside the chart: between the axes, below its top line unless the anchor itself lies above it, and a pixel
        // before its right edge, where no line stops a text that the output's pixels would carry over it.
        const double oben = std::max(0.0, std::min(belegt.oben, a.top() - 2 * hoehe_));
        innen_ = QRectF(QPointF(40, oben), QPointF(640 - c.UserWidthOfPixels(1), 456));
        // What stands where the value may go.
        const double weite = kFern * hoehe_ / std::min(1.0, streckung_) + kRand;
        const QRectF gebiet = a.adjusted(-umriss_.width() - weite, -umriss_.height() - weite, umriss_.width() + weite,
                                         umriss_.height() + weite);
        for (const QLineF& l : belegt.linien)
            if (QRectF(l.p1(), l.p2()).normalized().adjusted(-kRand, -kRand, kRand, kRand).intersects(gebiet))
                belegt_.linien.push_back(l);
        for (const QRectF& t : belegt.texte)
            if (t.intersects(gebiet)) belegt_.texte.push_back(t);
        if (w_.bezug.art != Dia_Art::Skala)
            for (const QRectF& t : belegt.skalenzahlen)
                if (t.intersects(gebiet)) belegt_.texte.push_back(t);
        belegt_.isothermenzahlen = belegt.isothermenzahlen;
        for (const QLineF& l : kreislinien)
            if (QRectF(l.p1(), l.p2()).normalized().adjusted(-kRand, -kRand, kRand, kRand).intersects(gebiet))
                kreislinien_.push_back(l);
    }

    // The place `vorbild` gives the value in another output, taken over as it stands to the anchor, where it is
    // clear and nearer to the anchor than to the others.
    std::optional<Platz> Wie_im_Vorbild(const Dia_Beschriftung& vorbild) const {
        const std::optional<Platz> p = Vorbildplatz(vorbild);
        if (!p || !innen_.contains(p->umriss) || p->umriss.top() < w_.oben_min || p->umriss.bottom() > w_.unten_max)
            return std::nullopt;
        if (Frei(*p) && Naeher(*p)) return p;
        return std::nullopt;
    }

    // Where the value may stand next to its anchor.
    QRectF Reichweite() const {
        const double weite = Naehe() / std::min(1.0, streckung_) + kRand;
        return Anker().adjusted(-umriss_.width() - weite, -umriss_.height() - weite, umriss_.width() + weite,
                                umriss_.height() + weite);
    }

    // True when the value's place with its top left corner at `ecke` is still clear.
    bool Frei_bei(QPointF ecke) const { return Frei(An({ecke, 0})); }

    // True when a text at `t` stands where `vorbild` has the value next to its anchor, the room between two texts
    // counted.
    bool Im_Vorbildplatz(const Dia_Beschriftung& vorbild, const QRectF& t) const {
        const std::optional<Platz> p = Vorbildplatz(vorbild);
        const QSizeF a = Textabstand();
        return p && p->umriss.adjusted(-a.width(), -a.height(), a.width(), a.height()).intersects(t);
    }

    // The clear place next to the anchor that lies nearest to the place asked for; where none is, a clear place
    // within a text line of the anchor further along it.
    std::optional<Platz> Nahe() const {
        for (const Ecke& e : Kandidaten(Naehe(), hoehe_ / 10, hoehe_ / 8, false))
            if (Platz p = An(e); Frei(p) && Naeher(p)) return p;
        for (const Ecke& e : Kandidaten(hoehe_, hoehe_ / 10, hoehe_ / 8, false, true))
            if (Platz p = An(e); Frei(p) && Naeher(p)) return p;
        // A pressure level's value has room only along its line: it looks there down to a narrow gap between two
        // lines.
        if (w_.bezug.art == Dia_Art::Druckniveau) return In_enger_Luecke();
        return std::nullopt;
    }

    // A clear row above or below the value's pressure level, within a text line and a half of it and clearly nearer
    // to it than to the other levels of the cycle. The value names its level itself: an isotherm it stands beside
    // does not count here.
    std::optional<Platz> In_freier_Zeile() const {
        if (w_.bezug.art != Dia_Art::Druckniveau) return std::nullopt;
        for (const Ecke& e : Kandidaten(kZeile_bis * hoehe_, hoehe_ / 60, hoehe_ / 8, false, true))
            if (Platz p = An(e); Frei(p) && Naeher(p, false)) return p;
        return std::nullopt;
    }

    // True when the value stands at its pressure level: within a text line and a half above or below its line.
    bool An_der_Hoehe(const Platz& p) const {
        const double hoehe = w_.bezug.strecke.y1();
        return std::max(p.umriss.top(), hoehe) - std::min(p.umriss.bottom(), hoehe) <= kZeile_bis * hoehe_;
    }

    // Where the other output has the value next to its anchor: a clear place next to it here too, on a grid fine
    // enough to find a narrow gap between two lines.
    std::optional<Platz> Eng(const Dia_Beschriftung& vorbild) const {
        const Dia_Gesetzt* g = Im_Vorbild(vorbild);
        if (!g || g->fuehrung) return std::nullopt;
        return In_enger_Luecke();
    }

    // The clear place further off with the shortest leader line to the anchor (or to the same point or level of the
    // other pass): the line crosses no text and as few of the cycle's lines as it can. Along a long line the place is
    // sought near the place asked for, and where none is there, along the whole line.
    std::optional<std::pair<Platz, QLineF>> Mit_Fuehrung() const {
        std::optional<std::pair<Platz, QLineF>> bester;
        for (const bool entlang : {false, true}) {
            for (const Ecke& e : Kandidaten(kFern * hoehe_, hoehe_ / 4, hoehe_ / 4, true, entlang)) {
                if (bester && e.kosten >= bester->first.kosten) break;
                Platz p = An(e);
                if (!Frei(p)) continue;
                const auto [ziel, start] = Naechste_Punkte(p);
                const QLineF linie(ziel, start);
                const std::optional<int> kreuzungen = Kreuzungen(linie, p);
                if (!kreuzungen) continue;
                // A crossing costs as much as a few text lines of length.
                p.kosten = Laenge(linie) + 3 * hoehe_ * *kreuzungen;
                if (!bester || p.kosten < bester->first.kosten) bester = {p, linie};
            }
            if (bester) break;
        }
        return bester;
    }

    // Where no clear place is found: the place nearest to the one asked for that keeps clear of the texts, on a
    // white ground that hides the lines beneath it.
    Platz Auf_Grund() const {
        Dia_Belegt nur_Texte;
        nur_Texte.texte = belegt_.texte;
        for (const Ecke& e : Kandidaten(Naehe(), hoehe_ / 10, hoehe_ / 8, false))
            if (Platz p = An(e); std::all_of(p.zeilen.begin(), p.zeilen.end(), [&](const QRectF& z) {
                    return Dia_frei(nur_Texte, z, kRand, Textabstand());
                }))
                return p;
        return An({QPointF(std::clamp(w_.gefragt.x(), innen_.left(), innen_.right() - umriss_.width()),
                           std::clamp(w_.gefragt.y(), innen_.top(), innen_.bottom() - umriss_.height())),
                   0});
    }

private:
    // The clear place next to the anchor on a grid fine enough to find a narrow gap between two lines.
    std::optional<Platz> In_enger_Luecke() const {
        for (const Ecke& e : Kandidaten(Naehe(), hoehe_ / 60, hoehe_ / 8, false, true))
            if (Platz p = An(e); Frei(p) && Naeher(p)) return p;
        return std::nullopt;
    }

    QPointF Gestreckt(QPointF p) const { return {p.x() * streckung_, p.y()}; }
    double Abstand(const QRectF& b, const QLineF& l) const {
        return Dia_Abstand(QRectF(Gestreckt(b.topLeft()), Gestreckt(b.bottomRight())),
                           QLineF(Gestreckt(l.p1()), Gestreckt(l.p2())));
    }
    double Laenge(const QLineF& l) const { return QLineF(Gestreckt(l.p1()), Gestreckt(l.p2())).length(); }

    // The place `vorbild` gives the value next to its anchor, as it stands to the anchor there; none where it has the
    // value at the end of a leader line.
    std::optional<Platz> Vorbildplatz(const Dia_Beschriftung& vorbild) const {
        const Dia_Gesetzt* g = Im_Vorbild(vorbild);
        if (!g || g->fuehrung) return std::nullopt;
        const QRectF a = Anker(), dort = g->buchstaben, m = muster_.front();
        // Before or after the anchor, the same gap to it; along it, the same start.
        const double links = dort.right() <= a.left() ? dort.right() - m.width() : dort.left();
        // Above or below the anchor, the same gap to it; at its height, the same middle.
        const double oben = dort.bottom() <= a.top()  ? dort.bottom() - m.height()
                            : dort.top() >= a.bottom() ? dort.top()
                                                        : dort.center().y() - m.height() / 2;
        return An({QPointF(links - m.left(), oben - m.top()), 0});
    }

    // The same value at the same point or line in the other output, as placed there.
    const Dia_Gesetzt* Im_Vorbild(const Dia_Beschriftung& vorbild) const {
        const auto g = std::find_if(vorbild.gesetzt.begin(), vorbild.gesetzt.end(), [&](const Dia_Gesetzt& g) {
            return g.text == w_.text && g.bezug.art == w_.bezug.art &&
                   Dia_Abstand(g.bezug.strecke, w_.bezug.strecke) <= kGleich;
        });
        return g == vorbild.gesetzt.end() ? nullptr : &*g;
    }

    Platz An(const Ecke& e) const {
        Platz p{e.ecke, {}, {}, umriss_.translated(e.ecke), e.kosten};
        for (const QRectF& m : muster_) p.zeilen.push_back(m.translated(e.ecke));
        for (const QRectF& t : tinte_) p.tinte.push_back(t.translated(e.ecke));
        return p;
    }

    // The ends of a leader line: the point of the anchor (or of the other pass's same point or level) nearest to the
    // block, and the point of the block's edge nearest to it: just off the edge of its letters, not of the blanks
    // around them.
    std::pair<QPointF, QPointF> Naechste_Punkte(const Platz& p) const {
        QPointF ziel = w_.bezug.strecke.p1();
        double abstand = -1;
        for (const QLineF& s : gleich_)
            for (int i = 0; i <= 32; ++i) {
                const QPointF q = s.pointAt(i / 32.0);
                const double a = Abstand(p.umriss, QLineF(q, q));
                if (abstand < 0 || a < abstand) {
                    abstand = a;
                    ziel = q;
                }
            }
        QPointF start;
        double kuerzeste = -1;
        for (const QRectF& z : p.tinte) {
            const QRectF r = z.adjusted(-fuge_.width(), -fuge_.height(), fuge_.width(), fuge_.height());
            const QPointF rand(std::clamp(ziel.x(), r.left(), r.right()), std::clamp(ziel.y(), r.top(), r.bottom()));
            const double l = Laenge(QLineF(ziel, rand));
            if (kuerzeste < 0 || l < kuerzeste) {
                kuerzeste = l;
                start = rand;
            }
        }
        return {ziel, start};
    }

    // How far a value may stand from its anchor: two text lines.
    double Naehe() const { return 2 * hoehe_; }

    QRectF Anker() const { return QRectF(w_.bezug.strecke.p1(), w_.bezug.strecke.p2()).normalized(); }

    // The places within `weite` of the anchor, on a grid of the given steps, inside the chart and the value's band,
    // cheapest first: near the place asked for and near the anchor (by the leader's length when `fern`). Along a long
    // line they keep near the place asked for, unless `entlang` takes the whole line.
    std::vector<Ecke> Kandidaten(double weite, double dy, double dx_gestreckt, bool fern, bool entlang = false) const {
        const double dx = dx_gestreckt / streckung_, weite_x = weite / streckung_;
        const QRectF a = Anker();
        const double breite = umriss_.width();
        double links = a.left() - breite - weite_x, rechts = a.right() + weite_x;
        if (!entlang && a.width() > 2 * breite) {
            links = std::max(links, w_.gefragt.x() - breite - weite_x);
            rechts = std::min(rechts, w_.gefragt.x() + breite + weite_x);
        }
        std::vector<Ecke> kandidaten;
        for (double y = a.top() - umriss_.bottom() - weite; y <= a.bottom() + weite; y += dy)
            for (double x = links; x <= rechts; x += dx) {
                const QRectF b = umriss_.translated(x, y);
                if (!innen_.contains(b) || b.top() < w_.oben_min || b.bottom() > w_.unten_max) continue;
                const double abstand = Abstand(b, w_.bezug.strecke);
                if (abstand > weite) continue;
                const double versatz = std::hypot((x - w_.gefragt.x()) * streckung_, y - w_.gefragt.y());
                kandidaten.push_back({QPointF(x, y), fern ? abstand + 0.01 * versatz : versatz + 2 * abstand});
            }
        std::stable_sort(kandidaten.begin(), kandidaten.end(),
                         [](const Ecke& p, const Ecke& q) { return p.kosten < q.kosten; });
        return kandidaten;
    }

    bool Frei(const Platz& p) const {
        return std::all_of(p.zeilen.begin(), p.zeilen.end(), [&](const QRectF& z) {
            return Dia_frei(belegt_, z, kRand, Textabstand()) && Skalenplatz(z);
        });
    }

    // A number of the psi scale stands in the scale's column, where its tick begins it; it keeps out of the places
    // of the isotherms' numbers, where it would read as one, and at its tick's height it begins a little after the
    // tick, which would read as its minus sign.
    bool Skalenplatz(const QRectF& z) const {
        if (w_.bezug.art != Dia_Art::Skala) return true;
        const QLineF& tick = w_.bezug.strecke;
        if (z.left() > tick.x2() + kSkalenspalte) return false;
        const QRectF rand = z.adjusted(-kRand, -kRand, kRand, kRand);
        for (const QRectF& i : belegt_.isothermenzahlen)
            if (i.intersects(rand)) return false;
        return !(z.top() <= tick.y1() && z.bottom() >= tick.y1() && z.left() < tick.x2() + kRand);
    }

    // The room between two texts: a word's space beside, a thin gap above or below.
    QSizeF Textabstand() const { return {0.4 * hoehe_ / streckung_, kRand}; }

    // Each line within two text lines of its anchor and clearly nearer to it than to every competing anchor (but for
    // the isotherms about a pressure level where `isothermen` is false), with room to spare for the letters' shapes.
    bool Naeher(const Platz& p, bool isothermen = true) const {
        const double spiel = 0.1 * hoehe_ + 0.5;
        const auto deutlich_naeher = [&](const std::vector<QLineF>& andere, const QRectF& z, double eigen) {
            return std::none_of(andere.begin(), andere.end(),
                                [&](const QLineF& m) { return kDeutlich * Abstand(z, m) <= eigen + spiel; });
        };
        for (const QRectF& z : p.zeilen) {
            const double eigen = Abstand(z, w_.bezug.strecke);
            if (eigen > Naehe() || !deutlich_naeher(mitbewerber_, z, eigen) ||
                (isothermen && !deutlich_naeher(isothermen_, z, eigen)))
                return false;
        }
        return true;
    }

    // The crossings of a leader line with the cycle's lines, or none when it runs through a text or crosses a line
    // where it could be taken for a branch of it: at a slant of less than 30 degrees or near the line's end, off the
    // anchor.
    std::optional<int> Kreuzungen(const QLineF& linie, const Platz& p) const {
        for (const QRectF& t : belegt_.texte)
            if (Dia_Linie_durch(linie, t.adjusted(-kRand, -kRand, kRand, kRand))) return std::nullopt;
        for (const QRectF& z : p.tinte)
            if (Dia_Linie_durch(linie, z)) return std::nullopt;
        int kreuzungen = 0;
        const QLineF f(Gestreckt(linie.p1()), Gestreckt(linie.p2()));
        for (const QLineF& k : kreislinien_) {
            QPointF schnitt;
            if (linie.intersects(k, &schnitt) != QLineF::BoundedIntersection) continue;
            if (std::any_of(gleich_.begin(), gleich_.end(), [&](const QLineF& g) {
                    return Dia_Abstand(QRectF(schnitt, QSizeF(0, 0)), g) <= kRand;
                }))
                continue;
            const QLineF g(Gestreckt(k.p1()), Gestreckt(k.p2()));
            const double winkel = std::fmod(f.angleTo(g), 180.0);
            const double ende = std::min(QLineF(schnitt, k.p1()).length(), QLineF(schnitt, k.p2()).length());
            if (winkel < 30 || winkel > 150 || ende < 2 * kRand) return std::nullopt;
            ++kreuzungen;
        }
        return kreuzungen;
    }

    const Dia_Wert& w_;
    Dia_Belegt belegt_;
    std::vector<QLineF> kreislinien_;
    std::vector<QLineF> mitbewerber_;
    std::vector<QLineF> isothermen_;  // for a pressure level's value: the isotherms at other levels
    std::vector<QLineF> gleich_;  // the anchor, and the other pass's same point or level
    double streckung_ = 1;        // a horizontal unit in vertical units
    double hoehe_ = 0;
    std::vector<QRectF> muster_;  // the lines' letters with the block's top left corner at (0, 0)
    std::vector<QRectF> tinte_;   // what those letters cover
    QSizeF fuge_;                 // how far a leader line ends off them
    QRectF umriss_;
    QRectF innen_;
};

}  // namespace

bool Dia_Mitbewerber(const Dia_Bezug& eigen, const Dia_Bezug& anderer) {
    if (anderer.art == eigen.art) return Dia_Abstand(eigen.strecke, anderer.strecke) > kRand;
    return eigen.art == Dia_Art::Druckniveau && anderer.art == Dia_Art::Isotherme &&
           std::fabs(anderer.strecke.p1().y() - eigen.strecke.p1().y()) > 3;
}

namespace {

// A block as placed: where, with its leader line, or on a white ground where it found no clear place; whether it
// stands where the other output has it, and whether a pressure level's value stands in a row at its level.
struct Platziert {
    Block block;
    Platz platz;
    std::optional<QLineF> fuehrung;
    bool auf_Grund = false;
    bool wie_dort = false;
    bool in_Zeile = false;
};

// The letters of a block's lines as placed, one line below the other.
std::vector<QRectF> Buchstaben(const draw::Canvas& c, const Platziert& p) {
    std::vector<QRectF> zeilen;
    double y = p.platz.ecke.y();
    for (const Dia_Wert* w : p.block) {
        zeilen.push_back(Dia_Buchstaben(c, p.platz.ecke.x(), y, w->text));
        y += c.TextHeight(w->text);
    }
    return zeilen;
}

// Records the block where it was placed and adds it to what is to be printed.
void Setzen(const draw::Canvas& c, const Platziert& p, Dia_Beschriftung& beschriftung, std::vector<Dia_Druck>& druck) {
    Dia_Druck& d = druck.emplace_back(
        Dia_Druck{p.block.front()->farbe, {}, p.fuehrung, p.auf_Grund ? p.platz.zeilen : std::vector<QRectF>{}});
    double y = p.platz.ecke.y();
    for (std::size_t i = 0; i < p.block.size(); ++i) {
        const std::string& text = p.block[i]->text;
        d.zeilen.push_back({text, QPointF(p.platz.ecke.x(), y)});
        y += c.TextHeight(text);
        beschriftung.gesetzt.push_back({text, p.platz.zeilen[i], p.block[i]->bezug, p.fuehrung, p.in_Zeile});
    }
}

// The values of one call placed one after the other, each clear of what stands before it.
class Setzer {
public:
    Setzer(draw::Canvas& c, const std::vector<QLineF>& kreislinien, Dia_Belegt& belegt,
           const std::vector<Dia_Bezug>& bezuege, const Dia_Beschriftung* vorbild)
        : c_(c), kreislinien_(kreislinien), belegt_(belegt), bezuege_(bezuege), vorbild_(vorbild) {}

    // The values as placed, in the order they were placed.
    const std::vector<Platziert>& Ergebnis() const { return platziert_; }

    // A place next to the anchor: where the other output has the value, or else nearby; false where none is.
    bool Nahe(const Block& block) {
        std::optional<Platziert> p = Platz_nahe(block);
        if (p) Platzieren(std::move(*p));
        return p.has_value();
    }

    // Where the other output has the value next to its anchor, a value that stands there only because its own place
    // there did not fit yields it: the value takes a place next to its anchor, and each value that yielded takes its
    // place again where that is still clear, or another next to its own anchor. False where the value finds no place
    // so; `gewichen` gets the values that yielded and found no other (a number of a scale or an isotherm is left out).
    bool Raeumen(const Block& block, std::vector<Block>& gewichen) {
        if (!vorbild_) return false;
        const Suche s = Suchen(block);
        return Weichen_lassen(
            block,
            [&](const Platziert& p, const QRectF& z) { return !p.wie_dort && s.Im_Vorbildplatz(*vorbild_, z); },
            Platz_nahe_suchen(), gewichen);
    }

    // A pressure level's value has room only along its line: where it finds no place there, the values of points
    // that stand within its reach yield theirs, as in Raeumen. False where the value finds no place so.
    bool Vorrang(const Block& block, std::vector<Block>& gewichen) {
        if (block.front()->bezug.art != Dia_Art::Druckniveau) return false;
        return Weichen_lassen(block, Punktwerte_in_Reichweite(block), Platz_nahe_suchen(), gewichen);
    }

    // Where a pressure level's value finds no place beside its line that is clearly nearer to it than to the isotherms
    // about it, and its leader line would take it more than a text line and a half off its level, it takes a clear row
    // above or below its level instead; the values of points there yield theirs, as in Vorrang. False where the value
    // takes a leader line.
    bool Zeile(const Block& block, std::vector<Block>& gewichen) {
        if (block.front()->bezug.art != Dia_Art::Druckniveau) return false;
        const Suche s = Suchen(block);
        if (const auto mit = s.Mit_Fuehrung(); mit && s.An_der_Hoehe(mit->first)) return false;
        const auto in_Zeile = [this](const Block& b) -> std::optional<Platziert> {
            if (std::optional<Platz> p = Suchen(b).In_freier_Zeile()) return Platziert{b, *p, {}, false, false, true};
            return std::nullopt;
        };
        if (std::optional<Platziert> p = in_Zeile(block)) {
            Platzieren(std::move(*p));
            return true;
        }
        return Weichen_lassen(block, Punktwerte_in_Reichweite(block), in_Zeile, gewichen);
    }

    // At the end of the shortest leader line the values find: that value placed, and the others left in `werte`.
    // Where the values of one point find no room together, each line looks for its own; a single value that finds no
    // clear place stands on a white ground.
    void Mit_Fuehrung(std::vector<Block>& werte) {
        std::size_t bester = 0;
        std::optional<std::pair<Platz, QLineF>> mit_bester;
        for (std::size_t i = 0; i < werte.size(); ++i) {
            auto mit = Suchen(werte[i]).Mit_Fuehrung();
            if (mit && (!mit_bester || mit->first.kosten < mit_bester->first.kosten)) {
                bester = i;
                mit_bester = std::move(mit);
            }
        }
        const Block block = werte[bester];
        werte.erase(werte.begin() + static_cast<std::ptrdiff_t>(bester));
        if (mit_bester)
            Platzieren({block, mit_bester->first, mit_bester->second});
        else if (block.size() > 1)
            for (const Dia_Wert* w : block) werte.push_back({w});
        else
            Platzieren({block, Suchen(block).Auf_Grund(), {}, true});
    }

private:
    Suche Suchen(const Block& block) const { return Suche(c_, block, belegt_, bezuege_, kreislinien_); }

    using Im_Weg = std::function<bool(const Platziert&, const QRectF&)>;
    using Suchen_nach = std::function<std::optional<Platziert>(const Block&)>;

    Suchen_nach Platz_nahe_suchen() const {
        return [this](const Block& b) { return Platz_nahe(b); };
    }

    // The values of points (an evaporator's enthalpies and vapour content, a refrigerating effect, the suction line's
    // pressure drop) whose letters stand within the reach of a pressure level's value.
    Im_Weg Punktwerte_in_Reichweite(const Block& block) const {
        return [reichweite = Suchen(block).Reichweite()](const Platziert& p, const QRectF& z) {
            const Dia_Art art = p.block.front()->bezug.art;
            return (art == Dia_Art::Verdampfer || art == Dia_Art::Klammer || art == Dia_Art::Saugleitung) &&
                   z.intersects(reichweite);
        };
    }

    // The values placed so far whose letters `im_Weg` finds in the way yield their places; the value takes the place
    // `suchen` finds for it, and each value that yielded takes its place again where that is still clear, or else
    // another next to its own anchor. Where the value finds none, every value stands where it stood.
    bool Weichen_lassen(const Block& block, const Im_Weg& im_Weg_p, const Suchen_nach& suchen,
                        std::vector<Block>& gewichen) {
        std::vector<Platziert> im_Weg;
        for (auto p = platziert_.begin(); p != platziert_.end();) {
            const std::vector<QRectF> zeilen = Buchstaben(c_, *p);
            if (std::any_of(zeilen.begin(), zeilen.end(), [&](const QRectF& z) { return im_Weg_p(*p, z); })) {
                Freigeben(*p);
                im_Weg.push_back(std::move(*p));
                p = platziert_.erase(p);
            } else {
                ++p;
            }
        }
        std::optional<Platziert> platz = im_Weg.empty() ? std::nullopt : suchen(block);
        if (platz) Platzieren(std::move(*platz));
        for (Platziert& p : im_Weg) {
            if (!platz || Suchen(p.block).Frei_bei(p.platz.ecke))
                Platzieren(std::move(p));
            else if (!Nahe(p.block) && !p.block.front()->verzichtbar)
                gewichen.push_back(p.block);
        }
        return platz.has_value();
    }

    std::optional<Platziert> Platz_nahe(const Block& block) const {
        const Suche s = Suchen(block);
        if (vorbild_)
            if (std::optional<Platz> p = s.Wie_im_Vorbild(*vorbild_)) return Platziert{block, *p, {}, false, true};
        std::optional<Platz> p = s.Nahe();
        if (!p && vorbild_) p = s.Eng(*vorbild_);
        if (!p) return std::nullopt;
        return Platziert{block, *p, {}};
    }

    // Records what a block as placed takes, for the values placed after it.
    void Platzieren(Platziert p) {
        if (p.fuehrung) belegt_.linien.push_back(*p.fuehrung);
        for (const QRectF& z : Buchstaben(c_, p)) belegt_.texte.push_back(z);
        platziert_.push_back(std::move(p));
    }

    // Gives what a block placed without a leader line took back.
    void Freigeben(const Platziert& p) {
        for (const QRectF& z : Buchstaben(c_, p))
            if (const auto t = std::find(belegt_.texte.begin(), belegt_.texte.end(), z); t != belegt_.texte.end())
                belegt_.texte.erase(t);
    }

    draw::Canvas& c_;
    const std::vector<QLineF>& kreislinien_;
    Dia_Belegt& belegt_;
    const std::vector<Dia_Bezug>& bezuege_;
    const Dia_Beschriftung* vorbild_;
    std::vector<Platziert> platziert_;
};

}  // namespace

std::vector<QRectF> Dia_Plaetze(draw::Canvas& c, const std::vector<Dia_Wert>& werte, const Dia_Belegt& belegt,
                                const std::vector<Dia_Bezug>& bezuege) {
    std::vector<QRectF> plaetze;
    for (const Block& block : Bloecke(werte))
        if (const std::optional<Platz> p = Suche(c, block, belegt, bezuege, {}).Nahe())
            plaetze.insert(plaetze.end(), p->zeilen.begin(), p->zeilen.end());
    return plaetze;
}

void Dia_Werte_setzen(draw::Canvas& c, const std::vector<Dia_Wert>& werte, const std::vector<QLineF>& kreislinien,
                      Dia_Belegt& belegt, Dia_Beschriftung& beschriftung, const Dia_Beschriftung* vorbild,
                      std::vector<Dia_Druck>& druck) {
    Setzer setzer(c, kreislinien, belegt, beschriftung.bezuege, vorbild);
    // First every value that finds a place next to its anchor.
    std::vector<Block> ohne_Platz;
    for (const Block& block : Bloecke(werte))
        if (!setzer.Nahe(block) && !block.front()->verzichtbar) ohne_Platz.push_back(block);
    // A value with a place next to its anchor where the other output has it takes it before any leader line.
    std::vector<Block> gewichen;
    std::erase_if(ohne_Platz, [&](const Block& block) { return setzer.Raeumen(block, gewichen); });
    // A pressure level's value takes a place beside its line from the values of points before any leader line.
    std::erase_if(ohne_Platz, [&](const Block& block) { return setzer.Vorrang(block, gewichen); });
    // Where none is clearly nearer to its line than to the isotherms about it, it takes a clear row above or below
    // its level rather than a leader line away from it.
    std::erase_if(ohne_Platz, [&](const Block& block) { return setzer.Zeile(block, gewichen); });
    ohne_Platz.insert(ohne_Platz.end(), gewichen.begin(), gewichen.end());
    // Then the others, each at the end of a leader line: the shortest of them first.
    while (!ohne_Platz.empty()) setzer.Mit_Fuehrung(ohne_Platz);
    for (const Platziert& p : setzer.Ergebnis()) Setzen(c, p, beschriftung, druck);
}

void Dia_Werte_drucken(draw::Canvas& c, const std::vector<Dia_Druck>& druck) {
    for (const Dia_Druck& d : druck) {
        if (d.fuehrung || !d.grund.empty()) c.SetDrawWidth(1);
        for (const QRectF& z : d.grund)
            c.Line(z.left(), z.top(), z.right(), z.bottom(), draw::QBColor(15), draw::LineShape::FilledBox);
        if (d.fuehrung) c.Line(d.fuehrung->x1(), d.fuehrung->y1(), d.fuehrung->x2(), d.fuehrung->y2(), d.farbe);
        const draw::Color vorher = c.ForeColor();
        c.SetForeColor(d.farbe);
        for (const auto& [text, ecke] : d.zeilen) Dia_Text(c, ecke.x(), ecke.y(), {text});
        c.SetForeColor(vorher);
    }
}

}  // namespace diagram
