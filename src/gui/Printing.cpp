/*
 * Builds a high-resolution printer, names its document if a name is given, and lets print draw
 * only once the dialog is accepted.
 */
#include "gui/Printing.h"

#include <QPrinter>

void printThroughDialog(PrintDialog& dialog, const QString& documentName, bool selectionPreset,
    const std::function<void(QPrinter& printer)>& print)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!documentName.isEmpty())
        printer.setDocName(documentName);
    if (dialog.execPrintDialog(printer, selectionPreset))
        print(printer);
}
