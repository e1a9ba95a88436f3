/*
 * Loads and saves the practice settings through a SettingsStore, all under the Practice section.
 * The entries are a hold per asana keyed by its name without spaces, an order and a left-out list
 * per sign written as comma-joined names, the lead-in, and two sound switches. Loading never
 * fails: a missing, malformed or out-of-range entry leaves the default in place.
 */
#include "core/PracticeSettings.h"

#include "core/AsanaCatalogue.h"
#include "core/Platform.h"
#include "core/SunSign.h"

#include <algorithm>

namespace {

const QString Section = QStringLiteral("Practice");
const QString LeadInKey = QStringLiteral("LeadInSeconds");
const QString SpeakKey = QStringLiteral("SpeakCues");
const QString TonesKey = QStringLiteral("PlayTones");

const QString OrderKey = QStringLiteral("Order");
const QString LeftOutKey = QStringLiteral("LeftOut");

QString plainName(int asanaNumber)
{
    return QString(asana(asanaNumber).displayName).remove(QLatin1Char(' '));
}

// Keyed by the asana's name, so the settings file reads plainly.
QString holdKey(int asanaNumber)
{
    return QStringLiteral("Hold") + plainName(asanaNumber);
}

// "Sarvangasana,Makarasana": the asanas by name, so the file reads plainly too.
QString namesText(const QVector<int>& numbers)
{
    QStringList names;
    for (int number : numbers)
        names << plainName(number);
    return names.join(QLatin1Char(','));
}

// Nothing at all where a name is unknown or repeated: half a list would shape the plan in a way nobody chose.
QVector<int> readNames(SettingsStore& store, const QString& application, const QString& key)
{
    QVector<int> numbers;
    // Each name is trimmed and matched against every asana's name without spaces. An empty entry,
    // as in "A,,B", matches none and empties the whole list, as does a name given twice.
    const QString stored = store.readSetting(application, Section, key).trimmed();
    if (stored.isEmpty())
        return numbers;
    for (const QString& name : stored.split(QLatin1Char(','))) {
        int found = 0;
        for (int number = 1; number <= AsanaCount && found == 0; ++number) {
            if (plainName(number) == name.trimmed())
                found = number;
        }
        if (found == 0 || numbers.contains(found))
            return {};
        numbers.append(found);
    }
    return numbers;
}

int readInt(SettingsStore& store, const QString& application, const QString& key, int min, int max, int fallback)
{
    bool ok = false;
    const int value = store.readSetting(application, Section, key).trimmed().toInt(&ok);
    // Text that is not a whole number, or lies outside min to max, gives the fallback: a lead-in
    // of "-3" reads as DefaultLeadInSeconds.
    return ok && value >= min && value <= max ? value : fallback;
}

} // namespace

int PracticeSettings::holdFor(int asanaNumber) const
{
    // Takes a stored hold or the asana's own and clamps it either way, so even a catalogue value
    // outside MinHoldSeconds to MaxHoldSeconds is brought within that range.
    const int seconds = holdSeconds.value(asanaNumber, asana(asanaNumber).hold.seconds);
    return std::clamp(seconds, MinHoldSeconds, MaxHoldSeconds);
}

PracticeSettings loadPracticeSettings(SettingsStore& store, const QString& applicationName)
{
    PracticeSettings settings;
    for (int number = 1; number <= AsanaCount; ++number) {
        // The fallback 0 leaves the asana without an entry, so holdFor uses the asana's own hold.
        const int seconds = readInt(store, applicationName, holdKey(number), MinHoldSeconds, MaxHoldSeconds, 0);
        if (seconds != 0)
            settings.holdSeconds.insert(number, seconds);
    }
    for (Sign sign : Signs) {
        const QVector<int> order = readNames(store, applicationName, OrderKey + signName(sign));
        // Empty lists stay out of the maps, so practicePlan sees no remembered order or left-out
        // poses for that sign.
        if (!order.isEmpty())
            settings.order.insert(sign, order);
        const QVector<int> leftOut = readNames(store, applicationName, LeftOutKey + signName(sign));
        if (!leftOut.isEmpty())
            settings.leftOut.insert(sign, leftOut);
    }
    settings.leadInSeconds = readInt(store, applicationName, LeadInKey, 0, MaxLeadInSeconds, DefaultLeadInSeconds);
    // Only a plain "false" turns a sound off: silence by accident would leave a person waiting on the mat.
    settings.speakCues = store.readSetting(applicationName, Section, SpeakKey).trimmed() != QLatin1String("false");
    settings.playTones = store.readSetting(applicationName, Section, TonesKey).trimmed() != QLatin1String("false");
    return settings;
}

void savePracticeSettings(SettingsStore& store, const QString& applicationName, const PracticeSettings& settings)
{
    for (int number = 1; number <= AsanaCount; ++number) {
        const int seconds = settings.holdFor(number);
        // A hold equal to the asana's own is written as empty text, which reads back as missing,
        // so the asana's own hold applies on loading.
        const bool ownDefault = seconds == asana(number).hold.seconds;
        store.writeSetting(
            applicationName, Section, holdKey(number), ownDefault ? QString() : QString::number(seconds));
    }
    for (Sign sign : Signs) {
        const QString name = signName(sign);
        // An empty list writes empty text, which readNames turns back into no list.
        store.writeSetting(applicationName, Section, OrderKey + name, namesText(settings.order.value(sign)));
        store.writeSetting(applicationName, Section, LeftOutKey + name, namesText(settings.leftOut.value(sign)));
    }
    store.writeSetting(applicationName, Section, LeadInKey, QString::number(settings.leadInSeconds));
    store.writeSetting(
        applicationName, Section, SpeakKey, settings.speakCues ? QStringLiteral("true") : QStringLiteral("false"));
    store.writeSetting(
        applicationName, Section, TonesKey, settings.playTones ? QStringLiteral("true") : QStringLiteral("false"));
}
