// The program as a user starts and leaves it: the input form opens as the start's last step, the working state
// comes back at the next start, each way out writes the files of its kind, and pictures of the form after a start.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "dialogs/heat_recovery_file.h"
#include "platform/ui/application.h"
#include "platform/ui/screen_clipboard.h"
#include "project/plant_record.h"
#include "project/project_state.h"
#include "project_fixture.h"
#include "real_click.h"
#include "shell/forms/start_form.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "user_input.h"

namespace project_test {

using inputform::Projektdaten;

namespace {

// Every caption and option in view shows its whole text.
void Ganz_zu_lesen(const Projektdaten& f) {
    for (const QWidget* w : f.Window()->findChildren<QWidget*>()) {
        const auto* l = qobject_cast<const QLabel*>(w);
        const auto* o = qobject_cast<const QRadioButton*>(w);
        if ((!l && !o) || w->visibleRegion().isEmpty()) continue;
        if (l && !l->text().isEmpty()) {
            // A caption of two lines needs their height, a caption of one line its text's width.
            const int breite = l->contentsRect().width();
            const int noetig = l->wordWrap() ? l->heightForWidth(breite) : l->fontMetrics().horizontalAdvance(l->text());
            const int vorhanden = l->wordWrap() ? l->contentsRect().height() : breite;
            EXPECT_LE(noetig, vorhanden) << l->objectName().toStdString() << ": " << l->text().toStdString();
        }
        if (o) {
            EXPECT_LE(o->sizeHint().width(), o->width()) << o->text().toStdString();
        }
    }
}

struct StartTest : ::testing::Test {
    StartTest() { Neu_beginnen("GER"); }
    ~StartTest() override {
        if (shell::StartForm().Loaded()) shell::StartForm()->Unload();
        ui::ResetEnd();
    }

    // The settings of the data folder name the language `code`.
    void Sprache_einstellen(const std::string& code) {
        std::string kparam = testing_files::ReadBytes(folder / "kparam.dat");
        kparam.replace(kparam.find("\"GER\""), 5, "\"" + code + "\"");
        testing_files::WriteBytes(folder / "kparam.dat", kparam);
    }

    // A start in which the user enters the plant of the fixture and leaves with O.K.
    void Anlage_speichern() {
        ASSERT_TRUE(Programm_starten(modal, [](Projektdaten& f) {
            Anlage_eintragen(f);
            testing_ui::ClickAt(f.Abbrechen, {3, 3});
        }));
    }

