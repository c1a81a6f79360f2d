#include "dialog_language.h"

#include <utility>

namespace rt {

namespace {
DialogLanguageHandler& handlerSlot() {
    static DialogLanguageHandler handler;
    return handler;
}
}  // namespace

DialogLanguageHandler SetDialogLanguageHandler(DialogLanguageHandler handler) {
    return std::exchange(handlerSlot(), std::move(handler));
}

void SetDialogLanguage(const std::string& code) {
    if (const DialogLanguageHandler& handler = handlerSlot()) handler(code);
}

}  // namespace rt
