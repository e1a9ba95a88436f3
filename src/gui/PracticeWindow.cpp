/*
 * Runs a modal practice window with three stacked pages: the plan page collects the poses and cue
 * choices, the pose page runs a PracticeSession, and the done page offers resume, again or close.
 * Each command that changes a session reads the clock's monotonic milliseconds, acts on the
 * session and then calls follow(). follow() sounds the cues that update returns, refreshes the
 * held-up notice, starts or stops the tick timer and the keep-screen-on setting, and shows either
 * the done page or the current pose. The pose-page and done-page commands dereference m_session,
 * which cmdStart_Click creates and cmdAgain_Click clears.
 */
#include "gui/PracticeWindow.h"

#include "core/AsanaCatalogue.h"
#include "core/Platform.h"
#include "core/PracticeWords.h"
#include "gui/PracticeSheetActions.h"
#include "gui/practice/CueChoices.h"
#include "gui/practice/DonePage.h"
#include "gui/practice/PlanPage.h"
#include "gui/practice/PosePage.h"
#include "gui/practice/PracticeCues.h"
#include "gui/style/Look.h"
#include "gui/style/Windows.h"

#include <QCloseEvent>
#include <QLoggingCategory>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

Q_LOGGING_CATEGORY(practiceLog, "astravida.practice")

const QSize StartSize {800, 600};
// At least four a second, so the seconds never lag by more than a quarter.
constexpr int TickMs = 200;
// Often enough that the speech box changes as the engine comes up, seldom enough to cost nothing.
constexpr int SpeechWatchMs = 250;

} // namespace

PracticeWindow* PracticeWindow::showModal(const Seams& seams, const Reading& reading, QWidget* readingWindow)
{
    // With WA_DeleteOnClose set, the window deletes itself when closed, so the returned pointer is
    // valid only until then.
    auto* window = new PracticeWindow(seams, reading, readingWindow);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    Style::centreOnScreen(window);
    return window;
}

PracticeWindow::PracticeWindow(const Seams& seams, const Reading& reading, QWidget* readingWindow)
    : QWidget(readingWindow, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , m_seams(seams)
    , m_reading(reading)
    , m_settings(loadPracticeSettings(seams.settings, seams.applicationName))
{
    setObjectName(QStringLiteral("frmPractice"));
    setWindowTitle(Style::windowCaption);
    Style::setBackground(this, Style::brown);
    resize(StartSize);

    m_planPage = new PlanPage(reading.sign, reading.asanas, m_settings, this);
    m_posePage = new PosePage(this);
    m_donePage = new DonePage(this);
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("practicePages"));
    for (QWidget* page :
        {static_cast<QWidget*>(m_planPage), static_cast<QWidget*>(m_posePage), static_cast<QWidget*>(m_donePage)})
        m_pages->addWidget(page);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_pages);

    connect(m_planPage, &PlanPage::startAsked, this, &PracticeWindow::cmdStart_Click);
    connect(m_planPage, &PlanPage::closeAsked, this, &PracticeWindow::cmdClose_Click);
    connect(m_planPage, &PlanPage::printAsked, this, &PracticeWindow::cmdPrintSheet_Click);
    connect(m_planPage, &PlanPage::saveAsked, this, &PracticeWindow::cmdSaveSheet_Click);
    connect(m_planPage, &PlanPage::cautionsAsked, this, &PracticeWindow::cmdCautions_Click);
    connect(m_planPage->choices(), &CueChoices::testSoundAsked, this, &PracticeWindow::cmdTestSound_Click);
    connect(m_posePage, &PosePage::previousAsked, this, &PracticeWindow::cmdPrevious_Click);
    connect(m_posePage, &PosePage::pauseAsked, this, &PracticeWindow::cmdPause_Click);
    connect(m_posePage, &PosePage::nextAsked, this, &PracticeWindow::cmdNext_Click);
    connect(m_posePage, &PosePage::stopAsked, this, &PracticeWindow::cmdStop_Click);
    connect(m_posePage, &PosePage::escapeAsked, this, &PracticeWindow::escape);
    connect(m_posePage, &PosePage::cautionAsked, this, &PracticeWindow::cmdCaution_Click);
    connect(m_posePage, &PosePage::fullScreenAsked, this, &PracticeWindow::cmdFullScreen_Click);
    connect(m_donePage, &DonePage::resumeAsked, this, &PracticeWindow::cmdResume_Click);
    connect(m_donePage, &DonePage::againAsked, this, &PracticeWindow::cmdAgain_Click);
    connect(m_donePage, &DonePage::closeAsked, this, &PracticeWindow::cmdClose_Click);

    // F11 toggles full screen whichever page is showing.
    auto* fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(fullScreen, &QShortcut::activated, this, &PracticeWindow::cmdFullScreen_Click);
    m_timer.setInterval(TickMs);
    connect(&m_timer, &QTimer::timeout, this, &PracticeWindow::tick);
    m_speechWatch.setInterval(SpeechWatchMs);
    connect(&m_speechWatch, &QTimer::timeout, this, &PracticeWindow::showSpeech);
    // This runs once at construction; it starts the speech watch only while the engine is still
    // starting.
    showSpeech();
    m_planPage->focusStart();
}

