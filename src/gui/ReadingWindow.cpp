/*
 * Builds the reading window from layout tables: a Sun Sign Characteristics tab, a Health Ailments
 * tab holding nested Diet and Fitness tabs, and a Yoga Asanas tab. Every field is recorded in
 * m_fields together with the ReadingText it shows, or with none when it shows the sign's name.
 * fill walks that list to write a reading into labels and text boxes, then refreshes the picture,
 * the asana browser and the sun notice. The notice line and its buttons are created only when a
 * notice first has text, and readAs remakes the reading for another sign and fills the window
 * again. Buttons and menus emit signals for printing, practice and closing, and closeEvent picks
 * which signal follows from how the window was closed.
 */
#include "gui/ReadingWindow.h"

#include "core/Platform.h"
#include "core/PracticeSettings.h"
#include "core/SitePages.h"
#include "gui/AsanaBrowser.h"
#include "gui/BirthTimeDialog.h"
#include "gui/Menus.h"
#include "gui/PracticeSheetActions.h"
#include "gui/Promotions.h"
#include "gui/style/Controls.h"
#include "gui/style/LinkLabel.h"
#include "gui/style/Look.h"
#include "gui/style/Pictures.h"
#include "gui/style/Windows.h"
#include "gui/style/WrappingButton.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

#include <iterator>
#include <utility>

