// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "floor_mat_writer.h"

#include "course_file.h"
#include "file_save.h"
#include "floor_mat.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <map>

namespace veltc {

namespace {

// The keys are the exact lower-case spellings that --paper accepts, and the lookup is
// case-sensitive, so "A4" is refused. MatUsage and the --paper error message repeat these names by
// hand, so a new size has to be added in all three places.
const std::map<QString, QPageSize::PageSizeId> Papers = {{QStringLiteral("a4"), QPageSize::A4},
                                                         {QStringLiteral("a3"), QPageSize::A3},
                                                         {QStringLiteral("letter"), QPageSize::Letter}};

}  // namespace

// Writes the mat of a course as a PDF: tiled on sheets of the paper (A4 when not given), or with
// --single one page of exactly the floor's size. Prints how many sheets it took.
int runMat(const QStringList &args, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption output(QStringLiteral("o"), {}, QStringLiteral("MAT.pdf"));
    const QCommandLineOption paper(QStringLiteral("paper"), {}, QStringLiteral("a4|a3|letter"));
    const QCommandLineOption single(QStringLiteral("single"));
    parser.addOptions({output, paper, single});
    parser.addPositionalArgument(QStringLiteral("COURSE"), {});
    QString problem;
    if (!parser.parse(QStringList(QStringLiteral("veltc")) + args))
        problem = parser.errorText();
    else if (parser.positionalArguments().size() != 1)
        problem = QCoreApplication::translate("veltc", "one course file expected");
    else if (!parser.isSet(output))
        problem = QCoreApplication::translate("veltc", "-o MAT.pdf is missing");
    else if (parser.isSet(paper) && !Papers.contains(parser.value(paper)))
        problem = QCoreApplication::translate("veltc", "--paper takes a4, a3 or letter");
    else if (parser.isSet(paper) && parser.isSet(single))
        problem = QCoreApplication::translate(
            "veltc", "--single makes one page of the floor's size: no --paper with it");
    if (!problem.isEmpty()) {
        err << "veltc mat: " << problem << "\nusage: veltc " << MatUsage << '\n';
        return UsageError;
    }
    const QString courseFile = parser.positionalArguments().first();
    QString courseError;
    const auto course = velt::ReadCourseFile(courseFile, &courseError);
    if (!course) {
        // The reader's message may already end its line, so a newline is added only when it is
        // missing.
        err << "veltc: " << courseError << (courseError.endsWith(u'\n') ? "" : "\n");
        return UsageError;
    }
    // Stays empty with --single; that emptiness later selects the one-page form, both for the PDF
    // and for the closing message.
    std::optional<velt::MatPlan> plan;
    // An empty value here means --paper was not given, because the check above refuses an explicit
    // empty one. The same check keeps at() from throwing on an unknown name.
    if (!parser.isSet(single))
        plan = velt::PlanMat(
            *course,
            QPageSize(Papers.at(parser.value(paper).isEmpty() ? QStringLiteral("a4") : parser.value(paper))));
    // Tested before the PDF is built, so a refused plan leaves the output path untouched.
    if (plan && !velt::TooManySheets(*plan).isEmpty()) {
        err << "veltc mat: " << velt::TooManySheets(*plan) << " (--single)\n";
        return UsageError;
    }
    const QByteArray pdf = velt::FloorMatPdf(*course, plan);
    const QString path = parser.value(output);
    // An empty PDF becomes a failed save without calling SaveFile, so an existing file stays as it
    // was and one branch below reports both kinds of failure.
    const velt::FileSave saved =
        pdf.isEmpty() ? velt::FileSave{false, false, false,
                                       QCoreApplication::translate("veltc", "the mat could not be drawn")}
                      : velt::SaveFile(path, pdf);
    if (!saved.ok) {
        err << QCoreApplication::translate("veltc", "veltc: cannot write %1: %2").arg(path, saved.reason)
            << '\n';
        return UsageError;
    }
    if (plan)
        out << path << ": " << plan->pages() << " pages of " << plan->paper.name() << ", " << plan->rows
            << " rows of " << plan->columns << '\n';
    else
        out << path << ": one page of " << course->width << " x " << course->height << " cm\n";
    return Success;
}

}  // namespace veltc
