// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "course.h"

#include <QObject>
#include <QProcess>
#include <QString>

#include <memory>
#include <optional>

class QAction;
class QSettings;
class QTemporaryFile;

namespace velt {

namespace rcx {
struct ProbeReport;
}

// VELT's own virtual brick (velt-brick, with its window) for a machine without an infrared tower.
// While it is on, COM1 is the brick's link ($XDG_RUNTIME_DIR/velt-rcx-UID); while it is off, the
// ports are the real ones. The brick lives exactly as long as VELT however VELT ends, since it
// watches VELT's process (--while-pid); closing the brick's window ends the brick and VELT carries
// on without it. Switched off and on again during one run of VELT (the menu, its window closed and
// the menu), it still holds its programs, variables and firmware, as a real RCX does: its memory
// is kept in a file of this run (--memory), and the course VELT shows in another, which the
// brick's floor follows (--follow-course). The brick's window opens without taking the focus from VELT's.
class VirtualBrick : public QObject {
    Q_OBJECT
public:
    explicit VirtualBrick(QObject *parent = nullptr);
    ~VirtualBrick() override;

    // Install > "Virtual brick": checked while the brick runs.
    QAction *action() const { return action_; }
    // Remembers the menu's choice there and starts the brick when it was on at the last run.
    void keepSettingsIn(QSettings *settings);

    // The brick started from now on reads VELT's standard input: the lines typed into the terminal
    // that velt was started from are the brick's commands. Without it the brick gets a standard
    // input of its own, which stays empty: a test's brick does not read the test runner's.
    void takeCommandsFromStandardInput() { commandsFromStandardInput_ = true; }
    // Starts or ends the brick; throws AppError when it cannot start.
    void setOn(bool on);
    bool isOn() const { return brick_.state() != QProcess::NotRunning; }
    // The brick's process while it is on, else 0.
    qint64 processId() const { return brick_.processId(); }

    // The "Communicationproblem" box's details: the probe's, and how to turn the brick on when no
    // brick answered and it is off.
    QString probeDetails(const rcx::ProbeReport &report) const;
    // The box's line below its text: that the virtual brick is switched off and how to turn it on,
    // when no brick answered and it was on earlier in this run; else the probe's closest reason.
    QString probeReason(const rcx::ProbeReport &report) const;

    // The course VELT shows, to be the one on the brick's floor: at once while the brick is on,
    // and when it is turned on; none takes it away.
    void showCourse(const std::optional<Course> &course);

    static QString linkPath();

private:
    void start();
    void stop();
    void brickEnded();
    void mapComOne(bool toBrick);
    // The files of this run's memory and course beside the link, made on the first start: the
    // brick removes them should VELT end without removing them itself.
    const QTemporaryFile &memoryFile();
    QString courseFile();
    void writeCourse();

    QProcess brick_;
    QAction *action_;
    QSettings *settings_ = nullptr;
    // While the brick starts, its errors are kept for the box of a failed start.
    bool starting_ = false;
    bool commandsFromStandardInput_ = false;
    bool comOneMapped_ = false;
    bool wasOn_ = false;  // the brick ran earlier in this run
    std::unique_ptr<QTemporaryFile> memory_;
    std::optional<Course> course_;
    // VELT_COM1 as it was before the brick took COM1 (nothing: it was not set).
    std::optional<QByteArray> comOneBefore_;
};

}  // namespace velt
