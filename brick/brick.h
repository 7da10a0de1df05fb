// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// The virtual RCX brick: the serial protocol on a byte pipe that its owner provides, the
// standard firmware, and the robot on its outputs, advanced one millisecond at a time on its own
// clock. Nothing here knows about ptys, threads or real time; see PtyServer and BrickRunner.

#include "command_receiver.h"
#include "firmware.h"
#include "firmware_loader.h"
#include "robot.h"
#include "trace.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <functional>
#include <optional>

namespace velt::brick {

// Six fresh alkaline cells read about 9.3 V, used ones 6.7 V; the robot's speeds are those of a
// brick at this voltage.
inline constexpr int NominalBatteryMillivolts = robots::NominalBatteryMillivolts;

// The virtual brick lays its program memory out from here, in the order of the memory map's words.
inline constexpr int ProgramMemoryStart = 0xCC00;

struct BrickSettings {
    bool echo = true;            // write back every byte heard, as the serial tower does
    bool answers = true;         // false: the brick hears nothing (the tower still echoes)
    bool firmwareLoaded = true;  // false: only the ROM answers, firmware version 0.0, until a
                                 // firmware download is unlocked
    double lossRate = 0;         // chance that a byte in either direction is lost
    double corruptRate = 0;      // chance that a byte in either direction has a bit flipped
    quint32 seed = 1;            // for the faults and the firmware's random source
    // The motors' speed follows the voltage: the robot's speeds hold at NominalBatteryMillivolts.
    int batteryMillivolts = NominalBatteryMillivolts;
    int instructionsPerTick = 3;  // per task and millisecond
    RobotSettings robot;
};

// Versions reported by the versions request.
inline constexpr int RomMajor = 3, RomMinor = 1;
inline constexpr int FirmwareMajor = 3, FirmwareMinor = 9;

class Brick {
public:
    using Sender = std::function<void(const QByteArray &)>;

    explicit Brick(const BrickSettings &settings = {});

    // Where the brick's bytes go (echo and replies).
    void setSender(Sender send) { send_ = std::move(send); }
    // Bytes from the host, as they arrive. Replies are sent at once; pacing them is the owner's.
    void receive(const QByteArray &bytes);

    // The clock: milliseconds since the brick was made.
    qint64 now() const { return now_; }
    void tick();
    void advance(qint64 milliseconds);

    // The buttons on the brick's face.
    void pressRun();     // starts task 0 of the selected slot, or stops a running program
    void run(int slot);  // selects slot 0..4 and starts its task 0
    void stop()
    {
        firmware_.stopAll();
        stopOutputs();
    }
    void switchOff();
    void switchOn();
    bool isOn() const { return on_; }
    // False while only the ROM runs: the firmware was never loaded, or was deleted.
    bool hasFirmware() const { return firmwareLoaded_; }

    // True while something on the brick changes with time: a program runs or the robot moves.
    bool isBusy() const { return firmware_.isRunning() || robot_.isMoving(); }

    const BrickSettings &settings() const { return settings_; }
    Firmware &firmware() { return firmware_; }
    const Firmware &firmware() const { return firmware_; }
    Robot &robot() { return robot_; }
    const Robot &robot() const { return robot_; }
    Trace &trace() { return trace_; }
    const Trace &trace() const { return trace_; }

    // The reply data to a request payload, or nothing when the brick stays silent. Executes it.
    std::optional<QByteArray> execute(const QByteArray &request);

private:
    QByteArray applyFaults(const QByteArray &bytes);
    void handle(const Request &request);
    std::optional<QByteArray> executeWithoutFirmware(const QByteArray &request);
    std::optional<QByteArray> unlockFirmware(const QByteArray &request);
    void deleteFirmware();
    QByteArray memoryMap() const;
    void stopOutputs();

    BrickSettings settings_;
    Sender send_;
    qint64 now_ = 0;
    bool on_ = true;
    bool firmwareLoaded_;
    bool bumperPressed_ = false;  // as the trace last told it
    FirmwareLoader loader_;
    Robot robot_;
    Trace trace_;
    Firmware firmware_;
    CommandReceiver receiver_;
    QRandomGenerator faults_;
    // The toggle bit: the opcode byte of the last request and what it was answered, so that a
    // repeat is answered again without being executed again.
    std::optional<std::uint8_t> lastOpcode_;
    std::optional<QByteArray> lastReply_;
};

}  // namespace velt::brick
