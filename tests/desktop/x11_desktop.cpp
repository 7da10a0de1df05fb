// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "x11_desktop.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <cstdio>

namespace {

// Runs a private X server and window manager and works on their windows through command-line
// tools, whose printed output is parsed into ids, rectangles and states. Control goes from the
// server to its display number, from there to the environment built around that number, and only
// then to the window manager and the tools. An environment taken before the server has reported
// its number carries an empty DISPLAY. Changes on the desktop are awaited by polling against a
// deadline, because each tool call is a separate short-lived process.
constexpr int PollMilliseconds = 50;

// The pattern needs one capture group. Without a match the result is -1, which is also a valid
// screen position, so it cannot serve as an error code for X or Y.
int capturedInt(const QString &text, const QString &pattern)
{
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

}  // namespace

X11Desktop::~X11Desktop()
{
    // The window manager goes first because it is a client of the server and would lose its
    // connection if the server ended before it.
    for (QProcess *process : {&windowManager_, &server_}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000))
            process->kill();
        // Collects a process that had to be killed; for one that has already finished this returns
        // at once.
        process->waitForFinished(5000);
    }
}

// On failure the processes already started are left to the destructor. The error pointer is
// written only then, but must not be null.
bool X11Desktop::start(QSize screen, QString *error)
{
    // -displayfd: the server picks a free display and writes its number on standard output.
    server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height())});
    QByteArray number;
    const QDeadlineTimer deadline(15000);
    // Output can arrive in pieces, so only the newline proves the number complete: "1" may be the
    // first half of "12". A server that exits ends the wait early.
    while (!number.contains('\n') && !deadline.hasExpired() && server_.state() != QProcess::NotRunning) {
        server_.waitForReadyRead(PollMilliseconds);
        number += server_.readAllStandardOutput();
    }
    if (!number.contains('\n')) {
        *error =
            QStringLiteral("Xvfb did not start: ") + QString::fromLocal8Bit(server_.readAllStandardError());
        return false;
    }
    // "99\n" becomes ":99". This must be set before environmentFor is called below.
    display_ = QLatin1Char(':') + QString::fromLatin1(number.trimmed());

    windowManager_.setProcessEnvironment(environmentFor(QProcessEnvironment::systemEnvironment()));
    windowManager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!waitForWindowManager()) {
        *error = QStringLiteral("openbox did not start: ")
               + QString::fromLocal8Bit(windowManager_.readAllStandardError());
        return false;
    }
    return true;
}

bool X11Desktop::startForThisProcess(QSize screen)
{
    QString error;
    if (!start(screen, &error)) {
        std::fprintf(stderr, "no desktop: %s\n", qPrintable(error));
        return false;
    }
    // Starting from an empty environment leaves just the variables that environmentFor inserts, so
    // nothing else in this process is overwritten. Qt reads the platform name when the GUI
    // application object is created, so this has to run before that.
    const QProcessEnvironment own = environmentFor(QProcessEnvironment());
    for (const QString &name : own.keys())
        qputenv(qPrintable(name), own.value(name).toLocal8Bit());
    return true;
}

QProcessEnvironment X11Desktop::environmentFor(QProcessEnvironment base) const
{
    base.insert(QStringLiteral("DISPLAY"), display_);
    base.remove(QStringLiteral("WAYLAND_DISPLAY"));
    base.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // A desktop of its own has no session bus: without this, a machine with dbus-x11 launches one
    // for the first program that asks, into the test's runtime folder, and it outlives the test.
    base.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    return base;
}

