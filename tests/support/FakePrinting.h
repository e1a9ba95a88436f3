#pragma once

#include "FakePlatform.h"
#include "gui/Printing.h"

#include <QPrinter>

// The fake platform with the windows' print dialog, which prints into a PDF where a printer would be.
class FakeGuiPlatform : public FakePlatform, public PrintDialog
{
public:
    // The next print dialog is accepted (printing into a PDF at pdfPath) or cancelled.
    void setNextPrint(bool accepted, const QString& pdfPath = {}) { m_prints.enqueue({accepted, pdfPath}); }

    QList<bool> printDialogSelectionPresets;

    // An accepted dialog sets the printer to print into the PDF, the selection or all.
    bool execPrintDialog(QPrinter& printer, bool selectionPreset) override
    {
        printDialogSelectionPresets.append(selectionPreset);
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

private:
    QQueue<QPair<bool, QString>> m_prints;
};
