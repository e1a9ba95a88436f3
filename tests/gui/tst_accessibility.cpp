/*
 * Checks that the application's windows work from the keyboard and with a screen reader: each
 * control has a spoken name, Tab visits the controls in a set order, and links and asana labels
 * open from keys or from an accessible press action. Each test builds a fresh Windows fixture,
 * which starts the app, fills the main form and opens the window named by the data row through the
 * same clicks a user makes. The helpers read Qt's accessibility interfaces, walk focus with
 * simulated Tab presses, and count outline pixels in a grabbed image. Opened pages show up in the
 * test platform's recorded URLs and process-end count rather than in a real browser.
 */
#include "TestSupport.h"

#include "core/SitePages.h"
#include "gui/AboutDialog.h"
#include "gui/AsanaBrowser.h"
#include "gui/ClosingScreen.h"
#include "gui/MainWindow.h"
#include "gui/PracticeWindow.h"
#include "gui/ReadingWindow.h"
#include "gui/ReportWindow.h"
#include "gui/style/LinkLabel.h"
#include "gui/style/Look.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTextBrowser>

#include <memory>

namespace {

// Every window of a Pisces reading of 5 March 1980, opened as the user opens them.
struct Windows
{
    // The application under test; it is started before the form is filled, because fillInput works
    // on its main window.
    TestApp t;
    // Kept here so the dialog lives as long as the fixture; opening "about" a second time replaces
    // and deletes the earlier dialog.
    std::unique_ptr<AboutDialog> about;

    // Fills the main form with a name and a birth date, so that Next later produces the Pisces
    // reading the other windows are built from.
    Windows()
    {
        t.start();
        fillInput(t.main(), QStringLiteral("ANNA"), 5, 3, 1980);
    }

