// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "Grid.h"
#include "Reset_Tobo1.h"
#include "Slots.h"
#include "VELTHELP.h"
#include "VELT_Tobo1.h"

#include <QStringList>

#include <memory>

namespace velt {

// What VELT's command line asks for.
struct CommandLine {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    bool virtualBrick = false;  // --virtual-brick: the virtual brick on COM1 for this run
    QString file;               // the program to open; empty for none
    QString refusal;            // why the command line was refused
};

// Reads the arguments after the program's name: --help, --version, --virtual-brick and one
// file; after "--" every argument is a file, even one that begins with "-".
CommandLine ReadCommandLine(const QStringList &arguments);
QString UsageText();
QString HelpText();

// The program's five windows. They are created at start-up in the order of the members and kept
// until the program ends; the main window, first, is the one whose closing ends the program.
struct VeltWindows {
    std::unique_ptr<TFormVelt> FormVelt;
    std::unique_ptr<rcx::TFormResetTobo1> FormResetTobo1;
    std::unique_ptr<TFormHelp> FormHelp;
    std::unique_ptr<TFormGrid> FormGrid;
    std::unique_ptr<rcx::TFormSlot> FormSlot;
};

// Sets the application's icon (MAINICON); the title comes from the program file's name.
void InitialiseApplication();

// Creates the five windows in their order, each at its own place on the screen, all hidden.
std::unique_ptr<VeltWindows> CreateWindows();

// Where the help text is looked for after the current folder: ../share/velt beside the program's
// folder (an installed VELT wherever its prefix, and the build tree), then the data folder of
// the configured installation prefix. The help window looks into each one's folder of the
// person's language first (share/velt/de/HELP1.txt).
QStringList HelpDataFolders();

}  // namespace velt
