/*
 * Builds the fixture result file as text lines: each month line, then its 24 hour lines, every
 * item quoted and comma-separated, with numbers optionally using "," as the decimal mark. The line
 * list is cut to the requested count, then written converted to Windows-1252 with CR LF after each
 * line.
 */
#include "result_file_fixture.h"

#include <fstream>

#include "platform/runtime/cp1252.h"
#include "platform/runtime/str.h"

namespace results {

namespace {

std::string Zahl(double x, bool komma) {
    std::string text = rt::Str(x);
    if (komma)
        for (char& c : text)
            if (c == '.') c = ',';
    return text;
}

// Only the first item goes without a leading comma, so a line reads "a","b","c".
std::string Zeile(const std::vector<std::string>& items) {
    std::string zeile;
    for (const std::string& item : items) zeile += (zeile.empty() ? "\"" : ",\"") + item + "\"";
    return zeile;
}

}  // namespace

std::vector<std::string> Fixture_Zeilen(const Fixture_Optionen& o) {
    std::vector<std::string> zeilen;
    for (int m = 1; m <= 12; ++m) {
        zeilen.push_back(Zeile({kFixtureMonate[m - 1], Zahl(m + .5, o.monat_komma), Zahl(m - 3, o.monat_komma),
                                Zahl(50 + m, o.monat_komma), Zahl(40 + m, o.monat_komma)}));
        for (int h = 1; h <= 24; ++h) {
            // February and hours 1 to 6 run without load; hour 12 of March gets 60.
            const double last = m == 2 || h <= 6 ? 0 : h <= 18 ? 60 : 30;
            const double eer = h <= 6 ? 9 : h <= 18 ? 3 : 4.2;
            const double energie = last > 0 ? 100 : 7;
            std::vector<std::string> items = {rt::Str(h) + "h"};
            for (double x : {h / 2.0, 20.0 + h + m, eer, h / 4.0, energie, last, .1, .2, .3, 2 * last, double(h), 2.0,
                             1.5, 80.0, 90.5})
                items.push_back(Zahl(x, o.stunden_komma));
            zeilen.push_back(Zeile(items));
        }
    }
    // Cutting here makes a short file; 61 keeps January's and February's 25 lines, March's month
    // line and its first 10 hours.
    zeilen.resize(static_cast<std::size_t>(o.zeilen));
    return zeilen;
}

void Fixture_schreiben(const std::string& folder, const Fixture_Optionen& optionen) {
    // Binary mode keeps "\r\n" exactly as written.
    std::ofstream out(folder + "/ERG_TEMP.DAT", std::ios::binary);
    for (const std::string& zeile : Fixture_Zeilen(optionen)) out << rt::Utf8ToAnsi(zeile) << "\r\n";
}

}  // namespace results
