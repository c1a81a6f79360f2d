#include "refusal_values.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "box_names.h"
#include "condenser_kind.h"
#include "plant/field_table.h"
#include "plant/plant_lists.h"
#include "platform/files/input_snapshot.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/number_text.h"
#include "result_bounds.h"
#include "shell/fixed_texts.h"
#include "shell/language_texts.h"
#include "standing_value.h"

namespace simulation {

using plant::Anlage;
using shell::Deutsch_oder_Englisch;

namespace {

const plant::Ort kWinter = &Anlage::WinterRGart;
const plant::Ort kT0 = &Anlage::t0;

// A value typed on the way to a plant that computes: one a refusal names (with the values it named there, whose
// range's lower end `unten` is searched too), one of a box the refused boxes depend on, typed before them, or the
// winter control raised after a value that leaves it under what the compressor needs.
struct Schritt {
    enum class Rolle { Genannt, Davor, Angehoben } rolle = Rolle::Genannt;
    plant::Ort box;
    double wert = 0;
    double unten = 0;
    std::optional<Genannte_Werte> werte;
};
using Weg = std::vector<Schritt>;

bool Auf_dem_Weg(const Weg& weg, const plant::Ort& box) {
    return std::any_of(weg.begin(), weg.end(), [&](const Schritt& s) { return s.box == box; });
}

// The values a refusal names, in the order they are tried: a bound from itself away from what it bounds, a range
// from its upper end down; within the box's own row.
std::vector<double> Kandidaten(const Genannte_Werte& w) {
    const plant::Feld& feld = plant::Feld_von(w.box);
    double unten = w.von.value_or(w.bis.value_or(0) - kSuchbereich);
    double oben = w.bis.value_or(w.von.value_or(0) + kSuchbereich);
    if (feld.ab) unten = std::max(unten, *feld.ab);
    if (feld.bis) oben = std::min(oben, *feld.bis);
    std::vector<double> werte;
    if (w.bis)
        for (double c = std::floor(oben); c >= unten; c -= 1) werte.push_back(c);
    else
        for (double c = std::ceil(unten); c <= oben; c += 1) werte.push_back(c);
    return werte;
}

// The values of a box the refused boxes depend on, nearest to its own first; the evaporating temperature only
// downwards: a lower one leaves the refrigerant's table and the condensing temperature room.
std::vector<double> Werte_davor(const Anlage& a, plant::Ort box) {
    std::vector<double> werte = NearestValues(a, box);
    if (box == kT0)
        if (const std::optional<double> t0 = Getippte_Zahl(a.t0.text))
            std::erase_if(werte, [&](double c) { return c > *t0; });
    return werte;
}

// Where the condensing temperature follows the outdoor air of the fixed 35 °C: the air-cooled condensers outdoors,
// the adiabatic ones, the cooling tower.
bool Folgt_der_Aussenluft(const Anlage& a) {
    using enum Verfluessigerart;
    const Verfluessigerart art = Verfluessigerart_von(a.Vfl_typ);
    return art == LA || art == FA || art == LD || art == FD || art == KT;
}

// Such a condenser's box of the condensing temperature as its rule takes any value typed there: from the air again.
Anlage Tc_der_Regel(const Anlage& a, SimulationHost& host) {
    const rt::UnshownMessages still;
    return host.Eingetippt(a, &Anlage::Tc, a.Tc.text);
}

// The rules of the values typed set the captions' condenser word for the plant they run on (a gas cooler while it runs
// transcritical); the program's captions keep the word of the plant the user sees.
struct Kondensatorwort_halten {
    const std::string wort = shell::texte.Verfluessiger_Cap;
    ~Kondensatorwort_halten() { shell::texte.Verfluessiger_Cap = wort; }
};

// Whether the check refuses the condensing temperature by the tables, with no values to name.
bool Tc_abgelehnt(const std::vector<Eingabefehler>& fehler) {
    return std::any_of(fehler.begin(), fehler.end(), [](const Eingabefehler& f) {
        return f.box == plant::Ort{&Anlage::Tc} && f.art == Eingabefehler::Art::Bezug && !f.werte;
    });
}

// Whether a refusal names no values a search could try: the box's own row refuses it, or a comparison no value
// typed mends (a gas-cooler pressure beyond the CO2 table, a condensing temperature typed against its condenser).
bool Ohne_Werte(const Eingabefehler& f) { return !f.werte; }

// The values a refusal names said again, `w` in place of what it named.
void Neu_nennen(Eingabefehler& f, const Genannte_Werte& w) {
    f.grund.resize(f.werte_ab);
    f.grund += f.nennung(w);
}

// A refusal that names no values any more.
void Ohne_Werte_nennen(Eingabefehler& f) {
    if (f.werte) f.grund.resize(f.werte_ab);
}

// A value typed besides, as a refusal names it after its own: "(mit Temperatur Verdampfung -6 °C)".
std::string Mit(const Anlage& a, const Schritt& s) {
    return Deutsch_oder_Englisch(" (mit ", " (with ") + Boxname(a, s.box) + " " +
           Mit_Einheit({s.box, TypedValue(s.box, s.wert)}) + ")";
}

// The boxes the refusals `fehler` name values of: each is typed on the way, so that a field left blank (a project
// opened leaves the items it refused blank) gets a value too.
std::vector<plant::Ort> Genannte_Boxen(const std::vector<Eingabefehler>& fehler) {
    std::vector<plant::Ort> boxen;
    for (const Eingabefehler& f : fehler)
        if (f.werte && std::find(boxen.begin(), boxen.end(), f.werte->box) == boxen.end())
            boxen.push_back(f.werte->box);
    return boxen;
}

// The search: values typed into the plant, their years tried.
class Wertesuche {
public:
    // The values of the boxes `genannt` are named, each typed on the way.
    Wertesuche(const Anlage& a, const Energiedaten& energie, SimulationHost& host, std::vector<plant::Ort> genannt)
        : versuch_(a, energie, host), genannt_(std::move(genannt)) {}

