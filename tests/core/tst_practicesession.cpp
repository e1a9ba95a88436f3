/*
 * Checks the practice session's timing against scripted events, along with the plan built from a
 * reading and the settings, the rounding of time texts, typed hold parsing and the words and
 * captions for each side. The main data-driven test passes an event script through run(), which
 * acts on the session and calls update() between events, collecting cue names. It then checks the
 * session's phase, pose, side, remaining time, pause state, verdicts and totals. The other tests
 * call the free functions directly, one table row at a time.
 */
#include "core/AsanaCatalogue.h"
#include "core/PracticeSession.h"
#include "core/PracticeSettings.h"
#include "core/PracticeWords.h"

#include <QTest>

// Registers Phase as a meta-type so QTest::addColumn can store it as a data column and QFETCH can
// read it back.
Q_DECLARE_METATYPE(PracticeSession::Phase)

namespace {

// Held 10 s each, lead-ins of 2 s: 12 s, then 2 x 12 s for the asana done on each side, then 12 s; 48 s in all.
const QVector<PracticeStep> Plan = {{1, 10, false}, {14, 10, true}, {3, 10, false}};

// Indexed by int(PracticeCue), so the order must follow the enum's order; otherwise run() reports
// the wrong names, or reads past the array if the enum has more values.
const char* const CueNames[] = {"GetReady", "ChangeSides", "Begin", "Three", "Two", "One", "Relax"};

// Runs "action@ms" events, space separated, and gathers the cues that update() hands out on the way. Between events
// the session is updated every Tick, as the window's timer does; "late@ms" is an update after a gap with none.
constexpr qint64 Tick = 200;

// Returns the gathered cue names joined by spaces. For "start@0 update@1500", start(0) is followed
// by gather(0), which gives GetReady. The next event ticks at 200, 400 up to 1400 and then gathers
// at 1500 itself.
QString run(PracticeSession& session, const QString& events)
{
    QStringList cues;
    // update() is called only through this lambda, so every cue it returns is recorded, including
    // cues from updates made right after an action.
    const auto gather = [&](qint64 at) {
        for (PracticeCue cue : session.update(at))
            cues << QLatin1String(CueNames[int(cue)]);
    };
    qint64 last = 0;
    for (const QString& event : events.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString action = event.section(QLatin1Char('@'), 0, 0);
        const qint64 at = event.section(QLatin1Char('@'), 1).toLongLong();
        // No ticks are made before start(), since the phase is still NotStarted. None are made
        // before a "late" event either, so the session sees a single update after a silent gap.
        if (action != QLatin1String("late") && session.phase() != PracticeSession::Phase::NotStarted) {
            // Ticks stop strictly below the event's time, because the event itself is followed by
            // one gather at exactly that time.
            for (qint64 tick = last + Tick; tick < at; tick += Tick)
                gather(tick);
        }
        // Set before the action runs, so the next event's ticks continue from this event's time.
        last = at;
        if (action == QLatin1String("start"))
            session.start(at);
        else if (action == QLatin1String("pause"))
            session.pause(at);
        else if (action == QLatin1String("resume"))
            session.resume(at);
        else if (action == QLatin1String("next"))
            session.next(at);
        else if (action == QLatin1String("previous"))
            session.previous(at);
        else if (action == QLatin1String("stop"))
            session.stop(at);
        else if (action != QLatin1String("update") && action != QLatin1String("late"))
            qFatal("unknown event %s", qPrintable(action));
        // Gathering after the action collects the cues that start, next or previous raise at that
        // same instant.
        gather(at);
    }
    return cues.join(QLatin1Char(' '));
}

} // namespace

class TestPracticeSession : public QObject
{
    Q_OBJECT
private slots:
    void followsEventsAndTime_data();
    void followsEventsAndTime();
    void planTakesTheReadingsOrderAndTheChosenHolds();
    void timesRoundUpAlike_data();
    void timesRoundUpAlike();
    void typedHoldsKeepToTheLimits_data();
    void typedHoldsKeepToTheLimits();
    void wordsSayTheSide_data();
    void wordsSayTheSide();
};

