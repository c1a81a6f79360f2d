// The start form in a copy of the shipped data folder: start-up without an input form, the language
// switch, the exit question and the help box. Message boxes and modal windows go to the modal hook.
#include <QTest>
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "climate/climate_texts.h"
#include "platform/draw/printer_dialog.h"
#include "platform/runtime/state_reset.h"
#include "shell/forms/help_box.h"
#include "platform/ui/application.h"
#include "refrigerant/permitted.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/settings.h"
#include "shell/text_handover.h"
#include "modal_recorder.h"
#include "real_click.h"
#include "shell/forms/start_form.h"
#include "temp_folder.h"

namespace shell {

using climate::Klimatexte;
using refrigerant::KM_erlaubt;

namespace {

// Fixture for each test. ModalRecorder supplies boxen (the message boxes met so far, with prompt,
// buttons and title), antwort (the answer each box gets) and fenster (run on each modal window).
struct StartFormTest : ::testing::Test, ModalRecorder {
    StartFormTest() {
        // Every test starts from a fresh program state, so the language, kparam and the loaded
        // texts of an earlier test cannot carry over.
        rt::ResetProgramState();
        // The exit test requests the program's end; clearing that request here and in the
        // destructor keeps it from reaching the next test.
        ui::ResetEnd();
    }
    ~StartFormTest() override {
        // The exit test already unloads the form, so the check keeps the destructor to forms that
        // are still loaded.
        if (StartForm().Loaded()) StartForm().Get().Unload();
        ui::ResetEnd();
    }

    // The start screen as the program shows it when the input form does not take over.
    Start& Startbild() {
        Start& start = StartForm().Get();
        // Tests read the captions and pictures the screen holds once it is shown.
        start.Show();
        return start;
    }

    // As a member, the folder is made before the constructor body runs and still exists while the
    // destructor body unloads the form.
    testing_files::TempDataFolder folder;
};

TEST_F(StartFormTest, StartUpShowsTheGermanStartScreenAndHandsTheTextsOn) {
    Start& start = Startbild();
    EXPECT_TRUE(start.Visible());
    EXPECT_TRUE(start.InfoG_3.Visible());
    EXPECT_EQ(start.Command3D6_l.Caption(), "Berechnung");
    EXPECT_EQ(start.Command3D11_l.Caption(), "Beenden");
    EXPECT_EQ(start.ende.Caption(), "Beenden");
    EXPECT_EQ(start.InfoPn2.Caption(), "Bereit - bitte eine Funktion wählen.");
    // rfind(prefix, 0) == 0 checks that the string begins with prefix; the rest of the caption is
    // left free.
    EXPECT_EQ(start.Caption().rfind("Dovo Wendrasol 10.01.1 : ", 0), 0u) << start.Caption();
    EXPECT_EQ(prog.Prog_Mode, "SIM");
    // Start-up asks nothing and reports nothing.
    EXPECT_TRUE(boxen.empty());
    // The shipped settings name no data folder: the default logo is the data folder's, for the page heads.
    EXPECT_EQ(kparam.Logo_Pfad, folder / "qzsample.jpg");
    EXPECT_FALSE(start.Picture_p.Picture().isNull());
    // The German translator is installed for Qt's own dialog buttons, so a question box shows
    // "&Ja" instead of "&Yes".
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja");  // the message boxes' buttons

    // The texts handed to the refrigerant check are the loaded language's texts, and note 61 must
    // not be empty.
    EXPECT_EQ(shell::KM_Sprachtexte_jetzt().Sprache, "GER");
    EXPECT_EQ(shell::KM_Sprachtexte_jetzt().Kaeltemittel_Cap, texte.Kaeltemittel_Cap);
    EXPECT_EQ(shell::KM_Sprachtexte_jetzt().Hinweis_Cap_61, texte.Hinweis_Cap[61]);
    EXPECT_FALSE(shell::KM_Sprachtexte_jetzt().Hinweis_Cap_61.empty());
    EXPECT_EQ(Klimatexte().Monatsnamen[0], "Januar");
    EXPECT_EQ(Klimatexte().Monatsnamen[11], "Dezember");
    EXPECT_EQ(Klimatexte().Profil_Txt[0], texte.Profil1_Txt);
    EXPECT_EQ(Klimatexte().Benutzer_Cap, texte.Benutzer_Cap);
}

TEST_F(StartFormTest, EnglishRecaptionsTheScreenAndTheRefrigerantRefusalSpeaksEnglish) {
    Start& start = Startbild();
    // The German texts are kept before the switch, to prove the English refusal holds none of
    // them.
    const refrigerant::KM_Sprachtexte vorher = KM_Sprachtexte_jetzt();
    const std::string deutsch = vorher.Kaeltemittel_Cap + " " + vorher.Hinweis_Cap_61;
    const std::string profil_deutsch = Klimatexte().Profil_Txt[0];
    start.ENGlish.Click();
    EXPECT_EQ(kparam.Sprache, "ENG");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
    EXPECT_EQ(start.Command3D6_l.Caption(), texte.Berechnung_Cap);
    EXPECT_NE(start.Command3D6_l.Caption(), "Berechnung");
    EXPECT_NE(start.Command3D11_l.Caption(), "Beenden");
    EXPECT_EQ(start.Language.Caption(), "&" + texte.Sprache_Cap);

    EXPECT_EQ(shell::KM_Sprachtexte_jetzt().Sprache, "ENG");
    // R404A gives 1 from the check and raises exactly one box, whose prompt must begin with the
    // English caption and note 61.
    EXPECT_EQ(KM_erlaubt("R404A", shell::KM_Sprachtexte_jetzt()), 1);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].prompt.rfind(texte.Kaeltemittel_Cap + " " + texte.Hinweis_Cap[61], 0), 0u);
    EXPECT_EQ(boxen[0].prompt.find(deutsch), std::string::npos);
    // The profile texts come from a file the switch re-reads, the month names from one it does not.
    EXPECT_EQ(Klimatexte().Profil_Txt[0], texte.Profil1_Txt);
    EXPECT_NE(Klimatexte().Profil_Txt[0], profil_deutsch);
    EXPECT_EQ(Klimatexte().Monatsnamen[0], "Januar");
}

