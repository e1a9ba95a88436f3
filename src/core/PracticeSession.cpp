/*
 * Turns a reading's asanas and the saved settings into a plan, stores a reshaped plan back, and
 * runs that plan as PracticeSession's timed state machine. Each of update, pause, resume, next,
 * previous and stop first runs advanceTo. advanceTo spends the time since the last call only while
 * the session runs, stepping through lead-ins and holds at each phase end and queueing cues in
 * m_pending until update() hands them over. m_records marks, for each pose, whether a hold began
 * and whether all its holds ended.
 */
#include "core/PracticeSession.h"

#include "core/PracticeSettings.h"

#include <algorithm>
#include <utility>

namespace {

constexpr qint64 Second = 1000;
// Back within this of a start goes one further back, as a music player's does.
constexpr qint64 BackTwiceMs = 2 * Second;

QVector<int> numbersOf(const QVector<RecommendedAsana>& asanas)
{
    QVector<int> numbers;
    for (const RecommendedAsana& recommended : asanas)
        numbers.append(recommended.number);
    return numbers;
}

} // namespace

QVector<PracticeStep> practicePlan(Sign sign, const QVector<RecommendedAsana>& asanas, const PracticeSettings& settings)
{
    QVector<int> order = numbersOf(asanas);
    // A remembered order is taken only when it holds exactly the reading's numbers: for a reading
    // of [3, 7, 9], [9, 3, 7] is used, but [9, 3] or [9, 3, 8] falls back to [3, 7, 9]. Left-out
    // numbers apply either way.
    const QVector<int> remembered = settings.order.value(sign);
    // Only the same poses rearranged: a reading whose list has changed since starts again from its own order.
    if (remembered.size() == order.size() && std::is_permutation(order.begin(), order.end(), remembered.begin()))
        order = remembered;
    const QVector<int> leftOut = settings.leftOut.value(sign);
    QVector<PracticeStep> plan;
    for (int number : order) {
        const Hold& hold = asana(number).hold;
        plan.append({number, settings.holdFor(number), hold.eachSide, hold.firstSide, !leftOut.contains(number)});
    }
    return plan;
}

// Every step's hold is stored, and the sign's order and left-out list are replaced whole; a plan
// with every pose in stores an empty left-out list.
void keepPlan(PracticeSettings& settings, Sign sign, const QVector<PracticeStep>& plan)
{
    QVector<int> order;
    QVector<int> leftOut;
    for (const PracticeStep& step : plan) {
        settings.holdSeconds.insert(step.asana, step.holdSeconds);
        order.append(step.asana);
        if (!step.included)
            leftOut.append(step.asana);
    }
    settings.order.insert(sign, order);
    settings.leftOut.insert(sign, leftOut);
}

PracticeSession::PracticeSession(const QVector<PracticeStep>& plan, int leadInSeconds)
    : m_plan(plan)
    , m_leadInMs(leadInSeconds * Second)
    , m_records(plan.size())
{ }

// With no included pose the session ends at once, having run 0 ms, and cannot be resumed since
// m_stoppedEarly stays false.
void PracticeSession::start(qint64 nowMs)
{
    m_lastMs = nowMs;
    m_runStartMs = nowMs;
    m_earlierRunsMs = 0;
    m_heldMs = 0;
    m_paused = false;
    m_stoppedEarly = false;
    m_heldUpMs = 0;
    m_records.fill({});
    m_pending.clear();
    const int first = includedAfter(-1);
    if (first < 0)
        finish(nowMs);
    else
        enterLeadIn(first, 0);
}

QVector<PracticeCue> PracticeSession::update(qint64 nowMs)
{
    advanceTo(nowMs);
    return std::exchange(m_pending, {});
}

void PracticeSession::pause(qint64 nowMs)
{
    advanceTo(nowMs);
    m_paused = isUnderWay();
    m_heldUpMs = 0;
}

