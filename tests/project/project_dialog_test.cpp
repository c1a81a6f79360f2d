// The project dialog as the user works it from the input form's project menu and the print settings' logo button:
// the files it offers in each mode, open, save under a name, delete and the logo pick in a folder of projects, the
// names it refuses, the new-folder panel, and the folder it returns to on every way out.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QListWidget>
#include <QPixmap>
#include <QTest>
#include <QToolTip>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/file_io.h"
#include "platform/files/helper_state.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/msgbox.h"
#include "platform/ui/drive_list_box.h"
#include "project/forms/project_dialog.h"
#include "project/project_files.h"
#include "project/project_choice.h"
#include "project/project_state.h"
#include "project_fixture.h"
#include "protocol/forms/print_settings_form.h"
#include "real_click.h"
#include "user_input.h"
#include "writer_processes.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/settings.h"

namespace project_test {

using inputform::Projektdaten;
using project::ProjLaden;
using project::projekt;
using shell::kparam;
using shell::prog;
using testing_files::Exists;
using testing_files::ReadBytes;
using testing_files::WriteBytes;
using testing_ui::PressEnter;
using testing_ui::TypeInto;

namespace {

// The head line of a project file of type `typ`, followed by a short record, in the files' code page.
std::string Projektdatei(const std::string& name, const std::string& beschreibung, const std::string& typ) {
    return rt::Utf8ToAnsi("\"" + name + "\",\"" + beschreibung + "\",\"\",\"" + typ +
                          "\"\r\n\"R717\"\r\n\"900\"\r\n");
}

// A person's click, or double click, on an entry of the dialog's file list.
void Eintrag_klicken(ProjLaden& d, const std::string& eintrag, bool doppelt = false) {
    auto* liste = static_cast<QListWidget*>(d.List1.Widget());
    const QList<QListWidgetItem*> treffer = liste->findItems(QString::fromStdString(eintrag), Qt::MatchExactly);
    ASSERT_EQ(treffer.size(), 1) << eintrag;
    const QPoint punkt = liste->visualItemRect(treffer.front()).center();
    if (doppelt) {
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, punkt);
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, punkt);
        QTest::mouseRelease(liste->viewport(), Qt::LeftButton, {}, punkt);
    } else {
        testing_ui::ClickAt(d.List1, liste->viewport()->mapTo(liste, punkt));
    }
}

std::vector<std::string> Eintraege(const ProjLaden& d) {
    std::vector<std::string> eintraege;
    for (int i = 0; i < d.List1.ListCount(); ++i) eintraege.push_back(d.List1.List(i));
    return eintraege;
}

struct ProjectDialogTest : ::testing::Test {
    ProjectDialogTest() {
        Neu_beginnen("GER");
        for (Projektdaten* f : {&form, &leer}) {
            f->DT_Lamellen_Listen_fuellen();
            f->Sprache_Anpass();
            f->KaelteM_Combo1_fuellen();
        }
        Anlage_eintragen(form);
        prog.Prog_Mode = "SIM_PRO";
        rt::Prog_Titel = "Dovo Wendrasol";
        std::filesystem::create_directory(projekte);
        kparam.Proj_Folder = projekte + "/";
        inputform::Eingabeform_anmelden();
        modal.fenster = [this](ui::Form& f) {
            if (auto* d = dynamic_cast<ProjLaden*>(&f); d && im_dialog) {
                ++gezeigt;
                EXPECT_EQ(files::CurrentFolder(), prog.Akt_Folder) << "the shown folder is the current folder";
                im_dialog(*d);
                antwort = d->Antwort();
            }
            if (auto* e = dynamic_cast<protocol::DruckEInstell*>(&f); e && in_Druckeinstellung) in_Druckeinstellung(*e);
        };
    }

    // Shows the dialog from a menu entry of the form and lets `schritte` work it.
    void Menue(ui::Menu& eintrag, std::function<void(ProjLaden&)> schritte) {
        im_dialog = std::move(schritte);
        eintrag.Action()->trigger();
        EXPECT_EQ(files::CurrentFolder(), daten.path()) << "every way out returns to the folder of the start";
    }

