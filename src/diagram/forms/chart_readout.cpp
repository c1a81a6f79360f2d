// The read-out of the cycle: the value labels of the window and the value block below the chart on
// paper, one column per pass.
#include <cmath>

#include "cycle_context.h"
#include "platform/draw/canvas.h"
#include "platform/draw/fitted_text.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "refrigerant/guarded_math.h"
#include "shell/fixed_texts.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"

namespace diagram {

using refrigerant::Teile;
using shell::Caption_Texte;
using shell::texte;

namespace {

// The captions' column, the value columns of the two passes, and the room a text leaves before the next column.
constexpr double kBeschriftung_x = 100, kWerte_x[2] = {320, 400}, kSpaltenabstand = 8;

std::string Eingepasst(const draw::Canvas& c, const std::string& text, double x, double naechste) {
    return draw::FittedText(c, text, naechste - kSpaltenabstand - x);
}

// A caption too long for its column goes on on a second line, broken at a blank; what still does not fit is cut.
void Beschriftung(draw::Canvas& c, double y, const std::string& text) {
    const double breite = kWerte_x[0] - kSpaltenabstand - kBeschriftung_x;
    std::string erste = text, zweite;
    for (std::size_t p = text.rfind(' '); c.TextWidth(erste) > breite && p != std::string::npos && p > 0;
         p = text.rfind(' ', p - 1)) {
        erste = rt::RTrim(text.substr(0, p));
        zweite = rt::LTrim(text.substr(p + 1));
    }
    Dia_Text(c, kBeschriftung_x, y, {Eingepasst(c, erste, kBeschriftung_x, kWerte_x[0])});
    if (!zweite.empty())
        Dia_Text(c, kBeschriftung_x, y + c.TextHeight(erste), {Eingepasst(c, zweite, kBeschriftung_x, kWerte_x[0])});
}

struct Zeile {
    std::string Beschriftung;
    bool bekannt;
    std::string Wert;
};

}  // namespace

void Ablesung_Durchgang(Dia_Lauf& l, Dia_Kreis& k) {
    const Caption_Texte& t = texte;
    // The refrigerating effect as the chart writes it at the evaporation line.
    const double dho_Verd = k.dho;
    const double tSaugEnd = l.k.Kreis_Vorgabe.tSaugEnd;
    double QoQ = 0, a = 0, verh = 0;
    const bool QoQ_bekannt = Teile(100 * dho_Verd, k.dh_EN12900, a) && Teile(a * 293.15, tSaugEnd + 273.15, QoQ);
    const bool verh_bekannt = Teile(l.k.Satt_t0.pc, l.k.Satt_t0.p0, verh);
    // The window's panel shows one operating point: the design pass.
    if (k.Durchgang == 1) {
        l.anzeige.EnthDiff = rt::CStr(rt::CutDecimal(dho_Verd, 1));
        if (QoQ_bekannt) l.anzeige.VerdLeist_DIN = rt::CStr(rt::CutDecimal(QoQ, 1));
    }
    if (!l.papier) return;

    const double x = kWerte_x[k.Durchgang == 1 ? 0 : 1];
    // The columns' heads as headings: "Summer", "Winter".
    if (l.Durchlaeufe == 2)
        Dia_Text(l.c, x, 500, {shell::Satzanfang(k.Durchgang == 1 ? t.AirCoCap_79 : t.AirCoCap_80)});
    // The figures cut as the protocol cuts its own. The temperatures are kept in kelvin: back in °C, the decimal
    // value's cut reads them to the hundredth as they were given.
    const Zeile zeilen[] = {
        {t.Temperatur_Cap + " " + t.Verdampfung_Cap + "  to:", true,
         rt::StrCut(l.k.Kreis_Zustand.t0_K - 273.15, 2) + " " + t.Unit_C},
        {t.Temperatur_Cap + " " + t.Verfluessigung_Cap + "  tc: ", true,
         rt::StrCut(l.k.Kreis_Zustand.tc_K - 273.15, 2) + " " + t.Unit_C},
        {t.EnthDiff_Cap + " " + t.Verdampfung_Cap + "  dho :", true,
         rt::StrCut(dho_Verd, 1) + " " + t.Unit_kJ_kg},
        {t.Druck_Cap + " " + t.Verfluessigung_Cap + " / " + t.Druck_Cap + " " + t.Verdampfung_Cap + "  pc / po: ",
         verh_bekannt, rt::StrCut(verh, 1)},
        {t.Unterkuehlung_Cap + " " + t.Fluessigkeit_Cap + "  tu:", true,
         rt::StrZero(l.k.Kreis_Vorgabe.Unterk_K) + " K"},
        {t.Ueberhitzung_Cap + " " + t.Verdampfer_Cap + "  toh: ", true, rt::StrZero(l.k.Kreis_Vorgabe.Ueberh_K) + " K"},
        {t.Temperatur_Cap + " " + t.Sauggas_Cap + "  tSL: ", true,
         rt::StrCut(tSaugEnd, 1) + " " + t.Unit_C},
        {t.Kaelteleistung_Cap + " / " + t.Kaelteleistung_Cap + " DIN  Qo/Q EN 12900:", QoQ_bekannt,
         rt::StrCut(QoQ, 1) + " %"},
        {t.Dampfgehalt_Cap + " " + t.Verdampfer_Cap + "  xd:", true,
         k.Sammler_unter_p0 ? std::string(" ") + kKeinWert : rt::StrCut(k.x_Dampf, 2)},
    };
    double y = 520;
    for (const Zeile& z : zeilen) {
        // A design value too long for its column is cut before the winter's.
        Beschriftung(l.c, y, z.Beschriftung);
        if (z.bekannt) Dia_Text(l.c, x, y, {k.Durchgang == 1 ? Eingepasst(l.c, z.Wert, x, kWerte_x[1]) : z.Wert});
        y += 20;
    }
}

void Sammler_nennen(Dia_Lauf& l, const Dia_Kreis& k) {
    if (k.Sammler_unter_p0) l.Sammler_unter_p0.push_back({k.Durchgang, l.k.p_MD, l.k.Satt_t0.p0, l.c.ForeColor()});
}

namespace {

// Which winter the winter pass shows: the winter control's, or the year's lowest condensing pressure.
std::string Welcher_Winter(const Dia_Lauf& l) {
    const std::string tc = Dia_Zahl(*l.tc_Winter, "##.##") + " " + texte.Unit_C;
    return l.Winter_vom_Jahr
               ? shell::Deutsch_oder_Englisch("Winter: tiefster Verflüssigungsdruck des Jahres, bei " + tc,
                                              "Winter: lowest condensing pressure of the year, at " + tc)
               : shell::Deutsch_oder_Englisch("Winter: Winterregelung, " + tc + " - die Jahresberechnung steht aus",
                                              "Winter: winter control, " + tc + " - the year is not calculated yet");
}

// The passes whose receiver lies at or below the evaporating pressure, which both passes share: one line, named by
// the read-out's column heads where there are two passes.
std::string Sammler_unter_Verdampfung(const Dia_Lauf& l) {
    std::string durchgaenge, drucke;
    for (const Dia_Sammler_unter_p0& s : l.Sammler_unter_p0) {
        const std::string trenner = durchgaenge.empty() ? "" : " / ";
        durchgaenge += trenner + shell::Satzanfang(s.Durchgang == 1 ? texte.AirCoCap_79 : texte.AirCoCap_80);
        drucke += trenner + Dia_Zahl(s.p_MD, "##.##");
    }
    const std::string p0 = Dia_Zahl(l.Sammler_unter_p0.front().p0, "##.##") + " bar a";
    const std::string text = shell::Deutsch_oder_Englisch(
        "die Methode legt den Sammler mit " + drucke + " bar a unter den Verdampfungsdruck von " + p0 +
            " - kein Dampfgehalt",
        "the method puts the receiver at " + drucke + " bar a, below the evaporating pressure of " + p0 +
            " - no vapour content");
    return l.Durchlaeufe == 2 ? durchgaenge + ": " + text : shell::Satzanfang(text);
}

}  // namespace

void Unter_dem_Diagramm(Dia_Lauf& l) {
    // Under the enthalpy axis's numbers, one line below the other, each in the colour of the pass it speaks of.
    double y = 476;
    const auto zeile = [&](const std::string& text, draw::Color farbe) {
        const draw::Color vorher = l.c.ForeColor();
        l.c.SetForeColor(farbe);
        Dia_Text(l.c, 41, y, {text}, &l.belegt);
        l.c.SetForeColor(vorher);
        y += l.c.TextHeight(text);
    };
    if (l.Durchlaeufe == 2 && l.tc_Winter) zeile(Welcher_Winter(l), l.c.ForeColor());
    const std::vector<Dia_Sammler_unter_p0>& unter = l.Sammler_unter_p0;
    if (!unter.empty()) zeile(Sammler_unter_Verdampfung(l), unter.size() == 1 ? unter.front().farbe : draw::QBColor(0));
}

void Ablesung_Auslegung(Dia_Lauf& l) {
    double verh = 0;
    if (Teile(l.k.Satt_t0.pc, l.k.Satt_t0.p0, verh)) l.anzeige.DruckV = rt::CStr(rt::CutDecimal(verh, 1));
    l.anzeige.UeberhVD = rt::CStr(l.k.Kreis_Vorgabe.Ueberh_K);
    l.anzeige.EndSaugG = rt::CStr(rt::CutDecimal(l.k.Kreis_Vorgabe.tSaugEnd, 1));
}

}  // namespace diagram
