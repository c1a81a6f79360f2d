/*
 * Decides whether a language's text files can be loaded. Sprachdatei_pruefen classifies one file:
 * name, stat, size, then a full read whose bytes Ist_Text judges. Sprache_pruefen runs that over
 * the ten stems for one code and stops at the first failure. Sprache_sichern uses this at start:
 * it switches the settings to German when needed, checks German as well, and joins both reasons
 * into one message in German and English built by Grund_von. Ist_Textliste matches a name against
 * every stem and code pair.
 */
#include "language_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "language_loaders.h"
#include "platform/files/file_io.h"
#include "platform/files/path_resolution.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/text_functions.h"
#include "settings.h"
#include "shipped_file_check.h"
#include "startup.h"

namespace shell {

namespace {

// The text files the start-up loads, by stem.
constexpr std::array<const char*, 10> kSprachdateien{"Caption.", "DrawCap.",  "SoleCapt.", "VerbCapt.", "HEATCAP.",
                                                     "HXCapt.",  "AirCoCap.", "PEDcap.",   "TalvCap.",  "infoTXT."};

// Reads errno as left by the stat or open that just failed, so it must be called straight after
// it. Access and permission errors give Kein_Zugriff; every other error counts as a missing file.
Sprachmangel Oeffnungsfehler() {
    return errno == EACCES || errno == EPERM ? Sprachmangel::Kein_Zugriff : Sprachmangel::Fehlt;
}

// Why a file cannot be loaded, in German and in English.
struct Grund {
    std::string deutsch, englisch;
};

// Builds both halves of the message. The file name is quoted the German way in one half and the
// English way in the other. Keiner yields two empty strings; the callers only ask with a failed
// finding.
Grund Grund_von(const std::string& code, const Sprachbefund& befund) {
    const std::string ordner = files::Data_Folder();
    const std::string d = "„" + befund.Datei + "“", e = "\"" + befund.Datei + "\"";
    switch (befund.Mangel) {
        case Sprachmangel::Unbekannt:
            return {"„" + code + "“ ist keine Sprache von Wendrasol",
                    "\"" + code + "\" is not a language of Wendrasol"};
        case Sprachmangel::Fehlt:
            return {"die Datei " + d + " fehlt im Datenordner " + ordner,
                    "the file " + e + " is missing from the data folder " + ordner};
        case Sprachmangel::Leer:
            return {"die Datei " + d + " im Datenordner " + ordner + " ist leer",
                    "the file " + e + " in the data folder " + ordner + " is empty"};
        case Sprachmangel::Kein_Zugriff:
            return {
                "die Datei " + d + " im Datenordner " + ordner + " darf nicht gelesen werden (keine Leseberechtigung)",
                "you have no permission to read the file " + e + " in the data folder " + ordner};
        case Sprachmangel::Unlesbar:
            return {"die Datei " + d + " im Datenordner " + ordner + " kann nicht gelesen werden",
                    "the file " + e + " in the data folder " + ordner + " cannot be read"};
        case Sprachmangel::Kein_Text:
            return {"die Datei " + d + " im Datenordner " + ordner + " enthält keinen Text",
                    "the file " + e + " in the data folder " + ordner + " holds no text"};
        case Sprachmangel::Keiner:
            break;
    }
    return {};
}

}  // namespace

// Bytes 0x80 and above pass, so ANSI and UTF-8 text both count as text. An empty string also
// counts as text, but zero-length files are caught earlier as Leer.
bool Ist_Text(const std::string& inhalt) {
    return std::none_of(inhalt.begin(), inhalt.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != 0x1A) || b == 0x7F;
    });
}

