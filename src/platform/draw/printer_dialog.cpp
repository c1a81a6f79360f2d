#include "printer_dialog.h"

#include <QApplication>
#include <QPrintDialog>
#include <algorithm>
#include <utility>

#include "platform/runtime/dialog_language.h"
#include "platform/runtime/msgbox.h"

namespace draw {

namespace {

PrinterDialogHook& HookSlot() {
    static PrinterDialogHook hook;
    return hook;
}

PrinterDialogAnswer ShowSystemDialog(Printer& printer, const std::string& title) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return {PrinterDialogAnswer::Failed, {}, {},
                rt::InDialogLanguage("Der Druckerdialog kann nicht angezeigt werden.",
                                     "The printer dialog cannot be shown.")};
    QPrintDialog dialog(&printer.Device());
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted) return {PrinterDialogAnswer::Cancelled, {}, {}, {}};
    const QPrinter& device = printer.Device();
    if (device.outputFormat() == QPrinter::PdfFormat)
        return {PrinterDialogAnswer::Confirmed, {}, device.outputFileName().toStdString(), {}};
    return {PrinterDialogAnswer::Confirmed, device.printerName().toStdString(), {}, {}};
}

// Takes the confirmed choice over into the printer; the reason when it cannot be used.
std::string Apply(Printer& printer, const PrinterDialogAnswer& answer) {
    if (!answer.pdfFile.empty()) {
        printer.UsePdfFile(answer.pdfFile);
        return {};
    }
    const std::vector<std::string> printers = PrinterNames();
    if (std::find(printers.begin(), printers.end(), answer.printer) == printers.end())
        return rt::InDialogLanguage("Der Drucker \"" + answer.printer + "\" ist nicht verfügbar.",
                                    "The printer \"" + answer.printer + "\" is not available.");
    printer.UseSystemPrinter(answer.printer);
    return {};
}

}  // namespace

PrinterDialogHook SetPrinterDialogHook(PrinterDialogHook hook) { return std::exchange(HookSlot(), std::move(hook)); }

bool ShowPrinterDialog(Printer& printer, const std::string& title) {
    PrinterDialogAnswer answer;
    if (const PrinterDialogHook& hook = HookSlot())
        answer = hook({title, PrinterNames(), printer.DeviceName(), printer.PdfFile()});
    else
        answer = ShowSystemDialog(printer, title);
    if (answer.outcome == PrinterDialogAnswer::Confirmed) answer.failure = Apply(printer, answer);
    if (answer.outcome == PrinterDialogAnswer::Cancelled) return false;
    if (answer.outcome == PrinterDialogAnswer::Failed || !answer.failure.empty()) {
        rt::MsgBox(rt::InDialogLanguage("Der Druckerdialog ist fehlgeschlagen:\n", "The printer dialog failed:\n") +
                       answer.failure,
                   rt::vbCritical);
        return false;
    }
    return true;
}

}  // namespace draw
