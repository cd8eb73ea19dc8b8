/*
 * Builds the internal browser window: a toolbar of seven buttons, an editable address box with a
 * history and a busy picture, the web view, and a status bar of six panels. The web view's signals
 * drive it. A started load sets the "Busy" panel and starts the dot animation, progress and status
 * texts fill their panels, and a finished load returns to idle and, when it succeeded, rebuilds
 * the history around the location reached. Typed and chosen addresses pass through navigateToTyped
 * and navigate, which refuse invalid addresses and special files before the view loads them.
 * m_suppressNavigate is raised while the code itself changes the box's selection. In start mode
 * "B" a close asks to end the whole program.
 */
#include "shell/browser/frmBrowser.h"

#include "core/files/file_io.h"
#include "core/shell/browser_rules.h"
#include "core/shell/window_snapping.h"
#include "core/text/program_error.h"
#include "platform/browser/local_pages.h"
#include "platform/browser/web_view.h"
#include "platform/eliding_label.h"
#include "platform/message_box.h"
#include "platform/named_control.h"
#include "platform/plain_text.h"
#include "platform/platform.h"
#include "platform/twips.h"
#include "platform/whole_panels_row.h"
#include "platform/window_ownership.h"
#include "platform/window_registry.h"
#include "shell/ProgramState.h"
#include "shell/browser/browser_procedures.h"
#include "shell/files/file_dialogs.h"
#include "shell/shared_procedures.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// These keys are shared by the button table, separatorBefore and button(), so the strings must
// match the table's rows exactly.
const QString CloseKey = u"Close"_s;
const QString DockKey = u"Dock"_s;

// One toolbar button: its key, which also becomes the action's object name, its Czech tooltip and
// text, and its style picture. SP_CustomBase marks the one painted here.
struct ButtonRow {
    const char16_t* key;
    const char16_t* toolTip;
    QStyle::StandardPixmap picture;
};

// The buttons in order; a separator stands before Open, Dock and Close.
constexpr std::array<ButtonRow, 7> Buttons = {{
    {u"Back", u"Zpět", QStyle::SP_ArrowBack},
    {u"Forward", u"Vpřed", QStyle::SP_ArrowForward},
    {u"Stop", u"Stop!", QStyle::SP_BrowserStop},
    {u"Refresh", u"Obnovení", QStyle::SP_BrowserReload},
    {u"Open", u"Otevřít soubor", QStyle::SP_DialogOpenButton},
    // Painted by the window itself: the style has no picture of docking.
    {u"Dock", u"Dokovat u hlavního okna", QStyle::SP_CustomBase},
    {u"Close", u"Zavřít okno", QStyle::SP_DialogCloseButton},
}};

bool separatorBefore(const QString& key) {
    return key == u"Open"_s || key == DockKey || key == CloseKey;
}

// The panel of the browser's own status text, counted from 0.
constexpr int StatusTextPanel = 2;

// The first texts of the panels, before the browser reports anything.
constexpr std::array<const char16_t*, frmBrowser::PanelCount> PanelTexts = {
    u"Stav :", u"Činost browseru", u"Status...", u"Průběh...", u"", u""};

// The address history a new window offers: the local web server and the
// local web folder.
const QStringList FirstAddresses = {u"http://localhost/"_s, u"file:///var/www/html/"_s};

// The side is given in twips and turned into whole pixels by integer division.
constexpr int PictureSide = 495 / TwipsPerPixel;
// At this interval the ring advances ten frames a second.
constexpr int AnimationStepMs = 100;

// Frame n of the busy animation: a ring of eight dots with dot n dark.
QPixmap busyFramePicture(int frame, const QPalette& palette) {
    QPixmap picture(PictureSide, PictureSide);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(PictureSide / 2.0, PictureSide / 2.0);
    // Dots sit 34% of the side from the centre with a radius of 9% of it, so 0.34 + 0.09 stays
    // below the half side and every dot fits inside the picture.
    const double radius = PictureSide * 0.34;
    for (int dot = 1; dot <= BusyFrameCount; ++dot) {
        // Dots are counted from 1 so that a dot matches its frame number. The angle starts at
        // minus a quarter turn, so dot 1 is at the top and later dots follow clockwise, since y
        // grows downward.
        const double angle = (dot - 1) * 2.0 * M_PI / BusyFrameCount - M_PI / 2.0;
        const QPointF place = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        painter.setPen(Qt::NoPen);
        painter.setBrush(dot == frame ? palette.color(QPalette::Highlight)
                                      : palette.color(QPalette::Mid));
        painter.drawEllipse(place, PictureSide * 0.09, PictureSide * 0.09);
    }
    return picture;
}

