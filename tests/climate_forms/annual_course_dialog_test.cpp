// The annual-course dialog in a copy of the shipped data folder: O.K. writes Eschborn's course with the
// load profile and answers 1 (and refuses a country without Eschborn), cancel and the window frame answer 0
// and write nothing, the grid's column fill and the recalculations, short list files and the column heads.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>
#include <QWidget>

#include "climate/annual_course.h"
#include "climate/climate_state.h"
#include "climate/forms/annual_course_dialog.h"
#include "climate_window_fixture.h"
#include "real_click.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/str.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen_clipboard.h"
#include "platform/ui/twips.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/settings.h"

namespace climate {

using shell::kparam;
using shell::prog;
using shell::texte;

namespace {

// Eschborn: summer 32 and 35 °C, daily range 12 K, winter -12 and -16 °C.
constexpr double kEschborn15[12] = {-9.2, -3, 4, 10, 17, 25, 28, 26.4, 18.2, 11, 4.7, -2.5};
constexpr double kEschborn5[12] = {-12.8, -8.4, -3.2, 1.6, 7.4, 14.2, 16, 15.6, 8.6, 2.6, -2.5, -7.9};
// The default profile of the fourth application range.
constexpr int kLast15[12] = {50, 55, 60, 65, 70, 80, 100, 80, 70, 65, 60, 55};
constexpr int kLast5[12] = {40, 45, 50, 55, 60, 65, 80, 65, 60, 55, 50, 45};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The line of a month's grid column in the annual-course file (0-based).
std::size_t Zeile(int monat, int spalte) { return 4 + 10 * (monat - 1) + (spalte - 1); }

using AnnualCourseDialogTest = KlimaFensterTest;

TEST_F(AnnualCourseDialogTest, OkWritesEschbornsCourseAndAnswersOne) {
    klima.Country_Name = "Germany";
    klima.City_Name = "Berlin";
    klima.AnwendBer_Txt = texte.Profil4_Txt;
    prog.JG_Status = 1;
    fenster = [&](ui::Form& f) {
        auto& jg = dynamic_cast<JahresGang&>(f);
        EXPECT_EQ(jg.OrteListe.Text(), "Eschborn");
        EXPECT_GT(jg.OrteListe.ListCount(), 1);
        EXPECT_EQ(jg.Combo1.Text(), "Germany_");
        EXPECT_GT(jg.Combo1.ListCount(), 10);  // filled when the dialog became active
        EXPECT_EQ(jg.AnwendBereich.ListCount(), 13);
        EXPECT_EQ(jg.OKbutt_l.Caption(), texte.Berechnung_Cap);
        EXPECT_EQ(jg.Label6.Caption(), texte.Land_Cap + " : ");
        EXPECT_EQ(jg.Spread1.TextMatrix(1, 1), "Januar");
        EXPECT_EQ(jg.Spread1.TextMatrix(0, 2), texte.Temperatur_Cap + " " + texte.AirCoCap_35 + " (15:00) /[°C]");
        EXPECT_FALSE(jg.Option3d2.Enabled());  // the shipped settings choose a picture design
        Bild_speichern(jg, "annual_course_dialog.png");
        jg.OKbutt_l.MouseUp(ui::vbLeftButton, 0, 0, 0);
    };
    JahresGangForm()->Show(ui::vbModal);

    EXPECT_EQ(prog.JG_Status, 1);
    EXPECT_EQ(prog.Lade_Sperre, 1);
    EXPECT_EQ(klima.City_Name, "Eschborn");
    EXPECT_EQ(klima.Country_Name, "Germany_");
    EXPECT_EQ(klima.AnwendBer_Txt, texte.Profil4_Txt);
    EXPECT_FALSE(JahresGangForm().Loaded());
    const auto zeilen = Zeilen(kJahresgangDatei);
    ASSERT_EQ(zeilen.size(), 124u);
    EXPECT_EQ(zeilen[0], Quoted("Germany_"));
    EXPECT_EQ(zeilen[1], Quoted("Eschborn"));
    EXPECT_EQ(zeilen[2], Quoted(""));
    EXPECT_EQ(zeilen[3], R"("","","","","","","")");
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(zeilen[Zeile(m, 1)], Quoted(texte.Monat_Txt(m)));
        EXPECT_EQ(zeilen[Zeile(m, 2)], Quoted(rt::CStr(kEschborn15[m - 1]))) << m;
        EXPECT_EQ(zeilen[Zeile(m, 3)], Quoted(rt::CStr(kEschborn5[m - 1]))) << m;
        EXPECT_EQ(zeilen[Zeile(m, 4)], Quoted(" " + std::to_string(kLast15[m - 1])));
        EXPECT_EQ(zeilen[Zeile(m, 5)], Quoted(" " + std::to_string(kLast5[m - 1])));
        for (int c = 6; c <= 10; ++c) EXPECT_EQ(zeilen[Zeile(m, c)], Quoted(""));
    }
}

TEST_F(AnnualCourseDialogTest, CancelEscapeAndTheWindowFrameAnswerZeroAndWriteNothing) {
    testing_files::WriteBytes(folder / kJahresgangDatei, "earlier\r\n");
    enum Weg { Abbrechen, Escape, Rahmen };
    for (const Weg weg : {Abbrechen, Escape, Rahmen}) {
        prog.JG_Status = 1;
        klima.AnwendBer_Txt = texte.Profil1_Txt;
        fenster = [&](ui::Form& f) {
            auto& jg = dynamic_cast<JahresGang&>(f);
            jg.Spread1.SetTextMatrix(3, 2, "99");
            if (weg == Rahmen) jg.Window()->close();
            if (weg == Abbrechen) jg.Abbutt_l.MouseUp(ui::vbLeftButton, 0, 0, 0);
            if (weg == Escape) {
                QWidget* fokus = jg.Window()->focusWidget();
                QTest::keyClick(fokus ? fokus : jg.Window(), Qt::Key_Escape);
            }
            EXPECT_FALSE(jg.Loaded());
        };
        JahresGangForm()->Show(ui::vbModal);
        EXPECT_EQ(prog.JG_Status, 0) << weg;
        EXPECT_EQ(prog.Lade_Sperre, 0);
        EXPECT_EQ(testing_files::ReadBytes(folder / kJahresgangDatei), "earlier\r\n");
    }
}

// The window beneath the dialog clears the hand-shake word when it becomes active again, as the input form does.
class Beneath : public ui::Form {
public:
    Beneath() : ui::Form("Beneath") {}
    void Form_Activate() override { prog.JG_Status = 0; }
};

TEST_F(AnnualCourseDialogTest, TheCallerGetsTheAnswerBeforeItsWindowIsActiveAgain) {
    Beneath unten;
    unten.Show();
    klima.AnwendBer_Txt = texte.Profil4_Txt;
    for (const bool ok : {true, false}) {
        fenster = [&](ui::Form& f) {
            auto& jg = dynamic_cast<JahresGang&>(f);
            QTest::mouseClick((ok ? jg.OKbutt_l : jg.Abbutt_l).Widget(), Qt::LeftButton);
        };
        EXPECT_EQ(JahresGang_zeigen(1), ok);
        EXPECT_EQ(prog.JG_Status, 0);  // cleared by the window beneath
    }
    unten.Unload();
}

TEST_F(AnnualCourseDialogTest, AnAnnualCourseFileThatCannotBeWrittenIsReportedAndAnswersZero) {
    testing_files::WriteBytes(folder / kJahresgangDatei, "earlier\r\n");
    testing_files::MakeReadOnly(folder / kJahresgangDatei);
    klima.AnwendBer_Txt = texte.Profil4_Txt;
    fenster = [&](ui::Form& f) {
        QTest::mouseClick(dynamic_cast<JahresGang&>(f).OKbutt_l.Widget(), Qt::LeftButton);
    };
    EXPECT_FALSE(JahresGang_zeigen(1));
    EXPECT_EQ(prog.JG_Status, 0);
    ASSERT_EQ(boxen.size(), 1u);
    // The message names the file and says why in the user's language.
    EXPECT_EQ(boxen[0].prompt, texte.Caption_273 + ":\r\n" + folder.path() + "/" + kJahresgangDatei + "\r\n\r\n" +
                                   "Wendrasol darf sie nicht schreiben (keine Berechtigung). Prüfen Sie die "
                                   "Zugriffsrechte der Datei und ihres Ordners, oder lassen Sie sie von Ihrem "
                                   "Systemverwalter prüfen.");
    EXPECT_EQ(testing_files::ReadBytes(folder / kJahresgangDatei), "earlier\r\n");
}

TEST_F(AnnualCourseDialogTest, OKRefusesACountryWhoseFileHasNoRecordOfTheReferenceCity) {
    klima.Country_Name = "Germany";
    klima.AnwendBer_Txt = texte.Profil4_Txt;
    int laender = 0;
    fenster = [&](ui::Form& f) {
        auto& jg = dynamic_cast<JahresGang&>(f);
        laender = jg.Combo1.ListCount();
        jg.Combo1.SetListIndex(1);  // Austria: no city file here
        QTest::mouseClick(jg.OKbutt_l.Widget(), Qt::LeftButton);
        EXPECT_TRUE(jg.Loaded());
        // The message box's closing made the dialog active again: the country list is not doubled.
        jg.Form_Activate();
        EXPECT_EQ(jg.Combo1.ListCount(), laender);
        // The German list's name without its padding finds the German city file.
        jg.Combo1.SetListIndex(0);
        QTest::mouseClick(jg.OKbutt_l.Widget(), Qt::LeftButton);
        EXPECT_FALSE(jg.Loaded());
    };
    EXPECT_TRUE(JahresGang_zeigen(1));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].prompt, "Eschborn / Austria_ : " + texte.Hinweis_Cap[57]);
    EXPECT_EQ(klima.Country_Name, "Germany_");
    EXPECT_EQ(Zeilen(kJahresgangDatei)[0], Quoted("Germany_"));
    EXPECT_GT(laender, 10);
}

