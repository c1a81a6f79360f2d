#pragma once
// Program-wide words that the climate windows leave for windows that do not exist in this folder: the
// pressure-enthalpy diagram and the plant input form read them (and keep them) when those are built.
#include <cstdint>

namespace climate {

struct KlimaFensterWorte {
    // 1 once the annual course was confirmed; the pressure-enthalpy diagram clears it when it becomes active.
    std::int16_t Lade_Sperre = 0;
    // The input form's first-start word: the climate editor's O.K. sets it to 3.
    std::int16_t Sub_Form_shown = 0;
};

extern KlimaFensterWorte klimaFenster;

}  // namespace climate
