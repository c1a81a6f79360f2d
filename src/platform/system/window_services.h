#pragma once
// Small window services: a blocking wait and fitting a control into its frame.
namespace ui { class Control; }

namespace sys {

// Blocks for the given milliseconds without handling any window event (windows neither repaint nor
// react meanwhile). Zero or less returns at once.
void Warte_ms(long milliseconds);

// Places the inner control 12 twips inside the frame, 37 twips narrower and 30 twips lower than it.
void Rahmen_Anpass(const ui::Control& frame, ui::Control& inner);

}  // namespace sys
