/*
 * Checks the per-sign texts that a reading carries. Each sign's reading is built from the first
 * birthday the date table gives for that sign. fieldsOf then flattens it into a map from member
 * name to text through ReadingTexts. Table-driven slots fill rows with addTableRows and read them
 * back with checkRow, so each row's cells must follow the member list its test slot passes. Other
 * slots check that a reading matches its sign's profile, constitution, picture and asanas, and
 * that written paragraphs keep their length and sentence form. The rest check that no text repeats
 * across signs, that famous-people lists hold distinct full names, and that exactly eight required
 * diets name their cell salt.
 */
#include "CoreSupport.h"
#include "core/ElementConstitutions.h"
#include "core/Reading.h"
#include "core/SignProfiles.h"
#include "core/SunSign.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// If makeReading gives no value, a default-constructed Reading is used instead of dereferencing an
// empty optional.
Reading readingOf(Sign sign)
{
    return makeReading(firstBirthdayUnder(sign)).value_or(Reading());
}

// The reading's values by the name of the member that holds them.
QMap<QString, QString> fieldsOf(Sign sign)
{
    const Reading reading = readingOf(sign);
    // Each ReadingTexts entry pairs a member name with an accessor, so the map holds one entry per
    // listed member. Looking up a name that isn't listed gives an empty QString from QMap::value.
    QMap<QString, QString> values;
    for (const ReadingTextField& member : ReadingTexts)
        values.insert(QLatin1String(member.name), member.of(reading));
    return values;
}

} // namespace

// Qt Test runs each private slot as a test function. A slot named X_data supplies the rows for X,
// and X runs once per row.
class tst_SignProfiles : public QObject
{
    Q_OBJECT

private slots:
    void characteristics_data();
    void characteristics();
    void fitnessRatings_data();
    void fitnessRatings();
    void readingShowsItsSignsProfileAndConstitution();
    void lookupIsExactAndCaseSensitive_data();
    void lookupIsExactAndCaseSensitive();
    void writtenParagraphsHaveTheirShape_data();
    void writtenParagraphsHaveTheirShape();
    void famousPeopleAreAListOfFullNames();
    void eightRequiredDietsNameTheCellSalt();
};

// One row per sign as "sign|value|value|...", in the columns' order.
void addTableRows(const QStringList& rows)
{
    // Must be called from a _data slot; checkRow later fetches these two columns by name.
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QStringList>("values");
    for (const QString& row : rows) {
        // The first cell is both the row tag and the sign name; the remaining cells are the
        // expected values. For example, "Leo|Fire|8 and 9|..." gives tag "Leo" and values ["Fire",
        // "8 and 9", ...]. A '|' inside a value would shift every later column.
        const QStringList cells = row.split('|');
        QTest::newRow(qPrintable(cells[0])) << cells[0] << cells.mid(1);
    }
}

// Compares the i-th expected value with the field named by members[i]. The size comparison comes
// first because a failed QCOMPARE returns, so a row with a missing or extra cell stops before
// values[i] is indexed out of range.
void checkRow(const QStringList& members)
{
    QFETCH(QString, sign);
    QFETCH(QStringList, values);
    // signNamed turns the row's text back into a Sign, so the tag must be spelled exactly as the
    // sign's name.
    const QMap<QString, QString> fields = fieldsOf(signNamed(sign));
    QCOMPARE(values.size(), members.size());
    for (int i = 0; i < members.size(); ++i)
        QCOMPARE(fields.value(members[i]), values[i]);
}

void tst_SignProfiles::characteristics_data()
{
    // Cells follow characteristics' member order, so in Aries' row "9" is the luckyNumber and
    // "Head, Face" the bodyParts.
    addTableRows({
        "Aries|Fire|9|Red|Tuesday|Leo and Sagittarius|Diamond|Cardinal|Head, Face",
        "Taurus|Earth|6|Green|Friday|Capricorn and Virgo|Emerald|Fixed|Throat, Neck",
        "Gemini|Air|5|Yellow|Wednesday|Aquarius and Libra|Agate|Mutable|Lungs, Arms, Hands",
        "Cancer|Water|2|Silver|Monday|Pisces and Scorpio|Pearl|Cardinal|Breast, Chest, Stomach",
        "Leo|Fire|8 and 9|Gold|Sunday|Aries and Sagittarius|Ruby|Fixed|Heart, Spine",
        "Virgo|Earth|3 and 5|Blue|Wednesday|Capricorn and Taurus|Sapphire|Mutable|Intestines, Pancreas",
        "Libra|Air|6 and 9|Blue|Friday|Aquarius and Gemini|Opal|Cardinal|Loins, Kidneys",
        "Scorpio|Water|2 and 4|Burgundy and Black|Tuesday|Cancer and Pisces|Topaz|Fixed|Reproductive Organs",
        "Sagittarius|Fire|5 and 7|Purple|Thursday|Aries and Leo|Turquoise|Mutable|Thighs",
        "Capricorn|Earth|8 and 2|Brown|Saturday|Taurus and Virgo|Garnet|Cardinal|Knees",
        "Aquarius|Air|1 and 7|Blue, Violet|Wednesday|Taurus and Virgo|Amethyst|Fixed|Ankles, Blood",
        "Pisces|Water|2 and 6|Sea green|Friday|Taurus and Virgo|Aquamarine|Mutable|Feet",
    });
}

