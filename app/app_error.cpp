// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "app_error.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace velt {

// Carries a handler's failure from the throw to one modal error box titled after the program file;
// what() points into utf8_, which the constructor fills from message_, so message_ must stay
// declared before it.
AppError::AppError(QString message, QString detail)
    : message_(std::move(message))
    , detail_(std::move(detail))
    , utf8_(message_.toUtf8())
{
}

QString TitleFromProgramFile(const QString &path)
{
    // Only the last extension goes: "VELT.1.EXE" gives "Velt.1".
    const QString name = QFileInfo(path).completeBaseName();
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle()
{
    return TitleFromProgramFile(QCoreApplication::applicationFilePath());
}

void ShowDefaultErrorBox(const QString &message, const QString &detail)
{
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), message + u'.', QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("DefaultErrorBox"));
    if (!detail.isEmpty())
        box.setDetailedText(detail);
    box.exec();
}

void RunGuarded(const std::function<void()> &handler)
{
    // AppError comes first because it is itself a std::exception; in the other order its detail
    // would be lost. Anything thrown that is not a std::exception passes through.
    try {
        handler();
    } catch (const AppError &error) {
        ShowDefaultErrorBox(error.message(), error.detail());
    } catch (const std::exception &error) {
        ShowDefaultErrorBox(QString::fromLocal8Bit(error.what()));
    }
}

}  // namespace velt
