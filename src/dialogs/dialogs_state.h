#pragma once
// Program-wide values of the dialogs.
#include <cstdint>

namespace dialogs {

struct Dialoge_Zustand {
    // The design-defaults dialog's answer: 7 after O.K. or store, 1 after cancel or closing.
    std::int16_t Vorgaben_Status = 0;
};

extern Dialoge_Zustand dialoge;

}  // namespace dialogs