// A course that cannot be calculated with, pasted into the grid as a person pastes it (a click on the cell, then
// Ctrl+V), is refused by O.K. with a message naming the month and the column: the dialog stays open and writes
// nothing; the calculate button brings back the profile, and O.K. then goes on.
TEST_F(AnnualCourseDialogTest, OKRefusesACourseWithALoadOutsideZeroToHundredPercent) {
    klima.Country_Name = "Germany";
    klima.AnwendBer_Txt = texte.Profil4_Txt;
    testing_files::WriteBytes(folder / kJahresgangDatei, "earlier\r\n");
    fenster = [&](ui::Form& f) {
        auto& jg = dynamic_cast<JahresGang&>(f);
        const double x = 450 + 1600 + 3 * 2200 + 1100, y = 480 + 2 * jg.Spread1.RowHeight(1) + jg.Spread1.RowHeight(1) / 2;
        testing_ui::ClickAt(jg.Spread1, {ui::TwipsToPixels(x), ui::TwipsToPixels(y)});
        ASSERT_EQ(jg.Spread1.Row(), 3);
        ASSERT_EQ(jg.Spread1.Col(), 5);
        ui::Clipboard::SetText("-20\r\n");
        QTest::keyClick(jg.Spread1.Widget(), Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(jg.Spread1.TextMatrix(3, 5), "-20");
        testing_ui::ClickOn(jg.OKbutt);
        EXPECT_TRUE(jg.Loaded());
        testing_ui::ClickOn(jg.Rechbutt);
        EXPECT_EQ(jg.Spread1.TextMatrix(3, 5), " 50");
        testing_ui::ClickOn(jg.OKbutt);
        EXPECT_FALSE(jg.Loaded());
    };
    EXPECT_TRUE(JahresGang_zeigen(1));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].prompt, "Jahresgang, März, " + texte.Kaelteleistung_Cap + " " + texte.AirCoCap_85 +
                                   " /[%]: \"-20\" liegt außerhalb von 0 bis 100 %.");
    EXPECT_EQ(Zeilen(kJahresgangDatei)[Zeile(3, 5)], Quoted(" 50"));
}