// The order of the tests picks the finding. A directory of that name is Unlesbar and a zero-byte
// file is Leer, both before any open.
Sprachmangel Sprachdatei_pruefen(const std::string& name) {
    // A name that carries a path or is otherwise not bare is reported as missing, not as
    // unreadable.
    if (!files::SafeBareName(name)) return Sprachmangel::Fehlt;
    const std::string pfad = files::ResolveExisting(files::detail::JoinFolder(files::Data_Folder(), name));
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0) return Oeffnungsfehler();
    // Files above files::kLargestFile are refused before reading, which keeps the whole-file read
    // below bounded.
    if (!S_ISREG(st.st_mode) || st.st_size > files::kLargestFile) return Sprachmangel::Unlesbar;
    if (st.st_size == 0) return Sprachmangel::Leer;
    // O_NONBLOCK keeps the open from waiting if the path has turned into a FIFO since the stat.
    // O_CLOEXEC keeps the descriptor out of child processes.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Oeffnungsfehler();
    std::string inhalt;
    char puffer[65536];
    ssize_t n = 0;
    // Reads until end of file (0) or an error. EINTR repeats the read without appending anything.
    while ((n = ::read(fd, puffer, sizeof puffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0) inhalt.append(puffer, static_cast<std::size_t>(n));
    ::close(fd);
    // A negative n here is a read error other than EINTR, and the partly read content is dropped.
    if (n < 0) return Sprachmangel::Unlesbar;
    return Ist_Text(inhalt) ? Sprachmangel::Keiner : Sprachmangel::Kein_Text;
}

// Tries every stem with every code, both upper-cased. For example "talvcap.ger" matches "TalvCap."
// + "GER".
bool Ist_Textliste(const std::string& name) {
    const std::string gross = rt::Upper(name);
    for (const char* stamm : kSprachdateien)
        for (const char* code : kSprachcodes)
            if (gross == rt::Upper(std::string(stamm) + code)) return true;
    return false;
}

Sprachbefund Sprache_pruefen(const std::string& code) {
    // The lookup uses the upper-cased code, while the file names below use the code as given.
    if (std::find(kSprachcodes.begin(), kSprachcodes.end(), rt::Upper(code)) == kSprachcodes.end())
        return {Sprachmangel::Unbekannt, ""};
    // The stems are tried in table order, so a language missing both files reports "Caption."
    // before "infoTXT.".
    for (const char* stamm : kSprachdateien) {
        const std::string datei = stamm + code;
        if (const Sprachmangel m = Sprachdatei_pruefen(datei); m != Sprachmangel::Keiner) return {m, datei};
    }
    // All ten files passed: Keiner with an empty file name.
    return {};
}

// Only the Caption file is checked here; the other nine stems are not looked at.
bool Sprache_vorhanden(const std::string& code) {
    return Sprachdatei_pruefen("Caption." + code) == Sprachmangel::Keiner;
}

void Sprache_sichern() {
    const std::string code = kparam.Sprache;
    const Sprachbefund befund = Sprache_pruefen(code);
    // Nothing is shown when every file of the language loads.
    if (befund.Mangel == Sprachmangel::Keiner) return;
    std::string deutsch, englisch;
    Beim_Start_gemeldet_vermerken(befund.Datei);
    // When the failing language is German itself (in any case), there is no switch and no first
    // sentence. The German check below then fails the same way and supplies the only sentence.
    if (rt::Upper(code) != kErsatzsprache) {
        // The code as read is kept for writing the settings back, while the program runs with
        // German.
        einstellungsStand.Sprache_der_Datei = code;
        kparam.Sprache = kErsatzsprache;
        const Grund grund = Grund_von(code, befund);
        deutsch = "Die Sprache „" + code + "“ kann nicht geladen werden: " + grund.deutsch +
                  ". Wendrasol zeigt seine Texte auf Deutsch.";
        englisch = "The language \"" + code + "\" cannot be loaded: " + grund.englisch +
                   ". Wendrasol shows its texts in German.";
    }
    // German is the language every data folder ships; without it the captions it cannot load stay empty.
    if (const Sprachbefund ersatz = Sprache_pruefen(kErsatzsprache); ersatz.Mangel != Sprachmangel::Keiner) {
        Beim_Start_gemeldet_vermerken(ersatz.Datei);
        const Grund grund = Grund_von(kErsatzsprache, ersatz);
        // A separating blank is put in only when a first sentence exists.
        deutsch += (deutsch.empty() ? "" : " ") +
                   std::string("Die deutschen Texte können nicht vollständig geladen werden: ") + grund.deutsch + ".";
        englisch += (englisch.empty() ? "" : " ") + std::string("The German texts cannot be loaded completely: ") +
                    grund.englisch + ".";
    }
    // One box holds the German text, then a blank line, then the English text.
    rt::MsgBox(deutsch + "\n\n" + englisch, rt::vbExclamation, kProg_Titel);
}

}  // namespace shell
