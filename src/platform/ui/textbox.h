#pragma once
// A text field, single-line or multi-line with scroll bars. Change fires when the text really changes,
// by typing or by code; setting the text it already holds fires nothing.
#include <string>

#include "platform/ui/control.h"
#include "platform/ui/label.h"

class QLineEdit;
class QPlainTextEdit;

namespace ui {

enum ScrollBars : int { vbSBNone = 0, vbHorizontal = 1, vbVertical = 2, vbBoth = 3 };

class TextBox : public Control {
public:
    struct Style {
        bool multiLine = false;
        int scrollBars = vbSBNone;
    };
    TextBox(Container& parent, std::string name);
    TextBox(Container& parent, std::string name, Style style);

    std::string Text() const;
    void SetText(const std::string& text);
    // True while the text shown is one the user typed or pasted since the program last set a text or took the
    // typed one (TypedTaken).
    bool Typed() const { return typed_; }
    void TypedTaken();
    // The text the box held when the program last set it or took what was typed: the text the user's typing since
    // has not replaced yet.
    const std::string& TextTaken() const { return taken_; }
    // When the user last typed into the box, in the order of all typing (NextTypingOrder).
    unsigned long long TypedOrder() const { return typedOrder_; }
    int Alignment() const { return alignment_; }
    void SetAlignment(int alignment);
    void SetLocked(bool locked);

    // Selection, counted in characters from 0.
    int SelStart() const;
    void SetSelStart(int start);
    void SetSelLength(int length);
    std::string SelText() const;

    Event<> Change;

private:
    QString Current() const;
    void Select(int start, int length);

    QLineEdit* line_ = nullptr;
    QPlainTextEdit* multi_ = nullptr;
    int alignment_ = vbLeftJustify;
    bool settingByCode_ = false;
    bool typed_ = false;
    unsigned long long typedOrder_ = 0;
    std::string taken_;
};

}  // namespace ui
