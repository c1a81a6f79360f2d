/*
 * Holds the protocol's fixed sentences in two sets and picks one by the program's language: the
 * German set in the German program, the English set in any other. Both sets fill every field, and
 * each has three Nachweis lines, so a caller may use any field of whichever set is returned.
 */
#include "protocol_texts.h"

#include "shell/fixed_texts.h"

namespace protocol {

namespace {

// The writer prints each Nachweis entry as its own indented protocol line, and cuts any line that
// would pass 149 characters.
const Protokoll_Texte kDeutsch{
    .Effizienzklasse = "Effizienzklasse",
    .Umluft = "Umluft",
    .Sole = "Warm/Kaltsole",
    .Ohne = "ohne Abtauung",
    .Elektrisch = "El. ",
    .Spezifisch = "Spez. ",
    .Jahresenergiebedarf = "Jahresenergiebedarf",
    .COP_Bereich = "Verdichter-COP je Stunde Min / Max",
    .Nachweis = {"Das Ergebnisprotokoll dient als Effizienznachweis im Rahmen der Kälte-Klima-Richtlinie.",
                 "Es ist beim DOVO einzureichen, wenn eine Förderung nach der Kälte-Klima-Richtlinie",
                 "beantragt oder der Verwendungsnachweis geführt wird. Weitere Informationen auf:"},
    .Umsetzung = "Umsetzung :",
    .Hersteller = "Wendrasol - Effizienznachweis für Kälte- und Klimaanlagen",
    .Foerderprogramm = "Anlage zum Förderprogramm für effiziente Kälte- und Klimaanlagen",
};

// Mirrors the German set field for field, so either set prints the same number of lines.
const Protokoll_Texte kEnglisch{
    .Effizienzklasse = "efficiency class",
    .Umluft = "Off-cycle",
    .Sole = "Warm/cold brine",
    .Ohne = "no defrost",
    .Elektrisch = "El. ",
    .Spezifisch = "Spec. ",
    .Jahresenergiebedarf = "Annual energy demand",
    .COP_Bereich = "Compressor COP per hour min / max",
    .Nachweis = {"The result report serves as efficiency certificate under the refrigeration and air-conditioning",
                 "directive. It is to be handed in to DOVO when funding under the directive is applied for",
                 "or when the use of the funds is proven. Further information at:"},
    .Umsetzung = "Implementation :",
    .Hersteller = "Wendrasol - efficiency certificate for refrigeration and air-conditioning plants",
    .Foerderprogramm = "Annex to the funding programme for efficient refrigeration and air-conditioning plants",
};

}  // namespace

const Protokoll_Texte& Protokoll_Texte_jetzt() {
    // The choice is made again on every call, so a change of language shows in the next protocol
    // written.
    return shell::Programm_deutsch() ? kDeutsch : kEnglisch;
}

}  // namespace protocol
