#include "shell/main_window/MainForm.h"

#include "platform/eliding_label.h"
#include "platform/surface/RichEditSurface.h"
#include "platform/surface/SurfaceTextEdit.h"
#include "platform/twips.h"
#include "platform/whole_panels_row.h"
#include "shell/ProgramState.h"
#include "shell/command_registry.h"
#include "shell/files/TimedAutosave.h"
#include "shell/files/document_files.h"
#include "shell/main_window/DocumentTabs.h"
#include "shell/main_window/MainMenu.h"
#include "shell/main_window/MainTimer.h"
#include "shell/main_window/Toolbar.h"
#include "shell/main_window/editor_look.h"
#include "shell/shell_commands.h"
#include "shell/start/shutdown.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>

namespace {
MainForm* theMainForm = nullptr;
constexpr int InitialWidthTwips = 9600;
constexpr int InitialHeightTwips = 7200;
constexpr int ProgressWidth = 120;
} // namespace

MainForm::MainForm() : MainForm(ProgramCommands()) {}

MainForm::MainForm(const CommandRegistry& commands) : m_surface(new RichEditSurface(this)) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Tarvel Qor ()"));
    buildCentralArea();
    buildStatusBar();
    m_documents = new DocumentTabs(*this, *m_surface, *m_fileTab);
    buildMenusAndTimers(commands);
    resize(TwipsToPixels(InitialWidthTwips), TwipsToPixels(InitialHeightTwips));
    theMainForm = this;
}

MainForm::~MainForm() {
    if (theMainForm == this)
        theMainForm = nullptr;
}

MainForm* MainForm::instance() {
    return theMainForm;
}

SurfaceTextEdit* MainForm::Text1() const {
    return m_surface->widget();
}

QLabel* MainForm::panel(int number) const {
    return number >= 1 && number <= PanelCount ? m_panels[number - 1] : nullptr;
}

void MainForm::buildMenusAndTimers(const CommandRegistry& commands) {
    m_menu = new MainMenu(*this, *Text1(), *statusBar(), *m_fileTab, commands);
    m_toolbar = new Toolbar(*this, *m_menu);
    wireMenuHelpers();
    m_timer = new MainTimer(*this);
    m_autosave = new TimedAutosave(*this);
}

// The procedures that keep check marks and the recent list up to date learn
// where those live.
void MainForm::wireMenuHelpers() {
    FontMenuItems items;
    for (std::size_t i = 0; i < EditorFontSizeEntries.size(); ++i)
        items.sizes[i] = m_menu->action(EditorFontSizeEntries[i]);
    items.bold = m_menu->action(MenuId::mnuEditBold);
    items.italic = m_menu->action(MenuId::mnuitalic);
    SetFontMenuItems(items);
    m_toolbar->connectOpenRecent(OpenRecentFile);
    SetRecentMenuFiller([toolbar = m_toolbar](const std::array<QString, 10>& files) {
        toolbar->FillRecentMenu(files);
    });
}

void MainForm::closeEvent(QCloseEvent* event) {
    if (ConfirmShutdown(*this))
        event->accept();
    else
        event->ignore();
}

// The editor and the tab strip are placed by LayoutMainForm: the tab strip
// lies behind the editor with its tabs in the strip the editor leaves free.
void MainForm::buildCentralArea() {
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("CentralArea"));
    m_fileTab = new QTabBar(area);
    m_fileTab->setObjectName(QStringLiteral("FileTab"));
    m_fileTab->setShape(QTabBar::RoundedEast);
    m_fileTab->setDrawBase(false);
    m_surface->widget()->setParent(area);
    setCentralWidget(area);
}

void MainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayoutMainForm(*this);
}