    // The messages shown since the last call.
    std::vector<std::string> Meldungen() {
        std::vector<std::string> texte;
        for (const rt::MsgBoxRequest& box : modal.boxen) texte.push_back(box.prompt);
        modal.boxen.clear();
        return texte;
    }

    testing_files::TempDataFolder daten;
    const std::string projekte = daten / "Projekte";
    ModalRecorder modal;
    Projektdaten form, leer;
    std::function<void(ProjLaden&)> im_dialog;
    std::function<void(protocol::DruckEInstell&)> in_Druckeinstellung;
    int gezeigt = 0;
    project::ProjLaden_Antwort antwort;  // the answer of the dialog's last showing
};

TEST(ProjectChoiceTest, ProposedFileName) {
    const struct {
        const char *datei, *projekt, *vorschlag;
    } faelle[] = {
        {"", "Kühl-Anlage 1.2", "KühlAnlage12.prj"},
        {"  ", "A B C", "AB C.prj"},
        {".PRJ", "Halle 7", "Halle7.prj"},
        {"alt.txt", "egal", "alt.prj"},
        {"alt", "egal", "alt.prj"},
        {"a.b.txt", "egal", "a.prj"},
        {"x.PRJ", "egal", "x.PRJ"},
        {"Kühlhaus.Prj", "egal", "Kühlhaus.Prj"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(project::Vorschlag_Dateiname(f.datei, f.projekt), f.vorschlag) << f.datei << " / " << f.projekt;
}

// Every name typed for saving is saved as a project: ".prj" follows it unless it ends so, whatever points it holds.
TEST(ProjectChoiceTest, EveryNameTypedForSavingIsSavedAsAProject) {
    const struct {
        const char *getippt, *datei;
    } faelle[] = {
        {"neu", "neu.prj"},
        {"neu.prj", "neu.prj"},
        {"Neu.PRJ", "Neu.PRJ"},
        {"neu.Prj", "neu.Prj"},
        {"neu.", "neu.prj"},
        {"Halle 2.1", "Halle 2.1.prj"},
        {"a.b", "a.b.prj"},
        {"Fa.Bode", "Fa.Bode.prj"},
        {"Angebot Nr.12b", "Angebot Nr.12b.prj"},
        {"Kunde Meier.alt", "Kunde Meier.alt.prj"},
        {"neu.txt", "neu.txt.prj"},
        {"neu.bak1", "neu.bak1.prj"},
        {"Anlage.prj.alt", "Anlage.prj.alt.prj"},
        {"Kühlhaus.Süd", "Kühlhaus.Süd.prj"},
    };
    for (const auto& f : faelle) EXPECT_EQ(project::Speichername(f.getippt), f.datei) << f.getippt;
}

TEST(ProjectChoiceTest, CaptionsFollowTheWordOrderOfTheLanguage) {
    EXPECT_EQ(project::Projekt_Phrase("eng", "Load", "Project"), "Load Project");
    EXPECT_EQ(project::Projekt_Phrase("NDL", "Laden", "Project"), "Laden Project");
    EXPECT_EQ(project::Projekt_Phrase("FRA", "Charger", "projet"), "Charger un projet");
    EXPECT_EQ(project::Projekt_Phrase("POR", "Apagar", "projecto"), "Apagar un projecto");
    EXPECT_EQ(project::Projekt_Phrase("GER", "laden", "Projekt"), "Projekt laden");
    EXPECT_EQ(project::Projekt_Phrase("SWE", "ladda", "Projekt"), "Projekt ladda");
}

TEST_F(ProjectDialogTest, EachModeOffersItsFilesAndCaptions) {
    WriteBytes(projekte + "/Kühlhaus.prj", Projektdatei("Kühlhaus", "Halle 2", "SIM_PRO"));
    WriteBytes(projekte + "/fremd.PRJ", Projektdatei("Verdichter", "Katalog", "KOMP"));
    WriteBytes(projekte + "/leer.prj", "");
    WriteBytes(projekte + "/logo.jpg", "");
    WriteBytes(projekte + "/notiz.txt", "");
    const struct {
        ui::Menu* menue;
        const char* titel;
        std::vector<std::string> dateien;
        ui::Color grund;
    } faelle[] = {
        {&form.ProjLad, "Projekt laden :", {"Kühlhaus.prj"}, draw::vbWindowBackground},
        {&form.SpeichUnt, "Speichern", {"Kühlhaus.prj"}, draw::vbWindowBackground},
        {&form.PrLoesch, "Projekt löschen", {"fremd.PRJ", "Kühlhaus.prj", "leer.prj"}, draw::QBColor(12)},
    };
    for (const auto& f : faelle) {
        Menue(*f.menue, [&](ProjLaden& d) {
            EXPECT_EQ(d.Caption(), f.titel);
            EXPECT_EQ(Eintraege(d), f.dateien);
            EXPECT_EQ(d.List1.BackColor(), f.grund);
            EXPECT_EQ(prog.Akt_Folder, projekte);
            d.Window()->close();
        });
        EXPECT_NE(antwort.Dlg_Modus, 0) << "the close box leaves the mode";
    }
    // The save mode proposes a name made of the project name, and proposing it changes no file name yet.
    form.ProjektNam.SetText("Kühl-Anlage 1.2");
    Menue(form.SpeichUnt, [](ProjLaden& d) {
        EXPECT_EQ(d.Label1.Caption(), "Speichern unter : ");
        EXPECT_EQ(d.ProNam.Text(), "KühlAnlage12.prj");
        testing_ui::ClickOn(d.Command3D2_l);
    });
    EXPECT_EQ(projekt.Proj_Datei, "");
    EXPECT_EQ(antwort.Dlg_Modus, 0);

    in_Druckeinstellung = [&](protocol::DruckEInstell& e) { testing_ui::ClickOn(e.Command1); };
    im_dialog = [&](ProjLaden& d) {
        EXPECT_EQ(d.Caption(), "Grafik laden :");
        EXPECT_EQ(Eintraege(d), std::vector<std::string>{"logo.jpg"});
        EXPECT_EQ(d.ProNam.Text(), ".jpg");
        d.Window()->close();
    };
    protocol::Druck_Einst_zeig();
    EXPECT_EQ(gezeigt, 5);
}

// Pictures of the dialog in the shipped design with a folder of long project names, the delete mode in red and the
// new-folder panel open, German and English, for a look; the new-folder button speaks the program's language.
TEST_F(ProjectDialogTest, Pictures) {
    for (const char* name : {"Kühlhaus Süd – Erweiterung Tiefkühlung Bauabschnitt 2.prj", "Halle 7.prj",
                             "Supermarkt Hafenstraße 117.prj", "Brauerei Glykolkühlung.prj"})
        WriteBytes(projekte + "/" + name, Projektdatei("Kühlhaus", "Halle 2", "SIM_PRO"));
    std::filesystem::create_directory(projekte + "/Archiv 2023");
    QDir().mkpath(WENDRASOL_TEST_OUTPUT_DIR);
    kparam.Design_Nr = 1;
    for (const char* sprache : {"GER", "ENG"}) {
        Neu_beginnen(sprache);
        kparam.Design_Nr = 1;
        kparam.Proj_Folder = projekte + "/";
        prog.Prog_Mode = "SIM_PRO";
        for (ui::Menu* menue : {&form.ProjLad, &form.PrLoesch}) {
            Menue(*menue, [&](ProjLaden& d) {
                Eintrag_klicken(d, "Halle 7.prj");
                EXPECT_EQ(d.Command1.Caption(), sprache == std::string("GER") ? "Neuer Ordner" : "New Folder");
                if (menue == &form.PrLoesch) testing_ui::ClickOn(d.Command1);
                const std::string bild = std::string(WENDRASOL_TEST_OUTPUT_DIR) + "/project_dialog_" + menue->Name() +
                                         "_" + sprache + ".png";
                EXPECT_TRUE(d.Window()->grab().save(QString::fromStdString(bild)));
                d.Window()->close();
            });
        }
    }
}

// A name too long for the list shows whole in a tool tip where the pointer rests on it; a name that fits has none.
TEST_F(ProjectDialogTest, ANameCutAtTheListsEdgeShowsWholeInAToolTip) {
    const std::string lang = "Beispiel CO2 transkritisch Parallelverdichtung Bauabschnitt 2.prj";
    for (const std::string& name : {lang, std::string("Halle 7.prj")})
        WriteBytes(projekte + "/" + name, Projektdatei("Kühlhaus", "Halle 2", "SIM_PRO"));
    Menue(form.ProjLad, [&](ProjLaden& d) {
        auto* liste = static_cast<QListWidget*>(d.List1.Widget());
        // What the system sends when the pointer rests on an entry.
        const auto Tipp = [&](const std::string& eintrag) {
            const QList<QListWidgetItem*> treffer = liste->findItems(QString::fromStdString(eintrag), Qt::MatchExactly);
            if (treffer.size() != 1) return QString("(not listed)");
            const QPoint punkt = liste->visualItemRect(treffer.front()).center();
            QHelpEvent hilfe(QEvent::ToolTip, punkt, liste->viewport()->mapToGlobal(punkt));
            QApplication::sendEvent(liste->viewport(), &hilfe);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        EXPECT_EQ(Tipp("Halle 7.prj"), QString());
        EXPECT_EQ(Tipp(lang).toStdString(), lang);
        QToolTip::hideText();
        d.Window()->close();
    });
}

TEST_F(ProjectDialogTest, SavedUnderANameAndOpenedAgainGivesTheSameInputs) {
    Menue(form.SpeichUnt, [](ProjLaden& d) {
        TypeInto(d.ProNam, "Kühlhaus Süd.prj");
        PressEnter(d.ProNam);
    });
    ASSERT_TRUE(Exists(projekte + "/Kühlhaus Süd.prj"));
    EXPECT_EQ(projekt.Proj_Datei, "Kühlhaus Süd.prj");
    EXPECT_EQ(kparam.Proj_Folder, projekte + "/");
    EXPECT_EQ(antwort.Dlg_Modus, 0);

    // Another plant is on the form when the project is opened from the list; the parallel compression, which is
    // the calculation's word beside the form, is off.
    projekt = {};
    leer.ProjektNam.SetText("Tippfehler");
    leer.Anlage.ParaL_flag = 0;
    Menue(leer.ProjLad, [&](ProjLaden& d) {
        Eintrag_klicken(d, "Kühlhaus Süd.prj");
        EXPECT_EQ(d.ProNam.Text(), "Kühlhaus Süd.prj");
        EXPECT_EQ(d.List1.ToolTipText(), "Kühlhaus Süd.prj: Projekt " + form.ProjektNam.Text() + ", " +
                                             form.ProBeschr.Text());
        testing_ui::ClickOn(d.Command3D1_l);
        EXPECT_FALSE(d.Loaded());
    });
    EXPECT_EQ(leer.Anlage.JahresSim_OK, 0) << "an opened project starts without results";
    form.Anlage.JahresSim_OK = 0;
    EXPECT_EQ(Vergleichbar(leer), Vergleichbar(form));
    EXPECT_EQ(leer.Anlage.ParaL_flag, 1);
    EXPECT_EQ(leer.ParaL_Check.Value(), ui::vbChecked);
    EXPECT_EQ(leer.ProjektNam.Text(), form.ProjektNam.Text());
    // A description longer than its box shows from its start.
    for (const ui::TextBox* feld : {&leer.ProjektNam, &leer.ProBeschr}) EXPECT_EQ(feld->SelStart(), 0) << feld->Name();
    EXPECT_EQ(leer.Rechnung.Eingabe_geaendert, 1) << "an opened project's inputs are new to the last calculation";
    EXPECT_EQ(projekt.Proj_Datei, "Kühlhaus Süd.prj");
    EXPECT_EQ(antwort.Dlg_Modus, 0);
    EXPECT_TRUE(antwort.Projekt_gelesen);
    EXPECT_TRUE(Meldungen().empty());
}

// Cancelled by its button or by Escape.
TEST_F(ProjectDialogTest, CancellingTheOpenDialogKeepsWhatTheUserTyped) {
    WriteBytes(projekte + "/Kühlhaus.prj", Projektdatei("Kühlhaus", "Halle 2", "SIM_PRO"));
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "cancel");
        projekt.Proj_Datei = "alt.prj";
        projekt.Proj_Name = "Alt";
        TypeInto(form.ProjektNam, "Neubau Halle 3");
        TypeInto(form.ProBeschr, "zwei Verdichter");
        const project::Anlagen_Daten vorher = Vergleichbar(form);
        Menue(form.ProjLad, [escape](ProjLaden& d) {
            Eintrag_klicken(d, "Kühlhaus.prj");
            EXPECT_EQ(d.List1.ToolTipText(), "Kühlhaus.prj: Projekt Kühlhaus, Halle 2");
            if (escape)
                testing_ui::PressEscape(d);
            else
                testing_ui::ClickOn(d.Command3D2);
            EXPECT_FALSE(d.Loaded());
        });
        EXPECT_EQ(form.ProjektNam.Text(), "Neubau Halle 3");
        EXPECT_EQ(form.ProBeschr.Text(), "zwei Verdichter");
        EXPECT_EQ(Vergleichbar(form), vorher);
        EXPECT_EQ(projekt.Proj_Datei, "alt.prj");
        EXPECT_EQ(kparam.Proj_Folder, projekte + "/");
        EXPECT_EQ(antwort.Dlg_Modus, 0);
        EXPECT_FALSE(antwort.Projekt_gelesen);
    }
}

TEST_F(ProjectDialogTest, SaveAsAsksBeforeItReplacesAFile) {
    const std::string datei = projekte + "/Kühlhaus.prj";
    const std::string alt = Projektdatei("Kühlhaus", "Halle 2", "SIM_PRO");
    WriteBytes(datei, alt);
    // Saves onto the listed file by a double click; the dialog stays open for another name when nothing was saved.
    const auto Speichern_als = [&](int antwort, bool gespeichert) {
        modal.antwort = antwort;
        Menue(form.SpeichUnt, [&](ProjLaden& d) {
            Eintrag_klicken(d, "Kühlhaus.prj", true);
            EXPECT_EQ(d.Loaded(), !gespeichert);
        });
    };
    Speichern_als(rt::vbNo, false);
    ASSERT_EQ(modal.boxen.size(), 1u);
    EXPECT_EQ(modal.boxen[0].buttons, rt::vbYesNo + rt::vbQuestion + rt::vbDefaultButton2);
    EXPECT_NE(modal.boxen[0].prompt.find(datei), std::string::npos);
    modal.boxen.clear();
    EXPECT_EQ(ReadBytes(datei), alt);
    EXPECT_EQ(projekt.Proj_Datei, "");

    // A file that cannot be replaced is reported, and nothing changes.
    testing_files::MakeReadOnly(datei);
    Speichern_als(rt::vbYes, false);
    const std::vector<std::string> meldungen = Meldungen();
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_NE(meldungen[1].find(shell::texte.Hinweis_Cap[50]), std::string::npos);
    EXPECT_EQ(ReadBytes(datei), alt);
    EXPECT_EQ(projekt.Proj_Datei, "");
    EXPECT_EQ(kparam.Proj_Folder, projekte + "/");

    std::filesystem::permissions(datei, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    Speichern_als(rt::vbYes, true);
    EXPECT_NE(ReadBytes(datei), alt);
    EXPECT_EQ(projekt.Proj_Datei, "Kühlhaus.prj");
}

// A name typed without ".prj" is saved as a project the open and delete lists show and which opens again, also one
// with a point ("Angebot Nr.12b"); typed so again, the dialog asks before it replaces that file.
TEST_F(ProjectDialogTest, EveryNameTypedIsSavedAsAProjectTheListsShow) {
    const auto speichern_als = [this](const std::string& name) {
        Menue(form.SpeichUnt, [&](ProjLaden& d) {
            TypeInto(d.ProNam, name);
            PressEnter(d.ProNam);
        });
    };
    const std::vector<std::string> projekte_gespeichert = {"Angebot Nr.12b.prj", "Kunde Meier.alt.prj", "neu.prj"};
    for (const char* name : {"neu", "Angebot Nr.12b", "Kunde Meier.alt"}) {
        speichern_als(name);
        EXPECT_EQ(projekt.Proj_Datei, name + std::string(".prj"));
    }
    EXPECT_EQ(testing_files::Listing(projekte), "Angebot Nr.12b.prj Kunde Meier.alt.prj neu.prj");
    EXPECT_TRUE(Meldungen().empty());
    for (ui::Menu* eintrag : {&form.ProjLad, &form.PrLoesch})
        Menue(*eintrag, [&](ProjLaden& d) {
            EXPECT_EQ(Eintraege(d), projekte_gespeichert);
            testing_ui::ClickOn(d.Command3D2_l);
        });
    for (const std::string& datei : projekte_gespeichert) {
        leer.ProjektNam.SetText("");
        Menue(leer.ProjLad, [&](ProjLaden& d) {
            Eintrag_klicken(d, datei);
            testing_ui::ClickOn(d.Command3D1_l);
        });
        EXPECT_TRUE(antwort.Projekt_gelesen) << datei;
        EXPECT_EQ(leer.ProjektNam.Text(), form.ProjektNam.Text()) << datei;
        EXPECT_EQ(projekt.Proj_Datei, datei);
    }

    modal.antwort = rt::vbNo;
    speichern_als("Angebot Nr.12b");
    const std::vector<std::string> meldungen = Meldungen();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find(projekte + "/Angebot Nr.12b.prj"), std::string::npos) << meldungen[0];
}

// A save killed while it wrote (here a process that wrote the head line and was killed) leaves its temporary file
// beside the project, marked as the program's; the next save of the project removes such files of writers that have
// ended, also of one its parent has not reaped yet, and only those: another project's, and the user's own hidden files
// beside it that look alike, stay.
TEST_F(ProjectDialogTest, ASaveRemovesOnlyTheTemporaryFilesAKilledSaveLeftBesideTheProject) {
    const std::string datei = projekte + "/Kunde F.prj";
    WriteBytes(datei, Projektdatei("Kunde F", "Halle 2", "SIM_PRO"));
    WriteBytes(projekte + "/Halle.prj", Projektdatei("Halle", "", "SIM_PRO"));
    // Each writer is killed while it writes: the project's stays a zombie until the end, the other one's is reaped.
    pid_t zombie = 0;
    for (const std::string& ziel : {datei, projekte + "/Halle.prj"}) {
        const pid_t gespeichert = fork();
        if (gespeichert == 0) {
            files::Open_Output(ziel, 1);
            files::Write(1, {"Kunde F", "Halle 2", "", "SIM_PRO"});
            ::raise(SIGKILL);
        }
        ASSERT_GT(gespeichert, 0);
        siginfo_t info{};
        ASSERT_EQ(waitid(P_PID, gespeichert, &info, WEXITED | (ziel == datei ? WNOWAIT : 0)), 0);
        ASSERT_EQ(info.si_code, CLD_KILLED);
        if (ziel == datei) zombie = gespeichert;
    }
    // And one a save of a process that has ended left before.
    WriteBytes(projekte + "/" + testing_files::Temp_file_name("Kunde F.prj", testing_files::Ended_process()), "half");
    const std::vector<std::string> eigene = {".Kunde F.prj.2026.backup", ".Kunde F.prj.4711.Kopie1",
                                             ".Kunde F.prj." + testing_files::Ended_process() + ".a1B2c3"};
    for (const std::string& name : eigene) WriteBytes(projekte + "/" + name, "mine");
    // The program's temporary files in the folder, of the project and of the other one.
    const auto temporaere = [&](const std::string& projekt) {
        int anzahl = 0;
        for (const auto& eintrag : std::filesystem::directory_iterator(projekte)) {
            const std::string name = eintrag.path().filename().string();
            anzahl += name.starts_with("." + projekt + ".") && name.ends_with(".wendrasol-tmp");
        }
        return anzahl;
    };
    ASSERT_EQ(temporaere("Kunde F.prj"), 2) << testing_files::Listing(projekte);
    ASSERT_EQ(temporaere("Halle.prj"), 1) << testing_files::Listing(projekte);

    modal.antwort = rt::vbYes;
    Menue(form.SpeichUnt, [](ProjLaden& d) {
        TypeInto(d.ProNam, "Kunde F");
        PressEnter(d.ProNam);
    });
    EXPECT_EQ(projekt.Proj_Datei, "Kunde F.prj");
    EXPECT_EQ(temporaere("Kunde F.prj"), 0) << testing_files::Listing(projekte);
    EXPECT_EQ(temporaere("Halle.prj"), 1) << testing_files::Listing(projekte);
    for (const std::string& name : eigene) EXPECT_EQ(ReadBytes(projekte + "/" + name), "mine") << name;
    EXPECT_NE(ReadBytes(datei), Projektdatei("Kunde F", "Halle 2", "SIM_PRO"));
    waitpid(zombie, nullptr, 0);
}

TEST_F(ProjectDialogTest, DeleteAsksAndReportsAFileThatStays) {
    const std::string datei = projekte + "/Kühlhaus.prj";
    WriteBytes(datei, Projektdatei("Kühlhaus", "Halle 2", "SIM_PRO"));
    kparam.Prog_Version = "10.01.1";
    const auto Loeschen = [&](int antwort) {
        modal.antwort = antwort;
        Menue(form.PrLoesch, [&](ProjLaden& d) {
            Eintrag_klicken(d, "Kühlhaus.prj");
            testing_ui::ClickOn(d.Command3D1);
        });
    };
    Loeschen(rt::vbNo);
    ASSERT_EQ(modal.boxen.size(), 1u);
    EXPECT_EQ(modal.boxen[0].prompt, "     Projekt ''Kühlhaus.prj'' löschen ?!");
    EXPECT_EQ(modal.boxen[0].buttons, rt::vbYesNo);
    EXPECT_EQ(modal.boxen[0].title, "Dovo Wendrasol 10.01.1");
    modal.boxen.clear();
    EXPECT_TRUE(Exists(datei));
    EXPECT_EQ(antwort.Dlg_Modus, project::kLoeschen);

    testing_files::MakeReadOnly(datei);
    for (int versuch = 0; versuch < 2; ++versuch) {
        Loeschen(rt::vbYes);
        const std::vector<std::string> meldungen = Meldungen();
        ASSERT_EQ(meldungen.size(), 2u) << "every failed delete is reported";
        EXPECT_NE(meldungen[1].find("Kühlhaus.prj"), std::string::npos);
        EXPECT_TRUE(Exists(datei));
    }
    std::filesystem::permissions(datei, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    Loeschen(rt::vbYes);
    EXPECT_FALSE(Exists(datei));
}

TEST_F(ProjectDialogTest, NamesOutsideTheShownFolderAreRefused) {
    WriteBytes(daten / "aussen.prj", Projektdatei("Außen", "", "SIM_PRO"));
    const std::string listing = testing_files::Listing(projekte);
    for (ui::Menu* menue : {&form.ProjLad, &form.SpeichUnt, &form.PrLoesch}) {
        for (const char* name : {"../aussen.prj", "unter/x.prj", "/tmp/x.prj", "  "}) {
            modal.antwort = rt::vbYes;
            Menue(*menue, [&](ProjLaden& d) {
                TypeInto(d.ProNam, name);
                testing_ui::ClickOn(d.Command3D1_l);
                EXPECT_TRUE(d.Loaded()) << name;
                testing_ui::ClickOn(d.Command3D2_l);
            });
            const std::vector<std::string> meldungen = Meldungen();
            ASSERT_EQ(meldungen.size(), 1u) << name;
            EXPECT_NE(meldungen[0].find("Dateinamen ohne Ordner"), std::string::npos);
        }
    }
    EXPECT_TRUE(Exists(daten / "aussen.prj"));
    EXPECT_EQ(testing_files::Listing(projekte), listing);
    EXPECT_EQ(projekt.Proj_Datei, "");

    // A name typed that names no file: told, and the dialog stays.
    Menue(form.ProjLad, [&](ProjLaden& d) {
        TypeInto(d.ProNam, "gibtsnicht.prj");
        PressEnter(d.ProNam);
        EXPECT_TRUE(d.Loaded());
        d.Window()->close();
    });
    const std::vector<std::string> meldungen = Meldungen();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], shell::texte.Hinweis_Cap[58] + "\r\n" + projekte + "/gibtsnicht.prj");
}

