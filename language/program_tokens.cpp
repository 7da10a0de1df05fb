// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "program_tokens.h"

#include "program_text.h"
#include "word_table.h"

#include <algorithm>

namespace velt {

std::vector<ProgramToken> ProgramTokens(QStringView text)
{
    std::vector<ProgramToken> tokens;
    ProgramToken pending;
    bool reading = false;
    int opens = 0;
    const auto end = [&] {
        if (reading)
            tokens.push_back(std::move(pending));
        pending = ProgramToken();
        reading = false;
    };
    int lineNumber = 0;
    for (QStringView line : ProgramLines(text)) {
        end();
        ++lineNumber;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (c == u'/')
                break;
            if (c == u'[') {
                if (reading)
                    ++pending.opensWithin;
                else
                    ++opens;
                continue;
            }
            if (c == u' ' || c == u'*') {
                end();
                continue;
            }
            if (!reading) {
                reading = true;
                pending.line = lineNumber;
                pending.column = int(i) + 1;
                pending.opensBefore = opens;
                opens = 0;
            }
            pending.text += c;
        }
    }
    end();
    return tokens;
}

LanguageLevel NeededLevel(QStringView text)
{
    LanguageLevel needed = LowestLevel;
    for (const ProgramToken &token : ProgramTokens(text)) {
        if (const int index = FindWord(token.text, HighestLevel))
            needed = std::max(needed, WordAt(index).level);
    }
    return needed;
}

std::optional<LevelLineEdit> LevelLineToSave(QStringView text, LanguageLevel writtenAt)
{
    const LanguageLevel needed = NeededLevel(text);
    if (needed == LowestLevel || needed > LevelOfText(text, writtenAt))
        return std::nullopt;
    const std::optional<LanguageLevel> named = LevelLineOf(text);
    if (named && *named >= needed)
        return std::nullopt;
    LevelLineEdit edit{0, LevelLine(needed) + u'\n'};
    if (named) {
        const qsizetype lineEnd = text.indexOf(u'\n');
        edit.replaced = int(lineEnd < 0 ? text.size() : lineEnd + 1);
    }
    return edit;
}

QString WithLevelLine(QStringView text, const LevelLineEdit &edit)
{
    return edit.line + text.mid(edit.replaced).toString();
}

}  // namespace velt
