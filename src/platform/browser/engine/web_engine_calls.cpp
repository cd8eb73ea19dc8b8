// The engine library: page views over Qt WebEngine, reached only through
// the table of calls the program loads on first use.
#include "platform/browser/web_engine_calls.h"
#include "platform/browser/engine/local_page_scheme.h"
#include "platform/browser/local_pages.h"

#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

// The engine's own set-up of the drawing context its pages share. The
// engine runs it by itself only when it is loaded before the application
// object exists; loaded later, it must be run before the first view.
namespace QtWebEngineCore {
Q_DECL_IMPORT void initialize();
} // namespace QtWebEngineCore

namespace {

QWebEngineView* asView(QWidget* view) {
    return static_cast<QWebEngineView*>(view);
}

// The window shows the file:// address of a local page, not the engine's own.
QString shownText(const QString& address) {
    return address.startsWith(QLatin1String(LocalPageScheme) + u':')
               ? ShownAddress(QUrl(address)).toString()
               : address;
}

QString title(QWidget* widget) {
    const QWebEngineView* view = asView(widget);
    const QString title = view->title();
    // A page with no title of its own is named by its address; a local
    // file by its name, as the engine names a file:// page.
    if (shownText(title) == title)
        return title;
    const QUrl shown = ShownAddress(view->url());
    return shown.fileName().isEmpty() ? shown.toString() : shown.fileName();
}

QWidget* createView(QWidget* parent, const WebEngineHooks& hooks) {
    static const bool initialised =
        (RegisterLocalPageScheme(), QtWebEngineCore::initialize(), ServeLocalPages(), true);
    Q_UNUSED(initialised);
    auto* view = new QWebEngineView(parent);
    auto* page = new LocalPage(QWebEngineProfile::defaultProfile(), hooks.specialFileRefused, view);
    view->setPage(page);
    QObject* context = hooks.context;
    QObject::connect(view, &QWebEngineView::loadStarted, context, hooks.loadStarted);
    QObject::connect(view, &QWebEngineView::loadProgress, context, hooks.loadProgress);
    QObject::connect(view, &QWebEngineView::titleChanged, context,
                     [titleChanged = hooks.titleChanged] { titleChanged(); });
    QObject::connect(
        view->page(), &QWebEnginePage::linkHovered, context,
        [linkHovered = hooks.linkHovered](const QString& link) { linkHovered(shownText(link)); });
    QObject::connect(
        view, &QWebEngineView::loadFinished, context,
        [page, context = QPointer(context), loadFinished = hooks.loadFinished](bool ok) {
            page->finishLoad(ok, [context, loadFinished](bool ok) {
                if (context)
                    loadFinished(ok);
            });
        });
    return view;
}

const WebEngineCalls Calls = {
    createView,
    [](QWidget* view, const QUrl& address) { asView(view)->load(AddressToLoad(address)); },
    [](QWidget* view) { asView(view)->back(); },
    [](QWidget* view) { asView(view)->forward(); },
    [](QWidget* view) { asView(view)->stop(); },
    [](QWidget* view) { asView(view)->reload(); },
    title,
    [](QWidget* view) { return ShownAddress(asView(view)->url()); },
};

} // namespace

extern "C" Q_DECL_EXPORT const WebEngineCalls* TarvelWebEngineCalls() {
    return &Calls;
}