    // Maps a window key to the widget opened for it. "main", "closing" and "about" are reached
    // directly. Every other key first clicks Next to get the reading window. Then "practice" and
    // "practice pose" open the practice window, and the latter also presses Start. "asana"
    // activates the Sarvangasana label and returns the reading window. Any other key, "report"
    // included, falls through to reportOf. The result can be null when a looked-up child is
    // absent, and callers QVERIFY it.
    QWidget* open(const QString& which)
    {
        if (which == QLatin1String("main"))
            return t.main();
        if (which == QLatin1String("closing")) {
            t.app->showClosingScreen();
            return t.app->closingScreen();
        }
        if (which == QLatin1String("about")) {
            // Created without a parent, so the dialog is a top-level window of its own, owned only
            // by the unique_ptr.
            about = std::make_unique<AboutDialog>(t.platform, nullptr);
            about->show();
            return about.get();
        }
        t.main()->cmdNext_Click();
        ReadingWindow* reading = t.app->readingWindow();
        if (which == QLatin1String("reading"))
            return reading;
        if (which.startsWith(QLatin1String("practice"))) {
            reading->cmdPractice_Click();
            // Looked up by object name under the reading window; if it is not found, null goes
            // back to the caller and Start is not pressed.
            auto* practice = findNamed<PracticeWindow>(reading, QStringLiteral("frmPractice"));
            if (practice && which == QLatin1String("practice pose"))
                practice->cmdStart_Click();
            return practice;
        }
        if (which == QLatin1String("asana")) {
            if (auto* label = child<AsanaLabel>(reading, QStringLiteral("lblSarvaangaasanaaPisces")))
                label->activate();
            return reading;
        }
        return reportOf(reading);
    }
};

// Tolerates null, so a missing control yields a null interface instead of a query on a null
// widget.
QAccessibleInterface* accessible(QWidget* control)
{
    return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
}

// What a screen reader says for a control: its name, except for a list, which Qt on Unix names by its current item,
// leaving the caption to the labelled-by relation that screen readers read there.
QString spokenName(QWidget* control)
{
    QAccessibleInterface* face = accessible(control);
    if (!face)
        return QStringLiteral("<no control>");
    // For a combo box, the name of the first Label relation's other end is returned. If there is
    // no such relation, an empty string comes back, which the name checks treat as unnamed.
    if (face->role() == QAccessible::ComboBox) {
        const auto labels = face->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    }
    return face->text(QAccessible::Name);
}

// The control a keyboard stop stands for: a tab control rather than its tab strip.
QString stopName(const QWidget* widget)
{
    // Qt's internal children, such as the tab bar inside a QTabWidget, carry "qt_" object names.
    // Only one level is climbed, to the direct parent.
    if (widget && widget->objectName().startsWith(QLatin1String("qt_")))
        widget = widget->parentWidget();
    return widget ? widget->objectName() : QStringLiteral("<nothing>");
}

// The stops that Tab visits from the given one, once round the window; Tab through a report's links stays on it.
QStringList tabStops(QWidget* first)
{
    // Tab-reason focus gives the widget the same focus handling as arriving by Tab, before the
    // first stop is recorded.
    first->setFocus(Qt::TabFocusReason);
    QStringList stops;
    QWidget* focused = QApplication::focusWidget();
    // The cap of 40 ends the walk even if focus never comes back to the first widget, for example
    // when Tab cycles among a subset of the window.
    while (focused && stops.size() < 40) {
        // Consecutive repeats collapse, so a widget that keeps focus over several Tab presses is
        // listed once; a widget reached again after others is listed again.
        if (stops.isEmpty() || stops.last() != stopName(focused))
            stops << stopName(focused);
        QTest::keyClick(focused, Qt::Key_Tab);
        focused = QApplication::focusWidget();
        // Stopping on the return to the start means the list holds exactly one round, and the
        // first widget appears only at its head.
        if (focused == first)
            break;
    }
    return stops;
}

// The keyboard stops in the order a screen reader walks the window's tree.
void collectReadingOrder(QAccessibleInterface* face, QStringList& order)
{
    // A widget counts only when it takes Tab focus, is enabled and is not invisible to
    // accessibility. The walk is depth-first, with a parent before its children, in child-index
    // order. Non-widget interfaces add nothing themselves but are still descended.
    auto* widget = qobject_cast<QWidget*>(face->object());
    if (widget && (widget->focusPolicy() & Qt::TabFocus) && !face->state().invisible && widget->isEnabled())
        order << stopName(widget);
    for (int i = 0; i < face->childCount(); ++i) {
        if (QAccessibleInterface* child = face->child(i))
            collectReadingOrder(child, order);
    }
}

// Dots of the link's own colour along its top edge, where no caption is drawn: the focus outline.
int outlineDots(QLabel* label)
{
    // Only pixel row 0 is inspected, and only exact matches with the WindowText colour count, so
    // blended pixels are not dots. For example, if every other pixel of that row matched, a
    // 200-pixel-wide link would give 100.
    const QImage image = label->grab().toImage();
    const QColor ink = label->palette().color(QPalette::WindowText);
    int dots = 0;
    for (int x = 0; x < image.width(); ++x)
        dots += image.pixelColor(x, 0) == ink;
    return dots;
}

bool activate(QWidget* window)
{
    // Key clicks and focus changes need an active window; qWaitForWindowActive returns false if
    // activation never arrives, and callers QVERIFY the result.
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace

// Every slot that has a _data partner runs once per row of that table, and each run builds its own
// Windows fixture.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test function, so the fonts are installed before any window is built or
    // grabbed.
    void initTestCase() { Style::installFonts(); }
    void namesEveryControl_data();
    void namesEveryControl();
    void everyKeyboardStopHasAName_data();
    void everyKeyboardStopHasAName();
    void tabVisitsTheControlsThenTheLinks_data();
    void tabVisitsTheControlsThenTheLinks();
    void mainWindowReadsInItsTabOrder();
    void linksOpenFromTheKeyboard_data();
    void linksOpenFromTheKeyboard();
    void reportLinksOpenFromTheKeyboard_data();
    void reportLinksOpenFromTheKeyboard();
    void asanaLabelsOpenFromTheKeyboard_data();
    void asanaLabelsOpenFromTheKeyboard();
};

void TestAccessibility::namesEveryControl_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // Row tags read "window control", for example "main txtName". Control names such as lblCobrand
    // and txtName repeat across windows, so the window part keeps the tags distinct.
    const auto row = [](const char* window, const char* control, const QString& name) {
        QTest::addRow("%s %s", window, control) << QString::fromLatin1(window) << QString::fromLatin1(control) << name;
    };
    // The expected name keeps the caption's own spacing and its single ampersand;
    // namesEveryControl then requires the label text to escape it as "&&".
    const QString coBrand = QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic to "
                                           "your site. Put your site's name &  link here. See \"Help\" for details.    "
                                           "Click Here for more info on co-branding.");

    row("main", "txtName", "Name");
    row("main", "cboDate", "Date");
    row("main", "cboMonth", "Month");
    row("main", "cboYear", "Year");
    row("main", "cmdNext", "Get Suitable Yogas For My Zodiac");
    row("main", "lblCobrand", coBrand);

    row("reading", "SSTab1", "Reading");
    row("reading", "ssTab", "Health Ailments");
    row("reading", "Label19", "Lucky Color");
    row("reading", "txtSunSignPositiveTraits", "Positive Traits");
    row("reading", "txtSunSignNegativeTraits", "Negative Traits");
    row("reading", "txtHealthProblems", "Health Problems");
    row("reading", "txtRequiredDiet", "Required Diet");
    row("reading", "txtDiettoAvoid", "Diet to Avoid");
    row("reading", "txtDietAdvice", "Diet Advice");
    row("reading", "txtConstitutionTypeExcessDesc", "Excess");
    row("reading", "txtConstitutionTypeLowDesc", "Low");
    row("reading", "fraFitnessRatings", "Fitness Characteristics");
    row("reading", "txtSunSignDesc", "Fitness Advice");
    row("reading", "fraPisces", "Recommended Yoga Asanas For Pisces");
    row("reading", "lblGarudaasanaaPisces", "Garudasana");
    row("reading", "txtYogaDefination", "Definition");
    row("reading", "txtProcedure", "Procedure");
    row("reading", "txtBenefits", "Benefits");
    row("reading", "txtContradiction", "Contradictions");
    row("reading", "cmdYogaBack", "Back");
    row("reading", "lblCobrand", coBrand);
    // Pictures are named for what they show.
    row("reading", "picSunSign", "Pisces");
    row("asana", "picYoga", "Sarvangasana");
    row("closing", "picNagscreen2Icon", "Astravida");
    row("about", "picIcon", "Astravida");

    row("report", "RTB", "Report");
    row("report", "Label1", "Click Here To Visit Lorewell Now");

    row("closing", "txtName", "Your Name");
    row("closing", "txtEmail", "Your Email Address");
    row("closing", "txtFriendName", "Friend's Name");
    row("closing", "txtFriendEmail", "Friend's Email Address");
    row("closing", "txtMessage", "Your Message");
    row("closing", "cmdSubmit", "Refer A Friend Now");
    row("closing", "lblGoToHome", "Click Here To Visit Lorewell Softwares");

    row("about", "lblCoBrand", "Click here for more details.");

    row("practice", "spnLeadIn", "Get ready before each hold");
    row("practice pose", "picPose", "Sarvangasana");
}

