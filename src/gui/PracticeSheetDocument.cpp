/*
 * Lays out a practice sheet for a paged paint device and then paints it. The constructor raises
 * the device's margins to at least SheetMarginMm. It builds one QTextDocument for the header, one
 * for each card and one for the closing caution, and gives each a page number and a rectangle by
 * stacking them down the body area. paint() then walks the pages, drawing the header on the first
 * page, the cards and the caution on their assigned pages, and a "Page N of M" footer on every
 * page. All sizes come from the device passed to the constructor, so paint() must draw on that
 * same device.
 */
#include "gui/PracticeSheetDocument.h"

#include "gui/style/Look.h"
#include "gui/style/Pictures.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

// The pictures are 500 pixels wide: 45 mm puts them on paper at 282 dpi.
constexpr double PictureMm = 45;
// ColumnGapMm and CardPaddingMm are used inside documents and go through px. CardGapMm and
// FooterMm are spaces on the page itself and go through the device's dots per millimetre.
constexpr double ColumnGapMm = 4;
constexpr double CardPaddingMm = 2.5;
constexpr double CardGapMm = 5;
constexpr double FooterMm = 8;

constexpr double TitlePt = 16;
constexpr double NamePt = 12;
constexpr double SubheadPt = 9.5;
constexpr double BodyPt = 8.5;
constexpr double FooterPt = 8;

const QColor Ink {0, 0, 0};
const QColor CardBorder {128, 128, 128};
const QColor WarningBackground {255, 236, 236};

// A document laid out for a device measures its margins, paddings and pictures in 96-dpi pixels and scales them.
double px(double mm)
{
    // For example, px(45) = 45 × 96 / 25.4 ≈ 170.1 and px(4.5) ≈ 17.0.
    return mm * 96 / 25.4;
}

QColor colour(ReportColour c)
{
    return QColor(c.red, c.green, c.blue);
}

