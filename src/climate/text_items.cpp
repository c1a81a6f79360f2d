#include "climate/text_items.h"

#include "platform/files/file_io.h"

namespace climate {

std::string NextItem(int nr) {
    std::string item;
    files::Input(nr, item);
    return item;
}

void WriteLine(int nr, const std::string& text) { files::Write(nr, {text}); }

}  // namespace climate
