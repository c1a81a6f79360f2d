#include "protocol_layout.h"

#include <algorithm>

#include "platform/draw/fitted_text.h"

#include "efficiency_chart.h"
#include "form_elements.h"
#include "page_head.h"
#include "protocol/protocol_inputs.h"
#include "protocol/protocol_lines.h"
#include "protocol_window.h"
#include "shell/settings.h"

namespace protocol {

using shell::kparam;

// The screen page ends where the window's page surround begins; the paper page leaves a margin at the foot.
const Seiten_Masse kBildschirmSeite{0.142, 0.014, 8, 6, 0.015, 7, 0.08, 0.94, 0.93, false};
const Seiten_Masse kPapierSeite{0.155, 0.0158, 9, 8, 0.0158 - 0.004, 8, 0.06, 0.96, 0.95, true};

namespace {

constexpr double kZellen[6] = {0.085, 0.29, 0.38, 0.52, 0.66, 0.80};
constexpr double kLinks = 0.09;
constexpr double kRechts = 0.55;
constexpr double kRegelSchritt = 0.005;
constexpr double kBand = 0.07;
// A text keeps this much of the page width free before the next column or the frame.
constexpr double kAbstand = 0.01;

// The height an item of one row takes on the page.
double Reihenhoehe(const Protokoll_Zeile& z, const Seiten_Masse& m) {
    switch (z.art) {
        case Protokoll_Zeile::Linie: return kRegelSchritt;
        case Protokoll_Zeile::Zweispaltig:
        case Protokoll_Zeile::Text: return m.schritt;
        case Protokoll_Zeile::Tabelle: return m.tabSchritt;
        case Protokoll_Zeile::Bildband:
        case Protokoll_Zeile::Raumende: return kBand;
        case Protokoll_Zeile::Diagramm: return kDiagrammHoehe;
        default: return 0;
    }
}

// A line's texts in the rows they take: the label runs to the value column, or to the frame where the line has no
// value; a text longer than its column goes on in the rows below.
struct Zeilentexte {
    std::vector<std::string> links, rechts;
    std::size_t Reihen() const { return std::max<std::size_t>(1, std::max(links.size(), rechts.size())); }
};

// Walks the lines page by page; draws only what falls on page `seite`.
class Seitenlauf {
public:
    Seitenlauf(draw::Canvas& c, const Seiten_Masse& m, double W, double H, std::vector<Protokoll_Zeile> zeilen,
               const std::function<void(double& y)>& diagramm, int seite)
        : c_(c), m_(m), W_(W), H_(H), zeilen_(std::move(zeilen)), diagramm_(diagramm), seite_(seite),
          y_(m.start) {
        const double groesse = c_.FontSize();
        for (const Protokoll_Zeile& z : zeilen_) texte_.push_back(Umbrechen(z));
        c_.SetFontSize(groesse);
        c_.SetFontBold(false);
    }

    void Alle() {
        for (std::size_t i = 0; i < zeilen_.size(); ++i) Item(i);
    }

    Protokoll_Seiten Ergebnis() const { return ergebnis_; }

private:
    void Item(std::size_t i) {
        const Protokoll_Zeile& z = zeilen_[i];
        if (Hoehe(i) > 0 && !leer_ && y_ + Platzbedarf(i) > m_.unten) Umbruch(z.art == Protokoll_Zeile::Linie);
        if (m_.papier && z.ueberschrift) c_.SetFontBold(true);
        Zeichnen(i);
        if (m_.papier) c_.SetFontBold(false);
    }

