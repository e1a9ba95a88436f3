/*
 * Turns a reading and a practice plan into the texts of a printable sheet, and shapes the path of
 * the PDF it is saved to. composePracticeSheet makes one card per included step, in plan order,
 * taking each pose's words from the catalogue and its hold from the step.
 */
#include "core/PracticeSheet.h"

#include "core/AsanaCatalogue.h"
#include "core/HealthCaution.h"
#include "core/PracticeWords.h"
#include "core/Reading.h"

namespace {

// Catalogue texts keep one item per CRLF-ended line; empty pieces are dropped, so "a\r\n\r\nb\r\n"
// gives two lines.
QStringList lines(const QString& text)
{
    return text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

} // namespace

PracticeSheet composePracticeSheet(const Reading& reading, const QVector<PracticeStep>& plan, const QDate& printedOn)
{
    PracticeSheet sheet;
    sheet.title = QStringLiteral("Yoga practice for %1, %2").arg(reading.input.name, signName(reading.sign));
    sheet.birthDate = QStringLiteral("Date of birth: %1 %2 %3")
                          .arg(QString::number(reading.input.day), monthName(reading.input.month),
                              QString::number(reading.input.year));
    // QDate names months in English whatever the locale, as every other text of the sheet is.
    sheet.printedDate = QStringLiteral("Printed: ") + printedOn.toString(QStringLiteral("d MMMM yyyy"));
    for (const PracticeStep& step : plan) {
        // Left-out steps get no card, so a sheet can hold fewer cards than the plan has steps.
        if (!step.included)
            continue;
        const Asana& pose = asana(step.asana);
        sheet.cards.append(
            {step.asana, pose.displayName, pose.englishName, pose.picture, holdText(step.holdSeconds, step.eachSide),
                lines(pose.procedure), lines(pose.benefits), pose.contraIndication});
    }
    sheet.caution = HealthCaution;
    return sheet;
}

QString practiceSheetFileName(const Reading& reading)
{
    QString name = QStringLiteral("%1 - %2 practice.pdf").arg(reading.input.name.trimmed(), signName(reading.sign));
    // A name from a reading file may hold anything; a folder separator would send the file elsewhere.
    for (QChar& c : name) {
        // A name such as "A/B" becomes "A-B"; control characters turn into dashes too.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('-');
    }
    return name;
}

QString withPdfExtension(const QString& path)
{
    // The test ignores case, so "plan.PDF" is kept as it is and "plan" becomes "plan.pdf".
    return path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".pdf");
}
