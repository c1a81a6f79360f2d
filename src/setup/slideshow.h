#pragma once
// The pictures of the folder page: the slideshow's random choice among the setup folder's .bmp files
// and the side picture with its fallback.
#include <functional>
#include <string>

#include "install_display.h"

namespace setup {

// A random number r with 0 <= r < 1, from a generator seeded by the clock.
double Zufallszahl();

// One slideshow step: draws up to ten times a name among the setup folder's .bmp files sorted by name
// (index: the integer part of (count - 1) x r, so the last name is never drawn unless it is the only
// one), letting events through at each draw. Returns the path of the first file longer than 40000
// and shorter than 70000 bytes; "" when a file of exactly 40000 or 70000 bytes comes up or ten draws
// find none.
std::string Bild_waehlen(const std::string& Setup_Ordner, const std::function<double()>& zufall,
                         Installations_Anzeige& anzeige);

// The path of a side picture of the setup folder: "backg01.bmp" in place of a missing or empty file.
std::string Seitenbild_Pfad(const std::string& Setup_Ordner, const std::string& name);

}  // namespace setup
