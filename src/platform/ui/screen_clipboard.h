#pragma once
// The screen (size in twips, twips per pixel, the mouse pointer over every window) and the clipboard's
// text.
#include <string>

namespace ui {

struct Screen {
    static double Width();   // twips
    static double Height();  // twips
    // The work area: the screen less its task bars and panels, in twips.
    static double WorkLeft();
    static double WorkTop();
    static double WorkWidth();
    static double WorkHeight();
    static int TwipsPerPixelX();
    static int TwipsPerPixelY();
    // 11 (hourglass) over every window of the program, 0 back to normal.
    static void SetMousePointer(int shape);
};

struct Clipboard {
    static std::string GetText();
    static void SetText(const std::string& text);
    static void Clear();
};

}  // namespace ui
