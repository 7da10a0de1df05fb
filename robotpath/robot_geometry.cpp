#include "robot_geometry.h"

namespace velt {

using rcx::Motion;
using rcx::RobotModel;

RobotStep StepOf(const rcx::MotorRun &run, RobotModel model, const RobotGeometry &g)
{
    const bool drive = run.motion == Motion::Ahead || run.motion == Motion::Backwards;
    const double sense = run.motion == Motion::Ahead || run.motion == Motion::RightTurn ? 1.0 : -1.0;
    RobotStep step;
    if (model == RobotModel::Tobo1) {
        step.seconds = run.amount / 100.0;
        const double amount = step.seconds * (drive ? g.centimetresPerSecond : g.degreesPerSecond);
        (drive ? step.centimetres : step.degrees) = sense * amount;
    } else {
        const double amount = run.amount / (drive ? g.impulsesPerCentimetre : g.impulsesPerDegree);
        (drive ? step.centimetres : step.degrees) = sense * amount;
        step.seconds = amount / (drive ? g.centimetresPerSecond : g.degreesPerSecond);
    }
    return step;
}

double DriveQuantum(RobotModel model, const RobotGeometry &g)
{
    return model == RobotModel::Tobo1 ? g.centimetresPerSecond / 100.0 : 1.0 / g.impulsesPerCentimetre;
}

double TurnQuantum(RobotModel model, const RobotGeometry &g)
{
    return model == RobotModel::Tobo1 ? g.degreesPerSecond / 100.0 : 1.0 / g.impulsesPerDegree;
}

} // namespace velt