// Every row starts from Plan. The columns after events describe the session's state once the
// script has run.
void TestPracticeSession::followsEventsAndTime_data()
{
    QTest::addColumn<int>("leadIn");
    QTest::addColumn<int>("leftOut"); // the pose left out of the plan, or -1
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("cues");
    QTest::addColumn<PracticeSession::Phase>("phase");
    QTest::addColumn<int>("pose");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("remainingMs");
    QTest::addColumn<bool>("paused");
    // In these rows this is nonzero only where a long silent gap paused the session, and it
    // matches the gap: 38000 - 3000 = 35000.
    QTest::addColumn<int>("heldUpMs");
    QTest::addColumn<QString>("verdicts");
    QTest::addColumn<int>("heldMs");
    QTest::addColumn<int>("sessionLeftMs");
    using P = PracticeSession::Phase;
    // One verdict per step of Plan, in plan order, as verdictText() writes them.
    const QString none = QStringLiteral("skipped, skipped, skipped");
    const QString begun = QStringLiteral("partly held, skipped, skipped");
    const QString oneAndAHalf = QStringLiteral("held, partly held, skipped");

    // The lead-in runs from 0 to 2000, so at 1500 there is 500 left. The session has 48000 - 1500
    // = 46500 left.
    QTest::newRow("lead-in counts down") << 2 << -1 << "start@0 update@1500"
                                         << "GetReady" << P::LeadIn << 0 << 0 << 500 << false << 0 << none << 0
                                         << 46500;
    QTest::newRow("hold begins as the lead-in ends")
        << 2 << -1 << "start@0 update@2000"
        << "GetReady Begin" << P::Hold << 0 << 0 << 10000 << false << 0 << begun << 0 << 46000;
    // The hold begins at 2000 and ends at 12000. At 8999 there are 3001 ms left, so no countdown
    // cue has been given yet; by 11000 Three, Two and One have all been given, with 1000 left and
    // 9000 held.
    QTest::newRow("last three seconds") << 2 << -1 << "start@0 update@8999 update@11000"
                                        << "GetReady Begin Three Two One" << P::Hold << 0 << 0 << 1000 << false << 0
                                        << begun << 9000 << 37000;
    // Pose 1 takes 12000 to 36000: side one is held from 14000 to 24000, then side two has its
    // lead-in until 26000. At 26500, side two has 9500 left, 20500 has been held (10000 + 10000 +
    // 500) and the session has 21500 left.
    QTest::newRow("an update 2 s late passes every point at its own time")
        << 2 << -1 << "start@0 update@22400 late@24400 update@26500"
        << "GetReady Begin Three Two One Relax GetReady Begin Three Two One ChangeSides Begin" << P::Hold << 1 << 1
        << 9500 << false << 0 << oneAndAHalf << 20500 << 21500;
    // The session is paused at 3000, where the gap began, so 1000 has been held and 9000 is left
    // in the hold. The 35 s gap is reported as heldUpMs.
    QTest::newRow("a longer gap pauses where it began")
        << 2 << -1 << "start@0 update@3000 late@38000"
        << "GetReady Begin" << P::Hold << 0 << 0 << 9000 << true << 35000 << begun << 1000 << 45000;
    QTest::newRow("resuming after a gap goes on from there")
        << 2 << -1 << "start@0 update@3000 late@38000 resume@40000 update@41000"
        << "GetReady Begin" << P::Hold << 0 << 0 << 8000 << false << 0 << begun << 2000 << 44000;
    // Pausing at 5250, 3250 into the hold, leaves 6750. After resuming at 60000 and running 1000
    // more, 5750 is left and 4250 has been held.
    QTest::newRow("pause keeps the remaining time, however long")
        << 2 << -1 << "start@0 pause@5250 late@60000 resume@60000 update@61000"
        << "GetReady Begin" << P::Hold << 0 << 0 << 5750 << false << 0 << begun << 4250 << 41750;
    // Next moves to pose 1's lead-in but keeps the pause, so the lead-in still shows 2000 at 5000.
    // The session has 48000 - 12000 = 36000 left.
    QTest::newRow("paused stays paused through next")
        << 2 << -1 << "start@0 pause@1000 next@1000 update@5000"
        << "GetReady GetReady" << P::LeadIn << 1 << 0 << 2000 << true << 0 << none << 0 << 36000;
    // The 1000 ms already held marks pose 0 as partly held rather than held.
    QTest::newRow("next skips without completing")
        << 2 << -1 << "start@0 next@3000"
        << "GetReady Begin GetReady" << P::LeadIn << 1 << 0 << 2000 << false << 0 << begun << 1000 << 36000;
    // At 15000 pose 1's hold is 1000 ms old, so the first previous goes to pose 0 and the second
    // restarts pose 0. Time already held stays counted: 10000 + 1000 = 11000.
    QTest::newRow("back within 2 s of a hold's start goes to the pose before; on the first, its start")
        << 2 << -1 << "start@0 update@15000 previous@15000 previous@15000"
        << "GetReady Begin Three Two One Relax GetReady Begin GetReady GetReady" << P::LeadIn << 0 << 0 << 2000 << false
        << 0 << oneAndAHalf << 11000 << 48000;
    QTest::newRow("back later in a hold starts the pose again")
        << 2 << -1 << "start@0 update@5000 previous@5000"
        << "GetReady Begin GetReady" << P::LeadIn << 0 << 0 << 2000 << false << 0 << begun << 3000 << 48000;
    // At 30000 side two's hold is 4000 old, so only that side restarts. The session has 12000 left
    // for the side plus 12000 for pose 2, which is 24000.
    QTest::newRow("back later in a second side starts that side again")
        << 2 << -1 << "start@0 update@30000 previous@30000"
        << "GetReady Begin Three Two One Relax GetReady Begin Three Two One ChangeSides Begin ChangeSides" << P::LeadIn
        << 1 << 1 << 2000 << false << 0 << oneAndAHalf << 24000 << 24000;
    // At 27000 side two's hold is only 1000 old, so the session goes back to side one. 36000 is
    // left, as at pose 1's start.
    QTest::newRow("back at a second side's start goes to the first side")
        << 2 << -1 << "start@0 update@27000 previous@27000"
        << "GetReady Begin Three Two One Relax GetReady Begin Three Two One ChangeSides Begin GetReady" << P::LeadIn
        << 1 << 0 << 2000 << false << 0 << oneAndAHalf << 21000 << 36000;
    // With no lead-in each step is 10000, so the plan totals 40000. Pose 1's hold begins at 10000,
    // leaving 30000.
    QTest::newRow("no lead-in begins at once") << 0 << -1 << "start@0 update@10000"
                                               << "GetReady Begin Three Two One Relax GetReady Begin" << P::Hold << 1
                                               << 0 << 10000 << false << 0 << oneAndAHalf << 10000 << 30000;
    // Each next raises GetReady for a new lead-in; reaching Done raises no cue, and nothing is
    // held.
    QTest::newRow("next after the last asana ends")
        << 2 << -1 << "start@0 next@0 next@0 next@0"
        << "GetReady GetReady GetReady" << P::Done << 2 << 0 << 0 << false << 0 << none << 0 << 0;
    // The plan ends exactly at 48000. The late update at 90000 adds no cues and no held time.
    QTest::newRow("ends on plan and counts no further")
        << 2 << -1 << "start@0 update@47999 update@48000 late@90000"
        << "GetReady Begin Three Two One Relax GetReady Begin Three Two One ChangeSides Begin Three Two One Relax "
           "GetReady Begin Three Two One Relax"
        << P::Done << 2 << 0 << 0 << false << 0 << "held, held, held" << 40000 << 0;
    // Pose 1 was held from 14000 until the stop at 20500, so the total is 10000 + 6500 = 16500.
    QTest::newRow("stop keeps what was done") << 2 << -1 << "start@0 update@20000 stop@20500 update@30000"
                                              << "GetReady Begin Three Two One Relax GetReady Begin" << P::Done << 1
                                              << 0 << 0 << false << 0 << oneAndAHalf << 16500 << 0;
    // Resuming after a stop restarts pose 1's lead-in, which has 1000 left at 31000. The session
    // has 1000 + 10000 + 12000 + 12000 = 35000 left.
    QTest::newRow("resume after a stop takes up the pose where it stopped")
        << 2 << -1 << "start@0 update@20000 stop@20500 resume@30000 update@31000"
        << "GetReady Begin Three Two One Relax GetReady Begin GetReady" << P::LeadIn << 1 << 0 << 1000 << false << 0
        << oneAndAHalf << 16500 << 35000;
    // With pose 1 left out, pose 2's lead-in begins at 12000. The plan totals 24000, with 12000
    // left.
    QTest::newRow("a pose left out is passed over")
        << 2 << 1 << "start@0 update@12000"
        << "GetReady Begin Three Two One Relax GetReady" << P::LeadIn << 2 << 0 << 2000 << false << 0
        << "held, skipped, skipped" << 10000 << 12000;
}