TEST_F(AnnualCourseDialogTest, ShortCountryAndCityFilesGiveTheirEntriesOnce) {
    testing_files::WriteBytes(folder / "COUNTRY.DAT", rt::Utf8ToAnsi("\"Germany\"\r\n\"Nordland\"\r\n\"Südland\"\r\n"));
    std::string staedte;
    for (const char* stadt : {"Eschborn", "Kiel"}) {
        staedte += "\"" + std::string(stadt) + "\"\r\n";
        for (int i = 2; i <= 10; ++i) staedte += "\"1\"\r\n";
    }
    testing_files::WriteBytes(folder / "AC_CITY.DAT", staedte);
    klima.Country_Name = "Germany";
    std::vector<std::string> laender, orte;
    fenster = [&](ui::Form& f) {
        auto& jg = dynamic_cast<JahresGang&>(f);
        for (int i = 0; i < jg.Combo1.ListCount(); ++i) laender.push_back(jg.Combo1.List(i));
        for (int i = 0; i < jg.OrteListe.ListCount(); ++i) orte.push_back(jg.OrteListe.List(i));
        // The column heads take the head row's two lines and show whole.
        EXPECT_TRUE(jg.Spread1.WordWrap());
        const QFontMetrics schrift = jg.Spread1.Widget()->fontMetrics();
        for (int c = 1; c <= 5; ++c) {
            const QRect platz(0, 0, ui::TwipsToPixels(jg.Spread1.ColWidth(c)) - 7, 1000);
            EXPECT_LE(schrift.boundingRect(platz, Qt::TextWordWrap, QString::fromStdString(jg.Spread1.TextMatrix(0, c)))
                          .height(),
                      ui::TwipsToPixels(jg.Spread1.RowHeight(0)))
                << c;
        }
    };
    JahresGang_zeigen(0);
    EXPECT_EQ(laender, (std::vector<std::string>{"Germany", "Nordland", "Südland"}));
    EXPECT_EQ(orte, (std::vector<std::string>{"Eschborn", "Kiel"}));
}

