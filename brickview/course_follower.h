// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "course.h"

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

#include <optional>

namespace velt {

// The course on the virtual brick's floor, taken from a file that its owner writes and removes
// (VELT writes the course it shows): the course is put on the floor when the file appears or
// changes, and taken away when the file goes. A file replaced by a rename is followed too.
class CourseFollower : public QObject {
    Q_OBJECT
public:
    explicit CourseFollower(const QString &path, QObject *parent = nullptr);

    // Reads the file now; the signals tell what it holds if that differs from the last reading.
    void look();

signals:
    // The course the file holds, or none when it is gone.
    void courseChanged(const std::optional<velt::Course> &course);
    // The file holds no course: its error, as FILE:LINE:COLUMN: Error : ...; the floor keeps what it had.
    void badCourse(const QString &error);

private:
    QString path_;
    QFileSystemWatcher watcher_;
    std::optional<QByteArray> last_;  // the bytes read last; nothing while there is no file
    bool started_ = false;
};

}  // namespace velt
