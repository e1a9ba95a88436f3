/*
 * Marks every web address in a text box as an underlined link and opens it on a left-button press
 * or on Enter. The constructor hooks the box's document so that each change re-marks the blocks it
 * touched, and it marks the whole document once at the start. markAddresses guards itself against
 * the format changes it makes. One event filter serves two watched objects: the viewport, which
 * receives the mouse presses, and the box, which receives the keys.
 */
#include "gui/ReportLinks.h"

#include "core/Platform.h"
#include "core/WebAddress.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

// Parented to the box, so this object is destroyed along with it.
ReportLinks::ReportLinks(UrlOpener& urls, QTextEdit* box)
    : QObject(box)
    , m_urls(urls)
    , m_box(box)
    , m_viewport(box->viewport())
{
    setObjectName(QStringLiteral("reportLinks"));
    // Mouse presses arrive at the viewport rather than at the box itself, so both of them are
    // filtered.
    m_viewport->installEventFilter(this);
    box->installEventFilter(this);
    connect(box->document(), &QTextDocument::contentsChange, this,
        [this](int from, int, int added) { markAddresses(from, added); });
    // Text already in the box when this object is made gets marked here, from position 0 over the
    // whole document.
    markAddresses(0, box->document()->characterCount());
}

void ReportLinks::markAddresses(int from, int length)
{
    // Marking changes formats, which reports a change of its own.
    if (m_marking)
        return;
    m_marking = true;
    QTextDocument* document = m_box->document();
    // The scan covers the blocks from the one holding from to the one holding from + length. For
    // example, an edit inside one paragraph re-scans only that paragraph.
    const QTextBlock last = document->findBlock(from + length);
    for (QTextBlock block = document->findBlock(from); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (const TextSpan& span : findWebAddresses(text)) {
            QTextCursor cursor(document);
            // Span offsets count from the start of the block's text, so the block's position in
            // the document is added to them.
            cursor.setPosition(block.position() + int(span.start));
            cursor.setPosition(block.position() + int(span.start + span.length), QTextCursor::KeepAnchor);
            QTextCharFormat link;
            link.setAnchor(true);
            link.setAnchorHref(text.mid(span.start, span.length));
            link.setFontUnderline(true);
            cursor.mergeCharFormat(link);
        }
        if (block == last)
            break;
    }
    m_marking = false;
}

bool ReportLinks::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button press opens; the event always goes on to the box as well.
    if (watched == m_viewport && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            const QString address = m_box->anchorAt(press->position().toPoint());
            if (isWebAddress(address))
                m_urls.openUrl(address);
        }
    }
    // Tab selects a link in the box, and Enter opens it as the press of a mouse would.
    if (watched == m_box && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const QTextCursor selection = m_box->textCursor();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && selection.hasSelection()) {
            QTextCursor first(m_box->document());
            // charFormat reads the character just before the cursor, so the position one past
            // selectionStart reads the selection's first character.
            first.setPosition(selection.selectionStart() + 1);
            const QString address = first.charFormat().anchorHref();
            // A link opens only when the selection is exactly its address, so a partial selection
            // of a link opens nothing.
            if (selection.selectedText() == address && isWebAddress(address))
                m_urls.openUrl(address);
        }
    }
    return QObject::eventFilter(watched, event);
}
