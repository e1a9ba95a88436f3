/*
 * Builds the address of each of the program's pages on the site from a fixed folder and the page's
 * key, and hands it to a UrlOpener.
 */
#include "core/SitePages.h"

#include "core/Platform.h"

#include <array>

namespace {

// In the order of SitePage.
constexpr std::array<const char*, SitePageCount> PageKeys {"home-page", "help-web-page", "download-web-page", "donate",
    "co-brand", "fully-branded", "lorewellsoftwares", "lwms-refer-a-friend"};

} // namespace

const QString SiteRoot = QStringLiteral("https://www.lorewell.com");
// Built from SiteRoot during static initialisation, which runs in declaration order within one
// file, so SiteRoot must stay defined above it.
const QString SiteFolder = SiteRoot + QStringLiteral("/astravida/");

QString sitePageKey(SitePage page)
{
    // The enum's value indexes PageKeys, so the array must list the keys in SitePage's order.
    return QLatin1String(PageKeys[std::size_t(page)]);
}

QString sitePageUrl(SitePage page)
{
    // For example, Download gives SiteFolder followed by "ssd.php?page=download-web-page".
    return SiteFolder + QStringLiteral("ssd.php?page=") + sitePageKey(page);
}

void openSitePage(UrlOpener& urls, SitePage page)
{
    urls.openUrl(sitePageUrl(page));
}
