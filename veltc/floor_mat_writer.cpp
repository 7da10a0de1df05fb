// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "floor_mat_writer.h"

#include "course_input.h"
#include "file_names.h"

#include "file_save.h"
#include "floor_mat.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <map>

namespace veltc {

namespace {

// Carries out the mat command from its arguments to the saved PDF. Options and file names are
// checked first, then the course is read, the sheets are planned, the whole document is built in
// memory and only then saved. The optional plan steers the second half: when it holds a value the
// mat is tiled, when it is empty the floor becomes one page, and the closing message follows the
// same choice. Each failure ends the run with UsageError.
const std::map<QString, QPageSize::PageSizeId> Papers = {{QStringLiteral("a4"), QPageSize::A4},
                                                         {QStringLiteral("a3"), QPageSize::A3},
                                                         {QStringLiteral("letter"), QPageSize::Letter}};

QString tr(const char *text)
{
    return QCoreApplication::translate("veltc", text);
}

}  // namespace

// Writes the mat of a course as a PDF: tiled on sheets of the paper (A4 when not given), or with
// --single one page of exactly the floor's size. Prints how many sheets it took.
int runMat(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const Arguments args(MatLine(), arguments);
    if (!args.valid(err))
        return UsageError;
    const QString paper = args.value("paper");
    // The keys are lower case and compared exactly, so "A4" is refused. This check also keeps
    // Papers.at() below from throwing on an unknown name.
    if (args.isSet("paper") && !Papers.contains(paper))
        return args.refuse(tr("--paper takes a4, a3 or letter"), err);
    if (args.isSet("paper") && args.isSet("single"))
        return args.refuse(tr("--single makes one page of the floor's size: no --paper with it"), err);
    const QString courseFile = args.positional().first();
    const OutputFile output{QStringLiteral("-o"), args.value("o")};
    // Both checks run before the course is read; the first one with something to say is reported.
    for (const QString &refused :
         {RefusedOutput({output}, {courseFile}), RefusedExtension(output, {QStringLiteral("pdf")})}) {
        if (!refused.isEmpty())
            return args.refuse(refused, err);
    }
    const auto course = ReadCourse(courseFile, err);
    if (!course)
        return UsageError;
    // Stays empty with --single, which also skips the sheet limit below.
    std::optional<velt::MatPlan> plan;
    if (!args.isSet("single"))
        plan = velt::PlanMat(*course, QPageSize(Papers.at(paper.isEmpty() ? QStringLiteral("a4") : paper)));
    if (plan && !velt::TooManySheets(*plan).isEmpty()) {
        err << "veltc mat: " << velt::TooManySheets(*plan) << " (--single)\n";
        return UsageError;
    }
    // Empty bytes mean that drawing failed. SaveFile is then not called, so a file already at the
    // output path is left alone.
    const QByteArray pdf = velt::FloorMatPdf(*course, plan);
    const QString shown = ShownFileName(output.path);
    const velt::FileSave saved = pdf.isEmpty()
                                   ? velt::FileSave{false, false, false, tr("the mat could not be drawn")}
                                   : velt::SaveFile(output.path, pdf);
    if (!saved.ok) {
        err << tr("veltc: cannot write %1: %2").arg(shown, saved.reason) << '\n';
        return UsageError;
    }
    // Silences only the closing message: errors have been printed by now.
    if (args.isSet("q"))
        return Success;
    const QLocale locale;
    // Two translations, because %Ln takes one count per text and pages and rows each need their
    // own plural form.
    if (plan)
        out << QCoreApplication::translate("veltc", "%1: %Ln page(s) of %2", "", plan->pages())
                   .arg(shown, plan->paper.name())
            << QCoreApplication::translate("veltc", ", %Ln row(s) of %1", "", plan->rows).arg(plan->columns)
            << '\n';
    else
        out << tr("%1: one page of %2 x %3 cm")
                   .arg(shown, locale.toString(course->width), locale.toString(course->height))
            << '\n';
    return Success;
}

}  // namespace veltc