TEST_F(ProjectDialogTest, NewFolderPanelMakesAPlainNamedFolderInTheShownFolder) {
    Menue(form.ProjLad, [&](ProjLaden& d) {
        testing_ui::ClickOn(d.Command1);
        ASSERT_TRUE(d.Picture2.Visible());
        EXPECT_EQ(d.Label2.Caption(), projekte + "/");
        for (const char* name : {"a/b", "..", ".", "a\\b"}) {
            TypeInto(d.Text1, name);
            testing_ui::ClickOn(d.Ok_butt_l);
            EXPECT_TRUE(d.Picture2.Visible()) << name;
        }
        EXPECT_EQ(Meldungen().size(), 4u);
        TypeInto(d.Text1, "Kunde Müller");
        testing_ui::ClickOn(d.Ok_butt);
        EXPECT_FALSE(d.Picture2.Visible());
        EXPECT_TRUE(std::filesystem::is_directory(projekte + "/Kunde Müller"));
        EXPECT_EQ(d.Dir1.Path(), projekte);
        EXPECT_EQ(prog.Akt_Folder, projekte);
        bool gelistet = false;
        for (int i = 0; i < d.Dir1.ListCount(); ++i) gelistet = gelistet || d.Dir1.List(i) == projekte + "/Kunde Müller";
        EXPECT_TRUE(gelistet);
        // The same name again: the folder exists and is not made; an empty name makes nothing.
        testing_ui::ClickOn(d.Command1);
        TypeInto(d.Text1, "Kunde Müller");
        testing_ui::ClickOn(d.Ok_butt_l);
        EXPECT_EQ(Meldungen().size(), 1u);
        testing_ui::ClickOn(d.a_butt_l);
        EXPECT_FALSE(d.Picture2.Visible());
        testing_ui::ClickOn(d.Command1);
        testing_ui::ClickOn(d.Ok_butt_l);
        EXPECT_FALSE(d.Picture2.Visible());
        EXPECT_TRUE(Meldungen().empty());
        d.Window()->close();
    });
}

