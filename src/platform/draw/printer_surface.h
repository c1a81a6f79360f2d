#pragma once
// The printer's pages: a system printer or a PDF file. The drawable area is the printable area of the sheet;
// drawing starts at its top left corner. The
// document begins with the first drawing step; a new page is opened only when something is drawn after
// NewPage, so NewPage followed by EndDoc adds no blank page. A job that cannot start or end is reported once.
#include <QPrinter>

#include "painter_surface.h"

namespace draw {

// The resolution of every printer page, so that pen widths in device pixels look alike on all printers.
inline constexpr int kPrinterDpi = 600;

// The margin every page keeps on each side, a PDF file's too, so that any printer prints the whole page.
inline constexpr double kMinimumMarginMm = 5;

// The part of a sheet a printer can print on, in pixels at the resolution from the sheet's top left
// corner: the sheet less the margins that the printer's device leaves blank, at least kMinimumMarginMm.
QRectF PrintableArea(const QPageLayout& sheet, double dpi);

class PrinterSurface : public PainterSurface {
public:
    PrinterSurface();
    ~PrinterSurface() override;

    QPrinter& Device() { return printer_; }
    const QPrinter& Device() const { return printer_; }

    // The system printer or the PDF file the pages go to.
    void UseSystemPrinter(const std::string& name);
    void UsePdfFile(const std::string& path);
    bool ToPdf() const { return toPdf_; }
    // The sheet as oriented, in inches.
    QSizeF SheetInches() const;
    // The drawable area in device pixels from the sheet's top left corner.
    QRectF Area() const;

    QSizeF Size() const override;
    double DpiX() const override;
    double DpiY() const override;
    QSizeF MeasureText(const std::string& text, const QFont& font) const override;
    void Clear(QColor) override {}

    void NewPage();
    void EndDoc();
    void KillDoc();

protected:
    QPainter* Painter() override;
    const QPaintDevice* MeasuringDevice() const override { return &printer_; }
    bool Raster() const override { return false; }

private:
    void Fail(const std::string& message);
    std::string Target() const;

    QPrinter printer_;
    QPainter painter_;
    bool toPdf_ = false;  // the choice; a printer without any system printer falls back to PDF by itself
    bool pagePending_ = false;
    bool failed_ = false;  // the job failed and was reported; drawing is passed over until the job ends
};

}  // namespace draw
