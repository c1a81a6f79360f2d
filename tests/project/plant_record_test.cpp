// The plant record on the input form: what a short file gives the items it does not hold, rules of later items
// against earlier saved items, and texts the file format cannot hold.
#include <gtest/gtest.h>

#include <cstdio>

#include "climate/climate_state.h"
#include "platform/files/file_io.h"
#include "project/project_files.h"
#include "project/plant_record.h"
#include "project/project_state.h"
#include "project_fixture.h"
#include "shell/language_texts.h"

namespace project_test {

using inputform::Projektdaten;
using project::Anlagen_Daten;

namespace {

struct RecordTest : ::testing::Test {
    // The plant of the fixture on a form, to be written out.
    RecordTest() {
        Neu_beginnen("GER");
        Listen(quelle);
        Anlage_eintragen(quelle);
    }

    // A form with its lists, as the load fills them.
    void Listen(Projektdaten& f) {
        f.DT_Lamellen_Listen_fuellen();
        f.Sprache_Anpass();
        f.KaelteM_Combo1_fuellen();
    }

    // Writes the first `anzahl` items of a record as the autosave.
    void Autosave(const Anlagen_Daten& satz, std::size_t anzahl) {
        const int nr = files::FreeFile();
        files::Open_Output(project::Autosave_Datei, nr);
        project::Satz_schreiben(nr, Anlagen_Daten(satz.begin(), satz.begin() + anzahl));
        files::Close(nr);
    }

    Anlagen_Daten Lesen(Projektdaten& f) {
        return project_test::Lesen(f, project::Autosave_Datei);
    }

