/*
 * Tests opening saved reading files, each four lines (name, day, month, year), every line passed
 * through ScrambleText and ended with CR LF. The platform answers the open and save dialogs with a
 * path set beforehand, and records dialogs and messages. A file holding a reading fills the main
 * window's inputs and shows its reading window, while one that does not shows a single critical
 * "Please Check The File." and leaves the inputs as they were. A seeded fuzz run sends random and
 * mutated files through the reader and through Open.
 */
#include "TestSupport.h"

#include "core/ReadingFile.h"
#include "core/Scramble.h"
#include "gui/ClosingScreen.h"
#include "gui/MainWindow.h"
#include "core/FileStore.h"
#include "gui/ReadingWindow.h"
#include "gui/ReportWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <sys/stat.h>

namespace {

// Builds one file line: the value scrambled, taken as Latin-1, and ended with CR LF.
QByteArray line(const char* value)
{
    return ScrambleText(QLatin1String(value)).toLatin1() + "\r\n";
}

// ANNA, 5 March 1980, a date read as Pisces.
const QByteArray AnnaFile = line("ANNA") + line("5") + line("March") + line("1980");

// False when the file cannot be opened for writing or not every byte was written.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The four inputs in the order of the file's lines, so a decoded file can be compared with them
// directly.
QStringList inputs(const MainWindow* main)
{
    return {valueOf(main, "txtName", &QLineEdit::text), valueOf(main, "cboDate", &QComboBox::currentText),
        valueOf(main, "cboMonth", &QComboBox::currentText), valueOf(main, "cboYear", &QComboBox::currentText)};
}

} // namespace

class TestReadingFileOpen : public QObject
{
    Q_OBJECT
private slots:
    void reopensASavedReadingForEverySign_data();
    void reopensASavedReadingForEverySign();
    void cancelledOpenDoesNothing();
    void refusesWhatHoldsNoReading_data();
    void refusesWhatHoldsNoReading();
    void acceptsWhatHoldsAReading_data();
    void acceptsWhatHoldsAReading();
    void leavesAnEmptyNameToTheReadingAction();
    void opensAFileNamedAtStartUp_data();
    void opensAFileNamedAtStartUp();
    void survivesRandomAndMutatedFiles();
};

// One date for each of the twelve signs, so saving and reopening is checked for each one.
void TestReadingFileOpen::reopensASavedReadingForEverySign_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("sign");
    QTest::newRow("Aries") << 5 << 4 << "Aries";
    QTest::newRow("Taurus") << 1 << 5 << "Taurus";
    QTest::newRow("Gemini") << 1 << 6 << "Gemini";
    QTest::newRow("Cancer") << 1 << 7 << "Cancer";
    QTest::newRow("Leo") << 1 << 8 << "Leo";
    QTest::newRow("Virgo") << 1 << 9 << "Virgo";
    QTest::newRow("Libra") << 1 << 10 << "Libra";
    QTest::newRow("Scorpio") << 1 << 11 << "Scorpio";
    QTest::newRow("Sagittarius") << 1 << 12 << "Sagittarius";
    QTest::newRow("Capricorn") << 31 << 12 << "Capricorn";
    QTest::newRow("Aquarius") << 1 << 2 << "Aquarius";
    QTest::newRow("Pisces") << 29 << 2 << "Pisces";
}

void TestReadingFileOpen::reopensASavedReadingForEverySign()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(QString, sign);
    // The folder and what is saved in it are removed when the test ends.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("saved.avd"));
    TestApp t;
    QVERIFY(t.start());
    fillInput(t.main(), QStringLiteral("MARY ANN"), day, month, 1984);
    t.main()->cmdNext_Click();
    QVERIFY(t.app->readingWindow());
    ReportWindow* report = reportOf(t.app->readingWindow());
    QVERIFY(report);
    // The next save dialog answers with this path, so cmdSave writes there without a real dialog.
    t.platform.setNextSaveFileName(path);
    report->cmdSave_Click();
    // Kept to check that the reading shown after reopening gives the same report text.
    const QString savedReport = valueOf(report, "RTB", &QTextBrowser::toPlainText);
    destroyWindow(t.app->readingWindow());

    // Different inputs first, so that the values seen after opening can only have come from the
    // file.
    fillInput(t.main(), QStringLiteral("SOMEONE ELSE"), 1, 1, 1900);
    t.platform.setNextOpenFileName(path);
    // The button and the menu item share one handler; every other row uses the menu item.
    if (month % 2)
        QVERIFY(triggerAction(t.main(), QStringLiteral("mnuOpenPreviouslySavedSunSignYoga")));
    else
        CHILD(QPushButton, t.main(), "cmdOpen")->click();

    QVERIFY(t.platform.messages.isEmpty());
    QCOMPARE(inputs(t.main()),
        (QStringList {"MARY ANN", QString::number(day), QLocale::c().standaloneMonthName(month), "1984"}));
    const ReadingInput input = t.shownReading().input;
    QCOMPARE(input.name, QStringLiteral("MARY ANN"));
    QCOMPARE(input.day, day);
    QCOMPARE(input.year, 1984);
    QCOMPARE(t.shownSign(), sign);
    ReadingWindow* display = t.app->readingWindow();
    QVERIFY(display && display->isVisible());
    QVERIFY(!t.main()->isVisible());
    // The closing screen either was never built or is hidden.
    QVERIFY(!t.app->closingScreen() || !t.app->closingScreen()->isVisible());
    QCOMPARE(valueOf(display, "lblSunSign", &QLabel::text), sign);
    report = reportOf(display);
    QVERIFY(report);
    QCOMPARE(valueOf(report, "RTB", &QTextBrowser::toPlainText), savedReport);
}

