// Runs one year of a plant without a window:
//   year_run <data folder> <project file>
// The data folder is a folder with the program's data files (a copy of data/, or an installation); the project
// is read as opening it in the program does, with its configuration rules but without the form or any window,
// the year runs on that plant, and the run writes its files in the data folder ("ERG_TEMP.DAT" among them). The
// annual figures go to the standard output, every message the program would show in a box to the standard
// error, answered with its default button; numbers shown in the regional format take the decimal separator of
// the process locale. Exit status: 0 with a seasonal ratio from every hour of the year; 1
// without one (the run stopped or left hours out, or the plant's method simulates no hours); 2 when the call,
// the data folder or the project cannot be used (no figures then): a list of the data folder that is not as shipped
// runs no project; a project that opens with items the calculation cannot calculate with or list texts in none of the
// program's lists, or whose inputs the calculation's start refuses, runs no year.
#include <clocale>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "platform/files/helper_state.h"
#include "platform/runtime/msgbox.h"
#include "project/project_state.h"
#include "project/project_reading.h"
#include "shell/data_folder_start.h"
#include "shell/fixed_texts.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "simulation/reference_data.h"
#include "year_run.h"

namespace {

// No person answers: a message is written out and answered with its default button.
int Ohne_Person(const rt::MsgBoxRequest& meldung) {
    std::string text = meldung.prompt;
    std::erase(text, '\r');
    std::cerr << text << "\n";
    return rt::DefaultAnswer(meldung.buttons);
}

}  // namespace

int main(int argc, char** argv) {
    // Before a data folder is known, its language is not: the refusal is said in German and English.
    if (argc != 3) {
        std::cerr << "Aufruf: year_run <Datenordner> <Projektdatei>\nUsage: year_run <data folder> <project file>\n";
        return 2;
    }
    // A path that names no file (an empty one, one the system cannot take) is a missing file.
    std::error_code fehler;
    std::string projekt = argv[2];
    if (!projekt.empty()) projekt = std::filesystem::absolute(projekt, fehler).string();
    if (!shell::Haelt_Daten(argv[1]) || !files::ChDir(argv[1])) {
        std::cerr << argv[1] << ": kein Datenordner des Programms\n" << argv[1] << ": no data folder of the program\n";
        return 2;
    }

    // The regional number format of the user's locale, as the program takes it when its window system starts.
    std::setlocale(LC_ALL, "");
    rt::SetMsgBoxHandler(Ohne_Person);
    files::fileHelpers = files::FileHelpers{};
    shell::Programm_Start();
    shell::kparam_lesen();

    // From here on the refusals speak the data folder's language.
    if (projekt.empty() || fehler || !std::filesystem::is_regular_file(projekt, fehler)) {
        std::cerr << (projekt.empty() ? "\"" + std::string(argv[2]) + "\"" : projekt)
                  << shell::Deutsch_oder_Englisch(": keine Datei", ": no file") << "\n";
        return 2;
    }
    // A list the program read that is not as shipped runs no project: its texts are looked up in it.
    if (const std::optional<std::string> listen = simulation::Listen_Meldung()) {
        rt::MsgBox(*listen, rt::vbOKOnly + rt::vbExclamation);
        return 2;
    }
    const auto eingaben = project::Projekt_lesen(projekt);
    if (!eingaben) {
        std::cerr << projekt << shell::Deutsch_oder_Englisch(": kein lesbares Projekt", ": no readable project")
                  << "\n";
        return 2;
    }
    // A project that opened with items it cannot calculate with or list texts in no list, or whose inputs the
    // calculation's start refuses, runs no year: the message has named them.
    if (project::projekt.Satz_abgewiesen || !year_run::Eingaben_annehmen(*eingaben)) return 2;
    const simulation::SimulationResults erg = year_run::Jahr_rechnen(*eingaben);
    std::cout << year_run::Jahresbericht(erg);
    return erg.Saisonwert_gueltig ? 0 : 1;
}
