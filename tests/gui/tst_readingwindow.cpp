/*
 * Tests the reading window that shows a sign's reading across its tabs. Each test starts a
 * TestApp, reads a date through the main window and inspects the window's controls by object name.
 * Fields maps each control to the reading text it must show, so one loop checks every value
 * against the Reading the window holds. Other tests cover layout and clipping, pictures for the
 * screen's scale, focus and tab order, ways to leave or stay, read-only text boxes, links and menu
 * pages, going back, and reading by the Sun's actual sign on a cusp.
 */
#include "TestSupport.h"

#include "core/AsanaCatalogue.h"
#include "core/SignProfiles.h"
#include "core/SitePages.h"
#include "core/SunSign.h"
#include "gui/AsanaBrowser.h"
#include "gui/BirthTimeDialog.h"
#include "gui/ClosingScreen.h"
#include "gui/MainWindow.h"
#include "gui/ReadingWindow.h"
#include "gui/style/Look.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimeEdit>

namespace {

// Returns the text of a plain text box or a label with that name; when neither exists, a note
// naming the control, so a failed comparison shows which control is missing.
QString shown(const QWidget* window, const QString& control)
{
    if (auto* box = findNamed<QPlainTextEdit>(window, control))
        return box->toPlainText();
    if (auto* label = findNamed<QLabel>(window, control))
        return label->text();
    return QStringLiteral("<no control %1>").arg(control);
}

// False when no closing screen has been built.
bool closingScreenShown(const TestApp& t)
{
    return t.app->closingScreen() && t.app->closingScreen()->isVisible();
}

// Every control that shows a value of the reading, with the text it shows; none for the sign's name.
const QList<QPair<QString, std::optional<ReadingText>>> Fields {{"lblSunSign", std::nullopt},
    {"lblSunSignElement", ReadingText::Element}, {"lblSunSignNumber", ReadingText::LuckyNumber},
    {"lblSunSignColor", ReadingText::LuckyColor}, {"lblSunSignDay", ReadingText::LuckyDay},
    {"lblSunSignCompatibility", ReadingText::Compatibility}, {"lblSunSignBirthStone", ReadingText::BirthStone},
    {"lblSunSignQuality", ReadingText::Quality}, {"lblSunSignFamousPersonBorn", ReadingText::FamousPeople},
    {"txtSunSignPositiveTraits", ReadingText::PositiveTraits},
    {"txtSunSignNegativeTraits", ReadingText::NegativeTraits}, {"lblSunSignYourSunSign", std::nullopt},
    {"lblBodyPartBySunSign", ReadingText::BodyParts}, {"txtHealthProblems", ReadingText::HealthProblems},
    {"txtRequiredDiet", ReadingText::RequiredDiet}, {"txtDiettoAvoid", ReadingText::DietToAvoid},
    {"txtDietAdvice", ReadingText::DietAdvice}, {"lblConstitutionType", ReadingText::Element},
    {"lblConstitutionTypeDesc", ReadingText::Constitution}, {"lblConstitutionTypeExcess", ReadingText::Element},
    {"txtConstitutionTypeExcessDesc", ReadingText::ExcessEffects},
    {"lblExcessItemToBeTaken", ReadingText::ExcessItemsToTake},
    {"lblExcessItemToAvoid", ReadingText::ExcessItemsToAvoid}, {"lblExcessRemedy", ReadingText::ExcessRemedy},
    {"lblConstitutionTypeLow", ReadingText::Element}, {"txtConstitutionTypeLowDesc", ReadingText::LowEffects},
    {"lblLowItemToBeTaken", ReadingText::LowItemsToTake}, {"lblLowItemToAvoid", ReadingText::LowItemsToAvoid},
    {"lblLowRemedy", ReadingText::LowRemedy}, {"lblAthletic", ReadingText::Athletic},
    {"lblMotivated", ReadingText::Motivated}, {"lblEndurance", ReadingText::Endurance},
    {"lblFlexibility", ReadingText::Flexibility}, {"lblRoutine", ReadingText::Routine},
    {"lblTeamWork", ReadingText::TeamWork}, {"lblFocus", ReadingText::Focus}, {"lblvariety", ReadingText::Variety},
    {"txtSunSignDesc", ReadingText::FitnessAdvice}};

// A control with no ReadingText shows the sign's name; every other one shows its field of the
// reading.
QString valueOf(const Reading& reading, std::optional<ReadingText> value)
{
    return value ? readingTextField(*value).of(reading) : signName(reading.sign);
}

} // namespace

