/*
 * Checks the element constitutions: the exact item and remedy strings of each element, that lookup
 * matches names exactly, that the three descriptive paragraphs of every element have their shape
 * and length, and that every sign's element has a record. textsOf flattens a record into a map
 * keyed by member name, so each data row can name the member it checks as a string and one test
 * body serves all of them.
 */
#include "core/ElementConstitutions.h"
#include "core/SignProfiles.h"

#include <QMap>
#include <QTest>

namespace {

// The element's texts by the name of the member that holds them.
QMap<QString, QString> textsOf(const QString& element)
{
    const ElementConstitution* c = findElementConstitution(element);
    // An unknown element gives an empty map, so the value looked up from it is an empty string and
    // the comparison fails instead of dereferencing null.
    if (!c)
        return {};
    QMap<QString, QString> texts {{"description", c->description}};
    // Each pair joins a prefix with a state's texts, and the keys come out as "excessRemedy",
    // "lowItemToTake" and so on, matching the member column of the data rows.
    for (const auto& [state, s] : {std::pair {"excess", c->excess}, std::pair {"low", c->low}}) {
        texts.insert(QLatin1String(state) + "Effects", s.effects);
        texts.insert(QLatin1String(state) + "ItemToTake", s.itemToTake);
        texts.insert(QLatin1String(state) + "ItemToAvoid", s.itemToAvoid);
        texts.insert(QLatin1String(state) + "Remedy", s.remedy);
    }
    return texts;
}

} // namespace

class tst_ElementConstitutions : public QObject
{
    Q_OBJECT

private slots:
    void itemsAndRemedies_data();
    void itemsAndRemedies();
    void lookupIsExactAndCaseSensitive();
    void paragraphsHaveTheirShape_data();
    void paragraphsHaveTheirShape();
    void everySignsElementHasAConstitution();
};

void tst_ElementConstitutions::itemsAndRemedies_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("text");
    const char* rows[][3] = {
        {"Fire", "excessItemToTake", "Grains and root vegetables like beet, carrot and potatoes"},
        {"Fire", "excessItemToAvoid", "Gravy and spicy food and red meat"},
        {"Fire", "excessRemedy", "Chamomile, lemon balm, skull cap and valerian."},
        {"Fire", "lowItemToTake", "Lemon, yoghurt, bitter green food items like kale and mustard."},
        {"Fire", "lowItemToAvoid", "Milk, cheese, yoghurt, butter and other diary products and meat"},
        {"Fire", "lowRemedy", "Digestive stimulants like cayenne, mustard, cloves, cinnamon, garlic and ginger."},
        {"Air", "excessItemToTake", "Steamed vegetable, nuts and croutons."},
        {"Air", "excessItemToAvoid", "Raw foods, grains, yeasty foods and refined sugar."},
        {"Air", "excessRemedy", "Enzymes that enables proper absorption of food items and nutrients."},
        {"Air", "lowItemToTake", "Ample amount of raw fruits, fresh vegetable, garlic, ginger and vegetable juices."},
        {"Air", "lowItemToAvoid", "Nothing to Avoid"},
        {"Air", "lowRemedy", "Dandelion root and/or angostura bitters."},
        {"Water", "excessItemToTake", "Steamed vegetable, beans of all kind and fruits."},
        {"Water", "excessItemToAvoid", "Spicy and oily foods, diary products, yeasty food, breads and salt."},
        {"Water", "excessRemedy", "Sage, basil and thyme, juniper berries, chaparral, garlic and olive leaf."},
        {"Water", "lowItemToTake", "Wheat, rice, oats, seaweed, dairy products and natural sugars."},
        {"Water", "lowItemToAvoid", "All kinds of root vegetables."},
        {"Water", "lowRemedy", "Sweetened honey and fruit juices."},
        {"Earth", "excessItemToTake",
            "Fruit- salads, sprouts, steamed vegetables with spices added, juices, soups and teas."},
        {"Earth", "excessItemToAvoid", "Heavy and spicy food items."},
        {"Earth", "excessRemedy",
            "Bitter tonics such as gentian or Swedish bitters, hot spices such as ginger, black pepper and cayenne."},
        {"Earth", "lowItemToTake",
            "Meat, potatoes, unrefined grains, root crops, dairy, steamed vegetables, cheese, butter, sugar and oil."},
        {"Earth", "lowItemToAvoid", "Fruits."},
        {"Earth", "lowRemedy",
            "Demulcents such as licorice and slippery elm, seaweed and minerals, Ginseng, astragals, ahashwaganda."},
    };
    // Each row is named from its element and member, for example "Fire excessRemedy", so a failure
    // names the text that differs.
    for (const auto& row : rows)
        QTest::addRow("%s %s", row[0], row[1]) << row[0] << row[1] << row[2];
}

void tst_ElementConstitutions::itemsAndRemedies()
{
    QFETCH(QString, element);
    QFETCH(QString, member);
    QFETCH(QString, text);
    // value returns an empty string for a member name that is not in the map, so a misspelt member
    // fails the comparison.
    QCOMPARE(textsOf(element).value(member), text);
}

void tst_ElementConstitutions::lookupIsExactAndCaseSensitive()
{
    // The pointer is compared, so "Water" must resolve to the third entry of the table itself.
    QCOMPARE(findElementConstitution("Water"), &elementConstitutions()[2]);
    // Names that differ only by case or by surrounding spaces, the empty name, a sign's name and
    // an unknown element must all give null.
    for (const char* name : {"fire", "AIR", " Water", "Earth ", "", "Aries", "Metal"})
        QVERIFY2(!findElementConstitution(name), name);
}

void tst_ElementConstitutions::paragraphsHaveTheirShape_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("shortest");
    QTest::addColumn<int>("longest");
    QTest::newRow("what the element governs") << "description" << 220 << 350;
    QTest::newRow("excess") << "excessEffects" << 165 << 315;
    QTest::newRow("shortage") << "lowEffects" << 185 << 335;
}

void tst_ElementConstitutions::paragraphsHaveTheirShape()
{
    QFETCH(QString, member);
    QFETCH(int, shortest);
    QFETCH(int, longest);
    // Each data row checks one member across every record, so three rows cover all elements'
    // paragraphs.
    for (const ElementConstitution& record : elementConstitutions()) {
        const QString element = record.element;
        const QString text = textsOf(element).value(member);
        const QString where = element + " " + member + ": ";
        QVERIFY2(text.size() >= shortest && text.size() <= longest,
            qPrintable(where + QString::number(text.size()) + " characters"));
        QVERIFY2(!text.contains('\r') && !text.contains('\n'), qPrintable(where + "has a line break"));
        // A paragraph has no leading or trailing whitespace and ends with a full stop.
        QVERIFY2(text == text.trimmed() && text.endsWith('.'), qPrintable(where + "is not a paragraph"));
        // Each paragraph must contain its element's own name, for example "Fire" in Fire's
        // description.
        QVERIFY2(text.contains(element), qPrintable(where + "does not name its element"));
    }
}

void tst_ElementConstitutions::everySignsElementHasAConstitution()
{
    for (Sign sign : Signs) {
        const SignProfile profile = signProfile(sign);
        // The sign profile's element text must match a constitution name exactly, since the lookup
        // tested above is case-sensitive and does not trim.
        const ElementConstitution* record = findElementConstitution(profile.characteristics.element);
        QVERIFY2(record, profile.characteristics.element);
    }
}

// Runs without a GUI application; the .moc include is needed for the Q_OBJECT class declared in
// this file.
QTEST_GUILESS_MAIN(tst_ElementConstitutions)
#include "tst_elementconstitutions.moc"