namespace {

// The client area without the menu bar; the constructor adds the bar's height when it fixes the
// window size.
const QSize ClientSize {770, 545};
const QSize PageSize {769, 433};
// Pages of the nested Health tabs are 24 pixels shorter than PageSize, while the nested tab widget
// itself takes the full PageSize.
const QSize InnerPageSize {769, 409};
// The text colour of Look::Paragraph fields.
const QColor Beige {244, 234, 210};

const QString BannerText = QStringLiteral(
    "Share your reading and ask about yoga and the stars on the free Lorewell discussion board at lorewell.com");

// How a label or box of the reading looks.
enum class Look {
    Value, // yellow, bold
    SignName, // cyan, larger, bold
    Item, // yellow, regular, centred, wrapped
    Paragraph, // beige, regular, centred, wrapped
    TextBox // read-only, yellow on brown, vertical scroll bar
};

// A heading with the field beside or below it; either may be absent. The heading names its field for screen readers.
struct Row
{
    // Null when the row has no heading of its own, as for the famous people line and the
    // constitution description.
    const char* heading;
    QPoint headingAt;
    const char* field;
    QRect fieldAt;
    Look look;
    // Empty when the field shows the sign's name; fill writes signName there instead of a reading
    // text.
    std::optional<ReadingText> value;
    const char* headingLink = nullptr; // the heading is also a link of this name
};

// The sign name row must stay first: buildCharacteristicsTab takes the first field added from this
// table as m_signName. The famous people row has no heading here because its two-line heading is
// built separately.
const Row CharacteristicsRows[] = {
    // Wide enough for the longest name; the notice's buttons stand beside it.
    {"Your Sun Sign", {24, 24}, "lblSunSign", {208, 22, 120, 22}, Look::SignName, std::nullopt},
    {"Element", {24, 53}, "lblSunSignElement", {208, 53, 330, 17}, Look::Value, ReadingText::Element},
    {"Lucky Number", {24, 82}, "lblSunSignNumber", {208, 82, 330, 17}, Look::Value, ReadingText::LuckyNumber},
    {"Lucky Color", {24, 110}, "lblSunSignColor", {208, 110, 330, 17}, Look::Value, ReadingText::LuckyColor, "Label19"},
    {"Lucky Day", {24, 139}, "lblSunSignDay", {208, 139, 330, 17}, Look::Value, ReadingText::LuckyDay},
    {"Compatibility", {24, 168}, "lblSunSignCompatibility", {208, 168, 330, 17}, Look::Value,
        ReadingText::Compatibility},
    {"Birthstone", {24, 197}, "lblSunSignBirthStone", {208, 197, 330, 17}, Look::Value, ReadingText::BirthStone},
    {"Quality", {24, 226}, "lblSunSignQuality", {208, 226, 330, 17}, Look::Value, ReadingText::Quality},
    {nullptr, {}, "lblSunSignFamousPersonBorn", {208, 264, 388, 29}, Look::Value, ReadingText::FamousPeople},
    {"Positive Traits", {24, 304}, "txtSunSignPositiveTraits", {24, 320, 360, 97}, Look::TextBox,
        ReadingText::PositiveTraits},
    {"Negative Traits", {400, 304}, "txtSunSignNegativeTraits", {400, 320, 360, 97}, Look::TextBox,
        ReadingText::NegativeTraits},
};

// Constitution Type shows ReadingText::Element, the same text as the Element row on the
// characteristics tab.
const Row DietRows[] = {
    {"Health Problems", {47, 48}, "txtHealthProblems", {8, 64, 185, 81}, Look::TextBox, ReadingText::HealthProblems},
    {"Required Diet", {248, 48}, "txtRequiredDiet", {197, 64, 185, 81}, Look::TextBox, ReadingText::RequiredDiet},
    {"Diet to Avoid", {442, 48}, "txtDiettoAvoid", {387, 64, 185, 81}, Look::TextBox, ReadingText::DietToAvoid},
    {"Diet Advice", {639, 48}, "txtDietAdvice", {576, 64, 185, 81}, Look::TextBox, ReadingText::DietAdvice},
    {"Constitution Type", {296, 148}, "lblConstitutionType", {416, 148, 120, 17}, Look::Value, ReadingText::Element},
    {nullptr, {}, "lblConstitutionTypeDesc", {16, 164, 734, 41}, Look::Paragraph, ReadingText::Constitution},
};

// The Excess and Low boxes share this layout; the field names and values differ.
struct ConstitutionBox
{
    const char* name;
    const char* caption;
    QRect geometry;
    QPoint captionAt;
    const char* element;
    QPoint elementAt;
    const char* effects;
    ReadingText effectsValue;
    const char* toTake;
    ReadingText toTakeValue;
    const char* toAvoid;
    ReadingText toAvoidValue;
    const char* remedy;
    ReadingText remedyValue;
};

// Two boxes side by side, at x 4 and x 387, each 377 pixels wide and 193 high.
const ConstitutionBox ConstitutionBoxes[] = {
    {"fraExcess", "Excess", {4, 208, 377, 193}, {40, 8}, "lblConstitutionTypeExcess", {88, 8},
        "txtConstitutionTypeExcessDesc", ReadingText::ExcessEffects, "lblExcessItemToBeTaken",
        ReadingText::ExcessItemsToTake, "lblExcessItemToAvoid", ReadingText::ExcessItemsToAvoid, "lblExcessRemedy",
        ReadingText::ExcessRemedy},
    {"fraLow", "Low", {387, 208, 377, 193}, {48, 8}, "lblConstitutionTypeLow", {80, 8}, "txtConstitutionTypeLowDesc",
        ReadingText::LowEffects, "lblLowItemToBeTaken", ReadingText::LowItemsToTake, "lblLowItemToAvoid",
        ReadingText::LowItemsToAvoid, "lblLowRemedy", ReadingText::LowRemedy},
};

// One rating label inside the fraFitnessRatings box, always 190 by 17 pixels.
struct RatingCell
{
    const char* field;
    QPoint at;
    ReadingText value;
};

// Three columns at x 64, 232 and 432 over rows at y 16, 72 and 120; the last row holds only two
// cells.
const RatingCell FitnessRatings[] = {
    {"lblAthletic", {64, 16}, ReadingText::Athletic},
    {"lblMotivated", {232, 16}, ReadingText::Motivated},
    {"lblEndurance", {432, 16}, ReadingText::Endurance},
    {"lblFlexibility", {64, 72}, ReadingText::Flexibility},
    {"lblRoutine", {232, 72}, ReadingText::Routine},
    {"lblTeamWork", {432, 72}, ReadingText::TeamWork},
    {"lblFocus", {64, 120}, ReadingText::Focus},
    {"lblvariety", {232, 120}, ReadingText::Variety},
};

// A tab page holding one brown frame of the given size; the fields inside are placed at fixed points.
QWidget* addPage(QTabWidget* tabs, const char* caption, const char* frameName, const QSize& frameSize)
{
    // The page carries the tab and the brown frame inside it is returned, so callers place their
    // fields in the frame rather than in the page.
    auto* page = new QWidget;
    Style::setBackground(page, Style::brown);
    tabs->addTab(page, QLatin1String(caption));
    auto* frame = new QFrame(page);
    frame->setObjectName(QLatin1String(frameName));
    frame->setGeometry(QRect({0, 0}, frameSize));
    Style::setBackground(frame, Style::brown);
    return frame;
}

// A frame with the etched border of a box drawn around a group of fields.
QWidget* box(QWidget* parent, const char* name, const QRect& geometry)
{
    // A sunken box frame, with a brown background like the page behind it.
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(geometry);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Style::setBackground(frame, Style::brown);
    return frame;
}

// With linkName the heading is a LinkLabel of that name, otherwise an unnamed label; either way
// its size follows its text.
QLabel* heading(QWidget* parent, const QString& caption, const QPoint& at, const char* linkName = nullptr)
{
    const QFont font = Style::verdana(8.25, true, true);
    QLabel* label = linkName ? linkLabel(parent, linkName, caption, {}, Qt::white, font)
                             : Style::label(parent, "", caption, {}, Qt::white, font);
    // Plain text, so a caption is shown exactly as written and never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->move(at);
    label->resize(label->sizeHint());
    return label;
}

QWidget* field(QWidget* parent, const char* name, const QRect& geometry, Look look)
{
    // Only TextBox becomes a text box; every other look becomes a label.
    if (look == Look::TextBox)
        return Style::textBox(parent, name, geometry);
    struct Appearance
    {
        QColor colour;
        QFont font;
        Qt::Alignment alignment;
        bool wrap;
    };
    const Appearance appearance = [look]() -> Appearance {
        switch (look) {
        case Look::SignName:
            return {Style::cyan, Style::verdana(11.25, true), Qt::AlignLeft | Qt::AlignVCenter, false};
        case Look::Item:
            return {Style::yellow, Style::verdana(8.25), Qt::AlignHCenter | Qt::AlignTop, true};
        case Look::Paragraph:
            return {Beige, Style::verdana(8.25), Qt::AlignHCenter | Qt::AlignTop, true};
        // Look::Value lands here, since TextBox has already returned above.
        default:
            return {Style::yellow, Style::verdana(8.25, true), Qt::AlignLeft | Qt::AlignTop, true};
        }
    }();
    QLabel* label = Style::label(parent, name, QString(), geometry, appearance.colour, appearance.font);
    // Readings are shown as written, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(appearance.alignment);
    label->setWordWrap(appearance.wrap);
    return label;
}

// The field and its value are kept together in fields, in creation order, so that fill can later
// write each reading text to its control.
QWidget* addField(QVector<ReadingField>& fields, QWidget* parent, const char* name, const QRect& geometry, Look look,
    std::optional<ReadingText> value)
{
    QWidget* control = field(parent, name, geometry, look);
    fields.append({control, value});
    return control;
}

// Returns the headings that are links.
QVector<LinkLabel*> addRows(QVector<ReadingField>& fields, QWidget* parent, const Row* first, const Row* last)
{
    // Collected so the caller can connect each heading link to its own action.
    QVector<LinkLabel*> links;
    for (const Row* row = first; row != last; ++row) {
        // The caption stays null for a row without a heading, and then nothing gets a buddy.
        QLabel* caption
            = row->heading ? heading(parent, QLatin1String(row->heading), row->headingAt, row->headingLink) : nullptr;
        QWidget* value = addField(fields, parent, row->field, row->fieldAt, row->look, row->value);
        if (caption)
            caption->setBuddy(value);
        // The cast holds because heading builds a LinkLabel whenever it is given a link name.
        if (row->headingLink)
            links.append(static_cast<LinkLabel*>(caption));
    }
    return links;
}

// For example, a heading centred at x 240 and a width of 150 give a field from x 165 to 315, 22
// pixels high, at the given top.
void addFieldUnder(QVector<ReadingField>& fields, QWidget* parent, const QLabel* over, const char* name, int top,
    int width, Look look, std::optional<ReadingText> value)
{
    // Centred under its heading, wide enough for the longest value it shows.
    const int centre = over->geometry().center().x();
    // Callers pass only label looks, never TextBox, so the control is a QLabel.
    static_cast<QLabel*>(addField(fields, parent, name, {centre - width / 2, top, width, 22}, look, value))
        ->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

} // namespace

ReadingWindow::ReadingWindow(Dialogs& dialogs, FileCommit& commit, UrlOpener& urls, PrintDialog& printDialog,
    Clock& clock, SettingsStore& settings, const QString& applicationName)
    : m_dialogs(dialogs)
    , m_commit(commit)
    , m_urls(urls)
    , m_printDialog(printDialog)
    , m_clock(clock)
    , m_settings(settings)
    , m_applicationName(applicationName)
{
    setObjectName(QStringLiteral("frmDisplay"));
    setWindowTitle(Style::windowCaption);
    // Closing destroys the window, so each reading opens a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("displayPanel"));
    Style::setBackground(central, Style::brown);
    setCentralWidget(central);

    // Built first so that the tab order starts with the three buttons.
    QWidget* bottomStrip = buildBottomStrip(central);

    m_tabs = new QTabWidget(central);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->setGeometry(0, 36, 769, 457);
    m_tabs->setAccessibleName(QStringLiteral("Reading"));
    // Each build method receives the brown frame inside its page, not the page itself.
    buildCharacteristicsTab(addPage(m_tabs, "Sun Sign Characteristics", "fraCharacteristics", PageSize));

    QWidget* health = addPage(m_tabs, "Health Ailments", "fraHealth", PageSize);
    m_healthTabs = new QTabWidget(health);
    m_healthTabs->setObjectName(QStringLiteral("ssTab"));
    m_healthTabs->setGeometry(QRect({0, 0}, PageSize));
    // Stands under the outer tab's caption.
    m_healthTabs->setAccessibleName(m_tabs->tabText(1));
    buildDietTab(addPage(m_healthTabs, "Sun Sign and Diet", "fraDiet", InnerPageSize));
    buildFitnessTab(addPage(m_healthTabs, "Sun Sign and Fitness", "fraFitness", InnerPageSize));

    // Kept as a member because buildYogaTab places the browser and its button in it.
    m_yogaPage = addPage(m_tabs, "Yoga Asanas", "fraSelectYoga", PageSize);
    buildYogaTab();

    // Must come after m_tabs exists, because buildBanner raises the tab widget over the banner.
    buildBanner(central);
    // The strip is parented to bottomStrip and is destroyed with it, so no pointer to it is kept.
    new PromotionStrip(m_urls, bottomStrip, {8, 8, 503, 38}, Promotion::FullBrand);
    buildMenus();
    // For example, a menu bar 22 pixels high fixes the window at 770 by 567.
    Style::fixWindowSize(this, ClientSize + QSize(0, menuBar()->sizeHint().height()));

    m_tabs->setCurrentIndex(0);
    m_healthTabs->setCurrentIndex(0);
    // Keyboard focus starts on Back To Main Page.
    m_backButton->setFocus();
}

void ReadingWindow::buildBanner(QWidget* central)
{
    auto* top = new QWidget(central);
    top->setObjectName(QStringLiteral("topStrip"));
    top->setGeometry(0, 0, 769, 41);
    Style::setBackground(top, Qt::white);
    // The banner fills the top 36 pixels of a 41-pixel strip.
    siteBanner(m_urls, top, BannerText, {0, 0, 769, 36});
    // The tab strip overlaps the banner's lower edge, as it always has.
    m_tabs->raise();
}

void ReadingWindow::buildCharacteristicsTab(QWidget* frame)
{
    // Kept because the sun notice and its buttons are created in this frame later, by
    // showSunNotice.
    m_characteristics = frame;
    // The index of the first field this tab adds, which is the sign name row.
    const qsizetype signField = m_fields.size();
    // The Lucky Color heading: looks like the other headings, but Tab still reaches it.
    for (LinkLabel* link : addRows(m_fields, frame, std::begin(CharacteristicsRows), std::end(CharacteristicsRows))) {
        link->setHandPointer(false);
        connect(link, &LinkLabel::clicked, this, [this] { openSitePage(m_urls, SitePage::CoBrand); });
    }

    // The sign name row uses Look::SignName, so its control is a QLabel.
    m_signName = static_cast<QLabel*>(m_fields[signField].control);
    // Built apart from the table so it can wrap over two lines; setGeometry then replaces the size
    // heading gave it.
    QLabel* famous = heading(frame, QStringLiteral("Famous Personalities born under this sign"), {24, 264});
    famous->setWordWrap(true);
    famous->setGeometry(24, 264, 176, 30);
    // Searches every field recorded so far for the famous people line, which is the one field
    // showing ReadingText::FamousPeople.
    for (const ReadingField& field : std::as_const(m_fields)) {
        if (field.value == ReadingText::FamousPeople)
            famous->setBuddy(field.control);
    }

    // A sunken 202-pixel square at the right of the tab; fill sets its picture.
    m_signPicture = new QLabel(frame);
    m_signPicture->setObjectName(QStringLiteral("picSunSign"));
    m_signPicture->setGeometry(552, 24, 202, 202);
    m_signPicture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_signPicture->setAlignment(Qt::AlignCenter);
}

void ReadingWindow::buildDietTab(QWidget* page)
{
    QLabel* yourSign = heading(page, QStringLiteral("Your Sun Sign"), {168, 8});
    // The sign name again, with no ReadingText, so fill writes the sign's name here too.
    addFieldUnder(m_fields, page, yourSign, "lblSunSignYourSunSign", 24, 150, Look::SignName, std::nullopt);
    QLabel* bodyPart = heading(page, QStringLiteral("Body Part Ruled By Sun Sign"), {440, 8});
    addFieldUnder(m_fields, page, bodyPart, "lblBodyPartBySunSign", 24, 200, Look::Value, ReadingText::BodyParts);
    addRows(m_fields, page, std::begin(DietRows), std::end(DietRows));

    // Each box gets the same layout and differs only in its field names and the texts shown.
    for (const ConstitutionBox& layout : ConstitutionBoxes) {
        QWidget* frame = box(page, layout.name, layout.geometry);
        QLabel* caption
            = Style::label(frame, "", QLatin1String(layout.caption), {}, Style::yellow, Style::verdana(8.25, true));
        caption->move(layout.captionAt);
        caption->resize(caption->sizeHint());
        // The element label beside the box caption shows ReadingText::Element.
        addField(m_fields, frame, layout.element, {layout.elementAt, QSize(80, 17)}, Look::Value, ReadingText::Element);
        // The box caption names the effects text box for screen readers.
        caption->setBuddy(
            addField(m_fields, frame, layout.effects, {8, 24, 137, 161}, Look::TextBox, layout.effectsValue));
        // A local table, because the field names and values come from the box being built.
        const Row items[] = {
            {"Items to be taken", {208, 8}, layout.toTake, {152, 24, 217, 41}, Look::Item, layout.toTakeValue},
            {"Items to Avoid", {216, 64}, layout.toAvoid, {152, 80, 217, 41}, Look::Item, layout.toAvoidValue},
            {"Remedy", {240, 120}, layout.remedy, {152, 136, 217, 45}, Look::Item, layout.remedyValue},
        };
        addRows(m_fields, frame, std::begin(items), std::end(items));
    }
}

void ReadingWindow::buildFitnessTab(QWidget* page)
{
    const struct
    {
        const char* caption;
        QRect geometry;
    } captionBoxes[] = {{"Fitness Characteristics", {8, 92, 121, 57}}, {"Fitness Advice", {8, 280, 121, 57}}};
    for (const auto& captionBox : captionBoxes) {
        QWidget* frame = box(page, "", captionBox.geometry);
        QLabel* caption = heading(frame, QLatin1String(captionBox.caption), {});
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignCenter);
        // The caption fills its box, inset by 4 pixels on each side.
        caption->setGeometry(frame->rect().adjusted(4, 4, -4, -4));
    }

