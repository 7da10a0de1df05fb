// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// velt-brick's commands on standard input and what it prints: the buttons of the brick (run,
// stop, off, on) and views of its state (variables, stored pieces, path, events).

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdio>

class QSocketNotifier;

namespace velt::brick {

class Brick;

class BrickConsole : public QObject {
    Q_OBJECT
public:
    BrickConsole(Brick &brick, std::FILE *out, QObject *parent = nullptr);

    void setPrintEvents(bool on) { printEvents_ = on; }
    void setFollowPath(bool on) { followPath_ = on; }
    void printBanner(const QString &slavePath, const QString &linkPath);
    void readCommandsFrom(int fd);

    // Runs one command line and prints its answer.
    void execute(const QString &line);

signals:
    void quitRequested();

private:
    void readInput();
    void print(const QString &line);
    void print(const QStringList &lines);
    bool slotArgument(const QStringList &words, int *slot);
    QStringList status() const;
    // Which robot stands on the floor: "robot built as Tobo 2's".
    QString robotModelText() const;
    QStringList variables() const;
    QStringList pieces() const;

    Brick &brick_;
    std::FILE *out_;
    bool printEvents_ = true;
    bool followPath_ = false;
    static constexpr qsizetype LongestCommandLine = 4096;  // bytes

    int inputFd_ = -1;
    QSocketNotifier *input_ = nullptr;
    QByteArray pending_;
    bool skippingLongLine_ = false;  // the rest of an over-long line is dropped up to its break
};

}  // namespace velt::brick
