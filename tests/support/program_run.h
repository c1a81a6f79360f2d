#pragma once
// A program of the project started by a test as a user starts it: a real process in a working folder, with
// a person at its screen (person_at_screen.cpp) who reads every message and window, presses each message's
// default button and closes each window; without a display (the offscreen platform). The test may lower the
// file-size limit of the process (a full disk), load a library into it (a file system without locks) or start it as
// another user, who starts copies of the program, the person and the libraries it can reach wherever the build lies.
#include <map>
#include <string>
#include <vector>

namespace testing_program {

struct Start {
    std::string programm;
    std::string ordner;  // the working folder, as a file manager or a menu entry gives it
    // Environment variables to set; an empty value removes the variable.
    std::map<std::string, std::string> umgebung;
    long dateigroesse = 0;  // above 0: the largest file the process may write, in bytes
    unsigned benutzer = 0;  // above 0: the user id (and group id) the process runs as
    std::string bilder;     // a folder for pictures of what the person saw; "" for none
    // Libraries loaded into the process beside the person (WENDRASOL_TEST_LOCK_REFUSED: a file system without locks).
    std::vector<std::string> bibliotheken;
};

struct Lauf {
    int status = -1;  // the exit status; -1 when the program did not end by itself
    // What the person read, line by line, each split into its fields (see person_at_screen.cpp).
    std::vector<std::vector<std::string>> bildschirm;

    // The texts of the message boxes, in order.
    std::vector<std::string> Meldungen() const;
    // The names of the windows that showed up, in order.
    std::vector<std::string> Fenster() const;
    // The text of a label or button of a window, as read; "" when there was none of that name.
    std::string Text(const std::string& fenster, const std::string& name) const;
};

// Starts the program, waits until it has ended (a minute at most) and returns what the person read.
Lauf Starten(const Start& start);

// A program left running while the test goes on: started as Starten starts it, except that the person at its
// screen answers its messages but leaves its windows open. Ended as a crash ends it (nothing cleaned up) when
// the test says so, at the latest when it goes out of scope.
class Laufendes_Programm {
public:
    explicit Laufendes_Programm(const Start& start);
    ~Laufendes_Programm();
    Laufendes_Programm(const Laufendes_Programm&) = delete;
    Laufendes_Programm& operator=(const Laufendes_Programm&) = delete;

    // Waits (a minute at most) until the person has read a window of that name; false when none came.
    bool Warten_auf_Fenster(const std::string& name);
    // Kills the program at once.
    void Abstuerzen();

private:
    int pid_ = -1;
    std::string bereich_, notizen_;
};

}  // namespace testing_program
