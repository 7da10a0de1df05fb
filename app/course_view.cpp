// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "course_view.h"

#include "course_file.h"
#include "course_picture.h"
#include "course_placing.h"
#include "floor_mat.h"
#include "robot_path_view.h"
#include "surface.h"
#include "word_table.h"

#include <QActionGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>

namespace velt {

// Keeps at most one open course and lets the pupil create, load, edit by clicks, save, check and
// print it. A new or edited course replaces the old one through changeCourse(), which ends a
// running check, clears the result and emits courseChanged. check() traces a program into sink_
// while runner_ works, and checked() turns the outcome into a message on the status bar. The menu
// actions follow course_, so enableForCourse() must run whenever a course appears or goes.
CourseView::CourseView(Surface &surface, QMenu *viewMenu, QMenu *fileMenu, QStatusBar *statusBar,
                       QWidget *window)
    : QObject(window)
    , surface_(surface)
    , window_(window)
    , message_(new RobotPathMessage(statusBar))
{
    QMenu *menu = viewMenu->addMenu(tr("&Course"));
    menu->setObjectName(QStringLiteral("Course1"));
    QAction *create = menu->addAction(tr("&New course"));
    create->setObjectName(QStringLiteral("NewCourse1"));
    connect(create, &QAction::triggered, this, &CourseView::newCourse);
    QAction *open = menu->addAction(tr("&Open course..."));
    open->setObjectName(QStringLiteral("OpenCourse1"));
    connect(open, &QAction::triggered, this, &CourseView::openCourseClick);
    save_ = menu->addAction(tr("&Save course as..."));
    save_->setObjectName(QStringLiteral("SaveCourse1"));
    connect(save_, &QAction::triggered, this, &CourseView::saveCourseClick);
    close_ = menu->addAction(tr("&Close course"));
    close_->setObjectName(QStringLiteral("CloseCourse1"));
    connect(close_, &QAction::triggered, this, &CourseView::closeCourse);

    QMenu *places = menu->addMenu(tr("Clicks on the picture &place"));
    places->setObjectName(QStringLiteral("CoursePlacing1"));
    // An action group is exclusive by default, so one placing is checked at a time, and the group
    // can be enabled or disabled as a whole.
    placings_ = new QActionGroup(this);
    addPlacing(places, QStringLiteral("PlacePictureStart"), tr("the picture's &start point"),
               Placing::PictureStart);
    addPlacing(places, QStringLiteral("PlaceCourseStart"), tr("the &course's start"), Placing::CourseStart);
    for (int mission = 0; mission < MissionCount; ++mission)
        addPlacing(places, QStringLiteral("PlaceTarget") + MissionName(mission),
                   tr("target %1").arg(MissionName(mission)), Placing::Target, mission);
    addPlacing(places, QStringLiteral("PlaceWall"), tr("a &wall (two clicks)"), Placing::Wall);

    fileMenu->addSeparator();
    print_ = fileMenu->addAction(tr("&Print floor mat..."));
    print_->setObjectName(QStringLiteral("PrintFloorMat1"));
    connect(print_, &QAction::triggered, this, &CourseView::printMat);
    // No course is open yet, so this greys out what needs one. It must come after the actions and
    // the group have been made, as it uses them all.
    enableForCourse();

    message_->setObjectName(QStringLiteral("CourseMessage1"));
    message_->setAccessibleName(tr("Course result"));
    statusBar->addWidget(message_, 1);
    message_->hide();
    // A message that names no command has entry 0, and a click on it does nothing.
    connect(message_, &RobotPathMessage::clicked, this, [this] {
        if (namedEntry_ > 0)
            emit commandChosen(namedEntry_);
    });
    connect(&runner_, &PathRunner::finished, this, &CourseView::checked);
}

CourseView::~CourseView() = default;

QString CourseView::startFolder() const
{
    // The folder of the last course opened or saved comes first, then the program's folder if a
    // source for it is set, else an empty string.
    return !folder_.isEmpty() ? folder_ : programFolder_ ? programFolder_() : QString();
}

void CourseView::openCourseClick()
{
    const QString path = QFileDialog::getOpenFileName(window_, tr("Open course"), startFolder(),
                                                      tr("Courses (*.VCOURSE *.vcourse)"), nullptr,
                                                      QFileDialog::DontUseNativeDialog);
    if (!path.isEmpty())
        openCourse(path);
}

bool CourseView::openCourse(const QString &path)
{
    QString error;
    auto course = ReadCourseFile(path, &error);
    // A file that cannot be read leaves the open course and the remembered folder as they were.
    if (!course) {
        QMessageBox box(QMessageBox::Warning, window_->windowTitle(), tr("This is no course:"),
                        QMessageBox::Ok, window_);
        box.setObjectName(QStringLiteral("CourseError"));
        // The file's line under the error, and the caret under its fault, in a fixed font; what
        // the file holds stands as it is, even where it looks like HTML.
        box.setInformativeText(QStringLiteral("<pre>%1</pre>").arg(error.toHtmlEscaped()));
        box.exec();
        return false;
    }
    folder_ = QFileInfo(path).path();
    changeCourse(std::move(*course));
    return true;
}

void CourseView::closeCourse()
{
    // The check ends before its course goes, and a wall with only its first click is forgotten.
    runner_.stop();
    course_.reset();
    wallStart_.reset();
    enableForCourse();
    showMessage({}, 0);
    emit courseChanged();
}

void CourseView::newCourse()
{
    changeCourse(NewCourse());
}

void CourseView::changeCourse(Course course)
{
    runner_.stop();
    course_ = std::move(course);
    enableForCourse();
    showMessage({}, 0);
    emit courseChanged();
}

void CourseView::enableForCourse()
{
    const bool open = course_.has_value();
    for (QAction *action : {close_, save_, print_})
        action->setEnabled(open);
    placings_->setEnabled(open);
}

void CourseView::addPlacing(QMenu *menu, const QString &objectName, const QString &caption, Placing placing,
                            int mission)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(objectName);
    action->setCheckable(true);
    // Clicks place the picture's start point until something else is chosen. setChecked() does not
    // emit triggered, so the handler below does not run here.
    action->setChecked(placing == Placing::PictureStart);
    placings_->addAction(action);
    connect(action, &QAction::triggered, this, [this, placing, mission] {
        placing_ = placing;
        placingMission_ = mission;
        // Choosing a placing, even the same one again, drops a wall's first point; the next wall
        // click then starts a new wall.
        wallStart_.reset();
    });
}