void tst_SignProfiles::characteristics()
{
    // This order must match the cells of every row in characteristics_data, starting from the cell
    // after the sign.
    checkRow(
        {"element", "luckyNumber", "luckyColor", "luckyDay", "compatibility", "birthStone", "quality", "bodyParts"});
}

void tst_SignProfiles::fitnessRatings_data()
{
    // Some rows are split across adjacent string literals, which the compiler joins into one.
    // Gemini's "Good " "Team-Work|" "Needs variety" becomes the teamWork cell "Good Team-Work"
    // followed by the variety cell.
    addTableRows({
        "Aries|Highly Athletic|Low Endurance|Medium Flexibility|Zero Focus|Highly Motivated|No Routine|Zero Team-Work|"
        "Needs variety",
        "Taurus|Low Athletic Ability|High Endurance|Low Flexibility|High Focus|Moderately Motivated|Belief Routine|"
        "Moderate Team-Work|No Belief in Variety",
        "Gemini|Moderately Athletic|Low Endurance|High Flexibility|Zero Focus|Zero Motivation|No Routine|Good "
        "Team-Work|"
        "Needs variety",
        "Cancer|Low Athletic Ability|Low Endurance|Medium Flexibility|High Focus|Moderately Motivated|Belief Routine|"
        "Good Team-Work|Moderate Variety",
        "Leo|Highly Athletic|High Endurance|Low Flexibility|High Focus|Highly Motivated|Moderate Routine|"
        "Moderate Team-Work|Moderate Variety",
        "Virgo|Low Athletic Ability|Medium Endurance|High Flexibility|Good Focus|Highly Motivated|Belief Routine|"
        "Good Team-Work|Needs variety",
        "Libra|Moderately Athletic|Low Endurance|Medium Flexibility|Zero Focus|Moderately Motivated|Moderate Routine|"
        "Good Team-Work|Moderate Variety",
        "Scorpio|Moderately Athletic|High Endurance|Low Flexibility|High Focus|Highly Motivated|Moderate Routine|"
        "Moderate Team-Work|No Belief in Variety",
        "Sagittarius|Highly Athletic|Low Endurance|High Flexibility|Zero Focus|Highly Motivated|No Routine|"
        "Zero Team-Work|Needs variety",
        "Capricorn|Moderately Athletic|High Endurance|Medium Flexibility|High Focus|Highly Motivated|Moderate Routine|"
        "Moderate Team-Work|No Belief in Variety",
        "Aquarius|Highly Athletic|High Endurance|Low Flexibility|High Focus|Moderately Motivated|No Routine|"
        "Good Team-Work|Needs variety",
        "Pisces|Low Athletic Ability|Low Endurance|High Flexibility|Zero Focus|Moderately Motivated|No Routine|"
        "Good Team-Work|Needs variety",
    });
}

void tst_SignProfiles::fitnessRatings()
{
    // This order must match the cells of fitnessRatings_data, so for Aries athletic is "Highly
    // Athletic" and variety is "Needs variety".
    checkRow({"athletic", "endurance", "flexibility", "focus", "motivated", "routine", "teamWork", "variety"});
}

// For every sign, the profile and its ratings and writing parts must all name that sign. The
// reading built from the sign's first birthday must carry the same sign and a picture path built
// from the sign's name, and must leave no text member empty.
void tst_SignProfiles::readingShowsItsSignsProfileAndConstitution()
{
    for (Sign sign : Signs) {
        const SignProfile profile = signProfile(sign);
        QCOMPARE(profile.sign(), sign);
        QCOMPARE(profile.ratings.sign, sign);
        QCOMPARE(profile.writing.sign, sign);

        const Reading reading = readingOf(sign);
        const QString name = signName(sign);
        QCOMPARE(reading.sign, sign);
        QCOMPARE(reading.picture, ":/assets/" + name + ".jpg");
        for (const ReadingTextField& member : ReadingTexts)
            QVERIFY2(!member.of(reading).isEmpty(), qPrintable(name + ": " + member.name + " is empty"));
        // The constitution is looked up by the profile's element text. The message shows that text
        // when no constitution is found, and the QVERIFY2 returns before the pointer is
        // dereferenced.
        const ElementConstitution* constitution = findElementConstitution(reading.profile.element);
        QVERIFY2(constitution, qPrintable(reading.profile.element));
        // Three of the constitution's texts are compared against the ones copied into the reading.
        QCOMPARE(reading.constitution.description, QString(constitution->description));
        QCOMPARE(reading.constitution.excess.remedy, QString(constitution->excess.remedy));
        QCOMPARE(reading.constitution.low.effects, QString(constitution->low.effects));
        QCOMPARE(reading.asanas, recommendedAsanas(sign));
    }
}

// Each row pairs a sign name with its 1-based place in zodiac order.
void tst_SignProfiles::lookupIsExactAndCaseSensitive_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::newRow("Aries") << "Aries" << 1;
    QTest::newRow("Capricorn") << "Capricorn" << 10;
    QTest::newRow("Pisces") << "Pisces" << 12;
}

