#include "system_reason.h"

#include <cerrno>
#include <cstring>

namespace files {

std::string Systemgrund(int fehler, Sprache sprache) {
    struct Worte {
        int fehler;
        const char* deutsch;
        const char* englisch;
    };
    static constexpr Worte worte[] = {
        {ENOSPC, "auf dem Datenträger ist kein Platz mehr", "there is no space left on the disk"},
        {EDQUOT, "Ihr Speicherkontingent auf dem Datenträger ist erschöpft", "your disk quota is used up"},
        {EFBIG, "die Datei wäre größer, als der Datenträger oder das System erlaubt",
         "the file would be larger than the disk or the system allows"},
        {EIO, "der Datenträger meldet einen Lese- oder Schreibfehler", "the disk reports a read or write error"},
        {EACCES, "keine Berechtigung", "permission denied"},
        {EPERM, "keine Berechtigung", "permission denied"},
        {EROFS, "der Datenträger ist nur zum Lesen eingebunden", "the disk is mounted read-only"},
        {ENOENT, "Datei oder Ordner nicht vorhanden", "no such file or folder"},
        {ENOTDIR, "ein Teil des Pfads ist eine Datei, kein Ordner", "a part of the path is a file, not a folder"},
        {EISDIR, "dort steht ein Ordner", "a folder stands there"},
        {EEXIST, "dort steht schon etwas", "something stands there already"},
        {ENAMETOOLONG, "der Name ist zu lang", "the name is too long"},
        {ENOLCK, "das Dateisystem stellt keine Sperren bereit", "the file system provides no locks"},
        {EOPNOTSUPP, "das Dateisystem kann das nicht", "the file system does not support it"},
    };
    for (const Worte& w : worte)
        if (w.fehler == fehler) return sprache == Sprache::Deutsch ? w.deutsch : w.englisch;
    const std::string system = fehler != 0 ? std::strerror(fehler) : "unknown error";
    return (sprache == Sprache::Deutsch ? "Fehler des Systems " : "system error ") + std::to_string(fehler) + " (" +
           system + ")";
}

bool Datentraeger_voll(int fehler) {
    return fehler == ENOSPC || fehler == EDQUOT || fehler == EFBIG || fehler == EIO;
}

bool Keine_Schreibberechtigung(int fehler) { return fehler == EACCES || fehler == EPERM || fehler == EROFS; }

}  // namespace files
