#include "item_reader.h"

#include <string_view>

#include "file_table.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/val.h"

namespace files {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The input file of a number with something left to read, or nullptr.
detail::OpenFile* Readable(int nr) {
    detail::OpenFile* file = detail::FileOf(nr);
    if (!file || file->mode != detail::Mode::Input || file->pos >= file->data.size()) return nullptr;
    return file;
}

// Passes over one line end (CR LF, LF or a lone CR) at the read position, if one stands there.
void SkipLineEnd(detail::OpenFile& file) {
    const std::string& d = file.data;
    if (file.pos < d.size() && d[file.pos] == '\r') ++file.pos;
    if (file.pos < d.size() && d[file.pos] == '\n') ++file.pos;
}

// Moves past the next comma or line end, whichever comes first.
void SkipPastSeparator(detail::OpenFile& file) {
    const std::string& d = file.data;
    const std::size_t end = d.find_first_of(",\r\n", file.pos);
    if (end == std::string::npos) {
        file.pos = d.size();
    } else if (d[end] == ',') {
        file.pos = end + 1;
    } else {
        file.pos = end;
        SkipLineEnd(file);
    }
}

// Where the quoted item that starts before `from` ends: at its closing quote, or with its line when the
// line ends first. It goes on over the line end only when the next line's first double quote is followed
// by a comma, a line end or the end of the file: the form of a written text with a line break in it.
// Returns the end of the item's text; `closed` tells whether a closing quote stands there.
std::size_t QuotedItemEnd(const std::string& d, std::size_t from, bool& closed) {
    const std::size_t stop = d.find_first_of("\"\r\n", from);
    closed = stop != std::string::npos && d[stop] == '"';
    if (stop == std::string::npos || closed) return std::min(stop, d.size());
    std::size_t next = stop;
    if (d[next] == '\r') ++next;
    if (next < d.size() && d[next] == '\n') ++next;
    const std::size_t quote = d.find_first_of("\"\r\n", next);
    const bool closingQuote = quote != std::string::npos && d[quote] == '"' &&
                              (quote + 1 == d.size() || d[quote + 1] == ',' || d[quote + 1] == '\r' || d[quote + 1] == '\n');
    closed = closingQuote;
    return closingQuote ? quote : stop;
}

// The raw bytes of the next item; false at the end of the file.
bool NextItem(int nr, std::string& raw) {
    detail::OpenFile* file = Readable(nr);
    if (!file) return false;
    const std::string& d = file->data;
    while (file->pos < d.size() && IsBlank(d[file->pos])) ++file->pos;
    if (file->pos >= d.size()) return false;

    if (d[file->pos] == '"') {
        const std::size_t start = file->pos + 1;
        bool closed = false;
        const std::size_t end = QuotedItemEnd(d, start, closed);
        raw = d.substr(start, end - start);
        file->pos = closed ? end + 1 : end;
        SkipPastSeparator(*file);
        return true;
    }
    const std::size_t end = std::min(d.find_first_of(",\r\n", file->pos), d.size());
    raw = d.substr(file->pos, end - file->pos);
    file->pos = end;
    SkipPastSeparator(*file);
    return true;
}

}  // namespace

bool Input(int nr, std::string& item) {
    std::string raw;
    if (!NextItem(nr, raw)) return false;
    item = rt::AnsiToUtf8(raw);
    return true;
}

bool Input(int nr, double& value) {
    std::string raw;
    if (!NextItem(nr, raw)) return false;
    value = rt::Val(raw);
    return true;
}

bool LineInput(int nr, std::string& line) {
    detail::OpenFile* file = Readable(nr);
    if (!file) return false;
    const std::string& d = file->data;
    const std::size_t end = std::min(d.find_first_of("\r\n", file->pos), d.size());
    line = rt::AnsiToUtf8(std::string_view(d).substr(file->pos, end - file->pos));
    file->pos = end;
    SkipLineEnd(*file);
    return true;
}

}  // namespace files
