/*
 * Decides once per start whether to offer an update check, based on a scrambled date kept in the
 * settings. remindAboutUpdate reads and unscrambles that date, and reminderStep classifies it.
 * Every step except StayQuiet then writes the current time back. This restarts the two-week quiet
 * period whether the user answers yes or no, and also when nothing readable was stored.
 */
#include "core/UpdateReminder.h"

#include "core/Platform.h"
#include "core/Scramble.h"
#include "core/SitePages.h"

namespace {

const QString DateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QString Section = QStringLiteral("Settings");
// The window is inclusive: 14 days either way stays quiet, and 15 days asks.
constexpr qint64 QuietDays = 14;

const QString& reminderKey()
{
    // Static, so the key is scrambled only once per run.
    static const QString key = ScrambleText(QStringLiteral("Duration"));
    return key;
}

} // namespace

QString reminderDateText(const QDateTime& when)
{
    return when.toString(DateFormat);
}

ReminderStep reminderStep(const QString& stored, const QDateTime& now)
{
    const QDateTime last = QDateTime::fromString(stored, DateFormat);
    // A date that no longer reads back would otherwise silence the reminder for good; start counting afresh.
    if (!last.isValid())
        return ReminderStep::RecordFirstStart;
    // Counts calendar days and ignores the time of day, so 23:59 to 00:01 the next day counts as
    // one day.
    const qint64 days = last.date().daysTo(now.date());
    // A negative count, from a clock set back, also stays quiet only within 14 days.
    return (days >= -QuietDays && days <= QuietDays) ? ReminderStep::StayQuiet : ReminderStep::Ask;
}

void remindAboutUpdate(Dialogs& dialogs, UrlOpener& urls, SettingsStore& settings, const QDateTime& now,
    const QString& applicationName)
{
    const QString stored = UnscrambleText(settings.readSetting(applicationName, Section, reminderKey()));
    const ReminderStep step = reminderStep(stored, now);
    if (step == ReminderStep::StayQuiet)
        return;

    bool wantsUpdate = false;
    if (step == ReminderStep::Ask) {
        // QChar(13), a carriage return, separates the two sentences in the message.
        const QString question = QStringLiteral("There maybe an update to this software available") + QChar(13)
            + QStringLiteral("Do you want to check for an update?");
        wantsUpdate
            = dialogs.showMessage(question, MessageIcon::Information, MessageButtons::YesNo) == MessageAnswer::Yes;
    }
    // Written before the page opens, so the quiet period starts even when the answer is yes.
    settings.writeSetting(applicationName, Section, reminderKey(), ScrambleText(reminderDateText(now)));
    if (wantsUpdate)
        openSitePage(urls, SitePage::Download);
}
