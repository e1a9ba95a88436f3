// Measures what a user feels (start-up, a reading, the report, printing, the practice sheet, memory) against bare
// Qt, and prints one table.
//
// What the program's caches and deferred steps saved when they were last measured, each against the row it serves:
// - reading: the text boxes filled without laying their paragraphs out (Style, Controls.cpp) take 0.76 million
//   instructions for a reading's nine boxes, against 11.1 million with setPlainText, of 34.9 million for the whole
//   reading (46.6 million without it; Callgrind on the reading loop).
// - memory growth: one shared palette per colour set (Style::sharedPalette) keeps 150 rounds at about 600 kB;
//   without it they grow 1.8 MB.
// - peak memory: naming the date lists as they open saves 600 kB of the peak under Qt 6.4.
// - start-up: a flock'ed lock file instead of QLockFile saves up to 13 ms where the folder is on disk, and 1 to 2 %
//   of start-up CPU.
#include "BenchPlatform.h"
#include "BenchReady.h"
#include "core/AsanaCatalogue.h"
#include "core/SunOnBirthday.h"
#include "core/SunSign.h"
#include "gui/Application.h"
#include "gui/MainWindow.h"
#include "gui/PracticeWindow.h"
#include "gui/ReadingWindow.h"
#include "gui/ReportWindow.h"
#include "gui/style/ControlStyle.h"
#include "gui/style/Look.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>

#include <signal.h>

namespace {

constexpr int ProcessRuns = 15;
constexpr int ReadingRuns = 15;
constexpr int ReportRuns = 15;
constexpr int PrintRuns = 7;
constexpr int SheetRuns = 7;
// A long session: after the warm-up, this many more rounds must leave resident memory within the allowed growth.
constexpr int SoakWarmUps = 30;
constexpr int SoakRounds = 150;
constexpr long SoakGrowthKb = 600;
constexpr int PracticeRuns = 15;
constexpr int PracticeRounds = 100;
constexpr long PracticeGrowthKb = 100;
// The real program, with whatever speech engine and sound server the machine has: each run opens the practice once.
constexpr int SpokenOpenRuns = 5;
constexpr int PracticeRunSeconds = 60;

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double millisecondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// The processes keep their settings and runtime folders in a scratch home of the benchmark's, never the user's.
QProcessEnvironment processEnvironment(const QTemporaryDir& home, const QByteArray& mode)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ASTRAVIDA_BENCH"), QString::fromLatin1(mode));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    environment.insert(QStringLiteral("ASTRAVIDA_BENCH_SECONDS"), QString::number(PracticeRunSeconds));
    return environment;
}

// Shared by every run, so that after the first start each start finds its reminder date, as on a normal day.
const QTemporaryDir& benchHome()
{
    static const QTemporaryDir home;
    return home;
}

// Runs the program until it reports, returning its last line and the milliseconds from start to that line.
QPair<QByteArray, double> runUntilReport(const QString& program, const QByteArray& mode, int waitMs = 30000)
{
    const QTemporaryDir& home = benchHome();
    QProcess process;
    process.setProcessEnvironment(processEnvironment(home, mode));
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    QByteArray output;
    while (!output.contains('\n') && process.waitForReadyRead(waitMs))
        output += process.readAllStandardOutput();
    const double elapsed = timer.nsecsElapsed() / 1e6;
    process.waitForFinished(30000);
    return {output.trimmed(), elapsed};
}

struct ProcessFigures
{
    double startMs;
    double peakKb;
};

// Alternates program and baseline so that drift in the machine's load falls on both alike.
QPair<ProcessFigures, ProcessFigures> measureProcesses()
{
    QVector<double> appStart, bareStart, appPeak, barePeak;
    // Warm-up: the first start records the reminder date, and both programs get into the file cache.
    runUntilReport(QStringLiteral(BENCH_APP), "startup");
    runUntilReport(QStringLiteral(BARE_APP), "startup");
    for (int run = 0; run < ProcessRuns; ++run) {
        appStart << runUntilReport(QStringLiteral(BENCH_APP), "startup").second;
        bareStart << runUntilReport(QStringLiteral(BARE_APP), "startup").second;
    }
    for (int run = 0; run < 5; ++run) {
        appPeak << runUntilReport(QStringLiteral(BENCH_APP), "memory").first.split(' ').value(1).toDouble();
        barePeak << runUntilReport(QStringLiteral(BARE_APP), "memory").first.split(' ').value(1).toDouble();
    }
    return {{median(appStart), median(appPeak)}, {median(bareStart), median(barePeak)}};
}

