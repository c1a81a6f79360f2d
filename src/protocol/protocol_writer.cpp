#include "protocol_writer.h"

#include <optional>
#include <string>
#include <vector>

#include "climate/climate_state.h"
#include "platform/files/file_io.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/str.h"
#include "protocol_inputs.h"
#include "protocol_lines.h"
#include "protocol_texts.h"
#include "platform/runtime/text_functions.h"
#include "plant/field_table.h"
#include "plant/plant_lists.h"
#include "plant/result_texts.h"
#include "shell/fixed_texts.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"

namespace protocol {

using climate::klima;
using A = plant::Anlage;
using rt::Trim;
using shell::Caption_Texte;
using shell::prog;
using shell::texte;

namespace {

const std::string kEinzug = "        ";  // the 8 blanks before most texts
const std::string kCrLf = "\r\n";

// The web page of the funding agency on the funding programme.
constexpr const char* kFoerderSeite = "www.dovo.de/kaelte-klima-richtlinie";

// The longest item that is not a rule: 150 characters and more would read as nothing or as a rule.
constexpr std::size_t kLaengstesItem = 149;
// Where a long plain text is wrapped: what fits one line of the page.
constexpr std::size_t kZeilenLaenge = 90;

// A text of at most `laenge` characters (in the code page's count): a longer one is cut and ends with "…".
std::string Gekuerzt(const std::string& text, std::size_t laenge) {
    const std::string ansi = rt::Utf8ToAnsi(text);
    if (ansi.size() <= laenge) return text;
    return rt::AnsiToUtf8(ansi.substr(0, laenge - 1)) + "…";
}

// An item cut to the longest item; of a two-column item each column keeps its share of the line.
std::string Item_gekuerzt(const std::string& text) {
    const std::size_t marke = text.find(kZweispaltig);
    if (marke == std::string::npos) return Gekuerzt(text, kLaengstesItem);
    const std::size_t marken_laenge = rt::Utf8ToAnsi(kZweispaltig).size();
    const std::string links = Gekuerzt(text.substr(0, marke), (kLaengstesItem - marken_laenge) / 2);
    const std::size_t rest = kLaengstesItem - marken_laenge - rt::Utf8ToAnsi(links).size();
    return links + kZweispaltig + Gekuerzt(text.substr(marke + std::string(kZweispaltig).size()), rest);
}

// A plain text in lines of at most kZeilenLaenge characters, broken at blanks where there are any.
std::vector<std::string> Umbrochen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::string rest = rt::Utf8ToAnsi(text);
    while (rest.size() > kZeilenLaenge) {
        std::size_t bruch = rest.rfind(' ', kZeilenLaenge);
        if (bruch == std::string::npos || bruch == 0) bruch = kZeilenLaenge;
        zeilen.push_back(rt::AnsiToUtf8(rest.substr(0, bruch)));
        rest = rt::LTrim(rest.substr(bruch));
    }
    zeilen.push_back(rt::AnsiToUtf8(rest));
    return zeilen;
}

class Schreiber {
public:
    explicit Schreiber(int nr) : nr_(nr) {}

