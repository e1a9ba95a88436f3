/*
 * Drives the main window through TestApp. t.start must succeed before main() returns the window.
 * The tests then type into its boxes, click its controls, trigger its menu actions by name, and
 * read back what the fake platform recorded: message boxes, opened addresses and requests to end
 * the process. A reading is asked for with fillInput followed by cmdNext_Click, the button, the
 * menu item or a key, and the result is read through shownReading and shownSign. Startup is
 * covered as well: a second instance is refused, and the update question must come before the
 * window shows.
 */
#include "TestSupport.h"
#include "gui/ClosingScreen.h"

#include "gui/MainWindow.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void opensOnTheFirstOfJanuary1900();
    void showsItsFixedTexts_data();
    void showsItsFixedTexts();
    void buildsTheMenus();
    void keepsTheTabOrder();
    void filtersTypedNames();
    void refusesPastingIntoTheName();
    void readingActionFillsInputAndSign_data();
    void readingActionFillsInputAndSign();
    void refusedInputLeavesTheLastReading();
    void blankNameFocusesTheNameBox_data();
    void blankNameFocusesTheNameBox();
    void menuItemReadsLikeTheButton();
    void opensSitePages_data();
    void opensSitePages();
    void picksAPromotionByRoundingHalvesToEven_data();
    void picksAPromotionByRoundingHalvesToEven();
    void escapeAndEnterLeave_data();
    void escapeAndEnterLeave();
    void secondInstanceEndsAtOnce();
    void asksAboutUpdatesBeforeTheWindowShows();
};

void TestMainWindow::opensOnTheFirstOfJanuary1900()
{
    TestApp t;
    QVERIFY(t.start());
    MainWindow* main = t.main();
    QVERIFY(main->isVisible());
    QCOMPARE(main->objectName(), QStringLiteral("frmMain"));
    QCOMPARE(main->windowTitle(), QStringLiteral("Astravida v" ASTRAVIDA_VERSION));
    QCOMPARE(valueOf(main, "txtName", &QLineEdit::text), QString());
    DECLARE_CHILD(QComboBox, cboDate, main, "cboDate");
    DECLARE_CHILD(QComboBox, cboMonth, main, "cboMonth");
    DECLARE_CHILD(QComboBox, cboYear, main, "cboYear");
    // The three pick-only lists hold 31 days, the 12 month names and 151 years ending at 2050, and
    // the selection starts at 1, January, 1900.
    QCOMPARE(cboDate->count(), 31);
    QCOMPARE(cboDate->itemText(30), QStringLiteral("31"));
    QCOMPARE(cboMonth->count(), 12);
    QCOMPARE(cboMonth->itemText(8), QStringLiteral("September"));
    QCOMPARE(cboYear->count(), 151);
    QCOMPARE(cboYear->itemText(150), QStringLiteral("2050"));
    QCOMPARE(cboDate->currentText(), QStringLiteral("1"));
    QCOMPARE(cboMonth->currentText(), QStringLiteral("January"));
    QCOMPARE(cboYear->currentText(), QStringLiteral("1900"));
    for (QComboBox* list : {cboDate, cboMonth, cboYear})
        QVERIFY2(!list->isEditable(), "the date lists are pick-only");
    // Equal minimum and maximum sizes mean the window cannot be resized, and once it is exposed,
    // focus must be in txtName.
    QCOMPARE(main->minimumSize(), main->maximumSize());
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(main, "txtName"));
}