    // A way from the plant `a`, into which the values of `weg` were typed, to a plant that computes: the values of
    // the first refusal that names some, nearest to what it names first, then those of the refusals left with it;
    // then a box named but mended by a value typed before it, from the value that left it, nearest first.
    std::optional<Weg> Weiter(const Anlage& a, const Weg& weg) {
        const std::vector<Eingabefehler> fehler = Eingaben_pruefen(a);
        if (fehler.empty()) {
            const auto offen = std::find_if(genannt_.begin(), genannt_.end(),
                                            [&](const plant::Ort& box) { return !Auf_dem_Weg(weg, box); });
            if (offen != genannt_.end()) return Wert_der_Box(a, weg, *offen);
            // The winter control is raised after another box's value that leaves it under the compressor's limit.
            if (!Rechnet(a, weg.empty() || !(weg.back().box == kWinter))) return std::nullopt;
            Weg rest;
            if (const std::optional<double>& w = versuch_.Angehobene_Winterregelung())
                rest.push_back({Schritt::Rolle::Angehoben, kWinter, *w, *w, std::nullopt});
            return rest;
        }
        // A box typed on the way and refused again leads nowhere, nor does a refusal no value mends.
        for (const Eingabefehler& f : fehler)
            if (Ohne_Werte(f) || Auf_dem_Weg(weg, f.box) || Auf_dem_Weg(weg, f.werte->box)) return std::nullopt;
        const auto erster = fehler.begin();
        for (const double c : Kandidaten(*erster->werte)) {
            const Schritt schritt{Schritt::Rolle::Genannt, erster->werte->box, c, c, erster->werte};
            if (std::optional<Weg> rest = Mit_Schritt(a, weg, schritt)) return rest;
        }
        return std::nullopt;
    }

    // A way on from the values of `weg` that begins with a value of one of the boxes the plant's hours follow that no
    // refusal of `fehler` names, each tried nearest to its own value.
    std::optional<Weg> Ueber_andere(const Anlage& a, const Weg& weg, const std::vector<Eingabefehler>& fehler) {
        for (const plant::Ort& box : BoxesTheHoursFollow(a)) {
            const bool genannt = std::any_of(fehler.begin(), fehler.end(), [&](const Eingabefehler& f) {
                return f.box == box || (f.werte && f.werte->box == box);
            });
            if (genannt) continue;
            for (const double c : Werte_davor(a, box))
                if (std::optional<Weg> rest = Mit_Schritt(a, weg, {Schritt::Rolle::Davor, box, c, c, std::nullopt}))
                    return rest;
        }
        return std::nullopt;
    }

