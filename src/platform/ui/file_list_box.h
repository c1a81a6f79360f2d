#pragma once
// The file list: the files of a folder whose names match a pattern ("*.prj", "*.*" for every file),
// matched and sorted without regard to case; hidden files are left out. Picking an entry, or
// setting ListIndex from code to another entry, fires Click.
#include <string>

#include "platform/ui/list_control.h"

namespace ui {

class FileListBox : public ListControl {
public:
    // Starts in the current folder with the pattern "*.*" (every file).
    FileListBox(Container& parent, std::string name);

    std::string Path() const { return path_; }
    // Lists the folder (see ReadableFolder for the names taken) and fires PathChange; false, and the
    // list stays as it was, when it does not exist or cannot be read.
    bool SetPath(const std::string& path);
    // Lists the files that match and fires PatternChange.
    void SetPattern(const std::string& pattern);
    // The chosen file's name (without folder); empty when none is chosen.
    std::string FileName() const { return Text(); }
    // Reads the folder again.
    void Refresh() override;

    Event<> PathChange, PatternChange;

private:
    void Fill();
    std::string path_;
    std::string pattern_ = "*.*";
};

}  // namespace ui
