// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// Key to repaint on the main window while the robot path of a 125-million-move program is drawn.
// A thread of its own posts arrow keys to the editor every 20 ms, as a window system queues them
// while the window is busy; the time from each key's posting to the editor's next paint after the
// key arrived is taken. Prints the median, p90, p99 and the largest, for the idle window and while
// the robot path draws; the goal is p99 under 16.7 ms, one frame at 60 Hz.
//   QT_QPA_PLATFORM=offscreen BUILD/bench/bench_window_robot_path [SECONDS]

#include "VELT_Tobo1.h"
#include "checker.h"
#include "robot_path_view.h"
#include "start_up.h"
#include "velt_application.h"

#include <QAction>
#include <QInputDevice>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using namespace velt;
using Clock = std::chrono::steady_clock;

namespace {

constexpr auto KeyInterval = std::chrono::milliseconds(20);
constexpr int MostKeys = 100000;

// The keys' posting times, written by the posting thread and read by the window's.
struct Keys {
    std::vector<Clock::time_point> posted = std::vector<Clock::time_point>(MostKeys);
    std::atomic<int> count{0};
};

// Takes each key's latency at the first paint of the editor after the key reached it.
class Latencies : public QObject {
public:
    Latencies(const Keys &keys, QWidget *editor)
        : keys_(keys)
        , editor_(editor)
    {
        editor->installEventFilter(this);
        editor->findChild<QWidget *>(QStringLiteral("qt_scrollarea_viewport"))->installEventFilter(this);
    }

    // The latencies since the last call, in ms.
    std::vector<double> take() { return std::exchange(milliseconds_, {}); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == editor_ && event->type() == QEvent::KeyPress) {
            ++arrived_;
        } else if (watched != editor_ && event->type() == QEvent::Paint) {
            const Clock::time_point now = Clock::now();
            for (; painted_ < arrived_; ++painted_)
                milliseconds_.push_back(
                    std::chrono::duration<double, std::milli>(now - keys_.posted[painted_]).count());
        }
        return false;
    }

private:
    const Keys &keys_;
    QWidget *editor_;
    int arrived_ = 0;
    int painted_ = 0;
    std::vector<double> milliseconds_;
};

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(fraction * double(values.size())))];
}

void print(QTextStream &out, const QString &phase, const std::vector<double> &ms)
{
    out << QStringLiteral("%1: %2 keys, key to repaint median %3 ms, p90 %4 ms, p99 %5 ms, largest %6 ms\n")
               .arg(phase)
               .arg(ms.size())
               .arg(percentile(ms, 0.5), 0, 'f', 1)
               .arg(percentile(ms, 0.9), 0, 'f', 1)
               .arg(percentile(ms, 0.99), 0, 'f', 1)
               .arg(ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()), 0, 'f', 1);
    out.flush();
}

// Runs the event loop for that long, or until done says so.
void runFor(
    std::chrono::milliseconds most, const std::function<bool()> &done = [] { return false; })
{
    const Clock::time_point end = Clock::now() + most;
    while (Clock::now() < end && !done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace

int main(int argc, char **argv)
{
    VeltApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 90;
    QTextStream out(stdout);
    // No blinking cursor: every paint of the editor is a key's.
    QApplication::setCursorFlashTime(0);

    const std::unique_ptr<VeltWindows> windows = CreateWindows();
    TFormVelt &window = *windows->FormVelt;
    window.show();
    window.findChild<QAction *>(QStringLiteral("RobotPathTobo1"))->trigger();
    auto *editor = window.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    const QString program = QStringLiteral("REPEAT 0 [ REPEAT 0 [ REPEAT 0 [ FORWARD 1 RIGHT 1 ] ] ] *");
    editor->setPlainText(program);
    editor->setFocus();
    runFor(std::chrono::milliseconds(500));

    Keys keys;
    Latencies latencies(keys, editor);
    // The keyboard the key events name, made here: the posting thread may not make it.
    QInputDevice::primaryKeyboard();
    std::atomic<bool> posting{true};
    // Left and right in turn: the cursor moves, so the editor paints.
    std::thread poster([&] {
        for (int n = 0; posting && n < MostKeys; ++n) {
            std::this_thread::sleep_for(KeyInterval);
            const Qt::Key key = n % 2 == 0 ? Qt::Key_Left : Qt::Key_Right;
            keys.posted[n] = Clock::now();
            keys.count = n + 1;
            QCoreApplication::postEvent(editor, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
            QCoreApplication::postEvent(editor, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
        }
    });

    runFor(std::chrono::seconds(2));
    print(out, QStringLiteral("idle"), latencies.take());

    CommandList list;
    Checker checker(list);
    if (TestProgram(checker, program) != TestResult::Passed) {
        posting = false;
        poster.join();
        out << "the program does not pass Test\n";
        return 1;
    }
    RobotPathView &robotPath = window.robotPath();
    const Clock::time_point start = Clock::now();
    robotPath.draw(list);
    runFor(std::chrono::seconds(seconds), [&] { return !robotPath.drawing(); });
    const double drawn = std::chrono::duration<double>(Clock::now() - start).count();
    print(out,
          QStringLiteral("while the robot path is drawn (%1 s%2)")
              .arg(drawn, 0, 'f', 1)
              .arg(robotPath.drawing() ? QStringLiteral(", not yet finished") : QString()),
          latencies.take());
    posting = false;
    poster.join();
    robotPath.stop();
    return 0;
}
