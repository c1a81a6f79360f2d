// The year-run program as a user calls it, on a machine without a display: a copy of the shipped data folder, a
// project file, the annual figures on the standard output, the messages on the standard error and the exit
// status. The figures are those of the reference plants' golden files (tests/fixtures/year_simulation), whatever
// plant the data folder's working state holds.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "temp_folder.h"

namespace {

const std::string kReferenz = std::string(WENDRASOL_FIXTURES_DIR) + "/year_simulation/";

struct Lauf {
    int status = -1;
    std::string aus, fehler;
};

struct YearRunProgramTest : ::testing::Test {
    // The program with its arguments, started in the reference plants' folder, without a display and without the
    // toolkit told to run offscreen.
    // `dazu`: further variables of the environment.
    Lauf Starten(const std::vector<std::string>& argumente,
                 const std::vector<std::pair<std::string, std::string>>& dazu = {}) {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) umgebung.remove(name);
        umgebung.insert("XDG_RUNTIME_DIR", QString::fromStdString(laufzeit.path()));
        for (const auto& [name, wert] : dazu) umgebung.insert(QString::fromStdString(name), QString::fromStdString(wert));
        QProcess programm;
        programm.setProcessEnvironment(umgebung);
        programm.setWorkingDirectory(QString::fromStdString(kReferenz));
        QStringList liste;
        for (const std::string& a : argumente) liste << QString::fromStdString(a);
        programm.start(YEAR_RUN_PROGRAM, liste);
        Lauf lauf;
        if (!programm.waitForFinished(60000)) {
            programm.kill();
            ADD_FAILURE() << "the program did not end";
            return lauf;
        }
        lauf.status = programm.exitStatus() == QProcess::NormalExit ? programm.exitCode() : -1;
        lauf.aus = programm.readAllStandardOutput().toStdString();
        lauf.fehler = programm.readAllStandardError().toStdString();
        return lauf;
    }

    testing_files::TempDataFolder daten;
    testing_files::TempFolder laufzeit;  // the toolkit's runtime folder of the run
};

// The plant record of a project file, without its head line: the working state the form leaves on O.K.
std::string Arbeitsstand(const std::string& plant) {
    const std::string projekt = testing_files::ReadBytes(kReferenz + plant + ".prj");
    return projekt.substr(projekt.find('\n') + 1);
}

// A project file with item n replaced; item n stands on line n + 1.
std::string Mit_Eintrag(const std::string& projekt, int n, const std::string& text) {
    std::size_t anfang = 0;
    for (int z = 0; z < n; ++z) anfang = projekt.find('\n', anfang) + 1;
    return projekt.substr(0, anfang) + "\"" + text + "\"\r\n" + projekt.substr(projekt.find('\n', anfang) + 1);
}

TEST_F(YearRunProgramTest, ThreeReferencePlantsGiveTheirGoldenFigures) {
    struct Fall {
        const char* plant;
        const char* arbeitsstand;  // the plant the data folder's working state holds, or none
    };
    for (const Fall& fall : {Fall{"propane_air_cooled", nullptr}, Fall{"ammonia_brine", "co2_transcritical"},
                             Fall{"co2_transcritical", "ammonia_brine"}}) {
        SCOPED_TRACE(fall.plant);
        std::filesystem::remove(daten / "ERG_TEMP.DAT");
        std::filesystem::remove(daten / "Temp_Sim.dat");
        if (fall.arbeitsstand) testing_files::WriteBytes(daten / "Temp_Sim.dat", Arbeitsstand(fall.arbeitsstand));
        const Lauf lauf = Starten({daten.path(), std::string(fall.plant) + ".prj"});
        EXPECT_EQ(lauf.status, 0);
        EXPECT_EQ(lauf.fehler, "");
        EXPECT_EQ(lauf.aus, testing_files::ReadBytes(kReferenz + fall.plant + ".report.txt"));
        EXPECT_EQ(testing_files::ReadBytes(daten / "ERG_TEMP.DAT"),
                  testing_files::ReadBytes(kReferenz + fall.plant + ".ERG_TEMP.DAT"));
    }
}