void TestReadingFileOpen::cancelledOpenDoesNothing()
{
    TestApp t;
    QVERIFY(t.start());
    fillInput(t.main(), QStringLiteral("ANNA"), 7, 7, 1977);
    CHILD(QPushButton, t.main(), "cmdOpen")->click();
    // No path was set for the dialog, and the test expects that to count as a cancel: the dialog
    // was shown once, and nothing else changed.
    QCOMPARE(t.platform.openDialogs.size(), 1);
    QCOMPARE(t.platform.openDialogs[0].title, QStringLiteral("Select the source file"));
    // The filter is written as a description, a bar, then the pattern.
    QCOMPARE(t.platform.openDialogs[0].filter, QStringLiteral("Astravida (*.avd)|*.avd"));
    QVERIFY(t.platform.messages.isEmpty());
    QCOMPARE(inputs(t.main()), (QStringList {"ANNA", "7", "July", "1977"}));
    QVERIFY(!t.app->readingWindow());
    QVERIFY(t.main()->isVisible());
}

void TestReadingFileOpen::refusesWhatHoldsNoReading_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // A name must end in lower-case "avd": ".AVD" and ".avd.txt" are refused here, while
    // "readingavd", with no dot, is accepted below.
    QTest::newRow("capital ending") << "reading.AVD" << AnnaFile;
    QTest::newRow("another ending") << "reading.avd.txt" << AnnaFile;
    // What the lines may hold is the core's to judge; one row shows the window refusing what it refuses.
    QTest::newRow("day 32") << "a.avd" << line("ANNA") + line("32") + line("March") + line("1980");
    // 8 MiB of one byte with no line break.
    QTest::newRow("one endless line") << "huge.avd" << QByteArray(8 * 1024 * 1024, '\x96');
    // These three byte strings are markers that make the test set up a folder, a missing file or a
    // named pipe under the name instead of writing them.
    QTest::newRow("a folder") << "folder.avd" << QByteArray("folder");
    QTest::newRow("vanished") << "gone.avd" << QByteArray("gone");
    QTest::newRow("a pipe") << "pipe.avd" << QByteArray("pipe");
}

void TestReadingFileOpen::refusesWhatHoldsNoReading()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    if (bytes == "folder")
        QVERIFY(QDir(folder.path()).mkdir(name));
    else if (bytes == "pipe")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (bytes != "gone")
        QVERIFY(writeFile(path, bytes));

    TestApp t;
    QVERIFY(t.start());
    fillInput(t.main(), QStringLiteral("BEFORE"), 2, 2, 1902);
    t.platform.setNextOpenFileName(path);
    CHILD(QPushButton, t.main(), "cmdOpen")->click();

    // Exactly one message, and it is the critical one, whatever the reason for refusing.
    QCOMPARE(t.platform.messages.size(), 1);
    QCOMPARE(t.platform.messages[0].text, QStringLiteral("Please Check The File."));
    QCOMPARE(t.platform.messages[0].icon, MessageIcon::Critical);
    // The inputs keep what was typed before Open.
    QCOMPARE(inputs(t.main()), (QStringList {"BEFORE", "2", "February", "1902"}));
    QVERIFY(t.shownSign().isEmpty());
    QVERIFY(!t.app->readingWindow());
}

void TestReadingFileOpen::acceptsWhatHoldsAReading_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ending without a dot") << "readingavd" << AnnaFile;
    // Only the first four lines matter: 8 MiB after them does not stop the reading.
    QTest::newRow("a huge file after the four lines") << "a.avd" << AnnaFile + QByteArray(8 * 1024 * 1024, '\x01');
}

void TestReadingFileOpen::acceptsWhatHoldsAReading()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QVERIFY(writeFile(path, bytes));
    TestApp t;
    QVERIFY(t.start());
    t.platform.setNextOpenFileName(path);
    CHILD(QPushButton, t.main(), "cmdOpen")->click();
    QVERIFY(t.platform.messages.isEmpty());
    QCOMPARE(inputs(t.main()), (QStringList {"ANNA", "5", "March", "1980"}));
    QCOMPARE(t.shownSign(), QStringLiteral("Pisces"));
    QVERIFY(t.app->readingWindow() && t.app->readingWindow()->isVisible());
}

