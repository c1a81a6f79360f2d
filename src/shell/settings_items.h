#pragma once
// The items of the settings file, read one after the other, each checked against its kind and range.
// A missing item (the file has ended) leaves its field as it was; an item that fails its check leaves its
// field too, so the field keeps its default, and marks the read as failed.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

namespace shell {

class Einstellungs_Items {
public:
    explicit Einstellungs_Items(int nr) : nr_(nr) {}

    // Whether an item failed its check.
    bool Fehler() const { return fehler_; }

    // The next item as read; nothing when the file has ended.
    std::optional<std::string> Naechstes();

    // A text item: any text.
    void Text(std::string& feld);
    // A whole number of 16 bits, and one of `erlaubt` when that is not empty.
    void Ganzzahl(std::int16_t& feld, std::initializer_list<int> erlaubt = {});
    // A number with "." as decimal point.
    void Zahl(double& feld);
    // A text that holds a whole number, 1 when the text is blank, missing or fails its check; `erlaubt` as
    // above.
    void Ganzzahl_Text(std::int16_t& feld, std::initializer_list<int> erlaubt = {});
    // A text that holds a number written with "," or "." (read with Val_Komma); nothing when the text is
    // blank or missing. `text` receives the text without the blanks around it.
    std::optional<double> Zahl_Text(std::string* text = nullptr);
    // A text that is one of `erlaubt` once blanks around it are removed, or blank; "" for a blank or
    // missing text.
    std::string Auswahl(std::initializer_list<const char*> erlaubt);

private:
    void Ganzzahl_aus(const std::string& text, std::int16_t& feld, std::initializer_list<int> erlaubt);

    int nr_;
    bool fehler_ = false;
};

}  // namespace shell
