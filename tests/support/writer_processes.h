#pragma once
// Processes whose numbers the program's temporary files carry, for tests of which of those files are left behind:
// one that has ended, one that has ended but whose parent has not been told yet (a zombie), one of this very program
// that still runs, and one of another program that took a number (as a later process takes the number of one that
// ended).
#include <sys/types.h>

#include <string>

namespace testing_files {

// The number of a process that has ended and been reaped.
std::string Ended_process();

class Writer_process {
public:
    enum class Art { Running, Zombie, Other_program };
    explicit Writer_process(Art art);
    ~Writer_process();  // ends and reaps it
    Writer_process(const Writer_process&) = delete;
    Writer_process& operator=(const Writer_process&) = delete;

    std::string Number() const { return std::to_string(pid_); }

private:
    pid_t pid_ = -1;
};

// The name the program gives a temporary file of the target written by process `number`, with the random part given.
std::string Temp_file_name(const std::string& target, const std::string& number, const std::string& random = "a1B2c3");

}  // namespace testing_files