// Without ligatures, so a PDF reader finds "suffering" where the text says it, and reads it out as written.
QFont sheetFont(double pointSize, bool bold = false)
{
    QFont font = Style::verdana(pointSize, bold);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QTextCharFormat sheetFormat(double pointSize, bool bold, const QColor& colour)
{
    return Style::textFormat(sheetFont(pointSize, bold), colour);
}

QTextBlockFormat spaced(double beforeMm, Qt::Alignment alignment = Qt::AlignLeft)
{
    QTextBlockFormat format;
    // Only the space above the paragraph is set; its left and right margins stay at zero.
    format.setTopMargin(px(beforeMm));
    format.setAlignment(alignment);
    return format;
}

// Numbers stand out to the left of their text.
QTextBlockFormat hanging(double beforeMm)
{
    // A 4.5 mm left margin with an equal negative first-line indent starts the first line at the
    // edge, while wrapped lines line up 4.5 mm in, under the text after the number.
    QTextBlockFormat format = spaced(beforeMm);
    format.setLeftMargin(px(4.5));
    format.setTextIndent(-px(4.5));
    return format;
}

// Writes paragraphs from a cursor, filling the empty block a document or cell starts with before adding any.
class Paragraphs
{
public:
    explicit Paragraphs(const QTextCursor& cursor)
        : m_cursor(cursor)
    { }
    void add(const QString& text, const QTextCharFormat& format, const QTextBlockFormat& block)
    {
        // The first add reformats the existing empty block instead of inserting a new one;
        // otherwise an empty paragraph would come before the first line of text.
        if (m_started)
            m_cursor.insertBlock(block, format);
        else {
            m_cursor.setBlockFormat(block);
            m_cursor.setBlockCharFormat(format);
        }
        m_cursor.insertText(text, format);
        m_started = true;
    }
    QTextCursor& cursor() { return m_cursor; }

private:
    QTextCursor m_cursor;
    bool m_started = false;
};

std::unique_ptr<QTextDocument> newDocument(QPagedPaintDevice& device, double width)
{
    auto document = std::make_unique<QTextDocument>();
    // Fonts are measured against the device, so the size() that the constructor reads back matches
    // what is later drawn there.
    document->documentLayout()->setPaintDevice(&device);
    // With no margin, the document's content starts exactly at the rectangle given to draw.
    document->setDocumentMargin(0);
    document->setDefaultFont(sheetFont(BodyPt));
    // The width is fixed to the page width, so the height that size() reports follows from
    // wrapping at that width.
    document->setTextWidth(width);
    return document;
}

std::unique_ptr<QTextDocument> headerDocument(const PracticeSheet& sheet, QPagedPaintDevice& device, double width)
{
    auto document = newDocument(device, width);
    Paragraphs text(QTextCursor(document.get()));
    const QTextCharFormat dates = sheetFormat(SubheadPt, false, colour(SheetColours::label));
    text.add(sheet.title, sheetFormat(TitlePt, true, colour(SheetColours::title)), spaced(0));
    text.add(sheet.birthDate, dates, spaced(1.5));
    text.add(sheet.printedDate, dates, spaced(0.5));
    return document;
}

std::unique_ptr<QTextDocument> cardDocument(const PracticeCard& card, QPagedPaintDevice& device, double width)
{
    auto document = newDocument(device, width);
    // One edit: the card is laid out once, not again at every paragraph.
    QTextCursor edit(document.get());
    edit.beginEditBlock();
    // The root frame's border and padding form the card's box, and the document height includes
    // them.
    QTextFrameFormat frame = document->rootFrame()->frameFormat();
    frame.setBorder(px(0.3));
    frame.setBorderBrush(CardBorder);
    frame.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    frame.setPadding(px(CardPaddingMm));
    document->rootFrame()->setFrameFormat(frame);

    const QTextCharFormat body = sheetFormat(BodyPt, false, Ink);
    const QTextCharFormat label = sheetFormat(SubheadPt, true, colour(SheetColours::label));

    // The picture beside the name, the hold and the steps; the benefits and the cautions side by side below.
    QTextTableFormat table;
    table.setBorder(0);
    table.setCellPadding(0);
    table.setCellSpacing(0);
    table.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // The first column is fixed to the picture plus the gap; the second column takes the rest of
    // the width.
    table.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, px(PictureMm + ColumnGapMm)),
        QTextLength(QTextLength::VariableLength, 0)});
    QTextTable* top = QTextCursor(document.get()).insertTable(1, 2, table);

    // The largest picture the program has, so it stays sharp on paper.
    const QString pictureName = QStringLiteral("asana%1").arg(card.asanaNumber);
    // The resource is keyed by asana number, so the image tag below finds it by that name.
    document->addResource(QTextDocument::ImageResource, QUrl(pictureName), QImage(Style::twiceSizePath(card.picture)));
    QTextImageFormat picture;
    picture.setName(pictureName);
    // Both width and height are set, so the picture is drawn as a 45 mm square whatever its own
    // proportions are.
    picture.setWidth(px(PictureMm));
    picture.setHeight(px(PictureMm));
    top->cellAt(0, 0).firstCursorPosition().insertImage(picture);

    Paragraphs beside(top->cellAt(0, 1).firstCursorPosition());
    beside.add(card.name, sheetFormat(NamePt, true, colour(SheetColours::asanaName)), spaced(0));
    beside.add(card.englishName, sheetFormat(SubheadPt, false, colour(SheetColours::label)), spaced(0.3));
    beside.add(card.hold, sheetFormat(SubheadPt, true, Ink), spaced(1.5));
    beside.add(QStringLiteral("Procedure"), label, spaced(2));
    for (const QString& step : card.steps)
        beside.add(step, body, hanging(0.8));

    // The top table keeps its own copy of the format, so these equal halves apply only to the
    // bottom table.
    table.setColumnWidthConstraints(
        {QTextLength(QTextLength::PercentageLength, 50), QTextLength(QTextLength::PercentageLength, 50)});
    table.setTopMargin(px(2));
    // The root frame's last position puts the bottom table after the top table, not inside one of
    // its cells.
    QTextTable* bottom = document->rootFrame()->lastCursorPosition().insertTable(1, 2, table);

    Paragraphs benefits(bottom->cellAt(0, 0).firstCursorPosition());
    benefits.add(QStringLiteral("Benefits"), label, spaced(0));
    for (const QString& benefit : card.benefits)
        benefits.add(benefit, body, card.benefits.size() > 1 ? hanging(0.8) : spaced(0.8));

    // Set apart in a red box, so nobody misses them.
    QTextFrameFormat warning;
    warning.setBorder(px(0.5));
    warning.setBorderBrush(colour(SheetColours::asanaName));
    warning.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    warning.setBackground(WarningBackground);
    warning.setPadding(px(2));
    // The left margin keeps the red box off the benefits column.
    warning.setLeftMargin(px(ColumnGapMm));
    Paragraphs cautions(bottom->cellAt(0, 1).firstCursorPosition().insertFrame(warning)->firstCursorPosition());
    cautions.add(
        QStringLiteral("Contra-indications"), sheetFormat(SubheadPt, true, colour(SheetColours::asanaName)), spaced(0));
    cautions.add(card.contraIndication, body, spaced(0.8));

    // A document keeps an empty block around each table and frame; hair-thin ones leave no gaps there.
    QTextCharFormat hairline;
    hairline.setFontPointSize(1);
    // This runs after both tables are built, so it also reaches empty blocks inside cells.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.text().isEmpty())
            QTextCursor(block).setBlockCharFormat(hairline);
    }
    edit.endEditBlock();
    return document;
}