class tst_ReadingWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readingFillsEveryFieldOfTheSign_data();
    void readingFillsEveryFieldOfTheSign();
    void noFieldSurvivesIntoTheNextReading();
    void fieldsShowWithoutClipping();
    void picturesAreDrawnForTheScreen();
    void opensOnFirstTabsWithFocusOnBack();
    void leaveOrStay_data();
    void leaveOrStay();
    void textBoxesScrollButCannotBeEdited();
    void textBoxesOpenAtTheirFirstLine();
    void linksOpenTheirPages_data();
    void linksOpenTheirPages();
    void menuItemsOpenTheirPages_data();
    void menuItemsOpenTheirPages();
    void backReturnsToTheMainWindowWithTheInputKept();
    void readsTheSunsSignWhenAsked_data();
    void readsTheSunsSignWhenAsked();
};

void tst_ReadingWindow::initTestCase()
{
    Style::installFonts();
}

void tst_ReadingWindow::readingFillsEveryFieldOfTheSign_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("element");
    // Several rows sit on either side of a change of sign, such as 20 March for Pisces and 21
    // March for Aries.
    const struct
    {
        int day, month;
        const char *sign, *element;
    } rows[] = {
        {21, 3, "Aries", "Fire"},
        {20, 5, "Taurus", "Earth"},
        {5, 6, "Gemini", "Air"},
        {21, 6, "Cancer", "Water"},
        {20, 8, "Leo", "Fire"},
        {5, 9, "Virgo", "Earth"},
        {20, 10, "Libra", "Air"},
        {5, 11, "Scorpio", "Water"},
        {20, 12, "Sagittarius", "Fire"},
        {1, 1, "Capricorn", "Earth"},
        {18, 2, "Aquarius", "Air"},
        {20, 3, "Pisces", "Water"},
    };
    for (const auto& row : rows)
        QTest::newRow(row.sign) << row.day << row.month << row.sign << row.element;
}

void tst_ReadingWindow::readingFillsEveryFieldOfTheSign()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(QString, sign);
    QFETCH(QString, element);
    TestApp t;
    QVERIFY(t.start());
    ReadingWindow* window = t.read(day, month);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(!t.main()->isVisible());

    // The window's own Reading is the source each control is checked against.
    const Reading reading = window->reading();
    QCOMPARE(signName(reading.sign), sign);
    QCOMPARE(reading.profile.element, element);
    for (const auto& [control, value] : Fields)
        QCOMPARE(shown(window, control), valueOf(reading, value));

    // The picture is shown when the sign's picture is in the program, and the box stays empty when it is not.
    QCOMPARE(valueOf(window, "picSunSign", &QLabel::pixmap).isNull(), !QFile::exists(":/assets/" + sign + ".jpg"));

    // Only the frame of the sign read is visible.
    QCOMPARE(visibleFrames(window), QStringList {"fra" + sign});
}

void tst_ReadingWindow::noFieldSurvivesIntoTheNextReading()
{
    TestApp t;
    QVERIFY(t.start());
    ReadingWindow* first = t.read(5, 4);
    QVERIFY(first);
    QCOMPARE(shown(first, "lblSunSign"), "Aries");
    // The first window is left on its third tab, so the second window's opening tab shows whether
    // anything was carried over.
    CHILD(QTabWidget, first, "SSTab1")->setCurrentIndex(2);
    destroyWindow(first);
    QVERIFY(!t.app->readingWindow());

    ReadingWindow* second = t.read(5, 7);
    QVERIFY(second);
    const Reading cancer = second->reading();
    QCOMPARE(cancer.sign, Sign::Cancer);
    for (const auto& [control, value] : Fields)
        QCOMPARE(shown(second, control), valueOf(cancer, value));
    QCOMPARE(visibleFrames(second), QStringList {"fraCancer"});
    // A new window starts on its first tab.
    QCOMPARE(valueOf(second, "SSTab1", &QTabWidget::currentIndex), 0);
}

