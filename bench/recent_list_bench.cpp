#include "bench_support.h"
#include "core/text/ansi_code_page.h"
#include "platform/desktop_service.h"
#include "platform/recently_used.h"
#include "platform/surface/SurfaceTextEdit.h"
#include "platform/testing/test_platform.h"
#include "shell/files/document_files.h"
#include "shell/main_window/MainForm.h"
#include "shell/shared_procedures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <glib.h>
#include <thread>

namespace {

// The desktop's recent list lives here; set before GLib first reads it.
QTemporaryDir& dataHome() {
    static QTemporaryDir folder;
    return folder;
}

// A letter of about 10 KB, the size of document a user saves most often.
QString LetterText() {
    return QStringLiteral("Vážená paní, posílám Vám slíbený dopis o jarních úpravách.\r\n")
        .repeated(170);
}

// A recent list of entries other programs left, each as they write it: a
// type, a program and its command.
void WriteRecentList(int entries) {
    g_autoptr(GBookmarkFile) list = g_bookmark_file_new();
    for (int i = 0; i < entries; ++i) {
        const QByteArray address = "file:///home/uzivatel/Dokumenty/projekt/podslozka/soubor-" +
                                   QByteArray::number(i) + ".odt";
        g_bookmark_file_set_mime_type(list, address.constData(),
                                      "application/vnd.oasis.opendocument.text");
        g_bookmark_file_add_application(list, address.constData(), "LibreOffice",
                                        "'/usr/lib/libreoffice/program/soffice' %u");
    }
    (void)g_bookmark_file_to_file(list, QFile::encodeName(RecentlyUsedFile()).constData(), nullptr);
}

// The longest the event loop waits between two ticks of a 1 ms timer while
// work runs from the loop and until finished() says all it started is done,
// in seconds: how long the window stood still.
double LongestPause(const std::function<void()>& work, const std::function<void()>& finished) {
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    std::atomic<bool> done = false;
    std::thread waiter;
    QTimer::singleShot(5, [&] {
        work();
        waiter = std::thread([&] {
            finished();
            done = true;
        });
    });
    clock.start();
    tick.start();
    // Ticks go on a little after the end, so a pause at the end is seen.
    QElapsedTimer after;
    while (!done || !after.isValid() || after.elapsed() < 10) {
        if (done && !after.isValid())
            after.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    waiter.join();
    return double(longest) / 1e9;
}

// The longest pause of the shown main window while it saves a letter and
// lists it among the desktop's recent documents, a list already holding the
// argument's number of entries; beside it, a bare QTextEdit holding the same
// letter, saved the same way, with no list.
void PauseOfASave(benchmark::State& state) {
    // Never destroyed: the window must not outlive the application object.
    [[maybe_unused]] static auto* platform = new TestPlatform;
    static auto* desktop = new QtDesktopService;
    Platform().desktop = desktop;
    static MainForm* form = [] {
        auto* made = new MainForm;
        made->resize(800, 600);
        made->show();
        return made;
    }();
    WriteRecentList(static_cast<int>(state.range(0)));
    QTemporaryDir folder;
    const QString ours = folder.filePath(QStringLiteral("dopis.txt"));
    const QString bare = folder.filePath(QStringLiteral("holy.txt"));
    const QString text = LetterText();
    MainSurface().setText(text);
    QTextEdit edit;
    edit.resize(form->Text1()->size());
    edit.setPlainText(text);
    edit.show();
    QCoreApplication::processEvents();

    double oursTotal = 0;
    double bareTotal = 0;
    for (auto _ : state) {
        const double one = LongestPause([&] { SaveDocument(ours, MainSurface().text()); },
                                        [] { desktop->waitForRecentDocuments(); });
        bareTotal += LongestPause(
            [&] {
                QSaveFile file(bare);
                if (file.open(QIODevice::WriteOnly))
                    file.write(EncodeAnsi(edit.toPlainText()));
                (void)file.commit();
            },
            [] {});
        oursTotal += one;
        state.SetIterationTime(one);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["list_MB"] = double(QFileInfo(RecentlyUsedFile()).size()) / 1e6;
    state.counters["ours_ms"] = 1000 * oursTotal / n;
    state.counters["bare_ms"] = 1000 * bareTotal / n;
    state.counters["ratio"] = bareTotal > 0 ? oursTotal / bareTotal : 0;
}
BENCHMARK(PauseOfASave)->Arg(0)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome().path()));
    return RunBenchmarks(argc, argv);
}
