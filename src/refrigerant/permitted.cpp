#include "permitted.h"

#include "refrigerant_name.h"

#include "platform/files/file_io.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/text_functions.h"

#include <array>
#include <string_view>

namespace refrigerant {

namespace {

constexpr std::array<std::string_view, 17> Erlaubt{
    "R170", "ETHAN", "PROPAN", "PROPYLEN", "R600A", "R290", "R290_600", "R1270", "R717",
    "R723", "R1150", "ETHYLEN", "R50", "METHAN", "AMMONIAK", "R744", "CO2"};

// Entries 5 to 7 of the language's message file, each followed by a carriage return, the last by two.
std::string Meldungstext(const std::string& Sprache) {
    std::string eintrag[9];
    const int nr = files::FreeFile();
    files::Open_Input_Data(Sprache + ".dat", nr);
    for (std::string& e : eintrag) files::Input(nr, e);
    files::Close(nr);
    return eintrag[4] + "\r" + eintrag[5] + "\r" + eintrag[6] + "\r\r";
}

}  // namespace

int16_t KM_erlaubt(const std::string& name, const KM_Sprachtexte& texte) {
    const std::string key = rt::RTrim(KM_gross(name));
    int16_t antwort = 1;
    for (std::string_view erlaubt : Erlaubt)
        if (key == erlaubt) antwort = 0;
    const std::string text = Meldungstext(texte.Sprache);
    if (antwort == 1)
        rt::MsgBox(texte.Kaeltemittel_Cap + " " + texte.Hinweis_Cap_61 + "\r\n\r\n" + text,
                   rt::vbOKOnly + rt::vbQuestion);
    return antwort;
}

}  // namespace refrigerant
