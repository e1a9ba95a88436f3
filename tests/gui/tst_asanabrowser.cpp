/*
 * Tests the asana browser on a reading window's yoga tab: the layout of each sign's frame of asana
 * labels, the detail page a click opens and Back closes, the hover underline, the introduction
 * text, and how the detail page survives tab switches. YogaTab starts the app, reads one sign and
 * switches SSTab1 to its third page. Its labels helper returns a frame's AsanaLabel children from
 * top to bottom, and movePointer sends synthetic mouse moves to the widget under a point. Expected
 * captions and texts come from the asana catalogue, so the window is checked against the same
 * records it shows.
 */
#include "TestSupport.h"
#include "core/AsanaCatalogue.h"
#include "core/SunSign.h"
#include "gui/AsanaBrowser.h"
#include "gui/MainWindow.h"
#include "gui/ReadingWindow.h"
#include "gui/style/Look.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

namespace {

// A reading for the sign, shown on the "Yoga Asanas" tab of its reading window.
struct YogaTab
{
    TestApp t;
    ReadingWindow* window = nullptr;
    // The parent of every sign frame and of the detail page; the points given to movePointer are
    // in its coordinates.
    QWidget* fraSelectYoga = nullptr;

    explicit YogaTab(const QString& sign)
    {
        t.start();
        window = t.readSign(signNamed(sign));
        fraSelectYoga = child<QWidget>(window, "fraSelectYoga");
        // Switching to this page makes its widgets visible, which the isVisible and visibleFrames
        // checks rely on.
        CHILD(QTabWidget, window, "SSTab1")->setCurrentIndex(2);
    }

    QList<AsanaLabel*> labels(const QString& sign) const
    {
        // A missing frame gives an empty list rather than a null dereference.
        const auto* frame = child<QGroupBox>(fraSelectYoga, "fra" + sign);
        QList<AsanaLabel*> list = frame ? frame->findChildren<AsanaLabel*>() : QList<AsanaLabel*>();
        // Sorting by y sets screen order from top to bottom, whatever order findChildren returns.
        // std::sort is not stable, so labels with equal y have no set order among themselves.
        std::sort(list.begin(), list.end(), [](AsanaLabel* a, AsanaLabel* b) { return a->y() < b->y(); });
        return list;
    }

    // Delivers a pointer move where the window system would: to the topmost widget under the point.
    void movePointer(const QPoint& inTab) const
    {
        // childAt returns the deepest visible child at the point, so a label wins over its group
        // box. Only bare background of fraSelectYoga gets the event itself.
        QWidget* target = fraSelectYoga->childAt(inTab);
        if (!target)
            target = fraSelectYoga;
        const QPoint local = target->mapFrom(fraSelectYoga, inTab);
        // No button is held, so this is a plain hover move; the global position is computed from
        // the same local point so both coordinates agree.
        QMouseEvent move(
            QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers at once, so any underline change is visible to the next check.
        QApplication::sendEvent(target, &move);
    }
    void movePointer(const QWidget* widget) const
    {
        // A null widget is ignored; otherwise the pointer goes to the widget's centre, mapped into
        // fraSelectYoga.
        if (widget)
            movePointer(widget->mapTo(fraSelectYoga, widget->rect().center()));
    }
};

QString shownText(const QWidget* page, const char* name)
{
    const auto* box = child<QPlainTextEdit>(page, name);
    // QPlainTextEdit returns plain \n line breaks; each is widened to \r\n before comparison with
    // the catalogue record. A missing box yields an empty string.
    return box ? box->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")) : QString();
}

// Keeps the order of the given list and lists only labels whose font is currently underlined.
QStringList underlined(const QList<AsanaLabel*>& labels)
{
    QStringList names;
    for (const AsanaLabel* label : labels) {
        if (label->font().underline())
            names << label->objectName();
    }
    return names;
}

} // namespace

class TestAsanaBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Style::installFonts(); }
    void signFrameStacksItsAsanasInRows_data();
    void signFrameStacksItsAsanasInRows();
    void clickShowsTheAsanaAndBackReturnsToTheSign_data();
    void clickShowsTheAsanaAndBackReturnsToTheSign();
    void hoverUnderlinesUntilTheBackgroundIsCrossed();
    void clickedLabelStaysUnderlinedAfterBack();
    void introductionAndInstructionAreInPlace();
    void detailPageSurvivesTabSwitches();
};

