// The protocol file: what the writer puts into it for a small plant, and how each item is classed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/runtime/cp1252.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "protocol/date_text.h"
#include "protocol/protocol_lines.h"
#include "protocol/protocol_texts.h"
#include "protocol/protocol_writer.h"
#include "plant/plant_lists.h"
#include "protocol_fixture.h"
#include "temp_folder.h"

namespace protocol {

using shell::kparam;
using shell::prog;
using shell::texte;

namespace {

using plant::Wahl;

const std::string kLinie = "        " + std::string(155, '-') + "\r\n";

// A calculation without a seasonal ratio (the design-point method): no verdict either.
void Ohne_Saisonwert(ProtokollEingaben& e) {
    e.Ergebnis.Saisonwert_gueltig = false;
    e.Ergebnis.Meps = {};
}

// One line of the listing: the class and the texts that are shown.
std::string Kurz(const Protokoll_Zeile& z) {
    const std::string h = z.ueberschrift ? "H " : "";
    switch (z.art) {
        case Protokoll_Zeile::Linie: return "----";
        case Protokoll_Zeile::Ignoriert: return "(150)";
        case Protokoll_Zeile::Zweispaltig: return h + z.links + " | " + z.rechts;
        case Protokoll_Zeile::Tabelle: return "T " + z.zellen[0] + "/" + z.zellen[5];
        case Protokoll_Zeile::Bildband: return "VDBild";
        case Protokoll_Zeile::Raumbild: return "RaumBild";
        case Protokoll_Zeile::Raumende: return "RaumBEnde";
        case Protokoll_Zeile::Diagramm: return "CHART";
        case Protokoll_Zeile::Text: return h + (z.links.empty() ? "(blank)" : z.links);
        case Protokoll_Zeile::Leer: return "";
    }
    return "?";
}

// The shown lines of the written file (empty items left out).
std::vector<std::string> Gezeigt() {
    std::vector<std::string> zeilen;
    for (const std::string& item : Protokoll_Items(Protokoll_Datei)) {
        const std::string k = Kurz(Zeile_einordnen(item));
        if (!k.empty()) zeilen.push_back(k);
    }
    return zeilen;
}

struct ProtocolFileTest : ::testing::Test {
    testing_files::TempFolder folder;
    ProtokollEingaben eingaben = Protokoll_Beispiel();

