// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "course_follower.h"

#include "course_file.h"

#include <QFile>
#include <QFileInfo>

namespace velt {

namespace {
// Larger than any course a classroom writes: a course is a few lines.
constexpr qint64 LargestCourseFile = 1024 * 1024;
}  // namespace

CourseFollower::CourseFollower(const QString &path, QObject *parent)
    : QObject(parent)
    , path_(QFileInfo(path).absoluteFilePath())
{
    watcher_.addPath(QFileInfo(path_).absolutePath());
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &CourseFollower::look);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &CourseFollower::look);
}

void CourseFollower::look()
{
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        if (last_ || !started_)
            emit courseChanged(std::nullopt);
        last_.reset();
        started_ = true;
        return;
    }
    // Watched again each time: a file replaced by a rename is another file.
    if (!watcher_.files().contains(path_))
        watcher_.addPath(path_);
    const QByteArray bytes = file.read(LargestCourseFile);
    if (started_ && last_ == bytes)
        return;
    started_ = true;
    last_ = bytes;
    QString error;
    if (const std::optional<Course> course = ReadCourseFile(path_, &error))
        emit courseChanged(course);
    else
        emit badCourse(error);
}

}  // namespace velt