bool CourseView::placeAt(QPoint pixel)
{
    // False tells the caller that the course did not use the click. Once past this test the answer
    // is true, even when the placing is refused.
    if (!course_ || placing_ == Placing::PictureStart)
        return false;
    const FloorPoint at = FloorPointAt(surface_, *course_, pixel);
    // Holds either the changed course or a sentence saying why the change was refused. The edits
    // build a new value, so a refusal leaves course_ untouched.
    Placed placed = *course_;
    switch (placing_) {
    case Placing::CourseStart:
        placed = PlaceStart(*course_, at);
        break;
    case Placing::Target:
        placed = PlaceTarget(*course_, placingMission_, at);
        break;
    case Placing::Wall:
        // The first click only stores its point; the course changes at the second.
        if (!wallStart_) {
            wallStart_ = at;
            showMessage(tr("Click where the wall ends."), 0);
            return true;
        }
        // The stored point is taken out before the wall is tried, so a refused wall is not
        // continued: after clicks A and B, click C starts another wall.
        placed = AddWall(*course_, *std::exchange(wallStart_, std::nullopt), at);
        break;
    // Ruled out by the test at the top; it stands here to complete the switch.
    case Placing::PictureStart:
        break;
    }
    if (const QString *problem = std::get_if<QString>(&placed))
        showMessage(*problem, 0);
    else
        changeCourse(std::get<Course>(std::move(placed)));
    return true;
}

void CourseView::saveCourseClick()
{
    QString path = QFileDialog::getSaveFileName(window_, tr("Save course"), startFolder(),
                                                tr("Courses (*.VCOURSE *.vcourse)"), nullptr,
                                                QFileDialog::DontUseNativeDialog);
    if (path.isEmpty())
        return;
    // A name without an extension gets one: "room" becomes "room.VCOURSE", while "room.txt" stays
    // as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".VCOURSE");
    saveCourseAs(path);
}

bool CourseView::saveCourseAs(const QString &path)
{
    QString error;
    // Without a course nothing is written and no box appears.
    if (!course_)
        return false;
    if (WriteCourseFile(path, *course_, &error)) {
        // Remembered only after a successful write, so the next dialog does not start in a folder
        // that failed.
        folder_ = QFileInfo(path).path();
        return true;
    }
    QMessageBox::warning(window_, window_->windowTitle(), tr("The course could not be saved: %1").arg(error));
    return false;
}

void CourseView::drawOnPicture()
{
    runner_.stop();
    // With the sink gone, checked() returns at once should it still be called for the ended run.
    sink_.reset();
    if (course_)
        DrawCourse(surface_, *course_);
}

void CourseView::check(const CommandList &list, const QString &text, const Checker &checker,
                       const std::optional<RobotPathOptions> &robot)
{
    // The old run must end before sink_ is replaced below, since its path is traced into that
    // sink.
    runner_.stop();
    if (!course_)
        return;
    // The places are worded now, while the text and the checker still belong to this list; the
    // result comes later. Entries count from 1 and the vector from 0, so entry 1 lies at index 0.
    places_.clear();
    for (int entry = 1; entry <= list.CommandCount; ++entry)
        places_.push_back(CommandPlaceText(text, checker, entry));
    byRobot_ = robot.has_value();
    // Without robot options the sink gets default ones, and byRobot_ makes checked() read the
    // preview's outcome instead. The sink must exist before the start and stay until the run ends.
    sink_ = std::make_unique<CourseSink>(*course_, list, robot.value_or(RobotPathOptions{}));
    runner_.start(TracePath(PathGeometry{}, list, *sink_));
}