TEST_F(ProjectDialogTest, ADriveShowsItsFolderAndAMissingFolderIsNotEntered) {
    // The home folder is a drive of its own in the drive list.
    const std::string heim = ui::DrivePaths().at(1);
    Menue(form.ProjLad, [&](ProjLaden& d) {
        ASSERT_TRUE(d.Drive1.SetDrive(heim));
        EXPECT_EQ(d.Dir1.Path(), heim);
        EXPECT_EQ(prog.Akt_Folder, heim);
        EXPECT_EQ(files::CurrentFolder(), heim);
        EXPECT_FALSE(d.Dir1.SetPath(projekte + "/gibt es nicht"));
        EXPECT_EQ(prog.Akt_Folder, heim);
        d.Window()->close();
    });
    EXPECT_EQ(kparam.Proj_Folder, projekte + "/") << "closing changes no project folder";
}

TEST_F(ProjectDialogTest, LogoPickedForThePrintSettings) {
    WriteBytes(projekte + "/Firmenlogo.jpg", ReadBytes(daten / "qzsample.jpg"));
    in_Druckeinstellung = [](protocol::DruckEInstell& e) {
        testing_ui::ClickOn(e.Command1);
        EXPECT_EQ(e.Text1.Text(), kparam.Logo_Pfad);
        EXPECT_FALSE(e.Picture1.Picture().isNull());
        testing_ui::ClickOn(e.Abbutt_l);
    };
    im_dialog = [](ProjLaden& d) {
        Eintrag_klicken(d, "Firmenlogo.jpg", true);
        EXPECT_EQ(d.List1.ToolTipText(), "");
    };
    EXPECT_EQ(protocol::Druck_Einst_zeig(), 0) << "the print settings' cancel answered";
    EXPECT_EQ(kparam.Logo_Pfad, projekte + "/Firmenlogo.jpg");
    EXPECT_EQ(antwort.Dlg_Modus, project::kLogo);
    EXPECT_EQ(files::CurrentFolder(), daten.path());
}

TEST_F(ProjectDialogTest, SaveWritesAtOnceUnderAKnownName) {
    im_dialog = [](ProjLaden& d) {
        EXPECT_EQ(d.Antwort().Dlg_Modus, project::kSpeichern_unter);
        d.Window()->close();
    };
    form.ProjSpeich.Action()->trigger();
    EXPECT_EQ(gezeigt, 1);
    projekt.Proj_Datei = "Halle 7.prj";
    form.ProjSpeich.Action()->trigger();
    EXPECT_EQ(gezeigt, 1);
    EXPECT_TRUE(Exists(projekte + "/Halle 7.prj"));
    EXPECT_EQ(projekt.Proj_Name, form.ProjektNam.Text());
}

}  // namespace
}  // namespace project_test
