#include "item_writer.h"

#include "file_table.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"

namespace files {
namespace {

// The Str form without its leading blank; a value that is not finite is written as 0.
std::string NumberText(double v) {
    std::string s = rt::Str(v);
    if (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return s;
}

}  // namespace

std::string WriteItem::Encoded() const {
    if (isText_) return '"' + rt::Utf8ToAnsi(rt::QuoteSafe(text_)) + '"';
    return NumberText(number_);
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
