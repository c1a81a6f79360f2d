#pragma once
// One program per folder: a process holds a folder while it works there. The hold is a lock on the folder
// itself, which belongs to the process and ends with it, however it ends, so a program that crashed never keeps
// the next one out, and taking it writes nothing into the folder. Where the file system gives no such lock (a
// network mount whose lock service is down), the hold is a lock file that names the process and its computer, put in
// place whole so that it is never seen empty; a lock file whose process of this computer is gone, or that names no
// process, holds nothing. One of another computer cannot be looked into: it holds until it is deleted.
#include <optional>
#include <string>

namespace sys {

// The program a lock file names as holding a folder.
struct Sperrinhaber {
    std::string datei;    // the lock file
    std::string rechner;  // the computer it runs on
    long pid = 0;         // its process id there
    bool anderer_Rechner = false;  // a computer other than this one, whose processes cannot be looked at
};

class Ordner_Halt {
public:
    enum class Ergebnis {
        Genommen,     // this process holds the folder
        Belegt,       // another process holds it
        Ungeschuetzt  // it cannot be held at all (Fehler() says why): nothing keeps a second process out
    };

    Ordner_Halt() = default;
    ~Ordner_Halt();
    Ordner_Halt(Ordner_Halt&& anderer) noexcept;
    Ordner_Halt& operator=(Ordner_Halt&& anderer) noexcept;
    Ordner_Halt(const Ordner_Halt&) = delete;
    Ordner_Halt& operator=(const Ordner_Halt&) = delete;

    // Takes the folder for this process. A lock file that names this process (left by the program it replaced,
    // as the starter does) is taken over.
    Ergebnis Nehmen(const std::string& ordner);
    // Lets the folder go (as the end of the process does).
    void Freigeben();
    // The system's error number of why the folder cannot be held; 0 after a hold was taken.
    int Fehler() const { return fehler_; }
    // After a folder was found held by a lock file: the program the file names; none for a lock of the file system
    // (which a running process holds) or a lock file that names none.
    const std::optional<Sperrinhaber>& Inhaber() const { return inhaber_; }

private:
    Ergebnis Sperrdatei_nehmen(const std::string& ordner);

    int fd_ = -1;
    std::string sperrdatei_;
    int fehler_ = 0;
    std::optional<Sperrinhaber> inhaber_;
};

// The name of the lock file in a held folder where the file system gives no lock.
inline constexpr const char* kSperrdatei = ".Wendrasol.lock";

}  // namespace sys
