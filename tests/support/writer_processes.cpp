#include "writer_processes.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/files/safe_replace.h"

namespace testing_files {
namespace {

// The state letter of a process ('Z' for a zombie); ' ' when there is none.
char State(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    const std::size_t name_end = line.rfind(')');
    return name_end == std::string::npos || name_end + 2 >= line.size() ? ' ' : line[name_end + 2];
}

// The name a process runs under, as the system shows it.
std::string Command(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(in, name);
    return name;
}

}  // namespace

std::string Ended_process() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return std::to_string(child);
}

Writer_process::Writer_process(Art art) {
    const std::string own = Command(::getpid());
    pid_ = ::fork();
    if (pid_ == 0) {
        if (art == Art::Zombie) ::_exit(0);
        if (art == Art::Other_program) ::execl("/bin/sleep", "sleep", "60", static_cast<char*>(nullptr));
        ::pause();
        ::_exit(0);
    }
    // Ready once it is what it stands for: ended and not reaped, or running the other program.
    for (int i = 0; i < 500; ++i) {
        if (art == Art::Zombie && State(pid_) == 'Z') return;
        if (art == Art::Other_program && Command(pid_) == "sleep") return;
        if (art == Art::Running && Command(pid_) == own) return;
        ::usleep(10000);
    }
}

Writer_process::~Writer_process() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
}

std::string Temp_file_name(const std::string& target, const std::string& number, const std::string& random) {
    return "." + target + "." + number + "." + random + std::string(files::detail::kTempFileMark);
}

}  // namespace testing_files
