#pragma once
// Drawn figures on a form: a line between two points and a shape (rectangle, square, oval, circle,
// rounded rectangle), outlined and optionally filled. Both let mouse events through to what lies below.
#include <string>

#include "platform/ui/control.h"

namespace ui {

class Line : public Control {
public:
    Line(Container& parent, std::string name);
    // End points in twips, relative to the container.
    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double Y2() const { return y2_; }
    void SetPoints(double x1, double y1, double x2, double y2);
    void SetBorderColor(Color color) { SetForeColor(color); }
    int BorderWidth() const { return borderWidth_; }  // pixels
    void SetBorderWidth(int pixels);

private:
    void Place();
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int borderWidth_ = 1;
};

enum ShapeKind : int { vbShapeRectangle = 0, vbShapeSquare = 1, vbShapeOval = 2, vbShapeCircle = 3,
                       vbShapeRoundedRectangle = 4, vbShapeRoundedSquare = 5 };
enum FillStyle : int { vbFSSolid = 0, vbFSTransparent = 1 };

class Shape : public Control {
public:
    Shape(Container& parent, std::string name, int kind = vbShapeRectangle);
    int Kind() const { return kind_; }
    void SetBorderColor(Color color) { SetForeColor(color); }
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int pixels);
    int FillStyle() const { return fillStyle_; }
    void SetFillStyle(int style);
    void SetFillColor(Color color);

private:
    friend class ShapeWidget;
    int kind_;
    int borderWidth_ = 1;
    int fillStyle_ = vbFSTransparent;
    Color fill_ = 0;
};

}  // namespace ui
