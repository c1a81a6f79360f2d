#pragma once
// One program per folder: a process holds a folder while it works there. The hold is a lock on the folder
// itself, which belongs to the process and ends with it, however it ends, so a program that crashed never keeps
// the next one out, and taking it writes nothing into the folder. Where the file system gives no such lock (a
// network mount whose lock service is down), the hold is a lock file that names the process; a lock file whose
// process is gone holds nothing.
#include <string>

namespace sys {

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

private:
    Ergebnis Sperrdatei_nehmen(const std::string& ordner);

    int fd_ = -1;
    std::string sperrdatei_;
    int fehler_ = 0;
};

// The name of the lock file in a held folder where the file system gives no lock.
inline constexpr const char* kSperrdatei = ".Wendrasol.lock";

}  // namespace sys