    testing_files::TempDataFolder folder;
    ModalRecorder modal;
};

TEST_F(StartTest, TheInputFormOpensModallyAsTheLastStepOfTheStart) {
    for (const char* code : {"GER", "ENG"}) {
        SCOPED_TRACE(code);
        Sprache_einstellen(code);
        bool modal_gezeigt = false, start_sichtbar = true;
        std::string titel, reiter[3];
        int kaeltemittel = 0, anlagentypen = 0, verfluessiger = 0;
        ASSERT_TRUE(Programm_starten(modal, [&](Projektdaten& f) {
            modal_gezeigt = f.Visible() && f.Window()->isModal();
            start_sichtbar = shell::StartForm()->Visible();
            titel = f.Caption();
            for (int i = 0; i < 3; ++i) reiter[i] = f.SSTab1.TabCaption(i);
            kaeltemittel = f.KaelteM.ListCount();
            anlagentypen = f.Rechart_combo.ListCount();
            verfluessiger = f.Vfl_typ.ListCount();
            testing_ui::ClickAt(f.Command3D2, {3, 3});
        }));
        const shell::Caption_Texte& t = shell::texte;
        EXPECT_TRUE(modal_gezeigt);
        EXPECT_FALSE(start_sichtbar);
        EXPECT_EQ(titel, "DOVO - Wendrasol-Software - Version 10.01.1");
        EXPECT_EQ(reiter[0], t.Berechnung_Cap);
        EXPECT_EQ(reiter[1], t.Anlagen_Cap + t.Daten_Cap);
        EXPECT_EQ(reiter[2], t.FreeCool_Cap);
        EXPECT_EQ(reiter[0], std::string(code) == "GER" ? "Berechnung" : "Calculation");
        EXPECT_EQ(kaeltemittel, 15);
        EXPECT_EQ(anlagentypen, 6);
        EXPECT_EQ(verfluessiger, 10);
        EXPECT_EQ(shell::prog.Prog_Mode, "SIM_PRO");
        EXPECT_TRUE(modal.boxen.empty()) << modal.boxen[0].prompt;
    }
}

TEST_F(StartTest, AFailedLoadOfTheInputFormShowsTheStartScreen) {
    // The settings choose design style 1, whose background pictures the load needs.
    std::remove((folder / "QZ_Back_R.jpg").c_str());
    const std::string kparam = testing_files::ReadBytes(folder / "kparam.dat");
    EXPECT_FALSE(Programm_starten(modal, [](Projektdaten&) {}));
    shell::Start& start = shell::StartForm().Get();
    start.Show();
    EXPECT_TRUE(start.Visible());
    EXPECT_TRUE(start.InfoG_3.Visible());
    EXPECT_EQ(start.InfoPn2.Caption(), shell::texte.Hinweis_Cap[42]);
    EXPECT_FALSE(inputform::ProjektdatenForm().Loaded());
    // The failed form wrote nothing on its way.
    EXPECT_FALSE(testing_files::Exists(folder / project::Autosave_Datei));
    EXPECT_EQ(testing_files::ReadBytes(folder / "kparam.dat"), kparam);
}

TEST_F(StartTest, TheWorkingStateOfAnOKComesBackAtTheNextStart) {
    struct Fall {
        const char* was;
        int items;  // the items the autosave keeps
    };
    for (const Fall& fall : {Fall{"the autosave as O.K. wrote it", project::kSatz_Items},
                             Fall{"an older autosave of 53 items", project::kGrund_Items}}) {
        SCOPED_TRACE(fall.was);
        Neu_beginnen("GER");
        project::Anlagen_Daten vorher;
        ASSERT_TRUE(Programm_starten(modal, [&](Projektdaten& f) {
            Anlage_eintragen(f);
            vorher = Vergleichbar(f);
            testing_ui::ClickAt(f.Abbrechen, {3, 3});
        }));
        // The autosave holds one item a line; an older one ends after item 53.
        const std::string datei = testing_files::ReadBytes(folder / project::Autosave_Datei);
        std::size_t ende = 0;
        for (int n = 0; n < fall.items; ++n) ende = datei.find("\r\n", ende) + 2;
        if (fall.items == project::kSatz_Items) {
            EXPECT_EQ(ende, datei.size());
        }
        testing_files::WriteBytes(folder / project::Autosave_Datei, datei.substr(0, ende));

        Neu_beginnen("GER");
        project::Anlagen_Daten nachher;
        int abtauung = -1;
        std::string verdampferklasse, lamellen, t_nutz;
        int eco = -1;
        ASSERT_TRUE(Programm_starten(modal, [&](Projektdaten& f) {
            nachher = Vergleichbar(f);
            abtauung = static_cast<int>(f.Anlage_lesen().Abtauoption);
            verdampferklasse = f.VERDA_Eff_combo.Text();
            lamellen = f.Lamm_AB_combo.Text();
            eco = f.ECO_OPT.Value();
            t_nutz = f.t_nutz.Text();
            testing_ui::ClickAt(f.Command3D2, {3, 3});
        }));
        // Items 1 to 53 less the three dropped ones stand first.
        const auto grund = [](const project::Anlagen_Daten& s) {
            return project::Anlagen_Daten(s.begin(), s.begin() + (project::kGrund_Items - 3));
        };
        EXPECT_EQ(grund(nachher), grund(vorher));
        if (fall.items == project::kSatz_Items) {
            EXPECT_EQ(nachher, vorher);
        } else {
            EXPECT_EQ(verdampferklasse, "B");
            EXPECT_EQ(lamellen, "7");
            EXPECT_EQ(eco, ui::vbUnchecked);
            EXPECT_EQ(abtauung, 2) << "the defrost option of the last calculation's code";
            // The use temperature that belongs to the evaporating temperature -5, the difference 9 and the brine.
            EXPECT_EQ(t_nutz, "10");
        }
        EXPECT_TRUE(modal.boxen.empty());
    }
}

// A value typed without Enter counts when O.K. keeps the working state, as Enter would have made it count.
TEST_F(StartTest, OKKeepsAValueTypedWithoutEnterAsEnterTakesIt) {
    ASSERT_TRUE(Programm_starten(modal, [](Projektdaten& f) {
        Anlage_eintragen(f);
        testing_ui::TypeInto(f.dtVerfl, "15");
        testing_ui::ClickAt(f.Abbrechen, {3, 3});
    }));
    std::string Tc, dtVerfl;
    ASSERT_TRUE(Programm_starten(modal, [&](Projektdaten& f) {
        Tc = f.Tc.Text();
        dtVerfl = f.Anlage.dtVerfl.text;
        testing_ui::ClickAt(f.Command3D2, {3, 3});
    }));
    EXPECT_EQ(Tc, "47");  // the ambient of 32 °C and the difference typed
    EXPECT_EQ(dtVerfl, "15");
}

// The working state left in German comes back in English as the same plant entered in English: every list text as
// the English list's entry at the same place.
TEST_F(StartTest, AWorkingStateOfTheOtherLanguageComesBackInTheUsersLanguage) {
    Anlage_speichern();
    Sprache_einstellen("ENG");
    project::Anlagen_Daten englisch, gelesen;
    std::string bauart;
    ASSERT_TRUE(Programm_starten(modal, [&](Projektdaten& f) {
        gelesen = Vergleichbar(f);
        bauart = f.Verdichterbauart.Text();
        Anlage_eintragen(f);
        englisch = Vergleichbar(f);
        testing_ui::ClickAt(f.Command3D2, {3, 3});
    }));
    EXPECT_EQ(gelesen, englisch);
    EXPECT_EQ(bauart, "semi-hermetic");
    EXPECT_TRUE(modal.boxen.empty()) << modal.boxen[0].prompt;
}

TEST_F(StartTest, EachWayOutWritesTheFilesOfItsKindAndEndsTheProgram) {
    Anlage_speichern();
    const std::string autosave = testing_files::ReadBytes(folder / project::Autosave_Datei);
    struct Weg {
        const char* was;
        std::function<void(Projektdaten&)> gehen;
        bool autosave;
    };
    const Weg wege[] = {
        {"O.K. button", [](Projektdaten& f) { testing_ui::ClickAt(f.Abbrechen, {3, 3}); }, true},
        {"O.K. caption", [](Projektdaten& f) { testing_ui::ClickOn(f.Abbrechen_l); }, true},
        {"end menu", [](Projektdaten& f) { f.EndeProj.Action()->trigger(); }, true},
        {"cancel button", [](Projektdaten& f) { testing_ui::ClickAt(f.Command3D2, {3, 3}); }, false},
        {"cancel caption", [](Projektdaten& f) { testing_ui::ClickOn(f.Command3D2_l); }, false},
        {"window frame", [](Projektdaten& f) { f.Window()->close(); }, false},
    };
    std::string kparam = testing_files::ReadBytes(folder / "kparam.dat");
    kparam.replace(kparam.find("\r\n\"\","), 5, "\r\n\"logo.bmp\",");
    int lauf = 0;
    for (const Weg& weg : wege) {
        SCOPED_TRACE(weg.was);
        // Values of this run that none of the files holds yet.
        const std::string n = std::to_string(++lauf);
        Neu_beginnen("GER");
        testing_files::WriteBytes(folder / project::Autosave_Datei, autosave);
        testing_files::WriteBytes(folder / "kparam.dat", kparam);
        const std::string tWasser = dialogs::SPEZBK_Items(1)[0];
        bool beendet = false;
        std::map<std::string, std::string> vorher;
        std::string energk;  // the energy data as the start left them
        ASSERT_TRUE(Programm_starten(modal, [&](Projektdaten& f) {
            energk = testing_files::ReadBytes(folder / "energk.dat");
            f.Q0.SetText("7" + n);
            f.EnergKost.SetText(".3" + n);
            f.tWasser.SetText("1" + n);
            // Typed without Enter: O.K. takes it, cancel and the window's frame leave it.
            testing_ui::TypeInto(f.Spezco2emission, ".9" + n);
            vorher = Dateien(folder.path());
            weg.gehen(f);
            beendet = ui::EndRequested();
        }));
        EXPECT_TRUE(beendet);
        // Cancel writes nothing: neither the plant nor its price of electricity and CO2 factor, nor the heating
        // comparison's parameters or the settings.
        std::set<std::string> geschrieben;
        if (weg.autosave) geschrieben = {project::Autosave_Datei, "energk.dat", "SPEZBK.DAT", "kparam.dat"};
        EXPECT_EQ(Geaendert(vorher, Dateien(folder.path())), geschrieben);
        const std::string neu = testing_files::ReadBytes(folder / project::Autosave_Datei);
        EXPECT_EQ(neu.find("\"7" + n + "\"") != std::string::npos, weg.autosave);
        EXPECT_EQ(testing_files::ReadBytes(folder / "energk.dat"),
                  weg.autosave ? "0,0,.3" + n + ",0,.9" + n + "\r\n" : energk);
        EXPECT_EQ(dialogs::SPEZBK_Items(1)[0], weg.autosave ? "1" + n : tWasser);
        // The settings that O.K. writes lose the logo path.
        EXPECT_EQ(testing_files::ReadBytes(folder / "kparam.dat").find("logo.bmp") == std::string::npos, weg.autosave);
        EXPECT_TRUE(modal.boxen.empty());
    }
}

// Files that cannot be written are said at start. O.K. that cannot keep the working state says so and leaves the form
// open with the plant; once it can, the settings that still cannot be written are named in one message on the way out.
TEST_F(StartTest, FilesThatCannotBeWrittenOnTheWayOutAreReportedInOneMessage) {
    Anlage_speichern();
    const std::string autosave_datei = folder / project::Autosave_Datei;
    testing_files::MakeReadOnly(autosave_datei);
    testing_files::MakeReadOnly(folder / "kparam.dat");
    const std::string autosave = testing_files::ReadBytes(autosave_datei);
    Neu_beginnen("GER");
    bool nach_dem_ersten_OK = true, beendet = false;
    ASSERT_TRUE(Programm_starten(modal, [&](Projektdaten& f) {
        f.Q0.SetText("77");
        testing_ui::ClickAt(f.Abbrechen, {3, 3});
        nach_dem_ersten_OK = ui::EndRequested() || !f.Loaded();
        EXPECT_EQ(testing_files::ReadBytes(autosave_datei), autosave);
        std::filesystem::permissions(autosave_datei, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        testing_ui::ClickAt(f.Abbrechen, {3, 3});
        beendet = ui::EndRequested();
    }));
    EXPECT_FALSE(nach_dem_ersten_OK);
    EXPECT_TRUE(beendet);
    // Said at start, before a change is made in vain; at the first O.K., which the form outlasts; and in one message
    // on the way out.
    ASSERT_EQ(modal.boxen.size(), 3u);
    const std::string& vorab = modal.boxen[0].prompt;
    EXPECT_EQ(vorab.rfind("Diese Dateien können nicht gespeichert werden;", 0), 0u) << vorab;
    EXPECT_NE(vorab.find(autosave_datei), std::string::npos);
    EXPECT_NE(vorab.find(folder / "kparam.dat"), std::string::npos);
    const std::string& bleibt = modal.boxen[1].prompt;
    EXPECT_EQ(bleibt.rfind("Die Datei konnte nicht gespeichert werden:\r\n" + autosave_datei + "\r\n\r\n", 0), 0u)
        << bleibt;
    EXPECT_NE(bleibt.find("Das Programm wird nicht beendet: die Anlage steht wie eingegeben im Formular."),
              std::string::npos)
        << bleibt;
    const std::string& text = modal.boxen[2].prompt;
    EXPECT_EQ(text.rfind("Die Datei konnte nicht gespeichert werden:\r\n" + folder / "kparam.dat" + "\r\n\r\n", 0), 0u)
        << text;
    EXPECT_EQ(text.find("nicht beendet"), std::string::npos) << text;
    EXPECT_NE(testing_files::ReadBytes(autosave_datei).find("\"77\""), std::string::npos);
}

TEST_F(StartTest, PicturesOfTheFormAfterARealStart) {
    const QString ordner = QString::fromUtf8(WENDRASOL_TEST_OUTPUT_DIR);
    QDir().mkpath(ordner);
    for (const char* code : {"GER", "ENG"}) {
        SCOPED_TRACE(code);
        Neu_beginnen(code);
        Sprache_einstellen(code);
        Anlage_speichern();
        Neu_beginnen(code);
        ASSERT_TRUE(Programm_starten(modal, [&](Projektdaten& f) {
            // The window on a screen 768 and one 1080 pixels high, as the load sizes it.
            for (int bildschirm : {768, 1080}) {
                f.SetHeight(0.97 * bildschirm * ui::Screen::TwipsPerPixelY());
                for (int stellung : {0, 8, 15}) {
                    f.VScroll1.SetValue(stellung);
                    const QPixmap bild = f.Window()->grab();
                    ASSERT_FALSE(bild.isNull());
                    const QString name =
                        QString("/projektdaten_start_%1_%2_%3.png").arg(code).arg(bildschirm).arg(stellung);
                    EXPECT_TRUE(bild.save(ordner + name));
                    Ganz_zu_lesen(f);
                }
            }
            testing_ui::ClickAt(f.Command3D2, {3, 3});
        }));
    }
}

}  // namespace

}  // namespace project_test
