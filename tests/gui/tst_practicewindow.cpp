/*
 * Drives the guided practice window through its three pages (plan, pose and done) with Qt Test.
 * The Practice fixture starts a TestApp with a chosen speech state, opens ANNA's reading for 5
 * March and opens the practice window from it. Every effect is checked in t.platform, which
 * records tones, spoken words, messages, question buttons and each keep-the-screen-on request, and
 * answers questions with whatever answer was queued. Time moves only when a test advances the
 * platform clock and calls the window's tick, so each countdown and session length is exact and
 * repeatable.
 */
#include "TestSupport.h"

#include "core/AsanaCatalogue.h"
#include "core/HealthCaution.h"
#include "core/PracticeSettings.h"
#include "gui/PracticeWindow.h"
#include "gui/ReadingWindow.h"
#include "gui/style/Look.h"
#include "gui/style/Windows.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// The values match the indexes of the practicePages stack, so page() can be compared with
// int(Plan), int(Pose) or int(Done).
enum Page { Plan, Pose, Done };

// The practice of ANNA's Pisces reading, opened from the reading window's menu.
struct Practice
{
    // Owns the application and its test platform for the length of one test function.
    TestApp t;
    ReadingWindow* reading = nullptr;
    // A QPointer, so it turns null once the window is deleted; the tests check that after Esc or a
    // confirmed close followed by flushDeferredDeletes.
    QPointer<PracticeWindow> window;

    // The speech state and its reason are set before start, so the window finds the engine in that
    // state when it first opens. "cmdPractice" is opened through the button on the third outer tab
    // (index 2); any other opener is taken as the name of a menu action.
    explicit Practice(
        SpeechState speech = SpeechState::Ready, const char* opener = "mnuGuidedPractice", const QString& reason = {})
    {
        t.platform.setSpeech(speech, reason);
        t.start();
        reading = t.read(5, 3);
        if (qstrcmp(opener, "cmdPractice") == 0) {
            CHILD(QTabWidget, reading, "SSTab1")->setCurrentIndex(2);
            CHILD(QPushButton, reading, opener)->click();
        } else {
            triggerAction(reading, QLatin1String(opener));
        }
        // Stays null if no practice window opened, which is why the tests verify it before use.
        window = findNamed<PracticeWindow>(reading, QStringLiteral("frmPractice"));
    }

    // Opens the window again from the menu after the earlier one has closed, so the plan can be
    // checked against the kept settings.
    void reopen()
    {
        triggerAction(reading, QStringLiteral("mnuGuidedPractice"));
        window = findNamed<PracticeWindow>(reading, QStringLiteral("frmPractice"));
    }

    QString text(const char* label) const { return valueOf(window, label, &QLabel::text); }
    // Reads which page of the stack is showing, as an index to compare with Page.
    int page() const { return valueOf(window, "practicePages", &QStackedWidget::currentIndex); }
    // The clock moves on, and the window's timer fires at every tick on the way.
    void wait(qint64 ms)
    {
        // Moves in steps of at most 200 ms and ticks after each one, so the window never sees a
        // gap that it would take for a hold-up. wait(450) advances 200, 200 and 50 ms with three
        // ticks; wait(1) advances 1 ms with one tick; zero or less does nothing.
        for (qint64 step = 200; ms > 0; ms -= step) {
            t.platform.advanceClock(std::min(ms, step));
            window->tick();
        }
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // Sends the key to whichever widget has focus, as a user's key press would, rather than to
        // a chosen control.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
};

} // namespace

// Lets SpeechState be used as a data column with QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(SpeechState)

class TestPracticeWindow : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, before any test, so every layout is measured with the same fonts.
    void initTestCase() { Style::installFonts(); }
    void planShowsTheSignsAsanasAndKeepsTheChoices_data();
    void planShowsTheSignsAsanasAndKeepsTheChoices();
    void poseFollowsTheClockAndTheKeys_data();
    void poseFollowsTheClockAndTheKeys();
    void doneSaysWhatWasDone();
};