    testing_files::TempDataFolder folder;
    Projektdaten quelle;
};

TEST_F(RecordTest, ItemsMissingFromAShortFileTakeTheirDefaultsNotTheLastItemRead) {
    const Anlagen_Daten voll = project::Satz_der_Anlage(quelle.Anlage_lesen());
    const shell::Caption_Texte& t = shell::texte;

    struct Fall {
        std::size_t anzahl;
        const char* was;
    };
    for (const Fall& fall : {Fall{0, "no file"}, Fall{30, "a file cut after item 30"}, Fall{53, "an older file"}}) {
        SCOPED_TRACE(fall.was);
        if (fall.anzahl == 0)
            std::remove(project::Autosave_Datei);
        else
            Autosave(voll, fall.anzahl);
        Projektdaten f;
        Listen(f);
        const Anlagen_Daten gelesen = Lesen(f);
        EXPECT_EQ(gelesen.size(), fall.anzahl);
        const Anlagen_Daten satz = project::Satz_der_Anlage(f.Anlage_lesen());
        const auto erwartet = [&](int n, const std::string& vorgabe) {
            return n <= static_cast<int>(fall.anzahl) ? voll[n - 1] : vorgabe;
        };
        // Text items without a default come back empty.
        for (int n : {2, 3, 30, 31, 33, 37, 38, 53}) EXPECT_EQ(satz[n - 1], erwartet(n, "")) << n;
        // The defaults of the record.
        EXPECT_EQ(satz[21], erwartet(22, t.Verdampf1_Txt));
        EXPECT_EQ(satz[35], erwartet(36, "5"));
        EXPECT_EQ(satz[38], erwartet(39, t.Anlagenart1_Cap + " - " + t.Standard_Cap));
        EXPECT_EQ(satz[42], erwartet(43, t.Vfl_Luft_Txt));
        EXPECT_EQ(satz[43], erwartet(44, "8"));
        EXPECT_EQ(satz[45], erwartet(46, "B"));
        EXPECT_EQ(satz[46], erwartet(47, t.Profil_Cap + ": " + t.Berechnung_Cap + " " + t.Monat1_Txt + "-" +
                                             t.Monat12_Txt));
        EXPECT_EQ(satz[26], erwartet(27, t.RGart2_Txt));
        EXPECT_EQ(satz[27], fall.anzahl >= 28 ? "1.1" : "0");
        // Items that leave their targets as they were when the file does not hold them.
        EXPECT_EQ(f.WaterCheck.Value(), fall.anzahl >= 35 ? ui::vbChecked : ui::vbUnchecked);
        EXPECT_EQ(f.Indir_opt.Value(), fall.anzahl >= 49);
        EXPECT_EQ(f.Gleitopt.Value(), fall.anzahl >= 52);
        // The appended items of a file without them: the form's design values, and the defrost option of the
        // code of item 29.
        EXPECT_EQ(f.VERDA_Eff_combo.Text(), "B");
        EXPECT_EQ(f.Lamm_AB_combo.Text(), "7");
        EXPECT_EQ(f.ECO_OPT.Value(), ui::vbUnchecked);
        EXPECT_EQ(f.FreeC_Check.Value(), ui::vbUnchecked);
        EXPECT_EQ(f.HeizCheck.Value(), ui::vbUnchecked);
        EXPECT_EQ(static_cast<int>(f.Anlage_lesen().Abtauoption), fall.anzahl >= 29 ? 2 : 0);
    }
}

// A record is read whole and then shown, no rule running as its items arrive: the switch of a direct plant to
// indirect does not recompute the evaporating temperature saved, as the option's rule would from the use
// temperature shown before the use temperature saved arrives (14 - 9 - 6 = -1).
TEST_F(RecordTest, ARuleOfALaterItemDoesNotReplaceAnEarlierSavedItem) {
    quelle.t0.SetText("-12.5");
    quelle.t_nutz.SetText("2.5");
    Autosave(project::Satz_der_Anlage(quelle.Anlage_lesen()), project::kSatz_Items);

    Projektdaten f;
    Listen(f);
    f.t_nutz.SetText("14");
    ASSERT_FALSE(f.Indir_opt.Value());
    Lesen(f);
    EXPECT_TRUE(f.Indir_opt.Value());
    EXPECT_EQ(f.t_nutz.Text(), "2.5");
    EXPECT_EQ(f.t0.Text(), "-12.5");
}

// The compressor routines read the type as a code; a record read sets it from the type it holds, not only a pick
// in the list, so that a project computes with its own compressor type and not with the one on the form before.
TEST_F(RecordTest, TheCompressorTypeReadSetsTheCodeTheCalculationReads) {
    const shell::Caption_Texte& t = shell::texte;
    struct Fall {
        std::string typ;
        int code, vorher;
    };
    for (const Fall& fall : {Fall{t.VerdTyp2_Txt, 2, 1}, Fall{t.VerdTyp3_Txt, 3, 2}, Fall{t.VerdTyp1_Txt, 1, 3},
                             Fall{"Turbo", 1, 2}}) {
        SCOPED_TRACE(fall.typ);
        quelle.verdichter_typ.SetText(fall.typ);
        Autosave(project::Satz_der_Anlage(quelle.Anlage_lesen()), project::kSatz_Items);
        Projektdaten f;
        Listen(f);
        f.Anlage.VerdTyp_Nr = static_cast<std::int16_t>(fall.vorher);
        Lesen(f);
        EXPECT_EQ(f.verdichter_typ.Text(), fall.typ);
        EXPECT_EQ(f.Anlage.VerdTyp_Nr, fall.code);
    }
}

TEST_F(RecordTest, TextsTheFormatCannotHoldAreWrittenSoTheItemsStayInPlace) {
    quelle.ProjektNam.SetText("Halle \"Nord\", Bauteil 2");
    Autosave(project::Satz_der_Anlage(quelle.Anlage_lesen()), project::kSatz_Items);
    EXPECT_NE(testing_files::ReadBytes(folder / project::Autosave_Datei).find("\"Halle ''Nord'', Bauteil 2\"\r\n"),
              std::string::npos);

    Projektdaten f;
    Listen(f);
    Lesen(f);
    EXPECT_EQ(f.ProjektNam.Text(), "Halle ''Nord'', Bauteil 2");
    EXPECT_EQ(f.Fullzustand.Text(), "to = -5°C, tc = 40°C");
    EXPECT_EQ(f.Zus_Bez.Text(), quelle.Zus_Bez.Text());
    EXPECT_EQ(f.Spezco2emission.Text(), ".38");
}

}  // namespace

}  // namespace project_test