void tst_ReadingWindow::fieldsShowWithoutClipping()
{
    for (Sign each : Signs) {
        const QString sign = signName(each);
        // A fresh application for each sign, so no sign's layout is measured after another's.
        TestApp t;
        QVERIFY(t.start());
        const ReadingWindow* window = t.readSign(each);
        for (const auto& field : Fields) {
            const auto* label = findNamed<QLabel>(window, field.first);
            // Only labels are measured; text boxes scroll.
            if (!label)
                continue;
            const QString where = sign + " " + field.first;
            const QSize needed = label->sizeHint();
            // A wrapped label must fit its height at its present width; any other label must fit
            // its natural width.
            if (label->wordWrap())
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                    qPrintable(where + " needs " + QString::number(label->heightForWidth(label->width()))));
            else
                QVERIFY2(needed.width() <= label->width(), qPrintable(where + " is too narrow"));
            const QRect inParent = label->geometry();
            // The label must lie inside its parent's area too, not just be large enough.
            QVERIFY2(label->parentWidget()->rect().contains(inParent), qPrintable(where + " leaves its frame"));
        }
    }
}

// Runs once more with QT_SCALE_FACTOR=2, where the pictures must be the ones drawn at twice the size, not enlarged.
void tst_ReadingWindow::picturesAreDrawnForTheScreen()
{
    // The scale comes from the environment, 1 when unset.
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    const auto drawnFor = [scale](const QString& file) {
        return QPixmap(":/assets/" + (scale == 2 ? file.chopped(4) + "@2x.jpg" : file));
    };
    TestApp t;
    QVERIFY(t.start());
    ReadingWindow* window = t.read(5, 3);
    QCOMPARE(window->devicePixelRatio(), scale);
    QCOMPARE(valueOf(window, "picSunSign", &QLabel::pixmap), drawnFor("Pisces.jpg"));

    // The first asana label in the Pisces frame; activating it shows its picture in picYoga.
    auto* label = findNamed<AsanaLabel>(child<QGroupBox>(window, "fraPisces"));
    QVERIFY(label);
    label->activate();
    // The expected file is the last part of the asana's picture path.
    QCOMPARE(valueOf(window, "picYoga", &QLabel::pixmap), drawnFor(asana(label->asana()).picture.section('/', -1)));
}

void tst_ReadingWindow::opensOnFirstTabsWithFocusOnBack()
{
    TestApp t;
    QVERIFY(t.start());
    ReadingWindow* window = t.read(5, 3);
    QVERIFY(window);
    DECLARE_CHILD(QTabWidget, outer, window, "SSTab1");
    DECLARE_CHILD(QTabWidget, inner, window, "ssTab");
    QCOMPARE(outer->currentIndex(), 0);
    QCOMPARE(inner->currentIndex(), 0);
    QCOMPARE(QStringList({outer->tabText(0), outer->tabText(1), outer->tabText(2)}),
        QStringList({"Sun Sign Characteristics", "Health Ailments", "Yoga Asanas"}));
    QCOMPARE(QStringList({inner->tabText(0), inner->tabText(1)}),
        QStringList({"Sun Sign and Diet", "Sun Sign and Fitness"}));
    QCOMPARE(window->windowTitle(), QStringLiteral("Astravida v" ASTRAVIDA_VERSION));
    // The central widget keeps its fixed 770 by 545 size.
    QCOMPARE(window->centralWidget()->size(), QSize(770, 545));

    QCOMPARE(window->focusWidget(), child<QPushButton>(window, "cmdBack"));
    // From Back, three Tab presses pass Exit and Print and reach the outer tabs.
    QCOMPARE(tabOrder(window->focusWidget(), 4), QStringList({"cmdBack", "cmdExit", "cmdPrint", "SSTab1"}));
}

