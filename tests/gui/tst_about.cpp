/*
 * GUI tests for the about box. An AboutDialog built on a TestApp's platform must open the home and
 * fully-branded pages from its two link labels and stay open. It must close on Esc, either Enter
 * key or its OK button. The Help menu's about action must show a modal box parented to the main
 * window. Its text must be the same on a second showing, even after the first showing's label was
 * changed.
 */
#include "TestSupport.h"
#include "core/SitePages.h"
#include "gui/AboutDialog.h"
#include "gui/MainWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

class TestAbout : public QObject
{
    Q_OBJECT
private slots:
    void linksLeaveItOpenKeysCloseIt_data();
    void linksLeaveItOpenKeysCloseIt();
    void helpMenuShowsAFreshModalBox();
};

void TestAbout::linksLeaveItOpenKeysCloseIt_data()
{
    // A key of 0 means the row clicks the OK button instead of pressing a key.
    QTest::addColumn<int>("key");
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("OK") << 0;
}

void TestAbout::linksLeaveItOpenKeysCloseIt()
{
    QFETCH(int, key);
    TestApp t;
    AboutDialog about(t.platform, nullptr);
    about.show();
    DECLARE_CHILD(QLabel, homePage, &about, "lblHomePage");
    DECLARE_CHILD(QLabel, coBrand, &about, "lblCoBrand");
    DECLARE_CHILD(QPushButton, ok, &about, "cmdOK");
    // OK must hold the focus, because the key rows send their key to whatever widget has focus.
    QCOMPARE(about.focusWidget(), ok);
    QCOMPARE(homePage->text(), "Click here to visit " + SiteRoot);
    QTest::mouseClick(homePage, Qt::LeftButton);
    QTest::mouseClick(coBrand, Qt::LeftButton);
    // The two clicks must open exactly these two pages, in this order; the co-brand label opens
    // the fully-branded page.
    QCOMPARE(t.platform.openedUrls,
        QStringList(
            {SiteRoot + "/astravida/ssd.php?page=home-page", SiteRoot + "/astravida/ssd.php?page=fully-branded"}));
    QVERIFY(about.isVisible());

    if (key)
        QTest::keyClick(about.focusWidget(), Qt::Key(key));
    else
        QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!about.isVisible());
}

void TestAbout::helpMenuShowsAFreshModalBox()
{
    TestApp t;
    QVERIFY(t.start());
    QStringList seen;
    QObject scope; // a showing that never came looks at nothing once the test has ended
    // Only records and closes, as a check failing in here would leave the modal box open and the test hanging.
    const auto inspectAndClose = [&seen, &t] {
        auto* box = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
        auto* label1 = findNamed<QLabel>(box, "Label1");
        // An empty entry is recorded when the label is missing or the box is not parented to the
        // main window, which makes the checks below fail.
        seen.append(label1 && box->parentWidget() == t.main() ? label1->text() : QString());
        if (label1)
            label1->setText("scribbled over"); // must not survive into the next showing
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    };
    for (int showing = 0; showing < 2; ++showing) {
        // The zero-delay timer queues the inspection to run once events are processed while the
        // modal box is up. The size check after triggerAction expects it to have already run and
        // closed the box.
        QTimer::singleShot(0, &scope, inspectAndClose);
        QVERIFY(triggerAction(t.main(), "mnuAbout"));
        QCOMPARE(seen.size(), showing + 1);
    }
    // Equal texts, with the scribble absent, show that the second showing did not reuse the first
    // box's label.
    QCOMPARE(seen[1], seen[0]);
    QVERIFY(!seen[0].isEmpty() && seen[0] != "scribbled over");
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // processEndCount stays 0, so closing the about box must not end the program.
    QCOMPARE(t.platform.processEndCount, 0);
}

// QTEST_MAIN creates a QApplication here, because these tests create and show widgets.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
