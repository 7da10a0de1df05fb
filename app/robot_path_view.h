#pragma once

#include "path_runner.h"
#include "robot_path_picture.h"
#include "robot_path_sink.h"

#include <QLabel>
#include <QObject>

#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QMenu;
class QSettings;
class QStatusBar;

namespace velt {

class Surface;

// The status bar's text about the robot path; a click on it asks for the command it names.
class RobotPathMessage : public QLabel {
    Q_OBJECT
public:
    explicit RobotPathMessage(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// View > Robot path: which robot's path Test draws over the preview's ("None", "Tobo 1",
// "Tobo 2"), the robot's calibration as VELT last saw it on the brick, the drawing of the robot
// path after the preview's, and the status message that tells where the two part. The choice
// defaults to the model last installed from VELT; choice, installed model and calibration are
// kept in the settings when the window is given a place for them.
class RobotPathView : public QObject {
    Q_OBJECT
public:
    RobotPathView(Surface &surface, QMenu *viewMenu, QStatusBar *statusBar, QObject *parent = nullptr);
    ~RobotPathView() override;

    void keepSettingsIn(QSettings *settings);

    // The robot whose path Test draws, or none.
    std::optional<rcx::RobotModel> robot() const;
    const rcx::Calibration &calibration() const { return calibration_; }
    // The robot and calibration its path is drawn with, or nothing while the choice is None.
    std::optional<RobotPathOptions> options() const;

    // After Test has drawn the preview's path of a list that can be downloaded: the robot's path
    // over it, a slice at a time, then the message.
    void draw(const CommandList &list);
    // The picture was cleared or the pupil pressed Escape: the robot path and its message go.
    void stop();
    bool drawing() const { return runner_.isRunning(); }

    // What the brick was told: an install resets the model's two calibration values.
    void installed(rcx::RobotModel model);
    // A Download found this model's main program in its slot: as installed, the values kept.
    void foundOnBrick(rcx::RobotModel model);
    void calibrationKnown(const rcx::Calibration &values,
                          rcx::CalibrationSource source = rcx::CalibrationSource::ReadFromBrick);
    rcx::CalibrationSource calibrationSource() const { return calibrationSource_; }
    // Whether its sentence stands on the status bar.
    bool showsMessage() const;

signals:
    // Part of the picture painted.
    void changed(const QRect &rect);
    // The pupil clicked the message that names a command: entry number, 1-based.
    void commandChosen(int entry);
    // The pupil chose another robot (or none) in the menu.
    void choiceChanged();
    // Its sentence on the status bar was put up, changed or taken away.
    void messageChanged();

private:
    enum class Choice { None, Tobo1, Tobo2 };
    void choose(Choice choice);
    Choice effectiveChoice() const;
    void showChoice();
    void drawSteps();
    void finished();
    void save() const;

    Surface &surface_;
    PathRunner runner_;
    std::unique_ptr<RobotPathSink> sink_;
    std::unique_ptr<RobotPathPicture> picture_;
    RobotPathMessage *message_;
    int namedEntry_ = 0;

    QActionGroup *choices_;
    QAction *none_;
    QAction *tobo1_;
    QAction *tobo2_;
    std::optional<Choice> chosen_;          // by the pupil in the menu
    std::optional<rcx::RobotModel> installed_;
    rcx::Calibration calibration_ = rcx::InstalledCalibration;
    rcx::CalibrationSource calibrationSource_ = rcx::CalibrationSource::InstallDefaults;
    QSettings *settings_ = nullptr;
};

} // namespace velt
