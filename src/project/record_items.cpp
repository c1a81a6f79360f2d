// The plant and the items of its record file, field by field as the field table says.
#include <optional>

#include "plant_record.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "shell/language_texts.h"
#include "shell/settings.h"

namespace project {

using plant::Anlage;
using plant::Art;
using plant::Feld;
using plant::Lesart;

namespace {

// A whole number written with digits only (a check box value, a code); nothing for any other text.
std::optional<int> Ziffern(const std::string& text) {
    const std::string t = rt::Trim(text);
    if (t.empty() || t.size() > 4 || t.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoi(t);
}

// The highest value a field read from digits can take.
int Hoechstwert(const Feld& feld) {
    switch (feld.art) {
    case Art::Haken: return plant::kGrau;
    case Art::Option: return static_cast<int>(plant::Abtauung::ohneAbt);
    default: return 1;
    }
}

// A whole number into the field.
void Zahl_setzen(Anlage& a, const Feld& feld, int wert) {
    if (const auto m = std::get_if<std::int16_t Anlage::*>(&feld.ort))
        a.**m = static_cast<std::int16_t>(wert);
    else if (const auto o = std::get_if<plant::Abtauung Anlage::*>(&feld.ort))
        a.**o = static_cast<plant::Abtauung>(wert);
}

// The field's default, in place of an empty or blank item.
void Vorgabe_setzen(Anlage& a, const Feld& feld) {
    if (const auto w = std::get_if<plant::Wahl Anlage::*>(&feld.ort))
        a.**w = plant::Wahl::Eintrag(feld.vorgabe_eintrag);
    else
        plant::Text_setzen(a, feld, feld.vorgabe, shell::texte);
}

// Puts one item into its field; `item` is nothing when the file ended before it.
void Item_setzen(Anlage& a, const Feld& feld, const std::optional<std::string>& item) {
    std::string text;
    if (item)
        text = *item;
    else if (feld.fehlt == plant::Fehlt::Behalten || feld.fehlt == plant::Fehlt::Abgeleitet)
        return;
    else if (feld.fehlt == plant::Fehlt::Vorgabe)
        text = feld.vorgabe;
    switch (feld.lesart) {
    case Lesart::Verworfen: break;
    case Lesart::Wie_es_steht: plant::Text_setzen(a, feld, text, shell::texte); break;
    case Lesart::Vorgabe_wenn_leer:
        if (text.empty())
            Vorgabe_setzen(a, feld);
        else
            plant::Text_setzen(a, feld, text, shell::texte);
        break;
    case Lesart::Vorgabe_wenn_blank:
        if (rt::Trim(text).empty())
            Vorgabe_setzen(a, feld);
        else
            plant::Text_setzen(a, feld, text, shell::texte);
        break;
    case Lesart::Als_Zahl:
        plant::Text_setzen(a, feld, rt::Trim(text).empty() ? "" : rt::CStr(rt::NumberOf(text)), shell::texte);
        break;
    case Lesart::Ganze_Zahl:
        if (const auto m = std::get_if<std::int16_t Anlage::*>(&feld.ort)) rt::StoreInt16(a.**m, rt::NumberOf(text));
        break;
    case Lesart::Ziffern:
        if (const auto wert = Ziffern(text); wert && *wert <= Hoechstwert(feld)) Zahl_setzen(a, feld, *wert);
        break;
    case Lesart::Schalter:
        if (const auto m = std::get_if<bool Anlage::*>(&feld.ort); m && (text == "1" || text == "0"))
            a.**m = text == "1";
        break;
    }
}

std::optional<std::string> Item_oder_nichts(const Anlagen_Daten& satz, int n) {
    if (!Item_gelesen(satz, n)) return std::nullopt;
    return Item(satz, n);
}

}  // namespace

Anlagen_Daten Satz_der_Anlage(const Anlage& a) {
    Anlagen_Daten satz(kSatz_Items);
    for (const Feld& feld : plant::Felder()) {
        if (feld.item == 0) continue;
        std::string& item = satz[feld.item - 1];
        if (feld.art == Art::Sprache)
            item = shell::kparam.Sprache;
        else if (feld.lesart == Lesart::Ganze_Zahl)
            item = rt::Str(a.*std::get<std::int16_t Anlage::*>(feld.ort));
        else if (feld.art != Art::Leer)
            item = plant::Text(a, feld, shell::texte);
    }
    return satz;
}

Anlage Anlage_aus_Satz(const Anlage& vorher, const Anlagen_Daten& satz) {
    Anlage a = vorher;
    for (const Feld& feld : plant::Felder())
        if (feld.item != 0) Item_setzen(a, feld, Item_oder_nichts(satz, feld.item));

    const auto gelesen = [&](plant::Ort ort) { return Item_gelesen(satz, plant::Feld_von(ort).item); };
    a.KaelteM_Name = plant::Kaeltemittel_Name(a.KaelteM_Name);
    a.KaelteM = a.KaelteM_Name;
    using plant::Anlagentyp;
    a.Indirekt_Anlage = a.Rechart_combo == Anlagentyp::Rechart1 || a.Rechart_combo == Anlagentyp::Rechart2;
    if (!gelesen(&Anlage::t_nutz))
        a.t_nutz.text = rt::CStr(a.t0.Zahl() + a.DT_v_combo.Zahl() + (a.Indir_opt ? a.dT_Sole : 0));
    const Feld& abtauung = plant::Feld_von(&Anlage::Abtauoption);
    if (!gelesen(&Anlage::Abtauoption) && a.Abtau_Art >= 0 && a.Abtau_Art <= Hoechstwert(abtauung))
        a.Abtauoption = static_cast<plant::Abtauung>(a.Abtau_Art);
    // The box shows the flag that the item, or a file without it, gives.
    const Feld& parallel = plant::Feld_von(&Anlage::ParaL_flag);
    const std::optional<int> flag = Ziffern(Item_oder_nichts(satz, parallel.item).value_or(parallel.vorgabe));
    if (flag && *flag <= Hoechstwert(parallel)) a.ParaL_Check = a.ParaL_flag;
    // The condenser, the expansion valve and the evaporation the file holds are the plant's own.
    a.Verfluessiger_vom_Kaskadentyp = false;
    a.vor_CO2_Vorgabe.reset();
    return a;
}

}  // namespace project
