#pragma once

#include "command_list.h"
#include "parameters.h"
#include "resident_programs.h"

namespace velt::rcx {

// The calibration that the installs put into variables 2 to 5.
inline constexpr Calibration DefaultCalibration{50, 90, 32, 25};

// How fast the robot's wheels turn the rotation sensor at the power the resident programs set
// (level 3), in impulses per second: driving ahead 20 cm/s at 3.2 impulses per cm, turning on the
// spot 100 degrees/s at 25 impulses per 90 degrees, as the virtual brick's robot drives.
inline constexpr double DrivingImpulsesPerSecond = 20.0 * 3.2;
inline constexpr double TurningImpulsesPerSecond = 100.0 * 25.0 / 90.0;

// The time the robot takes for each command of a downloaded program, computed as the resident
// program of its model computes the move on the brick: 16-bit variables, multiplication before
// division, the heading in variable 7 (0 when the task starts) for LEFT, RIGHT and DIRECTION.
// Tobo 1 waits the computed hundredths; Tobo 2 drives until the sensor has counted the computed
// impulses. MISSION calls a subroutine that neither resident program defines: no time.
class RobotClock {
public:
    RobotClock(RobotModel model, const Calibration &calibration);

    // Milliseconds for the command; advances the brick's heading. Entries that do not move the
    // robot (REPEAT, "]", numbers) take none.
    double milliseconds(const CommandEntry &entry);

    qint16 heading() const { return heading_; }

private:
    double moveMilliseconds(qint16 amount, bool driving) const;

    RobotModel model_;
    Calibration calibration_;
    qint16 heading_ = 0;  // variable 7
};

} // namespace velt::rcx