void tst_SignProfiles::lookupIsExactAndCaseSensitive()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    // number - 1 gives the 0-based index into Signs, so Capricorn's 10 reads Signs[9].
    const Sign sign = Signs[std::size_t(number - 1)];
    QCOMPARE(signName(sign), name);
    // The picture path is built from the exact name, for example ":/assets/Pisces.jpg".
    QCOMPARE(sunSignPicture(sign), ":/assets/" + name + ".jpg");
}

void tst_SignProfiles::writtenParagraphsHaveTheirShape_data()
{
    // Each row names a text member, its inclusive length bounds in characters, and whether it must
    // start with "You ".
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("shortest");
    QTest::addColumn<int>("longest");
    QTest::addColumn<bool>("secondPerson");
    QTest::newRow("positive traits") << "positiveTraits" << 510 << 1000 << true;
    QTest::newRow("negative traits") << "negativeTraits" << 330 << 660 << true;
    QTest::newRow("health problems") << "healthProblems" << 170 << 500 << false;
    QTest::newRow("required diet") << "requiredDiet" << 270 << 530 << false;
    QTest::newRow("diet to avoid") << "dietToAvoid" << 35 << 190 << false;
    QTest::newRow("diet advice") << "dietAdvice" << 65 << 150 << false;
    QTest::newRow("fitness") << "fitnessAdvice" << 350 << 560 << false;
}

void tst_SignProfiles::writtenParagraphsHaveTheirShape()
{
    QFETCH(QString, member);
    QFETCH(int, shortest);
    QFETCH(int, longest);
    QFETCH(bool, secondPerson);
    QSet<QString> seen;
    for (Sign sign : Signs) {
        const QString text = fieldsOf(sign).value(member);
        const QString where = signName(sign) + " " + member + ": ";
        // Both bounds are inclusive: a dietAdvice of 150 characters passes and one of 151 fails.
        QVERIFY2(text.size() >= shortest && text.size() <= longest,
            qPrintable(where + QString::number(text.size()) + " characters"));
        QVERIFY2(!text.contains('\r') && !text.contains('\n'), qPrintable(where + "has a line break"));
        // Comparing with trimmed() catches leading or trailing whitespace, and the "  " check
        // catches doubled inner spaces.
        QVERIFY2(text == text.trimmed() && !text.contains("  "), qPrintable(where + "has stray spaces"));
        // text is non-empty here, because the length check above returns on failure and every
        // shortest bound is above zero.
        QVERIFY2(text.at(0).isUpper() && text.endsWith('.'), qPrintable(where + "is not a sentence"));
        if (secondPerson)
            QVERIFY2(text.startsWith("You "), qPrintable(where + "does not address the reader"));
        // seen is kept per member across all twelve signs, so two signs may not share the same
        // paragraph for one member.
        QVERIFY2(!seen.contains(text), qPrintable(where + "repeats another sign's text"));
        seen.insert(text);
    }
}

void tst_SignProfiles::famousPeopleAreAListOfFullNames()
{
    QSet<QString> everyone;
    // The first word starts with a capital letter, and at least one more word follows after a
    // single space. Each word is two or more letters or apostrophes, so "Ab Cd" matches while a
    // single word or a double space does not.
    const QRegularExpression fullName("^[A-Z][A-Za-z']+( [A-Za-z][A-Za-z']+)+$");
    for (Sign sign : Signs) {
        const QString list = fieldsOf(sign).value("famousPeople");
        const QString where = signName(sign) + ": " + list;
        // The whole list is 70 to 110 characters long and does not end with a period, unlike the
        // written paragraphs.
        QVERIFY2(list.size() >= 70 && list.size() <= 110, qPrintable(where));
        QVERIFY2(!list.endsWith('.'), qPrintable(where));
        // Names are separated by ", " exactly, so a separator without its space would leave one
        // long entry that the count or the pattern rejects.
        const QStringList names = list.split(", ");
        QVERIFY2(names.size() >= 5 && names.size() <= 7, qPrintable(where));
        for (const QString& name : names) {
            QVERIFY2(fullName.match(name).hasMatch(), qPrintable(where + " / " + name));
            // everyone spans all signs, so a person may appear under only one sign.
            QVERIFY2(!everyone.contains(name), qPrintable(name + " is named twice"));
            everyone.insert(name);
        }
    }
}

// Only the required diets that mention "cell salt" must open with "The cell salt of <sign> is ",
// and exactly eight of the twelve may do so.
void tst_SignProfiles::eightRequiredDietsNameTheCellSalt()
{
    int withCellSalt = 0;
    for (Sign sign : Signs) {
        const QString diet = fieldsOf(sign).value("requiredDiet");
        if (diet.contains("cell salt")) {
            QVERIFY2(diet.startsWith("The cell salt of " + signName(sign) + " is "), qPrintable(diet));
            ++withCellSalt;
        }
    }
    QCOMPARE(withCellSalt, 8);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(tst_SignProfiles)
#include "tst_signprofiles.moc"