    // The plant `a` with the values of the way typed as the form takes them; nothing where a rule would say
    // something of one.
    std::optional<Anlage> Eingegeben(Anlage a, const Weg& weg) const {
        for (const Schritt& s : weg) {
            const rt::UnshownMessages still;
            a = versuch_.Typed(a, s.box, TypedValue(s.box, s.wert));
            if (still.asked()) return std::nullopt;
        }
        return a;
    }

    // Whether the plant `a` computes as typed: it passes the calculation's start and every hour of its year stands;
    // with `anheben`, once the winter control is raised to the lowest the start accepts.
    bool Rechnet(const Anlage& a, bool anheben) {
        versuch_.winter_anheben = anheben;
        const bool steht = versuch_.Stands(a);
        if (!versucht_) mangel_ = versuch_.Mangel();
        versucht_ = true;
        return steht;
    }

    // The lower end of each range the way names: the lowest value from the range's own that computes with the
    // values before and after it typed as they are named. A value that needs the winter control raised is named
    // alone, with it.
    void Untere_Enden(const Anlage& a, Weg& weg) {
        for (std::size_t i = 0; i < weg.size(); ++i) {
            Schritt& s = weg[i];
            if (s.rolle != Schritt::Rolle::Genannt || !s.werte || !s.werte->von || !s.werte->bis) continue;
            const bool angehoben = std::any_of(weg.begin() + static_cast<std::ptrdiff_t>(i), weg.end(),
                                               [](const Schritt& x) { return x.rolle == Schritt::Rolle::Angehoben; });
            if (angehoben) continue;
            for (double c = std::ceil(*s.werte->von); c < s.wert; c += 1) {
                Weg unten = weg;
                unten[i].wert = c;
                const std::optional<Anlage> b = Eingegeben(a, unten);
                if (b && Rechnet(*b, false)) {
                    s.unten = c;
                    break;
                }
            }
        }
    }

    // Why the first year tried does not stand.
    Stundenmangel Mangel() const { return mangel_.value_or(Stundenmangel::Kein_Ergebnis); }

private:
    // The way on with a value typed into `box`: the one it holds first, then the nearest.
    std::optional<Weg> Wert_der_Box(const Anlage& a, const Weg& weg, plant::Ort box) {
        std::vector<double> werte = NearestValues(a, box);
        if (const std::optional<double> wert = ValueOf(a, box)) werte.insert(werte.begin(), *wert);
        for (const double c : werte)
            if (std::optional<Weg> rest = Mit_Schritt(a, weg, {Schritt::Rolle::Genannt, box, c, c, std::nullopt}))
                return rest;
        return std::nullopt;
    }

    // The way on from the plant `a` with the value of `schritt` typed.
    std::optional<Weg> Mit_Schritt(const Anlage& a, Weg weg, const Schritt& schritt) {
        const std::optional<Anlage> b = Eingegeben(a, {schritt});
        if (!b) return std::nullopt;
        weg.push_back(schritt);
        std::optional<Weg> rest = Weiter(*b, weg);
        if (rest) rest->insert(rest->begin(), schritt);
        return rest;
    }