PracticeWindow::~PracticeWindow()
{
    // Destroyed with the reading window at quit, without a close.
    keepScreenOn(false);
}

void PracticeWindow::cmdStart_Click()
{
    keepPlanChoices();
    // The plan and lead-in are copied from the page at start, so later changes on the page do not
    // reach this session.
    m_session = std::make_unique<PracticeSession>(m_planPage->plan(), m_planPage->choices()->leadInSeconds());
    m_session->start(m_seams.clock.monotonicMs());
    m_pages->setCurrentWidget(m_posePage);
    m_posePage->focusPause();
    follow();
}

void PracticeWindow::cmdPrintSheet_Click()
{
    // The sheet follows the plan as it stands on the page, started or not.
    keepPlanChoices();
    printPracticeSheet(m_seams.printDialog, m_seams.clock, m_reading, m_planPage->plan());
}

void PracticeWindow::cmdSaveSheet_Click()
{
    keepPlanChoices();
    savePracticeSheetPdf(m_seams.dialogs, m_seams.commit, m_seams.clock, m_reading, m_planPage->plan());
}

void PracticeWindow::cmdClose_Click()
{
    close();
}

void PracticeWindow::cmdCautions_Click(int asanaNumber)
{
    const Asana& shown = asana(asanaNumber);
    m_seams.dialogs.showMessage(
        shown.displayName + QStringLiteral(": ") + shown.contraIndication, MessageIcon::Information);
}

void PracticeWindow::cmdPause_Click()
{
    const qint64 now = m_seams.clock.monotonicMs();
    // One button toggles between pause and resume.
    if (m_session->isPaused())
        m_session->resume(now);
    else
        m_session->pause(now);
    follow();
}

void PracticeWindow::cmdPrevious_Click()
{
    m_session->previous(m_seams.clock.monotonicMs());
    follow();
}

void PracticeWindow::cmdNext_Click()
{
    m_session->next(m_seams.clock.monotonicMs());
    follow();
}

void PracticeWindow::cmdStop_Click()
{
    // When the person declines, confirmStop leaves the session as it was before the question.
    if (!confirmStop())
        return;
    m_session->stop(m_seams.clock.monotonicMs());
    follow();
}

void PracticeWindow::escape()
{
    if (isFullScreen())
        cmdFullScreen_Click();
    else
        cmdStop_Click();
}

bool PracticeWindow::confirmStop()
{
    // The session is paused while the question is open. If the person keeps practising, it resumes
    // only if it was running before; a session already paused stays paused.
    const bool wasPaused = m_session->isPaused();
    m_session->pause(m_seams.clock.monotonicMs());
    follow();
    const bool stop = m_seams.dialogs.askQuestion(QStringLiteral("Stop the practice?"), QStringLiteral("Stop"),
                          QStringLiteral("Keep Practising"))
        == MessageAnswer::Yes;
    if (!stop && !wasPaused) {
        m_session->resume(m_seams.clock.monotonicMs());
        follow();
    }
    return stop;
}

void PracticeWindow::cmdCaution_Click()
{
    // The clock waits while the person reads, and stays paused after: they resume when they are back on the mat.
    m_session->pause(m_seams.clock.monotonicMs());
    follow();
    // The current pose index selects the plan entry whose asana cautions are shown.
    cmdCautions_Click(m_session->plan()[m_session->pose()].asana);
}

