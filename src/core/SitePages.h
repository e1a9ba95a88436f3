#pragma once

#include <QString>

class UrlOpener;

// Scheme and host of the maker's web site.
extern const QString SiteRoot;
// The folder of the program's pages on the site, ending in a slash.
extern const QString SiteFolder;

// The pages of the maker's site the program opens; the referral form's query follows ReferAFriend's address.
enum class SitePage { Home, OnlineHelp, Download, Donate, CoBrand, FullyBranded, LorewellSoftwares, ReferAFriend };
constexpr int SitePageCount = int(SitePage::ReferAFriend) + 1;

// The key the site knows the page by.
QString sitePageKey(SitePage page);
QString sitePageUrl(SitePage page);
// Hands the page to the user's browser; whether a browser opened is not the caller's concern.
void openSitePage(UrlOpener& urls, SitePage page);
