#pragma once
// The state of the in-place cell editor, one for the whole program: every window with an editable grid
// is modal, so only one editor works at a time.
#include <cstdint>
#include <string>

namespace ui {

struct SpreadEdit_Zustand_T {
    // 1 while the editor is being placed on a cell and loaded with its text: its Change writes nothing back.
    std::int16_t SpreadEdit_Lock = 0;
    // The editor's text when it was last placed or last received the focus; Esc writes it back.
    std::string SpreadEdit_Alt;
    // 1 after the user spread the selection over several cells, so the following Click opens no editor.
    std::int16_t SpreadSel_Flag = 0;
};

extern SpreadEdit_Zustand_T SpreadEdit_Zustand;

}  // namespace ui