void TestAccessibility::namesEveryControl()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    Windows windows;
    QWidget* shown = windows.open(window);
    QVERIFY(shown);
    DECLARE_CHILD(QWidget, widget, shown, control);
    // The name is compared exactly, so spacing, case and punctuation all matter.
    QCOMPARE(spokenName(widget), name);
    // Naming leaves what is seen alone.
    QCOMPARE(widget->objectName(), control);
    // Applies only to labels whose expected name holds an ampersand. In QLabel text, "&&" shows
    // one ampersand instead of marking a mnemonic.
    if (auto* label = qobject_cast<QLabel*>(widget); label && name.contains(QLatin1Char('&')))
        QVERIFY(label->text().contains(QLatin1String("&&")));
}

void TestAccessibility::everyKeyboardStopHasAName_data()
{
    QTest::addColumn<QString>("window");
    for (const char* window : {"main", "reading", "report", "closing", "about", "practice", "practice pose"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

void TestAccessibility::everyKeyboardStopHasAName()
{
    QFETCH(QString, window);
    Windows windows;
    QWidget* shown = windows.open(window);
    QVERIFY(shown);
    int stops = 0;
    // findChildren is recursive. Widgets in another top-level window, widgets without Tab focus
    // and Qt's internal "qt_" children are skipped.
    for (QWidget* widget : shown->findChildren<QWidget*>()) {
        // A drop-down list's popup is a window of its own, reached only by opening the list: it is checked open.
        if (widget->window() != shown || !(widget->focusPolicy() & Qt::TabFocus)
            || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        ++stops;
        QVERIFY2(!spokenName(widget).trimmed().isEmpty(), qPrintable(widget->objectName() + " has no name"));
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            // The popup view exists on screen only while the list is open; hidePopup returns the
            // list to its closed state before the next widget is checked.
            list->showPopup();
            QVERIFY2(
                !spokenName(list->view()).trimmed().isEmpty(), qPrintable(list->objectName() + "'s popup has no name"));
            list->hidePopup();
        }
    }
    // Requires at least three checked stops, so a window whose controls failed to appear cannot
    // pass with an empty loop.
    QVERIFY(stops > 2);
}

void TestAccessibility::tabVisitsTheControlsThenTheLinks_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("tab"); // of the reading window
    QTest::addColumn<QStringList>("stops");
    // Each list is the exact Tab order starting from its first entry, one round long. Links come
    // after the ordinary controls.
    QTest::newRow("main") << "main" << 0
                          << QStringList {"txtName", "cboDate", "cboMonth", "cboYear", "cmdNext", "cmdOpen", "cmdExit",
                                 "lblCobrand", "Label61"};
    // For the reading window, tab picks the current page of SSTab1 before the walk, so the page's
    // own fields sit between SSTab1 and the trailing links.
    QTest::newRow("reading, characteristics")
        << "reading" << 0
        << QStringList {"cmdBack", "cmdExit", "cmdPrint", "SSTab1", "Label19", "txtSunSignPositiveTraits",
               "txtSunSignNegativeTraits", "Label61", "lblFullBrand"};
    QTest::newRow("reading, yoga asanas")
        << "reading" << 2
        << QStringList {"cmdBack", "cmdExit", "cmdPrint", "SSTab1", "lblSarvaangaasanaaPisces", "lblMakaraasanaaPisces",
               "lblBhujangaasanaaPisces", "lblGarudaasanaaPisces", "lblMayuraasanaaPisces", "lblYogaMudraaPisces",
               "lblSavaasanaaPisces", "cmdPractice", "Label61", "lblFullBrand"};
    // RTB appears once and last, even though its links take several Tab presses.
    QTest::newRow("report") << "report" << 0
                            << QStringList {"cmdPrint", "cmdSave", "lblCobrand", "Label14", "Label1", "RTB"};
    QTest::newRow("about") << "about" << 0 << QStringList {"cmdOK", "lblHomePage", "lblCoBrand"};
}

void TestAccessibility::tabVisitsTheControlsThenTheLinks()
{
    QFETCH(QString, window);
    QFETCH(int, tab);
    QFETCH(QStringList, stops);
    Windows windows;
    QWidget* shown = windows.open(window);
    QVERIFY(shown && activate(shown));
    // Only windows that have an SSTab1 use the tab column; for the others the row's 0 is ignored.
    if (auto* tabs = findNamed<QTabWidget>(shown, QStringLiteral("SSTab1")))
        tabs->setCurrentIndex(tab);
    // The walk starts from the first expected stop, so that control must take focus; otherwise the
    // comparison fails.
    DECLARE_CHILD(QWidget, first, shown, stops.first());
    QCOMPARE(tabStops(first), stops);
}

void TestAccessibility::mainWindowReadsInItsTabOrder()
{
    Windows windows;
    QVERIFY(activate(windows.t.main()));
    QStringList order;
    // The reading order from the accessibility tree must equal one Tab round from txtName, with
    // the same stops in the same order.
    collectReadingOrder(accessible(windows.t.main()), order);
    DECLARE_CHILD(QLineEdit, txtName, windows.t.main(), "txtName");
    QCOMPARE(order, tabStops(txtName));

    // The promotion behind the other is neither seen, nor reached, nor read.
    for (const char* name : {"lblFullBrand", "lblCobrand"}) {
        DECLARE_CHILD(QWidget, promotion, windows.t.main(), name);
        // For each promotion label, being invisible to accessibility must coincide exactly with
        // having no focus policy.
        QCOMPARE(accessible(promotion)->state().invisible, promotion->focusPolicy() == Qt::NoFocus);
    }
    // Exactly one promotion is read. A count of 0 would mean both are hidden, and 2 would mean the
    // hidden one leaks into the order.
    QCOMPARE(order.count(QStringLiteral("lblFullBrand")) + order.count(QStringLiteral("lblCobrand")), 1);
}

void TestAccessibility::linksOpenFromTheKeyboard_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("key"); // 0 for a screen reader's press action
    QTest::addColumn<QString>("page");
    const auto row = [](const char* window, const char* link, int key, const char* page) {
        // The tag also includes the key, so one link tested with two different keys still gets
        // distinct tags.
        QTest::addRow("%s %s %d", window, link, key) << window << link << key << page;
    };
    row("main", "Label61", Qt::Key_Return, "home-page"); // on white
    row("main", "lblCobrand", Qt::Key_Space, "co-brand");
    row("reading", "Label19", Qt::Key_Enter, "co-brand"); // on brown
    // Key 0 selects the accessible press action instead of a key click.
    row("reading", "lblFullBrand", 0, "fully-branded");
    row("report", "Label14", Qt::Key_Return, "home-page");
    row("closing", "lblGoToHome", Qt::Key_Return, "lorewellsoftwares"); // on navy
    row("about", "lblHomePage", Qt::Key_Return, "home-page");
}

void TestAccessibility::linksOpenFromTheKeyboard()
{
    QFETCH(QString, window);
    QFETCH(QString, link);
    QFETCH(int, key);
    QFETCH(QString, page);
    Windows windows;
    // A QPointer becomes null if activating the link deletes the window, so the visibility check
    // afterwards fails instead of touching freed memory.
    QPointer<QWidget> shown = windows.open(window);
    QVERIFY(shown && activate(shown));
    DECLARE_CHILD(LinkLabel, label, shown, link);
    QAccessibleInterface* face = accessible(label);
    QCOMPARE(face->role(), QAccessible::Link);

    // Unfocused, the top row must hold no ink-coloured pixels. Focused, it must hold at least a
    // quarter of the width; a 120-pixel label needs 30.
    QCOMPARE(outlineDots(label), 0);
    label->setFocus(Qt::TabFocusReason);
    QVERIFY2(outlineDots(label) >= label->width() / 4, "a focused link shows a dotted outline");
    if (key)
        QTest::keyClick(label, Qt::Key(key));
    else
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Exactly one URL must be opened, made by appending the page to SitePageAddress; no open at
    // all or a second open fails the comparison.
    QCOMPARE(windows.t.platform.openedUrls, QStringList {SitePageAddress + page});
    // Enter on a link is the link's, not the window's default button's.
    QVERIFY(shown && shown->isVisible());
    // A count of 0 means that activating the link did not end the application.
    QCOMPARE(windows.t.platform.processEndCount, 0);
}

void TestAccessibility::reportLinksOpenFromTheKeyboard_data()
{
    QTest::addColumn<bool>("tabToALink"); // or select ordinary text instead
    QTest::newRow("link chosen with Tab") << true;
    QTest::newRow("ordinary text selected") << false;
}

void TestAccessibility::reportLinksOpenFromTheKeyboard()
{
    QFETCH(bool, tabToALink);
    Windows windows;
    // open returns a QWidget; for "report" it is reportOf's result, cast here to reach the report
    // window.
    auto* report = static_cast<ReportWindow*>(windows.open(QStringLiteral("report")));
    QVERIFY(report && activate(report));
    DECLARE_CHILD(QTextBrowser, box, report, "RTB");
    box->setFocus(Qt::TabFocusReason);
    // Tab inside the browser moves to a link and selects its text while focus stays in the box.
    // The other row selects the user's name in the document instead.
    if (tabToALink)
        QTest::keyClick(box, Qt::Key_Tab);
    else
        box->setTextCursor(box->document()->find(QStringLiteral("ANNA")));
    const QString selected = box->textCursor().selectedText();
    QVERIFY(!selected.isEmpty() && box->hasFocus());

    QTest::keyClick(box, Qt::Key_Return);
    // With a link selected, the selected text itself is the one URL expected; with plain text
    // selected, Return must open nothing.
    QCOMPARE(windows.t.platform.openedUrls, tabToALink ? QStringList {selected} : QStringList());
    QVERIFY(report->isVisible());
}

void TestAccessibility::asanaLabelsOpenFromTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestAccessibility::asanaLabelsOpenFromTheKeyboard()
{
    QFETCH(int, key);
    Windows windows;
    QPointer<QWidget> reading = windows.open(QStringLiteral("reading"));
    QVERIFY(reading && activate(reading));
    DECLARE_CHILD(AsanaLabel, garudasana, reading, "lblGarudaasanaaPisces");
    DECLARE_CHILD(QWidget, back, reading, "cmdYogaBack");
    // Page 2 of SSTab1 holds the asana labels; it must be current for the label to be shown and
    // focused.
    CHILD(QTabWidget, reading, "SSTab1")->setCurrentIndex(2);
    QCOMPARE(accessible(garudasana)->role(), QAccessible::Link);
    garudasana->setFocus(Qt::TabFocusReason);
    // Only some outline is required here, unlike the quarter-width rule applied to links.
    QVERIFY2(outlineDots(garudasana) > 0, "a focused asana shows a dotted outline");

    QTest::keyClick(garudasana, Qt::Key(key));
    // After the key, the detail frame is shown, its name plate reads Garudasana, and focus has
    // moved into the definition box.
    QVERIFY(reading && valueOf(reading, "fraYogaProcedure", &QWidget::isVisible));
    QCOMPARE(valueOf(reading, "lblAsanaName", &QLabel::text), QStringLiteral("Garudasana"));
    QCOMPARE(stopName(QApplication::focusWidget()), QStringLiteral("txtYogaDefination"));

    back->setFocus(Qt::TabFocusReason);
    // The same key on Back closes the detail and returns focus to the label that opened it.
    // Neither key may open a URL.
    QTest::keyClick(back, Qt::Key(key));
    QVERIFY(!valueOf(reading, "fraYogaProcedure", &QWidget::isVisible));
    QCOMPARE(QApplication::focusWidget(), garudasana);
    QVERIFY(windows.t.platform.openedUrls.isEmpty());
}

// QTEST_MAIN creates the application object and runs every private slot, once per data row where a
// table exists.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