    // The eight rating labels are placed inside this box, at the points listed in FitnessRatings.
    QWidget* ratings = box(page, "fraFitnessRatings", {128, 40, 633, 161});
    for (const RatingCell& cell : FitnessRatings)
        addField(m_fields, ratings, cell.field, {cell.at, QSize(190, 17)}, Look::Value, cell.value);
    QWidget* advice
        = addField(m_fields, page, "txtSunSignDesc", {128, 248, 633, 129}, Look::TextBox, ReadingText::FitnessAdvice);
    // Each in a box of its own, so it takes the caption beside it as its name.
    ratings->setAccessibleName(QLatin1String(captionBoxes[0].caption));
    advice->setAccessibleName(QLatin1String(captionBoxes[1].caption));
}

void ReadingWindow::buildYogaTab()
{
    // The asana browser fills the yoga page; fill later gives it the sign and its asanas.
    m_asanaBrowser = new AsanaBrowser(m_yogaPage);
    // In the free band under the sign's list; an asana's page, raised over the tab, covers it.
    QPushButton* practise
        = Style::button(m_yogaPage, "cmdPractice", QStringLiteral("Practise These Asanas"), QRect(216, 389, 329, 31));
    connect(practise, &QPushButton::clicked, this, &ReadingWindow::cmdPractice_Click);
}