void MainForm::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("Bar1"));
    // The counts show whole or not at all: a cut number reads as another.
    m_counts = new WholePanelsRow(bar);
    m_counts->setObjectName(QStringLiteral("StatusCounts"));
    for (int i = 0; i < PanelCount - 1; ++i) {
        m_panels[i] = new QLabel;
        m_panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        m_counts->addPanel(m_panels[i]);
    }
    bar->addWidget(m_counts);
    // Panel 4 previews texts of any length and shows where they go on, after
    // a picture of what its text is (selection, clipboard).
    m_panel4Picture = new QLabel(bar);
    m_panel4Picture->setObjectName(QStringLiteral("Panel4Picture"));
    bar->addWidget(m_panel4Picture);
    m_panels[PanelCount - 1] = new ElidingLabel(bar);
    m_panels[PanelCount - 1]->setObjectName(QStringLiteral("Panel4"));
    bar->addWidget(m_panels[PanelCount - 1], 1);
    m_status = new QProgressBar(bar);
    m_status->setObjectName(QStringLiteral("Status"));
    m_status->setVisible(false);
    // Narrow, so that the busy message in panel 4 stays readable beside it.
    m_status->setMaximumWidth(ProgressWidth);
    bar->addPermanentWidget(m_status);
    buildEncodingPanel(*bar);
}

void MainForm::buildEncodingPanel(QStatusBar& bar) {
    m_encoding = new QToolButton(&bar);
    m_encoding->setObjectName(QStringLiteral("EncodingPanel"));
    m_encoding->setPopupMode(QToolButton::InstantPopup);
    m_encoding->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Drawn as the panels beside it are, so that the selection's preview
    // keeps its room; the hand and the tooltip tell that it can be clicked.
    m_encoding->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; } "
                                             "QToolButton::menu-indicator { image: none; }"));
    m_encoding->setCursor(Qt::PointingHandCursor);
    // The window's edges resize it; the grip's room goes to the encoding.
    bar.setSizeGripEnabled(false);
    m_encoding->setToolTip(QStringLiteral("Kódování dokumentu"));
    // Its name shows whole however narrow the window: a tool button never
    // takes less room than its text.
    auto* menu = new QMenu(m_encoding);
    menu->setObjectName(QStringLiteral("EncodingMenu"));
    menu->addSection(QStringLiteral("Znovu otevřít v kódování"));
    QList<QAction*> reopening;
    for (const DocumentEncoding encoding : ReopeningEncodings) {
        QAction* action = menu->addAction(EncodingName(encoding));
        action->setObjectName(QStringLiteral("ReopenIn") + EncodingName(encoding));
        connect(action, &QAction::triggered, this, [encoding] { ReopenDocumentIn(encoding); });
        reopening.append(action);
    }
    menu->addSection(QStringLiteral("Uložit v kódování"));
    auto* saving = new QActionGroup(menu);
    for (const DocumentEncoding encoding : SavingEncodings) {
        QAction* action = menu->addAction(EncodingName(encoding));
        action->setObjectName(QStringLiteral("SaveIn") + EncodingName(encoding));
        action->setCheckable(true);
        action->setData(static_cast<int>(encoding));
        saving->addAction(action);
        connect(action, &QAction::triggered, this, [encoding] { SetSaveEncoding(encoding); });
    }
    // An untitled document has no file to reopen; the check marks the
    // encoding the next save writes.
    connect(menu, &QMenu::aboutToShow, this, [reopening, saving] {
        for (QAction* action : reopening)
            action->setEnabled(!Program().CurrentFilePath.isEmpty());
        for (QAction* action : saving->actions())
            action->setChecked(action->data().toInt() ==
                               static_cast<int>(Program().CurrentEncoding));
    });
    // A section's title is not counted in the menu's width.
    menu->setMinimumWidth(menu->fontMetrics().horizontalAdvance(menu->actions().front()->text()) +
                          menu->fontMetrics().averageCharWidth() * 4);
    m_encoding->setMenu(menu);
    bar.addPermanentWidget(m_encoding);
}

void MainForm::showEncoding(DocumentEncoding encoding) {
    m_encoding->setText(EncodingName(encoding));
}
