#pragma once
// The chart of an open diagram window drawn again on a recorder of the window's size and of the printer's page, as the
// window and the print button draw it, and checked with the diagram checks.
#include <QRectF>
#include <QSize>
#include <optional>
#include <string>

#include "diagram/forms/chart_labels.h"
#include "diagram/forms/logph_window.h"

namespace diagram {

// " at 23.35 °C", for the names of failures.
std::string Grad(double t);

// The window's chart drawn again on a recorder of the window's size (or of `groesse`, a size the window had), in the
// window's font; the values as placed. `winter`: another condensing temperature of the winter pass than the window's.
Dia_Beschriftung Fenster_pruefen(logp_H& w, const std::string& name, const std::string& wo,
                                 std::optional<double> winter = std::nullopt, QSize groesse = {});

// The page of the chart as printed: its values as placed, the model window's values it follows, and where a place of
// the chart lies on the sheet, in points.
struct Seite {
    Dia_Beschriftung werte;
    Dia_Beschriftung vorbild;
    QRectF bedruckbar;  // the sheet's printable area, in points
    QRectF Punkte(const QRectF& im_Diagramm) const;
};

// The page the print button prints, drawn on a recorder of the printer's page after the model window the page
// follows. `winter`: another condensing temperature of the winter pass than the window's.
Seite Papier_pruefen(logp_H& w, const std::string& name, std::optional<double> winter = std::nullopt);

}  // namespace diagram
