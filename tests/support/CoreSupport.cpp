/*
 * Helpers shared by tests. A static object switches on Qt's standard-paths test mode before any
 * test runs. The rest looks up signs by name, picks a birthday under a sign, and builds the
 * reminder setting's scrambled key and value.
 */
#include "CoreSupport.h"

#include "core/Scramble.h"
#include "core/SunSign.h"

#include <QStandardPaths>

namespace {

struct Environment
{
    Environment() { QStandardPaths::setTestModeEnabled(true); }
};
// Built during static initialization, so QStandardPaths is in test mode before any test code asks
// it for a location.
const Environment environment;

} // namespace

Sign signNamed(const QString& name)
{
    for (Sign sign : Signs) {
        if (signName(sign) == name)
            return sign;
    }
    return Sign::Aries;
}

ReadingInput firstBirthdayUnder(Sign sign)
{
    for (int month = 1; month <= 12; ++month) {
        // Scans from January in calendar order, so the earliest day of the year under the sign
        // wins.
        for (int day = FirstDay; day <= LastDay; ++day) {
            if (signOfDay(month, day) == sign)
                return {QStringLiteral("ANNA"), day, month, 1980};
        }
    }
    // An empty input when no day of any month falls under the sign.
    return {};
}

QString reminderSettingPath()
{
    return FakePlatform::settingPath(
        QStringLiteral("astravida"), QStringLiteral("Settings"), ScrambleText(QStringLiteral("Duration")));
}

void storeReminderDate(SettingsStore& settings, const QString& dateText)
{
    // Same application, section and scrambled key as reminderSettingPath, so a test can find this
    // value in FakePlatform::settings under that path.
    settings.writeSetting(QStringLiteral("astravida"), QStringLiteral("Settings"),
        ScrambleText(QStringLiteral("Duration")), ScrambleText(dateText));
}
