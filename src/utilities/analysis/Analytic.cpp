/*
 * Counts how often each character occurs in a text and shows the result as a graph and as a ranked
 * table. The text comes from the main editor or from the quick box, depending on the two source
 * buttons. AnalyzeText does the work, and every trigger ends in it: the constructor, the Start
 * button, the source and option buttons, typing in the quick box, and the follow timer. The timer
 * runs every two seconds, but only while "Podchycovat změny" is checked and the window is visible;
 * showEvent and hideEvent keep that true. Search only selects a row that is already in the table.
 */
#include "utilities/analysis/Analytic.h"

#include "core/text/editor_surface.h"
#include "core/utilities/char_frequency.h"
#include "platform/named_control.h"
#include "platform/window_title.h"
#include "shell/main_window/MainForm.h"
#include "shell/shared_procedures.h"
#include "utilities/analysis/frequency_graph_box.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int RefreshMilliseconds = 2000;
constexpr int GraphWidth = 520;
constexpr int GraphHeight = 204;
// The scale that ShowBusyProgress measures against. AnalyzeText reports steps 0, 1, 3, 5 and 6 of
// it.
constexpr int ProgressSteps = 7;
// Six rows of the table, which leaves the window low enough for a small screen.
constexpr int ListHeight = 132;

void Progress(int value) {
    ShowBusyProgress(value, ProgressSteps);
}

// Empty when there is no main window, and AnalyzeText then returns before counting anything.
QString EditorText() {
    return MainForm::instance() ? MainSurface().text() : QString();
}

// A line break typed into the box is the program's CR LF, as in the editor.
QString BoxText(const QPlainTextEdit& box) {
    // For example, "a", newline, "b" becomes "a\r\nb", so the counts include both CR and LF, as
    // they would for the same text in the editor.
    return box.toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

} // namespace