// A large window with a small one docked at its lower right corner.
QIcon dockPicture(const QPalette& palette) {
    QIcon icon;
    // Both sizes go into one icon, and each is drawn on a 16-unit grid scaled to its side.
    for (const int side : {16, 32}) {
        QPixmap picture(side, side);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        const double unit = side / 16.0;
        painter.scale(unit, unit);
        painter.setPen(QPen(palette.color(QPalette::ButtonText), 1.0));
        painter.setBrush(palette.color(QPalette::Base));
        // Half-unit offsets put the one-unit pen on whole pixels at both sizes, so the edges stay
        // sharp.
        painter.drawRect(QRectF(1.5, 1.5, 9, 9));
        painter.setBrush(palette.color(QPalette::Highlight));
        // Drawn after the large window, so the small one covers its lower right corner.
        painter.drawRect(QRectF(8.5, 8.5, 6, 6));
        icon.addPixmap(picture);
    }
    return icon;
}

} // namespace

// The window starts tagged for snapping, and the Dock button switches the tag to DockTag and back.
frmBrowser::frmBrowser(QWidget* parent) : QMainWindow(parent, ModelessWindowFlags(parent)) {
    setObjectName(u"frmBrowser"_s);
    setWindowTitle(BrowserFirstCaption);
    SetWindowTag(this, SnapTag);
    buildToolBar();
    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(buildAddressRow(area));
    // The view comes from the platform's factory. Its widget gets stretch 1, so it takes all the
    // height the address row leaves.
    m_browser = Platform().webViews->create(area);
    m_browser->widget()->setObjectName(u"brwWebBrowser"_s);
    layout->addWidget(m_browser->widget(), 1);
    setCentralWidget(area);
    buildStatusBar();

    // Only onLoadStarted starts this timer, and only showIdle stops it.
    m_animation = new QTimer(this);
    m_animation->setInterval(AnimationStepMs);
    connect(m_animation, &QTimer::timeout, this, &frmBrowser::paintNextFrame);
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &frmBrowser::showClock);
    // The clock fills the date and time panels every second, and the direct call fills them before
    // the first tick.
    clock->start(1000);
    showClock();

    // These connections use m_browser and m_panels, so they must follow the building of the view
    // and the status bar.
    connect(m_browser, &WebView::loadStarted, this, &frmBrowser::onLoadStarted);
    connect(m_browser, &WebView::progressChanged, this, [this](qint64 progress, qint64 max) {
        setPanelText(3, BrowserProgressText(progress, max));
    });
    // The status text goes straight into its eliding panel, because that panel belongs to no row
    // that would need refitting.
    connect(m_browser, &WebView::statusTextChanged, m_panels[StatusTextPanel], &QLabel::setText);
    connect(m_browser, &WebView::titleChanged, this, &frmBrowser::showCaption);
    connect(m_browser, &WebView::loadFinished, this, &frmBrowser::onLoadFinished);
    connect(m_browser, &WebView::specialFileRefused, this,
            [](const QString& path) { ReportError(NotRegularFileError(path)); });
    resize(640, 480);
}

void frmBrowser::buildToolBar() {
    m_toolBar = Named(new QToolBar(this), u"tbToolBar"_s);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    for (const ButtonRow& row : Buttons) {
        const QString key = QString::fromUtf16(row.key);
        if (separatorBefore(key))
            m_toolBar->addSeparator();
        // The Dock picture is painted from the window's palette once, at construction. The others
        // come from the style.
        const QIcon picture = row.picture == QStyle::SP_CustomBase
                                  ? dockPicture(palette())
                                  : style()->standardIcon(row.picture);
        QAction* action = m_toolBar->addAction(picture, QString::fromUtf16(row.toolTip));
        action->setObjectName(key);
        action->setToolTip(QString::fromUtf16(row.toolTip));
        // Only Dock toggles, and its checked state chooses the window's tag in ButtonClick.
        action->setCheckable(key == DockKey);
        // The key is captured by value, so each action calls ButtonClick with its own key.
        connect(action, &QAction::triggered, this, [this, key] { ButtonClick(key); });
    }
}

QLayout* frmBrowser::buildAddressRow(QWidget* area) {
    m_address = Named(new QComboBox(area), u"cboAddress"_s);
    m_address->setEditable(true);
    // The history is kept by the browser itself, in the order of the visits.
    m_address->setInsertPolicy(QComboBox::NoInsert);
    m_address->addItems(FirstAddresses);
    // The box offers the first addresses but has none chosen, so its line starts empty.
    m_address->setCurrentIndex(-1);
    m_address->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Enter is taken here whole: the box would pass it on and its line
    // would report it a second time. Typed keys reach the box, which hands
    // them to its line directly.
    m_address->installEventFilter(this);
    m_address->lineEdit()->installEventFilter(this);
    // A choice from the list loads that address, unless the code itself is changing the selection.
    connect(m_address, &QComboBox::activated, this, [this] {
        if (!m_suppressNavigate)
            navigateToTyped();
    });
    // The busy picture ends the row; the address box takes the rest of it.
    m_picture = Named(new QLabel(area), u"Picture1"_s);
    m_picture->setFixedSize(PictureSide, PictureSide);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_address, 1);
    row->addWidget(m_picture);
    return row;
}