QWidget* ReadingWindow::buildBottomStrip(QWidget* central)
{
    auto* bottom = new QWidget(central);
    bottom->setObjectName(QStringLiteral("bottomStrip"));
    bottom->setGeometry(0, 495, 769, 49);
    Style::setBackground(bottom, Qt::white);

    // Each entry holds a reference to a member pointer, so the loop below sets m_backButton,
    // m_exitButton and m_printButton directly.
    const struct
    {
        QPushButton*& button;
        const char* name;
        const char* caption;
        QRect geometry;
        void (ReadingWindow::*handler)();
    } buttons[] = {
        {m_backButton, "cmdBack", "&Back To Main Page", {592, 12, 100, 31}, &ReadingWindow::cmdBack_Click},
        {m_exitButton, "cmdExit", "&Exit", {696, 12, 68, 31}, &ReadingWindow::cmdExit_Click},
        {m_printButton, "cmdPrint", "&Print", {520, 12, 68, 31}, &ReadingWindow::cmdPrint_Click},
    };
    for (const auto& b : buttons) {
        // A wrapping button, so a long caption such as Back To Main Page can break across lines.
        b.button = new WrappingButton(QLatin1String(b.caption), bottom);
        Style::styleButton(b.button, b.name, b.geometry);
        connect(b.button, &QPushButton::clicked, this, b.handler);
    }
    return bottom;
}