    // The protocol's lines under the minimum, up to the next rule.
    std::vector<std::string> Unter_dem_Minimum() {
        Protokoll_schreib(eingaben, 0);
        const std::vector<std::string> z = Gezeigt();
        const auto a = std::find(z.begin(), z.end(), "MEPS :  2.5") + 1;
        return std::vector<std::string>(a, std::find(a, z.end(), "----"));
    }
};

TEST_F(ProtocolFileTest, WritesThePlantAsMarkedItems) {
    Protokoll_schreib(eingaben, 0);
    const std::string bytes = testing_files::ReadBytes(folder / "ergEN1.DAT");
    // A rule with its line break inside the quotes, a separator, the heading, a separator, a rule.
    const std::string sep = "\"\r\n\"\r\n";
    const std::string anfang = rt::Utf8ToAnsi("\"" + kLinie + "\"\r\n" + sep +
                                               "\"        &$$Wendrasol :   SEPR Prozesskühlung\r\n\"\r\n" + sep +
                                               "\"" + kLinie + "\"\r\n");
    EXPECT_EQ(bytes.substr(0, anfang.size()), anfang);
    EXPECT_NE(bytes.find(rt::Utf8ToAnsi("\"        &$$Verdampfer Effizienzklasse : B\",\"\"\r\n")), std::string::npos);
    EXPECT_NE(bytes.find(rt::Utf8ToAnsi("\"        MEPS :  2.5\",\"\"\r\n")), std::string::npos);

    const std::vector<std::string> erwartet = {
        "----",
        "H Wendrasol :   SEPR Prozesskühlung\r\n",
        "----",
        "Anw :  | Lager, Hamburg/GERMANY_",
        "Kl : 50 kW | Km : PROPAN",
        "Tb : -10 | Ta : mittel/ 32 °C",
        "DOVO-Kl : 48.5 kW | Setpoint : A",
        "Halle 2",
        "----",
        "----",
        "H Verdampfer Effizienzklasse : B",
        "Temp Verd : -10 °C/ 3.45 bar   | Fl/Lst : 2/ dt = 8 K",
        "Nutz temp : -2 °C | Verd : direkt",
        "Lam : 7 mm | Abt : Heissgas",
        "Lst Lü :  1.2 kW | EV :  elektronisch",
        "----",
        "H Verflüssiger :   Luft, Effizienzklasse : C",
        "Temp Verfl : 40 °C / 15.5 bar     | Fl / Lst : 3 / dt = 10 K",
        "Lst Lü :  2.5 kW | Regelung : Drehzahl",
        "----",
        "H Verdichter :  Hubkolben/halbhermetisch",
        "Anz Verdichter : 2 | Regelung :  Stufen",
        "Winter :  t min = 20 °C | Winter :  pc min =  8.25 bar, pc / po =  2.38",
        "Lst Sek Pumpe :  0.75 kW, konstant | ",
        "----",
        "----",
        "Spez. Emission CO2 :  | 0.48 kg CO2/kWh",
        "Jahresenergiebedarf :  | 91000   kWh/a",
        "Emission CO2 :  | " + rt::CStr(43.7) + " t/a\r\n",  // the figures as the form's labels show them
        "----",
        "Verdichter | 80000 / 87.9",
        "Lüfter | 11000 / 12.1",
        "----",
        "SEPR : " + rt::CStr(3.1) + " | Verdichter-COP je Stunde Min / Max [ 2.15 / 5.5]",
        "MEPS :  2.5",
        "----",
        "Die gewählte Anlagenauslegung erfüllt die Mindestanforderungen",
        "hinsichtlich der Energieeffizienz nach der Kälte-Klima-Richtlinie.",
        "CHART",
        "----",
        "Das Ergebnisprotokoll dient als Effizienznachweis im Rahmen der Kälte-Klima-Richtlinie.",
        "Es ist beim DOVO einzureichen, wenn eine Förderung nach der Kälte-Klima-Richtlinie",
        "beantragt oder der Verwendungsnachweis geführt wird. Weitere Informationen auf:",
        "www.dovo.de/kaelte-klima-richtlinie ",
        "(blank)",  // 13 blanks: an empty line
        "Umsetzung :",
        Protokoll_Texte_jetzt().Hersteller,
        "----",
    };
    EXPECT_EQ(Gezeigt(), erwartet);
}

TEST_F(ProtocolFileTest, OptionalItemsAndVerdict) {
    struct Fall {
        const char* name;
        std::function<void(ProtokollEingaben&)> aendern;
        const char* erwartet;  // a line that must be shown, or (with '!' first) must not be shown
    };
    const std::vector<Fall> faelle = {
        {"blank designation", [](ProtokollEingaben& e) { e.Anlage.Zus_Bez = "   "; }, "!Halle 2"},
        {"no pump", [](ProtokollEingaben& e) { e.Anlage.PumpCap.text = "0"; }, "!Lst Sek Pumpe :  0 kW, konstant | "},
        {"empty pump", [](ProtokollEingaben& e) { e.Anlage.PumpCap.text = ""; }, "!Lst Sek Pumpe :  kW, konstant | "},
        // A number is printed as the number the calculation takes from its box, not as the text typed.
        {"a number typed otherwise", [](ProtokollEingaben& e) { e.Anlage.Lueftcap.text = "+2,50E0"; },
         "Lst Lü :  2.5 kW | Regelung : Drehzahl"},
        // The year counts the pumps of a brine circuit alone.
        {"pumps of a direct plant", [](ProtokollEingaben& e) { e.Sole_Pumpen = false; },
         "!Lst Sek Pumpe :  0.75 kW, konstant | "},
        // A water-cooled condenser or a cascade stage condenses at its water's or upper stage's temperature: no winter
        // control holds it.
        {"no winter control", [](ProtokollEingaben& e) { e.Winterregelung = false; },
         "!Winter :  t min = 20 °C | Winter :  pc min =  8.25 bar, pc / po =  2.38"},
        // The verdict is the MEPS test's: the protocol states it as the test formed it.
        {"verdict met", [](ProtokollEingaben& e) { Urteil(e, 2.5, 2.5); },
         "Die gewählte Anlagenauslegung erfüllt die Mindestanforderungen"},
        {"verdict not met", [](ProtokollEingaben& e) { Urteil(e, 2.5, 2.49); },
         "Bitte passen Sie die Anlagenkonfiguration an."},
        // Without an achieved value or a minimum there is nothing to judge: no verdict and no chart.
        {"no ratio", [](ProtokollEingaben& e) { Ohne_Saisonwert(e); }, "!hinsichtlich der Energieeffizienz nach der Kälte-Klima-Richtlinie."},
        {"no ratio, chart", [](ProtokollEingaben& e) { Ohne_Saisonwert(e); }, "!CHART"},
        {"no ratio, no figure", [](ProtokollEingaben& e) { Ohne_Saisonwert(e); },
         "SEPR :  | Verdichter-COP je Stunde Min / Max [ 2.15 / 5.5]"},
        {"no ratio, nothing said", [](ProtokollEingaben& e) { Ohne_Saisonwert(e); },
         "!Ein Nachweis der Mindesteffizienz ist für diese Anlage nicht möglich."},
        {"ratio of 0", [](ProtokollEingaben& e) { Urteil(e, 2.5, 0); }, "!CHART"},
        {"no minimum", [](ProtokollEingaben& e) { e.Ergebnis.Meps = {}; }, "!hinsichtlich der Energieeffizienz nach der Kälte-Klima-Richtlinie."},
        {"no minimum, chart", [](ProtokollEingaben& e) { e.Ergebnis.Meps = {}; }, "!CHART"},
        // A plant without a minimum: the protocol prints no minimum and says that none can be shown for the plant.
        {"no minimum, no figure", [](ProtokollEingaben& e) { e.Ergebnis.Meps = {}; }, "!MEPS :  0"},
        {"no minimum, said", [](ProtokollEingaben& e) { e.Ergebnis.Meps = {}; },
         "Ein Nachweis der Mindesteffizienz ist für diese Anlage nicht möglich."},
        // A grid row is printed when one of its figures is above 0, as its texts show it.
        {"a share alone", [](ProtokollEingaben& e) { e.Ergebnis.ERG_Spread[2][3] = {"0.5 %", 0.5}; },
         "Wärmerückgewinnung | / 0.5 %"},
        {"figures of 0", [](ProtokollEingaben& e) { e.Ergebnis.ERG_Spread[3][2].zahl = e.Ergebnis.ERG_Spread[3][3].zahl = 0; },
         "!Lüfter | 11000 / 12.1"},
        {"no annual CO2", [](ProtokollEingaben& e) { e.Ergebnis.CO2_Jahr.reset(); }, "Emission CO2 :  | t/a\r\n"},
        {"electric defrost", [](ProtokollEingaben& e) { e.Abtau_Art = 0; }, "Lam : 7 mm | Abt : El. Abtauung"},
        {"no defrost", [](ProtokollEingaben& e) { e.Abtau_Art = 5; }, "Lam : 7 mm | Abt : ohne Abtauung"},
        {"indirect", [](ProtokollEingaben& e) { e.Anlage.Indir_opt = true; }, "Nutz temp : -2 °C | Verd : indirekt"},
        {"VDI method",
         [](ProtokollEingaben& e) { e.Anlage.Rechart_combo = Wahl::Eintrag(plant::Anlagentyp::Methode_VDI); },
         "!CHART"},
    };
    const ProtokollEingaben vorher = eingaben;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        eingaben = vorher;
        f.aendern(eingaben);
        Protokoll_schreib(eingaben, 0);
        const std::vector<std::string> z = Gezeigt();
        const bool nicht = f.erwartet[0] == '!';
        const std::string zeile = f.erwartet + (nicht ? 1 : 0);
        EXPECT_EQ(std::count(z.begin(), z.end(), zeile), nicht ? 0 : 1);
    }
}

// The English program writes its own words and sentences in English: the efficiency classes, the defrost kinds, the
// annual energy, the verdict met and not met, the line of a plant without a minimum and the closing block.
TEST_F(ProtocolFileTest, TheEnglishProgramWritesItsOwnSentencesInEnglish) {
    kparam.Sprache = "ENG";
    const ProtokollEingaben vorher = eingaben;
    const std::vector<std::pair<std::function<void(ProtokollEingaben&)>, std::vector<std::string>>> faelle = {
        {[](ProtokollEingaben& e) { Urteil(e, 2.5, 2.5); },
         {"H Verdampfer efficiency class : B", "Annual energy demand :  | 91000   kWh/a",
          "The chosen plant design meets the minimum requirements",
          "for energy efficiency under the refrigeration and air-conditioning directive.", "Implementation :",
          "Wendrasol - efficiency certificate for refrigeration and air-conditioning plants"}},
        {[](ProtokollEingaben& e) { Urteil(e, 2.5, 2.49); },
         {"The chosen plant design does not meet the minimum requirements", "Please adjust the plant configuration."}},
        {[](ProtokollEingaben& e) { e.Ergebnis.Meps = {}; },
         {"The minimum efficiency cannot be shown for this plant."}},
        {[](ProtokollEingaben& e) { e.Abtau_Art = 3; }, {"Lam : 7 mm | Abt : Off-cycle"}},
        {[](ProtokollEingaben& e) { e.Abtau_Art = 4; }, {"Lam : 7 mm | Abt : Warm/cold brine"}},
        {[](ProtokollEingaben& e) { e.Abtau_Art = 5; }, {"Lam : 7 mm | Abt : no defrost"}},
    };
    // The words of the German program's own texts; the fixture's caption words stand for the language files'.
    const char* deutsch[] = {"Effizienzklasse", "Jahresenergiebedarf", "gewählte", "Mindest", "Richtlinie",
                             "Umsetzung",       "Spez.",               "ohne",     "Umluft",  "Sole",
                             "Bitte",           "Förder",              "Weitere"};
    for (const auto& [aendern, erwartet] : faelle) {
        eingaben = vorher;
        aendern(eingaben);
        Protokoll_schreib(eingaben, 0);
        const std::vector<std::string> z = Gezeigt();
        for (const std::string& zeile : erwartet) EXPECT_EQ(std::count(z.begin(), z.end(), zeile), 1) << zeile;
        for (const std::string& zeile : z)
            for (const char* wort : deutsch) EXPECT_EQ(zeile.find(wort), std::string::npos) << zeile;
    }
}

TEST_F(ProtocolFileTest, VdiMethodWritesTheInfoTextsInPlaceOfTheChart) {
    eingaben.Anlage.Rechart_combo = Wahl::Eintrag(plant::Anlagentyp::Methode_VDI);
    const auto Info_Block = [&] {
        Protokoll_schreib(eingaben, 0);
        std::vector<std::string> z = Gezeigt();
        const auto a = std::find(z.begin(), z.end(), "Info Nummer 41");
        const auto b = std::find(a, z.end(), "----");
        return std::vector<std::string>(a, b);
    };
    EXPECT_EQ(Info_Block(), (std::vector<std::string>{"Info Nummer 41", "Info Nummer 42", "Info Nummer 43",
                                                      "Info Nummer 44", "Info Nummer 45", "Info Nummer 40",
                                                      "Info Nummer 39"}));
    texte.Info_Txt[39].clear();
    EXPECT_EQ(Info_Block().size(), 6u);
}

TEST_F(ProtocolFileTest, PressuresAreCutAndAMissingEvaporatingPressureDropsTheRatioLine) {
    eingaben.p0 = 0.999;
    eingaben.pc = 12.349;
    Protokoll_schreib(eingaben, 0);
    std::vector<std::string> z = Gezeigt();
    EXPECT_EQ(std::count(z.begin(), z.end(), "Temp Verd : -10 °C/ 0.99 bar   | Fl/Lst : 2/ dt = 8 K"), 1);
    EXPECT_EQ(std::count(z.begin(), z.end(), "Temp Verfl : 40 °C / 12.34 bar     | Fl / Lst : 3 / dt = 10 K"), 1);
    eingaben.p0 = 0;
    Protokoll_schreib(eingaben, 0);
    z = Gezeigt();
    EXPECT_EQ(std::count_if(z.begin(), z.end(), [](const std::string& s) { return s.find("pc min") != s.npos; }), 0);
}

// A figure is its decimal value cut, not a binary neighbour of it (36.3 bar is not 36.29), and one below 1 carries its
// 0: an evaporating pressure, the year's lowest condensing temperature, the compressors' lowest hourly COP.
TEST_F(ProtocolFileTest, AFigureIsItsDecimalValueCutAndOneBelowOneCarriesItsZero) {
    eingaben.p0 = 0.72;
    eingaben.pc = 36.3;
    eingaben.pc_min = 4.1;
    eingaben.tc_min = -0.23;
    eingaben.Ergebnis.Jahr.COP_min = 0.91;
    Protokoll_schreib(eingaben, 0);
    const std::vector<std::string> z = Gezeigt();
    const std::string zeilen[] = {"Temp Verd : -10 °C/ 0.72 bar   | Fl/Lst : 2/ dt = 8 K",
                                  "Temp Verfl : 40 °C / 36.3 bar     | Fl / Lst : 3 / dt = 10 K",
                                  "Winter :  t min = -0.23 °C | Winter :  pc min =  4.1 bar, pc / po =  5.69",
                                  "SEPR : " + rt::CStr(3.1) + " | Verdichter-COP je Stunde Min / Max [ 0.91 / 5.5]"};
    for (const std::string& zeile : zeilen)
        EXPECT_EQ(std::count(z.begin(), z.end(), zeile), 1) << zeile;
}

TEST_F(ProtocolFileTest, LongUserTextsAreWrappedOrCutNeverDroppedOrRules) {
    // 142 and 200 characters: as items of their own they would vanish or read as rules.
    const std::string wort = "Tiefkühllager ";
    std::string zusatz;
    while (rt::Utf8ToAnsi(zusatz).size() < 200) zusatz += wort;
    eingaben.Anlage.Zus_Bez = zusatz;
    eingaben.Anlage.Fullzustand = std::string(142, 'A');
    eingaben.Anlage.Rechart_combo = Wahl::Getippt(std::string(160, 'R'));
    Protokoll_schreib(eingaben, 0);
    std::string gezeigt;
    int zusatz_zeilen = 0;
    for (const std::string& item : Protokoll_Items(Protokoll_Datei)) {
        const Protokoll_Zeile z = Zeile_einordnen(item);
        EXPECT_NE(z.art, Protokoll_Zeile::Ignoriert);
        if (z.art == Protokoll_Zeile::Linie) {
            EXPECT_NE(item.find(std::string(155, '-')), std::string::npos);
        }
        if (z.art == Protokoll_Zeile::Text && z.links.rfind("Tiefkühllager", 0) == 0) {
            ++zusatz_zeilen;
            gezeigt += z.links + " ";
        }
    }
    // The designation in lines of its words, every word kept.
    EXPECT_GE(zusatz_zeilen, 3);
    EXPECT_EQ(rt::Trim(gezeigt), rt::Trim(zusatz));
    // A field too long for its column is cut with an ellipsis; the other column stays.
    const std::vector<std::string> z = Gezeigt();
    EXPECT_EQ(std::count_if(z.begin(), z.end(), [](const std::string& s) {
                  return s.rfind("DOVO-Kl : 48.5 kW | Setpoint : AAA", 0) == 0 && s.ends_with("A…");
              }),
              1);
    EXPECT_EQ(std::count_if(z.begin(), z.end(), [](const std::string& s) { return s.rfind("H Wendrasol :   RRR", 0) == 0; }), 1);
}

TEST_F(ProtocolFileTest, AFileThatCannotBeWrittenIsReportedAndKeepsItsContent) {
    testing_files::WriteBytes(folder / "ergEN1.DAT", "\"old\"\r\n");
    testing_files::MakeReadOnly(folder / "ergEN1.DAT");
    EXPECT_FALSE(Protokoll_schreib(eingaben, 0));
    EXPECT_EQ(testing_files::ReadBytes(folder / "ergEN1.DAT"), "\"old\"\r\n");
}

TEST_F(ProtocolFileTest, ADoubleQuoteTypedIntoAFieldDoesNotBreakTheItems) {
    eingaben.Anlage.ProjektNam = "x";
    eingaben.Anlage.KaelteM = "R\"290";
    Protokoll_schreib(eingaben, 0);
    const std::vector<std::string> z = Gezeigt();
    EXPECT_EQ(std::count(z.begin(), z.end(), "Kl : 50 kW | Km : R''290"), 1);
}

TEST(ProtocolLines, ClassesByLengthThenMarkers) {
    const std::string acht(8, ' ');
    const struct {
        std::string item;
        std::string gezeigt;
    } faelle[] = {
        {acht + std::string(143, 'x'), "----"},        // 151 characters
        {acht + std::string(142, 'x'), "(150)"},       // exactly 150
        {"\r\n", ""},
        {"", ""},
        {"     ", "(blank)"},                          // 5 blanks: an empty line of one step
        {"abcd", ""},
        {"abcde", "abcde"},
        {acht + "&$$Kopfzz", "H Kopfzz"},
        {acht + "&$$Kopf", ""},                        // heading text shorter than 5
        {acht + "abc§$&  def", "abc | def"},
        {acht + "abc§$&", "abc | "},
        {acht + "a§$&b§$&c", "a | b§$&c"},
        {"  a&%!b&%!c&%!d&%!e&%!f&%!g", "T a/f"},
        {"a&%!b", "T a/"},
        {acht + "§§§$%&", "CHART"},
        {acht + "VDBild", "VDBild"},
        {acht + "RaumBild", "RaumBild"},
        {acht + "RaumBEnde", "RaumBEnde"},
        {"x&%!VDBild", "T x/"},
        {acht + "Größe ü", "Größe ü"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.item);
        const Protokoll_Zeile z = Zeile_einordnen(f.item);
        EXPECT_EQ(Kurz(z), f.gezeigt);
    }
    // Umlauts count one character each: 8 blanks and 142 characters are 150 in the file.
    EXPECT_EQ(Zeile_einordnen(acht + std::string(141, 'x') + "ä").art, Protokoll_Zeile::Ignoriert);
}

TEST(ProtocolLines, MissingFileGivesNoItems) {
    testing_files::TempFolder folder;
    EXPECT_TRUE(Protokoll_Items("ergEN1.DAT").empty());
}

TEST(DateText, FormatsOfThePageHeads) {
    const rt::Date tag{2024, 3, 5};
    const struct {
        const char* gespeichert;
        int art;
        const char* text;
    } faelle[] = {{"", 0, "05.03.2024"}, {"7", 0, "05.03.2024"}, {"1", 0, "03-05-2024"}, {"2", 0, "03-05-2024"},
                  {"3", 0, "03/05/2024"}, {"4", 0, "05/03/2024"}, {"4", 2, "03-05-2024"}, {"1", 3, "03/05/2024"},
                  {"", 4, "05/03/2024"}};
    for (const auto& f : faelle) {
        kparam.Datum_Format = f.gespeichert;
        EXPECT_EQ(Datum_Text(static_cast<std::int16_t>(f.art), tag), f.text) << f.gespeichert << " " << f.art;
        EXPECT_EQ(prog.Uebergabe_Text, f.text);
    }
}

// Hours that the method's factors rate above the ideal cycle of their temperatures are said under the seasonal
// ratio and the minimum, in the program's language; the figures stand as they are. Without such an hour nothing
// is added.
TEST_F(ProtocolFileTest, HoursAboveTheIdealCycleAreSaidBesideTheFigures) {
    EXPECT_EQ(Unter_dem_Minimum(), std::vector<std::string>{});
    eingaben.Ergebnis.Jahr.Stunden_ueber_Carnot = 12;
    eingaben.Ergebnis.Jahr.Kaelte_ueber_Carnot = 3.4;
    kparam.Sprache = "GER";
    const std::string anteil = rt::CStr(3.4) + " %";  // in the regional form
    EXPECT_EQ(Unter_dem_Minimum(), (std::vector<std::string>{
                           "In 12 Stunden (" + anteil + " der Jahreskälte) bewerten die Faktoren des Verfahrens die "
                           "Anlage über",
                           "dem idealen Kreisprozess (Carnot) ihrer Temperaturen. Die Werte sind die des Verfahrens."}));
    kparam.Sprache = "ENG";
    EXPECT_EQ(Unter_dem_Minimum(), (std::vector<std::string>{
                           "In 12 hours (" + anteil + " of the year's cold) the method's factors rate the plant above "
                           "the ideal",
                           "(Carnot) cycle of its temperatures. The figures are the method's."}));
}

// Hours the head-pressure control held above what their air or water gave are said after them: those that condense
// with the highest condensing temperature they were held at, transcritical ones, whose gas-cooler pressure the valve
// raised, with the highest gas-cooler pressure and outlet temperature, each named by the caption the form shows; a year
// with both says both. Without such an hour nothing is added.
TEST_F(ProtocolFileTest, HeldHoursAreSaidBesideTheFigures) {
    eingaben.Ergebnis.Jahr.Stunden_gehalten = 1;
    eingaben.Ergebnis.Jahr.tc_gehalten = 59.7;
    kparam.Sprache = "GER";
    const std::string grad = rt::CStr(59.7) + " °C";  // in the regional form
    EXPECT_EQ(Unter_dem_Minimum(), (std::vector<std::string>{
                           "In 1 Stunde hält die Regelung den Verflüssigungsdruck über dem, den Luft oder Wasser",
                           "geben, auf dem niedrigsten, mit dem die Anlage läuft: Verflüssigung bei höchstens " + grad +
                               "."}));
    kparam.Sprache = "ENG";
    eingaben.Ergebnis.Jahr.Stunden_gehalten = 141;
    EXPECT_EQ(Unter_dem_Minimum(), (std::vector<std::string>{
                           "In 141 hours the head-pressure control holds the condensing pressure above what the air or",
                           "water gives, at the lowest the plant runs at: condensing at " + grad + " at most."}));

    eingaben.Ergebnis.Jahr.Stunden_gehalten_Gaskuehler = 257;
    eingaben.Ergebnis.Jahr.pGK_gehalten = 128;
    eingaben.Ergebnis.Jahr.tGK_gehalten = 62.5;
    const std::string austritt = rt::CStr(62.5) + " °C";
    EXPECT_EQ(Unter_dem_Minimum(), (std::vector<std::string>{
                           "In 141 hours the head-pressure control holds the condensing pressure above what the air or",
                           "water gives, at the lowest the plant runs at: condensing at " + grad + " at most. In 257 hours",
                           "the high-pressure valve raises the gas-cooler pressure above what the air or water gives,",
                           "to the lowest the plant runs at: Pressure Gas cooler at most 128 bar, Temperature outlet",
                           "Gas cooler at most " + austritt + "."}));
    eingaben.Ergebnis.Jahr.Stunden_gehalten = 0;
    kparam.Sprache = "GER";
    EXPECT_EQ(Unter_dem_Minimum(), (std::vector<std::string>{
                           "In 257 Stunden hebt das Hochdruckventil den Gaskühlerdruck über den, den Luft oder Wasser",
                           "geben, auf den niedrigsten, mit dem die Anlage läuft: Druck Gaskühler höchstens 128 bar,",
                           "Temperatur Austritt Gaskühler höchstens " + austritt + "."}));
}

}  // namespace

}  // namespace protocol
