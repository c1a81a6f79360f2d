/*
 * Tests the loaders that fill the shared texte from the language files of kparam.Sprache.
 * Texte_beim_Start_laden runs several loaders in turn, so a text that several files supply ends up
 * with the later file's entry. Caption_laden on its own puts the Caption entries back. A missing
 * file leaves earlier values, while a short one fills only its leading entries. Texte_der_Sprache
 * builds another language's texts without changing texte or kparam, and CO2_Caption picks the
 * condenser caption from the texts already loaded.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/files/file_io.h"
#include "shell/language_check.h"
#include "shell/language_loaders.h"
#include "shell/language_texts.h"
#include "shell/settings.h"
#include "shell_test_folder.h"

namespace shell {

namespace {

struct LoadersTest : ::testing::Test {
    LoadersTest() { kparam.Sprache = "GER"; }
    ShellTestFolder folder;
};

// G is shorthand for the German entry n of a file stem, as Eintrag gives it, so the expectations
// need no literal text.
std::string G(const char* stamm, int n) { return Eintrag(stamm, "GER", n); }

TEST_F(LoadersTest, LaterLoaderWinsAfterStartUpAndCaptionFileWinsWhenReadAgain) {
    folder.Alle_Sprachdateien("GER");
    Texte_beim_Start_laden();
    // t is a reference, so it sees what the later loader calls change.
    const Caption_Texte& t = texte;
    const struct {
        const std::string& wert;
        std::string erwartet;
    } nach_start[] = {
        {t.Verdampfer_Cap, G("Caption", 13)},     {t.Kaeltemittel_Cap, G("Caption", 22)},
        {t.Verdampfung_Cap, G("Caption", 40)},    {t.Verfluessigung_Cap, G("Caption", 41)},
        {t.Anzahl_Cap, G("Caption", 199)},        {t.VerbCapt_5, G("AirCoCap", 7)},
        {t.VerdBauart1_Txt, G("TalvCap", 38)},    {t.VerdBauart2_Txt, G("TalvCap", 39)},
        {t.VerdBauart3_Txt, G("TalvCap", 40)},    {t.Einfuegen_Cap, G("DrawCap", 17)},
        {t.StartTitel_Cap, G("HEATCAP", 1)},      {t.Stufe3_1, G("HEATCAP", 8)},
        {t.Stufe3_3, G("HEATCAP", 10)},           {t.Stufe4_4, G("HEATCAP", 17)},
        {t.Stufe3_2, G("PEDcap", 3)},             {t.Stufe4_1, G("PEDcap", 2)},
        {t.Stufe4_2, G("HEATCAP", 15)},           {t.Stufe4_3, G("PEDcap", 4)},
        {t.Tempb_Cap, G("HEATCAP", 24)},          {t.WinterRG_ohne_Txt, G("PEDcap", 15)},
        {t.HEATCAP_34, G("HEATCAP", 34)},         {t.Caption_13_Start, G("SoleCapt", 3)},
        {t.Caption_14_Start, G("Caption", 14)},   {t.Hinweis_Cap[1], G("Caption", 97)},
        {t.Hinweis_Cap[61], G("Caption", 157)},   {t.Monat1_Txt, G("AirCoCap", 65)},
        {t.Monat_Txt(12), G("AirCoCap", 76)},     {t.Druckgas_Cap, G("Caption", 70)},
        {t.AirCoCap_81, G("AirCoCap", 81)},       {t.Rechart6_Txt, G("TalvCap", 85)},
        {t.Caption_Eintrag[311], G("Caption", 311)}, {t.AirCoCap_Eintrag[3], G("AirCoCap", 3)},
        {files::fileHelpers.deleteWarning.Caption_271, G("Caption", 271)},
    };
    // After start-up each text holds the entry of the last loader that sets it. For example,
    // VerdBauart1_Txt comes from TalvCap 38.
    for (const auto& zeile : nach_start) EXPECT_EQ(zeile.wert, zeile.erwartet);
    // Hinweis_Cap[1] is Caption 97 and [61] is 157, so slot 0 stays empty. The units are fixed
    // texts.
    EXPECT_EQ(t.Hinweis_Cap[0], "");
    EXPECT_EQ(t.Unit_C, "°C");
    EXPECT_EQ(t.Unit_kJ_kg, "kJ/kg");

    // Loading Caption again makes its entries win, so Einfuegen_Cap becomes Caption 224 and
    // VerdBauart1_Txt becomes Caption 86, while Stufe4_1 keeps its PEDcap entry.
    Caption_laden();
    EXPECT_EQ(t.Einfuegen_Cap, G("Caption", 224));
    EXPECT_EQ(t.VerdBauart1_Txt, G("Caption", 86));
    EXPECT_EQ(t.Stufe4_1, G("PEDcap", 2));
}

TEST_F(LoadersTest, MissingFileLeavesWhatEarlierFilesFilled) {
    folder.Alle_Sprachdateien("GER");
    // Without HEATCAP.GER, the texts it would set keep the TalvCap entries loaded before it, and
    // HEATCAP_34 keeps a fixed German default.
    std::remove((folder / "HEATCAP.GER").c_str());
    Texte_beim_Start_laden();
    EXPECT_EQ(texte.HEATCAP_34, "Brennstoffkosten");
    EXPECT_EQ(texte.StartTitel_Cap, G("TalvCap", 1));
    EXPECT_EQ(texte.Stufe4_2, G("TalvCap", 15));
    EXPECT_EQ(texte.Tempb_Cap, G("TalvCap", 30));
    EXPECT_EQ(texte.WinterRG_ohne_Txt, G("PEDcap", 15));

    // texte is reset so that values from the first start-up cannot hide the effect of the missing
    // Caption file.
    texte = {};
    folder.Alle_Sprachdateien("GER");
    std::remove((folder / "Caption.GER").c_str());
    Texte_beim_Start_laden();
    // Without Caption.GER, these texts come from SoleCapt and VerbCapt. Hilfe_Cap and Hinweis_Cap
    // stay empty, and the units keep their fixed values.
    EXPECT_EQ(texte.Verdampfer_Cap, G("SoleCapt", 3));
    EXPECT_EQ(texte.Verdampfung_Cap, G("SoleCapt", 9));
    EXPECT_EQ(texte.Verfluessigung_Cap, G("SoleCapt", 10));
    EXPECT_EQ(texte.Anzahl_Cap, G("VerbCapt", 2));
    EXPECT_EQ(texte.Hilfe_Cap, "");
    EXPECT_EQ(texte.Hinweis_Cap[59], "");
    EXPECT_EQ(texte.Unit_bar, "bar");
}

// An English file of 311 entries is loaded, then a German one of 200. Entries up to 200 become
// German and later ones stay English, for example 201 and 224.
TEST_F(LoadersTest, ShortFileFillsItsFirstEntriesOnly) {
    folder.Sprachdatei("Caption", "ENG", 311);
    kparam.Sprache = "ENG";
    Caption_laden();
    folder.Sprachdatei("Caption", "GER", 200);
    kparam.Sprache = "GER";
    Caption_laden();
    EXPECT_EQ(texte.Anzahl_Cap, G("Caption", 199));
    EXPECT_EQ(texte.Einfuegen_Cap, Eintrag("Caption", "ENG", 224));
    EXPECT_EQ(texte.Caption_Eintrag[201], Eintrag("Caption", "ENG", 201));
}

TEST_F(LoadersTest, QuotedCommaStaysInOneEntryAndUnquotedCommaSplits) {
    // The first line's unquoted commas give 16 entries. The quoted "Ein, fügen" stays whole as
    // entry 17, and "Aus,schneiden" splits so that entry 18 is only "Aus".
    folder.Datei("DrawCap.GER", {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", "\"Ein, fügen\"", "Aus,schneiden"});
    DrawCap_laden();
    EXPECT_EQ(texte.Einfuegen_Cap, "Ein, fügen");
    EXPECT_EQ(texte.Ausschneiden_Cap, "Aus");
}

TEST_F(LoadersTest, AnEntryLeftOpenDoesNotShiftTheEntriesAfterIt) {
    std::vector<std::string> zeilen;
    for (int n = 1; n <= 311; ++n) zeilen.push_back("\"" + G("Caption", n) + "\"");
    zeilen[20] = "\"Hilfe";  // entry 21 lacks its closing quote
    folder.Datei("Caption.GER", zeilen);
    Caption_laden();
    // The open quote ends with its line, so entry 21 reads "Hilfe" and entries 22, 157 and 301
    // still land in their own places.
    EXPECT_EQ(texte.Hilfe_Cap, "Hilfe");
    EXPECT_EQ(texte.Kaeltemittel_Cap, G("Caption", 22));
    EXPECT_EQ(texte.Hinweis_Cap[61], G("Caption", 157));
    EXPECT_EQ(texte.ParaL_Cap, G("Caption", 301));
}

TEST_F(LoadersTest, TheFileHelpersSpeakTheLanguageOfTheCaptionFile) {
    folder.Sprachdatei("Caption", "GER", 311);
    Caption_laden();
    // Caption_laden also hands entries 273 and 274 to the file helpers' messages.
    EXPECT_EQ(files::fileHelpers.messages.saveFailed, G("Caption", 273));
    EXPECT_EQ(files::fileHelpers.messages.tooLarge, G("Caption", 274));
    std::remove((folder / "Caption.GER").c_str());
    kparam.Sprache = "ENG";
    Caption_laden();  // a missing file changes nothing
    EXPECT_EQ(files::fileHelpers.messages.saveFailed, G("Caption", 273));
}

TEST_F(LoadersTest, ShortInfoFileLeavesTheMissingTextsEmpty) {
    folder.Sprachdatei("infoTXT", "GER", 60);
    // A 60-entry file clears the entries past 60 instead of keeping old values, so Info_Txt[66]
    // loses "alt".
    texte.Info_Txt[66] = "alt";
    InfoTXT_laden();
    EXPECT_EQ(texte.Info_Txt[60], G("infoTXT", 60));
    EXPECT_EQ(texte.Info_Txt[61], "");
    EXPECT_EQ(texte.Info_Txt[66], "");
}

TEST_F(LoadersTest, AnotherLanguagesTextsAreThoseItsStartUpLoadsAndTheProgramsStay) {
    folder.Alle_Sprachdateien("GER");
    folder.Alle_Sprachdateien("ENG");
    kparam.Sprache = "ENG";
    // English is started first, then German, so both full sets are at hand for comparison.
    Texte_beim_Start_laden();
    const Caption_Texte beim_Start = texte;
    kparam.Sprache = "GER";
    Texte_beim_Start_laden();
    const Caption_Texte deutsch = texte;

    // Texte_der_Sprache gives exactly what an English start-up gave, for the entry arrays and the
    // derived texts alike, while texte stays German.
    const Caption_Texte englisch = Texte_der_Sprache("ENG");
    using T = Caption_Texte;
    for (auto eintraege : {&T::Caption_Eintrag, &T::DrawCap_Eintrag, &T::SoleCapt_Eintrag, &T::VerbCapt_Eintrag,
                           &T::HEATCAP_Eintrag, &T::HXCapt_Eintrag, &T::AirCoCap_Eintrag, &T::PEDcap_Eintrag,
                           &T::TalvCap_Eintrag}) {
        EXPECT_EQ(englisch.*eintraege, beim_Start.*eintraege);
        EXPECT_EQ(texte.*eintraege, deutsch.*eintraege);
    }
    for (auto text : {&T::Verdampfung_Cap, &T::Verfluessigung_Cap, &T::VerdBauart1_Txt, &T::Stufe3_2, &T::Stufe4_1,
                      &T::WinterRG_ohne_Txt, &T::HEATCAP_34, &T::Caption_13_Start, &T::Caption_14_Start,
                      &T::Rechart6_Txt, &T::Unit_C}) {
        EXPECT_EQ(englisch.*text, beim_Start.*text);
        EXPECT_EQ(texte.*text, deutsch.*text);
    }
    EXPECT_EQ(englisch.Hinweis_Cap, beim_Start.Hinweis_Cap);
    // kparam.Sprache and the file helpers' German text are left unchanged. Sprache_vorhanden holds
    // for ENG, whose files the folder has, and not for FRA.
    EXPECT_EQ(kparam.Sprache, "GER");
    EXPECT_EQ(files::fileHelpers.deleteWarning.Caption_271, G("Caption", 271));
    EXPECT_TRUE(Sprache_vorhanden("ENG"));
    EXPECT_FALSE(Sprache_vorhanden("FRA"));
}

// The condenser word comes back from the texts loaded, not from the file, which may have changed since.
TEST_F(LoadersTest, TranscriticalCo2NamesTheGasCoolerThenTheCondenserWordLoaded) {
    folder.Sprachdatei("Caption", "GER", 311);
    Caption_laden();
    // Caption.GER is rewritten after loading: 13 empty items, then entry 14 as "Kondensator".
    std::vector<std::string> geaendert(13, "\"\"");
    geaendert.push_back("\"Kondensator\"");
    folder.Datei("Caption.GER", geaendert);
    // With flag 1 the condenser caption is Caption entry 275.
    CO2_Caption(1);
    EXPECT_EQ(texte.Verfluessiger_Cap, G("Caption", 275));
    // With flag 0 it is entry 14 as it was loaded, not the rewritten file's "Kondensator".
    CO2_Caption(0);
    EXPECT_EQ(texte.Verfluessiger_Cap, G("Caption", 14));
}

}  // namespace

}  // namespace shell
