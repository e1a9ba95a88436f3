/*
 * Checks and sends the tell-a-friend form. Placeholder helpers decide when a box counts as empty
 * and when focus clears or restores its hint. emailProblem and referralProblem each return the
 * first failing message. submitReferral then either shows that message or opens the referral page
 * with the five texts and the site folder as query parameters. supportMessageNumber maps a random
 * draw onto one of the four support messages.
 */
#include "core/Referral.h"

#include "core/InputChecks.h"
#include "core/Platform.h"
#include "core/SitePages.h"
#include "core/TrimSpaces.h"

#include <QUrl>

#include <algorithm>

namespace {

const QString DistinctEmailsMessage = QStringLiteral("Please Enter Distinct Email Addresses");
const QString ProperEmailMessage = QStringLiteral("Please Enter Proper Email Address");

// Allowed as they stand inside a query value and meaningless to the site's parameter parsing.
const QByteArray KeptInQueryValues = QByteArrayLiteral(":/@");

// QUrl::toPercentEncoding encodes as UTF-8 and escapes everything but letters, digits, -._~ and
// the kept characters, so "Tom & Jerry" becomes "Tom%20%26%20Jerry"; the result is ASCII, which
// Latin-1 reads exactly.
QString queryValue(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value, KeptInQueryValues));
}

} // namespace

const QString SupportMessages[4] = {
    QStringLiteral(
        "Lorewell Softwares, such as this can be created and maintained only with your support. The best way "
        "to support Lorewell is to visit Lorewell regularly and take part in the discussions and other "
        "activities on the board."),
    QStringLiteral("Visit Lorewell regularly. Support Lorewell by taking part in the discussions and other activities. "
                   "These softwares cannot be supported and maintained, without you regularly visiting Lorewell"),
    QStringLiteral("Lorewell is a FREE online discussion forum for all things mystic. To help Lorewell develop and "
                   "maintain this software visit Lorewell regularly."),
    QStringLiteral("Lorewell needs your help. All you need to do is visit Lorewell regularly and take part in the "
                   "various discussions and activites to help us maintain and develop more Lorewell Softwares."),
};

bool isUnfilled(const QString& trimmedText, const QString& placeholder)
{
    // Callers pass text already trimmed, so "  Your Name  " must be trimmed before it matches the
    // placeholder.
    return trimmedText.isEmpty() || trimmedText == placeholder;
}

bool clearsOnFocus(const QString& text, const QString& placeholder)
{
    // Trims first, so a placeholder padded with spaces still clears when the box gains focus.
    return trimSpaces(text) == placeholder;
}

bool restoresOnLeave(const QString& text)
{
    return trimSpaces(text).isEmpty();
}

std::optional<QString> emailProblem(const ReferralRecord& record)
{
    // This runs before the format checks, so two identical addresses report as not distinct even
    // when neither holds an @.
    if (record.yourEmail == record.friendEmail)
        return DistinctEmailsMessage;
    // True when either address lacks the character; only presence is tested, not where it stands.
    const auto lacks = [&record](QChar c) { return !record.yourEmail.contains(c) || !record.friendEmail.contains(c); };
    if (lacks(QLatin1Char('@')) || lacks(QLatin1Char('.')))
        return ProperEmailMessage;
    return std::nullopt;
}

std::optional<QString> referralProblem(const ReferralRecord& record)
{
    // The checks run in the order name, message, friend's name, and only the first missing one is
    // reported; e-mail addresses are left to emailProblem.
    if (isUnfilled(record.yourName, YourNamePlaceholder))
        return NameMissingMessage;
    if (isUnfilled(record.message, MessagePlaceholder))
        return QStringLiteral("Please Enter Your Message");
    if (isUnfilled(record.friendName, FriendNamePlaceholder))
        return QStringLiteral("Please Enter Your Friend's Name");
    return std::nullopt;
}

QString referralUrl(const ReferralRecord& record)
{
    // Each parameter starts with & and is joined straight onto the result of sitePageUrl; every
    // value goes through queryValue, the site folder included.
    return sitePageUrl(SitePage::ReferAFriend) + QStringLiteral("&taf1=") + queryValue(record.yourName)
        + QStringLiteral("&taf2=") + queryValue(record.yourEmail) + QStringLiteral("&taf3=")
        + queryValue(record.message) + QStringLiteral("&taf4=") + queryValue(record.friendName)
        + QStringLiteral("&taf5=") + queryValue(record.friendEmail) + QStringLiteral("&taf6=") + queryValue(SiteFolder);
}

void submitReferral(Dialogs& dialogs, UrlOpener& urls, const ReferralRecord& record)
{
    // A problem stops the submission before any page opens.
    if (const std::optional<QString> problem = referralProblem(record)) {
        dialogs.showMessage(*problem, MessageIcon::Critical);
        return;
    }
    urls.openUrl(referralUrl(record));
}

int supportMessageNumber(double draw)
{
    // A draw of 0.74 gives int(2.96) = 2; a draw of exactly 1.0 would give 4 and is held to 3, and
    // a negative draw is held to 0.
    return std::clamp(int(draw * 4), 0, 3);
}
