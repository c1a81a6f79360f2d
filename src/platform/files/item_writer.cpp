/*
 * Builds each line in memory: every item's encoded form, joined by commas and ended by CR LF. The
 * whole line then goes to the open file's output in one append, and its byte count is added to the
 * file's running written total.
 */
#include "item_writer.h"

#include "file_table.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"

namespace files {

std::string WriteItem::Encoded() const {
    if (isText_) return '"' + rt::Utf8ToAnsi(rt::QuoteSafe(text_)) + '"';
    return rt::StrTrimmed(number_);
}

bool Write(int nr, std::initializer_list<WriteItem> items) {
    return Write(nr, std::span<const WriteItem>(items.begin(), items.size()));
}

bool Write(int nr, std::span<const WriteItem> items) {
    detail::OpenFile* file = detail::FileOf(nr);
    if (!file || !file->out) return false;
    std::string line;
    for (const WriteItem& item : items) {
        if (!line.empty()) line += ',';
        line += item.Encoded();
    }
    line += "\r\n";
    file->out->Append(line);
    file->written += static_cast<std::int64_t>(line.size());
    return true;
}

}  // namespace files
