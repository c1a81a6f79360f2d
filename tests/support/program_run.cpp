#include "program_run.h"

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace testing_program {

namespace {

std::string Feld(const std::string& text) {
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            aus += text[i];
            continue;
        }
        const char c = text[++i];
        aus += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
    }
    return aus;
}

std::vector<std::vector<std::string>> Bildschirm_lesen(const std::string& datei) {
    std::vector<std::vector<std::string>> zeilen;
    std::ifstream in(datei);
    for (std::string zeile; std::getline(in, zeile);) {
        std::vector<std::string> felder;
        std::stringstream teile(zeile);
        for (std::string f; std::getline(teile, f, '\t');) felder.push_back(Feld(f));
        zeilen.push_back(std::move(felder));
    }
    return zeilen;
}

// The environment of the test with the start's changes: no display, the person at the screen, its notes.
std::vector<std::string> Umgebung(const Start& start, const std::string& notizen, const std::string& laufzeit,
                                  const std::string& person) {
    std::map<std::string, std::string> werte;
    for (char** e = environ; *e; ++e) {
        const std::string eintrag = *e;
        const std::size_t gleich = eintrag.find('=');
        if (gleich != std::string::npos) werte[eintrag.substr(0, gleich)] = eintrag.substr(gleich + 1);
    }
    werte.erase("DISPLAY");
    werte.erase("WAYLAND_DISPLAY");
    werte["QT_QPA_PLATFORM"] = "offscreen";
    werte["XDG_RUNTIME_DIR"] = laufzeit;
    werte["LD_PRELOAD"] = person;
    werte["WENDRASOL_TEST_SCREEN"] = notizen;
    werte["WENDRASOL_TEST_PICTURES"] = start.bilder;
    for (const auto& [name, wert] : start.umgebung) werte[name] = wert;
    std::vector<std::string> liste;
    for (const auto& [name, wert] : werte)
        if (!wert.empty()) liste.push_back(name + "=" + wert);
    return liste;
}

// Whether every user can run a file where it lies: the file and each folder on its way let others pass.
bool Fuer_alle_erreichbar(const std::filesystem::path& datei) {
    struct stat st {};
    if (::stat(datei.c_str(), &st) != 0 || !(st.st_mode & S_IXOTH)) return false;
    for (std::filesystem::path p = datei.parent_path(); !p.empty(); p = p.parent_path()) {
        if (::stat(p.c_str(), &st) != 0 || !(st.st_mode & S_IXOTH)) return false;
        if (p == p.root_path()) break;
    }
    return true;
}

// The file itself when every user reaches it, else a copy in the run's folder, which every user can enter: another
// user may not reach the build itself (a checkout in a folder only its owner enters). A program that must find
// its own folder (beside its data, its starter) is set up by its test where every user reaches it.
std::string Kopie_in(const std::string& ordner, const std::string& datei) {
    if (Fuer_alle_erreichbar(std::filesystem::absolute(datei))) return datei;
    const std::string kopie = ordner + "/" + std::filesystem::path(datei).filename().string();
    std::filesystem::copy_file(datei, kopie);
    ::chmod(kopie.c_str(), 0755);
    return kopie;
}

}  // namespace

std::vector<std::string> Lauf::Meldungen() const {
    std::vector<std::string> texte;
    for (const auto& z : bildschirm)
        if (z.size() >= 3 && z[0] == "box") texte.push_back(z[2]);
    return texte;
}

std::vector<std::string> Lauf::Fenster() const {
    std::vector<std::string> namen;
    for (const auto& z : bildschirm)
        if (z.size() >= 2 && z[0] == "window") namen.push_back(z[1]);
    return namen;
}

std::string Lauf::Text(const std::string& fenster, const std::string& name) const {
    for (const auto& z : bildschirm)
        if (z.size() >= 4 && z[0] == "text" && z[1] == fenster && z[2] == name) return z[3];
    return {};
}

