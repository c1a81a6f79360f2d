#include "textbox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

namespace ui {

namespace {
QWidget* MakeEditor(TextBox::Style style) {
    if (!style.multiLine) {
        auto* line = new QLineEdit;
        line->setFrame(true);
        return line;
    }
    auto* multi = new QPlainTextEdit;
    multi->setLineWrapMode(style.scrollBars & vbHorizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    multi->setVerticalScrollBarPolicy(style.scrollBars & vbVertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    multi->setHorizontalScrollBarPolicy(style.scrollBars & vbHorizontal ? Qt::ScrollBarAlwaysOn
                                                                        : Qt::ScrollBarAlwaysOff);
    return multi;
}
}  // namespace

TextBox::TextBox(Container& parent, std::string name) : TextBox(parent, std::move(name), Style{}) {}

TextBox::TextBox(Container& parent, std::string name, Style style)
    : Control(parent, std::move(name), MakeEditor(style), draw::vbWindowBackground, draw::vbWindowText) {
    if (style.multiLine) {
        multi_ = static_cast<QPlainTextEdit*>(Widget());
        QObject::connect(multi_, &QPlainTextEdit::textChanged, Context(), [this] {
            if (settingByCode_) return;
            typed_ = true;
            typedOrder_ = NextTypingOrder();
            Raise(Change);
        });
    } else {
        line_ = static_cast<QLineEdit*>(Widget());
        QObject::connect(line_, &QLineEdit::textEdited, Context(), [this] {
            typed_ = true;
            typedOrder_ = NextTypingOrder();
            Raise(Change);
        });
    }
}

QString TextBox::Current() const { return line_ ? line_->text() : multi_->toPlainText(); }

std::string TextBox::Text() const {
    // Lines of a multi-line text end with CR LF, as the forms' texts do.
    QString text = Current();
    if (multi_) text.replace('\n', QStringLiteral("\r\n"));
    return text.toStdString();
}

void TextBox::SetText(const std::string& text) {
    QString value = QString::fromStdString(text);
    if (multi_) value.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    typed_ = false;
    taken_ = text;
    if (value == Current()) return;
    settingByCode_ = true;
    if (line_) {
        line_->setText(value);
        // A text set by the program is shown from its start, as the insertion point stands there.
        line_->setCursorPosition(0);
    } else {
        multi_->setPlainText(value);
    }
    settingByCode_ = false;
    Raise(Change);
}

void TextBox::TypedTaken() {
    typed_ = false;
    taken_ = Text();
}

void TextBox::SetAlignment(int alignment) {
    alignment_ = alignment;
    const Qt::Alignment a = alignment == vbRightJustify ? Qt::AlignRight
                            : alignment == vbCenter     ? Qt::AlignHCenter
                                                        : Qt::AlignLeft;
    if (line_) {
        line_->setAlignment(a | Qt::AlignVCenter);
    } else {
        QTextOption option = multi_->document()->defaultTextOption();
        option.setAlignment(a);
        multi_->document()->setDefaultTextOption(option);
    }
}

void TextBox::SetLocked(bool locked) {
    if (line_)
        line_->setReadOnly(locked);
    else
        multi_->setReadOnly(locked);
}

int TextBox::SelStart() const {
    if (line_) return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    return multi_->textCursor().selectionStart();
}

std::string TextBox::SelText() const {
    if (line_) return line_->selectedText().toStdString();
    return multi_->textCursor().selectedText().replace(QChar::ParagraphSeparator, "\r\n").toStdString();
}

void TextBox::SetSelStart(int start) { Select(start, 0); }
void TextBox::SetSelLength(int length) { Select(SelStart(), length); }

void TextBox::Select(int start, int length) {
    const int size = static_cast<int>(Current().size());
    start = std::clamp(start, 0, size);
    length = std::clamp(length, 0, size - start);
    if (line_) {
        line_->setSelection(start, length);
        if (length == 0) line_->setCursorPosition(start);
        return;
    }
    QTextCursor c = multi_->textCursor();
    c.setPosition(start);
    c.setPosition(start + length, QTextCursor::KeepAnchor);
    multi_->setTextCursor(c);
}

}  // namespace ui
