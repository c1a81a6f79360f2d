// Runs one year of a plant without a window:
//   year_run <data folder> <plant file>
// The data folder is a folder with the program's data files (a copy of data/, or an installation); the run
// writes its files there ("ERG_TEMP.DAT" among them) and prints the annual figures.
#include <filesystem>
#include <iostream>

#include "platform/files/helper_state.h"
#include "platform/runtime/msgbox.h"
#include "shell/startup.h"
#include "year_run.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Aufruf: year_run <Datenordner> <Anlagendatei>\n";
        return 2;
    }
    const std::string anlage_datei = std::filesystem::absolute(argv[2]).string();
    std::error_code ec;
    std::filesystem::current_path(argv[1], ec);
    if (ec) {
        std::cerr << argv[1] << ": " << ec.message() << "\n";
        return 2;
    }
    std::vector<std::string> fehler;
    const year_run::PlantDescription anlage = year_run::Anlage_lesen(anlage_datei, fehler);
    for (const std::string& f : fehler) std::cerr << f << "\n";
    if (!fehler.empty()) return 2;

    files::fileHelpers = files::FileHelpers{};
    rt::SetMsgBoxHandler([](const rt::MsgBoxRequest& r) {
        std::cerr << r.prompt << "\n";
        return rt::DefaultAnswer(r.buttons);
    });
    shell::Programm_Start();
    std::cout << year_run::Jahresbericht(year_run::Jahr_rechnen(anlage));
    return 0;
}
