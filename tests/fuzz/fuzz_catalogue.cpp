// The catalogue scan: the catalogue list "katalg.lst", the index and data records of its catalogues and the
// refrigerant name that names the list file written.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_folder.h"
#include "platform/runtime/state_reset.h"
#include "refrigerant/catalogue_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch_folder();
    rt::ResetProgramState();
    FuzzedDataProvider input(data, size);
    const std::string name = input.ConsumeRandomLengthString(20);
    fuzz::Write_file("ZZVERDAI.rdm", input.ConsumeRandomLengthString(3000));
    fuzz::Write_file("ZZVERDAN.rdm", input.ConsumeRandomLengthString(40000));
    fuzz::Write_file("katalg.lst", input.ConsumeRemainingBytesAsString());
    refrigerant::Katalog_Liste(name);
    return 0;
}
