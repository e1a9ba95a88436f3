/*
 * Builds the promotion links for a bottom strip and the site banner for a top strip, each a
 * LinkLabel that opens a page of the site when clicked. The PromotionStrip object is parented to
 * its strip widget, so it is destroyed with that widget. Both promotion links share one rectangle,
 * and bringToFront chooses which of them shows.
 */
#include "gui/Promotions.h"

#include "core/SitePages.h"
#include "gui/style/LinkLabel.h"
#include "gui/style/Look.h"

PromotionStrip::PromotionStrip(UrlOpener& urls, QWidget* strip, const QRect& place, Promotion front)
    : QObject(strip)
{
    const QFont font = Style::verdana(8.25, true, true);
    m_fullBrand = linkLabel(strip, "lblFullBrand", FullBrandCaption, place, Style::linkBlue, font);
    m_coBrand = linkLabel(strip, "lblCobrand", CoBrandCaption, place, Style::linkBlue, font);
    for (LinkLabel* promotion : {m_fullBrand, m_coBrand}) {
        promotion->setWordWrap(true);
        Style::setBackground(promotion, Qt::white);
    }
    // Each lambda keeps a reference to urls, so the opener must outlive the strip widget.
    connect(m_fullBrand, &LinkLabel::clicked, this, [&urls] { openSitePage(urls, SitePage::FullyBranded); });
    connect(m_coBrand, &LinkLabel::clicked, this, [&urls] { openSitePage(urls, SitePage::CoBrand); });
    bringToFront(front);
}

void PromotionStrip::bringToFront(Promotion front)
{
    // With only two promotions, the one behind is whichever is not in front.
    const Promotion behind = front == Promotion::FullBrand ? Promotion::CoBrand : Promotion::FullBrand;
    bringLinkToFront(link(front), link(behind));
}

LinkLabel* siteBanner(UrlOpener& urls, QWidget* topStrip, const QString& text, const QRect& place)
{
    LinkLabel* banner = linkLabel(topStrip, "Label61", text, place, Style::brown, Style::verdana(8.25, true, true));
    banner->setAlignment(Qt::AlignCenter);
    QObject::connect(banner, &LinkLabel::clicked, topStrip, [&urls] { openSitePage(urls, SitePage::Home); });
    return banner;
}
