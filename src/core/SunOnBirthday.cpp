/*
 * Compares the date table's sign for a birthday with the Sun's real longitude at both ends of that
 * day in a chosen zone, and turns the result into the reading window's notice. sunOnBirthday
 * samples the day's first and last moments. When those moments fall in different signs, it asks
 * sunReaches for the crossing and stores the crossing in UTC. sunNotice later converts that moment
 * into the stored zone and formats it. sunPlaceAt and sunAtBirthText give the Sun's sign, degrees
 * and minutes at a single birth moment.
 */
#include "core/SunOnBirthday.h"

#include "core/SunPosition.h"
#include "core/SunSign.h"

#include <cmath>

namespace {

constexpr double DegreesPerSign = 30.0;

Sign signAt(const QDateTime& moment)
{
    // Each sign covers 30 degrees: a longitude of 95.4 gives int 3, which is Cancer. The modulo
    // folds 360 or more back to Aries.
    return Signs[std::size_t(int(sunLongitude(moment) / DegreesPerSign) % SignCount)];
}

QString dateText(const QDate& date)
{
    return QStringLiteral("%1 %2 %3").arg(date.day()).arg(monthName(date.month())).arg(date.year());
}

// The moment to the nearest minute, as almanacs give it, unless that would carry it into the next day.
QDateTime toMinute(const QDateTime& moment)
{
    // Adding 30 seconds and then dropping seconds rounds to the nearest minute: 14:07:31 becomes
    // 14:08, while 14:07:29 becomes 14:07.
    const QDateTime rounded = moment.addSecs(30);
    // At 23:59:40 the rounded time falls on the next day, so the unrounded moment is kept and
    // truncated to 23:59.
    const QDateTime shown = rounded.date() == moment.date() ? rounded : moment;
    return shown.addSecs(-shown.time().second()).addMSecs(-shown.time().msec());
}

QString offsetText(int seconds)
{
    // The minus sign is U+2212 rather than a hyphen, as in the header's example.
    const QChar sign = seconds < 0 ? QChar(0x2212) : QLatin1Char('+');
    // For -19800 seconds this gives 330 minutes, written "UTC−5:30". For -18000 seconds the
    // minutes part is zero and is left out: "UTC−5".
    const int minutes = std::abs(seconds) / 60;
    QString text = QStringLiteral("UTC") + sign + QString::number(minutes / 60);
    if (minutes % 60)
        text += QStringLiteral(":%1").arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return text;
}

// "Central European Time": Qt 6.4 has no everyday names and answers a generic name with the standard-time one,
// "Central European Standard Time", which is wrong half the year in a zone with summer time.
QString everydayName(const QTimeZone& zone, const QDateTime& moment)
{
    QString name = zone.displayName(QTimeZone::GenericTime, QTimeZone::LongName);
    const QString standard = QStringLiteral(" Standard Time");
    // Only zones that have summer time, and whose generic name is identical to their standard
    // name, lose the word "Standard". Zones without summer time keep it.
    if (zone.hasDaylightTime() && name.endsWith(standard)
        && name == zone.displayName(QTimeZone::StandardTime, QTimeZone::LongName))
        name.replace(name.size() - standard.size(), standard.size(), QStringLiteral(" Time"));
    // An empty generic name falls back to the long name in force at the moment itself.
    return name.isEmpty() ? zone.displayName(moment, QTimeZone::LongName) : name;
}

} // namespace

QTimeZone zoneOf(const QByteArray& id)
{
    // An empty id stands for the computer's own zone.
    if (id.isEmpty())
        return QTimeZone::systemTimeZone();
    const QTimeZone zone(id);
    // An id the system rejects gives UTC, so callers always receive a usable zone.
    return zone.isValid() ? zone : QTimeZone::utc();
}