struct SpokenFigures
{
    double openMs; // the slowest first opening, speech engine starting
    qint64 longestBlockMs;
    QByteArray speech; // how the engine stood as the window opened, and at the end
};

SpokenFigures measureSpokenPractice()
{
    QVector<double> opens;
    QByteArray speech;
    for (int run = 0; run < SpokenOpenRuns; ++run) {
        const QList<QByteArray> report = runUntilReport(QStringLiteral(BENCH_APP), "practice-open").first.split(' ');
        opens << report.value(1).toDouble();
        speech = report.value(5) + ' ' + report.value(6) + ' ' + report.value(7);
    }
    const QList<QByteArray> report
        = runUntilReport(QStringLiteral(BENCH_APP), "practice-run", (PracticeRunSeconds + 30) * 1000).first.split(' ');
    // The runs started speech-dispatcher in the benchmark's runtime folder; it goes with its modules (its process
    // group), since one that cannot reach its sound device ignores a plain request to end.
    QFile daemon(benchHome().filePath(QStringLiteral("speech-dispatcher/pid/speech-dispatcher.pid")));
    if (daemon.open(QIODevice::ReadOnly)) {
        const pid_t pid = daemon.readAll().trimmed().toInt();
        if (pid > 1) {
            ::kill(-pid, SIGKILL);
            ::kill(pid, SIGKILL);
        }
    }
    return {*std::max_element(opens.begin(), opens.end()), report.value(3).toLongLong(), speech};
}

struct SignDate
{
    const char* sign;
    int day;
    int month;
};
constexpr SignDate Dates[] = {{"Aries", 21, 3}, {"Taurus", 21, 4}, {"Gemini", 21, 5}, {"Cancer", 21, 6}, {"Leo", 21, 7},
    {"Virgo", 21, 8}, {"Libra", 21, 9}, {"Scorpio", 21, 10}, {"Sagittarius", 21, 11}, {"Capricorn", 1, 1},
    {"Aquarius", 1, 2}, {"Pisces", 5, 3}};

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The main window's inputs, found once: the main window stays for the whole run.
struct MainInputs
{
    QLineEdit* name;
    QComboBox* day;
    QComboBox* month;
    QComboBox* year;
};

MainInputs mainInputs(const Application& app)
{
    const MainWindow* main = app.mainWindow();
    return {main->findChild<QLineEdit*>(QStringLiteral("txtName")),
        main->findChild<QComboBox*>(QStringLiteral("cboDate")), main->findChild<QComboBox*>(QStringLiteral("cboMonth")),
        main->findChild<QComboBox*>(QStringLiteral("cboYear"))};
}

void showReading(Application& app, const SignDate& date)
{
    static const MainInputs inputs = mainInputs(app);
    inputs.name->setText(QStringLiteral("ANNA"));
    inputs.day->setCurrentIndex(date.day - 1);
    inputs.month->setCurrentIndex(date.month - 1);
    inputs.year->setCurrentIndex(80);
    app.mainWindow()->cmdNext_Click();
    QCoreApplication::processEvents();
}

void backToMain(Application& app)
{
    if (ReadingWindow* display = app.readingWindow())
        display->cmdBack_Click();
    settle();
}

// One round of a long session: a reading, its report opened and closed, and back to the main window.
void readingAndReport(Application& app, const SignDate& date)
{
    showReading(app, date);
    app.readingWindow()->cmdPrint_Click();
    QCoreApplication::processEvents();
    if (auto* report = app.readingWindow()->findChild<ReportWindow*>(QStringLiteral("frmSave")))
        report->close();
    settle();
    backToMain(app);
}

PracticeWindow::Seams practiceSeams(BenchPlatform& platform)
{
    return {platform, platform, platform, platform, platform, platform, QStringLiteral("astravida")};
}

struct PracticeFigures
{
    double openMs;
    double pageMs;
    long growthKb;
    long startKb;
};

// Opening the practice of the reading on view, its first page change (the plan to the first pose), and memory over
// many openings and closings.
PracticeFigures measurePractice(Application& app, BenchPlatform& platform)
{
    ReadingWindow* reading = app.readingWindow();
    const auto openAndClose = [&](QVector<double>* openMs, QVector<double>* pageMs) {
        PracticeWindow* practice = nullptr;
        const double open = millisecondsOf([&] {
            practice = PracticeWindow::showModal(practiceSeams(platform), reading->reading(), reading);
            QCoreApplication::processEvents();
        });
        const double page = millisecondsOf([&] {
            practice->cmdStart_Click();
            QCoreApplication::processEvents();
        });
        if (openMs)
            *openMs << open;
        if (pageMs)
            *pageMs << page;
        // Closing mid-session asks whether to stop.
        platform.queueAnswer(MessageAnswer::Yes);
        practice->close();
        settle();
    };
    for (int run = 0; run < 5; ++run)
        openAndClose(nullptr, nullptr);
    QVector<double> opens, pages;
    for (int run = 0; run < PracticeRuns; ++run)
        openAndClose(&opens, &pages);
    const long startKb = BenchReady::residentKb("VmRSS");
    for (int round = 0; round < PracticeRounds; ++round)
        openAndClose(nullptr, nullptr);
    return {median(opens), median(pages), BenchReady::residentKb("VmRSS") - startKb, startKb};
}

