#pragma once
// Key codes and shift states as the key events hand them on.
class QKeyEvent;

namespace ui {

// Shift state bits of key and mouse events.
enum ShiftState : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
// Mouse buttons.
enum MouseButton : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

// The key code (vbKeyXxx numbering: 13 Enter, 37..40 arrows, 65..90 letters, 112.. F1..) of a toolkit key;
// 0 for a key without one.
int KeyCodeFromQt(int qtKey);
// The toolkit key of a key code; 0 when there is none.
int QtKeyFromKeyCode(int keyCode);

// Shift state bits of the toolkit's modifier flags.
int ShiftFromQt(int qtModifiers);
// The toolkit's modifier flags of shift state bits.
int QtModifiersFromShift(int shift);

// Character codes of KeyPress for the keys the forms react to.
inline constexpr int vbKeyReturn = 13, vbKeyEscape = 27;

// The character code a typed key gives to KeyPress (Windows-1252; 13 Enter, 27 Esc, 8 Backspace,
// 1..26 Ctrl+letter); -1 when the key types no character.
int CharCodeOf(const QKeyEvent& event);

}  // namespace ui
