/*
 * Prints a practice sheet or saves it as a PDF. Both paths compose the sheet from the reading, the
 * plan and the clock's current date. They then paint it with PracticeSheetDocument, either onto
 * the printer the print dialog returns or into a PDF writer over an in-memory buffer. Saving asks
 * for a path first and only then composes and writes the bytes through saveWholeFile, showing a
 * warning with the failure text if one comes back.
 */
#include "gui/PracticeSheetActions.h"

#include "core/FileStore.h"
#include "core/Platform.h"
#include "core/PracticeSheet.h"
#include "core/Reading.h"
#include "gui/PracticeSheetDocument.h"
#include "gui/Printing.h"

#include <QBuffer>
#include <QLocale>
#include <QPdfWriter>
#include <QPrinter>
#include <QStandardPaths>

namespace {

PracticeSheet sheetOf(Clock& clock, const Reading& reading, const QVector<PracticeStep>& plan)
{
    // Only the date is kept, so every sheet composed on the same day carries the same printed
    // date.
    return composePracticeSheet(reading, plan, clock.now().date());
}

// Letter where the locale measures in US units, A4 everywhere else.
QPageSize localePaperSize()
{
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

} // namespace

void printPracticeSheet(
    PrintDialog& printDialog, Clock& clock, const Reading& reading, const QVector<PracticeStep>& plan)
{
    // The lambda captures the sheet by reference, so it may paint only while this function is
    // still running.
    const PracticeSheet sheet = sheetOf(clock, reading, plan);
    printThroughDialog(
        printDialog, sheet.title, false, [&sheet](QPrinter& printer) { PracticeSheetDocument(sheet, printer).paint(); });
}

void savePracticeSheetPdf(
    Dialogs& dialogs, FileCommit& commit, Clock& clock, const Reading& reading, const QVector<PracticeStep>& plan)
{
    FileDialogRequest request;
    request.title = QStringLiteral("Save Sheet as PDF");
    request.filter = QStringLiteral("PDF | *.pdf");
    request.defaultSuffix = QStringLiteral("pdf");
    request.confirmOverwrite = true;
    request.suggestedPath = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/')
        + practiceSheetFileName(reading);
    const QString path = dialogs.getSaveFileName(request);
    // An empty path means the dialog was cancelled; nothing is composed and nothing is written.
    if (path.isEmpty())
        return;
    // Written whole in memory first, then replacing the file as a reading file does: never half a PDF on disk.
    const std::optional<QString> failure
        = saveWholeFile(commit, withPdfExtension(path), practiceSheetPdf(sheetOf(clock, reading, plan)));
    if (failure)
        dialogs.showMessage(PracticeSheetNotSaved + QChar(13) + *failure, MessageIcon::Warning);
}

QByteArray practiceSheetPdf(const PracticeSheet& sheet)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(sheet.title);
        writer.setCreator(QStringLiteral("Astravida"));
        writer.setPageSize(localePaperSize());
        PracticeSheetDocument(sheet, writer).paint();
    }
    return bytes;
}