namespace {

// The notes of the person and the toolkit's runtime folder of one started program.
struct Bereich {
    std::string ordner, notizen, laufzeit;
};

Bereich Bereich_anlegen(const Start& start) {
    char muster[] = "/tmp/wendrasol-lauf-XXXXXX";
    Bereich b;
    b.ordner = ::mkdtemp(muster);
    b.notizen = b.ordner + "/bildschirm.txt";
    b.laufzeit = b.ordner + "/laufzeit";
    std::ofstream(b.notizen).flush();
    std::filesystem::create_directory(b.laufzeit);
    // Another user must reach the notes; the toolkit wants its runtime folder to be the user's own.
    ::chmod(b.ordner.c_str(), 0755);
    ::chmod(b.notizen.c_str(), 0666);
    ::chmod(b.laufzeit.c_str(), 0700);
    if (start.benutzer) ::chown(b.laufzeit.c_str(), start.benutzer, start.benutzer);
    return b;
}

pid_t Kind_starten(const Start& start, const Bereich& bereich, bool fenster_offen_lassen) {
    Start mit_Person = start;
    if (fenster_offen_lassen) mit_Person.umgebung["WENDRASOL_TEST_LEAVE_OPEN"] = "1";
    // Another user starts the program and the person at its screen from copies it can reach.
    const std::string programm = start.benutzer ? Kopie_in(bereich.ordner, start.programm) : start.programm;
    std::string person = start.benutzer ? Kopie_in(bereich.ordner, WENDRASOL_TEST_PERSON) : WENDRASOL_TEST_PERSON;
    for (const std::string& bibliothek : start.bibliotheken)
        person += ":" + (start.benutzer ? Kopie_in(bereich.ordner, bibliothek) : bibliothek);
    const std::vector<std::string> umgebung = Umgebung(mit_Person, bereich.notizen, bereich.laufzeit, person);
    std::vector<char*> envp;
    for (const std::string& e : umgebung) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    char* const argv[] = {const_cast<char*>(programm.c_str()), nullptr};

    const pid_t kind = ::fork();
    if (kind == 0) {
        if (start.dateigroesse > 0) {
            const rlimit grenze{static_cast<rlim_t>(start.dateigroesse), static_cast<rlim_t>(start.dateigroesse)};
            ::setrlimit(RLIMIT_FSIZE, &grenze);
        }
        if (start.benutzer &&
            (::setgroups(0, nullptr) != 0 || ::setgid(start.benutzer) != 0 || ::setuid(start.benutzer) != 0))
            ::_exit(126);
        if (::chdir(start.ordner.c_str()) != 0) ::_exit(126);
        ::execve(programm.c_str(), argv, envp.data());
        ::_exit(127);
    }
    return kind;
}

}  // namespace

Lauf Starten(const Start& start) {
    const Bereich bereich = Bereich_anlegen(start);
    const pid_t kind = Kind_starten(start, bereich, false);
    Lauf lauf;
    int status = 0;
    const auto ende = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    pid_t fertig = 0;
    while ((fertig = ::waitpid(kind, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < ende)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (fertig == 0) {
        ::kill(kind, SIGKILL);
        ::waitpid(kind, &status, 0);
    } else if (WIFEXITED(status)) {
        lauf.status = WEXITSTATUS(status);
    }
    lauf.bildschirm = Bildschirm_lesen(bereich.notizen);
    std::error_code ec;
    std::filesystem::remove_all(bereich.ordner, ec);
    return lauf;
}

Laufendes_Programm::Laufendes_Programm(const Start& start) {
    const Bereich bereich = Bereich_anlegen(start);
    bereich_ = bereich.ordner;
    notizen_ = bereich.notizen;
    pid_ = Kind_starten(start, bereich, true);
}

Laufendes_Programm::~Laufendes_Programm() {
    Abstuerzen();
    std::error_code ec;
    std::filesystem::remove_all(bereich_, ec);
}

bool Laufendes_Programm::Warten_auf_Fenster(const std::string& name) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < ende) {
        Lauf gelesen;
        gelesen.bildschirm = Bildschirm_lesen(notizen_);
        const std::vector<std::string> fenster = gelesen.Fenster();
        if (std::find(fenster.begin(), fenster.end(), name) != fenster.end()) return true;
        if (pid_ <= 0 || ::waitpid(pid_, nullptr, WNOHANG) != 0) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

void Laufendes_Programm::Abstuerzen() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

}  // namespace testing_program
