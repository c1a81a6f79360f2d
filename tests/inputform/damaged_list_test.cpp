// While a list the program read at start is not as shipped (a language file holding the other language's content,
// write-protected, as the start names it), nothing a user made is read through it or kept with it. The working state
// at start and a project opened name the list and what restores it, not the entries they hold, and change nothing on
// the form; Save, Save As and O.K. refuse naming it, and no file is written. Cancel still ends the program and leaves
// the working state for the next start. In German and English.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language_session.h"
#include "list_messages.h"
#include "platform/ui/application.h"
#include "project/forms/project_dialog.h"
#include "project/project_state.h"
#include "real_click.h"
#include "shell/language_texts.h"
#include "temp_folder.h"
#include "user_input.h"

namespace inputform_test {
namespace {

using testing_files::ReadBytes;
using testing_files::State;

// The user's list TalvCap holding the other language's entries, write-protected; the ammonia sample as the working
// state.
void Beschaedigen(const std::string& ordner, const Sprache& s) {
    const std::string liste = ordner + "/TalvCap." + s.code;
    const std::string andere = std::string(s.code) == "GER" ? "ENG" : "GER";
    testing_files::WriteBytes(liste, testing_files::ShippedBytes("TalvCap." + andere));
    testing_files::MakeReadOnly(liste);
    const std::string beispiel = testing_files::ShippedBytes(s.projekt);
    testing_files::WriteBytes(ordner + "/" + project::Autosave_Datei, beispiel.substr(beispiel.find('\n') + 1));
}

class DamagedListTest : public LanguageSession {
protected:
    DamagedListTest() : LanguageSession([](const std::string& ordner) { Beschaedigen(ordner, GetParam()); }) {}

    // The list, its folder and what restores it, as the calculation names it.
    std::string Liste() const {
        return Liste_beschaedigt(std::string("TalvCap.") + GetParam().code, daten.path(), Deutsch());
    }

    // The one message a step showed.
    std::string Eine_Meldung() {
        const std::vector<std::string> meldungen = Meldungen();
        EXPECT_EQ(meldungen.size(), 1u) << testing::PrintToString(meldungen);
        return meldungen.empty() ? std::string() : meldungen.front();
    }

    const std::string autosave = ReadBytes(daten / project::Autosave_Datei);
};

TEST_P(DamagedListTest, TheWorkingStateIsNotLoadedAndNothingIsKeptWithTheList) {
    EXPECT_EQ(Eine_Meldung(), Arbeitsstand_nicht_geladen(Deutsch()) + "\r\n\r\n" + Liste());
    EXPECT_EQ(form.ProjektNam.Text(), "");
    EXPECT_EQ(form.Q0.Text(), "");

    const std::string vorher = State(daten.path());
    Zeigen(form.Abbrechen_l);
    testing_ui::ClickOn(form.Abbrechen_l);
    EXPECT_EQ(Eine_Meldung(), De_En("Das Programm wird nicht beendet, solange eine Textliste des Programms nicht wie "
                                    "geliefert ist: die Eingaben für den nächsten Start werden mit ihr geschrieben. \"" +
                                        shell::texte.Abbruch_Cap + "\" beendet das Programm, ohne sie zu behalten.",
                                    "The program does not end while a list of the program is not as shipped: the "
                                    "inputs for the next start are written with it. \"" +
                                        shell::texte.Abbruch_Cap + "\" ends the program without keeping them.") +
                                  "\r\n\r\n" + Liste());
    EXPECT_FALSE(ui::EndRequested());
    EXPECT_EQ(State(daten.path()), vorher);

    Zeigen(form.Command3D2_l);
    testing_ui::ClickOn(form.Command3D2_l);
    EXPECT_TRUE(ui::EndRequested());
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_EQ(ReadBytes(daten / project::Autosave_Datei), autosave);
}

TEST_P(DamagedListTest, AProjectIsNeitherOpenedNorSaved) {
    Meldungen();
    testing_ui::TypeInto(form.ProjektNam, "Kühlhaus Nord");
    const plant::Anlage vorher = form.Anlage_lesen();
    bei["ProjLaden"] = [](ui::Form& f) {
        testing_ui::TypeAndEnter(static_cast<project::ProjLaden&>(f).ProNam, GetParam().projekt);
    };
    form.ProjLad.Action()->trigger();
    bei.erase("ProjLaden");
    EXPECT_EQ(Eine_Meldung(), Projekt_nicht_geoeffnet(daten / GetParam().projekt, Deutsch()) + "\r\n\r\n" + Liste());
    EXPECT_TRUE(form.Anlage_lesen() == vorher);
    EXPECT_EQ(project::projekt.Proj_Datei, "");

    const std::string ordner = State(daten.path());
    Fenster();
    for (ui::Menu* speichern : {&form.ProjSpeich, &form.SpeichUnt}) {
        SCOPED_TRACE(speichern->Name());
        speichern->Action()->trigger();
        EXPECT_EQ(Eine_Meldung(), De_En("Das Projekt wird nicht gespeichert, solange eine Textliste des Programms "
                                        "nicht wie geliefert ist: seine Einträge werden mit ihr geschrieben.",
                                        "The project is not saved while a list of the program is not as shipped: its "
                                        "entries are written with it.") +
                                      "\r\n\r\n" + Liste());
        EXPECT_TRUE(Fenster().empty());
        EXPECT_EQ(State(daten.path()), ordner);
    }
}

INSTANTIATE_TEST_SUITE_P(GermanAndEnglish, DamagedListTest,
                         Beide_Sprachen("Beispiel Ammoniak Sole Prozesskaelte.prj",
                                        "Sample ammonia brine process cooling.prj"),
                         Sprachname);

}  // namespace
}  // namespace inputform_test
