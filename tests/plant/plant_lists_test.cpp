// The lists of language texts: entry k is the same entry in both shipped languages, and a text reads back as its
// entry in the language it is written in.
#include <gtest/gtest.h>

#include "language_texts_fixture.h"
#include "plant/plant_lists.h"
#include "refrigerant/fluid.h"
#include "refrigerant/name_range.h"
#include "temp_folder.h"

namespace plant_test {

using testing_texts::Beide_Sprachen;
using testing_texts::Sprachen;

using plant::Liste;

constexpr Liste kSprachlisten[] = {Liste::Anlagentyp, Liste::Temperaturbereich, Liste::Anwendung, Liste::Groesse,
                                  Liste::Kondensator, Liste::Verdichterbauart, Liste::Anlagenart, Liste::Verdichtertyp,
                                  Liste::Umgebung, Liste::Regelung, Liste::Regelung_Pumpe_Luefter,
                                  Liste::Winterregelung, Liste::Expansion};

TEST(PlantListsTest, EveryEntryReadsBackAsItsOwnPlaceInBothLanguages) {
    const Sprachen& s = Beide_Sprachen();
    for (Liste liste : kSprachlisten) {
        SCOPED_TRACE(static_cast<int>(liste));
        EXPECT_TRUE(plant::Sprachliste(liste));
        const std::vector<std::string> deutsch = plant::Listentexte(liste, s.GER);
        const std::vector<std::string> englisch = plant::Listentexte(liste, s.ENG);
        ASSERT_EQ(deutsch.size(), englisch.size());
        for (const shell::Caption_Texte* t : {&s.GER, &s.ENG}) {
            const std::vector<std::string> texte = plant::Listentexte(liste, *t);
            for (int k = 0; k < static_cast<int>(texte.size()); ++k) {
                SCOPED_TRACE(texte[k]);
                EXPECT_FALSE(texte[k].empty());
                EXPECT_EQ(plant::Wahl_des_Textes(liste, texte[k], *t), plant::Wahl::Eintrag(k));
                EXPECT_EQ(plant::Text(plant::Wahl::Eintrag(k), liste, *t), texte[k]);
            }
        }
    }
}

TEST(PlantListsTest, ATextWithBlanksIsItsEntryShownAsTypedAndAnyOtherTextStaysAsItIs) {
    const shell::Caption_Texte& t = Beide_Sprachen().GER;
    const plant::Wahl mit_Blanks = plant::Wahl_des_Textes(Liste::Winterregelung, " 38 °C", t);
    EXPECT_EQ(mit_Blanks, plant::Winterregelung::Grad38);
    EXPECT_EQ(plant::Text(mit_Blanks, Liste::Winterregelung, t), " 38 °C");

    const plant::Wahl eigen = plant::Wahl_des_Textes(Liste::Winterregelung, "34°C", t);
    EXPECT_FALSE(eigen.Ist_Eintrag());
    EXPECT_EQ(plant::Text(eigen, Liste::Winterregelung, t), "34°C");
    // A text of the other language is no entry of this one.
    EXPECT_FALSE(plant::Eintrag_des_Textes(Liste::Anlagentyp, Beide_Sprachen().ENG.Rechart1_Txt, t));
}

TEST(PlantListsTest, TheCondenserTypesOfferedBeginWithTheWordInPlace) {
    const shell::Caption_Texte& t = Beide_Sprachen().GER;
    const std::vector<std::string> verfluessiger = plant::Angebotstexte(Liste::Kondensator, t);
    const std::vector<std::string> gaskuehler = plant::Angebotstexte(Liste::Kondensator, t, true);
    ASSERT_EQ(verfluessiger.size(), 10u);
    ASSERT_EQ(gaskuehler.size(), 10u);
    EXPECT_EQ(verfluessiger[0].rfind(t.Caption_14_Start, 0), 0u);
    EXPECT_EQ(gaskuehler[0].rfind(t.GasK_Cap, 0), 0u);
    for (std::size_t k = 3; k < 10; ++k) EXPECT_EQ(gaskuehler[k], verfluessiger[k]);
    EXPECT_EQ(plant::Wahl_des_Textes(Liste::Kondensator, gaskuehler[1], t), plant::Kondensator::GasK_innen);
}

// Every refrigerant the form offers is one the program calculates, on a row of the registry with its shipped table,
// its application range and its heat-capacity set: none of them silently falls back to a default, and the list's
// spelling finds its row's range.
TEST(PlantListsTest, EveryRefrigerantOfTheListHasItsRowWithTableRangeAndHeatCapacities) {
    const testing_files::TempDataFolder daten;
    for (const std::string& name : plant::Listentexte(Liste::Kaeltemittel, Beide_Sprachen().GER)) {
        SCOPED_TRACE(name);
        const refrigerant::Fluid& fluid = *refrigerant::Fluid_von(name);
        const refrigerant::Stofffakten& fakten = fluid.Fakten;
        EXPECT_TRUE(fakten.erlaubt);
        EXPECT_GT(fluid.Satt_Zeilen, 0);
        EXPECT_TRUE(fluid.hat_Tabelle()) << fluid.Tabellen_Datei;
        EXPECT_TRUE(fakten.Waermekapazitaet.has_value());
        ASSERT_TRUE(fakten.Bereich.has_value());
        const refrigerant::KM_Anwendungsbereich bereich = refrigerant::KM_Bereich(name);
        EXPECT_EQ(bereich.tMin_KM, fakten.Bereich->tMin);
        EXPECT_EQ(bereich.tMax_KM, fakten.Bereich->tMax);
    }
}

}  // namespace plant_test