void CourseView::checked()
{
    if (!sink_)
        return;
    const CourseOutcome &outcome = byRobot_ ? sink_->robot() : sink_->preview();
    QStringList targets;
    for (const TargetOutcome &target : outcome.targets)
        targets << TargetText(target);
    const QString reached = targets.isEmpty() ? tr("No targets") : targets.join(QStringLiteral(", "));
    // Entry 0 stands for no wall hit or for a hit without a command. A hit at entry 3 takes its
    // place text from index 2, and only then does the message offer the click.
    const int entry = outcome.wallHit ? outcome.wallHit->entry : 0;
    const QString wall =
        WallText(outcome.wallHit, entry > 0 ? places_.at(std::size_t(entry - 1)) : QString());
    showMessage(entry > 0 ? tr("%1; %2 (click to select)").arg(reached, wall)
                          : tr("%1; %2").arg(reached, wall),
                entry);
    // outcome refers into the sink, so the sink is freed only after its last use.
    sink_.reset();
}

void CourseView::showMessage(const QString &text, int entry)
{
    // Text and entry change together here, so that a click selects the command the visible
    // sentence names. An empty text hides the message.
    namedEntry_ = entry;
    message_->setSentence(text);
    message_->setVisible(!text.isEmpty());
    emit messageChanged();
}

bool CourseView::showsMessage() const
{
    return !message_->text().isEmpty();
}

QPrinter &CourseView::printer()
{
    // Made on first use and kept, so that settings chosen in one print dialog are there for the
    // next.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void CourseView::printMat()
{
    if (!course_)
        return;
    QPrintDialog dialog(&printer(), window_);
    dialog.setObjectName(QStringLiteral("PrintFloorMatDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The paper size is read after the dialog, which has stored the pupil's choice in the printer.
    // The outer optional is empty when printing is called off; an empty inner one asks for a
    // single sheet of the floor's size, and a filled one gives the plan for tiling.
    const std::optional<std::optional<MatPlan>> chosen =
        chooseSheets(PlanMat(*course_, printer().pageLayout().pageSize()));
    if (!chosen)
        return;
    if (!DrawFloorMat(*course_, *chosen, printer()))
        QMessageBox::warning(window_, window_->windowTitle(), tr("The floor mat could not be printed."));
}

std::optional<std::optional<MatPlan>> CourseView::chooseSheets(const MatPlan &plan)
{
    // Too many sheets end the matter before the question, so the single sheet is not offered then
    // either.
    if (const QString tooMany = TooManySheets(plan); !tooMany.isEmpty()) {
        QMessageBox::warning(window_, window_->windowTitle(), tooMany);
        return std::nullopt;
    }
    // Before a printer takes a hundred sheets without a word: how many, and what else there is.
    const QString paper = plan.paper.name();
    //: %1 the paper, %2 the sheets, %3 x %4 the rows and the columns they make.
    QMessageBox box(QMessageBox::Question, window_->windowTitle(),
                    tr("Sheets of %1 for the floor mat at 1:1: %2 (%3 x %4).")
                        .arg(paper)
                        .arg(plan.pages())
                        .arg(plan.rows)
                        .arg(plan.columns),
                    QMessageBox::NoButton, window_);
    box.setObjectName(QStringLiteral("FloorMatSheets"));
    QPushButton *tiled = box.addButton(tr("&Print them"), QMessageBox::AcceptRole);
    tiled->setObjectName(QStringLiteral("PrintTiled"));
    QPushButton *single = box.addButton(tr("&One sheet of the floor's size"), QMessageBox::AcceptRole);
    single->setObjectName(QStringLiteral("PrintSingle"));
    const MatPlan onA3 = PlanMat(*course_, QPageSize(QPageSize::A3));
    QPushButton *a3 = nullptr;
    // A3 is offered only if it is not already the chosen paper and its own plan stays within the
    // sheet limit.
    if (plan.paper.id() != QPageSize::A3 && TooManySheets(onA3).isEmpty()) {
        a3 = box.addButton(tr("On &A3 (sheets: %1)").arg(onA3.pages()), QMessageBox::AcceptRole);
        a3->setObjectName(QStringLiteral("PrintA3"));
    }
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(tiled);
    box.setInformativeText(tr("One sheet of the floor's size suits a plotter; a printer may shrink it."));
    box.exec();
    if (box.clickedButton() == tiled)
        return std::optional<MatPlan>(plan);
    // The inner type is spelled out because std::nullopt would empty the outer optional, which
    // means cancelled.
    if (box.clickedButton() == single)
        return std::optional<MatPlan>();
    // a3 is null when A3 was not offered; the test keeps it from matching a null clickedButton().
    if (a3 && box.clickedButton() == a3)
        return std::optional<MatPlan>(onA3);
    return std::nullopt;
}

}  // namespace velt