void TestAsanaBrowser::signFrameStacksItsAsanasInRows_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QList<int>>("gaps");
    QTest::addColumn<QStringList>("names");
    // gaps holds the y distance from each label to the one above it, so it has one entry fewer
    // than names. Aries has 3 names and the gaps {32, 32}.
    const auto row = [](const char* sign, QList<int> gaps, const char* names) {
        QTest::newRow(sign) << QString::fromLatin1(sign) << gaps << QString::fromLatin1(names).split(QLatin1Char(' '));
    };
    row("Aries", {32, 32}, "lblSarvaangaasanaaAries lblMakaraasanaaAries lblSavaasanaaAries");
    row("Taurus", {32, 32}, "lblSarvaangaasanaaTaurus lblHaalaasanaaTaurus lblSavaasanaaTaurus");
    row("Gemini", {24, 24, 24, 24},
        "lblPadmaasanaaGemini lblMakaraasanaaGemini lblDhanuraasanaaGemini lblSarvaangaasanaaGemini "
        "lblSavaasanaaGemini");
    row("Cancer", {24, 24, 24, 24},
        "lblBhujangaasanaaCancer lblPaschimottasanaaCancer lblDhanuraasanaaCancer lblPadmaasanaaCancer "
        "lblSavaasanaaCancer");
    row("Leo", {32, 24, 24}, "lblYogaMudraLeo lblBhujangaasaanaLeo lblNaukaasanaaLeo lblSavaasanaaLeo");
    row("Virgo", {24, 24, 24, 24},
        "lblSarvaangaasanaaVirgo lblHaalaasanaaVirgo lblDhanuraasanaaVirgo lblBhujangaasanaaVirgo lblSavaasanaaVirgo");
    row("Libra", {24, 24, 24}, "lblSarvaangaasanaaLibra lblPadmaasanaaLibra lblYogaMudraLibra lblSavaasanaaLibra");
    row("Scorpio", {24, 24, 24, 24},
        "lblSarvaangaasanaaScorpio lblBhujangaasanaaScorpio lblMayuraasanaaScorpio lblDhanuraasanaaScorpio "
        "lblSavaasanaaScorpio");
    row("Sagittarius", {24, 24, 24, 24},
        "lblSarvaangaasanaaSagittarius lblVajraasanaaSagittarius lblMayuraasanaaSagittarius "
        "lblBhujangaasanaaSagittarius lblSavaasanaaSagittarius");
    row("Capricorn", {24, 24, 24, 24, 24, 24},
        "lblSarvaangaasanaaCapricorn lblDhanuraasanaaCapricorn lblPaschimottaasanaaCapricorn "
        "lblBhujangaasanaaCapricorn lblSimhaasanaaCapricorn lblPadmaasanaaCapricorn lblSavaasanaaCapricorn");
    row("Aquarius", {24, 24, 24, 24, 24},
        "lblSarvaangaasanaaAquarius lblDhanuraasanaaAquarius lblPaschimottaasanaaAquarius lblBhujangaasanaaAquarius "
        "lblPadmaasanaaAquarius lblSavaasanaaAquarius");
    row("Pisces", {24, 24, 24, 24, 24, 24},
        "lblSarvaangaasanaaPisces lblMakaraasanaaPisces lblBhujangaasanaaPisces lblGarudaasanaaPisces "
        "lblMayuraasanaaPisces lblYogaMudraaPisces lblSavaasanaaPisces");
}

