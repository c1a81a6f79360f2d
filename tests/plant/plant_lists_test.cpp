// The lists of language texts: entry k is the same entry in both shipped languages, and a text reads back as its
// entry in the language it is written in.
#include <gtest/gtest.h>

#include "language_texts_fixture.h"
#include "plant/plant_lists.h"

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

}  // namespace plant_test
