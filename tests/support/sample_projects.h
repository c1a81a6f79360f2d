#pragma once
// The German sample projects that the data folder ships, by their file names.
#include <string>

namespace testing_samples {

inline const std::string kPropan = "Beispiel Propan Gewerbekaelte.prj";
inline const std::string kAmmoniak = "Beispiel Ammoniak Sole Prozesskaelte.prj";
inline const std::string kCO2 = "Beispiel CO2 transkritisch Parallelverdichtung.prj";

}  // namespace testing_samples
