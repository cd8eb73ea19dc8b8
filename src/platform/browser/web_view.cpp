/*
 * Makes the WebView that windows show: the factory loads the engine library and wraps its table of
 * calls in a QtWebView, or, when loading fails, returns an UnavailableWebView that shows the error
 * in a label. QtWebView sends each call through the table along with the widget the engine made,
 * and turns the engine's hooks into WebView's signals. Both views are made with no parent and then
 * become children of their widget, so deleting the widget deletes the view.
 */
#include "platform/browser/web_view.h"

#include "platform/browser/web_engine_library.h"

#include <QLabel>
#include <QTimer>

namespace {

class QtWebView : public WebView {
public:
    QtWebView(const WebEngineCalls& engine, QWidget* parent) : WebView(nullptr), m_engine(engine) {
        // With this as the context, the engine calls these hooks only while this object lives.
        WebEngineHooks hooks;
        hooks.context = this;
        hooks.loadStarted = [this] {
            m_busy = true;
            Q_EMIT loadStarted();
        };
        // The engine reports percent, so the maximum is fixed at 100.
        hooks.loadProgress = [this](int percent) { Q_EMIT progressChanged(percent, 100); };
        hooks.titleChanged = [this] { Q_EMIT titleChanged(); };
        hooks.linkHovered = [this](const QString& link) { Q_EMIT statusTextChanged(link); };
        hooks.loadFinished = [this](bool ok) {
            m_busy = false;
            Q_EMIT loadFinished(ok);
        };
        hooks.specialFileRefused = [this](const QString& path) { Q_EMIT specialFileRefused(path); };
        m_view = m_engine.createView(parent, hooks);
        // Only now does the owning widget exist, so the parent is set last.
        setParent(m_view);
    }

    [[nodiscard]] QWidget* widget() const override { return m_view; }
    void navigate(const QUrl& address) override { m_engine.navigate(m_view, address); }
    void back() override { m_engine.back(m_view); }
    void forward() override { m_engine.forward(m_view); }
    void stop() override { m_engine.stop(m_view); }
    void reload() override { m_engine.reload(m_view); }
    [[nodiscard]] bool isBusy() const override { return m_busy; }
    [[nodiscard]] QString locationName() const override {
        const QString title = m_engine.title(m_view);
        // An empty title falls back to the address text.
        return title.isEmpty() ? locationUrl() : title;
    }
    [[nodiscard]] QString locationUrl() const override { return m_engine.url(m_view).toString(); }

private:
    const WebEngineCalls& m_engine;
    QWidget* m_view = nullptr;
    // Set by the loadStarted hook and cleared by loadFinished; isBusy reports it.
    bool m_busy = false;
};

// Stands in for the page when the engine's library cannot be loaded: says
// so in the page's place, and every navigation fails.
class UnavailableWebView : public WebView {
public:
    UnavailableWebView(const QString& error, QWidget* parent)
        : WebView(nullptr),
          m_label(new QLabel(QStringLiteral("Stránku nelze zobrazit: internímu prohlížeči chybí "
                                            "jeho knihovna.\n") +
                                 error,
                             parent)) {
        m_label->setAlignment(Qt::AlignCenter);
        m_label->setWordWrap(true);
        setParent(m_label);
    }

    [[nodiscard]] QWidget* widget() const override { return m_label; }
    void navigate(const QUrl& address) override {
        m_address = address;
        // The failure comes on a later turn of the event loop, after navigate has returned; with
        // this as the context, it is dropped if the view is deleted first.
        QTimer::singleShot(0, this, [this] { Q_EMIT loadFinished(false); });
    }
    void back() override {}
    void forward() override {}
    void stop() override {}
    // Fails again for the last address asked for.
    void reload() override { navigate(m_address); }
    [[nodiscard]] bool isBusy() const override { return false; }
    [[nodiscard]] QString locationName() const override { return locationUrl(); }
    [[nodiscard]] QString locationUrl() const override { return m_address.toString(); }

private:
    QLabel* m_label;
    QUrl m_address;
};

} // namespace

WebView* QtWebViewFactory::create(QWidget* parent) {
    QString error;
    // On null, LoadWebEngine has filled error, which the label then shows.
    if (const WebEngineCalls* engine = LoadWebEngine(error))
        return new QtWebView(*engine, parent);
    return new UnavailableWebView(error, parent);
}
