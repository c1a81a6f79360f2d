#include "refusal_values.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "box_names.h"
#include "condenser_kind.h"
#include "plant/field_table.h"
#include "plant/plant_lists.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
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
// winter control raised after a value that leaves it under what the compressor needs; and whether its box's values
// are tried upwards from there.
struct Schritt {
    enum class Rolle { Genannt, Davor, Angehoben } rolle = Rolle::Genannt;
    plant::Ort box;
    double wert = 0;
    double unten = 0;
    std::optional<Genannte_Werte> werte;
    bool hoeher = false;
};
using Weg = std::vector<Schritt>;

// Where a value typed on the way led: on to a plant that computes, or not; and whether it lies beyond what its box can
// take, so that every value further from where its box began does too: the check or the start refuses the plant, and
// the value lies past the refrigerant's tables on its side (Jenseits_der_Tabelle), or a winter control lies below what
// the compressor needs.
struct Ausgang {
    std::optional<Weg> weg;
    bool jenseits = false;
};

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

// Whether one of the refusals `fehler` refuses `box` or names values of it.
bool Genannt(const std::vector<Eingabefehler>& fehler, plant::Ort box) {
    return std::any_of(fehler.begin(), fehler.end(),
                       [&](const Eingabefehler& f) { return f.box == box || (f.werte && f.werte->box == box); });
}

// The search: values typed into the plant, their years tried.
class Wertesuche {
public:
    // The values of the boxes `genannt` are named, each typed on the way; `versuch` tries the plants.
    Wertesuche(ValueTrial versuch, std::vector<plant::Ort> genannt)
        : versuch_(std::move(versuch)), genannt_(std::move(genannt)) {}

    // A way from the plant `a` with the values of its refused boxes, else with a value of a box the hours follow
    // before them (Ueber_andere). First in short: a winter control tried only once other values are typed is tried at
    // the bound its refusal names, or the value it holds, alone (Nur_die_Grenze), and a range so tried at every fifth
    // value first (Im_Bereich); where that finds no way, the plant's own condenser with two boxes the hours follow at
    // once (Am_eigenen_Verfluessiger), whose every fifth value finds a way in a few years where there is one; where
    // that finds none either, every value is tried.
    std::optional<Weg> Weg_von(const Anlage& a, const std::vector<Eingabefehler>& fehler) {
        for (const bool kurz : {true, false}) {
            kurz_ = kurz;
            std::optional<Weg> weg = Weiter(a, {}).weg;
            if (!weg) weg = Ueber_andere(a, {}, fehler);
            if (!weg && kurz) weg = Am_eigenen_Verfluessiger(a, fehler);
            if (weg) return weg;
        }
        return std::nullopt;
    }

