/*
 * Maps a month and day to a sign through a fixed table of per-month splits. It also supplies the
 * sign and month names that the rest of the program writes out and reads back, with month numbers
 * running from 1 to 12 in both directions.
 */
#include "core/SunSign.h"

namespace {

struct MonthSplit
{
    // The last day of the month that still belongs to the first sign.
    int lastDayOfFirstSign;
    Sign firstSign;
    Sign secondSign;
};

// One row per month: the days up to the split belong to the first sign, the rest to the second.
constexpr std::array<MonthSplit, 12> Months {{
    {19, Sign::Capricorn, Sign::Aquarius},
    {18, Sign::Aquarius, Sign::Pisces},
    {20, Sign::Pisces, Sign::Aries},
    {20, Sign::Aries, Sign::Taurus},
    {20, Sign::Taurus, Sign::Gemini},
    {20, Sign::Gemini, Sign::Cancer},
    {20, Sign::Cancer, Sign::Leo},
    {20, Sign::Leo, Sign::Virgo},
    {20, Sign::Virgo, Sign::Libra},
    {20, Sign::Libra, Sign::Scorpio},
    {20, Sign::Scorpio, Sign::Sagittarius},
    {20, Sign::Sagittarius, Sign::Capricorn},
}};

constexpr std::array<const char*, SignCount> SignNames {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra",
    "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

} // namespace

QString signName(Sign sign)
{
    return QLatin1String(SignNames[std::size_t(signIndex(sign))]);
}

std::optional<Sign> signOfDay(int month, int day)
{
    // Only the ranges are checked, not the month's length, so February 30 yields Pisces here.
    if (month < 1 || month > int(Months.size()) || day < FirstDay || day > LastDay)
        return std::nullopt;
    const MonthSplit& split = Months[std::size_t(month - 1)];
    // For example, March 21 is past the split at 20 and gives Aries, while January 19 gives
    // Capricorn.
    return day <= split.lastDayOfFirstSign ? split.firstSign : split.secondSign;
}

const QStringList& monthNames()
{
    static const QStringList names {"January", "February", "March", "April", "May", "June", "July", "August",
        "September", "October", "November", "December"};
    return names;
}

QString monthName(int month)
{
    // QStringList::value returns an empty string for an index out of range, so month 0 or month 13
    // gives empty text.
    return monthNames().value(month - 1);
}

std::optional<int> monthNumber(const QString& name)
{
    // This is an exact, case-sensitive match: "january" gives nothing.
    const qsizetype position = monthNames().indexOf(name);
    if (position < 0)
        return std::nullopt;
    return int(position) + 1;
}
