/*
 * Passes the settings' language code, and for the refrigerant refusal two loaded captions, to code
 * outside the caption loaders.
 */
#include "text_handover.h"

#include "language_texts.h"
#include "platform/runtime/dialog_language.h"
#include "settings.h"

namespace shell {

refrigerant::KM_Sprachtexte KM_Sprachtexte_jetzt() {
    return {kparam.Sprache, texte.Kaeltemittel_Cap, texte.Hinweis_Cap[61]};
}

void Dialogsprache_weitergeben() { rt::SetDialogLanguage(kparam.Sprache); }

}  // namespace shell