    // The plant's own condenser with two boxes the hours follow at once, where no way leads on with one: the
    // evaporating temperature downwards, then the box its condensing temperature follows (the room, the water or the
    // upper stage, the condenser difference) on either side, neither of them refused, typed in that order as the form
    // takes them, and on with the refused boxes' values as the way goes on, a winter control refused among them at the
    // lowest the start accepts (paar_), for the hours of the cold months hold the others there. Every fifth value of
    // each first, nearest to its own; from the first pair that leads on, the values between it and the fifth before
    // it: of the evaporating temperature the highest, then of the other box the nearest to its own.
    std::optional<Weg> Am_eigenen_Verfluessiger(const Anlage& a, const std::vector<Eingabefehler>& fehler) {
        kurz_ = paar_ = true;
        std::optional<Weg> weg = Paar_am_eigenen_Verfluessiger(a, fehler);
        paar_ = false;
        return weg;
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
    // values before and after it typed as they are named, a winter control raised after it among them.
    void Untere_Enden(const Anlage& a, Weg& weg) {
        for (std::size_t i = 0; i < weg.size(); ++i) {
            Schritt& s = weg[i];
            if (s.rolle != Schritt::Rolle::Genannt || !s.werte || !s.werte->von || !s.werte->bis) continue;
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
    // The way on from the plant `a`, into which the values of `weg` were typed (Weiter, or another way on).
    using Fortsetzung = std::function<Ausgang(const Anlage&, const Weg&)>;

    // Am_eigenen_Verfluessiger with the flags of the pair search set.
    std::optional<Weg> Paar_am_eigenen_Verfluessiger(const Anlage& a, const std::vector<Eingabefehler>& fehler) {
        const plant::Ort quelle = BoxesTheHoursFollow(a).front();
        const std::optional<double> t0 = ValueOf(a, kT0), eigener = ValueOf(a, quelle);
        if (quelle == kWinter || quelle == kT0 || Genannt(fehler, quelle) || Genannt(fehler, kT0) || !t0 || !eigener)
            return std::nullopt;
        // The other box's values with an evaporating temperature typed that its check takes.
        const auto mit_Quelle = [&](const Anlage& b, const Weg& weg) -> Ausgang {
            if (Genannt(Eingaben_pruefen(b), kT0)) return {std::nullopt, Jenseits(b, weg)};
            return {Naechste_Werte(b, weg, quelle, Fuenfer(*eigener, quelle, true), Schritt::Rolle::Davor),
                    Jenseits(b, weg)};
        };
        std::optional<Weg> weg =
            Naechste_Werte(a, {}, kT0, Fuenfer(*t0, kT0, false), Schritt::Rolle::Davor, mit_Quelle);
        if (!weg) return std::nullopt;
        Schritt t = weg->at(0), q = weg->at(1);
        for (double c = t.wert + 4; c > t.wert; --c) {
            Schritt hoeher = t;
            hoeher.wert = hoeher.unten = c;
            if (std::optional<Weg> w = Mit_Schritten(a, {hoeher, q})) {
                weg = w;
                t = hoeher;
                break;
            }
        }
        const double richtung = q.wert < *eigener ? 1 : -1;
        for (double k = 4; k >= 1; --k) {
            Schritt naeher = q;
            naeher.wert = naeher.unten = q.wert + richtung * k;
            if (std::optional<Weg> w = Mit_Schritten(a, {t, naeher})) return w;
        }
        return weg;
    }

    // The whole values of `box` from its own `eigener` in steps of five, down (and with `beide` up) to the search's
    // reach within the box's own range, the nearest first, the lower before the higher.
    static std::vector<double> Fuenfer(double eigener, plant::Ort box, bool beide) {
        const plant::Feld& feld = plant::Feld_von(box);
        const double mitte = std::round(eigener);
        std::vector<double> werte;
        for (double d = 5; d <= kSuchbereich; d += 5) {
            if (!feld.ab || mitte - d >= *feld.ab) werte.push_back(mitte - d);
            if (beide && (!feld.bis || mitte + d <= *feld.bis)) werte.push_back(mitte + d);
        }
        return werte;
    }

    // The way from the plant `a` with the values of `schritte` typed in turn, then on (Weiter).
    std::optional<Weg> Mit_Schritten(const Anlage& a, const Weg& schritte) {
        const std::optional<Anlage> b = Eingegeben(a, schritte);
        if (!b) return std::nullopt;
        std::optional<Weg> weiter = Weiter(*b, schritte).weg;
        if (weiter) weiter->insert(weiter->begin(), schritte.begin(), schritte.end());
        return weiter;
    }

    // A way from the plant `a`, into which the values of `weg` were typed, to a plant that computes: the values of
    // the first refusal that names some, nearest to what it names first, then those of the refusals left with it;
    // then a box named but mended by a value typed before it, from the value that left it, nearest first. Each box's
    // values are tried only as far as they lie within what it can take (Ausgang).
    Ausgang Weiter(const Anlage& a, const Weg& weg) {
        const std::vector<Eingabefehler> fehler = Eingaben_pruefen(a);
        if (fehler.empty()) {
            const auto offen = std::find_if(genannt_.begin(), genannt_.end(),
                                            [&](const plant::Ort& box) { return !Auf_dem_Weg(weg, box); });
            if (offen != genannt_.end()) return {Wert_der_Box(a, weg, *offen)};
            // The winter control is raised after another box's value that leaves it under the compressor's limit.
            const bool steht = Rechnet(a, weg.empty() || !(weg.back().box == kWinter));
            if (!versuch_.Gehoben()) ++wie_getippt_;
            if (!steht) return {std::nullopt, !versuch_.Zugelassen() && Jenseits(a, weg)};
            Weg rest;
            if (const std::optional<double>& w = versuch_.Angehobene_Winterregelung())
                rest.push_back({Schritt::Rolle::Angehoben, kWinter, *w, *w, std::nullopt});
            return {rest};
        }
        // A box typed on the way and refused again leads nowhere, nor does a refusal no value mends.
        for (const Eingabefehler& f : fehler)
            if (Ohne_Werte(f) || Auf_dem_Weg(weg, f.box) || Auf_dem_Weg(weg, f.werte->box))
                return {std::nullopt, Jenseits(a, weg)};
        const Genannte_Werte& werte = *fehler.front().werte;
        std::vector<double> kandidaten = Kandidaten(werte);
        if (paar_ && werte.box == kWinter && werte.bis) {
            const std::optional<double> tiefste = versuch_.Tiefste_annehmbare_Winterregelung(a);
            kandidaten.assign(tiefste && *tiefste <= *werte.bis ? 1 : 0, tiefste.value_or(0));
        }
        if (werte.von && werte.bis) return {Im_Bereich(a, weg, werte, kandidaten)};
        for (const double c : kandidaten) {
            const Ausgang weiter = Mit_Schritt(a, weg, {Schritt::Rolle::Genannt, werte.box, c, c, werte, !werte.bis});
            if (weiter.weg || weiter.jenseits || Nur_die_Grenze(werte.box, weg)) return {weiter.weg};
        }
        return {};
    }

    // The way on with a value of the range `werte` (its values `kandidaten`, from the upper end down): every value in
    // turn, but in short, after other values were typed, every fifth first, then, from the first that leads on or lies
    // beyond what the box takes, the ones above it, highest first, and after the last the ones below it.
    std::optional<Weg> Im_Bereich(const Anlage& a, const Weg& weg, const Genannte_Werte& werte,
                                  const std::vector<double>& kandidaten) {
        const std::size_t schritt = kurz_ && !weg.empty() ? 5 : 1;
        const auto versuch = [&](std::size_t i) {
            return Mit_Schritt(a, weg, {Schritt::Rolle::Genannt, werte.box, kandidaten[i], kandidaten[i], werte});
        };
        const auto von_bis = [&](std::size_t von, std::size_t bis) -> std::optional<Weg> {
            for (std::size_t j = von; j < bis; ++j)
                if (std::optional<Weg> w = versuch(j).weg) return w;
            return std::nullopt;
        };
        std::size_t i = 0;
        for (; i < kandidaten.size(); i += schritt) {
            const Ausgang weiter = versuch(i);
            if (!weiter.weg && !weiter.jenseits) continue;
            if (std::optional<Weg> hoeher = von_bis(i >= schritt ? i - schritt + 1 : i, i)) return hoeher;
            return weiter.weg;
        }
        return kandidaten.empty() ? std::nullopt : von_bis(i - schritt + 1, kandidaten.size());
    }

    // A way on from the values of `weg` that begins with a value of one of the boxes the plant's hours follow that no
    // refusal of `fehler` names, each tried nearest to its own value.
    std::optional<Weg> Ueber_andere(const Anlage& a, const Weg& weg, const std::vector<Eingabefehler>& fehler) {
        for (const plant::Ort& box : BoxesTheHoursFollow(a)) {
            if (Genannt(fehler, box)) continue;
            if (std::optional<Weg> rest = Naechste_Werte(a, weg, box, Werte_davor(a, box), Schritt::Rolle::Davor))
                return rest;
        }
        return std::nullopt;
    }

    // The way on with a value typed into `box`: the one it holds first, then the nearest.
    std::optional<Weg> Wert_der_Box(const Anlage& a, const Weg& weg, plant::Ort box) {
        std::vector<double> werte = NearestValues(a, box);
        if (const std::optional<double> wert = ValueOf(a, box)) werte.insert(werte.begin(), *wert);
        return Naechste_Werte(a, weg, box, werte, Schritt::Rolle::Genannt);
    }

    // The way on with one of the values `werte` typed into `box`, nearest to the value it holds first: below and above
    // it, each side only as far as the box can take its values.
    std::optional<Weg> Naechste_Werte(const Anlage& a, const Weg& weg, plant::Ort box, const std::vector<double>& werte,
                                      Schritt::Rolle rolle, const Fortsetzung& dann = {}) {
        const double eigener = ValueOf(a, box).value_or(0);
        bool unten_zu = false, oben_zu = false;
        for (const double c : werte) {
            bool& zu = c < eigener ? unten_zu : oben_zu;
            if (zu) continue;
            const int vorher = wie_getippt_;
            const Ausgang weiter = Mit_Schritt(a, weg, {rolle, box, c, c, std::nullopt, c > eigener}, dann);
            if (weiter.weg || Nur_die_Grenze(box, weg)) return weiter.weg;
            // A winter control the start raised wherever a year was tried is raised so from every lower one too.
            zu = weiter.jenseits || (box == kWinter && c < eigener && wie_getippt_ == vorher);
            if (unten_zu && oben_zu) break;
        }
        return std::nullopt;
    }

    // Whether only the first value of `box` is tried after the values of `weg`: in short, a winter control tried
    // after other values, at the bound its refusal names or the value it holds. Its other values follow the hours of
    // the cold months, and trying each with every value before it would multiply the search.
    bool Nur_die_Grenze(plant::Ort box, const Weg& weg) const { return kurz_ && box == kWinter && !weg.empty(); }

    // The way on from the plant `a` with the value of `schritt` typed: Weiter, or the way `dann` goes on.
    Ausgang Mit_Schritt(const Anlage& a, Weg weg, const Schritt& schritt, const Fortsetzung& dann = {}) {
        const std::optional<Anlage> b = Eingegeben(a, {schritt});
        if (!b) return {};
        weg.push_back(schritt);
        Ausgang weiter = dann ? dann(*b, weg) : Weiter(*b, weg);
        if (weiter.weg) weiter.weg->insert(weiter.weg->begin(), schritt);
        return weiter;
    }

    // Whether the value typed last on the way to the plant `a`, refused, lies beyond what its box can take on its side.
    static bool Jenseits(const Anlage& a, const Weg& weg) {
        if (weg.empty()) return false;
        const Schritt& s = weg.back();
        return (s.box == kWinter && !s.hoeher) || Jenseits_der_Tabelle(a, s.box, s.hoeher);
    }

    ValueTrial versuch_;
    bool kurz_ = true;  // the search in short (Weg_von)
    bool paar_ = false;  // the search of two boxes at once (Am_eigenen_Verfluessiger)
    int wie_getippt_ = 0;  // the years tried with the winter control as typed, not raised by the start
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
// in the message's order they must compute as the way did. Where they do not because the rule of a box typed earlier
// in the message than on the way kept a winter control that the way's order lowered (a room typed before the
// evaporating temperature it needs keeps the compressor's floor at the evaporating temperature the plant had), the
// winter control the way left is named after them; where they do not compute so either, no value is named.
void Weg_nennen(const Anlage& a, Wertesuche& suche, const Weg& weg, std::vector<Eingabefehler>& fehler) {
    const std::vector<Eingabefehler*> zeilen = Mit_Werten(fehler);
    for (Eingabefehler* f : zeilen) Ohne_Werte_nennen(*f);
    Weg reihe = Reihe(weg, zeilen);
    std::optional<Anlage> getippt = suche.Eingegeben(a, reihe);
    if (getippt && !Auf_dem_Weg(reihe, kWinter) && !suche.Rechnet(*getippt, false)) {
        const std::optional<Anlage> wie_der_Weg = suche.Eingegeben(a, weg);
        const std::optional<double> winter =
            wie_der_Weg ? Winter_Temperatur(plant::Text(*wie_der_Weg, kWinter)) : std::nullopt;
        if (winter && winter != Winter_Temperatur(plant::Text(*getippt, kWinter))) {
            reihe.push_back({Schritt::Rolle::Angehoben, kWinter, *winter, *winter, std::nullopt});
            getippt = suche.Eingegeben(a, reihe);
        }
    }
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

// The condensers of the list whose condensing temperature follows a box the user types (the room's, the cooling
// water's, the upper stage's), other than the plant `a`'s own, with which it computes, each picked as the form picks
// it, with the values its refusals then name searched as above: their texts as the list shows them.
std::vector<std::string> Verfluessiger_die_rechnen(const Anlage& a, const Energiedaten& energie,
                                                   SimulationHost& host) {
    std::vector<std::string> texte;
    for (const plant::Kondensator art : {plant::Kondensator::Luft_innen, plant::Kondensator::Wasser,
                                         plant::Kondensator::Kaskade}) {
        if (Verfluessigerart_von(a.Vfl_typ) == Verfluessigerart_von(plant::Wahl::Eintrag(art))) continue;
        const std::string text = plant::Text(plant::Wahl::Eintrag(art), plant::Liste::Kondensator, shell::texte);
        Anlage b;
        {
            const rt::UnshownMessages still;
            b = host.Eingetippt(a, &Anlage::Vfl_typ, text);
        }
        const std::vector<Eingabefehler> fehler = Eingaben_pruefen(b);
        if (std::any_of(fehler.begin(), fehler.end(), Ohne_Werte)) continue;
        Wertesuche suche(ValueTrial(b, energie, host), Genannte_Boxen(fehler));
        if (suche.Weg_von(b, fehler)) texte.push_back(text);
    }
    return texte;
}

// What the plant `a` needs where no value of its boxes computes with its condenser: a condenser of the list with which
// it computes, or, where none does, what the first hour that does not stand asks for (`mangel`).
std::string Braucht_die_Anlage(const Anlage& a, Stundenmangel mangel, const Energiedaten& energie,
                               SimulationHost& host) {
    const std::vector<std::string> verfluessiger = Verfluessiger_die_rechnen(a, energie, host);
    return verfluessiger.empty() ? Braucht(mangel) : Braucht_Verfluessiger(verfluessiger);
}

// Where no value computes: the first refusal says what the plant needs, the others name no values.
void Braucht_nennen(const Anlage& a, Stundenmangel mangel, const Energiedaten& energie, SimulationHost& host,
                    std::vector<Eingabefehler>& fehler) {
    const auto erste = std::find_if(fehler.begin(), fehler.end(), [](const Eingabefehler& f) { return f.werte; });
    if (erste == fehler.end()) return;
    for (Eingabefehler& f : fehler) Ohne_Werte_nennen(f);
    const std::string braucht = Braucht_die_Anlage(a, mangel, energie, host);
    erste->grund += Deutsch_oder_Englisch("; mit keinem Wert davon wird jede Stunde berechnet: die Anlage braucht " +
                                              braucht,
                                          "; no value of these has every hour calculated: the plant needs " + braucht);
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

// The search on the plant `a`: where the outdoor air gives the condensing temperature beyond the table, the condensers
// of the list; otherwise the values of the refused boxes, or of the boxes the hours follow beside them, or what the
// plant needs.
void Suchen(const Anlage& a, const Energiedaten& energie, SimulationHost& host, std::vector<Eingabefehler>& fehler) {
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
    Wertesuche suche(ValueTrial(a, energie, host), Genannte_Boxen(fehler));
    const std::optional<Weg> weg = suche.Weg_von(a, fehler);
    if (!weg) return Braucht_nennen(a, suche.Mangel(), energie, host, fehler);
    Weg_nennen(a, suche, *weg, fehler);
}

// Whether the search sets a refusal aside: its box's own row refuses a box only the year's energies read
// (Beiseite_gestellt), or a power of the fans, on which no hour's cycle depends either (a condenser picked sets its
// fans' power again by their class).
bool Fuer_die_Suche_beiseite(const Eingabefehler& f) {
    const bool luefter = f.box == plant::Ort{&Anlage::Lueftcap} || f.box == plant::Ort{&Anlage::LueftcapVerDa};
    return Beiseite_gestellt(f) || (f.art == Eingabefehler::Art::Eigener_Bereich && luefter);
}

// The plant `a` with a value its row takes in each box the search sets aside, whose refusals move from `fehler` to
// `beiseite`.
Anlage Beiseite_stellen(const Anlage& a, std::vector<Eingabefehler>& fehler, std::vector<Eingabefehler>& beiseite) {
    Anlage probe = a;
    for (const Eingabefehler& f : fehler) {
        if (!Fuer_die_Suche_beiseite(f)) continue;
        const plant::Feld& feld = plant::Feld_von(f.box);
        const double wert = feld.ab.value_or(0) + (feld.ueber_ab ? 1 : 0);
        plant::Text_setzen(probe, feld, rt::CStr(wert), shell::texte);
        beiseite.push_back(f);
    }
    std::erase_if(fehler, Fuer_die_Suche_beiseite);
    return probe;
}

// The refusals set aside put back in their places: the check names a box's own row in the order of the field table,
// before the refusals by a table or another box.
void Zurueckstellen(std::vector<Eingabefehler>& beiseite, std::vector<Eingabefehler>& fehler) {
    for (Eingabefehler& f : beiseite) {
        const int item = plant::Feld_von(f.box).item;
        const auto danach = std::find_if(fehler.begin(), fehler.end(), [&](const Eingabefehler& g) {
            return g.art != Eingabefehler::Art::Eigener_Bereich || plant::Feld_von(g.box).item > item;
        });
        fehler.insert(danach, std::move(f));
    }
}

}  // namespace

bool Beiseite_gestellt(const Eingabefehler& f) {
    using enum plant::Gilt;
    const plant::Gilt gilt = plant::Feld_von(f.box).gilt;
    return f.art == Eingabefehler::Art::Eigener_Bereich && (gilt == Sole || gilt == Warmwasser || gilt == Heizung);
}

void Genannte_Werte_suchen(const Anlage& a, const Energiedaten& energie, SimulationHost& host,
                           std::vector<Eingabefehler>& fehler) {
    if (!Tc_abgelehnt(fehler) && std::all_of(fehler.begin(), fehler.end(), Ohne_Werte)) return;
    const Suchrahmen rahmen;
    // A box no hour's cycle reads, refused on its own row, is set aside: its refusal stays as it is, and the plant is
    // searched with a value its row takes there.
    std::vector<Eingabefehler> beiseite;
    const Anlage probe = Beiseite_stellen(a, fehler, beiseite);
    Suchen(probe, energie, host, fehler);
    for (Eingabefehler& f : fehler)
        if (f.werte && f.grund.size() == f.werte_ab) f.werte.reset();
    Zurueckstellen(beiseite, fehler);
}

std::vector<std::string> Verfluessiger_mit_denen_sie_rechnet(const Anlage& a, const Energiedaten& energie,
                                                             SimulationHost& host) {
    const Suchrahmen rahmen;
    return Verfluessiger_die_rechnen(a, energie, host);
}

std::string Was_die_Anlage_braucht(const Anlage& a, Stundenmangel mangel, const Energiedaten& energie,
                                   SimulationHost& host) {
    const Suchrahmen rahmen;
    return Braucht_die_Anlage(a, mangel, energie, host);
}

std::vector<NamedValue> Werte_am_eigenen_Verfluessiger(const Anlage& a, const ValueTrial& versuch) {
    const Suchrahmen rahmen;
    Wertesuche suche(versuch, {});
    std::vector<NamedValue> werte;
    if (const std::optional<Weg> weg = suche.Am_eigenen_Verfluessiger(a, {}))
        for (const Schritt& s : *weg) werte.push_back({s.box, TypedValue(s.box, s.wert)});
    return werte;
}

Werte_suchen Suche_vor_der_Meldung(const Anlage& a, const Energiedaten& energie, SimulationHost& host) {
    return [&a, &energie, &host](std::vector<Eingabefehler>& fehler) {
        if (!rt::UnshownMessages::active()) Genannte_Werte_suchen(a, energie, host, fehler);
    };
}

}  // namespace simulation
