// The catalogue list merge: installed records stay byte for byte, new keys of the setup list are
// appended, and each catalogue's two data files are installed together or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "file_dates.h"
#include "recording_display.h"
#include "setup/catalogue_merge.h"
#include "setup/file_groups.h"
#include "temp_folder.h"

namespace setup {

namespace {

using testing_files::Exists;
using testing_files::ReadBytes;
using testing_files::WriteBytes;

struct CatalogueMergeTest : ::testing::Test {
    CatalogueMergeTest() {
        std::filesystem::create_directory(setup);
        std::filesystem::create_directory(daten);
    }
    // The whole catalogue step around the list group, as the installation run does it.
    void Installieren() {
        Katalog_Mischen_vorbereiten(lauf, anzeige);
        Gruppe_Kopieren(4, daten, lauf, anzeige);
        Katalog_Mischen(lauf, anzeige, balken);
    }
    testing_files::TempFolder folder;
    std::string setup = folder / "setup";
    std::string daten = folder / "install";
    Installation lauf{setup, "", "", daten, daten};
    Aufzeichnung anzeige;
    Aktivitaetsbalken balken;
};

TEST(CatalogueKey, FirstSevenCharactersInCapitalsThenTrimmed) {
    EXPECT_EQ(Katalog_Schluessel("exkp001"), "EXKP001");
    EXPECT_EQ(Katalog_Schluessel("EXKP001 extended"), "EXKP001");
    EXPECT_EQ(Katalog_Schluessel(" EXKP001"), "EXKP00");
    EXPECT_EQ(Katalog_Schluessel("vdä  "), "VDÄ");
    EXPECT_EQ(Katalog_Schluessel(""), "");
}

TEST_F(CatalogueMergeTest, InstalledRecordsStayAndNewKeysAreAppended) {
    const std::string installiert = "\"KPALPHA\",\"old A\"\r\n\"kpbeta1\",\"old B\"\r\n";
    WriteBytes(daten + "/katalg.lst", installiert);
    WriteBytes(setup + "/Katalg.lst",
               "\"KPBETA1x\",\"new B\"\r\n\"KPGAMMA\",\"C\"\r\n\"KPDELTA\",\"D1\"\r\n\"kpdelta\",\"D2\"\r\n");
    for (const char* name : {"KPBETA1xN.RDM", "KPBETA1xI.RDM", "KPGAMMAN.RDM", "KPGAMMAI.RDM"})
        WriteBytes(setup + "/" + name, std::string("new ") + name);
    WriteBytes(daten + "/KPALPHAN.RDM", "A's data");
    // B's installed data file lacks its partner: both come from the setup.
    WriteBytes(daten + "/KPBETA1xN.RDM", "old B data");

    Installieren();

    // The list keeps its name.
    EXPECT_EQ(ReadBytes(daten + "/katalg.lst"),
              installiert + "\"KPGAMMA\",\"C\"\r\n\"KPDELTA\",\"D1\"\r\n\"kpdelta\",\"D2\"\r\n");
    EXPECT_FALSE(Exists(daten + "/Katalg.lst"));
    EXPECT_FALSE(Exists(daten + "/temp.lst"));
    EXPECT_EQ(ReadBytes(daten + "/KPALPHAN.RDM"), "A's data");
    EXPECT_EQ(ReadBytes(daten + "/KPBETA1xN.RDM"), "new KPBETA1xN.RDM");
    EXPECT_EQ(ReadBytes(daten + "/KPBETA1xI.RDM"), "new KPBETA1xI.RDM");
    EXPECT_EQ(ReadBytes(daten + "/KPGAMMAN.RDM"), "new KPGAMMAN.RDM");
    EXPECT_EQ(anzeige.seitenbilder, std::vector<std::string>{"backg06.bmp"});
    // Four records counted twice: the last copy step stands at 4 / 8 x 23 = 11.5, rounded to 12.
    EXPECT_EQ(anzeige.prozente.back(), " 39 %");
    EXPECT_DOUBLE_EQ(anzeige.gesamt.back(), 60 / 99.0);
    EXPECT_EQ(anzeige.schritte.back(), "Creating : kpdeltaN.RDM");

    // A second run appends nothing.
    const std::string nach_erstem = ReadBytes(daten + "/katalg.lst");
    Installieren();
    EXPECT_EQ(ReadBytes(daten + "/katalg.lst"), nach_erstem);
}

TEST_F(CatalogueMergeTest, APairIsReplacedWhenEitherSetupFileIsNewerAndNotAtAllWhenOneIsMissing) {
    WriteBytes(setup + "/Katalg.lst", "\"KPNEW01\",\"newer\"\r\n\"KPOLD01\",\"older\"\r\n\"KPHALF1\",\"half\"\r\n");
    struct Paar {
        const char* name;
        long setup_n, setup_i, daten;  // dates; 0: no such file
    };
    for (const Paar& p : {Paar{"KPNEW01", 200, 100, 150}, Paar{"KPOLD01", 100, 100, 150}, Paar{"KPHALF1", 200, 0, 150}}) {
        for (const char* e : {"N.RDM", "I.RDM"}) {
            const std::string datei = std::string(p.name) + e;
            const long setup_datum = e[0] == 'N' ? p.setup_n : p.setup_i;
            if (setup_datum) {
                WriteBytes(setup + "/" + datei, "new");
                Datum(setup + "/" + datei, setup_datum);
            }
            WriteBytes(daten + "/" + datei, "old");
            Datum(daten + "/" + datei, p.daten);
        }
    }
    Installieren();
    EXPECT_EQ(ReadBytes(daten + "/KPNEW01N.RDM"), "new");
    EXPECT_EQ(ReadBytes(daten + "/KPNEW01I.RDM"), "new");
    EXPECT_EQ(ReadBytes(daten + "/KPOLD01N.RDM"), "old");
    EXPECT_EQ(ReadBytes(daten + "/KPOLD01I.RDM"), "old");
    EXPECT_EQ(ReadBytes(daten + "/KPHALF1N.RDM"), "old");
    EXPECT_EQ(ReadBytes(daten + "/KPHALF1I.RDM"), "old");
    EXPECT_EQ(lauf.Fehler, 1);
    EXPECT_EQ(anzeige.log, std::vector<std::string>{setup + "/KPHALF1I.RDM:  File missing."});
}

TEST_F(CatalogueMergeTest, AnInstalledListThatIsALinkIsReplacedByAFileAndItsTargetKept) {
    WriteBytes(folder / "elsewhere.lst", "\"KPOTHER\",\"outside\"\r\n");
    std::filesystem::create_symlink(folder / "elsewhere.lst", daten + "/Katalg.lst");
    std::filesystem::create_symlink(folder / "elsewhere.lst", daten + "/temp.lst");
    WriteBytes(setup + "/Katalg.lst", "\"KPALPHA\",\"A\"\r\n");
    Installieren();
    EXPECT_FALSE(Ist_Link(daten + "/Katalg.lst"));
    EXPECT_EQ(ReadBytes(daten + "/Katalg.lst"), "\"KPALPHA\",\"A\"\r\n");
    EXPECT_EQ(ReadBytes(folder / "elsewhere.lst"), "\"KPOTHER\",\"outside\"\r\n");
    // A link named as the work file is no list the run could restore: it stays as it is.
    EXPECT_TRUE(Ist_Link(daten + "/temp.lst"));
}

TEST_F(CatalogueMergeTest, AFirstInstallationRewritesTheSetupListRecordByRecord) {
    WriteBytes(setup + "/Katalg.lst", "\"KPALPHA\" , \"A\"\n\"KPBETA1\",\"B\"");
    Installieren();
    EXPECT_EQ(ReadBytes(daten + "/Katalg.lst"), "\"KPALPHA\",\"A\"\r\n\"KPBETA1\",\"B\"\r\n");
}

TEST_F(CatalogueMergeTest, AShortInstalledListHoldsNoKeysButStaysAtTheHead) {
    WriteBytes(daten + "/katalg.lst", "\"KPA\",\"\"\n");
    WriteBytes(setup + "/Katalg.lst", "\"KPA\",\"again\"\r\n");
    Installieren();
    EXPECT_EQ(ReadBytes(daten + "/katalg.lst"), "\"KPA\",\"\"\n\"KPA\",\"again\"\r\n");
}

TEST_F(CatalogueMergeTest, AnEmptySetupListLeavesTheInstalledListAsItIs) {
    const std::string installiert = "\"KPALPHA\",\"old A\"\r\n";
    WriteBytes(daten + "/katalg.lst", installiert);
    WriteBytes(setup + "/Katalg.lst", "");
    Installieren();
    EXPECT_EQ(ReadBytes(daten + "/katalg.lst"), installiert);
    EXPECT_FALSE(Exists(daten + "/temp.lst"));
}

// The installed list stays in its place while the file groups are copied, so a run killed then leaves it whole. An
// earlier installer set it aside as "temp.lst" meanwhile, and a run killed then left the list only there, which the
// next run deleted unread: now it restores the list from it first and says so; a work file holding the list's very
// bytes goes, and any other "temp.lst" is none of the run's and stays.
TEST_F(CatalogueMergeTest, ACatalogueListLeftAsTheWorkFileComesBackAndNoOtherWorkFileIsDeleted) {
    const std::string admin = "\"KPALPHA\",\"the administrator's A\"\r\n";
    WriteBytes(setup + "/Katalg.lst", "\"KPALPHA\",\"new A\"\r\n\"KPBETA1\",\"B\"\r\n");
    const std::string mit_neuen = admin + "\"KPBETA1\",\"B\"\r\n";
    for (const char* name : {"KPALPHAN.RDM", "KPALPHAI.RDM", "KPBETA1N.RDM", "KPBETA1I.RDM"})
        WriteBytes(setup + "/" + name, name);
    struct Fall {
        const char* was;
        std::optional<std::string> liste, arbeit;  // before the run; none: no such file
        std::string liste_danach;
        std::optional<std::string> arbeit_danach;
        std::vector<std::string> log;
    };
    const Fall faelle[] = {
        {"killed while the groups were copied", std::nullopt, admin, mit_neuen, std::nullopt,
         {daten + "/temp.lst:  Catalogue list restored as " + daten + "/Katalg.lst (an earlier installation ended "
          "before it put the list back)."}},
        {"a work file the run left beside the list", mit_neuen, mit_neuen, mit_neuen, std::nullopt, {}},
        {"a user's own temp.lst", admin, "\"KPOWN01\",\"a user's own list\"\r\n", mit_neuen,
         "\"KPOWN01\",\"a user's own list\"\r\n", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        for (const char* name : {"/Katalg.lst", "/temp.lst"}) std::filesystem::remove(daten + name);
        if (f.liste) WriteBytes(daten + "/Katalg.lst", *f.liste);
        if (f.arbeit) WriteBytes(daten + "/temp.lst", *f.arbeit);
        anzeige.log.clear();
        Installieren();
        EXPECT_EQ(ReadBytes(daten + "/Katalg.lst"), f.liste_danach);
        EXPECT_EQ(Exists(daten + "/temp.lst"), f.arbeit_danach.has_value());
        if (f.arbeit_danach) {
            EXPECT_EQ(ReadBytes(daten + "/temp.lst"), *f.arbeit_danach);
        }
        EXPECT_EQ(anzeige.log, f.log);
    }
}

TEST_F(CatalogueMergeTest, CatalogueNamesThatAreNoBareNamesCopyNothing) {
    std::filesystem::create_directory(setup + "/sub");
    std::filesystem::create_directory(daten + "/sub");
    WriteBytes(setup + "/sub/XN.RDM", "nested");
    WriteBytes(setup + "/Katalg.lst", "\"sub/X\",\"nested\"\r\n");
    Installieren();
    EXPECT_FALSE(Exists(daten + "/sub/XN.RDM"));
    EXPECT_EQ(ReadBytes(daten + "/Katalg.lst"), "\"sub/X\",\"nested\"\r\n");
}

}  // namespace

}  // namespace setup
