#pragma once

#include "core/Platform.h"
#include "gui/Printing.h"

#include <QObject>
#include <QPointer>

#include <type_traits>

class ClosingScreen;
class MainWindow;
class ReadingWindow;
struct ReadingInput;

// Every way out of the program; one object, as QtPlatform, may serve as all of them.
struct Platform
{
    // Not explicit: whatever serves every seam is a platform.
    template <typename All, typename = std::enable_if_t<!std::is_same_v<std::decay_t<All>, Platform>>>
    Platform(All& all)
        : dialogs(all)
        , commit(all)
        , urls(all)
        , settings(all)
        , clock(all)
        , random(all)
        , speech(all)
        , process(all)
        , printDialog(all)
    { }

    Dialogs& dialogs;
    FileCommit& commit;
    UrlOpener& urls;
    SettingsStore& settings;
    Clock& clock;
    RandomSource& random;
    SpeechAndScreen& speech;
    ProcessControl& process;
    PrintDialog& printDialog;
};

// Creates the windows, hands each the seams it uses and acts on what they ask for.
class Application : public QObject
{
    Q_OBJECT
public:
    explicit Application(const Platform& platform, const QString& applicationName = QStringLiteral("astravida"));
    ~Application() override;

    // Start-up, then the saved reading named on the command line, if any, opened as the Open command opens it;
    // false when another instance already runs and this one has ended.
    bool start(const QString& readingFile = QString());

    MainWindow* mainWindow() const;
    // The window of the reading on view; nullptr when none is.
    ReadingWindow* readingWindow() const;
    // nullptr until it is first shown.
    ClosingScreen* closingScreen() const;

    void showClosingScreen();
    // Closes every window, then ends the process; reached again while closing them, it ends at once.
    void quitApplication();

private:
    // The reading of this input takes the main window's place; an input whose date names no day shows nothing.
    void showReading(const ReadingInput& input);

    Platform m_platform;
    QString m_applicationName;
    QPointer<MainWindow> m_main;
    QPointer<ReadingWindow> m_reading;
    QPointer<ClosingScreen> m_closingScreen;
    bool m_quitting = false;
};