void TestMainWindow::showsItsFixedTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("Label4") << "Label4"
                            << "Just input your name and date of birth and get a Reading Now!";
    QTest::newRow("Label1") << "Label1"
                            << "Name";
    QTest::newRow("Label2") << "Label2"
                            << "Date Of Birth";
    QTest::newRow("Label5") << "Label5"
                            << "Date";
    QTest::newRow("Label7") << "Label7"
                            << "Month";
    QTest::newRow("Label6") << "Label6"
                            << "Year";
    QTest::newRow("Label8") << "Label8"
                            << "Please Note: If you are suffering from health ailments, kindly consult your doctor "
                               "before doing the yoga exercises.";
    QTest::newRow("lblFullBrand") << "lblFullBrand"
                                  << "Home Business Opportunity. Start your own Internet business and make money "
                                     "online. Get this software fully branded for your website. Click here for more "
                                     "details.";
    QTest::newRow("lblCobrand") << "lblCobrand"
                                << "Co-brand this software for your site.  Increase loyalty and traffic to your "
                                   "site. Put your site's name &&  link here. See \"Help\" for details.    Click Here "
                                   "for more info on co-branding.";
    QTest::newRow("cmdNext") << "cmdNext"
                             << "Get Suitable &Yogas For My Zodiac";
    QTest::newRow("cmdOpen") << "cmdOpen"
                             << "Click Here To Open Previously Saved Zodiac Yoga Reading";
    QTest::newRow("cmdExit") << "cmdExit"
                             << "&Exit";
}

void TestMainWindow::showsItsFixedTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    TestApp t;
    t.start();
    DECLARE_CHILD(QWidget, widget, t.main(), name);
    // Labels and buttons both expose their caption as the text property, so one generic read
    // covers every row.
    QCOMPARE(widget->property("text").toString(), text);
}

void TestMainWindow::buildsTheMenus()
{
    TestApp t;
    t.start();
    // Lists a menu's entries as objectName=text, with - for a separator; a menu that cannot be
    // found gives an empty list.
    const auto texts = [&](const QString& menuName) {
        QStringList result;
        const auto* menu = child<QMenu>(t.main(), menuName);
        for (QAction* action : menu ? menu->actions() : QList<QAction*>())
            result << (action->isSeparator() ? QStringLiteral("-") : action->objectName() + '=' + action->text());
        return result;
    };
    QCOMPARE(texts("mnuFile"),
        QStringList({"mnuOpenPreviouslySavedSunSignYoga=Open Previously Saved Zodiac Yoga Reading",
            "mnuGetSuitableYogas=Get Suitable &Yogas For My Zodiac", "mnuExit=E&xit"}));
    QCOMPARE(texts("mnuHelp"),
        QStringList({"mnuOnline=&Online Help", "mnuVisit=&Visit Us Online", "-", "mnuUpdate=Check for Software &Update",
            "-", "mnuAbout=&About Software"}));
    QStringList bar;
    for (QAction* action : t.main()->menuBar()->actions())
        bar << action->text();
    // triggerAction on mkmoney must return false, and nothing may be opened.
    QCOMPARE(bar, QStringList({"&File", "&Help", "&Donate", "Make Money &Online"}));
    QVERIFY(!triggerAction(t.main(), "mkmoney"));
    QVERIFY(t.platform.openedUrls.isEmpty());
}

void TestMainWindow::keepsTheTabOrder()
{
    TestApp t;
    t.start();
    QVERIFY(QTest::qWaitForWindowExposed(t.main()));
    // Seven stops from txtName: the name box, the three date lists in order, then the three
    // buttons.
    QCOMPARE(tabOrder(child<QWidget>(t.main(), "txtName"), 7),
        QStringList({"txtName", "cboDate", "cboMonth", "cboYear", "cmdNext", "cmdOpen", "cmdExit"}));
}

