/*
 * Derives bad or empty texts for the plant's fields from the field table. Each case is paired with
 * a sample project that reads that field. Zeilenfaelle chooses the cases through Fall.
 * Projekt_fuer writes a case's text into one line of a project. Grund finds, in recorded messages,
 * the reason given after the field's name and the quoted text.
 */
#include "row_cases.h"

#include <sstream>

#include "platform/runtime/cp1252.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "sample_projects.h"
#include "shell/language_loaders.h"

namespace testing_rows {

namespace {

using testing_samples::kAmmoniak;
using testing_samples::kPropan;
using testing_samples::kCO2;

// A sample that reads the fields of the row: the ammonia brine plant with free cooling and heating, the propane
// plant with hot water (indoors or water-cooled once that type is chosen), the transcritical CO2 plant.
Zeilenfall Fall(const plant::Feld& feld, std::string text) {
    // Defaults to the ammonia sample with no condenser change; the switch overrides these for
    // fields tied to hot water, transcritical operation, indoor setup or cooling water.
    Zeilenfall fall{&feld, std::move(text), kAmmoniak, std::nullopt};
    switch (feld.gilt) {
    case plant::Gilt::Warmwasser: fall.projekt = kPropan; break;
    case plant::Gilt::Transkritisch: fall.projekt = kCO2; break;
    case plant::Gilt::Innenaufstellung:
        fall.projekt = kPropan;
        fall.verfluessiger = plant::Kondensator::Luft_innen;
        break;
    case plant::Gilt::Kuehlwasser:
        fall.projekt = kPropan;
        fall.verfluessiger = plant::Kondensator::Wasser;
        break;
    default: break;
    }
    return fall;
}

bool Leer_abgelehnt(const plant::Feld& feld) {
    // Only these two empty modes make an empty text a case of its own.
    return feld.leer == plant::Leer::Fehlt || feld.leer == plant::Leer::Befehl;
}

}  // namespace

bool Zeilenfall::Datei_lehnt_ab() const {
    // A non-empty text is always refused; an empty one is refused only when the field's reading is
    // neither of the two default-when-empty kinds.
    return !text.empty() ||
           (feld->lesart != plant::Lesart::Vorgabe_wenn_leer && feld->lesart != plant::Lesart::Vorgabe_wenn_blank);
}

std::vector<Zeilenfall> Zeilenfaelle() {
    std::vector<Zeilenfall> faelle;
    for (const plant::Feld& feld : plant::Felder()) {
        // Fields without a control or a German name get no case.
        if (!feld.steuerelement || !feld.deutsch) continue;
        if (feld.nur_Eintraege) {
            faelle.push_back(Fall(feld, "abc"));
        } else if (feld.art == plant::Art::Zahl) {
            // With ueber_ab set, the text is the bound ab itself; otherwise it is bis plus one.
            // For example, bis = 100 gives "101".
            faelle.push_back(Fall(feld, rt::CStr(feld.ueber_ab ? *feld.ab : *feld.bis + 1)));
            faelle.push_back(Fall(feld, "abc"));
        } else {
            // Fields that are neither entry lists nor numbers get no case, not even an empty one.
            continue;
        }
        if (Leer_abgelehnt(feld)) faelle.push_back(Fall(feld, ""));
    }
    return faelle;
}

std::string Verfluessigertext(plant::Kondensator k) {
    return plant::Text(plant::Wahl::Eintrag(k), plant::Liste::Kondensator, shell::Texte_der_Sprache("GER"));
}

std::string Projekt_fuer(const std::string& projekt, const Zeilenfall& fall, int n, const std::string& text) {
    std::vector<std::string> zeilen;
    std::istringstream in(projekt);
    for (std::string z; std::getline(in, z);) zeilen.push_back(z);
    // The replaced line is quoted and converted to ANSI; its "\r" plus the "\n" added below end it
    // in CR LF.
    const auto setzen = [&](int item, const std::string& t) { zeilen[item] = "\"" + rt::Utf8ToAnsi(t) + "\"\r"; };
    if (fall.verfluessiger)
        setzen(plant::Feld_von(&plant::Anlage::Vfl_typ).item, Verfluessigertext(*fall.verfluessiger));
    setzen(n, text);
    std::string bytes;
    for (const std::string& z : zeilen) bytes += z + "\n";
    return bytes;
}

std::optional<std::string> Grund(const std::vector<std::string>& meldungen, const std::string& feld,
                                 const std::string& text) {
    const std::string zitat = "\"" + text + "\"";
    for (const std::string& meldung : meldungen) {
        std::istringstream in(meldung);
        for (std::string zeile; std::getline(in, zeile);) {
            // A CR left by getline is dropped so that it never reaches the returned reason.
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            // For feld "Druck" and text "abc", the line `Druck: "abc" kein Wert` matches the first
            // prefix, and the trimmed rest "kein Wert" is returned.
            for (const std::string& vorn : {feld + ": " + zitat, feld + "): " + zitat}) {
                const std::size_t an = zeile.find(vorn);
                if (an != std::string::npos) return rt::LTrim(zeile.substr(an + vorn.size()));
            }
        }
    }
    // No line of any message names that field with that quoted text.
    return std::nullopt;
}

}  // namespace testing_rows
