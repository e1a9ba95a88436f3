/*
 * Records each selection preset the dialog is shown with, then answers from the script.
 */
#include "FakePrinting.h"

#include <QPrinter>

bool FakeGuiPlatform::execPrintDialog(QPrinter& printer, bool selectionPreset)
{
    printDialogSelectionPresets.append(selectionPreset);
    // With nothing scripted, the dialog counts as cancelled and the printer is left unchanged.
    if (m_prints.isEmpty())
        return false;
    const auto [accepted, pdfPath] = m_prints.dequeue();
    if (accepted) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        if (selectionPreset)
            printer.setPrintRange(QPrinter::Selection);
    }
    return accepted;
}