void ReadingWindow::buildMenus()
{
    // The File menu runs the same handlers as the three bottom buttons.
    addMenu(menuBar(), this, "mnuFile", "&File",
        {
            {"mnuPrint", "&Print", [this] { cmdPrint_Click(); }},
            {"mnuFileBack", "&Back To Main Page", [this] { cmdBack_Click(); }},
            {"mnuExit", "E&xit", [this] { cmdExit_Click(); }},
        });
    addSiteMenus(menuBar(), this, m_urls, "&Check for Software Update");
    buildPracticeMenu();
}

void ReadingWindow::buildPracticeMenu()
{
    // Alt+P stays the Print button's: a menu on the same key would leave the button only focused, never pressed.
    QMenu* practice = addMenu(menuBar(), this, "mnuPractice", "Pr&actice",
        {
            {"mnuGuidedPractice", "Start Guided &Practice...", [this] { cmdPractice_Click(); }},
        });
    // The submenu's only item is Start Guided Practice, so the first action is the one that gets
    // Ctrl+G.
    practice->actions().constFirst()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    // A nested submenu; both sheet commands use the plan rebuilt from the saved settings.
    addMenu(practice, this, "mnuPracticeSheet", "Practice &Sheet...",
        {
            {"mnuPrintSheet", "Print Sheet...", [this] { mnuPrintSheet_Click(); }},
            {"mnuSaveSheetPdf", "Save Sheet as PDF...", [this] { mnuSaveSheetPdf_Click(); }},
        });
}

