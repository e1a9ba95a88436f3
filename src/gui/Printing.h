#pragma once

#include <functional>

class QPrinter;
class QString;

// The print dialog, the one way to a printer: tests print into a PDF instead.
class PrintDialog
{
public:
    virtual ~PrintDialog() = default;
    // Lets the user pick and set up the printer; false when cancelled.
    virtual bool execPrintDialog(QPrinter& printer, bool selectionPreset) = 0;
};

// Asks for a printer, then prints on it what print puts there; a cancelled dialog prints nothing.
void printThroughDialog(PrintDialog& dialog, const QString& documentName, bool selectionPreset,
    const std::function<void(QPrinter& printer)>& print);