void tst_ReadingWindow::leaveOrStay_data()
{
    // How: "key <key> on <control>", "click <button>", "menu <action>" or "close box".
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("windowStays");
    QTest::addColumn<bool>("mainShown");
    // Only Back, by Enter, click or menu, returns to the main window; printing keeps the reading
    // window; everything else leaves for good.
    QTest::newRow("Esc on Back To Main Page") << "key Escape on cmdBack" << false << false;
    QTest::newRow("Esc in a text box") << "key Escape on txtHealthProblems" << false << false;
    QTest::newRow("Enter on Back To Main Page") << "key Return on cmdBack" << false << true;
    QTest::newRow("Enter on Print") << "key Enter on cmdPrint" << true << false;
    QTest::newRow("Enter on Exit") << "key Return on cmdExit" << false << false;
    QTest::newRow("Enter in a text box") << "key Return on txtSunSignPositiveTraits" << false << false;
    QTest::newRow("Enter on the tabs") << "key Return on SSTab1" << false << false;
    QTest::newRow("Exit button") << "click cmdExit" << false << false;
    QTest::newRow("File Exit") << "menu mnuExit" << false << false;
    QTest::newRow("close box") << "close box" << false << false;
    QTest::newRow("Back button") << "click cmdBack" << false << true;
    QTest::newRow("File Back To Main Page") << "menu mnuFileBack" << false << true;
    QTest::newRow("Print button") << "click cmdPrint" << true << false;
    QTest::newRow("File Print") << "menu mnuPrint" << true << false;
}

void tst_ReadingWindow::leaveOrStay()
{
    QFETCH(QString, how);
    QFETCH(bool, windowStays);
    QFETCH(bool, mainShown);
    TestApp t;
    QVERIFY(t.start());
    QPointer<ReadingWindow> window = t.read(5, 3);
    QVERIFY(window);
    // The second tab is chosen first, so a window that stays can be checked for keeping it.
    CHILD(QTabWidget, window, "SSTab1")->setCurrentIndex(1);
    const QStringList words = how.split(' ');
    if (words[0] == "key") {
        DECLARE_CHILD(QWidget, target, window, words[3]);
        // A control with a focus proxy takes keys through the proxy, so the key goes there.
        if (target->focusProxy())
            target = target->focusProxy();
        target->setFocus();
        // Any key word other than Escape or Enter is sent as Return.
        QTest::keyClick(target,
            words[1] == "Escape"      ? Qt::Key_Escape
                : words[1] == "Enter" ? Qt::Key_Enter
                                      : Qt::Key_Return);
    } else if (words[0] == "click") {
        CHILD(QPushButton, window, words[1])->click();
    } else if (words[0] == "menu") {
        QVERIFY(triggerAction(window, words[1]));
    } else {
        window->close();
    }
    // The application's reading window exists only when the window stayed.
    QCOMPARE(t.app->readingWindow() != nullptr, windowStays);
    QCOMPARE(t.main()->isVisible(), mainShown);
    // Leaving for good goes through the closing screen; going back or printing leaves it hidden.
    QCOMPARE(closingScreenShown(t), !windowStays && !mainShown);
    // None of these ways ends the process itself.
    QCOMPARE(t.platform.processEndCount, 0);
    if (windowStays) {
        // Printing leaves the reading as it was.
        QVERIFY(window->isVisible());
        QCOMPARE(valueOf(window, "SSTab1", &QTabWidget::currentIndex), 1);
        QCOMPARE(shown(window, "lblSunSign"), "Pisces");
    } else {
        // Runs deferred deletions so the QPointer shows whether the window was destroyed.
        flushDeferredDeletes();
        QVERIFY2(!window, "an unloaded window is destroyed");
    }
}

