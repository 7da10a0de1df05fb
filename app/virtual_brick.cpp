// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "virtual_brick.h"

#include "app_error.h"
#include "course_file.h"
#include "probe.h"
#include "probe_reason.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

#include <cstdio>

#include <unistd.h>

namespace velt {

namespace {
const QString OnKey = QStringLiteral("virtualBrick/on");
// Milliseconds the brick gets to put its link in place, and to end when asked to.
constexpr int StartMilliseconds = 3000;
constexpr int EndMilliseconds = 3000;

// Beside velt when installed; else the one of the build tree (a VELT or a test run from there).
QString brickProgram()
{
    for (const QString &candidate :
         {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("velt-brick")),
          QStringLiteral(VELT_BRICK_IN_BUILD_TREE)}) {
        if (QFileInfo(candidate).isExecutable())
            return QDir::cleanPath(candidate);
    }
    return {};
}

// Where the brick's link and the files of this run go: the user's runtime folder, else the
// temporary one.
QString runtimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}
}  // namespace

VirtualBrick::VirtualBrick(QObject *parent)
    : QObject(parent)
    , action_(new QAction(tr("&Virtual brick"), this))
{
    action_->setObjectName(QStringLiteral("VirtualBrick1"));
    action_->setCheckable(true);
    // A brick that could not start is remembered as off.
    connect(action_, &QAction::triggered, this, [this](bool checked) {
        RunGuarded([&] { setOn(checked); });
        action_->setChecked(isOn());
        if (settings_)
            settings_->setValue(OnKey, isOn());
    });
    // The brick's stdout goes straight to VELT's (a terminal shows its events); its errors pass
    // through VELT, which shows those of a failed start in a box.
    brick_.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    connect(&brick_, &QProcess::finished, this, &VirtualBrick::brickEnded);
    connect(&brick_, &QProcess::readyReadStandardError, this, [this] {
        if (starting_)
            return;
        const QByteArray text = brick_.readAllStandardError();
        std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    });
}

VirtualBrick::~VirtualBrick()
{
    // Before the memory's file goes: the brick writes it as it ends.
    stop();
    if (memory_)
        QFile::remove(courseFile());
}

void VirtualBrick::keepSettingsIn(QSettings *settings)
{
    settings_ = settings;
    if (settings->value(OnKey, false).toBool())
        RunGuarded([this] { setOn(true); });
}

const QTemporaryFile &VirtualBrick::memoryFile()
{
    if (!memory_) {
        const QString runtime = runtimeFolder();
        memory_ =
            std::make_unique<QTemporaryFile>(QDir(runtime).filePath(QStringLiteral("velt-brick-XXXXXX")));
        if (!memory_->open())
            throw AppError(tr("The virtual brick cannot start: no file for its memory in %1").arg(runtime),
                           memory_->errorString());
        memory_->close();
    }
    return *memory_;
}

QString VirtualBrick::courseFile()
{
    return memoryFile().fileName() + QStringLiteral(".VCOURSE");
}

void VirtualBrick::showCourse(const std::optional<Course> &course)
{
    course_ = course;
    if (memory_)
        writeCourse();
}

void VirtualBrick::writeCourse()
{
    const QString path = courseFile();
    QString error;
    if (!course_)
        QFile::remove(path);
    else if (!WriteCourseFile(path, *course_, &error))
        std::fprintf(
            stderr, "velt: %s\n",
            qPrintable(tr("The course could not be put on the virtual brick's floor: %1").arg(error)));
}

QString VirtualBrick::linkPath()
{
    return QDir(runtimeFolder()).filePath(QStringLiteral("velt-rcx-%1").arg(getuid()));
}

void VirtualBrick::setOn(bool on)
{
    if (on && !isOn())
        start();
    else if (!on && isOn())
        stop();
}

void VirtualBrick::start()
{
    const QString program = brickProgram();
    if (program.isEmpty())
        throw AppError(tr("The virtual brick cannot start: velt-brick is not installed beside velt"));
    const QString link = linkPath();
    // A link left by a brick that was killed may name the pseudo-terminal that the new brick gets.
    const QString staleTarget = QFileInfo(link).symLinkTarget();
    // The robot on the brick's floor is Tobo 1's unless VELT_ROBOT names the other model.
    const QString robot = qEnvironmentVariable("VELT_ROBOT", QStringLiteral("tobo1"));
    if (commandsFromStandardInput_)
        brick_.setInputChannelMode(QProcess::ForwardedInputChannel);
    else
        brick_.setStandardInputFile(QProcess::nullDevice());
    const QString memory = memoryFile().fileName();
    writeCourse();
    brick_.start(program,
                 {QStringLiteral("--view"), QStringLiteral("--robot"), robot, QStringLiteral("--link"), link,
                  QStringLiteral("--memory"), memory, QStringLiteral("--follow-course"), courseFile(),
                  QStringLiteral("--while-pid"), QString::number(QCoreApplication::applicationPid())});
    starting_ = true;
    const QDeadlineTimer deadline(StartMilliseconds);
    for (;;) {
        if (brick_.waitForFinished(20) || brick_.state() == QProcess::NotRunning) {
            starting_ = false;
            const QString reason = QString::fromLocal8Bit(brick_.readAllStandardError()).trimmed();
            throw AppError(tr("The virtual brick did not start"),
                           reason.isEmpty() ? brick_.errorString() : reason);
        }
        const QFileInfo served(link);
        if ((served.exists() && served.symLinkTarget() != staleTarget) || deadline.hasExpired())
            break;
    }
    starting_ = false;
    wasOn_ = true;
    mapComOne(true);
    action_->setChecked(true);
}

void VirtualBrick::stop()
{
    if (!isOn())
        return;
    // Asked to end, the brick removes its link; killed, it would leave it behind.
    brick_.terminate();
    if (!brick_.waitForFinished(EndMilliseconds)) {
        brick_.kill();
        brick_.waitForFinished(EndMilliseconds);
    }
}

void VirtualBrick::brickEnded()
{
    mapComOne(false);
    action_->setChecked(false);
}

void VirtualBrick::mapComOne(bool toBrick)
{
    static const char *const ComOne = "VELT_COM1";
    if (toBrick == comOneMapped_)
        return;
    comOneMapped_ = toBrick;
    if (toBrick) {
        comOneBefore_ = qEnvironmentVariableIsSet(ComOne) ? std::optional(qgetenv(ComOne)) : std::nullopt;
        qputenv(ComOne, QFile::encodeName(linkPath()));
    } else if (comOneBefore_) {
        qputenv(ComOne, *comOneBefore_);
    } else {
        qunsetenv(ComOne);
    }
}

QString VirtualBrick::probeReason(const rcx::ProbeReport &report) const
{
    if (report.brick() || isOn() || !wasOn_)
        return rcx::ClosestReason(report);
    return tr(
        "VELT's virtual brick is switched off (its window was closed): Install > Virtual brick turns it on "
        "again, with its programs.");
}

QString VirtualBrick::probeDetails(const rcx::ProbeReport &report) const
{
    QString details = report.detailedText();
    if (report.brick() || isOn())
        return details;
    return details + QStringLiteral("\n\n")
         + tr("No infrared tower at hand? Install > Virtual brick starts VELT's own virtual brick on COM1 "
              "(or start VELT with velt --virtual-brick).");
}

}  // namespace velt
