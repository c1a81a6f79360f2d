// The number and text helpers on any text, and two promises they make: a text converted from the files'
// code page and back is the same bytes, and the text Str writes for a number reads back as that number.
#include <fuzzer/FuzzedDataProvider.h>

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/runtime/cp1252.h"
#include "platform/runtime/format.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "platform/runtime/val.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const double number = input.ConsumeFloatingPoint<double>();
    const char* pattern = input.PickValueInArray({"##.##", "###.#", "####.#", "#.###", "##.#####"});
    const std::string bytes = input.ConsumeRemainingBytesAsString();

    const std::string text = rt::AnsiToUtf8(bytes);
    if (rt::Utf8ToAnsi(text) != bytes) std::abort();
    rt::Utf8ToAnsi(bytes);
    rt::Val(bytes);
    rt::ValOverflows(bytes);
    rt::AsNumber(bytes);
    std::string komma = text;
    rt::Val_Komma(komma);
    for (const int mode : {0, 1, 2}) rt::Komma_tausch(text, mode);
    for (const int mode : {0, 1}) {
        std::string sauber = text;
        rt::Text_sauber(mode, sauber);
    }
    rt::QuoteSafe(text);
    rt::DOS_ANSI(bytes);
    rt::Trim(text);
    rt::Upper(text);
    rt::Zeichenzahl(text);
    rt::Format(number, pattern);
    rt::Format(number, pattern, ",");

    const std::string written = rt::Str(number);
    if (rt::ValOverflows(written)) std::abort();
    if (std::isfinite(number) && std::fabs(number) >= DBL_MIN) {
        const double back = rt::Val(written);
        if (std::fabs(back - number) > 1e-14 * std::fabs(number)) std::abort();
    }
    rt::CStr(number, ",");
    return 0;
}
