/*
 * Reports a failed QSaveFile commit by its error string, and answers the print dialog only while a
 * PDF path is queued, printing into that file.
 */
#include "BenchPlatform.h"

#include <QPrinter>
#include <QSaveFile>

std::optional<QString> BenchPlatform::commit(QSaveFile& file)
{
    if (file.commit())
        return std::nullopt;
    return file.errorString();
}

bool BenchPlatform::execPrintDialog(QPrinter& printer, bool selectionPreset)
{
    if (m_prints.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_prints.dequeue());
    if (selectionPreset)
        printer.setPrintRange(QPrinter::Selection);
    return true;
}
