#pragma once

#include "CoreSupport.h"
#include "FakePrinting.h"
#include "gui/Application.h"
#include "gui/ReportWindow.h"

#include <QAction>
#include <QTest>
#include <QWidget>

#include <memory>

// Destroys the windows closed so far, as the event loop would.
void flushDeferredDeletes();

// One application on a fake platform, started as the real program starts; a fresh one per test.
struct TestApp
{
    FakeGuiPlatform platform;
    std::unique_ptr<Application> app;

    // A stored reminder date keeps the update question out of the way unless a test asks for it.
    explicit TestApp(bool quietReminder = true);
    ~TestApp();

    bool start(const QString& readingFile = QString());
    MainWindow* main() const;
    // The reading window of ANNA's reading for a day and month of the year, or nullptr if none opened.
    ReadingWindow* read(int day, int month, int year = 1980);
    // The same for the first birthday that falls under the sign.
    ReadingWindow* readSign(Sign sign);
    // The shown reading's sign by name; empty when no reading is shown.
    QString shownSign() const;
    // The reading the reading window shows; empty when no reading window is on view.
    Reading shownReading() const;
};

// The control of a type named name (or of any name) inside parent, or nullptr.
template <typename T> T* findNamed(const QObject* parent, const QString& name = QString())
{
    return parent ? parent->findChild<T*>(name) : nullptr;
}

// As findNamed, but a missing control also fails the test at the caller's line. Helpers that return a value use it and
// check for null; test functions use CHILD(QPushButton, window, "cmdNext")->click() to start a statement with the
// control, or DECLARE_CHILD(QPushButton, next, window, "cmdNext") to declare it, and a missing one ends the test.
template <typename T>
T* child(const QObject* parent, const QString& name, const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    T* found = findNamed<T>(parent, name);
    if (!found)
        QTest::qFail(
            qPrintable(QStringLiteral("no %1 named %2").arg(QLatin1String(T::staticMetaObject.className()), name)),
            file, line);
    return found;
}

#define CHILD(Type, parent, name)                                                                                      \
    if (Type* found_ = child<Type>(parent, name, __FILE__, __LINE__); !found_)                                         \
        return;                                                                                                        \
    else                                                                                                               \
        found_

#define DECLARE_CHILD(Type, var, parent, name)                                                                        \
    Type* var = child<Type>(parent, name, __FILE__, __LINE__);                                                         \
    if (!var)                                                                                                          \
        return

// What a getter reads from a named control: valueOf(window, "lblSunSign", &QLabel::text). A missing control gives
// the getter's default value and fails the test at the caller's line.
template <typename T, typename R>
R valueOf(const QObject* parent, const QString& name, R (T::*getter)() const, const char* file = __builtin_FILE(),
    int line = __builtin_LINE())
{
    const T* control = child<T>(parent, name, file, line);
    return control ? (control->*getter)() : R();
}

// The objectNames of the first count keyboard stops from first on, as Tab visits them; a stop that hands its focus on
// is named for the control it belongs to.
QStringList tabOrder(QWidget* first, int count);

// Deletes a window, and then what deleting it left for the event loop.
void destroyWindow(QWidget* window);

// Opens the report of a reading window as its Print button does; nullptr when none opened.
ReportWindow* reportOf(ReadingWindow* readingWindow);

// The objectNames of the sign frames on a reading window's yoga tab that show whenever the tab does.
QStringList visibleFrames(const QWidget* readingWindow);

// The text pdftotext reads from a PDF, pages parted by form feeds.
QString pdfText(const QString& pdf);

// Triggers a menu item by name after checking that it exists and is enabled.
bool triggerAction(const QWidget* window, const QString& name);

// Puts the given day, month and year positions and name into the main window.
void fillInput(MainWindow* main, const QString& name, int day, int month, int year);
