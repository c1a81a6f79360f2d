#include "climate/annual_course_check.h"

#include "climate/climate_texts.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"

namespace climate {

namespace {

struct Bereich {
    double minimum, maximum;
    const char* einheit;
};

// The temperatures within the range the climate records are checked against, the loads in per cent.
constexpr Bereich kTemperatur{-90, 60, "°C"};
constexpr Bereich kLast{0, 100, "%"};

const Bereich& Bereich_der_Spalte(int spalte) { return spalte < 2 ? kTemperatur : kLast; }

std::string Text(const KlimaTexte& t, const char* deutsch, const char* englisch) {
    return rt::Upper(t.Sprache) == "GER" ? deutsch : englisch;
}

}  // namespace

std::optional<Jahresgang_Fehler> Jahresgang_pruefen(const Jahresgang_Werte& werte) {
    for (int m = 0; m < 12; ++m)
        for (int s = 0; s < 4; ++s) {
            const std::string& text = werte[m][s];
            Jahresgang_Fehler fehler{Jahresgang_Fehler::fehlt, m + 1, s, text};
            if (rt::Trim(text).empty()) return fehler;
            const std::optional<double> wert = rt::TypedNumber(text);
            const Bereich& b = Bereich_der_Spalte(s);
            if (!wert) fehler.art = Jahresgang_Fehler::keine_Zahl;
            else if (*wert < b.minimum || *wert > b.maximum) fehler.art = Jahresgang_Fehler::ausserhalb;
            else continue;
            return fehler;
        }
    return std::nullopt;
}

std::string Jahresgang_Meldung(const Jahresgang_Fehler& fehler) {
    const KlimaTexte t = Klimatexte();
    const Bereich& b = Bereich_der_Spalte(fehler.spalte);
    const std::string wo = Text(t, "Jahresgang, ", "Annual course, ") + t.Monatsnamen[fehler.monat - 1] + ", " +
                           t.Jahresgang_Spalten[fehler.spalte] + ": ";
    const std::string bereich = rt::CStr(b.minimum) + Text(t, " bis ", " to ") + rt::CStr(b.maximum) + " " + b.einheit;
    switch (fehler.art) {
    case Jahresgang_Fehler::fehlt:
        return wo + Text(t, "der Wert fehlt.", "the value is missing.");
    case Jahresgang_Fehler::keine_Zahl:
        return wo + "\"" + fehler.text + "\"" + Text(t, " ist keine Zahl.", " is not a number.");
    case Jahresgang_Fehler::ausserhalb:
        break;
    }
    return wo + "\"" + fehler.text + "\"" + Text(t, " liegt außerhalb von ", " lies outside ") + bereich + ".";
}

}  // namespace climate
