#include "about_box.h"

#include <array>
#include <string>

#include "platform/files/file_io.h"
#include "platform/runtime/msgbox.h"
#include "program_state.h"
#include "settings.h"

namespace shell {

namespace {

constexpr const char* kHersteller_Zeile = "Wendrasol-Team, 2023 - 2026, Musterstadt";
constexpr const char* kWebadresse = "https://wendrasol.example";

}  // namespace

void Info_Box_zeigen() {
    const std::string datei = kparam.Sprache + ".dat";
    const std::string& crlf = prog.CrLf;
    const int nr = files::FreeFile();
    files::Open_Input_Data(datei, nr);
    if (files::Lof(nr) > 0) {
        std::array<std::string, 7> item;  // items 1 to 6
        for (int n = 1; n <= 6; ++n) files::Input(nr, item[n]);
        files::Close(nr);
        const std::string text = rt::Prog_Titel + crlf + crlf + item[2] + crlf + crlf + kHersteller_Zeile + crlf +
                                 crlf + item[3] + crlf + item[4] + crlf + item[5] + crlf + item[6] + crlf + crlf +
                                 kWebadresse + crlf;
        rt::MsgBox(text, rt::vbOKOnly + rt::vbInformation, item[1]);
        return;
    }
    files::Close(nr);
    const std::string text = "Programm Simulation Energieverbrauch" + crlf + "Konzept + Ausführung: " + crlf +
                             "Wendrasol-Team" + crlf + "Software für Kälte- und Klimatechnik" + crlf +
                             "Musterstraße 1, 00000 Musterstadt" + crlf + "Tel. 00000 000000, Fax 00000 000001" +
                             crlf + crlf +
                             "Das Programm ist Teil eines Planungssystems für Kälte- und Klimaanlagen." + crlf +
                             crlf + "Mehr unter " + kWebadresse + crlf;
    rt::MsgBox(text, rt::vbOKOnly + rt::vbInformation,
               "The things, that you ever want to know about " + rt::Prog_Titel + "...");
}

}  // namespace shell