void tst_ReadingWindow::textBoxesScrollButCannotBeEdited()
{
    TestApp t;
    QVERIFY(t.start());
    ReadingWindow* window = t.read(5, 3);
    QList<QPlainTextEdit*> boxes;
    for (const auto& field : Fields)
        if (auto* box = findNamed<QPlainTextEdit>(window, field.first))
            boxes << box;
    // Nine of the fields are plain text boxes, each with a txt name.
    QCOMPARE(boxes.size(), 9);
    for (QPlainTextEdit* box : boxes) {
        QVERIFY2(box->isReadOnly(), qPrintable(box->objectName()));
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(box->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    }
    DECLARE_CHILD(QPlainTextEdit, traits, window, "txtSunSignPositiveTraits");
    const QString before = traits->toPlainText();
    traits->setFocus();
    // Typed keys, Delete and Backspace all leave the text unchanged.
    QTest::keyClicks(traits, "xyz");
    QTest::keyClick(traits, Qt::Key_Delete);
    QTest::keyClick(traits, Qt::Key_Backspace);
    QCOMPARE(traits->toPlainText(), before);
    // The paragraph is longer than the box, so it can be scrolled.
    QVERIFY(traits->verticalScrollBar()->maximum() > 0);
}

void tst_ReadingWindow::textBoxesOpenAtTheirFirstLine()
{
    TestApp t;
    QVERIFY(t.start());
    ReadingWindow* window = t.read(5, 3);
    DECLARE_CHILD(QTabWidget, tabs, window, "SSTab1");
    DECLARE_CHILD(QPlainTextEdit, traits, window, "txtSunSignPositiveTraits");
    window->show();
    // Every box is seen once, as a user turning through the tabs sees it.
    for (const auto& [page, healthPage] : {std::pair {0, 0}, {1, 0}, {1, 1}}) {
        tabs->setCurrentIndex(page);
        CHILD(QTabWidget, window, "ssTab")->setCurrentIndex(healthPage);
        QCoreApplication::processEvents();
    }
    for (const auto& [control, value] : Fields) {
        auto* box = findNamed<QPlainTextEdit>(window, control);
        if (!box)
            continue;
        QCOMPARE(box->textCursor().position(), 0);
        QVERIFY2(!box->textCursor().hasSelection(), qPrintable(control));
        QCOMPARE(box->verticalScrollBar()->value(), 0);
        // No undo step and no modified flag, so the text was put in without leaving an edit
        // behind.
        QVERIFY2(!box->document()->isUndoAvailable() && !box->document()->isModified(), qPrintable(control));
    }

    // Written again while scrolled down, a box starts over at the top.
    tabs->setCurrentIndex(0);
    QCoreApplication::processEvents();
    // Scrolls the traits box to its bottom before the reading is shown again.
    traits->verticalScrollBar()->setValue(traits->verticalScrollBar()->maximum());
    QVERIFY(traits->verticalScrollBar()->value() > 0);
    const QString text = QStringLiteral("Short.");
    Reading reading = window->reading();
    reading.profile.positiveTraits = text;
    // The same reading with shorter positive traits, shown again through showReading.
    window->showReading(reading);
    QCoreApplication::processEvents();
    QCOMPARE(traits->toPlainText(), text);
    // The new text starts at the top with the cursor at its start.
    QCOMPARE(traits->verticalScrollBar()->value(), 0);
    QCOMPARE(traits->textCursor().position(), 0);
    QVERIFY(!traits->textCursor().hasSelection());
}

void tst_ReadingWindow::linksOpenTheirPages_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("hand");
    // Each clickable label opens its page under SitePageAddress; the Lucky Color heading opens one
    // too, but shows no hand cursor.
    QTest::newRow("banner") << "Label61"
                            << "home-page" << true;
    QTest::newRow("Lucky Color heading") << "Label19"
                                         << "co-brand" << false;
    QTest::newRow("full branding") << "lblFullBrand"
                                   << "fully-branded" << true;
    QTest::newRow("co-branding") << "lblCobrand"
                                 << "co-brand" << true;
}