bool X11Desktop::waitForWindowManager()
{
    // A window manager that follows the desktop conventions names its check window on the root.
    const X11Tools tools(environmentFor(QProcessEnvironment::systemEnvironment()));
    const QDeadlineTimer deadline(15000);
    // The deadline is checked only between calls, and one xprop call may itself take up to its own
    // timeout.
    while (!deadline.hasExpired() && windowManager_.state() != QProcess::NotRunning) {
        if (tools
                .run(QStringLiteral("xprop"),
                     {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .contains(QStringLiteral("window id")))
            return true;
        QThread::msleep(PollMilliseconds);
    }
    return false;
}

// Gives an empty string when the program cannot start or times out, just as when it prints
// nothing. The exit code is not looked at; succeeds is there for that.
QString X11Tools::run(const QString &program, const QStringList &arguments, int timeoutMs) const
{
    QProcess process;
    process.setProcessEnvironment(environment_);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

bool X11Tools::succeeds(const QString &program, const QStringList &arguments, int timeoutMs) const
{
    QProcess process;
    process.setProcessEnvironment(environment_);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(timeoutMs);
    if (!finished)
        process.kill();
    process.waitForFinished();
    // The exit code means something only after a normal exit, so a crash or a kill is ruled out
    // first.
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QStringList X11Tools::visibleWindows(const QString &titlePattern, qint64 pid) const
{
    // --all: every condition must hold (xdotool's default takes a window that meets any).
    QStringList arguments{QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible")};
    if (pid > 0)
        arguments << QStringLiteral("--pid") << QString::number(pid);
    arguments << QStringLiteral("--name") << titlePattern;
    // Skipping empty parts turns "123\n" into one id and empty output into an empty list, which
    // waitUntilGone relies on.
    return run(QStringLiteral("xdotool"), arguments).split(u'\n', Qt::SkipEmptyParts);
}

// Looks once even with a timeout of 0. Several matches count as not found yet, and a window whose
// frame extents are all 0 is never returned.
QString X11Tools::waitForWindow(const QString &titlePattern, qint64 pid, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const QStringList found = visibleWindows(titlePattern, pid);
        // A window manager's frame must be there too: until then the window is not yet placed.
        if (found.size() == 1 && !window(found.constFirst()).frame.isNull())
            return found.constFirst();
        if (deadline.hasExpired())
            return {};
        QThread::msleep(PollMilliseconds);
    }
}

// The search sees only visible windows, so one that is merely unmapped counts as gone too.
bool X11Tools::waitUntilGone(const QString &titlePattern, qint64 pid, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!visibleWindows(titlePattern, pid).isEmpty()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(PollMilliseconds);
    }
    return true;
}

X11Window X11Tools::window(const QString &id) const
{
    X11Window window;
    window.id = id;
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    // Matching is case-sensitive, which keeps "Width:" from hitting the "Border width:" line.
    window.client = QRect(capturedInt(info, QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)")),
                          capturedInt(info, QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)")),
                          capturedInt(info, QStringLiteral("Width:\\s+(\\d+)")),
                          capturedInt(info, QStringLiteral("Height:\\s+(\\d+)")));
    const QString extents =
        run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(extents);
    // The property lists left, right, top, bottom, while QMargins takes left, top, right, bottom.
    // "= 1, 2, 20, 5" therefore becomes QMargins(1, 20, 2, 5).
    if (m.hasMatch())
        window.frame = QMargins(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(2).toInt(),
                                m.captured(4).toInt());
    return window;
}

QStringList X11Tools::states(const QString &id) const
{
    const QString state =
        run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_STATE")});
    QStringList found;
    // The underscore after STATE keeps the property's own name, printed at the start of the line,
    // out of the list.
    for (const QRegularExpressionMatch &m :
         QRegularExpression(QStringLiteral("_NET_WM_STATE_\\w+")).globalMatch(state))
        found << m.captured();
    return found;
}

bool X11Tools::maximize(const QString &id) const
{
    // With -i the argument is read as a window id, not a title. Success means that the request was
    // sent; states shows whether it took effect.
    return succeeds(QStringLiteral("wmctrl"),
                    {QStringLiteral("-i"), QStringLiteral("-r"), id, QStringLiteral("-b"),
                     QStringLiteral("add,maximized_vert,maximized_horz")});
}

bool X11Tools::minimize(const QString &id) const
{
    return succeeds(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), id});
}

// Output that is not a number gives 0, which visibleWindows would take as any process.
qint64 X11Tools::windowPid(const QString &id) const
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), id}).trimmed().toLongLong();
}

bool X11Tools::activate(const QString &id) const
{
    if (!succeeds(QStringLiteral("xdotool"),
                  {QStringLiteral("windowactivate"), QStringLiteral("--sync"), id}))
        return false;
    const QDeadlineTimer deadline(5000);
    // Ids are compared as text, so the id must be in the decimal form xdotool prints; a "0x" form
    // would never match.
    while (run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}).trimmed() != id) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(PollMilliseconds);
    }
    // Qt takes the focus change a moment after the server reports it.
    QThread::msleep(300);
    return true;
}

QString X11Tools::activeWindow() const
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).trimmed();
}

bool X11Tools::key(const QString &keys) const
{
    return succeeds(QStringLiteral("xdotool"),
                    {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys});
}

bool X11Tools::type(const QString &text) const
{
    // At 30 ms a keystroke, the default 15000 ms of succeeds is used up after about 500
    // characters.
    return succeeds(QStringLiteral("xdotool"),
                    {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

bool ProcessRuns(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // "pid (name) state ...": Z is a process that has ended and waits to be reaped.
    const QByteArray line = stat.readAll();
    // The name may itself contain parentheses, so the last one is sought: in "42 (a) b) S 1" the
    // state is the S two bytes after it. An empty read gives -1 and counts as not running.
    const qsizetype afterName = line.lastIndexOf(')');
    return afterName >= 0 && line.mid(afterName + 2, 1) != "Z";
}

// The condition is tested before the deadline, so it runs at least once and may run many times.
// qWait keeps this process's event loop going, which the plain sleeps in X11Tools do not, so the
// condition may depend on its own windows or timers.
bool WaitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(50);
    }
    return true;
}