std::unique_ptr<QTextDocument> cautionDocument(const PracticeSheet& sheet, QPagedPaintDevice& device, double width)
{
    auto document = newDocument(device, width);
    // The caution is centred across the full page width.
    Paragraphs(QTextCursor(document.get()))
        .add(sheet.caution, sheetFormat(BodyPt, true, colour(SheetColours::title)), spaced(0, Qt::AlignCenter));
    return document;
}

void draw(QPainter& painter, QTextDocument& document, const QRectF& at)
{
    // drawContents paints from the origin, so translating places the document. save and restore
    // keep the translation from carrying over to the next draw.
    painter.save();
    painter.translate(at.topLeft());
    document.drawContents(&painter);
    painter.restore();
}

} // namespace

PracticeSheetDocument::PracticeSheetDocument(const PracticeSheet& sheet, QPagedPaintDevice& device)
    : m_device(device)
{
    QMarginsF margins = device.pageLayout().margins(QPageLayout::Millimeter);
    // Each side is raised to SheetMarginMm only where it is smaller, so a printer's wider margin
    // is kept.
    margins = {qMax(margins.left(), SheetMarginMm), qMax(margins.top(), SheetMarginMm),
        qMax(margins.right(), SheetMarginMm), qMax(margins.bottom(), SheetMarginMm)};
    device.setPageMargins(margins, QPageLayout::Millimeter);

    // Gaps and the footer strip are converted with the device's own resolution, not with px.
    const double dotsPerMm = device.logicalDpiY() / 25.4;
    const QSizeF page = device.pageLayout().paintRectPixels(device.logicalDpiX()).size();
    const double footer = FooterMm * dotsPerMm;
    // The body is the printable area minus the footer strip along its bottom.
    m_body = QRectF(0, 0, page.width(), page.height() - footer);
    m_footer = QRectF(0, m_body.bottom(), page.width(), footer);

    m_header = headerDocument(sheet, device, page.width());
    m_headerRect = QRectF(0, 0, page.width(), m_header->size().height());

    const double gap = CardGapMm * dotsPerMm;
    int pageNumber = 0;
    double y = m_headerRect.bottom() + gap;
    bool pageEmpty = true;
    // Example: with the body bottom at 1000, y at 900 and a card 200 high on a page that already
    // holds something, the card moves to the next page at y = 0 and y becomes 200 + gap. pageEmpty
    // starts true even though the header is on page 0, so the first item always stays on page 0,
    // even where it runs past the body. An item taller than the body overflows its page rather
    // than moving again.
    const auto place = [&](double height) {
        // What does not fit below what the page holds starts the next page; a page is never left empty.
        if (y + height > m_body.bottom() && !pageEmpty) {
            ++pageNumber;
            y = m_body.top();
        }
        pageEmpty = false;
        const Placement placed {pageNumber, QRectF(0, y, page.width(), height)};
        y += height + gap;
        return placed;
    };
    for (const PracticeCard& card : sheet.cards) {
        m_cardDocuments.push_back(cardDocument(card, device, page.width()));
        // Each placement shares its index with its document, and paint pairs them by that index.
        m_cards.append(place(m_cardDocuments.back()->size().height()));
    }
    m_cautionDocument = cautionDocument(sheet, device, page.width());
    // The caution is placed like a card, so it moves to a new page when the current one has no
    // room.
    m_caution = place(m_cautionDocument->size().height());
    // The caution closes the page, just above its number.
    m_caution.rect.moveBottom(m_body.bottom());
    // pageNumber is the last page index used, so one page is added to get the count. With no cards
    // the caution sits on page 0 and the count is 1.
    m_pageCount = pageNumber + 1;
}

PracticeSheetDocument::~PracticeSheetDocument() = default;

void PracticeSheetDocument::paint()
{
    QPainter painter;
    // If the painter cannot begin on the device, nothing is painted and no error is reported.
    if (!painter.begin(&m_device))
        return;
    // This font and pen are used only for the footer; each document draws with its own formats.
    painter.setFont(sheetFont(FooterPt));
    painter.setPen(Ink);
    for (int page = 0; page < m_pageCount; ++page) {
        // A new page is started before every page except the first; starting one before the first
        // would leave a blank leading page.
        if (page > 0)
            m_device.newPage();
        if (page == 0)
            draw(painter, *m_header, m_headerRect);
        for (int i = 0; i < m_cards.size(); ++i) {
            if (m_cards[i].page == page)
                draw(painter, *m_cardDocuments[std::size_t(i)], m_cards[i].rect);
        }
        if (m_caution.page == page)
            draw(painter, *m_cautionDocument, m_caution.rect);
        // The footer text is centred and sits at the bottom of the footer strip.
        painter.drawText(m_footer, Qt::AlignHCenter | Qt::AlignBottom,
            QStringLiteral("Page %1 of %2").arg(page + 1).arg(m_pageCount));
    }
}
