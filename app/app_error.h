// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace velt {

// An error that ends a handler: the rest of the handler is skipped and the message goes to the
// application's default error box. The message carries no final full stop; the box adds it. The
// detail, when there is one, is the box's detailed text (the platform's reason: "Is a directory").
class AppError : public std::exception {
public:
    explicit AppError(QString message, QString detail = {});
    const QString &message() const { return message_; }
    const QString &detail() const { return detail_; }
    const char *what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QString detail_;
    QByteArray utf8_;
};

// The application's title, taken from the program file's name: no folder, no extension, the first
// letter as it stands and every letter after it in lower case ("VELT.EXE" gives "Velt",
// "/usr/bin/velt" gives "velt").
QString TitleFromProgramFile(const QString &path);
QString ApplicationTitle();

// The default error box: error icon, one OK button, the application's title as caption, the
// message followed by "."; a detail goes into the box's detailed text.
void ShowDefaultErrorBox(const QString &message, const QString &detail = {});

// Runs a handler; an error escaping it is shown in the default error box and the program goes on.
// Every handler runs through here, also those reached without an event (QAction::trigger).
void RunGuarded(const std::function<void()> &handler);

}  // namespace velt
