// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "slot_question.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace velt::rcx {

namespace {

// lupdate files a free function's tr() under its namespace: the same context here.
QString tr(const char *text)
{
    return QCoreApplication::translate("velt::rcx", text);
}

}  // namespace

// Enter right after the box opens chooses Tobo 1, the default button.
SlotAnswer AskAboutSlot(QWidget *window, const QString &warning)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("RCX"), warning, QMessageBox::NoButton, window);
    box.setObjectName(QStringLiteral("SlotQuestion"));
    // Both install buttons have the same role, so the role can't tell the answers apart; the
    // pointers are kept and compared with clickedButton(). The box owns the buttons, so the
    // pointers hold until the function returns.
    QPushButton *tobo1 = box.addButton(tr("Install Tobo &1 first"), QMessageBox::AcceptRole);
    QPushButton *tobo2 = box.addButton(tr("Install Tobo &2 first"), QMessageBox::AcceptRole);
    QPushButton *anyway = box.addButton(tr("&Download anyway"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(tobo1);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == tobo1)
        return SlotAnswer::InstallTobo1;
    if (box.clickedButton() == tobo2)
        return SlotAnswer::InstallTobo2;
    if (box.clickedButton() == anyway)
        return SlotAnswer::DownloadAnyway;
    // Whatever is not one of the three buttons above counts as Cancel, so no unclear answer starts
    // a transfer.
    return SlotAnswer::Cancel;
}

}  // namespace velt::rcx
