/*
 * Checks and shapes the main window's input: inputProblem refuses a blank name or a date that
 * February or a thirty-day month lacks, readingInput turns the lists' positions into the name and
 * date a reading is made of, and filterNameKey judges each key typed into the name.
 */
#include "core/InputChecks.h"

#include "core/SunSign.h"
#include "core/TrimSpaces.h"

namespace {

constexpr int February = 2;
constexpr bool isThirtyDayMonth(int month)
{
    return month == 4 || month == 6 || month == 9 || month == 11;
}

constexpr bool isLeapYear(int year)
{
    // Gregorian rule: 2000 is a leap year, while 1900 and 2100 are not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

} // namespace

std::optional<InputProblem> inputProblem(const InputFields& fields)
{
    // A name of spaces alone would give a reading of nobody, and a saved file that cannot be opened again.
    if (trimSpaces(fields.name).isEmpty())
        return InputProblem {InputField::Name, NameMissingMessage};

    const ReadingInput input = readingInput(fields);
    if (input.month == February) {
        const int lastDay = isLeapYear(input.year) ? 29 : 28;
        if (input.day > lastDay && input.day <= LastDay)
            return InputProblem {InputField::Date, QStringLiteral("Please Enter Correct Date Or Month!")};
    }
    if (isThirtyDayMonth(input.month) && input.day == LastDay)
        return InputProblem {InputField::Date, QStringLiteral("Please Enter Correct Date Or Month !")};
    return std::nullopt;
}

ReadingInput readingInput(const InputFields& fields)
{
    // Positions count from 0: month position 0 is month 1, and year position 0 is FirstYear.
    return {trimSpaces(fields.name), FirstDay + fields.dayPosition, 1 + fields.monthPosition,
        FirstYear + fields.yearPosition};
}

NameKey filterNameKey(QChar typed)
{
    const char16_t code = typed.unicode();
    // Lower-case ASCII letters shift to their capitals, so 'b' becomes 'B'; accented and other
    // non-ASCII letters fall through to Refuse.
    if (code >= u'a' && code <= u'z')
        return {NameKeyVerdict::Insert, QChar(char16_t(code - u'a' + u'A'))};
    if (code >= u'A' && code <= u'Z')
        return {NameKeyVerdict::Insert, typed};
    if (code == 8 || code == 13 || code == 32)
        return {NameKeyVerdict::PassThrough, typed};
    return {NameKeyVerdict::Refuse, QChar()};
}