void TestMainWindow::filtersTypedNames()
{
    TestApp t;
    t.start();
    DECLARE_CHILD(QLineEdit, name, t.main(), "txtName");
    // Typed letters are upper-cased and the digit is dropped with one Information message; the Tab
    // that follows must not add another.
    QTest::keyClicks(name, QStringLiteral("ab1"));
    QCOMPARE(name->text(), QStringLiteral("AB"));
    QCOMPARE(t.platform.messageTexts(), QStringList {"Please Enter only Letters"});
    QCOMPARE(t.platform.messages[0].icon, MessageIcon::Information);
    QTest::keyClick(name, Qt::Key_Tab);
    QCOMPARE(t.platform.messages.size(), 1);
    name->setFocus();
    // Spaces are accepted and Backspace edits normally: ' cD' makes AB CD, and Backspace removes
    // the D, still without a message.
    QTest::keyClicks(name, QStringLiteral(" cD"));
    QTest::keyClick(name, Qt::Key_Backspace);
    QCOMPARE(name->text(), QStringLiteral("AB C"));
    QCOMPARE(t.platform.messages.size(), 1);
    name->setText(QStringLiteral("ABC"));
    // From the start of ABC, a Delete key that carries a control character must delete the A
    // rather than be refused as a non-letter.
    QTest::keyClick(name, Qt::Key_Home);
    // Delete as X11 and Wayland send it, with the text DEL.
    QTest::sendKeyEvent(QTest::Click, name, Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier);
    QCOMPARE(name->text(), QStringLiteral("BC"));
    QCOMPARE(t.platform.messages.size(), 1);
}

void TestMainWindow::refusesPastingIntoTheName()
{
    TestApp t;
    t.start();
    DECLARE_CHILD(QLineEdit, name, t.main(), "txtName");
    QGuiApplication::clipboard()->setText(QStringLiteral("x1y"));
    name->setText(QStringLiteral("ANNA"));
    // The whole paste is refused rather than filtered, so ANNA stays as it was; the context menu
    // is turned off as well.
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(name->text(), QStringLiteral("ANNA"));
    QCOMPARE(t.platform.messageTexts(), QStringList {"Please Enter only Letters"});
    QCOMPARE(name->contextMenuPolicy(), Qt::NoContextMenu);
}

void TestMainWindow::readingActionFillsInputAndSign_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("monthName");
    QTest::addColumn<QString>("sign");
    // Stored names lose surrounding spaces but keep inner ones. 21 March already gives Aries while
    // 5 March gives Pisces, and 29 February is accepted in the leap year 1904.
    QTest::newRow("Anna, Pisces") << "ANNA" << 5 << 3 << 1980 << "ANNA"
                                  << "March"
                                  << "Pisces";
    QTest::newRow("spaces trimmed") << "  MARY ANN " << 21 << 3 << 2050 << "MARY ANN"
                                    << "March"
                                    << "Aries";
    QTest::newRow("29 Feb 1904") << "X" << 29 << 2 << 1904 << "X"
                                 << "February"
                                 << "Pisces";
}

void TestMainWindow::readingActionFillsInputAndSign()
{
    QFETCH(QString, name);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, storedName);
    QFETCH(QString, monthName);
    QFETCH(QString, sign);
    TestApp t;
    t.start();
    fillInput(t.main(), name, day, month, year);
    t.main()->cmdNext_Click();
    const ReadingInput input = t.shownReading().input;
    QCOMPARE(input.name, storedName);
    QCOMPARE(input.day, day);
    // The global ::monthName is needed because the fetched QString monthName shadows it here.
    QCOMPARE(::monthName(input.month), monthName);
    QCOMPARE(input.year, year);
    QCOMPARE(t.shownSign(), sign);
    QVERIFY(t.platform.messages.isEmpty());
}

void TestMainWindow::refusedInputLeavesTheLastReading()
{
    TestApp t;
    t.start();
    fillInput(t.main(), "LEO", 1, 8, 1990);
    t.main()->cmdNext_Click();
    QCOMPARE(t.shownSign(), QStringLiteral("Leo"));

    // November has 30 days, so 31 November is refused: the message appears, and the earlier Leo
    // reading stays shown with its name.
    fillInput(t.main(), "NOVA", 31, 11, 1990);
    t.main()->cmdNext_Click();
    QCOMPARE(t.platform.messageTexts(), QStringList {"Please Enter Correct Date Or Month !"});
    QCOMPARE(t.shownSign(), QStringLiteral("Leo"));
    QCOMPARE(t.shownReading().input.name, QStringLiteral("LEO"));
}

