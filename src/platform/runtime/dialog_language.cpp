#include "dialog_language.h"

#include <utility>

#include "text_functions.h"

namespace rt {

namespace {
DialogLanguageHandler& handlerSlot() {
    static DialogLanguageHandler handler;
    return handler;
}

bool& germanSlot() {
    static bool german = true;
    return german;
}
}  // namespace

DialogLanguageHandler SetDialogLanguageHandler(DialogLanguageHandler handler) {
    return std::exchange(handlerSlot(), std::move(handler));
}

void SetDialogLanguage(const std::string& code) {
    germanSlot() = Upper(Trim(code)) == "GER";
    if (const DialogLanguageHandler& handler = handlerSlot()) handler(code);
}

std::string InDialogLanguage(const std::string& german, const std::string& english) {
    return germanSlot() ? german : english;
}

}  // namespace rt