    Zeilentexte Umbrechen(const Protokoll_Zeile& z) {
        Zeilentexte t;
        if (z.art != Protokoll_Zeile::Text && z.art != Protokoll_Zeile::Zweispaltig) return t;
        // Measured in the font the line is drawn in: bold on paper for a heading.
        c_.SetFontSize(m_.textGroesse);
        c_.SetFontBold(m_.papier && z.ueberschrift);
        const double bis = z.art == Protokoll_Zeile::Zweispaltig && !z.rechts.empty() ? kRechts : m_.linieBis;
        t.links = draw::WrappedText(c_, z.links, (bis - kLinks - kAbstand) * W_);
        if (z.art == Protokoll_Zeile::Zweispaltig)
            t.rechts = draw::WrappedText(c_, z.rechts, (m_.linieBis - kRechts - kAbstand) * W_);
        return t;
    }

    // The height item i takes on the page.
    double Hoehe(std::size_t i) const { return Reihenhoehe(zeilen_[i], m_) * texte_[i].Reihen(); }

    // The height line i needs below the running height. A block (the lines between two rules: a heading and its
    // lines, a label and its value, the closing texts) goes to the next page whole, with the rule that closes it,
    // unless it is higher than a page.
    double Platzbedarf(std::size_t i) const {
        const double h = Hoehe(i);
        if (!letzte_war_Linie_ || zeilen_[i].art == Protokoll_Zeile::Linie) return h;
        double block = 0;
        std::size_t k = i;
        for (; k < zeilen_.size() && zeilen_[k].art != Protokoll_Zeile::Linie; ++k) block += Hoehe(k);
        if (k < zeilen_.size()) block += kRegelSchritt;
        return m_.start + kRegelSchritt + block <= m_.unten ? block : h;
    }

    bool Sichtbar() const { return aktuell_ == seite_; }

    void Linie() {
        if (Sichtbar()) {
            c_.Line(m_.linieVon * W_, y_ * H_, m_.linieBis * W_, y_ * H_);
            if (ergebnis_.erste_Linie == 0) ergebnis_.erste_Linie = y_;
            ergebnis_.letzte_Linie = y_;
        }
        y_ += kRegelSchritt;
        leer_ = false;
        letzte_war_Linie_ = true;
    }

    // Closes the page with a rule and opens the next one with a rule, unless the next item is one.
    void Umbruch(bool naechste_ist_Linie) {
        if (!letzte_war_Linie_) Linie();
        ++aktuell_;
        ergebnis_.anzahl = aktuell_;
        y_ = m_.start;
        leer_ = true;
        if (!naechste_ist_Linie) Linie();
    }

    void Text(double x, double bis, const std::string& text) {
        if (Sichtbar()) Text_bis(c_, x * W_, y_ * H_, text, (bis - kAbstand) * W_);
    }

    // The rows of a column, one line step apart from the running height on.
    void Reihen(double x, const std::vector<std::string>& reihen) {
        if (!Sichtbar()) return;
        for (std::size_t r = 0; r < reihen.size(); ++r) Text_an(c_, x * W_, (y_ + r * m_.schritt) * H_, reihen[r]);
    }

    void Zeichnen(std::size_t i) {
        const Protokoll_Zeile& z = zeilen_[i];
        switch (z.art) {
            case Protokoll_Zeile::Linie:
                Linie();
                return;
            case Protokoll_Zeile::Zweispaltig:
            case Protokoll_Zeile::Text:
                c_.SetFontSize(m_.textGroesse);
                Reihen(kLinks, texte_[i].links);
                Reihen(kRechts, texte_[i].rechts);
                break;
            case Protokoll_Zeile::Tabelle:
                c_.SetFontSize(m_.tabGroesse);
                for (int k = 0; k < 6; ++k) Text(kZellen[k], k < 5 ? kZellen[k + 1] : m_.linieBis, z.zellen[k]);
                break;
            case Protokoll_Zeile::Raumbild:
                c_.SetFontSize(m_.raumGroesse);
                break;
            case Protokoll_Zeile::Diagramm:
                if (Sichtbar()) {
                    double y = y_;
                    diagramm_(y);
                }
                break;
            case Protokoll_Zeile::Leer:
                c_.SetFontSize(m_.textGroesse);
                break;
            default:
                break;
        }
        const double h = Hoehe(i);
        y_ += h;
        if (h > 0) leer_ = letzte_war_Linie_ = false;
    }