TEST_F(AnnualCourseDialogTest, OptionsFillAndCityPicksRecalculateTheGrid) {
    kparam.Design_Nr = 0;
    klima.AnwendBer_Txt = texte.Profil4_Txt;
    prog.JG_Status = 0;
    fenster = [&](ui::Form& f) {
        auto& jg = dynamic_cast<JahresGang&>(f);
        EXPECT_EQ(jg.OKbutt_l.Caption(), "O.K.");
        ASSERT_TRUE(jg.Option3d1.Enabled());
        jg.Option3d1.SetValue(true);  // the cautious July value: 20 °C for Eschborn
        EXPECT_EQ(jg.Spread1.TextMatrix(7, 2), rt::CStr(20));

        // Right button released over March while column 4 is current: March's load in every month.
        const auto fuellen = [&] {
            jg.Spread1.SetCol(4);
            jg.Spread1.SetRow(9);
            jg.Spread1.MouseUp(ui::vbRightButton, 0, 0, 480 + 2 * 240 + 120);
        };
        fuellen();
        for (int m = 1; m <= 12; ++m) EXPECT_EQ(jg.Spread1.TextMatrix(m, 4), " 60");
        EXPECT_EQ(jg.Spread1.Row(), 3);
        // Over the head row the column stays as it is.
        jg.Spread1.SetTextMatrix(1, 4, "x");
        jg.Spread1.MouseUp(ui::vbRightButton, 0, 0, 100);
        EXPECT_EQ(jg.Spread1.TextMatrix(2, 4), " 60");

        // A typed city gives way to the reference location; picking a city reloads the profile.
        jg.OrteListe.SetText("Berlin");
        jg.Label5.MouseMove(0, 0, 0, 0);
        EXPECT_EQ(jg.OrteListe.Text(), "Eschborn");
        jg.OrteListe.SetListIndex(0);
        EXPECT_EQ(jg.OrteListe.Text(), "Eschborn");
        EXPECT_EQ(jg.Spread1.TextMatrix(1, 4), " 50");
        EXPECT_EQ(jg.Spread1.TextMatrix(7, 2), rt::CStr(20));
        fuellen();
        Bild_speichern(jg, "annual_course_dialog_design0.png");
        jg.OKbutt.MouseUp(ui::vbLeftButton, 0, 0, 0);
    };
    JahresGangForm()->Show(ui::vbModal);
    EXPECT_EQ(prog.JG_Status, 1);
    const auto zeilen = Zeilen(kJahresgangDatei);
    ASSERT_EQ(zeilen.size(), 124u);
    EXPECT_EQ(zeilen[Zeile(7, 2)], Quoted(rt::CStr(20)));
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(zeilen[Zeile(m, 4)], Quoted(" 60"));
}

TEST_F(AnnualCourseDialogTest, SavedProfileComesBackOnTheNextShowing) {
    klima.AnwendBer_Txt = texte.Benutzer_Cap + " 2";
    fenster = [&](ui::Form& f) {
        auto& jg = dynamic_cast<JahresGang&>(f);
        jg.Spread1.SetTextMatrix(1, 4, "33");
        jg.Bez_Profil.SetText("Lager");
        jg.SpeichButt_l.MouseUp(ui::vbLeftButton, 0, 0, 0);
    };
    JahresGangForm()->Show(ui::vbModal);
    std::string last, bez;
    fenster = [&](ui::Form& f) {
        auto& jg = dynamic_cast<JahresGang&>(f);
        last = jg.Spread1.TextMatrix(1, 4);
        bez = jg.Bez_Profil.Text();
    };
    JahresGangForm()->Show(ui::vbModal);
    EXPECT_EQ(last, "33");
    EXPECT_EQ(bez, "Lager");
}

}  // namespace

}  // namespace climate
