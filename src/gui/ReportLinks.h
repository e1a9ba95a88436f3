#pragma once

#include <QObject>

class QTextEdit;
class UrlOpener;

// Turns web addresses in the report box into links a left-button press, or Enter on the link that Tab selected,
// opens. It lives with the box: every address is marked, now and as text arrives, for as long as the box is there.
class ReportLinks : public QObject
{
    Q_OBJECT
public:
    ReportLinks(UrlOpener& urls, QTextEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void markAddresses(int from, int length);

    UrlOpener& m_urls;
    QTextEdit* m_box;
    QObject* m_viewport;
    bool m_marking = false;
};