void ReadingWindow::showReading(const Reading& reading, const SunOnBirthday& sun)
{
    // Set before fill, because fill ends in showSunNotice, which reads m_sun.
    m_sun = sun;
    fill(reading);
    Style::centreOnScreen(this);
    show();
    activateWindow();
}

void ReadingWindow::fill(const Reading& reading)
{
    // Stored first: showSunNotice, rememberedPlan and readAs all read m_reading rather than the
    // argument.
    m_reading = reading;
    for (const ReadingField& field : std::as_const(m_fields)) {
        // A field without a ReadingText shows the sign's name; this applies to both lblSunSign and
        // lblSunSignYourSunSign.
        const QString value = field.value ? readingTextField(*field.value).of(reading) : signName(reading.sign);
        // Text boxes are told apart with qobject_cast; every other field was built as a QLabel.
        if (auto* box = qobject_cast<QPlainTextEdit*>(field.control))
            Style::showText(box, value);
        else
            static_cast<QLabel*>(field.control)->setText(value);
    }
    // A picture that is not there leaves the box empty rather than showing the last one.
    m_signPicture->setPixmap(Style::picture(reading.picture, m_signPicture->devicePixelRatio()));
    // The picture is named after the sign, so a screen reader has something to read for it.
    m_signPicture->setAccessibleName(signName(reading.sign));
    m_asanaBrowser->showSign(reading.sign, reading.asanas);
    showSunNotice();
}