void TestMainWindow::blankNameFocusesTheNameBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("only spaces") << "   ";
}

void TestMainWindow::blankNameFocusesTheNameBox()
{
    QFETCH(QString, name);
    TestApp t;
    t.start();
    QVERIFY(QTest::qWaitForWindowExposed(t.main()));
    CHILD(QLineEdit, t.main(), "txtName")->setText(name);
    // Focus is put on cmdNext first, so finding it in txtName afterwards proves the refusal moved
    // it there; no sign is shown.
    CHILD(QPushButton, t.main(), "cmdNext")->setFocus();
    CHILD(QPushButton, t.main(), "cmdNext")->click();
    QCOMPARE(t.platform.messageTexts(), QStringList {"Please Enter Your Name"});
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(t.main(), "txtName"));
    QCOMPARE(t.shownSign(), QString());
}

void TestMainWindow::menuItemReadsLikeTheButton()
{
    TestApp t;
    t.start();
    fillInput(t.main(), "ANNA", 20, 1, 1975);
    QVERIFY(triggerAction(t.main(), "mnuGetSuitableYogas"));
    // 20 January 1975 gives Aquarius, and the month is stored as its number.
    QCOMPARE(t.shownSign(), QStringLiteral("Aquarius"));
    QCOMPARE(t.shownReading().input.month, 1);
}

void TestMainWindow::opensSitePages_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("page");
    QTest::newRow("mnuOnline") << "mnuOnline"
                               << "help-web-page";
    QTest::newRow("mnuVisit") << "mnuVisit"
                              << "home-page";
    QTest::newRow("mnuUpdate") << "mnuUpdate"
                               << "download-web-page";
    QTest::newRow("mnuDonate") << "mnuDonate"
                               << "donate";
    QTest::newRow("Label61") << "Label61"
                             << "home-page";
    QTest::newRow("lblFullBrand") << "lblFullBrand"
                                  << "fully-branded";
    QTest::newRow("lblCobrand") << "lblCobrand"
                                << "co-brand";
}

void TestMainWindow::opensSitePages()
{
    QFETCH(QString, control);
    QFETCH(QString, page);
    TestApp t;
    t.start();
    // Control names that start with mnu are menu actions. The rest are labels, which must show a
    // pointing hand and react to a click inside them.
    if (control.startsWith(QLatin1String("mnu"))) {
        QVERIFY(triggerAction(t.main(), control));
    } else {
        DECLARE_CHILD(QLabel, label, t.main(), control);
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, 4));
    }
    // Each control opens SitePageAddress followed by its page name, and nothing else.
    QCOMPARE(t.platform.openedUrls, QStringList {SitePageAddress + page});
}

void TestMainWindow::picksAPromotionByRoundingHalvesToEven_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<QString>("front");
    // The draw maps to draw × 6 + 1, rounded with halves going to the even number, so 0.25 gives
    // 2.5, which rounds to 2. An even result puts lblFullBrand in front; an odd one puts
    // lblCobrand in front.
    QTest::newRow("0 gives 1") << 0.0 << "lblCobrand";
    QTest::newRow("1/12 gives 1.5, rounds to 2") << 1.0 / 12 << "lblFullBrand";
    QTest::newRow("0.25 gives 2.5, rounds to 2") << 0.25 << "lblFullBrand";
    QTest::newRow("0.3 gives 2.8, rounds to 3") << 0.3 << "lblCobrand";
    QTest::newRow("0.75 gives 5.5, rounds to 6") << 0.75 << "lblFullBrand";
    QTest::newRow("0.99 gives 6.94, rounds to 7") << 0.99 << "lblCobrand";
}

