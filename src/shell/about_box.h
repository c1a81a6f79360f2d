#pragma once
// The About box: the texts of the language's about file (the language code followed by ".dat"), or a
// fixed German box when that file is missing or empty, shown in an information message box.

namespace shell {

void Info_Box_zeigen();

}  // namespace shell
