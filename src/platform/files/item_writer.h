#pragma once
// Writing text data files line by line: items separated by commas, the line ended by CR LF.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace files {

// One item of a written line: a text (written in double quotes) or a number (written bare).
class WriteItem {
public:
    WriteItem(const char* text) : text_(text), isText_(true) {}
    WriteItem(std::string_view text) : text_(text), isText_(true) {}
    WriteItem(const std::string& text) : text_(text), isText_(true) {}
    template <typename T>
        requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
    WriteItem(T number) : number_(static_cast<double>(number)) {}
    WriteItem(bool) = delete;  // no file of this program holds a truth value

    // The item as it stands in the file, Windows-1252 bytes.
    std::string Encoded() const;

private:
    std::string text_;
    double number_ = 0;
    bool isText_ = false;
};

// Writes one line: the items separated by commas, then CR LF; no items write an empty line.
// A text goes in double quotes; a double quote inside it would end the item early for every reader, so it
// is written as two apostrophes (''). A number is written in plain decimal form with "." as decimal point,
// without a leading blank or a zero before the point (".18", "-2.5", "1124"). Returns false, and the line
// is lost, when the number has no file open for writing.
bool Write(int nr, std::initializer_list<WriteItem> items);
// The same for a line whose items are known only at run time.
bool Write(int nr, std::span<const WriteItem> items);

}  // namespace files
