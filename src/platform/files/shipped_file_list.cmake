# Writes ZIEL, the list of the shipped files in DATEN (data/, without its README) with the SHA-256 digest of
# each, as C++ source. Run by the build whenever a file of data/ changes.
cmake_minimum_required(VERSION 3.25)
file(GLOB namen RELATIVE ${DATEN} ${DATEN}/*)
list(REMOVE_ITEM namen README.md)
list(SORT namen)
set(liste "")
foreach(name IN LISTS namen)
  file(SHA256 ${DATEN}/${name} summe)
  string(APPEND liste "        {\"${name}\", \"${summe}\"},\n")
endforeach()
file(CONFIGURE OUTPUT ${ZIEL} CONTENT
"// Made by the build from the files in data/: each name with the SHA-256 digest of its content.
#include \"platform/files/shipped_files.h\"

namespace files {

const std::vector<Lieferdatei>& Lieferliste() {
    static const std::vector<Lieferdatei> liste = {
@liste@    };
    return liste;
}

}  // namespace files
" @ONLY)
