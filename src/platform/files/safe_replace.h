#pragma once
// Writing a file so that it is never left half-written: the bytes go to a temporary file beside the
// target, which replaces the target only once everything has reached the disk. Temporary files of the
// same target that a process of the program left behind when it was ended while writing are removed on the way, and a
// write beyond the process's file-size limit fails (its signal is ignored) instead of ending the program.
#include <string>
#include <string_view>

namespace files::detail {

class TempFile {
public:
    // Creates the temporary file in the target's folder. Fails (IsOpen() false) when the folder is missing
    // or cannot take a new file.
    explicit TempFile(const std::string& target);
    ~TempFile();  // removes the temporary file unless it has replaced the target
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // Appends bytes; a failed write is remembered and makes Commit fail.
    void Append(std::string_view bytes);
    // Puts the written bytes in the target's place (keeping the target's permissions, or the usual ones
    // for a new file). Returns false and leaves the target whole when anything failed or the target has
    // become write-protected meanwhile.
    bool Commit();
    // The system's error number of the first step that failed; 0 while none has.
    int Error() const { return error_; }

private:
    void Fail(int error);

    std::string target_;
    std::string tempPath_;
    int fd_ = -1;
    bool failed_ = false;
    int error_ = 0;
};

// The ending that marks the program's temporary files: no file of a user carries it, so that only the program's own
// are ever taken for temporary files.
inline constexpr std::string_view kTempFileMark = ".wendrasol-tmp";

// Creates a temporary file of this process beside the target, after removing those of the target that were left
// behind (RemoveStaleTemporaries): "." & the target's name & "." & the process number & "." & six random characters &
// the mark. Returns its descriptor (closed on exec) and its path, or -1 with errno set.
int CreateTempFile(const std::string& target, std::string& path);

// Removes the temporary files that a process left in the folder when it was killed while writing: of the target
// `fileName`, or with an empty name of every target. Only names with the mark are the program's; every other file
// stays, hidden names of the same look without it too. A file is left when the process named in it no longer writes:
// it has ended (a zombie too), its number now names a process of another program, or it names this process's own
// number and this process is not writing it (a program started again in a process namespace of its own, where each
// start takes the same number).
void RemoveStaleTemporaries(const std::string& folder, const std::string& fileName = "");

// Replaces the target with the given content through a temporary file; `error` takes the system's error number
// of a failure.
bool ReplaceFile(const std::string& target, std::string_view content, int& error);

}  // namespace files::detail
