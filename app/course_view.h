// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "course.h"
#include "course_check.h"
#include "floor_mat.h"
#include "path_runner.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QMenu;
class QPrinter;
class QStatusBar;
class QWidget;

namespace velt {

class RobotPathMessage;
class Surface;

// The course in the main window: View > Course > Open course / Close course (the menu bar keeps
// its four menus, as for View > Robot path), the course drawn on the
// preview around the start point under every path, after Test the targets reached and the first
// wall hit on the status bar (a click there asks for the command), and File > Print floor mat.
class CourseView : public QObject {
    Q_OBJECT
public:
    CourseView(Surface &surface, QMenu *viewMenu, QMenu *fileMenu, QStatusBar *statusBar, QWidget *window);
    ~CourseView() override;

    const std::optional<Course> &course() const { return course_; }
    // False, after an error box that names the line, when the file is no course.
    bool openCourse(const QString &path);
    void closeCourse();

    // The picture was cleared: the course goes on it again, and a check still running ends.
    void drawOnPicture();
    // After Test's drawing of a list that can be downloaded: held against the course, by the
    // robot's path when a robot is given, else by the preview's; the text is the one Test checked.
    void check(const CommandList &list, const QString &text, const Checker &checker,
               const std::optional<RobotPathOptions> &robot);
    bool showsMessage() const;
    // Where the course dialogs start before any course was opened or saved: where the program
    // file dialogs start (the pupils' folder), never the folder VELT was started from.
    void startCoursesWhere(std::function<QString()> programFolder)
    {
        programFolder_ = std::move(programFolder);
    }

    // A click on the picture places what the Course menu's "Click places" names (the course's
    // start, a target, a wall's end); false when clicks move the picture's start point, as ever.
    bool placeAt(QPoint pixel);
    void newCourse();
    // False when the file could not be written (after an error box) or the pupil cancelled.
    bool saveCourseAs(const QString &path);

    // The printer File > Print floor mat offers; kept, so the pupil's choice stays.
    QPrinter &printer();
    void printMat();

signals:
    // A course was opened or closed: the picture must be drawn anew.
    void courseChanged();
    // The pupil clicked the wall's message: entry number, 1-based.
    void commandChosen(int entry);
    void messageChanged();

private:
    enum class Placing { PictureStart, CourseStart, Target, Wall };
    void openCourseClick();
    void saveCourseClick();
    void addPlacing(QMenu *menu, const QString &objectName, const QString &caption, Placing placing,
                    int mission = 0);
    void changeCourse(Course course);
    void enableForCourse();
    QString startFolder() const;
    void checked();
    void showMessage(const QString &text, int entry);
    // Before printing: how many sheets the mat takes, and the choice of them, one sheet of the
    // floor's size, A3, or none (nothing).
    std::optional<std::optional<MatPlan>> chooseSheets(const MatPlan &plan);

    Surface &surface_;
    QWidget *window_;
    std::optional<Course> course_;
    QAction *close_;
    QAction *save_;
    QAction *print_;
    QActionGroup *placings_;
    Placing placing_ = Placing::PictureStart;
    int placingMission_ = 0;
    std::optional<FloorPoint> wallStart_;  // the first click of a wall
    RobotPathMessage *message_;
    int namedEntry_ = 0;
    PathRunner runner_;
    std::unique_ptr<CourseSink> sink_;
    bool byRobot_ = false;
    std::vector<QString> places_;  // "3:1 FORWARD 100" for each entry of the checked text
    std::unique_ptr<QPrinter> printer_;
    QString folder_;  // where the last course came from or went
    std::function<QString()> programFolder_;
};

}  // namespace velt
