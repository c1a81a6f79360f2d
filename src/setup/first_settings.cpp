#include "first_settings.h"

#include <sys/stat.h>

#include <array>

#include "file_replace.h"
#include "install_copy.h"
#include "platform/files/file_io.h"
#include "platform/files/item_writer.h"
#include "platform/runtime/val.h"

namespace setup {
namespace {

constexpr const char* kDatei = "kparam.dat";

struct Posten {
    bool Zahl;             // written bare as a number; otherwise a quoted text
    const char* Fehlend;   // the value of an item the setup file lacks
};

// Items 1 to 24: the integers 8, 12, 14, 15, 20, 22 and the number 16 are bare; 17 and 24 are number
// texts with their leading blank.
constexpr std::array<Posten, 24> kPosten = {{
    {false, ""}, {false, ""}, {false, ""}, {false, ""}, {false, ""}, {false, ""}, {false, ""}, {true, "0"},
    {false, ""}, {false, ""}, {false, ""}, {true, "0"}, {false, ""}, {true, "0"}, {true, "0"}, {true, "35"},
    {false, " 2.5"}, {false, ""}, {false, ""}, {true, "0"}, {false, ""}, {true, "0"}, {false, ""}, {false, " 1"},
}};

}  // namespace

void Erste_Einstellungen(Installation& lauf, Installations_Anzeige& anzeige) {
    const std::string ziel = Pfad_in(lauf.Daten_Ordner, kDatei);
    struct stat st {};
    if (::lstat(ziel.c_str(), &st) == 0) return;
    const int nr = files::FreeFile();
    files::Open_Input(Pfad_in(lauf.Setup_Ordner, kDatei), nr);
    if (!files::IsOpen(nr)) return;

    std::string zeile;
    for (std::size_t i = 0; i < kPosten.size(); ++i) {
        std::string wert = kPosten[i].Fehlend;
        files::Input(nr, wert);
        if (i == 1) wert = lauf.Daten_Ordner;
        const files::WriteItem posten = kPosten[i].Zahl ? files::WriteItem(rt::Val(wert)) : files::WriteItem(wert);
        zeile += (i ? "," : "") + posten.Encoded();
    }
    files::Close(nr);
    int fehler = 0;
    if (!Datei_schreiben(ziel, zeile + "\r\n", 0644, &fehler, lauf.Systemweit))
        Fehlschlag(lauf, anzeige, {Fehlschritt::Art::Nicht_geschrieben, ziel, fehler});
}

}  // namespace setup
