// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// The bytes of a program file, read as Open reads them, checked as Test checks them at both levels,
// reported as veltc reports an error, and drawn as Test draws a passing program (for a bounded
// number of steps). Saving the text and reading it back must give the same text, and a program
// that passes at the first level must compile the same at the second.

#include "check_report.h"
#include "checker.h"
#include "path_drawing.h"
#include "program_text.h"
#include "surface.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {
// Steps of the path interpreter per input: enough for every command of a long program, and a
// bound on three nested REPEAT 32767.
constexpr qint64 DrawingSteps = 200000;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The preview's grid labels need fonts, so a GUI application, with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const velt::ProgramText program = velt::DecodeProgramText(bytes);

    velt::TextEncoding written = program.encoding;
    const QByteArray saved = velt::EncodeProgramText(program.text, program.encoding, &written);
    if (velt::DecodeProgramText(saved).text != program.text)
        std::abort();

    std::optional<QStringList> firstLevel;
    for (const velt::LanguageLevel level :
         {velt::LanguageLevel::FirstSteps, velt::LanguageLevel::ProceduresAndPen}) {
        velt::CommandList list;
        velt::Checker checker(list);
        checker.setLevel(level);
        const bool passed = checker.check(program.text);
        if (list.CommandCount > velt::MaxCommands)
            std::abort();
        if (passed) {
            velt::Surface surface;
            surface.paint(QSize(228, 294));
            velt::DrawPath(surface, list)->step(DrawingSteps);
        }
        if (checker.CheckFailed())
            velt::FormatCheckError(QStringLiteral("fuzz.vlt"), program.text, checker.lastError());
        if (level == velt::LanguageLevel::FirstSteps && passed)
            firstLevel = checker.listing();
        else if (firstLevel && (!passed || checker.listing() != *firstLevel))
            std::abort();
    }
    return 0;
}
