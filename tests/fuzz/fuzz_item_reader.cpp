// The item reader of the text data files: items as texts and as numbers, whole lines, the end of the file;
// and what the writer makes of the texts read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_folder.h"
#include "platform/files/file_io.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch_folder();
    fuzz::Write_file("items.dat", data, size);
    const int nr = files::FreeFile();

    std::vector<std::string> items;
    files::Open_Input("items.dat", nr);
    for (std::string item; files::Input(nr, item);) {
        items.push_back(item);
        files::Eof(nr);
    }
    files::Open_Input("items.dat", nr);
    for (double value = 0; files::Input(nr, value);) files::Lof(nr);
    files::Open_Input("items.dat", nr);
    for (std::string line; files::LineInput(nr, line);) {
    }

    files::Open_Output("written.dat", nr);
    for (const std::string& item : items) files::Write(nr, {item, item.size()});
    files::Close(nr);
    files::Open_Append("written.dat", nr);
    files::Write(nr, {});
    files::Close(nr);
    return 0;
}