// The pose page painted whole, as a full screen of 2732 x 1536 pixels at scale 2 shows it, once a second as the
// countdown moves: more than a tick ever asks of the window, which repaints only what changed.
double measurePoseRepaint(Application& app, BenchPlatform& platform)
{
    ReadingWindow* reading = app.readingWindow();
    PracticeWindow* practice = PracticeWindow::showModal(practiceSeams(platform), reading->reading(), reading);
    practice->resize(1366, 768);
    practice->cmdStart_Click();
    settle();
    QImage screen(2732, 1536, QImage::Format_ARGB32_Premultiplied);
    screen.setDevicePixelRatio(2);
    QVector<double> paints;
    for (int run = 0; run < PracticeRuns * 2; ++run) {
        platform.advanceClock(1000);
        practice->tick();
        paints << millisecondsOf([&] { practice->render(&screen); });
    }
    platform.queueAnswer(MessageAnswer::Yes);
    practice->close();
    settle();
    return median(paints);
}

struct Row
{
    QString figure;
    QString measured;
    QString baseline;
    QString target;
    bool meets;
};

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    Style::installFonts();
    Style::installControlStyle();

    const auto [app, bare] = measureProcesses();
    const SpokenFigures spoken = measureSpokenPractice();

    BenchPlatform platform;
    Application application(platform);
    application.start();
    settle();

    QVector<double> readings;
    for (const SignDate& date : Dates) {
        QVector<double> runs;
        for (int run = 0; run < ReadingRuns; ++run) {
            runs << millisecondsOf([&] { showReading(application, date); });
            backToMain(application);
        }
        readings << median(runs);
    }

    // What a reading adds to work out where the Sun was, in the computer's own zone as the program takes it.
    QVector<double> sunChecks;
    for (const SignDate& date : Dates) {
        const ReadingInput input {QStringLiteral("ANNA"), date.day, date.month, 1980};
        const Reading reading = *makeReading(input);
        QVector<double> runs;
        for (int run = 0; run < ReadingRuns; ++run)
            runs << millisecondsOf([&] { sunNotice(sunOnBirthday(input, QByteArray()), reading); });
        sunChecks << median(runs);
    }

    showReading(application, Dates[11]);
    QVector<double> reports;
    for (int run = 0; run < ReportRuns; ++run) {
        ReportWindow* report = nullptr;
        reports << millisecondsOf([&] {
            report = new ReportWindow(
                platform, platform, platform, platform, application.readingWindow()->reading(), application.readingWindow());
            report->show();
            QCoreApplication::processEvents();
        });
        report->close();
        delete report;
        settle();
    }

    QTemporaryDir printFolder;
    auto* report = new ReportWindow(
        platform, platform, platform, platform, application.readingWindow()->reading(), application.readingWindow());
    report->show();
    settle();
    QVector<double> prints;
    for (int run = 0; run < PrintRuns; ++run) {
        platform.setNextPrint(printFolder.filePath(QStringLiteral("report%1.pdf").arg(run)));
        prints << millisecondsOf([&] { report->cmdPrint_Click(); });
    }
    report->close();
    delete report;
    backToMain(application);

    // The longest recommendation list makes the longest sheet.
    const SignDate& longest = *std::max_element(std::begin(Dates), std::end(Dates), [](const auto& a, const auto& b) {
        return recommendedAsanas(*signOfDay(a.month, a.day)).size()
            < recommendedAsanas(*signOfDay(b.month, b.day)).size();
    });
    showReading(application, longest);
    QVector<double> sheets;
    for (int run = 0; run < SheetRuns; ++run) {
        platform.setNextSaveFileName(printFolder.filePath(QStringLiteral("sheet%1.pdf").arg(run)));
        sheets << millisecondsOf([&] { application.readingWindow()->mnuSaveSheetPdf_Click(); });
    }
    backToMain(application);

    for (int round = 0; round < SoakWarmUps; ++round)
        readingAndReport(application, Dates[round % std::size(Dates)]);
    const long soakStartKb = BenchReady::residentKb("VmRSS");
    for (int round = 0; round < SoakRounds; ++round)
        readingAndReport(application, Dates[round % std::size(Dates)]);
    const long soakGrowthKb = BenchReady::residentKb("VmRSS") - soakStartKb;

    showReading(application, Dates[11]);
    const PracticeFigures practice = measurePractice(application, platform);
    const double poseRepaintMs = measurePoseRepaint(application, platform);
    backToMain(application);

    const double readingMedian = median(readings);
    const double slowestReading = *std::max_element(readings.begin(), readings.end());
    const QVector<Row> rows {
        {"start-up", QString::asprintf("%.1f ms", app.startMs), QString::asprintf("%.1f ms", bare.startMs),
            QString::asprintf("<= %.1f ms (1.3x)", 1.3 * bare.startMs), app.startMs <= 1.3 * bare.startMs},
        {"reading (median of 12 signs)",
            QString::asprintf("%.2f ms (slowest sign %.2f)", readingMedian, slowestReading), "-", "<= 16 ms",
            readingMedian <= 16},
        {"Sun's sign, of a reading",
            QString::asprintf("%.3f ms (slowest sign %.3f)", median(sunChecks),
                *std::max_element(sunChecks.begin(), sunChecks.end())),
            "-", "<= 1 ms", median(sunChecks) <= 1},
        {"report", QString::asprintf("%.2f ms", median(reports)), "-", "<= 16 ms", median(reports) <= 16},
        {"print to PDF", QString::asprintf("%.1f ms", median(prints)), "-", "<= 200 ms", median(prints) <= 200},
        {QString::asprintf("practice sheet to PDF (%s)", longest.sign), QString::asprintf("%.1f ms", median(sheets)),
            "-", "<= 200 ms", median(sheets) <= 200},
        {"peak memory", QString::asprintf("%.0f kB", app.peakKb), QString::asprintf("%.0f kB", bare.peakKb),
            QString::asprintf("<= %.0f kB (1.5x)", 1.5 * bare.peakKb), app.peakKb <= 1.5 * bare.peakKb},
        {QString::asprintf("memory growth, %d rounds", SoakRounds),
            QString::asprintf("%ld kB (from %ld kB)", soakGrowthKb, soakStartKb), "-",
            QString::asprintf("<= %ld kB", SoakGrowthKb), soakGrowthKb <= SoakGrowthKb},
        {"practice window", QString::asprintf("%.2f ms", practice.openMs), "-", "<= 16 ms", practice.openMs <= 16},
        {"practice page change", QString::asprintf("%.2f ms", practice.pageMs), "-", "<= 16 ms", practice.pageMs <= 16},
        {"pose page repaint, 2732x1536 at 2x", QString::asprintf("%.2f ms", poseRepaintMs), "-", "<= 8 ms",
            poseRepaintMs <= 8},
        {QStringLiteral("practice window, real speech (") + QString::fromLatin1(spoken.speech) + QLatin1Char(')'),
            QString::asprintf("%.2f ms (slowest of %d)", spoken.openMs, SpokenOpenRuns), "-", "<= 16 ms",
            spoken.openMs <= 16},
        {QString::asprintf("window blocked, %d s spoken", PracticeRunSeconds),
            QString::asprintf("%lld ms longest", spoken.longestBlockMs), "-", "<= 16 ms",
            spoken.longestBlockMs >= 0 && spoken.longestBlockMs <= 16},
        {QString::asprintf("practice memory, %d rounds", PracticeRounds),
            QString::asprintf("%ld kB (from %ld kB)", practice.growthKb, practice.startKb), "-",
            QString::asprintf("<= %ld kB", PracticeGrowthKb), practice.growthKb <= PracticeGrowthKb},
    };

    std::printf("%-40s %-34s %-14s %-22s %s\n", "figure", "measured", "baseline", "target", "meets");
    bool allMet = true;
    for (const Row& row : rows) {
        std::printf("%-40s %-34s %-14s %-22s %s\n", qPrintable(row.figure), qPrintable(row.measured),
            qPrintable(row.baseline), qPrintable(row.target), row.meets ? "yes" : "NO");
        allMet &= row.meets;
    }
    std::printf("\nper sign reading medians (ms):");
    for (int i = 0; i < readings.size(); ++i)
        std::printf(" %s %.2f", Dates[i].sign, readings[i]);
    std::printf("\n%s\n", allMet ? "All figures meet their targets." : "Some figures miss their targets.");
    return allMet ? 0 : 1;
}