void PracticeSession::resume(qint64 nowMs)
{
    advanceTo(nowMs);
    m_paused = false;
    m_heldUpMs = 0;
    // Records are kept, so poses held before the stop stay held; m_earlierRunsMs keeps the earlier
    // runs' clock time and the new run counts from now.
    if (canResume()) {
        m_stoppedEarly = false;
        m_runStartMs = nowMs;
        enterLeadIn(m_pose, 0);
    }
}

void PracticeSession::next(qint64 nowMs)
{
    advanceTo(nowMs);
    if (!isUnderWay())
        return;
    const int following = includedAfter(m_pose);
    if (following >= 0)
        enterLeadIn(following, 0);
    else
        stop(nowMs);
}

void PracticeSession::previous(qint64 nowMs)
{
    advanceTo(nowMs);
    if (!isUnderWay())
        return;
    // Within BackTwiceMs of a hold's start, or in a lead-in, Back goes one step further: from the
    // second side to the first, or from the first side to the previous included pose. With none
    // before it, includedAfter(-1) restarts the first included pose.
    const bool wellUnderWay = m_phase == Phase::Hold && m_phaseElapsedMs > BackTwiceMs;
    if (m_side == 1)
        enterLeadIn(m_pose, wellUnderWay ? 1 : 0);
    else if (wellUnderWay)
        enterLeadIn(m_pose, 0);
    else
        enterLeadIn(std::max(includedBefore(m_pose), includedAfter(-1)), 0);
}

void PracticeSession::stop(qint64 nowMs)
{
    advanceTo(nowMs);
    if (!isUnderWay())
        return;
    m_stoppedEarly = true;
    finish(nowMs);
}

int PracticeSession::poseNumber() const
{
    int number = 0;
    // Counts included steps up to the one on view: for included flags [yes, no, yes] and pose 2
    // this gives 2.
    for (int i = 0; i <= m_pose && i < m_plan.size(); ++i)
        number += m_plan[i].included ? 1 : 0;
    return number;
}

int PracticeSession::includedCount() const
{
    return int(std::count_if(m_plan.begin(), m_plan.end(), [](const PracticeStep& step) { return step.included; }));
}

qint64 PracticeSession::phaseLengthMs() const
{
    switch (m_phase) {
    case Phase::LeadIn:
        return m_leadInMs;
    case Phase::Hold:
        return m_plan[m_pose].holdSeconds * Second;
    default:
        return 0;
    }
}

qint64 PracticeSession::sideMs(int pose) const
{
    return m_leadInMs + m_plan[pose].holdSeconds * Second;
}

qint64 PracticeSession::poseMs(int pose) const
{
    // With a 5 s lead-in and a 30 s hold on each side: 2 × (5000 + 30000) = 70000 ms.
    return m_plan[pose].included ? (m_plan[pose].eachSide ? 2 : 1) * sideMs(pose) : 0;
}

qint64 PracticeSession::poseLeftMs() const
{
    if (!isUnderWay())
        return 0;
    // On the first side of a two-sided pose, in a 5 s lead-in with 2 s left and a 30 s hold: 2000
    // + 30000 + 35000 = 67000 ms.
    qint64 left = remainingMs();
    if (m_phase == Phase::LeadIn)
        left += m_plan[m_pose].holdSeconds * Second;
    if (m_plan[m_pose].eachSide && m_side == 0)
        left += sideMs(m_pose);
    return left;
}

qint64 PracticeSession::sessionLeftMs() const
{
    qint64 left = poseLeftMs();
    for (int i = m_pose + 1; isUnderWay() && i < m_plan.size(); ++i)
        left += poseMs(i);
    return left;
}

int PracticeSession::posesCompleted() const
{
    return int(std::count_if(m_records.begin(), m_records.end(), [](const PoseRecord& record) { return record.held; }));
}

PoseVerdict PracticeSession::verdict(int pose) const
{
    const PoseRecord& record = m_records[pose];
    if (record.held)
        return PoseVerdict::Held;
    return record.begun ? PoseVerdict::PartlyHeld : PoseVerdict::Skipped;
}

qint64 PracticeSession::sessionMs() const
{
    // m_lastMs moves on every call, paused or not, so pauses count here; once finished, the run is
    // already in m_earlierRunsMs.
    return m_earlierRunsMs + (isUnderWay() ? m_lastMs - m_runStartMs : 0);
}

