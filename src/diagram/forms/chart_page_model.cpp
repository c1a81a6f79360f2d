#include "chart_page_model.h"

#include "diagram/diagram_state.h"
#include "platform/draw/canvas.h"
#include "platform/draw/recording_surface.h"

namespace diagram {

namespace {

// The window the page follows, in pixels at 96 per inch, on a screen of its height in twips.
constexpr double kBreite = 1920, kHoehe = 1080, kBildschirm_Hoehe = 1080 * 15;

}  // namespace

Dia_Beschriftung Dia_Seitenvorbild(Dia_Ziel fenster) {
    const Diagramm_Zustand dia_vorher = dia;
    const logpH_Variablen fenster_vorher = logpH_Var;
    draw::RecordingSurface flaeche(kBreite, kHoehe, 96);
    draw::Canvas c(flaeche);
    if (const draw::Canvas* eigenes = fenster.fenster) {
        c.SetFontName(eigenes->FontName());
        c.SetFontSize(eigenes->FontSize());
        c.SetFontBold(eigenes->FontBold());
    }
    fenster.fenster = &c;
    fenster.Bildschirm_Hoehe = kBildschirm_Hoehe;
    fenster.papier = nullptr;
    fenster.drucker = nullptr;
    fenster.vorbild = nullptr;
    dia.LogPh_Modus = 2;
    LogPh_zeichnen(fenster);
    dia = dia_vorher;
    logpH_Var = fenster_vorher;
    return fenster.beschriftung;
}

}  // namespace diagram
