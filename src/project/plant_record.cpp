/*
 * Reads record items by number and moves a record to and from a file opened under a number, one
 * item per call. Reading stops at kSatz_Items or at the file's end.
 */
#include "plant_record.h"

#include "platform/files/item_reader.h"
#include "platform/files/item_writer.h"

namespace project {

std::string Item(const Anlagen_Daten& satz, int n) { return Item_gelesen(satz, n) ? satz[n - 1] : std::string(); }

bool Item_gelesen(const Anlagen_Daten& satz, int n) { return n >= 1 && n <= static_cast<int>(satz.size()); }

bool Satz_schreiben(int nr, const Anlagen_Daten& satz) {
    bool ok = true;
    // The write comes before && ok, so the remaining items are still written after a failure.
    for (const std::string& item : satz) ok = files::Write(nr, {item}) && ok;
    return ok;
}

Anlagen_Daten Satz_lesen(int nr) {
    Anlagen_Daten satz;
    std::string item;
    while (static_cast<int>(satz.size()) < kSatz_Items && files::Input(nr, item)) satz.push_back(item);
    return satz;
}

}  // namespace project
