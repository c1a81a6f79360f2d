// An installation run from a small setup folder into a temporary install folder: shipped files that differ from the
// setup's are replaced by a sound setup copy whatever their date, other newer files replace older ones (for every user
// all of them), the user's files and logo stay, links are never followed, failures are counted, and the file groups
// show their progress.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "file_dates.h"
#include "recording_display.h"
#include "setup/file_groups.h"
#include "setup/file_replace.h"
#include "setup/install_copy.h"
#include "setup/install_run.h"
#include "temp_folder.h"

namespace setup {

namespace {

using testing_files::DamagedPropaneTable;
using testing_files::Exists;
using testing_files::ReadBytes;
using testing_files::ShippedBytes;
using testing_files::WriteBytes;

constexpr long kAlt = 1'600'000'000;  // an earlier installation
constexpr long kNeu = 1'700'000'000;  // the setup's files
constexpr long kSpaeter = 1'750'000'000;  // edited after the setup's files were made

struct InstallRunTest : ::testing::Test {
    InstallRunTest() {
        std::filesystem::create_directory(setup);
        std::filesystem::create_directory(outside);
        lauf = {setup, folder / "Wendrasol", folder / "Wendrasol-start", folder / "install", "", false, 0};
        WriteBytes(lauf.Programm, "program");
        ::chmod(lauf.Programm.c_str(), 0755);
        WriteBytes(lauf.Starter, "starter");
        ::chmod(lauf.Starter.c_str(), 0755);
    }
    void Setup_Datei(const std::string& name, const std::string& inhalt) {
        WriteBytes(setup + "/" + name, inhalt);
        Datum(setup + "/" + name, kNeu);
    }
    void Installiert(const std::string& name, const std::string& inhalt, long datum) {
        std::filesystem::create_directories(lauf.Ziel_Ordner);
        WriteBytes(lauf.Ziel_Ordner + "/" + name, inhalt);
        Datum(lauf.Ziel_Ordner + "/" + name, datum);
    }
    testing_files::TempFolder folder;
    std::string setup = folder / "setup";
    std::string outside = folder / "outside";
    Installation lauf;
    Aufzeichnung anzeige;
};

TEST_F(InstallRunTest, AReinstallRefreshesOlderReferenceDataAndKeepsTheUsersFiles) {
    for (const char* name : {"Extra.GER", "Notiz.GER", "SPEZBK.DAT", "Sample.PRJ"})
        Setup_Datei(name, std::string("new ") + name);
    for (const char* name : {"R22.DAT", "Armstd.rdm", "DrawCap.GER", "Caption.GER", "qzsample.jpg"})
        Setup_Datei(name, ShippedBytes(name));
    Setup_Datei("kparam.dat", "\"\",\"\",\"\",\"GER\",\"EUR\",\"Arial\",\"\",0\r\n");
    const std::string ziel = lauf.Ziel_Ordner;
    Installiert("r22.dat", "old table", kAlt);
    Installiert("DrawCap.GER", "old captions", kAlt);
    Installiert("Armstd.rdm", "old standards", kAlt);
    // A shipped list is as shipped or damaged, whatever its date; the logo is the user's own.
    Installiert("Caption.GER", "captions edited later", kSpaeter);
    Installiert("qzsample.jpg", "the firm's logo", kAlt);
    // A file that was not shipped is replaced by a newer one only.
    Installiert("Extra.GER", "old extra", kAlt);
    Installiert("Notiz.GER", "note edited later", kSpaeter);
    Installiert("spezbk.dat", "user parameters", kAlt);
    Installiert("Sample.prj", "user project", kAlt);
    Installiert("kparam.dat", "user settings", kAlt);
    Installiert("I300.dat", "stale", kAlt);

    Dateien_Kopieren(lauf, anzeige);

    EXPECT_EQ(lauf.Fehler, 0) << testing::PrintToString(anzeige.log);
    EXPECT_EQ(lauf.Daten_Ordner, ziel);
    EXPECT_EQ(ReadBytes(ziel + "/r22.dat"), ShippedBytes("R22.DAT"));
    EXPECT_FALSE(Exists(ziel + "/R22.DAT"));
    for (const char* name : {"DrawCap.GER", "Armstd.rdm", "Caption.GER"})
        EXPECT_EQ(ReadBytes(ziel + "/" + name), ShippedBytes(name)) << name;
    EXPECT_EQ(ReadBytes(ziel + "/qzsample.jpg"), "the firm's logo");
    EXPECT_EQ(ReadBytes(ziel + "/Extra.GER"), "new Extra.GER");
    EXPECT_EQ(ReadBytes(ziel + "/Notiz.GER"), "note edited later");
    EXPECT_EQ(ReadBytes(ziel + "/spezbk.dat"), "user parameters");
    EXPECT_EQ(ReadBytes(ziel + "/Sample.prj"), "user project");
    EXPECT_EQ(ReadBytes(ziel + "/kparam.dat"), "user settings");
    EXPECT_FALSE(Exists(ziel + "/I300.dat"));
    EXPECT_EQ(ReadBytes(ziel + "/Wendrasol"), "program");
    EXPECT_EQ(Rechte(ziel + "/Wendrasol") & S_IXUSR, S_IXUSR);
    EXPECT_FALSE(Exists(ziel + "/Wendrasol-start"));
    EXPECT_TRUE(Programm_angekommen(lauf));

    // A refreshed copy carries the setup's date, so the next run from the same setup copies nothing by date.
    Installiert("Extra.GER", "edited by hand", kNeu);
    Dateien_Kopieren(lauf, anzeige);
    EXPECT_EQ(ReadBytes(ziel + "/Extra.GER"), "edited by hand");

    ASSERT_FALSE(anzeige.prozente.empty());
    EXPECT_EQ(anzeige.prozente.front(), " 2 %");
    EXPECT_EQ(anzeige.prozente[46], " 94 %");
    EXPECT_EQ(anzeige.prozente.back(), " 100 %");
    EXPECT_DOUBLE_EQ(anzeige.gesamt.back(), 1.0);
    EXPECT_EQ(anzeige.seitenbilder.back(), "backg17.bmp");
    EXPECT_EQ(anzeige.schritte.back(), "");
}

TEST_F(InstallRunTest, LinksAreNeverFollowed) {
    Setup_Datei("R22.DAT", ShippedBytes("R22.DAT"));
    Setup_Datei("ERG_TEMP.DAT", "shipped results");
    WriteBytes(outside + "/secret.dat", "outside");
    ::chmod((outside + "/secret.dat").c_str(), 0600);
    std::filesystem::create_symlink(outside + "/secret.dat", setup + "/link.dat");
    std::filesystem::create_directories(lauf.Ziel_Ordner);
    const std::string ziel = lauf.Ziel_Ordner;
    std::filesystem::create_symlink(outside + "/secret.dat", ziel + "/R22.DAT");
    std::filesystem::create_symlink(outside + "/secret.dat", ziel + "/ERG_TEMP.DAT");
    std::filesystem::create_symlink(outside + "/secret.dat", ziel + "/Wendrasol");

    Dateien_Kopieren(lauf, anzeige);

    EXPECT_EQ(lauf.Fehler, 0);
    // A link in place of shipped data or the program becomes a file of its own; a user file stays as it is.
    EXPECT_FALSE(Ist_Link(ziel + "/R22.DAT"));
    EXPECT_EQ(ReadBytes(ziel + "/R22.DAT"), ShippedBytes("R22.DAT"));
    EXPECT_FALSE(Ist_Link(ziel + "/Wendrasol"));
    EXPECT_EQ(ReadBytes(ziel + "/Wendrasol"), "program");
    EXPECT_TRUE(Ist_Link(ziel + "/ERG_TEMP.DAT"));
    EXPECT_EQ(ReadBytes(outside + "/secret.dat"), "outside");
    EXPECT_EQ(Rechte(outside + "/secret.dat"), 0600u);
    // A link among the setup's files is not installed.
    EXPECT_FALSE(Exists(ziel + "/link.dat"));
}

TEST_F(InstallRunTest, AFolderThatCannotBeCreatedCopiesNothingAndCountsAFailure) {
    Setup_Datei("R22.DAT", "table");
    WriteBytes(folder / "afile", "a file where a folder should be");
    lauf.Ziel_Ordner = folder / "afile/inst";

    Dateien_Kopieren(lauf, anzeige);

    EXPECT_EQ(lauf.Fehler, 1);
    EXPECT_EQ(anzeige.log, std::vector<std::string>{lauf.Ziel_Ordner + ":  Folder not created: Not a directory."});
    EXPECT_TRUE(anzeige.prozente.empty());
    EXPECT_FALSE(Programm_angekommen(lauf));
}

TEST_F(InstallRunTest, AFirstInstallationCreatesTheFolderWithItsParents) {
    Setup_Datei("R22.DAT", ShippedBytes("R22.DAT"));
    lauf.Ziel_Ordner = folder / "missing/deeper/inst";
    Dateien_Kopieren(lauf, anzeige);
    EXPECT_EQ(lauf.Fehler, 0) << testing::PrintToString(anzeige.log);
    EXPECT_EQ(ReadBytes(lauf.Ziel_Ordner + "/R22.DAT"), ShippedBytes("R22.DAT"));
    EXPECT_TRUE(Programm_angekommen(lauf));
}

TEST_F(InstallRunTest, AWriteProtectedTargetIsLoggedCountedAndKept) {
    Setup_Datei("Caption.ENG", ShippedBytes("Caption.ENG"));
    Installiert("Caption.ENG", "old", kAlt);
    lauf.Daten_Ordner = lauf.Ziel_Ordner;
    const std::string ziel = lauf.Ziel_Ordner + "/Caption.ENG";
    testing_files::MakeReadOnly(ziel);

    Gruppe_Kopieren(8, lauf.Ziel_Ordner, lauf, anzeige);

    EXPECT_EQ(ReadBytes(ziel), "old");
    EXPECT_EQ(lauf.Fehler, 1);
    EXPECT_EQ(lauf.Schreibgeschuetzte, 1);
    EXPECT_EQ(anzeige.log, std::vector<std::string>{ziel + ":  File still write protected; make it writable (chmod u+w) "
                                                           "or delete it."});
}

TEST_F(InstallRunTest, ForEveryUserTheFilesAreWritableByTheirOwnerOnlyAndTheStarterComesAlong) {
    Setup_Datei("R22.DAT", ShippedBytes("R22.DAT"));
    ::chmod((setup + "/R22.DAT").c_str(), 0600);
    ::chmod(lauf.Programm.c_str(), 0700);
    lauf.Systemweit = true;
    lauf.Ziel_Ordner = folder / "opt/DOVO-Ostrevel";

    Dateien_Kopieren(lauf, anzeige);

    EXPECT_EQ(lauf.Fehler, 0);
    EXPECT_EQ(Rechte(folder / "opt"), 0755u);
    EXPECT_EQ(Rechte(lauf.Ziel_Ordner), 0755u);
    EXPECT_EQ(Rechte(lauf.Ziel_Ordner + "/R22.DAT"), 0644u);
    EXPECT_EQ(Rechte(lauf.Ziel_Ordner + "/Wendrasol"), 0755u);
    EXPECT_EQ(ReadBytes(lauf.Ziel_Ordner + "/Wendrasol-start"), "starter");
    EXPECT_EQ(Rechte(lauf.Ziel_Ordner + "/Wendrasol-start"), 0755u);
    EXPECT_TRUE(Programm_angekommen(lauf));
    std::filesystem::remove(lauf.Ziel_Ordner + "/Wendrasol-start");
    EXPECT_FALSE(Programm_angekommen(lauf));
}

TEST_F(InstallRunTest, ForEveryUserInstallingAgainRepairsEveryShippedFileWhateverItsDate) {
    Setup_Datei("R22.DAT", ShippedBytes("R22.DAT"));
    lauf.Systemweit = true;
    // Damaged after the installation; the first settings file the installation wrote stays.
    Installiert("R22.DAT", "damaged", kSpaeter);
    Installiert("kparam.dat", "first settings", kSpaeter);
    Dateien_Kopieren(lauf, anzeige);
    EXPECT_EQ(lauf.Fehler, 0);
    EXPECT_EQ(ReadBytes(lauf.Ziel_Ordner + "/R22.DAT"), ShippedBytes("R22.DAT"));
    EXPECT_EQ(ReadBytes(lauf.Ziel_Ordner + "/kparam.dat"), "first settings");
}

// A run killed while it copies (the administrator's installer for every user killed a second after "Weiter") finds
// the catalogue list whole wherever it stops: the list stays in its place until the merged one takes it in one step.
TEST_F(InstallRunTest, WhereverARunStopsTheCatalogueListIsWhole) {
    const std::string admin = "\"KPALPHA\",\"Verdichter der Firma A\"\r\n";
    Setup_Datei("Katalg.lst", "\"KPBETA1\",\"B\"\r\n");
    Setup_Datei("KPBETA1N.RDM", "B's data");
    Setup_Datei("KPBETA1I.RDM", "B's index");
    Setup_Datei("R22.DAT", ShippedBytes("R22.DAT"));
    lauf.Systemweit = true;
    Installiert("Katalg.lst", admin, kAlt);
    // An earlier installation for every user, which the run clears of what programs left.
    Installiert("Wendrasol-start", "starter", kAlt);
    ::chmod((lauf.Ziel_Ordner + "/Wendrasol-start").c_str(), 0755);
    // At every point where the run lets events through, whether the list still begins with the installed records.
    struct Jeder_Halt : Aufzeichnung {
        std::string liste, liste_vorher;
        int halte = 0, ganz = 0;
        void Ereignisse() override {
            ++halte;
            if (ReadBytes(liste).rfind(liste_vorher, 0) == 0) ++ganz;
        }
    } halt;
    halt.liste = lauf.Ziel_Ordner + "/Katalg.lst";
    halt.liste_vorher = admin;
    Dateien_Kopieren(lauf, halt);
    EXPECT_EQ(lauf.Fehler, 0) << ::testing::PrintToString(halt.log);
    EXPECT_GT(halt.halte, 3);
    EXPECT_EQ(halt.ganz, halt.halte);
    EXPECT_EQ(ReadBytes(halt.liste), admin + "\"KPBETA1\",\"B\"\r\n");
    EXPECT_FALSE(Exists(lauf.Ziel_Ordner + "/temp.lst"));
}

// A table is sound or damaged, whatever its date says: a copy that differs from the setup's is replaced, and only
// by a setup copy that is as shipped. A damaged setup copy fills a gap (the program then refuses to calculate with
// it) but never takes the place of a table that is there; each is said, as is a copy with the same damage.
TEST_F(InstallRunTest, TablesAreComparedByContentAndOnlyASoundSetupCopyReplacesOne) {
    const std::string gut = ShippedBytes("PROPAN.DAT"), kaputt = DamagedPropaneTable();
    const std::string quelle = setup + "/PROPAN.DAT", ziel = lauf.Ziel_Ordner + "/PROPAN.DAT";
    const struct {
        const char* fall;
        bool systemweit;
        std::string setup;
        std::optional<std::string> installiert;  // dated after the setup's copy
        std::string danach;
        std::string gesagt;  // the log's line; "" for none
    } faelle[] = {
        {"a damaged copy newer than the setup's", false, gut, kaputt, gut, ""},
        {"a sound copy beside a damaged setup", false, kaputt, gut, gut,
         quelle + ":  File damaged (it differs from the one shipped); not copied."},
        {"a sound copy beside a damaged setup, for every user", true, kaputt, gut, gut,
         quelle + ":  File damaged (it differs from the one shipped); not copied."},
        {"no copy beside a damaged setup", false, kaputt, std::nullopt, kaputt,
         ziel + ":  File copied, but damaged in the setup (it differs from the one shipped)."},
        {"the same damage as the setup's", false, kaputt, kaputt, kaputt,
         ziel + ":  File damaged alike here and in the setup (it differs from the one shipped)."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        lauf.Systemweit = f.systemweit;
        lauf.Fehler = 0;
        anzeige.log.clear();
        std::filesystem::remove(ziel);
        Setup_Datei("PROPAN.DAT", f.setup);
        if (f.installiert) Installiert("PROPAN.DAT", *f.installiert, kSpaeter);

        Dateien_Kopieren(lauf, anzeige);

        EXPECT_EQ(ReadBytes(ziel), f.danach);
        EXPECT_EQ(lauf.Fehler, f.gesagt.empty() ? 0 : 1);
        EXPECT_EQ(anzeige.log, f.gesagt.empty() ? std::vector<std::string>{} : std::vector<std::string>{f.gesagt});
    }
}

TEST_F(InstallRunTest, ACopyNeverReplacesAFolderOrAWriteProtectedFileAndNeverReadsThroughALink) {
    WriteBytes(folder / "source", "content");
    std::filesystem::create_directory(folder / "a folder");
    WriteBytes(folder / "protected", "kept");
    testing_files::MakeReadOnly(folder / "protected");
    std::filesystem::create_symlink(folder / "source", folder / "source link");

    EXPECT_FALSE(Datei_kopieren(folder / "source", folder / "a folder", false));
    EXPECT_FALSE(Datei_kopieren(folder / "source", folder / "protected", false));
    EXPECT_EQ(ReadBytes(folder / "protected"), "kept");
    EXPECT_FALSE(Datei_kopieren(folder / "source link", folder / "copy", false));
    EXPECT_FALSE(Exists(folder / "copy"));
    EXPECT_TRUE(Datei_kopieren(folder / "source", folder / "copy", false));
    EXPECT_EQ(ReadBytes(folder / "copy"), "content");
    // Nothing is left behind beside the targets.
    EXPECT_EQ(testing_files::Listing(folder.path()),
              "Wendrasol Wendrasol-start a folder copy outside protected setup source source link");
}

TEST_F(InstallRunTest, AGroupShowsItsFilesTheActivityBarAndTheSlideshow) {
    lauf.Daten_Ordner = lauf.Ziel_Ordner;
    std::filesystem::create_directory(lauf.Ziel_Ordner);
    Gruppe_Kopieren(7, lauf.Ziel_Ordner, lauf, anzeige);
    EXPECT_EQ(anzeige.schritte, std::vector<std::string>{"In process : German"});
    EXPECT_TRUE(anzeige.aktivitaet.empty());
    EXPECT_EQ(anzeige.bildwechsel, 0);

    for (int i = 0; i < 51; ++i) WriteBytes(setup + "/t" + std::to_string(100 + i) + ".eng", "x");
    Aufzeichnung viele;
    Gruppe_Kopieren(8, lauf.Ziel_Ordner, lauf, viele);
    EXPECT_EQ(viele.bildwechsel, 3);
    ASSERT_EQ(viele.aktivitaet.size(), 51u);
    EXPECT_DOUBLE_EQ(viele.aktivitaet[0], 1 / 49.0);
    EXPECT_DOUBLE_EQ(viele.aktivitaet[49], 50 / 49.0);
    EXPECT_DOUBLE_EQ(viele.aktivitaet[50], 0.0);
    EXPECT_EQ(viele.schritte[1], "In process : English t100 -> " + lauf.Ziel_Ordner + "/t100");
    EXPECT_TRUE(Exists(lauf.Ziel_Ordner + "/t150.eng"));

    // Group 6 shows its side picture first; group 5 copies only the standards file.
    WriteBytes(setup + "/EXKP001N.RDM", "catalogue");
    Aufzeichnung sechs;
    Gruppe_Kopieren(6, lauf.Ziel_Ordner, lauf, sechs);
    Gruppe_Kopieren(5, lauf.Ziel_Ordner, lauf, sechs);
    EXPECT_EQ(sechs.seitenbilder, std::vector<std::string>{"backg02.bmp"});
    EXPECT_FALSE(Exists(lauf.Ziel_Ordner + "/EXKP001N.RDM"));
}

TEST(UserFiles, AreTheFilesTheUserOrTheProgramChanges) {
    for (const char* name : {"kparam.dat", "KPARAM.DAT", "Temp_Sim.dat", "SPEZBK.DAT", "ERG_TEMP.DAT", "ergEN1.DAT",
                             "JG_Temp.dat", "Profil12.prf", "katalg.lst", "Anlage.PRJ", "TalvOpt.dat",
                             "energk.dat", "enerAct.dat"})
        EXPECT_TRUE(Nutzerdatei(name)) << name;
    for (const char* name : {"R22.DAT", "Caption.GER", "logo.bmp", "hxdata.dat", "Wendrasol", "AC_CITY.DAT",
                             "COUNTRY.DAT", "Armstd.rdm", "SubAct.dat", "EXKP001N.RDM"})
        EXPECT_FALSE(Nutzerdatei(name)) << name;
}

}  // namespace

}  // namespace setup