TEST_F(StartFormTest, ExitYesWritesTheSettingsWithTheLanguageAndEnds) {
    Start& start = Startbild();
    start.ENGlish.Click();
    // The recorder answers Yes to the exit question the mouse-up raises.
    antwort = rt::vbYes;
    // Button 1 released on the picture button asks the exit question, just as a click on ende
    // does.
    start.Command3D11.MouseUp(1, 0, 0, 0);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].buttons, rt::vbYesNo);
    EXPECT_EQ(boxen[0].prompt, "Dovo Wendrasol : " + texte.Hinweis_Cap[59]);
    EXPECT_EQ(boxen[0].title, "Dovo Wendrasol  " + texte.Ende_Cap);
    EXPECT_TRUE(ui::EndRequested());
    EXPECT_FALSE(StartForm().Loaded());
    // Clearing kparam and reading the header again from the file proves that ENG was written to
    // disk and not only kept in memory.
    kparam = {};
    kparam_Kopf_lesen();
    EXPECT_EQ(kparam.Sprache, "ENG");
}

TEST_F(StartFormTest, ExitNoSavesNothingAndShowsThePanelAgain) {
    Start& start = Startbild();
    // The file's bytes before the switch; after No they must be unchanged, although the language
    // was changed in memory.
    const std::string vorher_datei = testing_files::ReadBytes(folder / "kparam.dat");
    start.ENGlish.Click();
    antwort = rt::vbNo;
    bool panel_waehrend_frage = true;
    // This hook replaces the recorder's, to see whether the panel is visible while the question is
    // asked; it still answers No.
    ui::SetModalHook([&](const ui::ModalEvent&) {
        panel_waehrend_frage = start.InfoG_3.Visible();
        return antwort;
    });
    start.ende.Click();
    // The panel is hidden during the question and shown again after No.
    EXPECT_FALSE(panel_waehrend_frage);
    EXPECT_TRUE(start.InfoG_3.Visible());
    EXPECT_FALSE(ui::EndRequested());
    EXPECT_EQ(testing_files::ReadBytes(folder / "kparam.dat"), vorher_datei);
}

TEST_F(StartFormTest, HelpBoxShowsTheGeneralHelpTextAndClosesOnOK) {
    Start& start = Startbild();
    std::string text, titel;
    // The callback runs while the help box is modal: it reads the text and caption, then presses
    // OK.
    fenster = [&](ui::Form& form) {
        auto& box = dynamic_cast<Hilfebox&>(form);
        text = box.InfoText.Text();
        titel = box.Caption();
        box.Command3D1_l.Click();
    };
    start.StartHelp.Click();
    EXPECT_EQ(text.rfind("Dovo Wendrasol - Jahressimulation", 0), 0u) << text;
    // The help text keeps its "\r\n" line breaks.
    EXPECT_NE(text.find("\r\n"), std::string::npos);
    EXPECT_EQ(titel, "Dovo Wendrasol Hilfe Dovo Wendrasol-Software");
    // OK unloads the help box.
    EXPECT_FALSE(HilfeboxForm().Loaded());
}

TEST_F(StartFormTest, EnterAndEscapeCloseTheHelpBox) {
    Start& start = Startbild();
    // Return, keypad Enter and Escape must each close the box.
    for (const Qt::Key taste : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        bool geschlossen = false;
        fenster = [&](ui::Form& form) {
            auto& box = dynamic_cast<Hilfebox&>(form);
            // The key is typed into the focused text field, as a person would type it.
            box.InfoText.Widget()->setFocus();
            QTest::keyClick(box.InfoText.Widget(), taste);
            // Read inside the callback, while the box is still on screen.
            geschlossen = box.WasUnloaded();
        };
        start.Command3D1_l.Click();
        EXPECT_TRUE(geschlossen) << taste;
    }
    // Other keys leave it open.
    bool offen = false;
    fenster = [&](ui::Form& form) {
        // Down only moves within the text field, so the box must stay open.
        QTest::keyClick(dynamic_cast<Hilfebox&>(form).InfoText.Widget(), Qt::Key_Down);
        offen = !form.WasUnloaded();
    };
    start.Command3D1_l.Click();
    EXPECT_TRUE(offen);
}

