// The heat-recovery window driven through the modal hook: what it loads, its rules, O.K., save and cancel.
#include <gtest/gtest.h>

#include <filesystem>

#include "dialog_test_folder.h"
#include "dialogs/heat_recovery_file.h"
#include "dialogs/forms/heat_recovery_form.h"
#include "shell/language_texts.h"
#include "shell/settings.h"

namespace dialogs {

using shell::Caption_Texte;
using shell::kparam;
using shell::texte;

namespace {

using testing_files::ReadBytes;
using testing_files::WriteBytes;

// `t` refers to the globally loaded texts. `heizung` plays the input form's two heating fields,
// and `antwort` is empty whenever the window gives no answer.
struct HeatRecoveryFormTest : ::testing::Test {
    DialogTestFolder folder;
    const Caption_Texte& t = texte;
    WRG_Eingaben heizung{"40", "55"};  // the input form's two heating fields
    std::optional<WRG_Eingaben> antwort;

    // Opens the window as the input form's button does, with the form's two heating fields, and runs
    // `schritte` on it while it is shown; keeps the window's answer.
    void Oeffnen(const std::function<void(WRG&)>& schritte) {
        // The hook calls `fenster` for each modal window shown; the reference dynamic_cast throws
        // std::bad_cast if the window is not a WRG.
        folder.fenster = [&](ui::Form& form) { schritte(dynamic_cast<WRG&>(form)); };
        // WRG_zeigen returns only once the modal window has gone. The check that follows shows the
        // window is unloaded whichever way it closed, even when `schritte` leaves it open.
        antwort = WRG_zeigen(heizung);
        EXPECT_FALSE(WRGForm().Loaded());
    }

