#include "record_language.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "file_messages.h"
#include "plantform/language_lists.h"
#include "platform/runtime/text_functions.h"
#include "record_transfer.h"
#include "shell/fixed_texts.h"
#include "shell/language_check.h"
#include "shell/language_loaders.h"
#include "shell/settings.h"
#include "simulation/seasonal_method.h"

namespace project {

using shell::Caption_Texte;

namespace {

// The items that hold a text of a language list, with the name of their field for the message. A free item may
// hold any other text as well.
struct Listenitem {
    int n;
    const char* deutsch;
    const char* englisch;
    bool frei = false;
};

constexpr Listenitem kListenitems[] = {
    {5, "Anwendungsbereich", "application"},
    {6, "Verdampfergröße", "evaporator size"},
    {8, "Verflüssigergröße", "condenser size"},
    {9, "Umgebungstemperatur", "ambient temperature"},
    {10, "Temperaturbereich", "temperature range"},
    {16, "Verdichterbauart", "compressor construction"},
    {17, "Verdichterregelung", "compressor control"},
    {18, "Winterregelung", "winter control", true},
    {22, "Expansionsventil", "expansion valve"},
    {25, "Regelung der Pumpen", "pump control"},
    {27, "Regelung der Verflüssigerlüfter", "condenser fan control"},
    {30, "Verdichtertyp", "compressor type"},
    {39, "Anlagenart", "plant kind"},
    {43, "Verflüssigertyp", "condenser type"},
    {47, "Anlagentyp", "plant type"},
};

using Itemlisten = std::map<int, std::vector<std::string>>;

template <class Mehr>
std::vector<std::string> Und(std::vector<std::string> liste, const Mehr& mehr) {
    liste.insert(liste.end(), mehr.begin(), mehr.end());
    return liste;
}

// The texts each item accepts in the language of `t`, in one order for every language: the entries of its list,
// and the texts its field also takes from a record (the profile and the range no list offers, the composite plant
// types, the condenser types with the gas-cooler word, the plant type of an empty item).
Itemlisten Itemlisten_der_Sprache(const Caption_Texte& t) {
    const plantform::Sprachlisten l = plantform::Listen_der_Sprache(t, t.Caption_14_Start);
    const plantform::Sprachlisten gaskuehler = plantform::Listen_der_Sprache(t, t.GasK_Cap);
    return {{5, Und(l.AnwendBereich, std::array{t.Profil5_Txt})},
            {6, l.Groessen},
            {8, l.Groessen},
            {9, l.AmbientT},
            {10, Und(std::vector{t.Tempb_p10_Txt}, l.Tempbereich)},
            {16, l.Verdichterbauart},
            {17, l.RGart},
            {18, l.WinterRGart},
            {22, l.Combo1},
            {25, l.RGartP_L},
            {27, l.RGartP_L},
            {30, l.verdichter_typ},
            {39, l.Anlagenart_Combo},
            {43, Und(l.Vfl_typ, gaskuehler.Vfl_typ)},
            {47, Und(Und(l.Rechart_combo, simulation::Verfahrenstexte(t)), std::array{Rechart_Vorgabe(t)})}};
}

// The place of a text in a list, compared without blanks around it.
std::optional<std::size_t> Stelle(const std::vector<std::string>& liste, const std::string& text) {
    const std::string gesucht = rt::Trim(text);
    const auto it =
        std::find_if(liste.begin(), liste.end(), [&](const std::string& e) { return rt::Trim(e) == gesucht; });
    if (it == liste.end()) return std::nullopt;
    return static_cast<std::size_t>(it - liste.begin());
}

// The lists of every other language the data folder holds, loaded when a text first needs them.
class Andere_Sprachen {
public:
    const std::vector<Itemlisten>& Listen() {
        if (!listen_) {
            listen_.emplace();
            for (const char* code : shell::kSprachcodes)
                if (code != shell::kparam.Sprache && shell::Sprache_vorhanden(code))
                    listen_->push_back(Itemlisten_der_Sprache(shell::Texte_der_Sprache(code)));
        }
        return *listen_;
    }

private:
    std::optional<std::vector<Itemlisten>> listen_;
};

}  // namespace

Anlagen_Daten Satz_in_dieser_Sprache(const Anlagen_Daten& satz) {
    const Itemlisten hier = Itemlisten_der_Sprache(shell::texte);
    Andere_Sprachen andere;
    Anlagen_Daten ergebnis = satz;
    std::vector<std::string> unbekannt;
    for (const Listenitem& li : kListenitems) {
        if (!Item_gelesen(satz, li.n) || rt::Trim(Item(satz, li.n)).empty()) continue;
        std::string& text = ergebnis[li.n - 1];
        const std::vector<std::string>& eigene = hier.at(li.n);
        if (Stelle(eigene, text)) continue;
        const auto uebersetzt = [&] {
            for (const Itemlisten& fremd : andere.Listen())
                if (const auto k = Stelle(fremd.at(li.n), text)) {
                    text = eigene[*k];
                    return true;
                }
            return false;
        };
        if (uebersetzt() || li.frei) continue;
        unbekannt.push_back(shell::Deutsch_oder_Englisch(li.deutsch, li.englisch) + ": \"" + text + "\"");
        text.clear();
    }
    if (!unbekannt.empty()) Unbekannte_Listentexte_melden(unbekannt);
    return ergebnis;
}

}  // namespace project
