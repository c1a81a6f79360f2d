#pragma once
// A caption on a form: text with alignment, auto-size, an optional single border and a transparent or
// opaque background.
#include <string>

#include "platform/ui/control.h"

class QLabel;

namespace ui {

enum Alignment : int { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };
enum BorderStyle : int { vbBSNone = 0, vbFixedSingle = 1 };
enum BackStyle : int { vbTransparent = 0, vbOpaque = 1 };

class Label : public Control {
public:
    Label(Container& parent, std::string name, std::string caption = {});

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    int Alignment() const { return alignment_; }
    void SetAlignment(int alignment);
    void SetAutoSize(bool on);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on);
    int BorderStyle() const { return border_; }
    void SetBorderStyle(int style);
    int BackStyle() const { return backStyle_; }
    void SetBackStyle(int style);
    // An auto-sized label fits itself to the new font as it does to a new caption.
    void SetFont(const FontSpec& font) override;

private:
    QLabel* label() const;
    void Fit();
    void ApplyColors() override;

    std::string caption_;
    int alignment_ = vbLeftJustify;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    int border_ = vbBSNone;
    int backStyle_ = vbOpaque;
};

}  // namespace ui