// The panels show whole or not at all, as a cut number reads as another;
// the browser's own status text, mostly an address, takes what room is left
// and is elided there.
void frmBrowser::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(u"StatusBar1"_s);
    // Row 0 takes the panels before the status text and row 1 those after it.
    for (WholePanelsRow*& row : m_panelRows)
        row = new WholePanelsRow(bar);
    for (int i = 0; i < PanelCount; ++i) {
        // Panels are named Panel1 to Panel6 by their one-based number, the same numbering panel()
        // takes.
        QLabel* label = i == StatusTextPanel ? new ElidingLabel(bar) : new QLabel(bar);
        Named(label, u"Panel%1"_s.arg(i + 1));
        label->setTextFormat(Qt::PlainText);
        label->setText(QString::fromUtf16(PanelTexts[std::size_t(i)]));
        if (WholePanelsRow* row = rowOf(i))
            row->addPanel(label);
        m_panels[std::size_t(i)] = label;
    }
    // The bar holds row 0, then the status text with stretch 1 taking the remaining width, then
    // row 1.
    bar->addWidget(m_panelRows[0]);
    bar->addWidget(m_panels[StatusTextPanel], 1);
    bar->addWidget(m_panelRows[1]);
}

void frmBrowser::setPanelText(int index, const QString& text) {
    m_panels[std::size_t(index)]->setText(text);
    // After a text change the row is refitted, so its panels can again be laid out whole.
    if (WholePanelsRow* row = rowOf(index))
        row->refit();
}

WholePanelsRow* frmBrowser::rowOf(int index) const {
    if (index == StatusTextPanel)
        return nullptr;
    // For example, index 1 maps to row 0, index 4 maps to row 1, and index 2 has no row.
    return m_panelRows[index < StatusTextPanel ? 0 : 1];
}

QAction* frmBrowser::button(const QString& key) const {
    // Finds the action by the object name set in buildToolBar, and returns null for an unknown
    // key.
    for (QAction* action : m_toolBar->actions())
        if (action->objectName() == key)
            return action;
    return nullptr;
}

QLabel* frmBrowser::panel(int number) const {
    // The number is one-based, as in the panel names, so panel(1) is m_panels[0]. at() throws for
    // numbers outside 1 to PanelCount.
    return m_panels.at(std::size_t(number - 1));
}

bool frmBrowser::isAnimating() const {
    return m_animation->isActive();
}

void frmBrowser::setStandAlone() {
    // Only the tooltip changes. What Close does in mode "B" is decided by closeButton and
    // closeEvent.
    button(CloseKey)->setToolTip(u"Ukončit program"_s);
}

void frmBrowser::showUrl(const QString& address) {
    if (address.isEmpty())
        return;
    // Every shown address is appended, even one already listed, until a successful load rebuilds
    // the history through HistoryAfterVisit.
    m_address->addItem(address);
    // Current, so leaving the box does not choose the equal entry again.
    selectQuietly(m_address->count() - 1);
    navigate(address);
    // Showing, raising and activating bring the window forward, even after Close hid it.
    show();
    raise();
    activateWindow();
}