void tst_ReadingWindow::linksOpenTheirPages()
{
    QFETCH(QString, control);
    QFETCH(QString, page);
    QFETCH(bool, hand);
    TestApp t;
    QVERIFY(t.start());
    ReadingWindow* window = t.read(5, 3);
    DECLARE_CHILD(QLabel, label, window, control);
    QCOMPARE(label->cursor().shape() == Qt::PointingHandCursor, hand);
    // Clicks at the label's centre.
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    QCOMPARE(t.platform.openedUrls, QStringList {SitePageAddress + page});
}

void tst_ReadingWindow::menuItemsOpenTheirPages_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("page");
    QTest::newRow("online help") << "mnuOnline"
                                 << "&Online Help"
                                 << "help-web-page";
    QTest::newRow("visit") << "mnuVisit"
                           << "&Visit Us Online"
                           << "home-page";
    QTest::newRow("update") << "mnuUpdate"
                            << "&Check for Software Update"
                            << "download-web-page";
    QTest::newRow("donate") << "mnuDonate"
                            << "&Donate"
                            << "donate";
    // An empty page marks an item that triggerAction reports as not triggered and that opens
    // nothing.
    QTest::newRow("make money, unavailable") << "mkmoney"
                                             << "Make Money &Online"
                                             << "";
}

void tst_ReadingWindow::menuItemsOpenTheirPages()
{
    QFETCH(QString, action);
    QFETCH(QString, text);
    QFETCH(QString, page);
    TestApp t;
    QVERIFY(t.start());
    ReadingWindow* window = t.read(5, 3);
    QCOMPARE(valueOf(window, action, &QAction::text), text);
    QCOMPARE(triggerAction(window, action), !page.isEmpty());
    QCOMPARE(t.platform.openedUrls, page.isEmpty() ? QStringList() : QStringList {SitePageAddress + page});
    // Opening a page leaves the reading window open.
    QVERIFY(t.app->readingWindow());
}

void tst_ReadingWindow::backReturnsToTheMainWindowWithTheInputKept()
{
    TestApp t;
    QVERIFY(t.start());
    CHILD(QPushButton, t.read(5, 3), "cmdBack")->click();
    QVERIFY(t.main()->isVisible());
    // Going back builds no closing screen.
    QVERIFY2(!t.app->closingScreen(), "the closing screen is built on the way back");
    QCOMPARE(valueOf(t.main(), "txtName", &QLineEdit::text), "ANNA");
    // Month index 2 is March, the third entry.
    QCOMPARE(valueOf(t.main(), "cboMonth", &QComboBox::currentIndex), 2);

    // Runs the old window's deferred deletion before the next reading is made.
    flushDeferredDeletes();
    ReadingWindow* next = t.read(5, 4);
    QVERIFY(next);
    QCOMPARE(shown(next, "lblSunSign"), "Aries");
    QCOMPARE(visibleFrames(next), QStringList {"fraAries"});
    QCOMPARE(valueOf(next, "SSTab1", &QTabWidget::currentIndex), 0);
    QVERIFY(!t.main()->isVisible());
}

void tst_ReadingWindow::readsTheSunsSignWhenAsked_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("notice"); // the start of it; none on an ordinary date
    QTest::addColumn<QString>("sunSign"); // as read at 15:00 in Berlin on a cusp
    // An ordinary date shows no notice, so the checks stop early.
    QTest::newRow("ordinary date") << 5 << 3 << 1980 << "UTC" << QString() << QString();
    // Here the date table gives Scorpio while the Sun was in Libra for the whole day.
    QTest::newRow("table wrong all day")
        << 21 << 10 << 1985 << "UTC"
        << "On 21 October 1985 the Sun was in Libra all day; the date table gives Scorpio."
        << "Libra";
    // In Berlin, an hour ahead of UTC in March 1980, the Sun entered Aries at 12:10 local time,
    // 11:10 UTC; a birth at 15:00 local time is after that.
    QTest::newRow("cusp") << 20 << 3 << 1980 << "Europe/Berlin"
                          << "The Sun moved from Pisces into Aries on 20 March 1980 at 12:10 "
                          << "Aries";
}

