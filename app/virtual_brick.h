// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QObject>
#include <QProcess>
#include <QString>

#include <optional>

class QAction;
class QSettings;

namespace velt {

namespace rcx {
struct ProbeReport;
}

// VELT's own virtual brick (velt-brick, with its window) for a machine without an infrared tower.
// While it is on, COM1 is the brick's link ($XDG_RUNTIME_DIR/velt-rcx-UID); while it is off, the
// ports are the real ones. The brick lives exactly as long as VELT however VELT ends, since it
// watches VELT's process (--while-pid); closing the brick's window ends the brick and VELT carries
// on without it.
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

    static QString linkPath();

private:
    void start();
    void stop();
    void brickEnded();
    void mapComOne(bool toBrick);

    QProcess brick_;
    QAction *action_;
    QSettings *settings_ = nullptr;
    // While the brick starts, its errors are kept for the box of a failed start.
    bool starting_ = false;
    bool commandsFromStandardInput_ = false;
    bool comOneMapped_ = false;
    // VELT_COM1 as it was before the brick took COM1 (nothing: it was not set).
    std::optional<QByteArray> comOneBefore_;
};

}  // namespace velt
