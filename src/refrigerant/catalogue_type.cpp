/*
 * Finds a catalogue's type code. Katalog_Typ reads a type digit from record 51 of the data file.
 * When there is none, it derives the code from the key with Typ_aus_Schluessel and stores it, so
 * later calls read it back.
 */
#include "catalogue_type.h"

#include "catalogue_files.h"
#include "refrigerant_name.h"

#include "platform/files/file_io.h"
#include "platform/runtime/cp1252.h"

namespace refrigerant {

namespace {

constexpr int Satz_Laenge = 570;  // one record of a catalogue data file
constexpr int Typ_Satz = 51;      // the record that carries the catalogue's type
constexpr std::size_t Feld1_Breite = 40;

int16_t Typ_aus_Schluessel(const std::string& Schluessel) {
    const std::string key = KM_gross(rt::Utf8ToAnsi(Schluessel));
    // A key of two characters or fewer is compared whole, so "KA" alone still reaches the prefix
    // test. Suffixes are tested before the prefix, so "KAEX" gives 1.
    const std::string hinten = key.size() > 2 ? key.substr(key.size() - 2) : key;
    if (hinten == "EX") return 1;
    if (hinten == "KP") return 2;
    if (hinten == "VD") return 3;
    if (hinten == "KD") return 4;
    if (hinten == "MV") return 7;
    if (key.substr(0, 2) == "KA") return 5;
    return 0;
}

}  // namespace

int16_t Katalog_Typ(const std::string& Schluessel) {
    const std::string datei = Schluessel + "N.rdm";
    if (!Katalog_Datei_vorhanden(datei)) return Typ_aus_Schluessel(Schluessel);

    std::string satz(Satz_Laenge, '\0');
    int nr = files::FreeFile();
    files::Open_Random_Data(datei, nr, Satz_Laenge);
    files::Get(nr, Typ_Satz, satz);
    files::Close(nr);
    // The numeric value of one character: a digit gives itself, anything else 0.
    const char erstes = satz.empty() ? ' ' : satz[0];
    // A leading '0' or blank counts as no type, so the code is derived and written back.
    if (erstes >= '1' && erstes <= '9') return static_cast<int16_t>(erstes - '0');

    const int16_t typ = Typ_aus_Schluessel(Schluessel);
    // The record was read in full first, so only field 1 changes when it is put back.
    files::SetFieldText(satz, 0, Feld1_Breite, std::to_string(typ));
    nr = files::FreeFile();
    files::Open_Random_Data(datei, nr, Satz_Laenge);
    files::Put(nr, Typ_Satz, satz);
    files::Close(nr);
    return typ;
}

}  // namespace refrigerant