// A figure below 1 carries its 0 as the protocol prints it: the CO2 plant on a flooded dry cooler with floating
// evaporation runs hours from a COP of 0.74 to a seasonal ratio of 0.68.
TEST_F(YearRunProgramTest, AFigureBelowOneCarriesItsZero) {
    const Lauf lauf = Starten(
        {daten.path(), std::string(WENDRASOL_FIXTURES_DIR) + "/hours_judged/co2_flooded_dry_cooler_floating.prj"});
    EXPECT_EQ(lauf.status, 0);
    for (const char* zeile : {"Saison_Wert = 0.683024155482264\n", "COP_min = 0.74  COP_max = 1.23\n",
                              "MEPS_Wert = 1.69  Eff_Wert = 0.68\n"})
        EXPECT_NE(lauf.aus.find(zeile), std::string::npos) << zeile << " in\n" << lauf.aus;
    std::smatch ohne_Null;
    EXPECT_FALSE(std::regex_search(lauf.aus, ohne_Null, std::regex("(^|[^0-9])[.][0-9]"))) << ohne_Null.str();
}

// Before a data folder is known its refusals are said in German and English; then in the data folder's language, in
// English without a German line.
TEST_F(YearRunProgramTest, WhatCannotBeRunIsNamedAndRunsNothing) {
    testing_files::WriteBytes(daten / "Fremd.prj", "\"Angebot\",\"Kühlhaus\",\"\",\"KALK_PRO\"\r\n\"R290\"\r\n");
    testing_files::TempFolder leer;
    struct Fall {
        std::vector<std::string> argumente;
        std::string deutsch, englisch;  // the refusal in a German and in an English data folder
    };
    const std::string lang(5000, 'x');
    const std::vector<Fall> faelle = {
        {{daten.path()},
         "Aufruf: year_run <Datenordner> <Projektdatei>\nUsage: year_run <data folder> <project file>\n",
         "Aufruf: year_run <Datenordner> <Projektdatei>\nUsage: year_run <data folder> <project file>\n"},
        {{leer.path(), "propane_air_cooled.prj"},
         leer.path() + ": kein Datenordner des Programms\n" + leer.path() + ": no data folder of the program\n",
         leer.path() + ": kein Datenordner des Programms\n" + leer.path() + ": no data folder of the program\n"},
        {{daten.path(), daten / "fehlt.prj"}, daten / "fehlt.prj: keine Datei\n", daten / "fehlt.prj: no file\n"},
        // A path that names no file at all is a missing file, not a crash.
        {{daten.path(), ""}, "\"\": keine Datei\n", "\"\": no file\n"},
        {{daten.path(), daten / (lang + ".prj")}, daten / (lang + ".prj: keine Datei\n"),
         daten / (lang + ".prj: no file\n")},
        {{daten.path(), daten / "Fremd.prj"},
         "Die Datei ist kein Projekt dieses Programms und wird nicht geöffnet:\n" + daten / "Fremd.prj\n" +
             daten / "Fremd.prj: kein lesbares Projekt\n",
         "The file is not a project of this program and is not opened:\n" + daten / "Fremd.prj\n" +
             daten / "Fremd.prj: no readable project\n"},
    };
    const std::string kparam = testing_files::ReadBytes(daten / "kparam.dat");
    for (const bool englisch : {false, true}) {
        std::string einstellungen = kparam;
        if (englisch) einstellungen.replace(einstellungen.find("\"GER\""), 5, "\"ENG\"");
        testing_files::WriteBytes(daten / "kparam.dat", einstellungen);
        for (const Fall& fall : faelle) {
            const std::string& meldung = englisch ? fall.englisch : fall.deutsch;
            SCOPED_TRACE(meldung);
            const Lauf lauf = Starten(fall.argumente);
            EXPECT_EQ(lauf.status, 2);
            EXPECT_EQ(lauf.fehler, meldung);
            EXPECT_EQ(lauf.aus, "");
        }
    }
    EXPECT_FALSE(testing_files::Exists(daten / "ERG_TEMP.DAT"));
}

// The message a person would have had to answer goes to the standard error, and the run ends by itself: a year
// whose hourly results cannot be written stops.
TEST_F(YearRunProgramTest, ARunThatStopsSaysWhyAndEndsWithoutFigures) {
    std::filesystem::create_directory(daten / "ERG_TEMP.DAT");
    const Lauf lauf = Starten({daten.path(), "ammonia_brine.prj"});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_NE(lauf.fehler.find("ERG_TEMP.DAT"), std::string::npos) << lauf.fehler;
    EXPECT_EQ(lauf.aus, "Methode = SEPR\n");
}

