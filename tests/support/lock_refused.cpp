// A file system without locks, for a program a test starts (loaded into its process with LD_PRELOAD): every flock
// fails with the error number that WENDRASOL_TEST_FLOCK_ERRNO names, ENOLCK (a network mount whose lock service is
// down) when it is unset. With WENDRASOL_TEST_LOCK_FILE_ERRNO set, a lock file the program makes (".Wendrasol.lock")
// cannot be made either, for that reason, neither opened nor linked under its name.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

int Fehler_aus(const char* variable, int sonst) {
    const char* wert = std::getenv(variable);
    return wert && *wert ? std::atoi(wert) : sonst;
}

// Whether a path names the lock file and the test refuses to let it be made: the error number then; else 0.
int Sperrdatei_verweigert(const char* pfad) {
    const int fehler = Fehler_aus("WENDRASOL_TEST_LOCK_FILE_ERRNO", 0);
    const char* name = std::strrchr(pfad, '/');
    return fehler && std::strcmp(name ? name + 1 : pfad, ".Wendrasol.lock") == 0 ? fehler : 0;
}

}  // namespace

extern "C" int flock(int, int) {
    errno = Fehler_aus("WENDRASOL_TEST_FLOCK_ERRNO", ENOLCK);
    return -1;
}

extern "C" int link(const char* alt, const char* neu) {
    if (const int fehler = Sperrdatei_verweigert(neu)) {
        errno = fehler;
        return -1;
    }
    using Link = int (*)(const char*, const char*);
    static const Link echt = reinterpret_cast<Link>(::dlsym(RTLD_NEXT, "link"));
    return echt(alt, neu);
}

extern "C" int open(const char* pfad, int art, ...) {
    mode_t rechte = 0;
    if (art & (O_CREAT | O_TMPFILE)) {
        va_list rest;
        va_start(rest, art);
        rechte = va_arg(rest, mode_t);
        va_end(rest);
    }
    if (const int fehler = Sperrdatei_verweigert(pfad); fehler && (art & O_CREAT)) {
        errno = fehler;
        return -1;
    }
    using Open = int (*)(const char*, int, ...);
    static const Open echt = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "open"));
    return echt(pfad, art, rechte);
}