qint64 PracticeSession::plannedMs() const
{
    qint64 total = 0;
    for (int i = 0; i < m_plan.size(); ++i)
        total += poseMs(i);
    return total;
}

void PracticeSession::advanceTo(qint64 nowMs)
{
    // Paused or done, no time is spent, though m_lastMs still moves so the pause is never applied
    // later; a clock read earlier than the last call counts as no time.
    qint64 left = isRunning() ? std::max<qint64>(nowMs - m_lastMs, 0) : 0;
    m_lastMs = nowMs;
    // A gap over HeldUpMs is not spent: the session pauses where the gap began and keeps the gap's
    // length.
    if (left > HeldUpMs) {
        m_paused = true;
        m_heldUpMs = left;
        return;
    }
    // A late call passes every point it missed, each at its own time, so lateness never adds up.
    while (left > 0 && isUnderWay()) {
        const qint64 length = phaseLengthMs();
        // A step never crosses a phase end, so each end is handled at its own moment before the
        // rest of the time is spent.
        const qint64 step = std::min(left, length - m_phaseElapsedMs);
        if (m_phase == Phase::Hold) {
            for (const auto& [secondsLeft, cue] :
                {std::pair {3, PracticeCue::Three}, {2, PracticeCue::Two}, {1, PracticeCue::One}}) {
                // For a 30 s hold the cues fall at 27000, 28000 and 29000 ms. For a 2 s hold,
                // Three lies at -1000 and Two at 0, neither after the start, so only One sounds.
                const qint64 at = length - secondsLeft * Second;
                if (m_phaseElapsedMs < at && at <= m_phaseElapsedMs + step)
                    m_pending.append(cue);
            }
            m_heldMs += step;
        }
        m_phaseElapsedMs += step;
        left -= step;
        if (m_phaseElapsedMs < length)
            break;
        if (m_phase == Phase::LeadIn)
            enterHold();
        else
            finishHold();
        // The leftover time came after the last hold ended, so the session finishes at that
        // moment: at now 10000 ms with 400 ms left over, at 9600.
        if (m_phase == Phase::Done)
            finish(nowMs - left);
    }
}

void PracticeSession::enterLeadIn(int pose, int side)
{
    m_phase = Phase::LeadIn;
    m_pose = pose;
    m_side = side;
    m_phaseElapsedMs = 0;
    m_pending.append(side == 0 ? PracticeCue::GetReady : PracticeCue::ChangeSides);
    if (m_leadInMs == 0)
        enterHold();
}

void PracticeSession::enterHold()
{
    m_phase = Phase::Hold;
    m_phaseElapsedMs = 0;
    // Marked once the hold starts, so a skip from here on gives PartlyHeld rather than Skipped.
    m_records[m_pose].begun = true;
    m_pending.append(PracticeCue::Begin);
}

void PracticeSession::finishHold()
{
    // A two-sided pose counts as held only after its second side; after the first side, its second
    // side's lead-in follows.
    if (m_plan[m_pose].eachSide && m_side == 0) {
        enterLeadIn(m_pose, 1);
        return;
    }
    m_pending.append(PracticeCue::Relax);
    m_records[m_pose].held = true;
    const int following = includedAfter(m_pose);
    if (following >= 0)
        enterLeadIn(following, 0);
    else
        m_phase = Phase::Done;
}

void PracticeSession::finish(qint64 atMs)
{
    m_earlierRunsMs += atMs - m_runStartMs;
    m_phase = Phase::Done;
    m_phaseElapsedMs = 0;
    m_paused = false;
    m_heldUpMs = 0;
}

int PracticeSession::includedAfter(int pose) const
{
    for (int i = pose + 1; i < m_plan.size(); ++i) {
        if (m_plan[i].included)
            return i;
    }
    return -1;
}

int PracticeSession::includedBefore(int pose) const
{
    for (int i = pose - 1; i >= 0; --i) {
        if (m_plan[i].included)
            return i;
    }
    return -1;
}
