#include "printer_surface.h"

#include <QFile>
#include <algorithm>

#include "platform/runtime/dialog_language.h"
#include "platform/runtime/msgbox.h"

namespace draw {

namespace {
constexpr double kMillimetresPerInch = 25.4;
}  // namespace

QRectF PrintableArea(const QPageLayout& sheet, double dpi) {
    QPageLayout printable = sheet;
    printable.setMode(QPageLayout::StandardMode);
    printable.setUnits(QPageLayout::Millimeter);
    const QMarginsF device = printable.minimumMargins();
    const auto Rand = [](double mm) { return std::max(mm, kMinimumMarginMm); };
    printable.setMargins(
        QMarginsF(Rand(device.left()), Rand(device.top()), Rand(device.right()), Rand(device.bottom())));
    const QRectF mm = printable.paintRect(QPageLayout::Millimeter);
    return {mm.topLeft() * dpi / kMillimetresPerInch, mm.size() * dpi / kMillimetresPerInch};
}

PrinterSurface::PrinterSurface() : printer_(QPrinter::HighResolution) {
    printer_.setResolution(kPrinterDpi);
    printer_.setFullPage(true);
    printer_.setPageMargins(QMarginsF(0, 0, 0, 0));
}

PrinterSurface::~PrinterSurface() {
    if (painter_.isActive()) painter_.end();
}

void PrinterSurface::UseSystemPrinter(const std::string& name) {
    toPdf_ = false;
    printer_.setOutputFileName(QString());
    printer_.setOutputFormat(QPrinter::NativeFormat);
    printer_.setPrinterName(QString::fromStdString(name));
    printer_.setResolution(kPrinterDpi);
}

void PrinterSurface::UsePdfFile(const std::string& path) {
    toPdf_ = true;
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(QString::fromStdString(path));
    printer_.setResolution(kPrinterDpi);
}

QSizeF PrinterSurface::SheetInches() const {
    return printer_.pageLayout().fullRect(QPageLayout::Millimeter).size() / kMillimetresPerInch;
}

QRectF PrinterSurface::Area() const {
    const QSizeF inches = SheetInches();
    const QRectF sheet(0, 0, inches.width() * DpiX(), inches.height() * DpiY());
    return PrintableArea(printer_.pageLayout(), printer_.resolution());
}

QSizeF PrinterSurface::Size() const { return Area().size(); }

double PrinterSurface::DpiX() const { return printer_.resolution(); }
double PrinterSurface::DpiY() const { return printer_.resolution(); }

QSizeF PrinterSurface::MeasureText(const std::string& text, const QFont& font) const { return MeasureOn(text, font); }

std::string PrinterSurface::Target() const {
    return toPdf_ ? printer_.outputFileName().toStdString() : printer_.printerName().toStdString();
}

void PrinterSurface::Fail(const std::string& message) {
    failed_ = true;
    rt::MsgBox(message, rt::vbCritical);
}

QPainter* PrinterSurface::Painter() {
    if (failed_) return nullptr;
    if (!painter_.isActive()) {
        if (toPdf_ ? printer_.outputFileName().isEmpty() : printer_.printerName().isEmpty()) {
            Fail(rt::InDialogLanguage("Es ist kein Drucker eingerichtet. Der Druck wurde nicht ausgeführt.",
                                      "No printer is set up. Nothing was printed."));
            return nullptr;
        }
        if (!painter_.begin(&printer_)) {
            Fail(toPdf_ ? rt::InDialogLanguage("Die PDF-Datei kann nicht geschrieben werden:\n",
                                               "The PDF file cannot be written:\n") +
                              Target()
                        : rt::InDialogLanguage(
                              "Der Drucker \"" + Target() + "\" kann nicht drucken. Der Druck wurde nicht ausgeführt.",
                              "The printer \"" + Target() + "\" cannot print. Nothing was printed."));
            return nullptr;
        }
        painter_.translate(Area().topLeft());
        pagePending_ = false;
    } else if (pagePending_) {
        pagePending_ = false;
        if (!printer_.newPage()) {
            Fail(rt::InDialogLanguage("Der Druckauftrag ist fehlgeschlagen: eine neue Seite konnte nicht begonnen "
                                      "werden.",
                                      "The print job failed: a new page could not be begun."));
            return nullptr;
        }
    }
    return &painter_;
}

void PrinterSurface::NewPage() {
    if (painter_.isActive()) pagePending_ = true;
}

void PrinterSurface::EndDoc() {
    const bool wasFailed = failed_;
    failed_ = false;
    pagePending_ = false;
    if (!painter_.isActive()) return;
    if (!painter_.end() && !wasFailed)
        rt::MsgBox(rt::InDialogLanguage("Der Druckauftrag ist fehlgeschlagen:\n", "The print job failed:\n") + Target(),
                   rt::vbCritical);
}

void PrinterSurface::KillDoc() {
    failed_ = false;
    pagePending_ = false;
    if (!painter_.isActive()) return;
    printer_.abort();
    painter_.end();
    if (toPdf_) QFile::remove(printer_.outputFileName());
}

}  // namespace draw
