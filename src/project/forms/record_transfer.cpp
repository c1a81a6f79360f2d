/*
 * Moves the plant record between the input form and the state beside it. Satz_vom_Formular reads
 * one text per item from the form controls, the refrigerant name, the climate place, the
 * calculation's codes and the language setting. Item_setzen writes one item back. It picks a
 * default where the item is empty, blank or absent, and for some items it also updates the
 * refrigerant, climate or calculation state or runs the compressor rule. Satz_ins_Formular and
 * Temperaturen_aus_Satz call it in a fixed item order. The defrost helpers translate between the
 * option buttons and a code given by position.
 */
#include "record_transfer.h"

#include <array>
#include <optional>
#include <string>

#include "climate/climate_state.h"
#include "plantform/projektdaten.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "refrigerant/refrigerant_state.h"
#include "rules/compressor_rules.h"
#include "rules/temperature_rules.h"
#include "shell/language_texts.h"
#include "shell/settings.h"
#include "platform/runtime/text_functions.h"

namespace project {

using plantform::Projektdaten;
using rt::Trim;

namespace {

// The defrost options in the order of their codes.
template <class Form>
auto Abtauoptionen(Form& f) {
    // Code n is the position in this array, so this order fixes the codes that Abtauung_waehlen
    // and Abtauung_Code use. The template lets one list serve both a mutable and a const form.
    return std::array{&f.ELABTau, &f.HeissGAbt, &f.KaltGAbt, &f.Umluft_Abt, &f.WSoleAbt, &f.ohneAbt};
}

// A whole number written with digits only (a check box value, a defrost code); nothing for any other text.
std::optional<int> Ziffern(const std::string& text) {
    const std::string t = Trim(text);
    // More than four digits is refused, which keeps std::stoi within an int. Signs, decimals and
    // inner blanks are refused too, so " 12 " gives 12 and "-1" gives nothing.
    if (t.empty() || t.size() > 4 || t.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoi(t);
}

void Haken_setzen(ui::CheckBox& box, const std::string& item) {
    // A text that is not plain digits leaves the box as it was.
    if (const auto wert = Ziffern(item)) box.SetValue(*wert);
}

std::string Haken_Text(const ui::CheckBox& box) { return std::to_string(box.Value()); }

// The text, or the default when the text is empty (leer) or blank (not leer).
std::string Oder(const std::string& item, const std::string& vorgabe, bool nur_leer = false) {
    // With nur_leer set, a text of blanks is kept as it stands; without it, "  " also gives the
    // default.
    const bool fehlt = nur_leer ? item.empty() : Trim(item).empty();
    return fehlt ? vorgabe : item;
}

// A power field: the number of the item in the system's number format.
std::string Leistung(const std::string& item) { return rt::CStr(rt::NumberOf(item)); }

// The use temperature of the record: the item itself, or for a record written before it was kept, the
// evaporating temperature plus the temperature difference (and the brine difference of an indirect system).
std::string t_nutz_im_Satz(const Projektdaten& f, const Anlagen_Daten& satz) {
    // A record that reaches the item takes it as written, even when it is empty.
    if (Item_gelesen(satz, Item_t_nutz)) return Item(satz, Item_t_nutz);
    // Items 3 and 44 come from the record when it holds them, otherwise from the form's current
    // fields, and an empty item 44 counts as 8. For example, t0 "-10" with dt "8" gives -2 for a
    // direct system, plus dT_Sole for an indirect one.
    const std::string t0 = Item_gelesen(satz, 3) ? Item(satz, 3) : f.t0.Text();
    const std::string dt = Item_gelesen(satz, 44) ? Oder(Item(satz, 44), "8", true) : f.DT_v_combo.Text();
    const std::string system = Item(satz, 49);
    // Item 49 "1" means indirect and "0" means direct. Any other value, including a missing item,
    // falls back on the form's indirect button.
    const bool indirekt = system == "1" || (system != "0" && f.Indir_opt.Value());
    return rt::CStr(rt::NumberOf(t0) + rt::NumberOf(dt) + (indirekt ? f.dT_Sole : 0));
}

// Writes item n into its field. An item beyond the record arrives as an empty text, and gelesen
// false tells the appended cases to use their defaults.
void Item_setzen(Projektdaten& f, const Anlagen_Daten& satz, int n) {
    const shell::Caption_Texte& t = shell::texte;
    climate::KlimaZustand& klima = climate::klima;
    const std::string item = Item(satz, n);
    const bool gelesen = Item_gelesen(satz, n);
    switch (n) {
    case 1:
        // The refrigerant state takes the name along with the field.
        refrigerant::KM.KaelteM_Name = item;
        f.KaelteM.SetText(item);
        break;
    case 2: f.Q0.SetText(item); break;
    case 3: f.t0.SetText(item); break;
    case 4: f.tambient.SetText(item); break;
    case 5:
        f.AnwendBereich.SetText(item);
        klima.AnwendBer_Txt = item;
        break;
    case 6: f.vdsize.SetText(item); break;
    case 8: f.VFlsize.SetText(item); break;
    case 9: f.AmbientT.SetText(item); break;
    case 10: f.Tempbereich.SetText(item); break;
    case 11: f.WartungI.SetText(item); break;
    case 12: f.Fullzustand.SetText(item); break;
    case 13: f.Leitungsdimension.SetText(item); break;
    case 14: f.WaermeD.SetText(item); break;
    case 16: f.Verdichterbauart.SetText(item); break;
    case 17: f.RGart.SetText(item); break;
    case 18: f.WinterRGart.SetText(item); break;
    case 19:
        // The place items change the climate state only when read. Item 20 refreshes the caption
        // from both names either way, so it relies on item 19 having been handled first.
        if (gelesen) klima.Country_Name = item;
        break;
    case 20:
        if (gelesen) klima.City_Name = item;
        f.Label30.SetCaption(" " + klima.City_Name + "/" + klima.Country_Name + " ");
        break;
    // Items 21 and 29 store their number into the calculation's fields through rt::StoreInt16.
    case 21: rt::StoreInt16(f.Rechnung.JahresSim_OK, rt::NumberOf(item)); break;
    case 22: f.Combo1.SetText(Oder(item, t.Verdampf1_Txt)); break;
    case 24: f.PumpCap.SetText(Leistung(item)); break;
    case 25: f.RGartP.SetText(Oder(item, t.RGart2_Txt)); break;
    case 26: f.Lueftcap.SetText(Leistung(item)); break;
    case 27: f.RGartL.SetText(Oder(item, t.RGart2_Txt)); break;
    case 28: f.LueftcapVerDa.SetText(Leistung(item)); break;
    case 29: rt::StoreInt16(f.Rechnung.Abtau_Art, rt::NumberOf(item)); break;
    case 30:
        // The compressor routines' type code follows the type read, as it follows a pick in the list; it would
        // otherwise stay the code of the plant on the form before.
        f.verdichter_typ.SetText(item);
        rules::Verd_Typ_Anpass(f);
        break;
    case 31: f.T_heat.SetText(item); break;
    case 32: f.Q_heat.SetText(item); break;
    case 33: f.T_enth.SetText(item); break;
    case 34: f.M_enth.SetText(item); break;
    case 35: Haken_setzen(f.WaterCheck, item); break;
    // An empty item gives 5, but a blank one is written as it is.
    case 36: f.dt_freeC.SetText(Oder(item, "5", true)); break;
    case 37: f.ProjektNam.SetText(item); break;
    case 38: f.ProBeschr.SetText(item); break;
    case 39: f.Anlagenart_Combo.SetText(Oder(item, t.Anlagenart1_Cap + " - " + t.Standard_Cap, true)); break;
    case 40: f.Tc.SetText(item); break;
    case 41:
        // The condenser rules keep the difference they last applied beside the field; the calculation reads it.
        f.dtVerfl.SetText(item);
        f.dtVerfl_Wert = rt::NumberOf(item);
        break;
    case 42: f.P_gasK.SetText(item); break;
    case 43: f.Vfl_typ.SetText(Oder(item, t.Vfl_Luft_Txt, true)); break;
    case 44: f.DT_v_combo.SetText(Oder(item, "8", true)); break;
    case 45: f.Pel_freeCool.SetText(item); break;
    // Item 46 falls back to "B" for an empty or blank text.
    case 46: f.VERFL_Eff_combo.SetText(Oder(item, "B")); break;
    case 47: {
        const std::string art = Oder(item, Rechart_Vorgabe(t));
        f.Rechart_combo.SetText(art);
        // The pumps of a brine circuit belong to the plant read, not to a plant type picked before it.
        f.Indirekt_Anlage = Trim(art) == t.Rechart1_Txt || Trim(art) == t.Rechart2_Txt ? 1 : 0;
        break;
    }
    case 48: f.t_K_wasser.SetText(item); break;
    case 49:
        // Any value other than "0" or "1" leaves both buttons as they are.
        if (item == "0") {
            f.Dir_opt.SetValue(true);
            f.Indir_opt.SetValue(false);
        } else if (item == "1") {
            f.Dir_opt.SetValue(false);
            f.Indir_opt.SetValue(true);
        }
        break;
    case 50: f.Str_Hnr.SetText(item); break;
    case 51: f.PLZ_ort.SetText(item); break;
    case 52:
        // Switches on one button for "1" or "0", and neither for any other text.
        if (item == "1") f.Gleitopt.SetValue(true);
        if (item == "0") f.ConstOpt.SetValue(true);
        break;
    case 53: f.Zus_Bez.SetText(item); break;
    // The appended items; a record without them gives the form's design values, the use temperature that
    // belongs to the evaporating temperature and the defrost option of the last calculation's code.
    case Item_t_nutz: f.t_nutz.SetText(t_nutz_im_Satz(f, satz)); break;
    // Without the item, the effect list defaults to "B", the lamella list to "7" and each check
    // box to 0.
    case Item_VERDA_Eff_combo: f.VERDA_Eff_combo.SetText(gelesen ? item : "B"); break;
    case Item_Lamm_AB_combo: f.Lamm_AB_combo.SetText(gelesen ? item : "7"); break;
    case Item_ECO_OPT: Haken_setzen(f.ECO_OPT, gelesen ? item : "0"); break;
    case Item_FreeC_Check: Haken_setzen(f.FreeC_Check, gelesen ? item : "0"); break;
    case Item_HeizCheck: Haken_setzen(f.HeizCheck, gelesen ? item : "0"); break;
    case Item_Abtauung:
        // Without the item, the code falls back on f.Rechnung.Abtau_Art, which item 29 sets.
        // Abtauung_waehlen ignores codes outside the option range.
        if (const auto code = Ziffern(gelesen ? item : std::to_string(f.Rechnung.Abtau_Art)))
            Abtauung_waehlen(f, *code);
        break;
    case Item_EnergKost:
        // The energy price and CO2 factor stay as they are unless the record holds them.
        if (gelesen) f.EnergKost.SetText(item);
        break;
    case Item_Spezco2emission:
        if (gelesen) f.Spezco2emission.SetText(item);
        break;
    case Item_ParaL_flag:
        // The box's own click switches the calculation's word; the record sets both to its value.
        if (const auto wert = Ziffern(gelesen ? item : "0"); wert && *wert <= 1) {
            f.ParaL_Check.SetValue(*wert);
            refrigerant::KM.ParaL_flag = static_cast<std::int16_t>(*wert);
        }
        break;
    default: break;  // items 7, 15 and 23 are read and dropped
    }
}

}  // namespace

std::string Rechart_Vorgabe(const shell::Caption_Texte& t) {
    // Joined from the given texts as profile, calculation and the first and last month, so the
    // default follows the language of t.
    return t.Profil_Cap + ": " + t.Berechnung_Cap + " " + t.Monat1_Txt + "-" + t.Monat12_Txt;
}

// Builds the record in item order, with the trailing comments numbering each entry. Items 7 and 15
// stay empty and item 23 records the language setting. Option pairs, check boxes and the defrost
// option are written as digit codes that Item_setzen reads back.
Anlagen_Daten Satz_vom_Formular(const Projektdaten& f) {
    const climate::KlimaZustand& klima = climate::klima;
    return {
        refrigerant::KM.KaelteM_Name,             // 1
        f.Q0.Text(),                              // 2
        f.t0.Text(),                              // 3
        f.tambient.Text(),                        // 4
        f.AnwendBereich.Text(),                   // 5
        f.vdsize.Text(),                          // 6
        "",                                       // 7
        f.VFlsize.Text(),                         // 8
        f.AmbientT.Text(),                        // 9
        f.Tempbereich.Text(),                     // 10
        f.WartungI.Text(),                        // 11
        f.Fullzustand.Text(),                     // 12
        f.Leitungsdimension.Text(),               // 13
        f.WaermeD.Text(),                         // 14
        "",                                       // 15
        f.Verdichterbauart.Text(),                // 16
        f.RGart.Text(),                           // 17
        f.WinterRGart.Text(),                     // 18
        klima.Country_Name,                       // 19
        klima.City_Name,                          // 20
        rt::Str(f.Rechnung.JahresSim_OK),    // 21
        f.Combo1.Text(),                          // 22
        shell::kparam.Sprache,                    // 23
        f.PumpCap.Text(),                         // 24
        f.RGartP.Text(),                          // 25
        f.Lueftcap.Text(),                        // 26
        f.RGartL.Text(),                          // 27
        f.LueftcapVerDa.Text(),                   // 28
        rt::Str(f.Rechnung.Abtau_Art),       // 29
        f.verdichter_typ.Text(),                  // 30
        f.T_heat.Text(),                          // 31
        f.Q_heat.Text(),                          // 32
        f.T_enth.Text(),                          // 33
        f.M_enth.Text(),                          // 34
        Haken_Text(f.WaterCheck),                 // 35
        f.dt_freeC.Text(),                        // 36
        f.ProjektNam.Text(),                      // 37
        f.ProBeschr.Text(),                       // 38
        f.Anlagenart_Combo.Text(),                // 39
        f.Tc.Text(),                              // 40
        f.dtVerfl.Text(),                         // 41
        f.P_gasK.Text(),                          // 42
        f.Vfl_typ.Text(),                         // 43
        f.DT_v_combo.Text(),                      // 44
        f.Pel_freeCool.Text(),                    // 45
        f.VERFL_Eff_combo.Text(),                 // 46
        f.Rechart_combo.Text(),                   // 47
        f.t_K_wasser.Text(),                      // 48
        f.Dir_opt.Value() ? "0" : "1",            // 49
        f.Str_Hnr.Text(),                         // 50
        f.PLZ_ort.Text(),                         // 51
        f.Gleitopt.Value() ? "1" : "0",           // 52
        f.Zus_Bez.Text(),                         // 53
        f.t_nutz.Text(),                          // 54
        f.VERDA_Eff_combo.Text(),                 // 55
        f.Lamm_AB_combo.Text(),                   // 56
        Haken_Text(f.ECO_OPT),                    // 57
        Haken_Text(f.FreeC_Check),                // 58
        Haken_Text(f.HeizCheck),                  // 59
        std::to_string(Abtauung_Code(f)),         // 60
        f.EnergKost.Text(),                       // 61
        f.Spezco2emission.Text(),                 // 62
        std::to_string(refrigerant::KM.ParaL_flag),  // 63
    };
}

void Satz_ins_Formular(Projektdaten& f, const Anlagen_Daten& satz) {
    // Two passes over every item. In the first, rules run as items arrive (for example the
    // compressor rule at item 30) and may change earlier fields. The second writes each item again
    // so the form ends with what the record holds.
    for (int durchgang = 0; durchgang < 2; ++durchgang)
        for (int n = 1; n <= kSatz_Items; ++n) Item_setzen(f, satz, n);
}

void Temperaturen_aus_Satz(Projektdaten& f, const Anlagen_Daten& satz) {
    // A record without the evaporating temperature keeps the form's values.
    if (!Item_gelesen(satz, 3)) return;
    // Range, difference and evaporating temperature go first, so the use temperature, which is
    // always set, can be derived from them when the record lacks it.
    for (int n : {10, 44, 3, Item_t_nutz})
        if (Item_gelesen(satz, n) || n == Item_t_nutz) Item_setzen(f, satz, n);
    // The defrost options that the use temperature allows follow the temperatures put back.
    rules::DefrostOptions(f, rt::NumberOf(f.t_nutz.Text()), rt::NumberOf(f.DT_v_combo.Text()));
}

void Abtauung_waehlen(Projektdaten& f, int code) {
    const auto optionen = Abtauoptionen(f);
    // Negative codes and codes past the last option change nothing.
    if (code >= 0 && code < static_cast<int>(optionen.size())) optionen[code]->SetValue(true);
}

int Abtauung_Code(const Projektdaten& f) {
    const auto optionen = Abtauoptionen(f);
    // The first option that is on gives the code. With none on, the result is 0, the same code as
    // the electric option.
    for (std::size_t code = 0; code < optionen.size(); ++code)
        if (optionen[code]->Value()) return static_cast<int>(code);
    return 0;
}

}  // namespace project