SunOnBirthday sunOnBirthday(const ReadingInput& input, const QByteArray& zoneId)
{
    SunOnBirthday sun;
    const QDate date(input.year, input.month, input.day);
    const std::optional<Sign> tableSign = signOfDay(input.month, input.day);
    // signOfDay checks only ranges, so February 30 passes it, but QDate rejects it. The result is
    // then the default TableAgrees with no date.
    if (!date.isValid() || !tableSign)
        return sun;
    sun.tableSign = *tableSign;
    sun.date = date;
    sun.zoneId = zoneId;

    // The computer's own day in local time, so no QTimeZone is built (see above).
    const QTimeZone zone = zoneId.isEmpty() ? QTimeZone() : zoneOf(zoneId);
    const QDateTime start = zoneId.isEmpty() ? date.startOfDay() : date.startOfDay(zone);
    const QDateTime end = zoneId.isEmpty() ? date.endOfDay() : date.endOfDay(zone);
    const Sign from = signAt(start);
    const Sign into = signAt(end);
    // Comparing only the day's two ends is enough, because the Sun moves about one degree a day
    // and so crosses at most one 30-degree boundary.
    if (from == into) {
        if (from != sun.tableSign) {
            sun.verdict = SunOnBirthday::Case::WrongAllDay;
            sun.otherSign = from;
        }
        return sun;
    }
    sun.verdict = SunOnBirthday::Case::Cusp;
    sun.fromSign = from;
    sun.intoSign = into;
    // With the table giving Leo and the Sun moving from Cancer into Leo, the sign to read instead
    // is Cancer. If neither sign matches the table, intoSign is used.
    sun.otherSign = sun.intoSign == sun.tableSign ? sun.fromSign : sun.intoSign;
    // The boundary is the start of the sign entered, for example Leo, index 4, at 120 degrees. The
    // search begins at the day's start.
    sun.entry = sunReaches(signIndex(into) * DegreesPerSign, start);
    return sun;
}

QString sunNotice(const SunOnBirthday& sun, const Reading& reading, QTimeZone::NameType zoneName)
{
    // A reading already taken as the Sun's sign gets only that line, whatever the verdict.
    if (reading.readAsSunSign())
        return readAsSunLine(reading.sign);
    switch (sun.verdict) {
    case SunOnBirthday::Case::WrongAllDay:
        return QStringLiteral("On %1 the Sun was in %2 all day; the date table gives %3.")
            .arg(dateText(sun.date), signName(sun.otherSign), signName(sun.tableSign));
    case SunOnBirthday::Case::Cusp: {
        // An empty zoneId builds the system zone here, and only when a cusp notice is shown.
        const QTimeZone zone = zoneOf(sun.zoneId);
        // The local time and the UTC time are each rounded separately, so both show the same
        // minute.
        const QDateTime local = toMinute(sun.entry.toTimeZone(zone));
        const QDateTime utc = toMinute(sun.entry.toUTC());
        const QString name
            = zoneName == QTimeZone::LongName ? everydayName(zone, local) : zone.displayName(local, zoneName);
        return QStringLiteral("The Sun moved from %1 into %2 on %3 at %4 %5 (%6 UTC).")
            .arg(signName(sun.fromSign), signName(sun.intoSign), dateText(sun.date),
                local.toString(QStringLiteral("HH:mm")), name, utc.toString(QStringLiteral("HH:mm")));
    }
    case SunOnBirthday::Case::TableAgrees:
        break;
    }
    return {};
}

QString readAsSunLine(Sign sign)
{
    return QStringLiteral("Read as %1, the Sun's sign on your birthday").arg(signName(sign));
}

SunPlace sunPlaceAt(const QDateTime& moment)
{
    // Works in whole minutes of arc, floored and wrapped into one circle. For example, 120.2
    // degrees gives 7212 minutes.
    const int minutesOfArc = int(std::floor(sunLongitude(moment) * 60.0)) % (360 * 60);
    const int perSign = int(DegreesPerSign) * 60;
    // Continuing the example, 7212 / 1800 is 4, which is Leo, and 7212 % 1800 is 12, giving 0
    // degrees and 12 minutes.
    return {Signs[std::size_t(minutesOfArc / perSign)], minutesOfArc % perSign / 60, minutesOfArc % 60};
}

QString sunAtBirthText(const QDateTime& birth, const QString& timeText)
{
    const SunPlace place = sunPlaceAt(birth);
    return QStringLiteral("At %1 in %2 (%3) the Sun was at %4\u00b0 %5\u2032 %6")
        .arg(timeText, QString::fromUtf8(birth.timeZone().id()), offsetText(birth.offsetFromUtc()))
        .arg(place.degrees)
        .arg(place.minutes)
        .arg(signName(place.sign));
}
