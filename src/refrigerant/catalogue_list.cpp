/*
 * Builds a refrigerant's catalogue list file. Katalog_Liste goes on only when the list is missing
 * or empty. Katalog_ohne_Typ then picks the first catalogue of type 0 from "katalg.lst".
 * Indextexte reads that catalogue's 18 index records into list order through Katalog_Platz. The
 * list is written as 18 lines, each holding the data file name, an index text and a position.
 */
#include "catalogue_list.h"

#include "catalogue_files.h"
#include "catalogue_type.h"
#include "refrigerant_name.h"

#include "platform/files/file_io.h"
#include "platform/files/path_resolution.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/text_functions.h"

#include <array>

namespace refrigerant {

namespace {

constexpr int Zeilen = 18;

// The key of the first catalogue in "katalg.lst" without a type; false when the list, read to its
// end, holds none.
bool Katalog_ohne_Typ(std::string& Schluessel) {
    const int nr = files::FreeFile();
    files::Open_Input("katalg.lst", nr);
    bool gefunden = false;
    // Each entry of "katalg.lst" is two items, a name and a text, and only the name is used.
    // Katalog_Typ may write a derived type into a catalogue's data file during this search. When
    // no catalogue matches, Schluessel is left at the last key read.
    for (std::string name, text; !gefunden && files::Input(nr, name);) {
        files::Input(nr, text);
        Schluessel = Katalog_Schluessel(name);
        gefunden = Katalog_Typ(Schluessel) == 0;
    }
    files::Close(nr);
    return gefunden;
}

// The 18 index texts of a catalogue, converted from the DOS code page, in list order (slot 1 first).
std::array<std::string, Zeilen> Indextexte(const std::string& Schluessel) {
    std::array<std::string, Zeilen> platz;
    const std::string datei = Schluessel + "I.rdm";
    if (!Katalog_Datei_vorhanden(datei)) return platz;
    const int nr = files::FreeFile();
    files::Open_Random_Data(datei, nr, 0);
    for (int16_t n = 1; n <= Zeilen; ++n) {
        std::string satz;
        files::Get(nr, n, satz);
        // Record n is stored in its slot, not at n: record 1 goes to slot 6 and record 11 to slot
        // 1.
        platz[static_cast<std::size_t>(Katalog_Platz(n, 2000)) - 1] = rt::DOS_ANSI(satz);
    }
    files::Close(nr);
    return platz;
}

}  // namespace

double Katalog_Platz(int16_t n, int16_t Teilung) {
    static constexpr std::array<int, Zeilen> Slot{6, 5, 7, 8, 2, 11, 13, 15, 9, 4, 1, 10, 3, 12, 14, 16, 17, 18};
    const int slot = n >= 1 && n <= Zeilen ? Slot[static_cast<std::size_t>(n - 1)] : 1;
    const int abstand = Teilung == 2000 ? 50 : 66;
    const int position = abstand * (slot - 1) + 2;
    // The position is reversed here, so the slot comes back unchanged. For example, slot 6 at
    // pitch 50 gives position 252, and (252 + 48) / 50 = 6.
    return (position + abstand - 2) / abstand;
}

void Katalog_Liste(const std::string& name) {
    if (rt::Trim(name).empty()) return;  // no refrigerant, no list (and no hidden ".LST")
    const std::string liste = KM_gross(name) + ".LST";
    if (!files::SafeBareName(liste)) return;
    int nr = files::FreeFile();
    files::Open_Input_Data(liste, nr);
    const std::int64_t laenge = files::Lof(nr);
    files::Close(nr);
    // A list that already has content is kept as it is.
    if (laenge != 0) return;

    std::string Schluessel;
    if (!Katalog_ohne_Typ(Schluessel)) return;
    const std::array<std::string, Zeilen> platz = Indextexte(Schluessel);

    nr = files::FreeFile();
    files::Open_Output_Data(liste, nr);
    for (int16_t k = 1; k <= Zeilen; ++k)
        files::Write(nr, {Schluessel + "N.rdm", platz[static_cast<std::size_t>(k - 1)], static_cast<int16_t>(66 * (k - 1) + 2)});
    files::Close(nr);
    if (!files::LastWriteSucceeded()) files::ReportSaveFailure(files::detail::JoinFolder(files::Data_Folder(), liste));
}

}  // namespace refrigerant
