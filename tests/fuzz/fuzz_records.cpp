// Fixed-length records: reads and writes of any record number on a file of any content and record length.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_folder.h"
#include "platform/files/file_io.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch_folder();
    FuzzedDataProvider input(data, size);
    const int length = input.ConsumeIntegralInRange<int>(-2, 1000);
    fuzz::Write_file("cat.rdm", input.ConsumeRandomLengthString(4096));
    const int nr = files::FreeFile();
    files::Open_Random("cat.rdm", nr, length);
    while (input.remaining_bytes() > 0) {
        // Mostly the first records, now and then any number at all.
        const std::int64_t n = input.ConsumeBool() ? input.ConsumeIntegralInRange<std::int64_t>(-1, 40)
                                                   : input.ConsumeIntegral<std::int64_t>();
        if (input.ConsumeBool()) {
            std::string record;
            if (files::Get(nr, n, record)) {
                files::FieldText(record, input.ConsumeIntegralInRange<std::size_t>(0, 1200), 40);
                files::FieldNumber<double>(record, input.ConsumeIntegralInRange<std::size_t>(0, 1200));
            }
            files::Eof(nr);
        } else {
            files::Put(nr, n, input.ConsumeRandomLengthString(1200));
        }
    }
    files::Close(nr);
    return 0;
}
