/*
 * Builds Qt menus from lists of MenuItem. Each item with an action becomes an entry connected to
 * that action, and each item without one becomes a separator; either way the entry takes the
 * item's object name. The two addMenu overloads differ only in whether the menu hangs from the bar
 * or from a parent menu. addSiteMenus fills the Help menu through the bar overload, then adds
 * Donate and Make Money Online as actions directly on the bar, each opening a site page through
 * the UrlOpener.
 */
#include "gui/Menus.h"

#include "core/SitePages.h"
#include "gui/AboutDialog.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// The window is the context object of every connection, so the connections end when the window is
// destroyed. A separator item's text is never shown; the separator takes only the item's name.
QMenu* fillMenu(QMenu* menu, QWidget* window, const char* name, const std::vector<MenuItem>& items)
{
    menu->setObjectName(QLatin1String(name));
    for (const MenuItem& item : items) {
        QAction* action = item.action ? menu->addAction(QString::fromUtf8(item.text)) : menu->addSeparator();
        action->setObjectName(QLatin1String(item.name));
        if (item.action)
            QObject::connect(action, &QAction::triggered, window, item.action);
    }
    return menu;
}

} // namespace

QMenu* addMenu(QMenuBar* bar, QWidget* window, const char* name, const char* text, const std::vector<MenuItem>& items)
{
    return fillMenu(bar->addMenu(QString::fromUtf8(text)), window, name, items);
}

QMenu* addMenu(QMenu* parent, QWidget* window, const char* name, const char* text, const std::vector<MenuItem>& items)
{
    QMenu* menu = fillMenu(parent->addMenu(QString::fromUtf8(text)), window, name, items);
    // The item that opens a submenu is what a test or a screen reader meets first, so it carries the name too.
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

void addSiteMenus(QMenuBar* bar, QWidget* window, UrlOpener& urls, const char* updateCaption)
{
    // page(key) returns a callable that opens that site page. It holds urls by reference, so the
    // UrlOpener must outlive the window these menus are connected to.
    const auto page = [&urls](SitePage key) { return [&urls, key] { openSitePage(urls, key); }; };
    addMenu(bar, window, "mnuHelp", "&Help",
        {
            {"mnuOnline", "&Online Help", page(SitePage::OnlineHelp)},
            {"mnuVisit", "&Visit Us Online", page(SitePage::Home)},
            {"mnuHelp1", "-", nullptr},
            {"mnuUpdate", updateCaption, page(SitePage::Download)},
            {"mnuHelp2", "-", nullptr},
            {"mnuAbout", "&About Software", [&urls, window] { AboutDialog(urls, window).exec(); }},
        });

    QAction* donate = bar->addAction(QStringLiteral("&Donate"));
    donate->setObjectName(QStringLiteral("mnuDonate"));
    QObject::connect(donate, &QAction::triggered, window, page(SitePage::Donate));

    // Shown but unavailable, as it has always been.
    QAction* makeMoney = bar->addAction(QStringLiteral("Make Money &Online"));
    // The action keeps its connection while disabled, so setEnabled(true) alone would make it open
    // the FullyBranded page.
    makeMoney->setObjectName(QStringLiteral("mkmoney"));
    makeMoney->setEnabled(false);
    QObject::connect(makeMoney, &QAction::triggered, window, page(SitePage::FullyBranded));
}
