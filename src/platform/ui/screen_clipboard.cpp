#include "screen_clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>

#include "platform/ui/form.h"
#include "platform/ui/twips.h"

namespace ui {

namespace {
int g_pointer = vbDefault;
QRect ScreenRect() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}
QRect WorkRect() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : ScreenRect();
}
}  // namespace

double Screen::Width() { return PixelsToTwips(ScreenRect().width()); }
double Screen::Height() { return PixelsToTwips(ScreenRect().height()); }
double Screen::WorkLeft() { return PixelsToTwips(WorkRect().x()); }
double Screen::WorkTop() { return PixelsToTwips(WorkRect().y()); }
double Screen::WorkWidth() { return PixelsToTwips(WorkRect().width()); }
double Screen::WorkHeight() { return PixelsToTwips(WorkRect().height()); }
int Screen::TwipsPerPixelX() { return TwipsPerPixel; }
int Screen::TwipsPerPixelY() { return TwipsPerPixel; }

void Screen::SetMousePointer(int shape) {
    if (g_pointer == vbHourglass) QApplication::restoreOverrideCursor();
    g_pointer = shape;
    if (shape == vbHourglass) QApplication::setOverrideCursor(Qt::WaitCursor);
}

std::string Clipboard::GetText() { return QGuiApplication::clipboard()->text().toStdString(); }
void Clipboard::SetText(const std::string& text) { QGuiApplication::clipboard()->setText(QString::fromStdString(text)); }
void Clipboard::Clear() { QGuiApplication::clipboard()->clear(); }

}  // namespace ui
