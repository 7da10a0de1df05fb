// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QImage>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// A desktop of its own for a test: an X server (Xvfb) on a free display with a real window manager
// (openbox), driven from outside with xdotool as a pupil's mouse and keyboard would drive it.
class X11Desktop {
public:
    X11Desktop() = default;
    X11Desktop(const X11Desktop &) = delete;
    X11Desktop &operator=(const X11Desktop &) = delete;
    ~X11Desktop();

    // Starts the server and the window manager and waits until the window manager is running.
    bool start(QSize screen, QString *error);
    const QString &display() const { return display_; }

    // The environment of a program started on this desktop: the given one with its DISPLAY.
    QProcessEnvironment environmentFor(QProcessEnvironment base) const;
    // Starts it at the screen size and makes this process's own windows go there, as the
    // environment of environmentFor does; false, after saying why on stderr, when it cannot start.
    bool startForThisProcess(QSize screen);

private:
    bool waitForWindowManager();

    QString display_;
    QProcess server_;
    QProcess windowManager_;
};

// A top-level window as the X server and the window manager see it.
struct X11Window {
    QString id;
    QRect client;    // the window's own area, in screen pixels
    QMargins frame;  // the window manager's frame around it (_NET_FRAME_EXTENTS)
    QRect outer() const { return client.marginsAdded(frame); }
};

// Tools run on the desktop named by the environment; their standard output.
class X11Tools {
public:
    explicit X11Tools(QProcessEnvironment environment)
        : environment_(std::move(environment))
    {
    }

    QString run(const QString &program, const QStringList &arguments, int timeoutMs = 15000) const;
    bool succeeds(const QString &program, const QStringList &arguments, int timeoutMs = 15000) const;

    // The visible windows whose title matches a regular expression (of one process, when pid > 0).
    QStringList visibleWindows(const QString &titlePattern, qint64 pid = 0) const;
    // Waits for exactly one such window.
    QString waitForWindow(const QString &titlePattern, qint64 pid, int timeoutMs) const;
    bool waitUntilGone(const QString &titlePattern, qint64 pid, int timeoutMs) const;
    X11Window window(const QString &id) const;
    qint64 windowPid(const QString &id) const;

    // Makes a window the active one, as a click on it would, and waits until it has the focus.
    bool activate(const QString &id) const;
    // The window the window manager takes for the active one (_NET_ACTIVE_WINDOW).
    QString activeWindow() const;
    // The window manager's states of a window (_NET_WM_STATE: "_NET_WM_STATE_MAXIMIZED_VERT", ...).
    QStringList states(const QString &id) const;
    // As a click on the title bar's buttons: maximize asks the window manager by an EWMH message
    // (wmctrl), minimize by the ICCCM one (xdotool).
    bool maximize(const QString &id) const;
    bool minimize(const QString &id) const;
    // Keys (xdotool names: "alt+F4", "ctrl+a", "Return") and text typed into the focused window.
    bool key(const QString &keys) const;
    bool type(const QString &text) const;

private:
    QProcessEnvironment environment_;
};

// Whether a process still runs; one that has ended but is not yet reaped (a zombie) does not.
bool ProcessRuns(qint64 pid);

// Waits, handling events, until the condition holds (true) or the time, in ms, is up (false).
bool WaitUntil(const std::function<bool()> &condition, int timeoutMs);
