#pragma once
// Whether an annual course can be calculated with: for every month the outdoor temperatures at 15:00 and 5:00
// within the plausible range of climate data (-90 to 60 °C), and the loads at 15:00 and 5:00 within 0 to 100 %.
// The annual-course dialog checks its grid on O.K., the year simulation the file it reads; either refuses a
// course that fails, with the message naming the month and the column.
#include <array>
#include <optional>
#include <string>

namespace climate {

// The four values of each month as texts, January first: temperature at 15:00, at 5:00, load at 15:00, at 5:00.
using Jahresgang_Werte = std::array<std::array<std::string, 4>, 12>;

struct Jahresgang_Fehler {
    enum Art { fehlt, keine_Zahl, ausserhalb };
    Art art = fehlt;
    int monat = 1;   // 1 to 12
    int spalte = 0;  // 0 to 3, the value's place in its month
    std::string text;  // the value as it stands
};

// The first value, month by month, that is missing (blank), is no number or lies outside its range.
std::optional<Jahresgang_Fehler> Jahresgang_pruefen(const Jahresgang_Werte& werte);

// The message: the month (its name in the user's language), the column as the dialog heads it, the value and
// the range it must lie in.
std::string Jahresgang_Meldung(const Jahresgang_Fehler& fehler);

}  // namespace climate