    ValueTrial versuch_;
    const std::vector<plant::Ort> genannt_;
    std::optional<Stundenmangel> mangel_;
    bool versucht_ = false;
};

// The refusals that name values, in the order the message names them.
std::vector<Eingabefehler*> Mit_Werten(std::vector<Eingabefehler>& fehler) {
    std::vector<Eingabefehler*> zeilen;
    for (Eingabefehler& f : fehler)
        if (f.werte) zeilen.push_back(&f);
    return zeilen;
}

// Whether a value of the way is that of a refused box the message names: not one typed besides, nor that of a box
// refused only once a value before it was typed (an upper stage judged against the evaporating temperature typed).
bool Eigene_Zeile(const Schritt& s, const std::vector<Eingabefehler*>& zeilen) {
    return s.rolle == Schritt::Rolle::Genannt &&
           std::any_of(zeilen.begin(), zeilen.end(), [&](const Eingabefehler* f) { return f->werte->box == s.box; });
}

// The values of the way in the order the message names them: each refused box with the value the way typed into it,
// a value typed besides after the value it belongs to, one the refused boxes depend on, or of a box refused on the
// way, after the first.
Weg Reihe(const Weg& weg, const std::vector<Eingabefehler*>& zeilen) {
    Weg reihe;
    const auto eigene = [&](const Schritt& s) { return Eigene_Zeile(s, zeilen); };
    const auto letzter = std::find_if(weg.rbegin(), weg.rend(), eigene);
    for (const Eingabefehler* f : zeilen) {
        const plant::Ort box = f->werte->box;
        if (Auf_dem_Weg(reihe, box)) continue;
        const auto schritt =
            std::find_if(weg.begin(), weg.end(), [&](const Schritt& s) { return eigene(s) && s.box == box; });
        if (schritt != weg.end()) reihe.push_back(*schritt);
        for (const Schritt& s : weg) {
            const bool davor = s.rolle != Schritt::Rolle::Angehoben && !eigene(s) && f == zeilen.front();
            const bool angehoben =
                s.rolle == Schritt::Rolle::Angehoben && letzter != weg.rend() && letzter->box == box;
            if (davor || angehoben) reihe.push_back(s);
        }
    }
    return reihe;
}

// The values of the way in the refusals, as the message names them: a range from its lower end to the value found,
// a value typed besides after the value it belongs to ("(mit Temperatur Verflüssigung Winterregelung 26 °C)"). Typed
// in the message's order they must compute as the way did; where they do not, no value is named.
void Weg_nennen(const Anlage& a, Wertesuche& suche, const Weg& weg, std::vector<Eingabefehler>& fehler) {
    const std::vector<Eingabefehler*> zeilen = Mit_Werten(fehler);
    for (Eingabefehler* f : zeilen) Ohne_Werte_nennen(*f);
    Weg reihe = Reihe(weg, zeilen);
    const std::optional<Anlage> getippt = suche.Eingegeben(a, reihe);
    if (!getippt || !suche.Rechnet(*getippt, false)) return;
    suche.Untere_Enden(a, reihe);
    Eingabefehler* zeile = nullptr;  // the refusal of the value named last
    for (const Schritt& s : reihe) {
        if (!Eigene_Zeile(s, zeilen)) {
            if (zeile) zeile->grund += Mit(a, s);
            continue;
        }
        zeile = *std::find_if(zeilen.begin(), zeilen.end(),
                              [&](const Eingabefehler* f) { return f->werte->box == s.box; });
        Genannte_Werte w = *zeile->werte;
        if (w.von && w.bis) w.von = s.unten;
        if (w.bis) w.bis = s.wert;
        else w.von = s.wert;
        Neu_nennen(*zeile, w);
    }
}

// Where no value computes: the first refusal says what the plant needs, the others name no values.
void Braucht_nennen(Stundenmangel mangel, std::vector<Eingabefehler>& fehler) {
    bool erste = true;
    for (Eingabefehler& f : fehler) {
        if (!f.werte) continue;
        Ohne_Werte_nennen(f);
        if (!erste) continue;
        erste = false;
        const std::string braucht = Braucht(mangel);
        f.grund += Deutsch_oder_Englisch("; mit keinem Wert davon wird jede Stunde berechnet: die Anlage braucht " +
                                             braucht,
                                         "; no value of these has every hour calculated: the plant needs " + braucht);
    }
}

// The condensers of the list whose condensing temperature follows a box the user types (the room's, the cooling
// water's, the upper stage's) with which the plant `a` computes, each picked as the form picks it, with the values
// its refusals then name searched as above: their texts as the list shows them.
std::vector<std::string> Verfluessiger_die_rechnen(const Anlage& a, const Energiedaten& energie,
                                                   SimulationHost& host) {
    std::vector<std::string> texte;
    for (const plant::Kondensator art : {plant::Kondensator::Luft_innen, plant::Kondensator::Wasser,
                                         plant::Kondensator::Kaskade}) {
        const std::string text = plant::Text(plant::Wahl::Eintrag(art), plant::Liste::Kondensator, shell::texte);
        Anlage b;
        {
            const rt::UnshownMessages still;
            b = host.Eingetippt(a, &Anlage::Vfl_typ, text);
        }
        const std::vector<Eingabefehler> fehler = Eingaben_pruefen(b);
        if (std::any_of(fehler.begin(), fehler.end(), Ohne_Werte)) continue;
        Wertesuche suche(b, energie, host, Genannte_Boxen(fehler));
        if (suche.Weiter(b, {}) || suche.Ueber_andere(b, {}, fehler)) texte.push_back(text);
    }
    return texte;
}

// Where the outdoor air gives a condensing temperature beyond the refrigerant's table (as its rule leaves the plant in
// `aussen`), no value of any box computes with this condenser: the refusal of the condensing temperature, or the first
// that names values where that box was not refused (a project's temperature kept without its rule), says what the
// plant needs: a condenser of the list with which it computes, or another refrigerant. No refusal names values.
void Verfluessiger_nennen(const Anlage& a, const Anlage& aussen, const Energiedaten& energie, SimulationHost& host,
                          std::vector<Eingabefehler>& fehler) {
    const std::string braucht = Braucht_Verfluessiger(Verfluessiger_die_rechnen(a, energie, host));
    const std::string umgebung =
        Boxname(aussen, &Anlage::tambient) + " " + Mit_Einheit({&Anlage::tambient, aussen.tambient.text});
    for (Eingabefehler& f : fehler) Ohne_Werte_nennen(f);
    const auto tc = std::find_if(fehler.begin(), fehler.end(),
                                 [](const Eingabefehler& f) { return f.box == plant::Ort{&Anlage::Tc}; });
    if (tc != fehler.end()) {
        tc->grund += Deutsch_oder_Englisch("; beim gewählten Verflüssiger folgt sie aus der " + umgebung +
                                               ": die Anlage braucht " + braucht,
                                           "; with the condenser chosen it follows from the " + umgebung +
                                               ": the plant needs " + braucht);
        return;
    }
    const std::string tc_Name = Boxname(aussen, &Anlage::Tc);
    const std::string tc_Wert = Mit_Einheit({&Anlage::Tc, aussen.Tc.text});
    const auto erste = std::find_if(fehler.begin(), fehler.end(), [](const Eingabefehler& f) { return f.werte; });
    erste->grund +=
        Deutsch_oder_Englisch("; beim gewählten Verflüssiger folgt " + tc_Name + " aus der " + umgebung + ": " +
                                  tc_Wert + " liegt außerhalb der Stoffdaten; die Anlage braucht " + braucht,
                              "; with the condenser chosen " + tc_Name + " follows from the " + umgebung + ": " +
                                  tc_Wert + " lies outside the property data; the plant needs " + braucht);
}

}  // namespace

void Genannte_Werte_suchen(const Anlage& a, const Energiedaten& energie, SimulationHost& host,
                           std::vector<Eingabefehler>& fehler) {
    const bool tc_abgelehnt = Tc_abgelehnt(fehler);
    if (!tc_abgelehnt && std::all_of(fehler.begin(), fehler.end(), Ohne_Werte)) return;
    // The values tried read the same tables and design defaults again and again: from memory.
    const files::InputSnapshot halten;
    const Kondensatorwort_halten wort;
    if (Folgt_der_Aussenluft(a)) {
        const Anlage aussen = Tc_der_Regel(a, host);
        if (Tc_abgelehnt(Eingaben_pruefen(aussen))) return Verfluessiger_nennen(a, aussen, energie, host, fehler);
    }
    if (std::all_of(fehler.begin(), fehler.end(), Ohne_Werte)) return;
    // Beside a refusal no value mends, no value can be tried: none is named until it is mended.
    if (std::any_of(fehler.begin(), fehler.end(), Ohne_Werte)) {
        for (Eingabefehler& f : fehler) Ohne_Werte_nennen(f);
        return;
    }
    Wertesuche suche(a, energie, host, Genannte_Boxen(fehler));
    std::optional<Weg> weg = suche.Weiter(a, {});
    if (!weg) weg = suche.Ueber_andere(a, {}, fehler);
    if (!weg) return Braucht_nennen(suche.Mangel(), fehler);
    Weg_nennen(a, suche, *weg, fehler);
}

std::vector<std::string> Verfluessiger_statt_der_Aussenluft(const Anlage& a, const Energiedaten& energie,
                                                             SimulationHost& host) {
    if (!Folgt_der_Aussenluft(a)) return {};
    const files::InputSnapshot halten;
    const Kondensatorwort_halten wort;
    return Verfluessiger_die_rechnen(a, energie, host);
}

Werte_suchen Suche_vor_der_Meldung(const Anlage& a, const Energiedaten& energie, SimulationHost& host) {
    return [&a, &energie, &host](std::vector<Eingabefehler>& fehler) {
        if (!rt::UnshownMessages::active()) Genannte_Werte_suchen(a, energie, host, fehler);
    };
}

}  // namespace simulation