void TestMainWindow::picksAPromotionByRoundingHalvesToEven()
{
    QFETCH(double, draw);
    QFETCH(QString, front);
    TestApp t;
    t.platform.queueRandom(draw);
    t.start();
    // Startup seeds the random generator once, and the queued draw decides which label is in
    // front.
    QCOMPARE(t.platform.seeds.size(), 1);
    DECLARE_CHILD(QWidget, cobrand, t.main(), "lblCobrand");
    const QObjectList strip = cobrand->parentWidget()->children();
    QString topmost;
    for (QObject* object : strip) {
        if (object->objectName() == QLatin1String("lblCobrand")
            || object->objectName() == QLatin1String("lblFullBrand"))
            topmost = object->objectName(); // later children are drawn on top
    }
    QCOMPARE(topmost, front);
}

void TestMainWindow::escapeAndEnterLeave_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("leaves");
    // Esc or Enter in the name box or a date list leaves the window even with valid input filled
    // in; Enter on cmdNext presses the button instead and gives a reading.
    QTest::newRow("Esc in the name box") << "txtName" << int(Qt::Key_Escape) << true;
    QTest::newRow("Enter in the name box") << "txtName" << int(Qt::Key_Return) << true;
    QTest::newRow("Enter in a date list") << "cboMonth" << int(Qt::Key_Return) << true;
    QTest::newRow("Enter on the reading button") << "cmdNext" << int(Qt::Key_Return) << false;
}

void TestMainWindow::escapeAndEnterLeave()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, leaves);
    TestApp t;
    t.start();
    QVERIFY(QTest::qWaitForWindowExposed(t.main()));
    fillInput(t.main(), "ANNA", 5, 3, 1980);
    DECLARE_CHILD(QWidget, target, t.main(), focus);
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));
    // Leaving shows the closing screen; only the closing screen ends the program.
    QCOMPARE(t.app->closingScreen() && t.app->closingScreen()->isVisible(), leaves);
    QCOMPARE(t.platform.processEndCount, 0);
    // A reading is shown exactly in the rows that do not leave.
    QCOMPARE(t.shownSign().isEmpty(), leaves);
}

void TestMainWindow::secondInstanceEndsAtOnce()
{
    TestApp t;
    t.platform.setAnotherInstanceRunning(true);
    // With another instance running, start fails, shows an Information message, asks for the
    // process to end and builds no main window.
    QVERIFY(!t.start());
    QCOMPARE(t.platform.messageTexts(), QStringList {"Application is already running"});
    QCOMPARE(t.platform.messages[0].icon, MessageIcon::Information);
    QVERIFY(t.platform.processEndCount >= 1);
    QVERIFY(!t.main());
}

void TestMainWindow::asksAboutUpdatesBeforeTheWindowShows()
{
    // Notes whether the main window was already on view when the question came.
    struct WatchingPlatform : FakeGuiPlatform
    {
        // Once any message finds frmMain visible among the top-level windows, the flag stays set.
        bool mainVisibleWhenAsked = false;
        MessageAnswer showMessage(const QString& text, MessageIcon icon, MessageButtons buttons) override
        {
            for (QWidget* window : QApplication::topLevelWidgets())
                mainVisibleWhenAsked |= window->objectName() == QLatin1String("frmMain") && window->isVisible();
            return FakePlatform::showMessage(text, icon, buttons);
        }
    } platform;
    // A stored reminder time and a queued Yes make start ask about updates, and answering Yes
    // opens the download page.
    storeReminderDate(platform, QStringLiteral("2020-01-01 10:00:00"));
    platform.queueAnswer(MessageAnswer::Yes);
    {
        // The Application lives only inside this block, so it is destroyed before the checks,
        // while the platform it used outlives it.
        Application app(platform);
        QVERIFY(app.start());
        QVERIFY(app.mainWindow()->isVisible());
    }
    // Exactly one message was shown, and it was asked while frmMain was still hidden.
    QCOMPARE(platform.messages.size(), 1);
    QVERIFY(!platform.mainVisibleWhenAsked);
    QCOMPARE(platform.openedUrls, QStringList {SitePageAddress + "download-web-page"});
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
