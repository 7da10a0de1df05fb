// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// What `veltc report` writes of a class's results: the HTML page to print or mail, and the same
// table for a spreadsheet.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace veltc {

// What one program came to.
struct ProgramResult {
    QString file;     // its name as shown: escaped, "<stdin>" for standard input
    QString fault;    // the check's message as veltc check prints it, or why it could not be read
    QString picture;  // PNG, base64
    double seconds = 0;
    QString robotTime;    // "Tobo 2, about 41 s on the robot"
    QStringList targets;  // "ALPHA reached", ...
    int targetCount = 0;
    int reached = 0;      // of the targets
    QString wall;         // "wall hit at 3:1 FORWARD 50", "no wall hit"; empty without a course
    bool passed = false;  // against the course: every target, no wall
};

// What the page is about.
struct ReportTitle {
    QString heading;  // the course's name, or "The class's programs"
    QString about;    // the date, the robot, its calibration and battery
    bool withCourse = false;
};

// The self-contained page in the person's language (its lang attribute, its numbers): the title,
// the table of the class, then each program's section. Printed, the table is on the first page
// and each program's section on a page of its own, its name above its picture.
QString ReportPage(const ReportTitle &title, const std::vector<ProgramResult> &results);

// The table as a spreadsheet opens it: RFC 4180 (every row ended by CR LF, a field quoted where it
// holds the separator, a quote or a line break), UTF-8 with a byte-order mark, which Excel needs
// to read UTF-8 and LibreOffice and Python's utf-8-sig skip. The separator is the one a
// spreadsheet of the person's locale expects: ";" where the decimal separator is a comma (German),
// "," elsewhere; numbers are in the locale's form. A text that begins as a formula would ("=",
// "+", "-", "@") is written after a ', so that a file name cannot become a formula.
QByteArray ReportTable(const ReportTitle &title, const std::vector<ProgramResult> &results);

}  // namespace veltc
