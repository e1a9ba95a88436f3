#pragma once

#include "FakePlatform.h"
#include "core/Reading.h"

#include <QVector>

// What core and gui tests share: readings to compare, birthdays to pick, the reminder's stored date.

// Where every page of the maker's site is, before the page's key.
inline const QString SitePageAddress = QStringLiteral("https://www.lorewell.com/astravida/ssd.php?page=");

// Every text of a reading but its sign and picture, with the name of the member that holds it.
inline const auto& ReadingTexts = ReadingTextFields;

// The sign of that name, for tables of cases written by name; Aries for a name no sign has.
Sign signNamed(const QString& name);

// ANNA's birthday in 1980 on the first day of the year that falls under the sign.
ReadingInput firstBirthdayUnder(Sign sign);

// The update reminder's date as the platform stores it: under a scrambled key, scrambled.
QString reminderSettingPath();
void storeReminderDate(SettingsStore& settings, const QString& dateText);