void TestAsanaBrowser::signFrameStacksItsAsanasInRows()
{
    QFETCH(QString, sign);
    QFETCH(QList<int>, gaps);
    QFETCH(QStringList, names);
    YogaTab tab(sign);

    QCOMPARE(visibleFrames(tab.window), QStringList {"fra" + sign});
    DECLARE_CHILD(QGroupBox, frame, tab.fraSelectYoga, "fra" + sign);
    QCOMPARE(frame->title(), QStringLiteral("Recommended Yoga Asanas For ") + sign);
    QVERIFY(frame->font().bold());
    QCOMPARE(frame->font().pointSizeF(), 9.75);
    QCOMPARE(frame->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(frame->palette().color(QPalette::Window), Style::lightYellow);

    const QList<AsanaLabel*> labels = tab.labels(sign);
    QStringList captions;
    for (const RecommendedAsana& entry : recommendedAsanas(signNamed(sign)))
        captions << asana(entry.number).displayName;
    QStringList shownNames;
    QStringList shownCaptions;
    for (int i = 0; i < labels.size(); ++i) {
        AsanaLabel* label = labels[i];
        shownNames << label->objectName();
        shownCaptions << label->text();
        QCOMPARE(label->font().pointSizeF(), 9.75);
        QVERIFY(label->font().bold());
        QVERIFY(!label->font().underline());
        QCOMPARE(label->palette().color(QPalette::WindowText), Style::brown);
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(label->size(), label->sizeHint());
        // Every label's centre x must lie within 1 pixel of the first label's, which keeps one
        // centred column.
        QVERIFY2(qAbs(label->geometry().center().x() - labels[0]->geometry().center().x()) <= 1, "column off axis");
        if (i > 0)
            QCOMPARE(label->y() - labels[i - 1]->y(), gaps[i - 1]);
    }
    QCOMPARE(shownNames, names);
    QCOMPARE(shownCaptions, captions);

    // The column must be centred in the frame's contents, with equal space above the first label
    // and below the last, within 1 pixel. For example, a contents top of 20 with a first y of 50
    // gives 30 above, and a contents bottom of 300 with a last bottom of 271 gives 29 below, which
    // passes.
    const QRect area = frame->contentsRect();
    QVERIFY2(qAbs(labels[0]->geometry().center().x() - area.center().x()) <= 1, "column not centred");
    const int above = labels.first()->y() - area.top();
    const int below = area.bottom() - labels.last()->geometry().bottom();
    QVERIFY2(above > 0 && below > 0 && qAbs(above - below) <= 1,
        qPrintable(QStringLiteral("%1 above, %2 below").arg(above).arg(below)));
}

void TestAsanaBrowser::clickShowsTheAsanaAndBackReturnsToTheSign_data()
{
    QTest::addColumn<QString>("sign");
    // One row per sign in Signs, tagged with its name.
    for (Sign sign : Signs)
        QTest::newRow(qPrintable(signName(sign))) << signName(sign);
}

void TestAsanaBrowser::clickShowsTheAsanaAndBackReturnsToTheSign()
{
    QFETCH(QString, sign);
    YogaTab tab(sign);
    DECLARE_CHILD(QWidget, detail, tab.fraSelectYoga, "fraYogaProcedure");
    DECLARE_CHILD(QLabel, plate, detail, "lblAsanaName");
    DECLARE_CHILD(QPlainTextEdit, procedure, detail, "txtProcedure");
    DECLARE_CHILD(QPushButton, back, detail, "cmdYogaBack");
    QVERIFY(!detail->isVisible());

    for (AsanaLabel* label : tab.labels(sign)) {
        const Asana& record = asana(label->asana());
        // Each label is clicked from the sign frame, checked on the detail page, and then closed
        // with Back, so every asana is opened from the same starting state.
        QTest::mouseClick(label, Qt::LeftButton);

        QVERIFY2(detail->isVisible(), qPrintable(label->objectName()));
        // The detail page covers a fixed rectangle at the origin of fraSelectYoga and hides every
        // sign frame.
        QCOMPARE(detail->geometry(), QRect(0, 0, 769, 433));
        QVERIFY(visibleFrames(tab.window).isEmpty());
        QCOMPARE(plate->text(), record.displayName);
        QVERIFY2(plate->width() >= plate->sizeHint().width(), "name plate cuts the name off");
        QCOMPARE(valueOf(detail, "lblEnglishName", &QLabel::text), record.englishName);
        QCOMPARE(shownText(detail, "txtYogaDefination"), record.definition);
        QCOMPARE(shownText(detail, "txtProcedure"), record.procedure);
        QCOMPARE(shownText(detail, "txtBenefits"), record.benefits);
        QCOMPARE(shownText(detail, "txtContradiction"), record.contraIndication);
        // The procedure must start scrolled to the top for every asana shown, including those
        // opened after an earlier one.
        QCOMPARE(procedure->verticalScrollBar()->value(), 0);
        const QPixmap expected(record.picture);
        QVERIFY2(!expected.isNull(), qPrintable(record.picture));
        // Every picture must load and measure 250 by 250; it is then compared with the shown
        // pixmap pixel for pixel.
        QCOMPARE(expected.size(), QSize(250, 250));
        QCOMPARE(valueOf(detail, "picYoga", &QLabel::pixmap).toImage(), expected.toImage());

        QTest::mouseClick(back, Qt::LeftButton);
        QVERIFY(!detail->isVisible());
        QCOMPARE(visibleFrames(tab.window), QStringList {"fra" + sign});
    }
}

void TestAsanaBrowser::hoverUnderlinesUntilTheBackgroundIsCrossed()
{
    YogaTab tab(QStringLiteral("Gemini"));
    const QList<AsanaLabel*> labels = tab.labels(QStringLiteral("Gemini"));
    DECLARE_CHILD(QGroupBox, frame, tab.fraSelectYoga, "fraGemini");
    QCOMPARE(labels.size(), 5);

    // labels[0] is Padmasana, the top row of the Gemini frame.
    tab.movePointer(labels[0]);
    QCOMPARE(underlined(labels), QStringList {"lblPadmaasanaaGemini"});
    // Straight onto the next label without crossing the background: the first keeps its underline.
    tab.movePointer(labels[1]);
    QCOMPARE(underlined(labels), QStringList({"lblPadmaasanaaGemini", "lblMakaraasanaaGemini"}));

    // The gap between two rows is the frame's own background.
    const QPoint gap = frame->mapTo(
        tab.fraSelectYoga, QPoint(labels[2]->geometry().center().x(), labels[2]->geometry().bottom() + 3));
    QCOMPARE(tab.fraSelectYoga->childAt(gap), frame);
    tab.movePointer(gap);
    QVERIFY(underlined(labels).isEmpty());

    // Introduction, instruction and tab background.
    tab.movePointer(labels[4]);
    for (const char* name : {"Label33", "Label34", "Label35", "Label36", "Label37"})
        tab.movePointer(child<QLabel>(tab.fraSelectYoga, name));
    QCOMPARE(underlined(labels), QStringList {"lblSavaasanaaGemini"});
    tab.movePointer(QPoint(8, 420));
    QVERIFY(underlined(labels).isEmpty());
}

void TestAsanaBrowser::clickedLabelStaysUnderlinedAfterBack()
{
    YogaTab tab(QStringLiteral("Leo"));
    DECLARE_CHILD(AsanaLabel, naukasana, tab.fraSelectYoga, "lblNaukaasanaaLeo");
    DECLARE_CHILD(QPushButton, back, tab.fraSelectYoga, "cmdYogaBack");
    // Hovering first underlines the label before it is clicked.
    tab.movePointer(naukasana);
    QTest::mouseClick(naukasana, Qt::LeftButton);

    // Moving over the detail page changes nothing underneath it.
    tab.movePointer(QPoint(8, 8));
    tab.movePointer(child<QPlainTextEdit>(tab.fraSelectYoga, "txtProcedure"));
    QTest::mouseClick(back, Qt::LeftButton);
    QVERIFY(naukasana->isVisible());
    QVERIFY(naukasana->font().underline());

    // The underline kept through the detail page and Back clears only on a later move onto the
    // tab's background.
    tab.movePointer(QPoint(8, 420));
    QVERIFY(!naukasana->font().underline());
}

void TestAsanaBrowser::introductionAndInstructionAreInPlace()
{
    YogaTab tab(QStringLiteral("Aries"));
    // Top to bottom and left to right, as the introduction reads.
    const char* const paragraphs[YogaIntroductionCount] = {"Label33", "Label36", "Label35", "Label34"};
    for (int i = 0; i < YogaIntroductionCount; ++i) {
        DECLARE_CHILD(QLabel, label, tab.fraSelectYoga, paragraphs[i]);
        QCOMPARE(label->text(), yogaIntroduction(i));
        QVERIFY(label->wordWrap());
        // The height the wrapped text needs at the label's current width must fit within the
        // label's height, so no paragraph is clipped.
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), paragraphs[i]);
    }
    DECLARE_CHILD(QLabel, instruction, tab.fraSelectYoga, "Label37");
    QCOMPARE(instruction->text(), QStringLiteral("Click on Asana to know its Procedure and Benefits"));
    QVERIFY2(instruction->width() >= instruction->sizeHint().width(), "instruction cut off");
    // The instruction's centre x must lie within 1 pixel of that rectangle's centre, (200 + 557) /
    // 2 = 378.
    QVERIFY(qAbs(instruction->geometry().center().x() - QRect(200, 136, 358, 16).center().x()) <= 1);
}

void TestAsanaBrowser::detailPageSurvivesTabSwitches()
{
    YogaTab tab(QStringLiteral("Pisces"));
    DECLARE_CHILD(AsanaLabel, garudasana, tab.fraSelectYoga, "lblGarudaasanaaPisces");
    DECLARE_CHILD(QTabWidget, tabs, tab.window, "SSTab1");
    DECLARE_CHILD(QWidget, detail, tab.fraSelectYoga, "fraYogaProcedure");
    // Opens Garudasana, then switches away and back. The detail page hides with its tab, returns
    // showing the same asana, and no sign frame reappears.
    QTest::mouseClick(garudasana, Qt::LeftButton);
    tabs->setCurrentIndex(0);
    QVERIFY(!detail->isVisible());
    tabs->setCurrentIndex(2);
    QVERIFY(detail->isVisible());
    QCOMPARE(valueOf(detail, "lblEnglishName", &QLabel::text), QStringLiteral("Eagle Pose"));
    QVERIFY(visibleFrames(tab.window).isEmpty());
}

// Runs every private slot, once per data row where a table exists, under a created application
// object.
QTEST_MAIN(TestAsanaBrowser)
#include "tst_asanabrowser.moc"