    // A parameter file of 26 items: items 8, 9 and 24 to 26 as given, the rest as the defaults have them.
    void Datei(const std::string& wirkgrad, const std::string& verlust, const std::string& brennstoff,
               const std::string& kessel, const std::string& klasse) {
        SPEZBK_Felder f;
        f.tWasser = "15";
        // Items 2 and 3 share "6", as in the defaults.
        f.dt_WTenth = f.DT_verfl = "6";
        f.WirkGK = wirkgrad;
        f.Verlust = verlust;
        f.Preis = {".55", ".71", ".26", ".14"};
        f.Brennstoff = brennstoff;
        f.Kesseltyp = kessel;
        f.Bereitschaft = klasse;
        ASSERT_TRUE(SPEZBK_Felder_schreiben(f, t));
    }
};

TEST_F(HeatRecoveryFormTest, FirstOpeningWritesTheDefaultsAndShowsThemWithTheInputFormsFields) {
    ASSERT_FALSE(testing_files::Exists(folder / "SPEZBK.DAT"));
    // Design 1 selects the shipped look checked below: background pictures and black, bold
    // 10-point labels.
    kparam.Design_Nr = 1;
    Oeffnen([&](WRG& w) {
        EXPECT_EQ(w.tWasser.Text(), "15");
        EXPECT_EQ(w.dt_WTenth.Text(), "6");
        EXPECT_EQ(w.DT_verfl.Text(), "6");
        EXPECT_EQ(w.Combo3_1.Text(), t.Brennst1_Txt);
        EXPECT_EQ(w.Combo1_1.Text(), t.Stufe4_2);
        EXPECT_EQ(w.WirkGK.Text(), "90");
        EXPECT_EQ(w.Combo2_1.Text(), t.Stufe3_2);
        EXPECT_EQ(w.Verlust.Text(), "8");
        EXPECT_EQ(w.Text11.Text(), ".55");
        EXPECT_EQ(w.Text12.Text(), ".71");
        EXPECT_EQ(w.Text13.Text(), ".26");
        EXPECT_EQ(w.Text14.Text(), ".14");
        EXPECT_EQ(w.Qheiz.Text(), "40");
        EXPECT_EQ(w.T_vorl.Text(), "55");
        EXPECT_EQ(w.Combo3_1.ListCount(), 4);
        EXPECT_EQ(w.Combo1_1.List(3), t.Stufe4_4);
        EXPECT_EQ(w.Combo2_1.ListCount(), 3);
        // The caption joins the program name with two texts of the loaded language.
        EXPECT_EQ(w.Caption(), "Dovo Wendrasol 10.01.1 : " + t.Details_Cap + " " + t.WRG_Cap);
        EXPECT_EQ(w.Label2_1.Caption(), t.AirCoCap_112 + " Kaltwasser :");
        EXPECT_EQ(w.Label13_1.Caption(), "EUR/kWh");
        EXPECT_EQ(w.WRGspeich_l.Caption(), t.Sichern_Cap);
        EXPECT_FALSE(w.OKbutt.Picture().isNull());
        // Design 1 of the shipped settings: black, bold labels in 10 points on the background pictures.
        EXPECT_EQ(w.Label6_1.ForeColor(), 0);
        EXPECT_EQ(w.Label6_1.Font().size, 10);
        EXPECT_TRUE(w.Label6_1.Font().bold);
        EXPECT_FALSE(w.Picture().isNull());
        // Saves the shown window as a picture under the test output folder.
        DialogTestFolder::Bild_speichern(w, "dialogs_heat_recovery.png");
    });
    // Opening alone wrote the defaults, among them item 25, the second boiler type.
    EXPECT_EQ(SPEZBK_Items(26)[24], t.Stufe4_2);
}

TEST_F(HeatRecoveryFormTest, TheListTextsAsReadDecideEfficiencyAndLossUnlessAllAreEmpty) {
    struct Fall {
        std::string wirkgrad, verlust, brennstoff, kessel, klasse, zeigt_wirkgrad, zeigt_verlust;
    };
    // When the file has a fuel, a boiler or a class, the tables override the stored items 8 and 9.
    // Only the all-empty case shows 77 and 9. In the last case the class "sehr wenig" is unknown,
    // yet it counts as non-empty: the empty boiler gives 90 and the unknown class 8.
    const Fall faelle[] = {{"85", "8", t.Brennst1_Txt, t.Stufe4_2, t.Stufe3_2, "90", "8"},
                           {"77", "9", "", "", "", "77", "9"},
                           {"77", "9", t.Brennst3_Txt, t.Stufe4_4, "", "88", "8"},
                           {"77", "9", t.Brennst2_Txt, t.Stufe4_4, t.Stufe3_3, "105", "12"},
                           {"77", "9", "", "", "sehr wenig", "90", "8"}};
    for (const Fall& fall : faelle) {
        Datei(fall.wirkgrad, fall.verlust, fall.brennstoff, fall.kessel, fall.klasse);
        Oeffnen([&](WRG& w) {
            EXPECT_EQ(w.WirkGK.Text(), fall.zeigt_wirkgrad) << fall.kessel << " " << fall.brennstoff;
            EXPECT_EQ(w.Verlust.Text(), fall.zeigt_verlust) << fall.klasse;
        });
    }
}

TEST_F(HeatRecoveryFormTest, TypingOrPickingAListTextRecomputesEfficiencyAndLoss) {
    Oeffnen([&](WRG& w) {
        // Wood with the second boiler type gives 80; the fourth type, index 3, then gives 88 for
        // wood.
        w.Combo3_1.SetText(t.Brennst3_Txt);
        EXPECT_EQ(w.WirkGK.Text(), "80");
        w.Combo1_1.SetListIndex(3);
        EXPECT_EQ(w.WirkGK.Text(), "88");
        // The typed 3 is overwritten as soon as a class is picked: index 0, the first class, gives
        // 6.
        w.Verlust.SetText("3");
        w.Combo2_1.SetListIndex(0);
        EXPECT_EQ(w.Verlust.Text(), "6");
    });
}

TEST_F(HeatRecoveryFormTest, OKAndSaveWriteTheFileAndCopyBothFieldsBack) {
    // The fifth item, .42, becomes electricity's CO2 factor in item 7; its heating value is "1".
    WriteBytes(folder / "energk.dat", "0,0,.3,0,.42\r\n");
    // O.K. (button 1 on its label) and save (button 2) both close the window, write the file and
    // answer.
    for (const bool ok : {true, false}) {
        Oeffnen([&](WRG& w) {
            w.tWasser.SetText(ok ? "12" : "11");
            w.Text14.SetText(".2");
            w.Combo3_1.SetText(t.Brennst4_Txt);
            // Qheiz is passed back as typed; "etwa 30" is not a number and is not checked.
            w.Qheiz.SetText("etwa 30");
            w.T_vorl.SetText(ok ? "45" : "50");
            if (ok)
                w.OKbutt_l.MouseUp(1, 0, 0, 0);
            else
                w.WRGspeich.MouseUp(2, 0, 0, 0);
            EXPECT_FALSE(w.Loaded());
        });
        ASSERT_TRUE(antwort.has_value());
        EXPECT_EQ(antwort->Q_heat, "etwa 30");
        EXPECT_EQ(antwort->T_heat, ok ? "45" : "50");
        const std::vector<std::string> items = SPEZBK_Items(27);
        EXPECT_EQ(items[0], ok ? "12" : "11");
        EXPECT_EQ(items[3], t.Brennst4_Txt);
        EXPECT_EQ(items[4], ".2");
        EXPECT_EQ(items[5], "1");
        EXPECT_EQ(items[6], "0.42");
        EXPECT_EQ(items[7], "90");
        EXPECT_EQ(items[23], t.Brennst4_Txt);
        // The file written beforehand by the window has no item 27.
        EXPECT_EQ(items[26], "") << "26 items only";
    }
}

TEST_F(HeatRecoveryFormTest, CancelAndTheCloseBoxWriteNothing) {
    // A file written by the input form with its item 27.
    SPEZBK_Default(t);
    // Item 27 is written so that the check can show it survives the cancel.
    SPEZBK_Felder_schreiben(SPEZBK_Felder_lesen(), t, std::string("2,5"));
    const std::string vorher = ReadBytes(folder / "SPEZBK.DAT");
    for (const bool knopf : {true, false}) {
        Oeffnen([&](WRG& w) {
            w.tWasser.SetText("99");
            w.Combo3_1.SetText(t.Brennst2_Txt);
            w.Qheiz.SetText("1");
            w.T_vorl.SetText("2");
            // When `knopf` is false the window is left open and the hook unloads it, as the close
            // box would.
            if (knopf) w.abbutt.MouseUp(1, 0, 0, 0);
            EXPECT_EQ(w.Loaded(), !knopf);
        });
        EXPECT_EQ(ReadBytes(folder / "SPEZBK.DAT"), vorher);
        EXPECT_FALSE(antwort.has_value());
    }
}

TEST_F(HeatRecoveryFormTest, AFailedWriteIsReportedAndTheWindowStaysWithTheInputFormUnchanged) {
    SPEZBK_Default(t);
    const std::string vorher = ReadBytes(folder / "SPEZBK.DAT");
    testing_files::MakeReadOnly(folder / "SPEZBK.DAT");
    Oeffnen([&](WRG& w) {
        w.Qheiz.SetText("70");
        w.OKbutt.MouseUp(1, 0, 0, 0);
        // The failed write shows one message box naming the file and keeps the window open; the
        // hook then unloads it, so no answer is returned.
        EXPECT_TRUE(w.Loaded());
    });
    ASSERT_EQ(folder.boxen.size(), 1u);
    EXPECT_NE(folder.boxen[0].prompt.find("SPEZBK.DAT"), std::string::npos);
    EXPECT_FALSE(antwort.has_value());
    EXPECT_EQ(ReadBytes(folder / "SPEZBK.DAT"), vorher);
}

TEST_F(HeatRecoveryFormTest, DesignZeroKeepsTheBuiltLookAndEmptyFieldsOfTheInputFormStayEmpty) {
    // Design 0 keeps the built fonts, 8.25 points, and shows no background picture.
    kparam.Design_Nr = 0;
    // Both heating fields start empty. Only the typed Qheiz comes back, and T_vorl stays "".
    heizung = {};
    Oeffnen([&](WRG& w) {
        EXPECT_EQ(w.Label6_1.Font().size, 8.25);
        EXPECT_TRUE(w.Picture().isNull());
        EXPECT_EQ(w.Qheiz.Text(), "");
        DialogTestFolder::Bild_speichern(w, "dialogs_heat_recovery_design0.png");
        w.Qheiz.SetText("5");
        w.OKbutt.MouseUp(1, 0, 0, 0);
    });
    ASSERT_TRUE(antwort.has_value());
    EXPECT_EQ(antwort->Q_heat, "5");
    EXPECT_EQ(antwort->T_heat, "");
}

}  // namespace

}  // namespace dialogs