    // A text item; one that would reach the length of a rule is cut, so that no user text turns into a
    // rule or vanishes.
    void Item(const std::string& text) { files::Write(nr_, {Item_gekuerzt(text)}); }
    // The text and an empty second item on one line.
    void Paar(const std::string& text) { files::Write(nr_, {Item_gekuerzt(text), ""}); }
    void Trenner() { Item(kCrLf); }
    void Linie() { files::Write(nr_, {kEinzug + std::string(155, '-') + kCrLf}); }
    // An indented text followed by a separator.
    void Zeile(const std::string& text) {
        Item(kEinzug + text);
        Trenner();
    }

private:
    int nr_;
};

// A field of the plant as the protocol prints it: a number the user typed as the number the calculation took from
// it, every other field as its text.
std::string Feldtext(const plant::Anlage& a, plant::Ort feld) {
    const auto box = std::get_if<plant::Zahlfeld A::*>(&feld);
    if (box && plant::Feld_von(feld).deutsch) return plant::Zahltext(a, *box);
    return plant::Text(a, feld);
}

std::string Abtau_Text(std::int16_t art) {
    const Protokoll_Texte& p = Protokoll_Texte_jetzt();
    switch (art) {
        case 1: return texte.HeissGAbt_Cap;
        case 2: return texte.KaltGAbt_Cap;
        case 3: return p.Umluft;
        case 4: return p.Sole;
        case 5: return p.Ohne;
        default: return p.Elektrisch + texte.Abtauung_Cap;
    }
}

// Kopf, plant data, evaporator.
void Anlage_schreiben(Schreiber& s, const ProtokollEingaben& e) {
    const auto F = [&e](plant::Ort feld) { return Feldtext(e.Anlage, feld); };
    const Caption_Texte& t = texte;
    const std::string& T = prog.Trenn;
    s.Linie();
    s.Trenner();
    s.Item(kEinzug + kUeberschrift + "Wendrasol" + T + "  " + F(&A::Rechart_combo) + kCrLf);
    s.Trenner();
    s.Linie();
    s.Zeile(t.Anwend_Cap + T + kZweispaltig + F(&A::AnwendBereich) + ", " + klima.City_Name + "/" + klima.Country_Name);
    s.Zeile(t.Kaelteleistung_Cap + T + F(&A::Q0) + " kW" + kZweispaltig + t.Kaeltemittel_Cap + T + F(&A::KaelteM));
    s.Zeile(t.Tempb_Cap + T + F(&A::Tempbereich) + kZweispaltig + t.tamb_Cap + T + F(&A::AmbientT) + "/ " +
            F(&A::tambient) + " °C");
    s.Zeile("DOVO-" + t.Kaelteleistung_Cap + T + F(&A::WartungI) + " kW" + kZweispaltig + "Setpoint" + T +
            F(&A::Fullzustand));
    const std::string zusatz = Trim(F(&A::Zus_Bez));
    if (!zusatz.empty())
        for (const std::string& zeile : Umbrochen(zusatz)) s.Zeile(zeile);
    s.Linie();
    s.Linie();
    s.Trenner();

    s.Paar(kEinzug + kUeberschrift + t.Verdampfer_Cap + " " + Protokoll_Texte_jetzt().Effizienzklasse + T +
           F(&A::VERDA_Eff_combo));
    s.Trenner();
    s.Zeile(t.Temperatur_Cap + " " + t.Verdampfung_Cap + T + F(&A::t0) + " °C/" + rt::StrCut(e.p0, 2) + " bar  " +
            kZweispaltig + t.Flaeche_Cap + "/" + t.Leistung_Cap + T + F(&A::vdsize) + "/ dt = " + F(&A::DT_v_combo) +
            " K");
    s.Zeile(t.Nutztemp_Cap + " " + t.Nutztemp2_Cap + T + F(&A::t_nutz) + " °C" + kZweispaltig + t.Verdampfung_Cap + T +
            (e.Anlage.Indir_opt ? t.Indirekt_Cap : t.Direkt_Cap));
    s.Item(kEinzug + t.Lamellen_Cap + T + F(&A::Lamm_AB_combo) + " mm" + kZweispaltig + t.AirCoCap_52 + T +
           Abtau_Text(e.Abtau_Art));
    s.Zeile(t.Leistung_Cap + " " + t.Luefter_Cap + T + " " + F(&A::LueftcapVerDa) + " kW" + kZweispaltig +
            t.ExpVentil_Cap + T + " " + F(&A::Combo1));
    s.Linie();
    s.Trenner();
}

// Condenser, compressor, pump.
void Aggregate_schreiben(Schreiber& s, const ProtokollEingaben& e) {
    const auto F = [&e](plant::Ort feld) { return Feldtext(e.Anlage, feld); };
    const Caption_Texte& t = texte;
    const std::string& T = prog.Trenn;
    s.Paar(kEinzug + kUeberschrift + t.Verfluessiger_Cap + T + "  " + F(&A::Vfl_typ) + ", " +
           Protokoll_Texte_jetzt().Effizienzklasse + T + F(&A::VERFL_Eff_combo));
    s.Trenner();
    s.Item(kEinzug + t.Temperatur_Cap + " " + t.Verfluessigung_Cap + T + F(&A::Tc) + " °C /" + rt::StrCut(e.pc, 2) +
           " bar  " + "  " + kZweispaltig + " " + t.Flaeche_Cap + " / " + t.Leistung_Cap + T + F(&A::VFlsize) +
           " / dt = " + F(&A::dtVerfl) + " K");
    s.Zeile(t.Leistung_Cap + " " + t.Luefter_Cap + T + " " + F(&A::Lueftcap) + " kW" + kZweispaltig + t.TalvCap_46 + T +
            F(&A::RGartL));
    s.Linie();
    s.Trenner();

    s.Zeile(kUeberschrift + t.Verdichter_Cap + T + " " + F(&A::verdichter_typ) + "/" + F(&A::Verdichterbauart));
    s.Zeile(t.Anzahl_Cap + " " + t.Verdichter_Cap + T + F(&A::Leitungsdimension) + kZweispaltig + t.TalvCap_46 + T +
            " " + F(&A::RGart));
    // The winter control's line, for a plant whose condensing temperature it holds: the lowest condensing pressure of
    // the plant's year with its ratio to the evaporating pressure, which cannot be formed without one, and the
    // temperature of that pressure: the winter control's, or the one the year held it at.
    // Each column begins with the winter control's name, as a label does ("Winter control", not "winter control").
    const std::string t_min =
        e.tc_min ? rt::LTrim(rt::StrCut(*e.tc_min, 2)) + " °C" : rt::LTrim(F(&A::WinterRGart));
    const std::string winter = shell::Satzanfang(t.TalvCap_47);
    if (e.Winterregelung && e.p0 != 0)
        s.Item(kEinzug + winter + T + " t min = " + t_min + kZweispaltig + winter + T + " pc min = " +
               rt::StrCut(e.pc_min, 2) + " bar, pc / po = " + rt::StrCut(e.pc_min / e.p0, 2));
    // The pumps the year counts: those of a plant with a brine circuit.
    if (e.Sole_Pumpen && plant::Zahl(e.Anlage, &A::PumpCap) > 0) {
        s.Trenner();
        s.Item(kEinzug + t.Leistung_Cap + " " + t.Caption_300 + " " + t.SoleCapt_11 + T + " " + F(&A::PumpCap) +
               " kW, " + F(&A::RGartP) + kZweispaltig);
    }
    s.Linie();
}

// The verdict the calculation formed, when there is one to state: a minimum and an achieved seasonal value above 0.
bool Urteil_moeglich(const plant::PlantResults& r) { return r.Meps.gezeigt && r.Meps.Eff_Wert > 0; }

// A figure as the input form's labels show it: the number in the regional form, nothing without one.
std::string Anzeige(std::optional<double> zahl) { return zahl ? rt::CStr(*zahl) : ""; }

// CO2, energy parts, seasonal ratio and verdict.
void Ergebnis_schreiben(Schreiber& s, const ProtokollEingaben& e) {
    const auto F = [&e](plant::Ort feld) { return Feldtext(e.Anlage, feld); };
    const Caption_Texte& t = texte;
    const std::string& T = prog.Trenn;
    const plant::PlantResults& r = e.Ergebnis;
    const std::optional<double> saison = r.Saisonwert();
    const Protokoll_Texte& p = Protokoll_Texte_jetzt();
    s.Linie();
    s.Trenner();
    s.Zeile(p.Spezifisch + t.Emission_Cap + " CO2" + T + kZweispaltig + F(&A::Spezco2emission) + " kg CO2/kWh");
    s.Zeile(p.Jahresenergiebedarf + T + kZweispaltig + F(&A::kWstunden) + "   kWh/a");
    s.Item(kEinzug + t.Emission_Cap + " CO2" + T + kZweispaltig + Anzeige(r.CO2_Jahr) + " t/a" + kCrLf);
    s.Linie();
    s.Trenner();
    // The rows of the result grid that show a figure above 0.
    for (int zeile = 1; zeile <= 13; ++zeile) {
        const auto& z = r.ERG_Spread[zeile];
        if (!(z[2].zahl > 0) && !(z[3].zahl > 0)) continue;
        s.Item("             " + z[1].text + kZweispaltig + z[2].text + " / " + z[3].text);
        s.Trenner();
    }
    s.Linie();
    // The hours' COP range covers the compressors alone, the seasonal ratio fans, pumps and defrosting too.
    s.Zeile(r.Eff_Kennzahl + T + Anzeige(saison) + kZweispaltig + p.COP_Bereich + " [" + rt::StrZero(r.Jahr.COP_min) +
            " /" + rt::StrZero(r.Jahr.COP_max) + "]");
    // A plant without a minimum above 0 has none to be judged against (its method simulates no year, or its
    // capacity lies below the class's formula), and no such figure is printed.
    if (r.Meps.gezeigt)
        s.Paar(kEinzug + "MEPS" + T + rt::StrZero(r.Meps.MEPS_Wert));
    else if (saison && *saison > 0)
        s.Zeile(plant::Kein_Nachweis());
    // Hours the method's factors rate above the ideal cycle, and hours the head-pressure control held: said beside the
    // figures, which stand.
    for (const std::string& hinweis : {plant::Carnot_Hinweis(r.Jahr.Stunden_ueber_Carnot, r.Jahr.Kaelte_ueber_Carnot),
                                       plant::Gehalten_Hinweis(r.Jahr)})
        if (!hinweis.empty())
            for (const std::string& zeile : Umbrochen(hinweis)) s.Zeile(zeile);
    s.Linie();
    s.Trenner();
    // Without a minimum or an achieved seasonal value there is nothing to judge.
    if (!Urteil_moeglich(r)) return;
    for (const std::string& zeile : plant::Urteil_Zeilen(r.Meps.erfuellt)) s.Zeile(zeile);
}

// The chart place or, for the VDI method, its info texts; then the fixed footer.
void Schluss_schreiben(Schreiber& s, const ProtokollEingaben& e) {
    const Caption_Texte& t = texte;
    const Protokoll_Texte& p = Protokoll_Texte_jetzt();
    if (!(e.Anlage.Rechart_combo == plant::Anlagentyp::Methode_VDI)) {
        if (Urteil_moeglich(e.Ergebnis)) s.Item(kEinzug + kDiagramm);
    } else {
        for (int nr : {41, 42, 43, 44, 45, 40}) s.Zeile(t.Info_Txt[nr]);
        if (!t.Info_Txt[39].empty()) s.Zeile(t.Info_Txt[39]);
    }
    s.Linie();
    for (const std::string& zeile : p.Nachweis) s.Zeile(zeile);
    s.Zeile(std::string(kFoerderSeite) + " ");
    s.Item(std::string(13, ' '));
    s.Trenner();
    s.Zeile(p.Umsetzung);
    s.Zeile(p.Hersteller);
    s.Linie();
}

}  // namespace

bool Protokoll_schreib(const ProtokollEingaben& e, std::int16_t /*art*/) {
    const int nr = files::FreeFile();
    files::Open_Output(Protokoll_Datei, nr);
    Schreiber s(nr);
    Anlage_schreiben(s, e);
    Aggregate_schreiben(s, e);
    Ergebnis_schreiben(s, e);
    Schluss_schreiben(s, e);
    files::Close(nr);
    return files::LastWriteSucceeded();
}

}  // namespace protocol