void ReadingWindow::showSunNotice()
{
    // An empty notice means there is nothing to say about where the Sun was.
    const QString notice = sunNotice(m_sun, m_reading);
    // Nothing to show and nothing built yet: the notice line and its buttons are created only when
    // a notice first has text.
    if (notice.isEmpty() && !m_sunNotice)
        return;
    // Built once and then reused by every later fill of this window.
    if (!m_sunNotice) {
        // A line of its own between the tab strip and the first row, so nothing there moves or is hidden.
        m_sunNotice = Style::label(
            m_characteristics, "lblSunNotice", QString(), {24, 3, 736, 16}, Style::lightYellow, Style::verdana(8.25));
        m_sunNotice->setTextFormat(Qt::PlainText);
        m_sunNotice->setAccessibleName(QStringLiteral("Where the Sun was"));
        // Tab stops on it, showing a caret, so a screen reader reads it before the buttons that act on it.
        m_sunNotice->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        m_sunNotice->setFocusPolicy(Qt::StrongFocus);
        const struct
        {
            QPushButton*& button;
            const char* name;
            void (ReadingWindow::*handler)();
        } buttons[] = {
            {m_readAsSun, "cmdReadAsSun", &ReadingWindow::cmdReadAsSun_Click},
            {m_readAsTable, "cmdReadAsTable", &ReadingWindow::cmdReadAsTable_Click},
            {m_birthTime, "cmdBirthTime", &ReadingWindow::cmdBirthTime_Click},
        };
        // Right after the tab strip, ahead of the rows built before them.
        QWidget* previous = m_tabs->tabBar();
        // Moves the notice and its three buttons in the Tab order to right after the tab strip.
        setTabOrder(previous, m_sunNotice);
        previous = m_sunNotice;
        for (const auto& b : buttons) {
            b.button = Style::linkButton(m_characteristics, b.name, Qt::white);
            connect(b.button, &QPushButton::clicked, this, b.handler);
            setTabOrder(previous, b.button);
            previous = b.button;
        }
        // Only Birth Time has fixed text; the two Read as captions are set on every call below.
        m_birthTime->setText(QStringLiteral("Birth Time..."));
    }
    // A zone with a long name is named short, so the line still fits.
    const bool fits = m_sunNotice->fontMetrics().horizontalAdvance(notice) <= m_sunNotice->width();
    m_sunNotice->setText(fits ? notice : sunNotice(m_sun, m_reading, QTimeZone::ShortName));
    // The description always carries the full notice, even when the short zone name is shown.
    m_sunNotice->setAccessibleDescription(notice);
    m_sunNotice->setVisible(!notice.isEmpty());

    // Read as Sun shows only when the table and the Sun disagree and the window is not already
    // reading as the Sun sign. Read as Table shows whenever it is. Birth Time shows only on a
    // cusp.
    const bool readAsSun = m_reading.readAsSunSign();
    const bool offer = m_sun.verdict != SunOnBirthday::Case::TableAgrees;
    m_readAsSun->setText(QStringLiteral("Read as ") + signName(m_sun.otherSign));
    m_readAsTable->setText(QStringLiteral("Read as ") + signName(m_reading.tableSign));
    m_readAsSun->setVisible(offer && !readAsSun);
    m_readAsTable->setVisible(readAsSun);
    m_birthTime->setVisible(m_sun.verdict == SunOnBirthday::Case::Cusp);
    // Beside the sign's name, in a row.
    int left = m_signName->geometry().right() + 9;
    for (QPushButton* button : {m_readAsSun, m_readAsTable, m_birthTime}) {
        if (button->isHidden())
            continue;
        button->setGeometry(left, 22, button->sizeHint().width(), 22);
        left += button->width() + 4;
    }
}

