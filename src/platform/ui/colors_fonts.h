#pragma once
// Forms and controls take their colours and fonts from the draw layer.
#include <QMetaType>

#include "platform/draw/colors.h"
#include "platform/draw/fonts.h"

namespace ui {

using draw::Color;
using draw::FontSpec;

// The colours the program's windows share: the grey of the dialogs, the light grey of the grids on the design
// pictures and the pale yellow of a grid's cell editor.
inline constexpr Color kDialogGrey = 0xC0C0C0;
inline constexpr Color kGridLightGrey = 0xE0E0E0;
inline constexpr Color kCellEditorYellow = 0xC0FFFF;

}  // namespace ui

Q_DECLARE_METATYPE(draw::FontSpec)
