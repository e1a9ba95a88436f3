/*
 * Drives the real Application on a FakePlatform for GUI tests. TestApp owns the Application and
 * fills the main window's inputs by object name. It clicks Next to get a reading window. Free
 * helpers trigger actions, walk the tab focus chain, find report windows and visible frames, and
 * read a printed PDF's text. Qt deletes closed windows later, so teardown helpers flush
 * DeferredDelete events.
 */
#include "TestSupport.h"

#include "core/SunSign.h"
#include "core/UpdateReminder.h"
#include "gui/MainWindow.h"
#include "gui/ReadingWindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>

void flushDeferredDeletes()
{
    // Windows closed with WA_DeleteOnClose go through deleteLater.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TestApp::TestApp(bool quietReminder)
{
    // The reminder date is stored as the fake clock's current time before the Application is built
    // and can read it.
    if (quietReminder)
        storeReminderDate(platform, reminderDateText(platform.now()));
    app = std::make_unique<Application>(platform);
}

TestApp::~TestApp()
{
    // The application goes first, then the flush destroys windows it queued with deleteLater,
    // before the members are destroyed.
    app.reset();
    flushDeferredDeletes();
}

bool TestApp::start(const QString& readingFile)
{
    return app->start(readingFile);
}

MainWindow* TestApp::main() const
{
    return app->mainWindow();
}

ReadingWindow* TestApp::read(int day, int month, int year)
{
    fillInput(main(), QStringLiteral("ANNA"), day, month, year);
    main()->cmdNext_Click();
    return app->readingWindow();
}

ReadingWindow* TestApp::readSign(Sign sign)
{
    const ReadingInput birthday = firstBirthdayUnder(sign);
    // Keeps only the day and month of that birthday; the year is read's default.
    return read(birthday.day, birthday.month);
}

QString TestApp::shownSign() const
{
    const ReadingWindow* window = app->readingWindow();
    return window ? signName(window->reading().sign) : QString();
}

Reading TestApp::shownReading() const
{
    const ReadingWindow* window = app->readingWindow();
    return window ? window->reading() : Reading();
}

bool triggerAction(const QWidget* window, const QString& name)
{
    auto* action = window ? window->findChild<QAction*>(name) : nullptr;
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

void fillInput(MainWindow* main, const QString& name, int day, int month, int year)
{
    CHILD(QLineEdit, main, "txtName")->setText(name);
    // The combos are indexed from day 1, month 1 and year 1900. For example 15 March 1980 selects
    // indices 14, 2 and 80.
    CHILD(QComboBox, main, "cboDate")->setCurrentIndex(day - 1);
    CHILD(QComboBox, main, "cboMonth")->setCurrentIndex(month - 1);
    CHILD(QComboBox, main, "cboYear")->setCurrentIndex(year - 1900);
}

QStringList tabOrder(QWidget* first, int count)
{
    QStringList order;
    // Counts only visible widgets that take tab focus, up to count names. A widget with a focus
    // proxy is named by the proxy's parent widget.
    for (QWidget* widget = first; widget && order.size() < count; widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible())
            order << (widget->focusProxy() ? widget->focusProxy()->parentWidget() : widget)->objectName();
        // The focus chain is circular, so this ends the walk when fewer than count widgets
        // qualify.
        if (widget->nextInFocusChain() == first)
            break;
    }
    return order;
}

void destroyWindow(QWidget* window)
{
    delete window;
    // Also destroys whatever the deletion queued with deleteLater.
    flushDeferredDeletes();
}

ReportWindow* reportOf(ReadingWindow* readingWindow)
{
    // Print creates the report window, which is then looked up under the reading window as
    // frmSave.
    if (readingWindow)
        readingWindow->cmdPrint_Click();
    return findNamed<ReportWindow>(readingWindow, QStringLiteral("frmSave"));
}

QStringList visibleFrames(const QWidget* readingWindow)
{
    QStringList shown;
    if (const auto* tab = child<QWidget>(readingWindow, QStringLiteral("fraSelectYoga"))) {
        for (const QGroupBox* frame : tab->findChildren<QGroupBox*>()) {
            // Visibility is judged relative to the tab, so frames count even while the tab itself
            // is hidden.
            if (frame->isVisibleTo(tab))
                shown << frame->objectName();
        }
    }
    return shown;
}

QString pdfText(const QString& pdf)
{
    QProcess process;
    // pdftotext writes the text to standard output when given "-". Waits up to 60 seconds, and
    // gives an empty string if nothing is printed.
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}
