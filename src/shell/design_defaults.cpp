#include "design_defaults.h"

#include <string_view>

#include "platform/files/file_io.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"

namespace shell {

using rt::Trim;

namespace {

constexpr const char* kEnergk_Datei = "energk.dat";
constexpr std::size_t kArmstd_Satzlaenge = 128;
constexpr std::size_t kArmstd_Feldbreite = 5;

// Length of a file opened for reading by its bare name; 0 when it cannot be opened.
std::int64_t Laenge(const char* datei) {
    const int nr = files::FreeFile();
    files::Open_Input(datei, nr);
    const std::int64_t laenge = files::Lof(nr);
    files::Close(nr);
    return laenge;
}

// The first items of a file as texts; an item the file does not hold stays "".
template <std::size_t N>
std::array<std::string, N> Items_lesen(const char* datei) {
    std::array<std::string, N> items;
    const int nr = files::FreeFile();
    files::Open_Input(datei, nr);
    for (std::string& item : items) files::Input(nr, item);
    files::Close(nr);
    return items;
}

// Writes quoted texts, one a line.
template <std::size_t N>
void Zeilen_schreiben(const char* datei, const std::array<std::string, N>& items) {
    const int nr = files::FreeFile();
    files::Open_Output(datei, nr);
    for (const std::string& item : items) files::Write(nr, {item});
    files::Close(nr);
}

// The standards file's values for "SubAct.dat": each field the file holds, read with Val_Komma; the shipped
// design value for a field beyond its end. A missing standards file is not created.
std::array<double, 11> Armstd_Werte() {
    std::array<double, 11> werte = SubAct_Auslegung;
    if (files::Datei_Laenge(files::Data_Folder() + "/" + Armstd_Datei) < 0) return werte;
    const int nr = files::FreeFile();
    files::Open_Random(Armstd_Datei, nr, 0);
    const std::int64_t laenge = files::Lof(nr);
    auto feld = [&](int satz, int feldNr, std::size_t zeile) {
        const std::size_t anfang = (satz - 1) * kArmstd_Satzlaenge + (feldNr - 1) * kArmstd_Feldbreite;
        std::string record;
        if (laenge < static_cast<std::int64_t>(anfang + kArmstd_Feldbreite) || !files::Get(nr, satz, record)) return;
        std::string text = rt::AnsiToUtf8(files::FieldText(record, (feldNr - 1) * kArmstd_Feldbreite, kArmstd_Feldbreite));
        werte[zeile] = rt::Val_Komma(text);
    };
    for (int i = 0; i < 4; ++i) feld(23 + i, 1, i);
    for (int i = 0; i < 3; ++i) {
        feld(32 + i, 1, 4 + i);
        feld(32 + i, 2, 8 + i);
    }
    feld(35, 1, 7);
    files::Close(nr);
    return werte;
}

void SubAct_bauen() {
    SubAct_Texte zeilen;
    const std::array<double, 11> werte = Armstd_Werte();
    for (std::size_t i = 0; i < zeilen.size(); ++i) zeilen[i] = rt::Str(werte[i]);
    Zeilen_schreiben(SubAct_Datei, zeilen);
}

// The first four items of the energy data file, each as its Str text; "" for an item it does not hold.
void EnerAct_bauen() {
    std::array<std::string, 4> items;
    const int nr = files::FreeFile();
    files::Open_Input(kEnergk_Datei, nr);
    for (std::string& item : items) {
        std::string text;
        if (files::Input(nr, text)) item = rt::Str(rt::Val_Komma(text));
    }
    files::Close(nr);
    const int aus = files::FreeFile();
    files::Open_Output(EnerAct_Datei, aus);
    files::Write(aus, {items[0], items[1], items[2], items[3]});
    files::Close(aus);
}

}  // namespace

void Vorgabedatei_bauen(std::int16_t mode) {
    if (mode == 1) SubAct_bauen();
    if (mode == 2) EnerAct_bauen();
}

void SubAct_pruef() {
    if (Laenge(SubAct_Datei) == 0) Vorgabedatei_bauen(1);
}

void EnerAct_pruef() {
    if (Laenge(EnerAct_Datei) == 0) Vorgabedatei_bauen(2);
}

SubAct_Texte SubAct_lesen() {
    SubAct_pruef();
    return Items_lesen<11>(SubAct_Datei);
}

void SubAct_schreib(const SubAct_Texte& items) { Zeilen_schreiben(SubAct_Datei, items); }

TalvOpt_Texte TalvOpt_lesen() { return TalvOpt_mit_Vorgaben(Items_lesen<4>(TalvOpt_Datei)); }

TalvOpt_Texte TalvOpt_mit_Vorgaben(TalvOpt_Texte items) {
    static constexpr const char* kDefaults[] = {"7", "3", "1", "1"};
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i] = Trim(items[i]);
        if (items[i].empty()) items[i] = kDefaults[i];
    }
    return items;
}

std::array<double, 4> TalvOpt_Werte() {
    TalvOpt_Texte items = TalvOpt_lesen();
    std::array<double, 4> werte{};
    for (std::size_t i = 0; i < items.size(); ++i) werte[i] = rt::Val_Komma(items[i]);
    return werte;
}

void TalvOpt_schreib(const TalvOpt_Texte& items) { Zeilen_schreiben(TalvOpt_Datei, items); }

Auslegungsvorgaben Auslegungsvorgaben_lesen() {
    Auslegungsvorgaben v;
    v.SubAct_Text = SubAct_lesen();
    for (std::size_t i = 0; i < v.SubAct.size(); ++i) v.SubAct[i] = rt::NumberOf(v.SubAct_Text[i]);
    v.TalvOpt_Text = TalvOpt_lesen();
    for (std::size_t i = 0; i < v.TalvOpt.size(); ++i) v.TalvOpt[i] = rt::NumberOf(v.TalvOpt_Text[i]);
    return v;
}

EnerAct_Texte EnerAct_lesen() {
    EnerAct_Texte items = Items_lesen<5>(EnerAct_Datei);
    if (Trim(items[4]).empty()) items[4] = ".6";
    return items;
}

void EnerAct_schreib(const EnerAct_Texte& items) {
    const int nr = files::FreeFile();
    files::Open_Output(EnerAct_Datei, nr);
    files::Write(nr, {items[0], items[1], items[2], items[3], items[4]});
    files::Close(nr);
}

}  // namespace shell