    draw::Canvas& c_;
    const Seiten_Masse& m_;
    const double W_, H_;
    const std::vector<Protokoll_Zeile> zeilen_;
    std::vector<Zeilentexte> texte_;  // the rows of each line's texts
    const std::function<void(double& y)>& diagramm_;
    const int seite_;
    int aktuell_ = 1;
    double y_;
    bool leer_ = true;              // nothing has taken height on this page yet
    bool letzte_war_Linie_ = false; // the last item that took height was a rule
    Protokoll_Seiten ergebnis_;
};

}  // namespace

Protokoll_Seiten Protokoll_Zeilen(draw::Canvas& c, const Seiten_Masse& m, double W, double H,
                                  const std::vector<std::string>& items,
                                  const std::function<void(double& y)>& diagramm, int seite) {
    std::vector<Protokoll_Zeile> zeilen;
    for (const std::string& item : items) zeilen.push_back(Zeile_einordnen(item));
    Seitenlauf lauf(c, m, W, H, std::move(zeilen), diagramm, seite);
    lauf.Alle();
    return lauf.Ergebnis();
}

int Protokoll_zeigen(ErgebEdit& fenster, const std::string& titel, int seite) {
    double W = 0, H = 0;
    Bildschirm_Seite(W, H);
    draw::Canvas& c = fenster.Canvas();
    c.Scale(-0.1 * W, -0.045 * H, 1.5 * W, 0.99 * H);
    // On a low window the fonts shrink with the page, so that the lines keep apart.
    const double f = fenster.Schriftfaktor();
    Seiten_Masse m = kBildschirmSeite;
    for (double* groesse : {&m.textGroesse, &m.tabGroesse, &m.raumGroesse}) *groesse *= f;
    c.SetFontSize(8 * f);
    c.SetFontName(kparam.Druck_Font);
    // The body begins below the head, which a long name or address makes higher.
    m.start += Ansicht_Kopf(fenster, titel, " " + std::to_string(seite));
    c.SetFontSize(8 * f);
    bool diagramm = false;
    const Protokoll_Seiten seiten =
        Protokoll_Zeilen(c, m, W, H, Protokoll_Items(Protokoll_Datei), [&](double& y) {
            Diagramm_zeigen(fenster, y, W, H);
            diagramm = true;
        }, seite);
    // The chart box shows only on the page that holds the chart.
    fenster.Picture_g.SetVisible(diagramm);
    fenster.Label45.SetVisible(diagramm);
    return seiten.anzahl;
}

void Protokoll_drucken(draw::Printer& printer, const std::string& datei, const std::string& titel,
                       const draw::Picture& balken, const plant::PlantResults& ergebnis) {
    printer.SetOrientation(draw::vbPRORPortrait);
    const double W = printer.Width();
    const double H = printer.Height();
    const std::vector<std::string> items = Protokoll_Items(datei);
    const auto diagramm = [&](double& y) { Diagramm_drucken(printer, y, W, H, balken, ergebnis); };
    int anzahl = 1;
    for (int seite = 1; seite <= anzahl; ++seite) {
        if (seite > 1) printer.NewPage();
        // The body begins below the head, which a long name or address makes higher.
        Seiten_Masse m = kPapierSeite;
        m.start += Druck_Kopf(printer, protokoll.Kopf, titel, " " + std::to_string(seite), 0, 0, 0);
        printer.SetFontSize(8);
        const Protokoll_Seiten s = Protokoll_Zeilen(printer, m, W, H, items, diagramm, seite);
        anzahl = s.anzahl;
        // The side lines join the page's first and last rule into a frame.
        if (s.letzte_Linie > 0)
            for (double x : {0.06, 0.96}) printer.Line(x * W, s.erste_Linie * H, x * W, s.letzte_Linie * H);
    }
    printer.EndDoc();
}

}  // namespace protocol
