#pragma once

#include "core/Reading.h"

#include <QWidget>

class Dialogs;
class FileCommit;
class LinkLabel;
class PrintDialog;
class QPushButton;
class QTextBrowser;
class UrlOpener;

// The report window: the reading as one formatted document, to save as a reading file or to print.
class ReportWindow : public QWidget
{
    Q_OBJECT
public:
    // Opens the report of the reading over the window that shows it, modal, destroyed when closed.
    static ReportWindow* showModal(Dialogs& dialogs, FileCommit& commit, UrlOpener& urls, PrintDialog& printDialog,
        const Reading& reading, QWidget* readingWindow);

    ReportWindow(Dialogs& dialogs, FileCommit& commit, UrlOpener& urls, PrintDialog& printDialog,
        const Reading& reading, QWidget* readingWindow);

    void cmdSave_Click();
    void cmdPrint_Click();

private:
    void buildControls();
    void showReport();

    Dialogs& m_dialogs;
    FileCommit& m_commit;
    UrlOpener& m_urls;
    PrintDialog& m_printDialog;
    Reading m_reading;
    QTextBrowser* m_reportView = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_printButton = nullptr;
};
