#include "gui/Application.h"

#include "core/Reading.h"
#include "core/SunOnBirthday.h"
#include "core/UpdateReminder.h"
#include "gui/ClosingScreen.h"
#include "gui/MainWindow.h"
#include "gui/PracticeWindow.h"
#include "gui/ReadingWindow.h"
#include "gui/ReportWindow.h"

Application::Application(const Platform& platform, const QString& applicationName)
    : m_platform(platform)
    , m_applicationName(applicationName)
{
    // Seeded once for the whole run: the main window's promotion takes the first draw, the closing screen a later one.
    m_platform.random.seedRandom(quint32(m_platform.clock.now().toMSecsSinceEpoch()));
}

Application::~Application()
{
    delete m_reading.data();
    delete m_main.data();
    delete m_closingScreen.data();
}

bool Application::start(const QString& readingFile)
{
    if (m_platform.process.anotherInstanceRunning()) {
        m_platform.dialogs.showMessage(QStringLiteral("Application is already running"), MessageIcon::Information);
        quitApplication();
        return false;
    }
    // Asked before the main window is up, so the question stands on its own.
    remindAboutUpdate(
        m_platform.dialogs, m_platform.urls, m_platform.settings, m_platform.clock.now(), m_applicationName);
    m_main = new MainWindow(m_platform.dialogs, m_platform.urls);
    connect(m_main, &MainWindow::readingRequested, this, &Application::showReading);
    connect(m_main, &MainWindow::closingRequested, this, &Application::showClosingScreen);
    m_main->show();
    m_main->pickPromotion(m_platform.random.random());
    if (!readingFile.isEmpty())
        m_main->openReadingFile(readingFile);
    return true;
}

MainWindow* Application::mainWindow() const
{
    return m_main;
}

ReadingWindow* Application::readingWindow() const
{
    return m_reading;
}

ClosingScreen* Application::closingScreen() const
{
    return m_closingScreen;
}

void Application::showReading(const ReadingInput& input)
{
    const std::optional<Reading> reading = makeReading(input);
    if (!reading)
        return;
    if (m_main)
        m_main->hide();
    if (!m_reading) {
        const Platform& p = m_platform;
        auto* window
            = new ReadingWindow(p.dialogs, p.commit, p.urls, p.printDialog, p.clock, p.settings, m_applicationName);
        m_reading = window;
        // Forgotten as soon as it closes, so the next reading never fills a window on its way out.
        connect(window, &ReadingWindow::closed, this, [this] { m_reading.clear(); });
        connect(window, &ReadingWindow::mainWindowRequested, this, [this] {
            if (m_main)
                m_main->show();
        });
        connect(window, &ReadingWindow::closingRequested, this, &Application::showClosingScreen);
        connect(window, &ReadingWindow::reportRequested, this, [this, window] {
            const Platform& p = m_platform;
            ReportWindow::showModal(p.dialogs, p.commit, p.urls, p.printDialog, window->reading(), window);
        });
        connect(window, &ReadingWindow::practiceRequested, this, [this, window] {
            const Platform& p = m_platform;
            PracticeWindow::showModal(
                {p.dialogs, p.commit, p.printDialog, p.clock, p.settings, p.speech, m_applicationName},
                window->reading(), window);
        });
    }
    m_reading->showReading(*reading, sunOnBirthday(input, m_platform.clock.timeZoneId()));
}

void Application::showClosingScreen()
{
    // Windows closed by quitApplication ask for it too; by then it is too late to show anything.
    if (m_quitting)
        return;
    if (!m_closingScreen) {
        m_closingScreen = new ClosingScreen(m_platform.dialogs, m_platform.urls, m_platform.random);
        connect(m_closingScreen, &ClosingScreen::quitRequested, this, &Application::quitApplication);
    }
    m_closingScreen->show();
}

void Application::quitApplication()
{
    if (m_quitting) {
        m_platform.process.endProcess();
        return;
    }
    m_quitting = true;
    // Closing the closing screen ends the process at once, so it goes last.
    for (QWidget* window : {static_cast<QWidget*>(m_reading.data()), static_cast<QWidget*>(m_main.data()),
             static_cast<QWidget*>(m_closingScreen.data())}) {
        if (window)
            window->close();
    }
    m_platform.process.endProcess();
}