void frmBrowser::navigateToTyped() {
    const QString typed = m_address->currentText();
    // The box's own Enter handling would choose the equal history entry and
    // load it a second time; with that entry current it has nothing to do.
    const int equal = m_address->findText(typed, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (equal >= 0 && equal != m_address->currentIndex())
        selectQuietly(equal);
    // A text that fromUserInput cannot turn into a valid URL, such as an empty one, is reported
    // with code 5 and not loaded.
    if (!QUrl::fromUserInput(typed).isValid()) {
        ReportError(ProgramError(5, u"Neplatná adresa: "_s + typed, u"frmBrowser"_s),
                    u"Navigace"_s);
        return;
    }
    navigate(typed);
}

void frmBrowser::navigate(const QString& address) {
    // What the user types may be a bare path or host; a file address keeps
    // its escapes ("%23" stays a "#" of the name).
    const QUrl url = QUrl::fromUserInput(address);
    // The engine would wait on a pipe or a device for good.
    if (NamesSpecialFile(url)) {
        ReportError(NotRegularFileError(url.toLocalFile()));
        return;
    }
    m_browser->navigate(url);
}

void frmBrowser::ButtonClick(const QString& key) {
    // Dispatches on the key that buildToolBar captured for each action.
    if (key == u"Back"_s)
        m_browser->back();
    else if (key == u"Forward"_s)
        m_browser->forward();
    else if (key == u"Refresh"_s)
        m_browser->reload();
    else if (key == u"Stop"_s) {
        m_browser->stop();
        // Stop sets the idle state at once instead of waiting for the view's loadFinished.
        showIdle();
    } else if (key == u"Open"_s)
        chooseFile();
    else if (key == DockKey)
        SetWindowTag(this, button(DockKey)->isChecked() ? DockTag : SnapTag);
    else if (key == CloseKey)
        closeButton();
}

void frmBrowser::chooseFile() {
    const QString path = ShowOpenDialog(BrowserOpenFilter(), this);
    if (!path.isEmpty() && BrowserMayShowFile(path))
        showUrl(BrowserFileAddress(path));
}

void frmBrowser::closeButton() {
    // In start mode "B", Close asks to end the program. Otherwise it only hides the window, which
    // keeps its history and page.
    if (Program().StartMode == u"B"_s)
        (void)confirmEnd();
    else
        hide();
}

bool frmBrowser::confirmEnd() {
    // The window is hidden while the question is up and shown again on any answer but Yes, leaving
    // it as it was.
    hide();
    MessageBoxRequest question;
    question.text = u"OPRAVDU UKONČIT Browser (Tarvel Qor) ?"_s;
    question.title = u"Konec"_s;
    question.buttons = MessageBoxButtons::YesNo;
    question.icon = MessageBoxIcon::Stop;
    question.defaultButton = 2;
    // There is no owner, because the browser itself is hidden while the question waits.
    if (Platform().messageBox->show(question, nullptr) != MessageBoxAnswer::Yes) {
        show();
        return false;
    }
    // The window stays hidden as the program ends.
    EndTheProgram();
    return true;
}

bool frmBrowser::eventFilter(QObject* watched, QEvent* event) {
    const bool addressBox = watched == m_address || watched == m_address->lineEdit();
    // Both the box and its line are watched, since either may receive the key. Returning true
    // stops the key, so the address loads only once.
    if (addressBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            navigateToTyped();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmBrowser::closeEvent(QCloseEvent* event) {
    if (Program().StartMode == u"B"_s) {
        // The close is accepted only when the user confirmed the end.
        event->setAccepted(confirmEnd());
        return;
    }
    QMainWindow::closeEvent(event);
    // Only an accepted close discards the window from the window registry, and only when a
    // registry exists.
    if (event->isAccepted() && Platform().windows)
        Platform().windows->discard(this);
}

void frmBrowser::onLoadStarted() {
    setPanelText(1, u"Busy"_s);
    // A load that starts while another runs keeps the animation going. The first frame is painted
    // at once, so the picture does not wait a whole interval.
    if (!m_animation->isActive()) {
        paintNextFrame();
        m_animation->start();
    }
}

void frmBrowser::onLoadFinished(bool ok) {
    showIdle();
    // A failed load leaves the address history unchanged.
    if (ok)
        rememberVisit();
}

void frmBrowser::showCaption() {
    // The caption is rebuilt from the view's location name on each title change and at every
    // return to idle.
    setWindowTitle(PlainWindowTitle(BrowserCaption(m_browser->locationName())));
}

void frmBrowser::rememberVisit() {
    const QString address = m_browser->locationUrl();
    if (address.isEmpty())
        return;
    QStringList history;
    for (int i = 0; i < m_address->count(); ++i)
        history << m_address->itemText(i);
    // The flag stays raised while the box is cleared and refilled, since both change its
    // selection.
    m_suppressNavigate = true;
    m_address->clear();
    m_address->addItems(HistoryAfterVisit(history, address));
    m_suppressNavigate = false;
    // Entry 0 of the rebuilt list becomes current without starting a load.
    selectQuietly(0);
}

void frmBrowser::selectQuietly(int index) {
    // The selection changes with the flag raised, so the activated handler does not load the
    // chosen entry.
    m_suppressNavigate = true;
    m_address->setCurrentIndex(index);
    m_suppressNavigate = false;
}

void frmBrowser::paintNextFrame() {
    // The current frame is painted first, then m_busyFrame advances for the next tick.
    m_picture->setPixmap(busyFramePicture(m_busyFrame, palette()));
    m_busyFrame = NextBusyFrame(m_busyFrame);
}

void frmBrowser::showIdle() {
    m_animation->stop();
    // The picture keeps its fixed size and shows nothing while idle.
    m_picture->clear();
    setPanelText(1, u"Idle"_s);
    showCaption();
}

void frmBrowser::showClock() {
    const QDateTime now = QDateTime::currentDateTime();
    // Panels 4 and 5, counted from 0, are the last two of row 1, so each text change refits that
    // row.
    setPanelText(4, BrowserDateText(now.date()));
    setPanelText(5, BrowserTimeText(now.time()));
}