// Builds a session from a copy of Plan, with one step's included flag cleared when leftOut is set.
void TestPracticeSession::followsEventsAndTime()
{
    QFETCH(int, leadIn);
    QFETCH(int, leftOut);
    QFETCH(QString, events);
    QFETCH(QString, cues);
    QFETCH(PracticeSession::Phase, phase);
    QFETCH(int, pose);
    QFETCH(int, side);
    QFETCH(int, remainingMs);
    QFETCH(bool, paused);
    QFETCH(int, heldUpMs);
    QFETCH(QString, verdicts);
    QFETCH(int, heldMs);
    QFETCH(int, sessionLeftMs);

    QVector<PracticeStep> plan = Plan;
    if (leftOut >= 0)
        plan[leftOut].included = false;
    PracticeSession session(plan, leadIn);
    QCOMPARE(run(session, events), cues);
    QCOMPARE(session.phase(), phase);
    QCOMPARE(session.pose(), pose);
    QCOMPARE(session.side(), side);
    QCOMPARE(session.remainingMs(), qint64(remainingMs));
    QCOMPARE(session.isPaused(), paused);
    QCOMPARE(session.heldUpMs(), qint64(heldUpMs));
    QStringList marks;
    for (int i = 0; i < plan.size(); ++i)
        marks << verdictText(session.verdict(i));
    QCOMPARE(marks.join(QStringLiteral(", ")), verdicts);
    // posesCompleted() must agree with the number of steps whose verdict is "held".
    QCOMPARE(session.posesCompleted(), int(marks.count(QStringLiteral("held"))));
    QCOMPARE(session.heldMs(), qint64(heldMs));
    QCOMPARE(session.sessionLeftMs(), qint64(sessionLeftMs));
    // Each step takes leadIn + 10 s. The each-side step counts twice, so there are four step
    // lengths, or two when that step is left out: with leadIn 2, 48000 or 24000.
    QCOMPARE(session.plannedMs(), qint64((leadIn + 10) * 1000 * (leftOut == 1 ? 2 : 4)));
}