void PracticeWindow::cmdFullScreen_Click()
{
    // XOR flips only the full-screen bit and keeps the other state bits; changeEvent then tells
    // the pose page.
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void PracticeWindow::cmdResume_Click()
{
    m_session->resume(m_seams.clock.monotonicMs());
    m_pages->setCurrentWidget(m_posePage);
    m_posePage->focusPause();
    follow();
}

void PracticeWindow::cmdAgain_Click()
{
    m_session.reset();
    m_pages->setCurrentWidget(m_planPage);
    m_planPage->focusStart();
}

void PracticeWindow::cmdTestSound_Click()
{
    SpeechAndScreen& speech = m_seams.speech;
    if (m_planPage->choices()->playsTones())
        speech.playTone(Tone::Begin);
    // A tone plays whatever the speech state is, but the test phrase is spoken only once the
    // engine is Ready.
    if (m_planPage->choices()->speaks() && speech.speech().state == SpeechState::Ready)
        speech.say(QStringLiteral("This is how the cues will sound."));
}

void PracticeWindow::showSpeech()
{
    const SpeechStatus speech = m_seams.speech.speech();
    m_planPage->choices()->showSpeech(speech);
    // Each timeout calls showSpeech again, so the watch stops itself as soon as the state leaves
    // Starting.
    if (speech.state == SpeechState::Starting)
        m_speechWatch.start();
    else
        m_speechWatch.stop();
}

void PracticeWindow::tick()
{
    follow();
}

void PracticeWindow::follow()
{
    // update is called before showHeldUp, so the held-up time read there includes this update.
    soundCues(m_seams.speech, m_session->update(m_seams.clock.monotonicMs()), *m_session, m_planPage->choices()->speaks(),
        m_planPage->choices()->playsTones());
    showHeldUp();
    // The timer ticks only while the session is running, so a paused or finished session is not
    // redrawn by the timer and does not keep the screen on.
    if (m_session->isRunning())
        m_timer.start();
    else
        m_timer.stop();
    keepScreenOn(m_session->isRunning());
    if (m_session->phase() == PracticeSession::Phase::Done) {
        m_donePage->showSession(*m_session);
        m_pages->setCurrentWidget(m_donePage);
    } else {
        m_posePage->follow(*m_session);
    }
}

void PracticeWindow::showHeldUp()
{
    const qint64 sleptNow = m_seams.clock.sleptMs();
    // exchange returns the sleep total from the last call and stores the new one. Example: a
    // stored 5,000 and a current 65,000 give slept = 60,000 ms. With heldUp at 70,000, 120,000 >
    // 70,000, so the notice reports a sleep of 60,000 ms.
    const qint64 slept = sleptNow - std::exchange(m_sleptMs, sleptNow);
    const qint64 heldUp = m_session->heldUpMs();
    // The notice changes only when the held-up time changes, so repeated ticks leave it and the
    // log alone.
    if (heldUp == m_heldUpShown)
        return;
    m_heldUpShown = heldUp;
    QString notice;
    if (heldUp > 0) {
        // The clock runs on in sleep, so a sleep is a gap too; most of the gap asleep makes it one.
        notice = slept * 2 > heldUp ? QStringLiteral("Paused: the computer slept for ") + durationText(slept)
                                    : QStringLiteral("Paused: Astravida was held up for ") + durationText(heldUp);
        // Poses are logged counting from one.
        qCInfo(practiceLog, "%s, at pose %d", qUtf8Printable(notice), m_session->pose() + 1);
    }
    m_posePage->setPausedReason(notice);
}

void PracticeWindow::keepScreenOn(bool on)
{
    // Only a change is passed on, so the repeated calls from follow do not reach the platform each
    // time.
    if (on == m_screenKeptOn)
        return;
    m_screenKeptOn = on;
    m_seams.speech.keepScreenOn(on);
}

void PracticeWindow::keepPlanChoices()
{
    m_planPage->keepChoices(m_settings);
    savePracticeSettings(m_seams.settings, m_seams.applicationName, m_settings);
}

void PracticeWindow::closeEvent(QCloseEvent* event)
{
    // Closing during a session under way asks first. A refusal ignores the close, and confirmStop
    // restores the session as it was.
    if (m_session && m_session->isUnderWay() && !confirmStop()) {
        event->ignore();
        return;
    }
    // Choices are saved here only from the plan page; a started session already saved them at
    // start.
    if (m_pages->currentWidget() == m_planPage)
        keepPlanChoices();
    m_timer.stop();
    m_speechWatch.stop();
    keepScreenOn(false);
    event->accept();
}

void PracticeWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The pose page is updated after every window state change, including one made by the window
    // system rather than by F11 or Escape.
    if (event->type() == QEvent::WindowStateChange)
        m_posePage->setFullScreen(isFullScreen());
}
