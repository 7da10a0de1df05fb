// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// A virtual brick served on a pseudo-terminal in the test's own process, with VELT's link
// reaching it as COM1: pieces arrive exactly as a Download from the main window sends them.

#include "SPIRIT.h"
#include "brick.h"
#include "checker.h"
#include "download.h"
#include "probe.h"
#include "pty_server.h"
#include "resident_programs.h"

#include <QTemporaryDir>
#include <QtTest>

#include <QtTest>
#include <optional>

class BrickOnPty {
public:
    velt::brick::Brick brick;

    BrickOnPty()
    {
        QString error;
        if (!dir_.isValid() || !pty_.open(&error)
            || !pty_.createLink(dir_.filePath(QStringLiteral("rcx")), &error))
            qFatal("cannot serve the brick: %s", qPrintable(error));
        qputenv("VELT_COM1", pty_.linkPath().toLocal8Bit());
        brick.setSender([this](const QByteArray &bytes) { pty_.write(bytes); });
        QObject::connect(&pty_, &velt::brick::PtyServer::received,
                         [this](const QByteArray &bytes) { brick.receive(bytes); });
        // Each transfer reported as done makes the brick sound, as the window's handler does.
        QObject::connect(
            &spirit_, &velt::rcx::TSpirit::OnDownloadDone, [this](int errorCode, int downloadNo) {
                if (velt::rcx::ReportDownloadDone(spirit_, qint16(errorCode), qint16(downloadNo)))
                    ++failedTransfers_;
            });
    }

    // Install a resident program, then Download a program into the same slot (0..4).
    bool installAndDownload(velt::rcx::RobotModel model, const QString &program, qint16 slot = 0)
    {
        return send(program, slot, model);
    }
    // A Download alone.
    bool download(const QString &program, qint16 slot) { return send(program, slot, std::nullopt); }

private:
    bool send(const QString &program, qint16 slot, std::optional<velt::rcx::RobotModel> model)
    {
        velt::CommandList list;
        velt::Checker checker(list);
        if (!checker.check(program)) {
            qWarning("the program fails its check: %s", qPrintable(checker.lastError().message));
            return false;
        }
        if (!velt::rcx::ProbeBrick(spirit_))
            return false;
        if ((model && !velt::rcx::RecordInstall(spirit_, *model, slot))
            || !velt::rcx::RecordDownload(spirit_, list, slot))
            return false;
        return spirit_.waitForTransfers(60000) && failedTransfers_ == 0;
    }

    QTemporaryDir dir_;
    velt::brick::PtyServer pty_;
    velt::rcx::TSpirit spirit_;
    int failedTransfers_ = 0;
};