// The plan must follow recommendedAsanas() order and use the catalogue hold for every step except
// the one chosen in the settings.
void TestPracticeSession::planTakesTheReadingsOrderAndTheChosenHolds()
{
    constexpr int Garudasana = 14;
    const Sign pisces = Sign::Pisces;
    const QVector<RecommendedAsana> recommended = recommendedAsanas(pisces);
    PracticeSettings settings;
    // Only Garudasana gets a chosen hold, so every other step is expected to keep its catalogue
    // hold.
    settings.holdSeconds.insert(Garudasana, 45);
    QVector<PracticeStep> plan = practicePlan(pisces, recommended, settings);
    QCOMPARE(plan.size(), recommended.size());
    for (int i = 0; i < plan.size(); ++i) {
        QCOMPARE(plan[i].asana, recommended[i].number);
        QCOMPARE(plan[i].holdSeconds, plan[i].asana == Garudasana ? 45 : asana(plan[i].asana).hold.seconds);
        QVERIFY(plan[i].included);
    }
    QVERIFY2(plan[3].eachSide && plan[3].firstSide == Side::Right, "Garudasana is held on each side, right first");

    // Shaped and remembered for the sign: two poses swapped, one left out.
    std::swap(plan[0], plan[1]);
    // keepPlan() must store this order and this exclusion for the sign, and practicePlan() must
    // rebuild exactly the same plan from them.
    plan[3].included = false;
    keepPlan(settings, pisces, plan);
    QCOMPARE(practicePlan(pisces, recommended, settings), plan);
    // Keeping a plan leaves the chosen hold in place.
    QCOMPARE(settings.holdFor(Garudasana), 45);
    // A reading whose list has changed since goes back to its own order.
    QCOMPARE(practicePlan(pisces, recommended.mid(1), settings).first().asana, recommended[1].number);
    // Settings with nothing kept for the sign give the recommended order.
    QCOMPARE(practicePlan(pisces, recommended, PracticeSettings {}).first().asana, recommended[0].number);
}

// clockText and durationText must round up to the whole second in the same way: 1 ms gives 0:01
// and 1 s, and 59001 ms gives 60 s, shown as 1:00 and 1 min.
void TestPracticeSession::timesRoundUpAlike_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("duration");
    QTest::newRow("nothing") << 0 << "0:00"
                             << "0 s";
    QTest::newRow("a moment is a second") << 1 << "0:01"
                                          << "1 s";
    QTest::newRow("just over a minute before the end") << 59001 << "1:00"
                                                       << "1 min";
    QTest::newRow("Pisces as recommended") << 510000 << "8:30"
                                           << "8 min 30 s";
    QTest::newRow("the longest hold") << 600000 << "10:00"
                                      << "10 min";
}

