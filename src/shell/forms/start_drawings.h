#pragma once
// The start screen's two line drawings: the refrigerant circuit on the button panel and the cycle in the
// log p-h diagram at the lower right. Each fills the drawable area it is given, in the given colour.
#include "platform/draw/canvas.h"

namespace shell {

// Compressor, condenser, expansion valve and evaporator in one closed loop with its flow arrows.
void Kreislauf_zeichnen(draw::Canvas& c, draw::Color farbe);
// The two-phase dome and the four changes of state of the cycle over enthalpy and log pressure.
void Diagramm_zeichnen(draw::Canvas& c, draw::Color farbe);

}  // namespace shell
