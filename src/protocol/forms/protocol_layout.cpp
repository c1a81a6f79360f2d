#include "protocol_layout.h"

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

// The height an item takes on the page.
double Hoehe(const Protokoll_Zeile& z, const Seiten_Masse& m) {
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

// Walks the items page by page; draws only what falls on page `seite`.
class Seitenlauf {
public:
    Seitenlauf(draw::Canvas& c, const Seiten_Masse& m, double W, double H,
               const std::function<void(double& y)>& diagramm, int seite)
        : c_(c), m_(m), W_(W), H_(H), diagramm_(diagramm), seite_(seite), y_(m.start) {}

    void Item(const std::string& item) {
        const Protokoll_Zeile z = Zeile_einordnen(item);
        const double h = Hoehe(z, m_);
        if (h > 0 && y_ + h > m_.unten && !leer_) Umbruch(z.art == Protokoll_Zeile::Linie);
        if (m_.papier && z.ueberschrift) c_.SetFontBold(true);
        Zeichnen(z);
        if (m_.papier) c_.SetFontBold(false);
    }

    Protokoll_Seiten Ergebnis() const { return ergebnis_; }

private:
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

    void Zeichnen(const Protokoll_Zeile& z) {
        switch (z.art) {
            case Protokoll_Zeile::Linie:
                Linie();
                return;
            case Protokoll_Zeile::Zweispaltig:
                c_.SetFontSize(m_.textGroesse);
                Text(kLinks, kRechts, z.links);
                Text(kRechts, m_.linieBis, z.rechts);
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
            case Protokoll_Zeile::Text:
                c_.SetFontSize(m_.textGroesse);
                Text(kLinks, m_.linieBis, z.links);
                break;
            case Protokoll_Zeile::Leer:
                c_.SetFontSize(m_.textGroesse);
                break;
            default:
                break;
        }
        const double h = Hoehe(z, m_);
        y_ += h;
        if (h > 0) leer_ = letzte_war_Linie_ = false;
    }

    draw::Canvas& c_;
    const Seiten_Masse& m_;
    const double W_, H_;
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
    Seitenlauf lauf(c, m, W, H, diagramm, seite);
    for (const std::string& item : items) lauf.Item(item);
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
    Ansicht_Kopf(fenster, titel, " " + std::to_string(seite));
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
                       const draw::Picture& balken, const Sim_Kennwerte& kennwerte) {
    printer.SetOrientation(draw::vbPRORPortrait);
    const double W = printer.Width();
    const double H = printer.Height();
    const std::vector<std::string> items = Protokoll_Items(datei);
    const auto diagramm = [&](double& y) { Diagramm_drucken(printer, y, W, H, balken, kennwerte); };
    int anzahl = 1;
    for (int seite = 1; seite <= anzahl; ++seite) {
        if (seite > 1) printer.NewPage();
        Druck_Kopf(printer, titel, " " + std::to_string(seite), 0, 0, 0);
        printer.SetFontSize(8);
        const Protokoll_Seiten s = Protokoll_Zeilen(printer, kPapierSeite, W, H, items, diagramm, seite);
        anzahl = s.anzahl;
        // The side lines join the page's first and last rule into a frame.
        if (s.letzte_Linie > 0)
            for (double x : {0.06, 0.96}) printer.Line(x * W, s.erste_Linie * H, x * W, s.letzte_Linie * H);
    }
    printer.EndDoc();
}

}  // namespace protocol
