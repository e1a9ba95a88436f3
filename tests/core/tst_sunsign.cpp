/*
 * Tests the sun-sign date table, the signs' names and order, the computed moment the Sun reaches
 * an ecliptic longitude, and the verdict comparing the table's sign with the Sun's real sign on a
 * birthday. signOfDay takes a 1-based month and day, while the data rows hold 0-based list
 * positions, so the tests add one. The verdict test ties sunOnBirthday, makeReading and sunNotice
 * together. A reading made with the Sun's other sign keeps the table's sign as tableSign.
 */
#include "core/SunOnBirthday.h"
#include "core/SunPosition.h"
#include "core/SunSign.h"

#include <QTest>

// Both types are used as QTest data columns, which requires them to be registered metatypes.
Q_DECLARE_METATYPE(ReadingInput)
Q_DECLARE_METATYPE(SunOnBirthday::Case)

class TestSunSign : public QObject
{
    Q_OBJECT
private slots:
    void mapsEveryDayOfTheYear_data();
    void mapsEveryDayOfTheYear();
    void ignoresPositionsOutsideTheLists_data();
    void ignoresPositionsOutsideTheLists();
    void namesTheSignsInZodiacOrder();
    void sunEntersSignsWhenTheAlmanacSays_data();
    void sunEntersSignsWhenTheAlmanacSays();
    void saysWhereTheSunDisagreesWithTheTable_data();
    void saysWhereTheSunDisagreesWithTheTable();
};

void TestSunSign::mapsEveryDayOfTheYear_data()
{
    // Each row holds a 0-based month, the last day still under the first sign, and the two signs.
    // In January, day 19 must give Capricorn and day 20 Aquarius.
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("lastDayOfFirst");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("January") << 0 << 19 << "Capricorn"
                             << "Aquarius";
    QTest::newRow("February") << 1 << 18 << "Aquarius"
                              << "Pisces";
    QTest::newRow("March") << 2 << 20 << "Pisces"
                           << "Aries";
    QTest::newRow("April") << 3 << 20 << "Aries"
                           << "Taurus";
    QTest::newRow("May") << 4 << 20 << "Taurus"
                         << "Gemini";
    QTest::newRow("June") << 5 << 20 << "Gemini"
                          << "Cancer";
    QTest::newRow("July") << 6 << 20 << "Cancer"
                          << "Leo";
    QTest::newRow("August") << 7 << 20 << "Leo"
                            << "Virgo";
    QTest::newRow("September") << 8 << 20 << "Virgo"
                               << "Libra";
    QTest::newRow("October") << 9 << 20 << "Libra"
                             << "Scorpio";
    QTest::newRow("November") << 10 << 20 << "Scorpio"
                              << "Sagittarius";
    QTest::newRow("December") << 11 << 20 << "Sagittarius"
                              << "Capricorn";
}

void TestSunSign::mapsEveryDayOfTheYear()
{
    QFETCH(int, month);
    QFETCH(int, lastDayOfFirst);
    QFETCH(QString, first);
    QFETCH(QString, second);
    // Every list position, the impossible 30th and 31st included: the table answers, validation judges.
    for (int day = 1; day <= 31; ++day) {
        const QString expected = day <= lastDayOfFirst ? first : second;
        // month + 1 is the 1-based month signOfDay expects. A missing result is shown as "none",
        // which never equals an expected name, so the check fails and names the day.
        const std::optional<Sign> found = signOfDay(month + 1, day);
        const QString sign = found ? signName(*found) : QStringLiteral("none");
        QVERIFY2(
            sign == expected, qPrintable(QStringLiteral("day %1 gave %2, expected %3").arg(day).arg(sign, expected)));
    }
}

void TestSunSign::ignoresPositionsOutsideTheLists_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    // Positions are 0-based and the test adds one, so -1 becomes 0 and the 31st index becomes day
    // 32. Each of these must give no sign.
    QTest::newRow("no month picked") << -1 << 0;
    QTest::newRow("month past December") << 12 << 0;
    QTest::newRow("no day picked") << 0 << -1;
    QTest::newRow("day past the 31st") << 5 << 31;
}

void TestSunSign::ignoresPositionsOutsideTheLists()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QCOMPARE(signOfDay(month + 1, day + 1), std::nullopt);
}

void TestSunSign::namesTheSignsInZodiacOrder()
{
    QStringList names;
    // signIndex must be the inverse of the Signs order for all SignCount entries.
    for (int i = 0; i < SignCount; ++i) {
        QCOMPARE(signIndex(Signs[std::size_t(i)]), i);
        names.append(signName(Signs[std::size_t(i)]));
    }
    QCOMPARE(names,
        QStringList({"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio", "Sagittarius",
            "Capricorn", "Aquarius", "Pisces"}));
}