TEST_F(StartFormTest, AnEmptyLanguageItemGivesOneLanguageOnTheStartScreen) {
    // A settings line whose language item is empty; the start must fall back to German throughout.
    testing_files::WriteBytes(folder / "kparam.dat",
                              "\"\",\"\",\"\",\"\",\"EUR\",\"Arial\",\"\",0,\"\",\"\",\"\",0,\"C:\\\",0\r\n");
    Start& start = Startbild();
    EXPECT_EQ(kparam.Sprache, "GER");
    EXPECT_EQ(start.Caption(), "Dovo Wendrasol 10.01.1 : Jahressimulation Kälte- und Klimaanlagen");
    EXPECT_EQ(start.Command3D6_l.Caption(), "Berechnung");
    EXPECT_EQ(start.Command3D11_l.Caption(), "Beenden");
    EXPECT_EQ(start.InfoPn2.Caption(), "Bereit - bitte eine Funktion wählen.");
    EXPECT_EQ(Klimatexte().Monatsnamen[0], "Januar");
    EXPECT_EQ(shell::KM_Sprachtexte_jetzt().Sprache, "GER");
}

TEST_F(StartFormTest, APersonsClickOnAButtonsLabelOrEdgeActsOnce) {
    Start& start = Startbild();
    // Sizes are given as pixel counts times 15, which makes the form 1280 by 1024 pixels so every
    // button has room.
    start.Move(0, 0, 1280 * 15, 1024 * 15);
    int druckerdialoge = 0, hilfen = 0;
    // Counts print dialogs instead of opening one; the previous hook is kept and restored at the
    // end.
    const draw::PrinterDialogHook vorher = draw::SetPrinterDialogHook([&](const draw::PrinterDialogRequest&) {
        ++druckerdialoge;
        return draw::PrinterDialogAnswer{};
    });
    fenster = [&](ui::Form& form) { hilfen += dynamic_cast<Hilfebox*>(&form) != nullptr; };
    // No to the exit question keeps the form open for the next clicks.
    antwort = rt::vbNo;
    // Each button is paired with a counter of the action it starts: print dialogs, help boxes or
    // exit questions.
    const std::pair<ui::PictureBox*, std::function<int()>> knoepfe[] = {
        {&start.PriButt, [&] { return druckerdialoge; }},
        {&start.Command3D1, [&] { return hilfen; }},
        {&start.Command3D11, [&] { return static_cast<int>(boxen.size()); }}};
    for (const auto& [knopf, aktionen] : knoepfe) {
        const int vorher_aktionen = aktionen();
        // A click in the middle lands on the caption label, so the widget hit is not the button's
        // own.
        EXPECT_NE(testing_ui::ClickOn(*knopf), knopf->Widget()) << "the caption label lies in the middle";
        EXPECT_EQ(aktionen(), vorher_aktionen + 1) << knopf->Name() << " label";
        EXPECT_EQ(testing_ui::ClickAt(*knopf, {1, 1}), knopf->Widget());
        // Each click, on the label or on the edge, must start exactly one action, never two.
        EXPECT_EQ(aktionen(), vorher_aktionen + 2) << knopf->Name() << " edge";
    }
    EXPECT_TRUE(start.InfoG_3.Visible());  // No to the exit question, and no second question
    EXPECT_FALSE(ui::EndRequested());
    draw::SetPrinterDialogHook(vorher);
}

// The share of an area's pixels in one colour.
double Anteil(const QImage& bild, QColor farbe) {
    // Only exact colour matches count; shades from smoothing do not.
    int treffer = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) treffer += bild.pixelColor(x, y) == farbe;
    // For example, 1000 white pixels in a 100 by 50 image give 1000 / 5000 = 0.2.
    return double(treffer) / (bild.width() * bild.height());
}

QImage Gezeigt(const ui::Panel& panel) {
    QWidget* w = panel.Widget();
    // The contents rectangle leaves out the panel's frame, so the border does not count towards a
    // colour's share.
    return w->grab(w->contentsRect()).toImage();
}

TEST_F(StartFormTest, LineDrawingsShowAboveTheDesignPictures) {
    Start& start = Startbild();
    EXPECT_FALSE(start.Panel3D4.Picture().isNull());
    const QImage kreislauf = Gezeigt(start.Panel3D4);
    // Between 2% and 30% white means the white line drawing shows above the picture but does not
    // cover it.
    EXPECT_GT(Anteil(kreislauf, Qt::white), 0.02);
    EXPECT_LT(Anteil(kreislauf, Qt::white), 0.3);
    const QImage diagramm = Gezeigt(start.InfoG_2);
    // The diagram's drawing is black, checked with the same bounds.
    EXPECT_GT(Anteil(diagramm, Qt::black), 0.02);
    EXPECT_LT(Anteil(diagramm, Qt::black), 0.3);
}

}  // namespace

}  // namespace shell