// The reference climate with one value changed by a flipped bit gave a pass instead of a fail without a word: the
// run is refused, naming the file, the folder and what restores it.
TEST_F(YearRunProgramTest, ADamagedReferenceClimateRunsNoYear) {
    std::filesystem::copy_file(std::filesystem::path(WENDRASOL_FIXTURES_DIR) / "climate/AC_CITY_1e300.DAT",
                               daten / "AC_CITY.DAT", std::filesystem::copy_options::overwrite_existing);
    const Lauf lauf = Starten({daten.path(), "ammonia_brine.prj"});
    EXPECT_EQ(lauf.status, 2);
    EXPECT_EQ(lauf.fehler, "Die Klimadatei AC_CITY.DAT im Datenordner " + daten.path() +
                               " ist beschädigt: ihr Inhalt ist nicht der mit Wendrasol gelieferte. Mit ihr wird nicht "
                               "gerechnet. Eine neue Installation von Wendrasol stellt sie wieder her.\n");
    EXPECT_EQ(lauf.aus, "");
    EXPECT_FALSE(testing_files::Exists(daten / "ERG_TEMP.DAT"));
}

// A table or coefficient file that is missing or not as shipped runs no year: its message names the file, the
// folder and what restores it (a copy of the data folder is no user's own folder: installing again).
TEST_F(YearRunProgramTest, AReferenceFileThatIsMissingOrNotAsShippedRunsNoYear) {
    struct Fall {
        const char* datei;
        std::string inhalt;  // "" removes the file
        const char* plant;
        std::string meldung;
    };
    const std::string ordner = daten.path();
    const Fall faelle[] = {
        {"PROPAN.DAT", testing_files::DamagedPropaneTable(), "propane_air_cooled",
         "Die Stofftabelle PROPAN.DAT für das Kältemittel R290 im Datenordner " + ordner +
             " ist beschädigt: ihr Inhalt ist nicht der mit Wendrasol gelieferte. Mit ihr wird nicht gerechnet. Eine "
             "neue Installation von Wendrasol stellt sie wieder her.\n"},
        {"hxdata.dat", "", "ammonia_brine",
         "Die Datei hxdata.dat mit den Werten feuchter Luft im Datenordner " + ordner +
             " fehlt. Ohne sie wird nicht gerechnet. Eine neue Installation von Wendrasol stellt sie wieder her.\n"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        const std::string geliefert = testing_files::ShippedBytes(fall.datei);
        if (fall.inhalt.empty())
            std::filesystem::remove(daten / fall.datei);
        else
            testing_files::WriteBytes(daten / fall.datei, fall.inhalt);
        const Lauf lauf = Starten({daten.path(), std::string(fall.plant) + ".prj"});
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.fehler, fall.meldung);
        EXPECT_EQ(lauf.aus, "");
        EXPECT_FALSE(testing_files::Exists(daten / "ERG_TEMP.DAT"));
        testing_files::WriteBytes(daten / fall.datei, geliefert);
    }
}

// A language file holding the other language's content, write-protected as a damaged copy of an installation stands,
// runs no project: the message names the list, its folder and what restores it, not the entries of the project that
// are looked up in it (the ammonia sample's plant type, profile, controls, condenser and sizes).
TEST_F(YearRunProgramTest, AListNotAsShippedRunsNoProjectAndIsNamed) {
    const std::string ordner = daten.path();
    for (const std::string liste : {"Caption", "TalvCap", "HEATCAP", "PEDcap"}) {
        SCOPED_TRACE(liste);
        const std::string datei = daten / (liste + ".GER");
        testing_files::WriteBytes(datei, testing_files::ShippedBytes(liste + ".ENG"));
        testing_files::MakeReadOnly(datei);
        const Lauf lauf = Starten({ordner, daten / "Beispiel Ammoniak Sole Prozesskaelte.prj"});
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.fehler, "Die Textliste " + liste + ".GER im Datenordner " + ordner +
                                   " ist beschädigt: ihr Inhalt ist nicht der mit Wendrasol gelieferte. Mit ihr wird "
                                   "nicht gerechnet. Sie ist schreibgeschützt: machen Sie sie mit „chmod u+w“ "
                                   "beschreibbar oder löschen Sie sie; danach stellt eine neue Installation von "
                                   "Wendrasol sie wieder her.\n");
        EXPECT_EQ(lauf.aus, "");
        EXPECT_FALSE(testing_files::Exists(daten / "ERG_TEMP.DAT"));
        std::filesystem::permissions(datei, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
        testing_files::WriteBytes(datei, testing_files::ShippedBytes(liste + ".GER"));
    }
}

