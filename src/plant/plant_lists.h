#pragma once
// The lists of the plant's fields. A list whose texts depend on the language is a list of places: entry k is the
// same entry in every language, and its text in a language is built from that language's texts. Its places are
// the entries the input form offers, in their order, then the further texts its field takes from a plant record
// file (a profile or a range no list offers, a composite plant type, the condenser types with the gas-cooler word,
// the text of an empty item). The other lists hold texts that are the same in every language: refrigerant names,
// efficiency classes and numbers.
#include <optional>
#include <string>
#include <vector>

#include "plant/plant_record.h"
#include "shell/language_texts.h"

namespace plant {

enum class Liste {
    // The lists of language texts.
    Anlagentyp,
    Temperaturbereich,
    Anwendung,
    Groesse,
    Kondensator,
    Verdichterbauart,
    Anlagenart,
    Verdichtertyp,
    Umgebung,
    Regelung,
    Regelung_Pumpe_Luefter,
    Winterregelung,
    Expansion,
    // The lists of texts that are the same in every language.
    Kaeltemittel,
    Effizienzklasse,
    Lamellen,
    DT_Verdampfer,
    DT_Verfluessiger,
    Umgebungstemperatur,
    Verdichterzahl,
    Vorlauf,             // cooling-water temperatures, 44 down to -8 °C
    Vorlauf_Kaskade,     // upper-stage temperatures of a cascade, 12 down to -12 °C
};

// The entries of the lists of language texts, by place.

// The plant types: the six of the list, the composite texts of the seasonal methods, and the whole-year profile
// that a record without a plant type shows.
enum class Anlagentyp {
    Rechart1, Rechart2, Rechart3, Rechart4, Rechart5, Rechart6,
    Methode_VDI, SEPR_Profil7_p4, SEPR_Profil7_m6, SEPR_Profil7_m28, SEER_Profil3,
    Ganzjahresprofil,
};
enum class Temperaturbereich { Tempb_p10, Tempb_p4, Tempb_m6, Tempb_m28, Tempb_m40 };
// The application ranges of the list, and the profile no list offers.
enum class Anwendung { Profil1, Profil2, Profil3, Profil4, Profil6, Profil7, Profil20, Profil21, Profil5 };
enum class Groesse { Stufe3_1, Stufe3_2, Stufe3_3 };
// The ten condenser types, the first three again with the gas-cooler word (the list holds them so while a CO2
// plant runs transcritical), and the base word of an empty item.
enum class Kondensator {
    Luft_aussen, Luft_innen, Luft_adiabat, Fam2_aussen, Fam2_innen, Fam2_adiabat, Kuehlturm, Wasser, Booster, Kaskade,
    GasK_aussen, GasK_innen, GasK_adiabat,
    Grundwort,
};
enum class Verdichterbauart { VerdBauart1, VerdBauart2, VerdBauart3 };
enum class Anlagenart { Standard, Einstufig, Zweistufig };
enum class Verdichtertyp { VerdTyp1, Rollkolben, Scroll, VerdTyp2, Turbo };
enum class Umgebung { Stufe4_1, Stufe4_2, Stufe4_3, Stufe4_4 };
// The compressor controls of the list, and continuous operation, which no list offers but a file may hold.
enum class Regelung { RGart2, RGart4, RGart5, RGart3, RGart1 };
enum class Regelung_Pumpe_Luefter { RGart2, RGart3 };
enum class Winterregelung {
    Grad43, Grad38, Grad35, Grad32, Grad28, Grad25, Grad22, Grad18, Grad15, Grad12, Grad10,
    Ohne,
};
enum class Expansion { Verdampf1, Verdampf2, Teilueberflutet, Verdampf4 };

// Whether the list's texts depend on the language.
bool Sprachliste(Liste liste);

// Every entry of the list, in the language of `t`.
std::vector<std::string> Listentexte(Liste liste, const shell::Caption_Texte& t);

// The places the input form offers, in their order, when no rule has narrowed the list: for the condenser types
// those with the condenser word, or with the gas-cooler word (`gaskuehler`).
std::vector<int> Angebot(Liste liste, bool gaskuehler = false);

// The texts of those places in the language of `t`.
std::vector<std::string> Angebotstexte(Liste liste, const shell::Caption_Texte& t, bool gaskuehler = false);

// Whether the condenser word of `t` is the gas-cooler word just now: a CO2 plant running transcritical puts it in
// the place of the condenser word, and the condenser types offered then begin with it.
bool Gaskuehlerwort(const shell::Caption_Texte& t);

// The text of a choice in the language of `t`: its entry's text, or the text as shown.
std::string Text(const Wahl& wahl, Liste liste, const shell::Caption_Texte& t);

// The place of a text in the list in the language of `t`, the entry it names (rt::Gleicher_Eintrag: without blanks
// around it, in any case), also as the program wrote it before the list's words all spoke that language (the German
// words no language file holds); nothing for a text that is no entry. The same among the texts of a list given.
std::optional<int> Eintrag_des_Textes(Liste liste, const std::string& text, const shell::Caption_Texte& t);
std::optional<int> Eintrag_des_Textes(const std::vector<std::string>& texte, const std::string& text);

// The choice a text makes in the language of `t`: the entry it names (keeping the text when only blanks around it
// differ from the entry's; one written in another case shows as the entry), or the text itself.
Wahl Wahl_des_Textes(Liste liste, const std::string& text, const shell::Caption_Texte& t);

// The plant type a record without one shows: the profile over the whole year, which is no plant type of the list.
std::string Rechart_Vorgabe(const shell::Caption_Texte& t);

}  // namespace plant
