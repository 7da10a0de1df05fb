#include "course_view.h"

#include "course_file.h"
#include "course_picture.h"
#include "floor_mat.h"
#include "robot_path_view.h"
#include "surface.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>

namespace velt {

CourseView::CourseView(Surface &surface, QMenu *viewMenu, QMenu *fileMenu, QStatusBar *statusBar,
                       QWidget *window)
    : QObject(window)
    , surface_(surface)
    , window_(window)
    , message_(new RobotPathMessage(statusBar))
{
    QMenu *menu = viewMenu->addMenu(tr("&Course"));
    menu->setObjectName(QStringLiteral("Course1"));
    QAction *open = menu->addAction(tr("&Open course..."));
    open->setObjectName(QStringLiteral("OpenCourse1"));
    connect(open, &QAction::triggered, this, &CourseView::openCourseClick);
    close_ = menu->addAction(tr("&Close course"));
    close_->setObjectName(QStringLiteral("CloseCourse1"));
    close_->setEnabled(false);
    connect(close_, &QAction::triggered, this, &CourseView::closeCourse);

    fileMenu->addSeparator();
    print_ = fileMenu->addAction(tr("&Print floor mat..."));
    print_->setObjectName(QStringLiteral("PrintFloorMat1"));
    print_->setEnabled(false);
    connect(print_, &QAction::triggered, this, &CourseView::printMat);

    message_->setObjectName(QStringLiteral("CourseMessage1"));
    message_->setAccessibleName(tr("Course result"));
    statusBar->addWidget(message_, 1);
    message_->hide();
    connect(message_, &RobotPathMessage::clicked, this, [this] {
        if (namedEntry_ > 0)
            emit commandChosen(namedEntry_);
    });
    connect(&runner_, &PathRunner::finished, this, &CourseView::checked);
}

CourseView::~CourseView() = default;

void CourseView::openCourseClick()
{
    const QString path =
        QFileDialog::getOpenFileName(window_, tr("Open course"), folder_, tr("Courses (*.VCOURSE *.vcourse)"),
                                     nullptr, QFileDialog::DontUseNativeDialog);
    if (!path.isEmpty())
        openCourse(path);
}

bool CourseView::openCourse(const QString &path)
{
    QString error;
    auto course = ReadCourseFile(path, &error);
    if (!course) {
        QMessageBox box(QMessageBox::Warning, window_->windowTitle(), tr("This is no course:"),
                        QMessageBox::Ok, window_);
        box.setObjectName(QStringLiteral("CourseError"));
        box.setInformativeText(error);
        box.exec();
        return false;
    }
    folder_ = QFileInfo(path).path();
    course_ = std::move(course);
    close_->setEnabled(true);
    print_->setEnabled(true);
    showMessage({}, 0);
    emit courseChanged();
    return true;
}

void CourseView::closeCourse()
{
    runner_.stop();
    course_.reset();
    close_->setEnabled(false);
    print_->setEnabled(false);
    showMessage({}, 0);
    emit courseChanged();
}

void CourseView::drawOnPicture()
{
    runner_.stop();
    sink_.reset();
    if (course_)
        DrawCourse(surface_, *course_);
}

void CourseView::check(const CommandList &list, const QString &text, const Checker &checker,
                       const std::optional<RobotPathOptions> &robot)
{
    runner_.stop();
    if (!course_)
        return;
    places_.clear();
    for (int entry = 1; entry <= list.CommandCount; ++entry)
        places_.push_back(CommandPlaceText(text, checker, entry));
    byRobot_ = robot.has_value();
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
    const int entry = outcome.wallHit ? outcome.wallHit->entry : 0;
    const QString wall =
        WallText(outcome.wallHit, entry > 0 ? places_.at(std::size_t(entry - 1)) : QString());
    showMessage(entry > 0 ? tr("%1; %2 (click to select)").arg(reached, wall)
                          : tr("%1; %2").arg(reached, wall),
                entry);
    sink_.reset();
}

void CourseView::showMessage(const QString &text, int entry)
{
    namedEntry_ = entry;
    message_->setText(text);
    message_->setVisible(!text.isEmpty());
    emit messageChanged();
}

bool CourseView::showsMessage() const
{
    return !message_->text().isEmpty();
}

QPrinter &CourseView::printer()
{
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
    if (!DrawFloorMat(*course_, PlanMat(*course_, printer().pageLayout().pageSize()), printer()))
        QMessageBox::warning(window_, window_->windowTitle(), tr("The floor mat could not be printed."));
}

}  // namespace velt