// Analyses the editor's text once here, so the window opens with results already shown.
Analytic::Analytic(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("Analytic"));
    setWindowTitle(QStringLiteral("Analýza textu"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildControls();
    KeepTitleWhole(*this);
    AnalyzeText(EditorText());
}

void Analytic::buildControls() {
    // Created in reading order, which is also the order Tab walks.
    auto* sourceCaption =
        MakeNamed<QLabel>(this, QStringLiteral("Label4"), {.text = QStringLiteral("Zdroj:")});
    // Checked by default, so analyseSource starts from the editor's text.
    m_fromEditor = MakeNamed<QRadioButton>(this, QStringLiteral("Option1"),
                                           {.text = QStringLiteral("hlavní okno")});
    m_fromEditor->setChecked(true);
    m_fromBox = MakeNamed<QRadioButton>(this, QStringLiteral("Option2"),
                                        {.text = QStringLiteral("rychlá analýza")});
    m_start = MakeNamed<QPushButton>(this, QStringLiteral("Command1"),
                                     {.text = QStringLiteral("&Start !")});
    m_close = MakeNamed<QPushButton>(this, QStringLiteral("Command2"),
                                     {.text = QStringLiteral("S&torno")});
    auto* quickCaption = MakeNamed<QLabel>(this, QStringLiteral("Label3"),
                                           {.text = QStringLiteral("Rychlá analýza :")});
    m_quickText = MakeNamed<QPlainTextEdit>(this, QStringLiteral("Text1"));
    m_quickText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_quickText->setTabChangesFocus(true);
    m_quickText->setFixedHeight(56);
    m_wide = MakeNamed<QCheckBox>(
        this, QStringLiteral("Check1"),
        {.text = QStringLiteral("Široké"),
         .toolTip = QStringLiteral("Široké - zahrnuje 256 znaků, ůzké jen zákl. ascii")});
    m_wide->setChecked(true);
    m_ignoreBlank = MakeNamed<QCheckBox>(
        this, QStringLiteral("Check2"),
        {.text = QStringLiteral("Ignorovat mezery: \" \""),
         .toolTip = QStringLiteral("Ingnoruje mezery - nejčstější znak - při analýze")});
    m_lines = MakeNamed<QCheckBox>(this, QStringLiteral("ChkAlternate"),
                                   {.text = QStringLiteral("Graf 2")});
    m_follow =
        MakeNamed<QCheckBox>(this, QStringLiteral("Check3"),
                             {.text = QStringLiteral("Podchycovat změny"),
                              .toolTip = QStringLiteral("Rehresh při změně textu v intervalu 2s")});
    m_searched = MakeNamed<QLineEdit>(this, QStringLiteral("Text2"),
                                      {.toolTip = QStringLiteral("Jeden hledaný znak")});
    // search compares the whole text of the character column, so a longer entry could never match
    // a row.
    m_searched->setMaxLength(1);
    m_searched->setFixedWidth(36);
    m_search = MakeNamed<QPushButton>(this, QStringLiteral("Command3"),
                                      {.text = QStringLiteral("&Hledej")});
    // Stays disabled until something is typed; the textChanged connection below enables it.
    m_search->setEnabled(false);
    // Without autoDefault, a button does not become the default just because it has focus. Enter
    // in the search line is handled by its own returnPressed connection.
    for (QPushButton* button : {m_start, m_close, m_search})
        button->setAutoDefault(false);
    m_list = MakeNamed<QTreeWidget>(this, QStringLiteral("AnaList"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({QStringLiteral("Číslo"), QStringLiteral("Počet"),
                             QStringLiteral("Procenta"), QStringLiteral("Ascii"),
                             QStringLiteral("Znak")});
    // Room for a percentage of 15 significant digits.
    const int columnWidths[] = {50, 70, 170, 50};
    for (int column = 0; column < 4; ++column)
        m_list->setColumnWidth(column, columnWidths[column]);
    m_list->header()->setStretchLastSection(true);
    m_list->setFixedHeight(ListHeight);
    // A click anywhere on the frame clears the position label.
    m_frame = Named(new ClickableFrame(this), QStringLiteral("Picture2"));
    m_frame->setFrameShape(QFrame::Panel);
    m_frame->setFrameShadow(QFrame::Sunken);
    m_graph = Named(new FrequencyGraphBox(m_frame), QStringLiteral("Pic"));
    m_graph->setFixedSize(GraphWidth, GraphHeight);
    m_position = MakeNamed<QLabel>(this, QStringLiteral("Label2"));
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    // Only sets the period; the timer starts in followChanges.
    m_timer->setInterval(RefreshMilliseconds);

    // The buttons share the lines of the source and of the options, so the
    // window stays low enough for a small screen beside the graph it must hold.
    auto* source = new QHBoxLayout;
    source->addWidget(sourceCaption);
    source->addWidget(m_fromEditor);
    source->addWidget(m_fromBox);
    source->addStretch();
    source->addWidget(m_start);
    source->addWidget(m_close);
    auto* quick = new QHBoxLayout;
    quick->addWidget(quickCaption, 0, Qt::AlignTop);
    quick->addWidget(m_quickText, 1);
    auto* options = new QHBoxLayout;
    for (QCheckBox* option : {m_wide, m_ignoreBlank, m_lines, m_follow})
        options->addWidget(option);
    options->addStretch();
    options->addWidget(m_searched);
    options->addWidget(m_search);
    auto* framed = new QVBoxLayout(m_frame);
    framed->setContentsMargins(4, 4, 4, 4);
    framed->addWidget(m_graph);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(source);
    layout->addLayout(quick);
    layout->addLayout(options);
    layout->addWidget(m_list);
    layout->addWidget(m_frame);
    layout->addWidget(m_position);
    // The window takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Changing the source, or any option that affects the graph, reanalyses at once.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             m_fromEditor, m_fromBox, m_wide, m_ignoreBlank, m_lines, m_start})
        connect(button, &QAbstractButton::clicked, this, &Analytic::analyseSource);
    connect(m_quickText, &QPlainTextEdit::textChanged, this, &Analytic::quickTextChanged);
    connect(m_follow, &QCheckBox::clicked, this, &Analytic::followChanges);
    // Each timeout rereads the editor's text, whichever source button is checked.
    connect(m_timer, &QTimer::timeout, this, [this] { AnalyzeText(EditorText()); });
    connect(m_searched, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_search->setEnabled(!text.isEmpty()); });
    // Guards an empty entry, for which the button is disabled.
    connect(m_searched, &QLineEdit::returnPressed, this, [this] {
        if (m_search->isEnabled())
            search();
    });
    connect(m_search, &QPushButton::clicked, this, &Analytic::search);
    connect(m_graph, &FrequencyGraphBox::mouseMovedTo, this, &Analytic::showPosition);
    connect(m_frame, &ClickableFrame::clicked, m_position, &QLabel::clear);
    // Close hides the dialog rather than destroying it, so its options and table survive until it
    // is shown again.
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);
}

void Analytic::AnalyzeText(const QString& text) {
    // The graph is cleared before the empty-text check, so an empty text leaves a blank graph
    // beside the old table.
    m_graph->clear();
    // The busy indicator lasts until this function returns, including the early return.
    BusyScope busy(MainForm::instance(), QStringLiteral("Analyzuji text ..."));
    Progress(0);
    // An empty text leaves the table as it was.
    if (text.isEmpty())
        return;
    Progress(1);
    const CodeTally tally = CountCodes(text);
    Progress(3);
    // Which of the three checkboxes are ticked decides how the counts are drawn.
    m_graph->draw(DrawFrequencies(tally.counts, {.wide = m_wide->isChecked(),
                                                 .ignoreBlank = m_ignoreBlank->isChecked(),
                                                 .lines = m_lines->isChecked()}));
    Progress(5);
    const std::vector<FrequencyRow> rows = RankedFrequencies(tally);
    Progress(6);
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (const FrequencyRow& row : rows)
        items << new QTreeWidgetItem({row.rank, row.count, row.percent, row.code, row.character});
    // Painting stays off while the old rows are swapped for the new ones, so the table is redrawn
    // once.
    m_list->setUpdatesEnabled(false);
    m_list->clear();
    m_list->addTopLevelItems(items);
    m_list->setUpdatesEnabled(true);
}

void Analytic::analyseSource() {
    AnalyzeText(m_fromEditor->isChecked() ? EditorText() : BoxText(*m_quickText));
}

// When the box is not yet the source, click() checks its button and emits clicked. analyseSource
// then analyses the box text, because the editor's button is no longer checked.
void Analytic::quickTextChanged() {
    if (m_fromBox->isChecked()) {
        AnalyzeText(BoxText(*m_quickText));
        return;
    }
    m_fromBox->click();
}

// Also called from showEvent, so a checked box restarts the timer whenever the window reappears.
void Analytic::followChanges() {
    // The timer runs only while the window is shown.
    if (m_follow->isChecked() && isVisible())
        m_timer->start();
    else
        m_timer->stop();
}

void Analytic::showPosition(int x) {
    // With no text for this x, the label and tooltip keep their last value.
    if (const std::optional<QString> text = GraphPositionText(x, m_wide->isChecked())) {
        m_position->setText(*text);
        m_graph->setToolTip(*text);
    }
}

// Walks the rows in table order and selects the first row whose character column equals the entry.
// With no match, nothing changes.
void Analytic::search() {
    const QString wanted = m_searched->text();
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = m_list->topLevelItem(row);
        if (item->text(4) == wanted) {
            m_list->setCurrentItem(item);
            m_list->scrollToItem(item);
            return;
        }
    }
}

void Analytic::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    followChanges();
}

// Stops the timer before the base handling, so a hidden window never reanalyses.
void Analytic::hideEvent(QHideEvent* event) {
    m_timer->stop();
    QDialog::hideEvent(event);
}

// Escape takes the same path as the close button and only hides the window.
void Analytic::reject() {
    m_close->click();
}