void TestPracticeWindow::planShowsTheSignsAsanasAndKeepsTheChoices_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<SpeechState>("speech");
    QTest::addColumn<QString>("speakTip");
    // Each row gives the opener, the engine state and the tooltip expected on chkSpeak. The reason
    // "no sound device" is passed in every row, but only the Failed engine shows it.
    QTest::newRow("from the menu, with speech")
        << "mnuGuidedPractice" << SpeechState::Ready << "The fake speech engine is ready.";
    QTest::newRow("from the Yoga Asanas tab, with no engine")
        << "cmdPractice" << SpeechState::NoEngine << "No speech engine is installed.";
    QTest::newRow("an engine that failed says why")
        << "mnuGuidedPractice" << SpeechState::Failed << "The fake speech engine could not start: no sound device";
    QTest::newRow("an engine still starting, then ready")
        << "mnuGuidedPractice" << SpeechState::Starting << "Starting the speech engine...";
}

void TestPracticeWindow::planShowsTheSignsAsanasAndKeepsTheChoices()
{
    QFETCH(QString, opener);
    QFETCH(SpeechState, speech);
    QFETCH(QString, speakTip);
    // qPrintable's buffer lives until the end of this full expression, which is long enough for
    // the constructor to use it.
    Practice p(speech, qPrintable(opener), QStringLiteral("no sound device"));
    QVERIFY(p.window && p.window->isVisible() && p.window->isModal());
    QVERIFY(QTest::qWaitForWindowActive(p.window));
    QCOMPARE(p.window->windowTitle(), Style::windowCaption);
    QCOMPARE(p.page(), int(Plan));
    QCOMPARE(p.text("lblPlanTitle"), QStringLiteral("Guided Practice for Pisces"));
    QCOMPARE(p.text("lblPlanAsana4"), QStringLiteral("Garudasana"));
    QCOMPARE(p.text("lblPlanSides4"), QStringLiteral("on each side"));
    // Only a pose held on each side carries a note; the third pose's label is empty.
    QCOMPARE(p.text("lblPlanSides3"), QString());
    // Seven poses make seven rows, so no eighth row is built.
    QVERIFY(!findNamed<QLabel>(p.window, QStringLiteral("lblPlanAsana8")));
    DECLARE_CHILD(QSpinBox, hold, p.window, "spnHold1");
    QCOMPARE(hold->value(), asana(1).hold.seconds);
    // The spin box shows its seconds as minutes and seconds: 30 reads "0:30".
    QCOMPARE(hold->text(), QStringLiteral("0:30"));
    QCOMPARE(hold->toolTip(), QStringLiteral("10 s \u2013 10 min"));
    QVERIFY(valueOf(p.window, "chkInclude7", &QCheckBox::isChecked));
    // With the default lead-in, seven poses with the fourth held on each side give eight holds
    // that add up to this estimate.
    QCOMPARE(p.text("lblSessionTime"), QStringLiteral("About 8 min 30 s"));
    QCOMPARE(p.text("lblPlanCaution"), HealthCaution);

    DECLARE_CHILD(QCheckBox, speak, p.window, "chkSpeak");
    // The speak box is offered and ticked only while an engine is ready or still starting.
    const bool speaks = speech == SpeechState::Ready || speech == SpeechState::Starting;
    QCOMPARE(speak->isEnabled(), speaks);
    QCOMPARE(speak->isChecked(), speaks);
    QCOMPARE(speak->toolTip(), speakTip);
    if (speech == SpeechState::Starting) {
        p.t.platform.setSpeech(SpeechState::Ready);
        // QTRY_COMPARE keeps the event loop running until the tooltip changes, since the window
        // picks up the engine's new state on its own.
        QTRY_COMPARE(speak->toolTip(), QStringLiteral("The fake speech engine is ready."));
    }
    // The test sounds what the practice will: the tone, and the words where an engine speaks.
    CHILD(QPushButton, p.window, "cmdTestSound")->click();
    // A single Begin tone, and one spoken phrase where an engine speaks; in the Starting row the
    // engine is ready by now.
    QCOMPARE(p.t.platform.tones, QList<Tone> {Tone::Begin});
    QCOMPARE(p.t.platform.spoken.size(), speaks ? 1 : 0);

    // The fourth row's caution button shows Garudasana's contraindication, which comes from asana
    // 14.
    CHILD(QPushButton, p.window, "cmdCautions4")->click();
    QCOMPARE(p.t.platform.messageTexts(), QStringList {QStringLiteral("Garudasana: ") + asana(14).contraIndication});

    CHILD(QSpinBox, p.window, "spnHold4")->setValue(45);
    // 8 min 30 s rises by 1 min to 9 min 30 s: Garudasana is held twice, so the new 45 s is 30 s
    // more per side than it was.
    QCOMPARE(p.text("lblSessionTime"), QStringLiteral("About 9 min 30 s"));
    // Shaped from the keyboard: a hold typed beyond the limits, the second pose left out, the first moved down.
    hold->setFocus();
    hold->selectAll();
    QTest::keyClicks(hold, QStringLiteral("9999"));
    p.key(Qt::Key_Return);
    // 9999 is beyond the upper limit, so on Return the value is clamped to MaxHoldSeconds and a
    // note says why.
    QCOMPARE(hold->value(), MaxHoldSeconds);
    QCOMPARE(p.text("lblHoldNote1"), QStringLiteral("Set to the longest hold, 10 min"));
    // Two Tabs from the first hold reach the second row's include box; Space then leaves that pose
    // out.
    p.key(Qt::Key_Tab);
    p.key(Qt::Key_Tab);
    QVERIFY(valueOf(p.window, "chkInclude2", &QWidget::hasFocus));
    p.key(Qt::Key_Space);
    hold->setFocus();
    // Alt+Down moves the focused row down one place: Sarvangasana and Makarasana change places,
    // and the unticked box goes with Makarasana into row 1.
    p.key(Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(p.text("lblPlanAsana1"), QStringLiteral("Makarasana"));
    QCOMPARE(p.text("lblPlanAsana2"), QStringLiteral("Sarvangasana"));
    QVERIFY2(valueOf(p.window, "spnHold2", &QWidget::hasFocus), "the focus moves with the pose");
    QVERIFY(!valueOf(p.window, "chkInclude1", &QCheckBox::isChecked));
    CHILD(QSpinBox, p.window, "spnLeadIn")->setValue(3);
    CHILD(QCheckBox, p.window, "chkTones")->setChecked(false);
    // Esc on the plan page closes the window without asking, and the choices are kept in the
    // settings read back below.
    p.key(Qt::Key_Escape);
    // Runs the window's deferred deletion so the QPointer turns null.
    flushDeferredDeletes();
    QVERIFY(!p.window);
    const PracticeSettings kept = loadPracticeSettings(p.t.platform, QStringLiteral("astravida"));
    // Holds are kept per asana number rather than per row, so the moved order does not change what
    // is read back.
    QCOMPARE(kept.holdFor(14), 45);
    QCOMPARE(kept.holdFor(1), MaxHoldSeconds);
    QCOMPARE(kept.leadInSeconds, 3);
    QVERIFY2(kept.speakCues, "with no engine, the person's choice to hear speech is kept for when there is one");
    // The tones were switched off above, and that choice is kept too.
    QVERIFY(!kept.playTones);

    // The plan comes back as shaped, until the recommended one is asked for.
    p.reopen();
    QCOMPARE(p.text("lblPlanAsana1"), QStringLiteral("Makarasana"));
    QVERIFY(!valueOf(p.window, "chkInclude1", &QCheckBox::isChecked));
    // The recommended plan puts back the order, the included poses and each asana's own hold.
    CHILD(QPushButton, p.window, "cmdRecommendedHolds")->click();
    QCOMPARE(p.text("lblPlanAsana1"), QStringLiteral("Sarvangasana"));
    QVERIFY(valueOf(p.window, "chkInclude2", &QCheckBox::isChecked));
    QCOMPARE(valueOf(p.window, "spnHold4", &QSpinBox::value), asana(14).hold.seconds);
    // The kept lead-in of 3 s stays: two seconds less before each of the eight holds.
    QCOMPARE(p.text("lblSessionTime"), QStringLiteral("About 8 min 14 s"));
}

void TestPracticeWindow::poseFollowsTheClockAndTheKeys_data()
{
    QTest::addColumn<bool>("speak");
    // The same session runs once with speech and once with tones alone.
    QTest::newRow("spoken") << true;
    QTest::newRow("tones alone") << false;
}

void TestPracticeWindow::poseFollowsTheClockAndTheKeys()
{
    QFETCH(bool, speak);
    Practice p;
    // A 2 s lead-in, so "Get ready" counts down from 0:02.
    CHILD(QSpinBox, p.window, "spnLeadIn")->setValue(2);
    CHILD(QCheckBox, p.window, "chkSpeak")->setChecked(speak);
    QVERIFY(QTest::qWaitForWindowActive(p.window));
    CHILD(QPushButton, p.window, "cmdStart")->click();

    QCOMPARE(p.page(), int(Pose));
    QCOMPARE(p.text("lblPoseNumber"), QStringLiteral("Pose 1 of 7"));
    QCOMPARE(p.text("lblNextPose"), QStringLiteral("Next: Makarasana"));
    QCOMPARE(p.text("lblPoseName"), QStringLiteral("Sarvangasana"));
    DECLARE_CHILD(QLabel, heldUp, p.window, "lblHeldUp");
    DECLARE_CHILD(QPushButton, fullScreen, p.window, "cmdFullScreen");
    QCOMPARE(valueOf(p.window, "picPose", &QWidget::accessibleName), QStringLiteral("Sarvangasana"));
    QCOMPARE(p.text("lblPhase"), QStringLiteral("Get ready"));
    QCOMPARE(p.text("lblCountdown"), QStringLiteral("0:02"));
    // Starting the session asks once to keep the screen on.
    QCOMPARE(p.t.platform.screenKeptOn, QList<bool> {true});

    // After the lead-in, the hold of Sarvangasana begins at its 30 s.
    p.wait(2000);
    QCOMPARE(p.text("lblPhase"), QStringLiteral("Hold"));
    QCOMPARE(p.text("lblCountdown"), QStringLiteral("0:30"));
    p.wait(1);
    // 1 ms into the hold the countdown still reads 0:30, so a part second does not show as a drop.
    QCOMPARE(p.text("lblCountdown"), QStringLiteral("0:30"));
    const QStringList said {QStringLiteral("Get ready: Sarvangasana"), QStringLiteral("Begin")};
    QCOMPARE(p.t.platform.spoken, speak ? said : QStringList());
    // The Begin tone sounds in both rows; the words are only said in the spoken row.
    QCOMPARE(p.t.platform.tones, QList<Tone> {Tone::Begin});

    // The whole session from the keyboard, wherever the focus is on the page.
    p.key(Qt::Key_Space);
    QCOMPARE(p.text("lblPhase"), QStringLiteral("Paused"));
    QVERIFY(valueOf(p.window, "fraPaused", &QWidget::isVisible));
    QCOMPARE(p.t.platform.screenKeptOn, (QList<bool> {true, false}));
    // A minute paused leaves the countdown as it was.
    p.wait(60000);
    QCOMPARE(p.text("lblCountdown"), QStringLiteral("0:30"));
    p.key(Qt::Key_Space);
    p.wait(10000);
    // Resumed, 10 s pass: 0:30 becomes 0:20, and the screen is kept on again.
    QCOMPARE(p.text("lblCountdown"), QStringLiteral("0:20"));
    QCOMPARE(p.t.platform.screenKeptOn, (QList<bool> {true, false, true}));
    // Held up (a hung call, a stopped process) or asleep: paused where the gap began, saying why, until Space.
    p.t.platform.advanceClock(35000);
    p.window->tick();
    QCOMPARE(p.text("lblPhase"), QStringLiteral("Paused"));
    QCOMPARE(p.text("lblHeldUp"), QStringLiteral("Paused: Astravida was held up for 35 s"));
    p.key(Qt::Key_Space);
    p.wait(1000);
    // Only the 1 s after resuming counts: 0:20 becomes 0:19, and the held-up note is hidden again.
    QCOMPARE(p.text("lblCountdown"), QStringLiteral("0:19"));
    QVERIFY(!heldUp->isVisibleTo(p.window));
    // A sleep of the platform is told apart from a hold-up, and 600000 ms is shown as 10 min.
    p.t.platform.sleep(600000);
    p.window->tick();
    QCOMPARE(p.text("lblHeldUp"), QStringLiteral("Paused: the computer slept for 10 min"));
    p.key(Qt::Key_Space);
    // Right goes on to the next pose and Left comes back to the first.
    p.key(Qt::Key_Right);
    QCOMPARE(p.text("lblPoseNumber"), QStringLiteral("Pose 2 of 7"));
    QCOMPARE(p.text("lblPoseName"), QStringLiteral("Makarasana"));
    p.key(Qt::Key_Left);
    QCOMPARE(p.text("lblPoseNumber"), QStringLiteral("Pose 1 of 7"));
    // An engine that fails on the way falls silent; the tones go on.
    const int spoken = p.t.platform.spoken.size();
    p.t.platform.setSpeech(SpeechState::Failed);
    // Back on the first pose the 2 s lead-in runs again and ends with a second Begin tone, while
    // nothing more is spoken.
    p.wait(2000);
    QCOMPARE(p.t.platform.spoken.size(), spoken);
    QCOMPARE(p.t.platform.tones, (QList<Tone> {Tone::Begin, Tone::Begin}));
    // Reading the cautions stops the clock until the person resumes.
    const qsizetype screenChanges = p.t.platform.screenKeptOn.size();
    // Showing the caution pauses the session; Space resumes it.
    CHILD(QPushButton, p.window, "cmdCaution")->click();
    QCOMPARE(p.t.platform.messageTexts().last(), QStringLiteral("Sarvangasana: ") + asana(1).contraIndication);
    QCOMPARE(p.text("lblPhase"), QStringLiteral("Paused"));
    p.key(Qt::Key_Space);

    // In full screen Esc only leaves it; in a window it asks, the session paused meanwhile.
    fullScreen->click();
    QCOMPARE(fullScreen->text(), QStringLiteral("Leave &Full Screen"));
    // The first Esc only leaves full screen, without a question.
    p.key(Qt::Key_Escape);
    QVERIFY(!p.window->isFullScreen());
    QCOMPARE(fullScreen->text(), QStringLiteral("&Full Screen"));
    QVERIFY(p.t.platform.questionButtons.isEmpty());
    // The second Esc, in a window, asks whether to stop.
    p.key(Qt::Key_Escape);
    QCOMPARE(p.t.platform.questionButtons, (QList<QStringList> {{"Stop", "Keep Practising"}}));
    QCOMPARE(p.t.platform.messageTexts().last(), QStringLiteral("Stop the practice?"));
    QCOMPARE(p.page(), int(Pose));
    // No answer was queued, so the practice goes on, on the pose page, still holding.
    QCOMPARE(p.text("lblPhase"), QStringLiteral("Hold"));
    // The caution's pause and resume, then the question's pause and the resume after keeping on.
    QCOMPARE(p.t.platform.screenKeptOn.mid(screenChanges), (QList<bool> {false, true, false, true}));
    // With Yes queued, the next Esc stops the session and shows the done page.
    p.t.platform.queueAnswer(MessageAnswer::Yes);
    p.key(Qt::Key_Escape);
    QCOMPARE(p.page(), int(Done));
    QCOMPARE(p.t.platform.screenKeptOn.last(), false);
}

void TestPracticeWindow::doneSaysWhatWasDone()
{
    Practice p;
    QVERIFY(QTest::qWaitForWindowActive(p.window));
    // With a 2 s lead-in and every hold at 10 s, each hold takes 12 s in all.
    CHILD(QSpinBox, p.window, "spnLeadIn")->setValue(2);
    for (int row = 1; row <= 7; ++row)
        CHILD(QSpinBox, p.window, QStringLiteral("spnHold%1").arg(row))->setValue(10);
    CHILD(QPushButton, p.window, "cmdStart")->click();
    // Garudasana, the fourth, is held on each side: 6 x 12 s + 2 x 12 s, 80 s of it holding.
    p.wait(96000);
    // 96 s is exactly the eight 12 s holds, so the session has just completed.
    QCOMPARE(p.page(), int(Done));
    QCOMPARE(p.text("lblDoneTitle"), QStringLiteral("Practice complete"));
    QCOMPARE(p.text("lblPosesDone"), QStringLiteral("Poses completed: 7 of 7"));
    QCOMPARE(p.text("lblTimeInPoses"), QStringLiteral("Time in poses: 1:20"));
    QCOMPARE(p.text("lblSessionWallTime"), QStringLiteral("Session: 1:36"));
    DECLARE_CHILD(QListWidget, done, p.window, "lstPosesDone");
    // Row 3 of the list is the fourth pose, Garudasana, counted as held.
    QCOMPARE(done->item(3)->text(), QStringLiteral("Garudasana: held"));
    // A completed session has nothing to resume.
    QVERIFY(!valueOf(p.window, "cmdResume", &QWidget::isVisible));
    QCOMPARE(p.t.platform.screenKeptOn, (QList<bool> {true, false}));

    // Enter presses the focused button, on this page as on the others.
    p.key(Qt::Key_Return);
    QCOMPARE(p.page(), int(Plan));
    // The third pose is left out, so six poses remain.
    CHILD(QCheckBox, p.window, "chkInclude3")->setChecked(false);
    CHILD(QPushButton, p.window, "cmdStart")->click();
    // 14 s covers pose 1's 12 s and pose 2's 2 s lead-in, so Makarasana is stopped before any of
    // its hold counts.
    p.wait(14000);
    p.t.platform.queueAnswer(MessageAnswer::Yes);
    // Stop asks as well; the queued Yes confirms it.
    CHILD(QPushButton, p.window, "cmdStop")->click();
    QCOMPARE(p.text("lblDoneTitle"), QStringLiteral("Practice stopped"));
    QCOMPARE(p.text("lblPosesDone"), QStringLiteral("Poses completed: 1 of 6"));
    // The list still has seven rows, the pose left out among them as skipped.
    QCOMPARE(done->count(), 7);
    QCOMPARE(done->item(1)->text(), QStringLiteral("Makarasana: partly held"));
    QCOMPARE(done->item(2)->text().section(QLatin1Char(':'), 1), QStringLiteral(" skipped"));
    // Only pose 1's 10 s hold counts as time in poses, while the session's time is all 14 s.
    QCOMPARE(p.text("lblTimeInPoses"), QStringLiteral("Time in poses: 0:10"));
    QCOMPARE(p.text("lblSessionWallTime"), QStringLiteral("Session: 0:14"));

    // Resume takes up the pose where the session stopped.
    QVERIFY(valueOf(p.window, "cmdResume", &QWidget::hasFocus));
    // Return presses the focused Resume button.
    p.key(Qt::Key_Return);
    QCOMPARE(p.page(), int(Pose));
    QCOMPARE(p.text("lblPoseName"), QStringLiteral("Makarasana"));
    QCOMPARE(p.text("lblPhase"), QStringLiteral("Get ready"));

    // Closing from the title bar or with Alt+F4 mid-hold asks too, and a stop lets the screen blank again.
    p.wait(3000);
    // Nothing is queued, so the question is not answered Yes and close() refuses, leaving the
    // screen kept on.
    QVERIFY(!p.window->close());
    QCOMPARE(p.t.platform.screenKeptOn.last(), true);
    p.t.platform.queueAnswer(MessageAnswer::Yes);
    // With Yes queued the close goes ahead and the window is deleted.
    QVERIFY(p.window->close());
    flushDeferredDeletes();
    QVERIFY(!p.window);
    QCOMPARE(p.t.platform.screenKeptOn.last(), false);
}

QTEST_MAIN(TestPracticeWindow)
#include "tst_practicewindow.moc"