void TestSunSign::sunEntersSignsWhenTheAlmanacSays_data()
{
    // 0, 90, 180 and 270 degrees are where the Sun stands at the March equinox, June solstice,
    // September equinox and December solstice, paired with each event's UTC time.
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QDateTime>("almanac");
    const auto utc = [](int year, int month, int day, int hour, int minute) {
        return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc());
    };
    QTest::newRow("Aries 1980") << 0.0 << utc(1980, 3, 20, 11, 10);
    QTest::newRow("March equinox 2000") << 0.0 << utc(2000, 3, 20, 7, 35);
    QTest::newRow("June solstice 2000") << 90.0 << utc(2000, 6, 21, 1, 48);
    QTest::newRow("September equinox 2000") << 180.0 << utc(2000, 9, 22, 17, 27);
    QTest::newRow("December solstice 2000") << 270.0 << utc(2000, 12, 21, 13, 37);
    QTest::newRow("March equinox 2024") << 0.0 << utc(2024, 3, 20, 3, 6);
    QTest::newRow("June solstice 2024") << 90.0 << utc(2024, 6, 20, 20, 51);
    QTest::newRow("September equinox 2024") << 180.0 << utc(2024, 9, 22, 12, 44);
    QTest::newRow("December solstice 2024") << 270.0 << utc(2024, 12, 21, 9, 20);
}

void TestSunSign::sunEntersSignsWhenTheAlmanacSays()
{
    QFETCH(double, longitude);
    QFETCH(QDateTime, almanac);
    // The search starts three days before the expected time, and the result may be at most 120
    // seconds off in either direction. For example, 07:36:30 for an expected 07:35 is 90 seconds
    // off and passes.
    const QDateTime entry = sunReaches(longitude, almanac.addDays(-3));
    QVERIFY2(qAbs(entry.secsTo(almanac)) <= 120, qPrintable(entry.toString(Qt::ISODate)));
}

void TestSunSign::saysWhereTheSunDisagreesWithTheTable_data()
{
    QTest::addColumn<ReadingInput>("input");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<SunOnBirthday::Case>("verdict");
    QTest::addColumn<QString>("otherSign");
    QTest::addColumn<QString>("notice");
    const auto birthday = [](int day, const char* month, int year) {
        // The month name is converted through monthNumber and dereferenced, so each row must use a
        // month name that monthNumber recognises.
        return ReadingInput {QStringLiteral("ANNA"), day, *monthNumber(QLatin1String(month)), year};
    };
    // When the table agrees, otherSign and notice are empty, so the notice must be empty and the
    // block for reading as the Sun's sign is skipped.
    QTest::newRow("table agrees") << birthday(5, "March", 1980) << "Europe/Berlin" << SunOnBirthday::Case::TableAgrees
                                  << QString() << QString();
    // In the computer's own zone, whichever it is: the Sun was in Libra all day everywhere.
    QTest::newRow("table wrong all day")
        << birthday(21, "October", 1985) << "" << SunOnBirthday::Case::WrongAllDay << "Libra"
        << "On 21 October 1985 the Sun was in Libra all day; the date table gives Scorpio.";
    // 11:10 UTC is 12:10 in Berlin's winter time (UTC+1), the same day the table still gives
    // Pisces.
    QTest::newRow("cusp")
        << birthday(20, "March", 1980) << "Europe/Berlin" << SunOnBirthday::Case::Cusp << "Aries"
        << "The Sun moved from Pisces into Aries on 20 March 1980 at 12:10 Central European Time (11:10 UTC).";
    // At 22:40 UTC on the 22nd: in Berlin's summer time that is already the 23rd, the table's Leo all day before.
    QTest::newRow("cusp after midnight in summer time")
        << birthday(23, "July", 1981) << "Europe/Berlin" << SunOnBirthday::Case::Cusp << "Cancer"
        << "The Sun moved from Cancer into Leo on 23 July 1981 at 00:40 Central European Time (22:40 UTC).";
}

void TestSunSign::saysWhereTheSunDisagreesWithTheTable()
{
    QFETCH(ReadingInput, input);
    QFETCH(QString, zone);
    QFETCH(SunOnBirthday::Case, verdict);
    QFETCH(QString, otherSign);
    QFETCH(QString, notice);
    // The zone is passed as Latin-1 bytes; the empty zone leaves the computer's own zone in use.
    const SunOnBirthday sun = sunOnBirthday(input, zone.toLatin1());
    QCOMPARE(sun.verdict, verdict);
    // The birthday in every row is a valid date, and the reading is dereferenced on that basis.
    const Reading reading = *makeReading(input);
    QCOMPARE(sunNotice(sun, reading), notice);

    // Read as the Sun's sign, the reading says so instead, and its way back is the table's.
    if (!otherSign.isEmpty()) {
        QCOMPARE(signName(sun.otherSign), otherSign);
        const Reading readAsSun = *makeReading(input, sun.otherSign);
        QCOMPARE(readAsSun.sign, sun.otherSign);
        // tableSign records the sign the date table gave, so a reading switched to the Sun's sign
        // can be switched back.
        QCOMPARE(readAsSun.tableSign, reading.sign);
        QCOMPARE(sunNotice(sun, readAsSun), "Read as " + otherSign + ", the Sun's sign on your birthday");
    }
}

QTEST_GUILESS_MAIN(TestSunSign)
#include "tst_sunsign.moc"
