#pragma once
// One canvas with the original's drawing model: a user scale, a current position, Print, Line, Circle,
// PSet and PaintPicture, pen, colours and font kept between calls. It draws on a Surface (an off-screen
// image, a printer page, a recorder); positions are resolved to device pixels here.
#include <initializer_list>
#include <string>

#include "colors.h"
#include "fonts.h"
#include "picture.h"
#include "print_items.h"
#include "surface.h"

namespace draw {

enum class ScaleMode { User = 0, Twips = 1 };

// Line's B and BF: a box with the two points as corners, outlined or filled with the line colour.
enum class LineShape { Line, Box, FilledBox };

// Print without and with a trailing ";".
enum class LineEnd { NewLine, Stay };

enum FillStyleValue : int { vbFSSolid = 0, vbFSTransparent = 1 };

// The colour argument left out: the canvas's ForeColor.
inline constexpr Color kForeColor = -1;

class Canvas {
public:
    explicit Canvas(Surface& surface) : surface_(surface) {}
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Scale (x1, y1)-(x2, y2): the drawable area's top left corner becomes (x1, y1) and its bottom right
    // corner (x2, y2); each axis on its own, y upward when y1 > y2. Two equal coordinates leave the scale
    // as it was.
    void Scale(double x1, double y1, double x2, double y2);
    ScaleMode GetScaleMode() const { return mode_; }
    // Twips (the default) puts (0, 0) at the top left corner, 1440 units per inch.
    void SetScaleMode(ScaleMode mode);
    double ScaleLeft() const;
    double ScaleTop() const;
    double ScaleWidth() const;
    double ScaleHeight() const;
    void SetScaleLeft(double value);
    void SetScaleWidth(double value);   // 0 is refused
    void SetScaleHeight(double value);  // 0 is refused

    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void SetCurrentX(double x) { currentX_ = x; }
    void SetCurrentY(double y) { currentY_ = y; }

    // Writes the items one after the other with the top left corner at the current position. Then the
    // position goes to the left edge one line lower, or (LineEnd::Stay) to the end of the text.
    void Print(std::initializer_list<PrintItem> items = {}, LineEnd end = LineEnd::NewLine);

    void Line(double x1, double y1, double x2, double y2, Color color = kForeColor, LineShape shape = LineShape::Line);
    // A circle around (x, y); the radius is measured in horizontal units.
    void Circle(double x, double y, double radius, Color color = kForeColor);
    void PSet(double x, double y, Color color = kForeColor);
    // The picture at its natural size (96 pixels per inch) with its top left corner at (x, y).
    void PaintPicture(const Picture& picture, double x, double y);
    // The picture stretched to width x height user units, its top left corner at (x, y).
    void PaintPicture(const Picture& picture, double x, double y, double width, double height);
    // The picture's natural size in user units.
    QSizeF PictureSize(const Picture& picture) const;
    // Clears the drawing to BackColor; the current position goes to (0, 0).
    void Cls();

    // Width and height of a text in the current font, in user units.
    double TextWidth(const std::string& text) const;
    double TextHeight(const std::string& text) const;
    // The box the letters of a text cover in the current font when it is printed with its top left corner at (0, 0),
    // in user units (blanks at either end take no part); empty for a text of blanks.
    QRectF TextInk(const std::string& text) const;
    // A width of device pixels (a pen's DrawWidth) in horizontal user units.
    double UserWidthOfPixels(double pixels) const;
    // A height of device pixels in vertical user units.
    double UserHeightOfPixels(double pixels) const;

    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int pixels);  // device pixels, at least 1
    void SetDrawStyle(int style) { drawStyle_ = style; }
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color color) { foreColor_ = color; }
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color) { backColor_ = color; }
    void SetFillColor(Color color) { fillColor_ = color; }
    int FillStyle() const { return fillStyle_; }
    void SetFillStyle(int style) { fillStyle_ = style; }

    const std::string& FontName() const { return font_.name; }
    double FontSize() const { return font_.size; }
    bool FontBold() const { return font_.bold; }
    void SetFontName(const std::string& name) { font_.name = name; }
    void SetFontSize(double points);  // a size of 0 or below is refused
    void SetFontBold(bool on) { font_.bold = on; }
    void SetFontItalic(bool on) { font_.italic = on; }
    void SetFontUnderline(bool on) { font_.underline = on; }

    // Whether the drawing persists when the window repaints (read by the window control).
    bool AutoRedraw() const { return autoRedraw_; }
    void SetAutoRedraw(bool on) { autoRedraw_ = on; }

private:
    QPointF ToDevice(double x, double y) const;
    double DeviceUnitsPerUserX() const;
    double DeviceUnitsPerUserY() const;
    Stroke PenStroke(Color color) const;
    QColor Resolve(Color color) const;
    void FreezeTwips();

    Surface& surface_;
    ScaleMode mode_ = ScaleMode::Twips;
    double left_ = 0, top_ = 0, width_ = 1, height_ = 1;  // the user scale, when mode_ is User
    double currentX_ = 0, currentY_ = 0;
    int drawWidth_ = 1;
    int drawStyle_ = vbSolid;
    Color foreColor_ = 0x000000;
    Color backColor_ = 0xFFFFFF;
    Color fillColor_ = 0x000000;
    int fillStyle_ = vbFSTransparent;
    FontSpec font_;
    bool autoRedraw_ = false;
};

}  // namespace draw