void TestPracticeSession::timesRoundUpAlike()
{
    QFETCH(int, ms);
    QFETCH(QString, clock);
    QFETCH(QString, duration);
    QCOMPARE(clockText(ms), clock);
    QCOMPARE(durationText(ms), duration);
}

// parseHoldText takes m:ss or a bare number of seconds, ignoring surrounding spaces. Out-of-range
// values still parse to their own number; holdLimitNote() then gives the note shown to the user.
void TestPracticeSession::typedHoldsKeepToTheLimits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("seconds"); // -1 for no time at all
    QTest::addColumn<QString>("note");
    QTest::newRow("minutes and seconds") << "1:30" << 90 << "";
    QTest::newRow("seconds alone") << " 90 " << 90 << "";
    QTest::newRow("nought") << "0" << 0 << "Set to the shortest hold, 10 s";
    QTest::newRow("far too long") << "9999" << 9999 << "Set to the longest hold, 10 min";
    // Text that is not a time gives an empty optional, which value_or turns into -1.
    QTest::newRow("not a time") << "1:3x" << -1 << "";
}

void TestPracticeSession::typedHoldsKeepToTheLimits()
{
    QFETCH(QString, typed);
    QFETCH(int, seconds);
    QFETCH(QString, note);
    QCOMPARE(parseHoldText(typed).value_or(-1), seconds);
    // Notes are checked only for text that parsed.
    if (seconds >= 0)
        QCOMPARE(holdLimitNote(seconds), note);
}

// Each row is a one-step session with a 2 s lead-in. Only asana 14 is done on each side.
void TestPracticeSession::wordsSayTheSide_data()
{
    QTest::addColumn<int>("asanaNumber");
    QTest::addColumn<bool>("leftFirst");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("words"); // the last words said
    QTest::addColumn<QString>("caption");
    QTest::newRow("one side only") << 1 << false << "start@0"
                                   << "Get ready: Sarvangasana"
                                   << "Get ready";
    QTest::newRow("right first") << 14 << false << "start@0"
                                 << "Get ready: Garudasana, right side"
                                 << "Get ready: right side";
    // Side one (left) ends at 12000, when side two's lead-in begins with the words for changing to
    // the right side.
    QTest::newRow("left first, then the right") << 14 << true << "start@0 update@11500 update@12000"
                                                << "Change sides: right side"
                                                << "Change sides: right side";
    // Right is done first, so at 14000 the hold is on the left. The last words said are plain
    // "Begin", while the caption names the side.
    QTest::newRow("holding the second side") << 14 << false << "start@0 update@14000"
                                             << "Begin"
                                             << "Hold: left side";
    QTest::newRow("paused") << 14 << false << "start@0 pause@1000"
                            << "Get ready: Garudasana, right side"
                            << "Paused";
}

void TestPracticeSession::wordsSayTheSide()
{
    QFETCH(int, asanaNumber);
    QFETCH(bool, leftFirst);
    QFETCH(QString, events);
    QFETCH(QString, words);
    QFETCH(QString, caption);
    // eachSide is true only for asana 14. firstSide comes from the row's leftFirst flag.
    PracticeSession session({{asanaNumber, 10, asanaNumber == 14, leftFirst ? Side::Left : Side::Right}}, 2);
    // Keeps the most recent non-empty cue list, so quiet ticks do not wipe out the words said
    // before them.
    QVector<PracticeCue> last;
    const auto update = [&](qint64 at) {
        const QVector<PracticeCue> cues = session.update(at);
        if (!cues.isEmpty())
            last = cues;
    };
    qint64 previous = -1;
    // Unlike run(), this loop acts only on start and pause; any other word just calls update at
    // its time.
    for (const QString& event : events.split(QLatin1Char(' '))) {
        const qint64 at = event.section(QLatin1Char('@'), 1).toLongLong();
        const QString action = event.section(QLatin1Char('@'), 0, 0);
        // Ticks between the events, as in run(), but the words only of the last update that said any.
        for (qint64 tick = previous + Tick; previous >= 0 && tick < at; tick += Tick)
            update(tick);
        previous = at;
        if (action == QLatin1String("start"))
            session.start(at);
        else if (action == QLatin1String("pause"))
            session.pause(at);
        update(at);
    }
    QCOMPARE(cueWords(last, session), words);
    QCOMPARE(phaseCaption(session), caption);
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestPracticeSession)
#include "tst_practicesession.moc"