void tst_ReadingWindow::readsTheSunsSignWhenAsked()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, zone);
    QFETCH(QString, notice);
    QFETCH(QString, sunSign);
    TestApp t;
    // Set before start, so the notice's local time uses this zone.
    t.platform.setTimeZoneId(zone.toLatin1());
    QVERIFY(t.start());
    ReadingWindow* window = t.read(day, month, year);
    QVERIFY(window);
    const Reading table = window->reading();
    auto* label = findNamed<QLabel>(window, "lblSunNotice");
    if (notice.isEmpty()) {
        // Without a notice there is no Sun sign to read as, so nothing else applies.
        QVERIFY2(!label || label->isHidden(), "an ordinary date has nothing to say");
        return;
    }
    QVERIFY(label && label->isVisible());
    QVERIFY2(
        (label->focusPolicy() & Qt::TabFocus) && !label->accessibleName().isEmpty(), "Tab and screen readers find it");
    QVERIFY2(label->text().startsWith(notice), qPrintable(label->text()));
    // On a cusp the sign depends on the birth time, so it is chosen in the birth time dialog; a
    // sign that is wrong all day is read directly from the window's button.
    if (zone != "UTC") {
        QVERIFY2(label->text().endsWith("(11:10 UTC)."), qPrintable(label->text()));
        CHILD(QPushButton, window, "cmdBirthTime")->click();
        DECLARE_CHILD(BirthTimeDialog, dialog, window, "frmBirthTime");
        CHILD(QTimeEdit, dialog, "txtBirthTime")->setTime(QTime(15, 0));
        CHILD(QComboBox, dialog, "cboTimeZone")->setCurrentText("Europe/Berlin");
        QCOMPARE(valueOf(dialog, "lblSunAnswer", &QLabel::text),
            QStringLiteral("At 15:00 in Europe/Berlin (UTC+1) the Sun was at 0\u00b0 7\u2032 Aries"));
        // The keep button names the table's sign, Pisces for 20 March.
        QCOMPARE(valueOf(dialog, "cmdKeepSign", &QPushButton::text), "Keep Pisces");
        CHILD(QPushButton, dialog, "cmdReadAsSun")->click();
    } else {
        QCOMPARE(valueOf(window, "cmdReadAsSun", &QPushButton::text), "Read as " + sunSign);
        CHILD(QPushButton, window, "cmdReadAsSun")->click();
    }

    // Every tab, the asanas and the report follow the Sun's sign; the input, and so a saved file, stays as it was.
    const Reading read = window->reading();
    QCOMPARE(signName(read.sign), sunSign);
    // Only the sign changes: the input, and so what a save would write, stays as typed.
    QCOMPARE(read.input, table.input);
    for (const auto& [control, value] : Fields)
        QCOMPARE(shown(window, control), valueOf(read, value));
    QCOMPARE(visibleFrames(window), QStringList {"fra" + sunSign});
    // The notice now says which sign is read and why.
    QCOMPARE(label->text(), "Read as " + sunSign + ", the Sun's sign on your birthday");
    DECLARE_CHILD(QTextBrowser, report, reportOf(window), "RTB");
    // The report carries the same line after the sign.
    QVERIFY(report->toPlainText().contains(
        "Your Sun Sign :-" + sunSign + "\n\nRead as " + sunSign + ", the Sun's sign on your birthday\n\nElement :-"));
    report->window()->close();

    // And back to the table's.
    CHILD(QPushButton, window, "cmdReadAsTable")->click();
    QCOMPARE(window->reading().sign, table.sign);
    QCOMPARE(shown(window, "lblSunSignYourSunSign"), signName(table.sign));
    QVERIFY(label->text().startsWith(notice));
}

QTEST_MAIN(tst_ReadingWindow)
#include "tst_readingwindow.moc"
