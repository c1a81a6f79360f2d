#include "permitted.h"

#include "fluid.h"

#include "platform/files/file_io.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/text_functions.h"


namespace refrigerant {

namespace {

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
    // A name with a blank before it names none.
    const bool erlaubt = rt::LTrim(name) == name && Fluid_von(name)->Fakten.erlaubt;
    const int16_t antwort = erlaubt ? 0 : 1;
    const std::string text = Meldungstext(texte.Sprache);
    if (antwort == 1)
        rt::MsgBox(texte.Kaeltemittel_Cap + " " + texte.Hinweis_Cap_61 + "\r\n\r\n" + text,
                   rt::vbOKOnly + rt::vbQuestion);
    return antwort;
}

}  // namespace refrigerant
