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

const Seiten_Masse kBildschirmSeite{0.142, 0.014, 8, 6, 0.015, 7, 0.08, 0.94, false};
const Seiten_Masse kPapierSeite{0.155, 0.0158, 9, 8, 0.0158 - 0.004, 8, 0.06, 0.96, true};

namespace {

constexpr double kZellen[6] = {0.085, 0.29, 0.38, 0.52, 0.66, 0.80};
constexpr double kLinks = 0.09;
constexpr double kRechts = 0.55;

}  // namespace

double Protokoll_Zeilen(draw::Canvas& c, const Seiten_Masse& m, double W, double H,
                        const std::vector<std::string>& items, const std::function<void(double& y)>& diagramm) {
    double y = m.start;
    double letzte_Linie = 0;
    for (const std::string& item : items) {
        const Protokoll_Zeile z = Zeile_einordnen(item);
        if (m.papier && z.ueberschrift) c.SetFontBold(true);
        switch (z.art) {
            case Protokoll_Zeile::Linie:
                c.Line(m.linieVon * W, y * H, m.linieBis * W, y * H);
                letzte_Linie = y;
                y += 0.005;
                break;
            case Protokoll_Zeile::Zweispaltig:
                c.SetFontSize(m.textGroesse);
                Text_an(c, kLinks * W, y * H, z.links);
                Text_an(c, kRechts * W, y * H, z.rechts);
                y += m.schritt;
                break;
            case Protokoll_Zeile::Tabelle:
                c.SetFontSize(m.tabGroesse);
                for (int k = 0; k < 6; ++k) Text_an(c, kZellen[k] * W, y * H, z.zellen[k]);
                y += m.tabSchritt;
                break;
            case Protokoll_Zeile::Bildband:
            case Protokoll_Zeile::Raumende:
                y += 0.07;
                break;
            case Protokoll_Zeile::Raumbild:
                c.SetFontSize(m.raumGroesse);
                break;
            case Protokoll_Zeile::Diagramm:
                diagramm(y);
                break;
            case Protokoll_Zeile::Text:
                c.SetFontSize(m.textGroesse);
                Text_an(c, kLinks * W, y * H, z.links);
                y += m.schritt;
                break;
            case Protokoll_Zeile::Leer:
                c.SetFontSize(m.textGroesse);
                break;
            case Protokoll_Zeile::Ignoriert:
                break;
        }
        if (m.papier) c.SetFontBold(false);
    }
    return letzte_Linie;
}

void Protokoll_zeigen(ErgebEdit& fenster, const std::string& titel, int art) {
    double W = 0, H = 0;
    Bildschirm_Seite(W, H);
    draw::Canvas& c = fenster.Canvas();
    c.Scale(-0.1 * W, -0.045 * H, 1.5 * W, 0.99 * H);
    const std::string seite = " " + std::to_string(fenster.VScroll1.Value());
    c.SetFontSize(8);
    c.SetFontName(kparam.Druck_Font);
    c.SetFontSize(8);
    Ansicht_Kopf(fenster, titel, seite);
    c.SetFontSize(8);
    const std::vector<std::string> items = art == 1 ? Protokoll_Items(Protokoll_Datei) : std::vector<std::string>();
    Protokoll_Zeilen(c, kBildschirmSeite, W, H, items, [&](double& y) { Diagramm_zeigen(fenster, y, W, H); });
}

void Protokoll_drucken(draw::Printer& printer, const std::string& datei, const std::string& titel,
                       const draw::Picture& balken, const Sim_Kennwerte& kennwerte) {
    printer.SetOrientation(draw::vbPRORPortrait);
    const double W = printer.Width();
    const double H = printer.Height();
    Druck_Kopf(printer, titel, " 1", 0, 0, 0);
    printer.SetFontSize(8);
    const std::vector<std::string> items = Protokoll_Items(datei);
    const double unten = Protokoll_Zeilen(printer, kPapierSeite, W, H, items,
                                          [&](double& y) { Diagramm_drucken(printer, y, W, H, balken, kennwerte); });
    for (double x : {0.06, 0.96}) printer.Line(x * W, kPapierSeite.start * H, x * W, unten * H);
    printer.EndDoc();
}

}  // namespace protocol
