#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The twelve signs in zodiac order; a sign's position here is also its number less one and its place in the Sun's
// path, thirty degrees each.
enum class Sign { Aries, Taurus, Gemini, Cancer, Leo, Virgo, Libra, Scorpio, Sagittarius, Capricorn, Aquarius, Pisces };
constexpr int SignCount = 12;
constexpr std::array<Sign, SignCount> Signs {Sign::Aries, Sign::Taurus, Sign::Gemini, Sign::Cancer, Sign::Leo,
    Sign::Virgo, Sign::Libra, Sign::Scorpio, Sign::Sagittarius, Sign::Capricorn, Sign::Aquarius, Sign::Pisces};

constexpr int signIndex(Sign sign)
{
    return int(sign);
}

// The sign's name as every window, the report and the stored practice settings write it.
QString signName(Sign sign);

// The days a month can have, first to last, as the day list offers them.
constexpr int FirstDay = 1;
constexpr int LastDay = 31;

// The sign the date table gives a month (1 to 12) and day (FirstDay to LastDay); nothing outside those ranges.
std::optional<Sign> signOfDay(int month, int day);

// January to December, as the month list shows them and reading files keep them.
const QStringList& monthNames();
// The name of month 1 to 12; empty for any other number.
QString monthName(int month);
// The number, 1 to 12, of the month so named; nothing for any other text.
std::optional<int> monthNumber(const QString& name);
