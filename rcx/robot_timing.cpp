/*
 * Predicts how long the robot takes for one command by replaying the resident subroutines'
 * arithmetic on 16-bit values. The command's code picks the branch, where the argument is scaled
 * by the model's calibration and the result turned into milliseconds. The heading carries over
 * from call to call, so commands have to come in the order the robot runs them.
 */
#include "robot_timing.h"

#include <cstdlib>

namespace velt::rcx {

namespace {

// The brick's variables keep the low 16 bits of every result.
qint16 wrap16(qint64 value)
{
    return qint16(quint16(value & 0xFFFF));
}

qint16 absolute16(qint16 value)
{
    // 32768 does not fit a qint16, so the one value without a positive counterpart becomes 32767.
    return value == -32768 ? 32767 : qint16(std::abs(value));
}

// The brick divides towards zero; a division by zero leaves the variable as it was.
qint16 divide16(qint16 value, qint16 divisor)
{
    return divisor == 0 ? value : wrap16(value / divisor);
}

} // namespace

RobotClock::RobotClock(RobotModel model, const Calibration &calibration)
    : model_(model)
    , calibration_(calibration)
{
}

double RobotClock::moveMilliseconds(qint16 amount, bool driving) const
{
    if (model_ == RobotModel::Tobo1)
        return amount * 10.0;  // hundredths of a second
    return 1000.0 * amount / (driving ? DrivingImpulsesPerSecond : TurningImpulsesPerSecond);
}

double RobotClock::milliseconds(const CommandEntry &entry)
{
    const std::optional<qint32> argument = TextToInt(entry.Argument);
    if (!argument)
        return 0;
    const bool tobo1 = model_ == RobotModel::Tobo1;
    const qint16 driveScale = calibration_[tobo1 ? 0 : 2];
    const qint16 turnScale = calibration_[tobo1 ? 1 : 3];
    qint16 v0 = wrap16(*argument);
    if (entry.Code == u"F") {
        // The product wraps before the division. With a drive time of 50, 40 cm gives 2000 / 10 =
        // 200 hundredths, or 2000 ms; 700 cm wraps 35000 to -30536 and gives 3053.
        v0 = divide16(wrap16(qint64(v0) * driveScale), 10);
        return moveMilliseconds(absolute16(v0), true);
    }
    if (entry.Code == u"L" || entry.Code == u"R") {
        while (v0 > 180)
            v0 = wrap16(v0 - 360);
        while (v0 < -180)
            v0 = wrap16(v0 + 360);
        heading_ = wrap16(entry.Code == u"L" ? heading_ - v0 : heading_ + v0);
        while (heading_ > 360)
            heading_ = wrap16(heading_ - 360);
        while (heading_ < 0)
            heading_ = wrap16(heading_ + 360);
        v0 = divide16(wrap16(qint64(v0) * turnScale), 90);
        return moveMilliseconds(absolute16(v0), false);
    }
    if (entry.Code == u"K") {
        while (v0 > 360)
            v0 = wrap16(v0 - 360);
        while (v0 < 0)
            v0 = wrap16(v0 + 360);
        qint16 turn = wrap16(v0 - heading_);
        heading_ = v0;
        // Picks the shorter way round: from heading 350 to 10 the difference is -340, which
        // becomes a turn of 20.
        if (turn > 180)
            turn = wrap16(turn - 360);
        if (turn < -180)
            turn = wrap16(turn + 360);
        turn = divide16(wrap16(qint64(turn) * turnScale), 90);
        return moveMilliseconds(absolute16(turn), false);
    }
    return 0;
}

} // namespace velt::rcx