void TestReadingFileOpen::leavesAnEmptyNameToTheReadingAction()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("noname.avd"));
    // The first line holds an empty name.
    QVERIFY(writeFile(path, line("") + line("5") + line("March") + line("1980")));
    TestApp t;
    QVERIFY(t.start());
    fillInput(t.main(), QStringLiteral("BEFORE"), 2, 2, 1902);
    t.platform.setNextOpenFileName(path);
    CHILD(QPushButton, t.main(), "cmdOpen")->click();
    // The file is taken and its values fill the inputs, empty name included, but the reading
    // action then asks for a name and opens no window.
    QCOMPARE(t.platform.messageTexts(), QStringList {"Please Enter Your Name"});
    QCOMPARE(inputs(t.main()), (QStringList {"", "5", "March", "1980"}));
    QVERIFY(!t.app->readingWindow());
}

// An empty message means the file named at start-up opens without a word.
void TestReadingFileOpen::opensAFileNamedAtStartUp_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("a saved reading") << "saved.avd"
                                     << "";
    QTest::newRow("a file that is not there") << "missing.avd"
                                              << "Please Check The File.";
    QTest::newRow("another ending") << "saved.txt"
                                    << "Please Check The File.";
}

void TestReadingFileOpen::opensAFileNamedAtStartUp()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QVERIFY(writeFile(folder.filePath(QStringLiteral("saved.avd")), AnnaFile));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("saved.txt")), AnnaFile));
    TestApp t;
    // The path given to start is opened at once, with no open dialog.
    QVERIFY(t.start(folder.filePath(name)));

    QCOMPARE(t.platform.messageTexts(), message.isEmpty() ? QStringList() : QStringList {message});
    QVERIFY(t.platform.openDialogs.isEmpty());
    // When a file opens, the reading window takes the main window's place.
    const bool opened = message.isEmpty();
    QCOMPARE(t.shownSign(), opened ? QStringLiteral("Pisces") : QString());
    QCOMPARE(t.app->readingWindow() && t.app->readingWindow()->isVisible(), opened);
    QCOMPARE(t.main()->isVisible(), !opened);
}

void TestReadingFileOpen::survivesRandomAndMutatedFiles()
{
    QTemporaryDir folder;
    // Seeded, so each run makes the same files.
    QRandomGenerator random(1980);
    const auto randomFile = [&random](int round) {
        QByteArray bytes;
        // Every third round is 0 to 299 random bytes; the others are AnnaFile with 1 to 3 changes,
        // each either one byte overwritten or 1 to 3 bytes removed.
        if (round % 3 == 0) {
            bytes.resize(random.bounded(0, 300));
            for (char& byte : bytes)
                byte = char(random.bounded(256));
            return bytes;
        }
        bytes = AnnaFile;
        for (int change = random.bounded(1, 4); change > 0; --change) {
            const int at = random.bounded(bytes.size());
            if (random.bounded(2))
                bytes[at] = char(random.bounded(256));
            else
                bytes.remove(at, random.bounded(1, 4));
        }
        return bytes;
    };

    // Thousands through the reader itself ...
    for (int round = 0; round < 3000; ++round) {
        const QString path = folder.filePath(QStringLiteral("r%1.avd").arg(round));
        QVERIFY(writeFile(path, randomFile(round)));
        const std::optional<ReadingFileHead> head = readReadingFileHead(path);
        // Every file here is small enough to be read whole, and no decoding yields more than four
        // values.
        QVERIFY(head && head->wholeFile);
        QVERIFY(decodeReadingFile(head->bytes).size() <= 4);
    }

    // ... and a few hundred through Open, which takes a file whole or not at all.
    TestApp t;
    QVERIFY(t.start());
    const QList<const QComboBox*> lists {child<QComboBox>(t.main(), "cboDate"), child<QComboBox>(t.main(), "cboMonth"),
        child<QComboBox>(t.main(), "cboYear")};
    QVERIFY(!lists.contains(nullptr));
    for (int round = 0; round < 300; ++round) {
        const QString path = folder.filePath(QStringLiteral("o%1.avd").arg(round));
        const QByteArray bytes = randomFile(round);
        QVERIFY(writeFile(path, bytes));
        // Taken before Open, to check that a refused file changes nothing.
        const QStringList before = inputs(t.main());
        // Messages are cleared so that each round's check sees only its own.
        t.platform.messages.clear();
        t.platform.setNextOpenFileName(path);
        CHILD(QPushButton, t.main(), "cmdOpen")->click();
        const QStringList values = decodeReadingFile(bytes);
        // A file counts as whole only if its day, month and year lines each match an entry of
        // their box; value() gives an empty string for a missing line, and the name line is not
        // checked.
        bool whole = true;
        for (int line = 1; line < 4; ++line)
            whole = whole && lists[line - 1]->findText(values.value(line)) >= 0;
        // A whole file fills all four inputs; anything else leaves them as they were and shows the
        // check-the-file message.
        QCOMPARE(inputs(t.main()), whole ? values : before);
        QCOMPARE(t.platform.messageTexts().contains(QStringLiteral("Please Check The File.")), !whole);
        // Closes any reading window and shows the main window again, so each round starts from the
        // same place.
        destroyWindow(t.app->readingWindow());
        t.main()->show();
    }
}

QTEST_MAIN(TestReadingFileOpen)
#include "tst_readingfileopen.moc"