void ReadingWindow::cmdPrint_Click()
{
    // The window prints nothing itself; it only emits reportRequested.
    emit reportRequested();
}

QVector<PracticeStep> ReadingWindow::rememberedPlan() const
{
    // The settings are loaded again on every call, so a sheet follows any settings saved since the
    // window opened.
    return practicePlan(
        m_reading.sign, m_reading.asanas, loadPracticeSettings(m_settings, m_applicationName));
}

void ReadingWindow::mnuPrintSheet_Click()
{
    printPracticeSheet(m_printDialog, m_clock, m_reading, rememberedPlan());
}

void ReadingWindow::mnuSaveSheetPdf_Click()
{
    savePracticeSheetPdf(m_dialogs, m_commit, m_clock, m_reading, rememberedPlan());
}

void ReadingWindow::cmdBack_Click()
{
    // Read by closeEvent to send mainWindowRequested instead of closingRequested.
    m_backToMainWindow = true;
    // The window is destroyed later, once control is back in the event loop.
    close();
}

void ReadingWindow::cmdExit_Click()
{
    // The flag stays unset, so closeEvent emits closingRequested.
    close();
}

void ReadingWindow::cmdPractice_Click()
{
    emit practiceRequested();
}

void ReadingWindow::cmdReadAsSun_Click()
{
    readAs(m_sun.otherSign);
}

void ReadingWindow::cmdReadAsTable_Click()
{
    readAs(m_reading.tableSign);
}

void ReadingWindow::cmdBirthTime_Click()
{
    // A sign chosen in the dialog is passed to readAs, which remakes the reading and refills the
    // window.
    BirthTimeDialog* dialog = BirthTimeDialog::showModal(m_reading, zoneOf(m_clock.timeZoneId()), this);
    connect(dialog, &BirthTimeDialog::signChosen, this, &ReadingWindow::readAs);
}

void ReadingWindow::readAs(Sign sign)
{
    // When no reading can be made for the sign, the window keeps showing the current one.
    if (const std::optional<Reading> reading = makeReading(m_reading.input, sign))
        fill(*reading);
}

void ReadingWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys that pressExitKeys does not handle go on to the normal main-window handling.
    if (!Style::pressExitKeys(event, focusWidget(), m_exitButton))
        QMainWindow::keyPressEvent(event);
}

void ReadingWindow::closeEvent(QCloseEvent* event)
{
    // closed is emitted on every close, followed by exactly one of mainWindowRequested or
    // closingRequested.
    emit closed();
    if (m_backToMainWindow)
        emit mainWindowRequested();
    else
        emit closingRequested();
    // Accepted, so the close goes ahead and the delete-on-close attribute destroys the window.
    event->accept();
}