// In the user's own data folder the tool named its own folder as the installation that did not hold the list and left
// out what frees a write-protected copy: it gives the remedy a start from the menu entry gives there.
TEST_F(YearRunProgramTest, AWriteProtectedListInTheUsersOwnFolderIsNamedWithTheStartsRemedy) {
    const std::string ordner = daten.path();
    const std::string datei = daten / "Caption.GER";
    testing_files::WriteBytes(datei, testing_files::ShippedBytes("Caption.ENG"));
    testing_files::MakeReadOnly(datei);
    const Lauf lauf = Starten({ordner, daten / "Beispiel Ammoniak Sole Prozesskaelte.prj"}, {{"WENDRASOL_HOME", ordner}});
    EXPECT_EQ(lauf.status, 2);
    EXPECT_EQ(lauf.fehler, "Die Textliste Caption.GER im Datenordner " + ordner +
                               " ist beschädigt: ihr Inhalt ist nicht der mit Wendrasol gelieferte. Mit ihr wird nicht "
                               "gerechnet. Sie ist schreibgeschützt: machen Sie sie mit „chmod u+w“ beschreibbar oder "
                               "löschen Sie sie; danach stellt ein Start über den Eintrag „DOVO-Wendrasol“ im "
                               "Anwendungsmenü sie wieder her.\n");
    std::filesystem::permissions(datei, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

// The caption file of the English sample's language emptied and write-protected: the project was read with its list
// entries at their defaults and blamed for them; it runs no year, and the caption file is named, under German
// settings and under English ones (which then show German, as the start says).
TEST_F(YearRunProgramTest, ADamagedCaptionFileOfTheProjectsLanguageRunsNoProjectAndIsNamed) {
    const std::string ordner = daten.path();
    const std::string datei = daten / "Caption.ENG";
    testing_files::WriteBytes(datei, "");
    testing_files::MakeReadOnly(datei);
    const std::string einstellungen = testing_files::ReadBytes(daten / "kparam.dat");
    for (const char* sprache : {"\"GER\"", "\"ENG\""}) {
        SCOPED_TRACE(sprache);
        std::string mit_Sprache = einstellungen;
        mit_Sprache.replace(mit_Sprache.find("\"GER\""), 5, sprache);
        testing_files::WriteBytes(daten / "kparam.dat", mit_Sprache);
        const Lauf lauf = Starten({ordner, daten / "Sample ammonia brine process cooling.prj"});
        EXPECT_EQ(lauf.status, 2);
        for (const std::string& teil :
             {std::string("Das Projekt wird nicht geöffnet, solange eine Textliste des Programms nicht wie geliefert "
                          "ist: seine Einträge werden in ihr nachgeschlagen."),
              "Die Textliste Caption.ENG im Datenordner " + ordner + " ist beschädigt: ihr Inhalt ist nicht der mit "
              "Wendrasol gelieferte. Mit ihr wird nicht gerechnet."})
            EXPECT_NE(lauf.fehler.find(teil), std::string::npos) << teil << "\n" << lauf.fehler;
        EXPECT_EQ(lauf.fehler.find("stehen in keiner Liste des Programms"), std::string::npos) << lauf.fehler;
        EXPECT_EQ(lauf.aus, "");
        EXPECT_FALSE(testing_files::Exists(daten / "ERG_TEMP.DAT"));
    }
}

// A run without a seasonal ratio prints no annual figure at all, not a block of zeros: a start refused by the winter
// rule (butane needs a warmer winter condensing temperature than the propane plant's) prints nothing, the
// design-point method its method alone. A plant whose capacity has no minimum above 0 (the propane plant at 5 W,
// whose minimum would be -0.21) prints its annual figures with no minimum and no verdict.
TEST_F(YearRunProgramTest, ARunWithoutASeasonalRatioOrMinimumPrintsNoFigureForIt) {
    const std::string propan = testing_files::ReadBytes(kReferenz + std::string("propane_air_cooled.prj"));
    struct Fall {
        std::string projekt;
        int status;
        std::string aus;     // the whole standard output, or its beginning
        std::string fehler;  // the beginning of the standard error
    };
    const Fall faelle[] = {
        {Mit_Eintrag(propan, 1, "R600a"), 1, "", "Verdichter ausserhalb der Einsatzgrenzen"},
        {Mit_Eintrag(propan, 47, "Methode VDI 2067"), 1, "Methode = ESEER\n", ""},
        {Mit_Eintrag(propan, 2, "0,005"), 0, "Methode = SEPR\nFehlstunden = 0\nkWh_Verd =",
         "Kälteleistung: \"0,005\" kW: die Formel der Mindesteffizienz (MEPS)"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.aus);
        std::filesystem::remove(daten / "ERG_TEMP.DAT");
        testing_files::WriteBytes(daten / "Anlage.prj", fall.projekt);
        const Lauf lauf = Starten({daten.path(), daten / "Anlage.prj"});
        EXPECT_EQ(lauf.status, fall.status);
        EXPECT_EQ(lauf.fehler.substr(0, fall.fehler.size()), fall.fehler) << lauf.fehler;
        EXPECT_EQ(lauf.aus.substr(0, fall.aus.size()), fall.aus) << lauf.aus;
        EXPECT_EQ(lauf.aus.find("MEPS_Wert"), std::string::npos) << lauf.aus;
        if (fall.status == 1) {
            EXPECT_EQ(lauf.aus, fall.aus);
        } else {
            EXPECT_NE(lauf.aus.find("\nUrteil = (keins)\nLeistZ = \"0\"\n"), std::string::npos) << lauf.aus;
        }
    }
}

// A year whose hours do not all stand ends without annual figures, as the form takes them off: the method and the
// hours that do not stand, nothing more, and a message that names a box and a value that computes, or what the
// plant needs. Ethane close under its critical point on cooling water of 20 °C: with the 19 °C the message names and
// the condensing temperature it names with it, written into the project file, the year is whole. Ethane condensing outdoors at 30 °C: no condenser difference keeps its
// design point within the table, no winter control its summer hours from the critical point.
TEST_F(YearRunProgramTest, AYearWithHoursThatDoNotStandPrintsNoAnnualFiguresAndNamesAValueThatComputes) {
    const std::string beurteilt = std::string(WENDRASOL_FIXTURES_DIR) + "/hours_judged/";
    const Lauf wasser = Starten({daten.path(), beurteilt + "ethane_water_cooled_floating.prj"});
    EXPECT_EQ(wasser.status, 1);
    EXPECT_EQ(wasser.aus, "Methode = SEPR\nFehlstunden = 15\n");
    EXPECT_NE(wasser.fehler.find("Temperatur Vorlauf: \"20\"; mit 19 °C (Temperatur Verflüssigung 21 °C) wird jede "
                                 "Stunde berechnet."),
              std::string::npos)
        << wasser.fehler;

    const std::string projekt = testing_files::ReadBytes(beurteilt + "ethane_water_cooled_floating.prj");
    testing_files::WriteBytes(daten / "Anlage.prj", Mit_Eintrag(Mit_Eintrag(projekt, 48, "19"), 40, "21"));
    const Lauf mit_Wert = Starten({daten.path(), daten / "Anlage.prj"});
    EXPECT_EQ(mit_Wert.status, 0) << mit_Wert.fehler;
    EXPECT_EQ(mit_Wert.fehler, "");
    EXPECT_NE(mit_Wert.aus.find("Fehlstunden = 0\n"), std::string::npos);

    const Lauf luft = Starten({daten.path(), beurteilt + "ethane_air_cooled.prj"});
    EXPECT_EQ(luft.status, 1);
    EXPECT_EQ(luft.aus, "Methode = SEPR\nFehlstunden = 46\n");
    EXPECT_NE(luft.fehler.find("die Anlage braucht einen dieser Verflüssiger: \"Verflüssiger luftgekühlt - "
                               "Innenaufstellung\", \"Verflüssiger wassergekühlt\" oder \"Kaskade - indirekt\"."),
              std::string::npos)
        << luft.fehler;
    EXPECT_EQ(luft.fehler.find(".DAT"), std::string::npos) << luft.fehler;
}

// A cascade whose project keeps a Tc below its evaporating temperature runs as its upper stage gives it: ethane at
// 0 °C under an upper stage of 5 °C and 10 K, its Tc kept at -5 °C, was refused naming an evaporating temperature of
// -6 °C; it gives its figures and its verdict.
TEST_F(YearRunProgramTest, ACascadeRunsAtItsUpperStageWhateverItsTcBoxKeeps) {
    const Lauf lauf =
        Starten({daten.path(), std::string(WENDRASOL_FIXTURES_DIR) + "/small_lift/r170_cascade_tc_kept_minus_5.prj"});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.fehler, "");
    EXPECT_NE(lauf.aus.find("Urteil = SEPR > MEPS\n"), std::string::npos) << lauf.aus;
}

// Under a German locale the numbers of the regional format take a comma, as the program's do: the annual course's
// temperatures in the hourly file, the result fields; the figures and the file's hour lines keep their point.
TEST_F(YearRunProgramTest, RegionalNumbersFollowTheProcessLocale) {
    const std::string locales = laufzeit / "locales";
    std::filesystem::create_directories(locales);
    if (std::system(("localedef -i de_DE -f UTF-8 " + locales + "/de_DE.UTF-8 >/dev/null 2>&1").c_str()) != 0)
        GTEST_SKIP() << "no German locale can be built here (localedef and the locales package)";
    const Lauf lauf = Starten({daten.path(), "propane_air_cooled.prj"}, {{"LOCPATH", locales}, {"LC_ALL", "de_DE.UTF-8"}});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_NE(lauf.aus.find("\nLeistZ = \"4,07\"\n"), std::string::npos) << lauf.aus;
    EXPECT_NE(lauf.aus.find("\nSaison_Wert = 4.07"), std::string::npos) << lauf.aus;
    const std::string datei = testing_files::ReadBytes(daten / "ERG_TEMP.DAT");
    EXPECT_EQ(datei.rfind("\"Januar\",\"-9,2\",\"-12,8\"", 0), 0u) << datei.substr(0, 80);
    EXPECT_NE(datei.find("\" 1h\",\"-11.72\""), std::string::npos);
}

// A refrigerant written in another case or under its other name is the same refrigerant, with the figures of the
// spelling the list shows: every table is looked up by one entry.
TEST_F(YearRunProgramTest, ARefrigerantInAnySpellingGivesTheFiguresOfItsEntry) {
    for (const auto& [plant, name] : {std::pair{"ammonia_brine", "r717"}, std::pair{"ammonia_brine", "Ammoniak"},
                                      std::pair{"propane_air_cooled", "r290"}, std::pair{"propane_air_cooled", "Propan"}}) {
        SCOPED_TRACE(name);
        const std::string projekt = testing_files::ReadBytes(kReferenz + plant + ".prj");
        testing_files::WriteBytes(daten / "Anlage.prj", Mit_Eintrag(projekt, 1, name));
        const Lauf lauf = Starten({daten.path(), daten / "Anlage.prj"});
        EXPECT_EQ(lauf.status, 0);
        EXPECT_EQ(lauf.aus, testing_files::ReadBytes(kReferenz + plant + ".report.txt"));
    }
}

// A project with an item the calculation cannot calculate with, or whose inputs its start refuses, runs no year:
// the message goes to the standard error, no figures to the standard output, and the status says so.
TEST_F(YearRunProgramTest, AProjectThatCannotBeCalculatedRunsNoYear) {
    const std::string propan = testing_files::ReadBytes(kReferenz + std::string("propane_air_cooled.prj"));
    const std::string co2 = testing_files::ReadBytes(kReferenz + std::string("co2_transcritical.prj"));
    const std::string ammoniak = testing_files::ReadBytes(kReferenz + std::string("ammonia_brine.prj"));
    const auto mit = [](int n, const std::string& text, const std::string& projekt) {
        return Mit_Eintrag(projekt, n, text);
    };
    struct Fall {
        std::string projekt;
        std::string meldung;
    };
    const std::string nicht_uebernommen =
        "Diese Einträge der Datei werden nicht übernommen; ihre Felder behalten die Vorgabe:\n" + daten / "Anlage.prj";
    const std::string uebernommen =
        "Diese Einträge der Datei werden übernommen, doch so wird mit ihnen nicht gerechnet:\n" + daten / "Anlage.prj";
    const Fall faelle[] = {
        {mit(40, "xyz", propan),
         nicht_uebernommen + "\nEintrag 40 (Temperatur Verflüssigung): \"xyz\" ist keine Zahl.\n"},
        {mit(2, "", propan), "Mit diesen Eingaben wird nicht gerechnet:\nKälteleistung: \"\" fehlt.\n"},
        // Half a kelvin above the first row of its table, the plant's hours would evaporate below it.
        // The use temperature is what the evaporating temperature and the evaporator difference give (plus the
        // brine difference of an indirect plant): below it the minimum would fall into a pass, far above it free
        // cooling would cool with air warmer than the medium.
        {mit(3, "5", co2),
         nicht_uebernommen + "\nEintrag 54 (Nutztemperatur Raum/Medium): \"0\" passt nicht zu Temperatur Verdampfung "
                             "= \"5\" und Temperaturdifferenz Verdampfer = \"6\", die zusammen 11 °C ergeben.\n"},
        {mit(54, "5", mit(3, "5", co2)),
         nicht_uebernommen + "\nEintrag 54 (Nutztemperatur Raum/Medium): \"5\" passt nicht zu Temperatur Verdampfung "
                             "= \"5\" und Temperaturdifferenz Verdampfer = \"6\", die zusammen 11 °C ergeben.\n"},
        {mit(54, "30", mit(3, "-12", ammoniak)),
         nicht_uebernommen + "\nEintrag 54 (Nutztemperatur Raum/Medium): \"30\" passt nicht zu Temperatur "
                             "Verdampfung = \"-12\", Temperaturdifferenz Solekühler = \"5\" und 6 K Sole, die zusammen "
                             "-1 °C ergeben.\n"},
        // A pump power written with the thousands separator of the program's language.
        {mit(24, "1.200", ammoniak),
         nicht_uebernommen + "\nEintrag 24 (Leistung Sekundärkreis Pumpen): \"1.200\" ist mehrdeutig: der Punkt kann "
                             "Tausender abtrennen oder Dezimalstellen; bitte ohne Tausendertrennzeichen schreiben.\n"},
        // A blank saved is a blank: the fans of a blank condenser fan power are not taken as 0 kW.
        {mit(26, "", propan),
         "Mit diesen Eingaben wird nicht gerechnet:\nLeistung Lüfter (Verflüssiger): \"\" fehlt.\n"},
        // A booster whose Tc box holds 32 °C while its upper stage, at which its hours run and from which it is
        // opened, gives its evaporating temperature.
        {testing_files::ReadBytes(std::string(WENDRASOL_FIXTURES_DIR) + "/small_lift/co2_booster_upper_stage_at_t0.prj"),
         uebernommen + "\nEintrag 48 (Temperatur Verflüssigung (obere Stufe)): \"15\" gibt Temperatur "
                             "Verflüssigung = 15 °C, nicht mindestens 1 K über Temperatur Verdampfung = \"15\": die "
                             "Anlage rechnet hier mit 16 bis 57 °C.\n"},
        // An evaporating temperature at the table's end names the highest that computes, 1 K below Tc.
        {mit(54, "68", mit(3, "60", propan)),
         uebernommen + "\nEintrag 3 (Temperatur Verdampfung): \"60\" liegt so nahe am Ende der Stoffdaten von R290 (95 "
                       "°C), dass die Überhitzung des Sauggases oder der Verflüssigungsdruck, den Expansionsventil und "
                       "Verdichter brauchen, darüber hinausgeht; die Anlage rechnet mit Temperatur Verdampfung bis 39 °C "
                       "(mit Temperatur Verflüssigung Winterregelung 74 °C).\n"},
        {mit(54, "-41,5", mit(3, "-49,5", mit(1, "R600a", propan))),
         uebernommen +
             "\nEintrag 3 (Temperatur Verdampfung): \"-49,5\" liegt so nahe am Anfang der Stoffdaten von R600a (-50 "
             "°C), dass die Anlage bei Teillast darunter verdampft; die Anlage rechnet mit Temperatur Verdampfung ab "
             "-49 °C (mit Temperatur Verflüssigung Winterregelung 39 °C).\n"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.meldung);
        testing_files::WriteBytes(daten / "Anlage.prj", fall.projekt);
        const Lauf lauf = Starten({daten.path(), daten / "Anlage.prj"});
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.fehler, fall.meldung);
        EXPECT_EQ(lauf.aus, "");
        EXPECT_FALSE(testing_files::Exists(daten / "ERG_TEMP.DAT"));
    }
}

}  // namespace
