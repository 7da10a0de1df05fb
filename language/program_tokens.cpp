// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "program_tokens.h"

#include "program_text.h"
#include "word_table.h"

#include <algorithm>

namespace velt {

// Builds one pending token character by character and pushes it when a blank, a star or a line
// change ends it. A "]" or a tab gets no special treatment and becomes part of the text.
std::vector<ProgramToken> ProgramTokens(QStringView text)
{
    std::vector<ProgramToken> tokens;
    ProgramToken pending;
    bool reading = false;
    // Outlives line breaks and comments: a "[" standing alone is counted here until the next token
    // takes the count as its opensBefore.
    int opens = 0;
    const auto end = [&] {
        if (reading)
            tokens.push_back(std::move(pending));
        pending = ProgramToken();
        reading = false;
    };
    int lineNumber = 0;
    for (QStringView line : ProgramLines(text)) {
        // Ends a token that ran up to the previous line's end or its "/", so no token spans two
        // lines.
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

bool IsNameWord(QStringView word)
{
    // The empty test must come first, because front() needs at least one character.
    if (word.isEmpty() || !word.front().isLetter())
        return false;
    return std::all_of(word.begin(), word.end(), [](QChar c) { return c.isLetterOrNumber() || c == u'_'; });
}

std::vector<ProcedureHeader> ProcedureHeaders(const std::vector<ProgramToken> &tokens)
{
    std::vector<ProcedureHeader> headers;
    const auto isLearn = [](const ProgramToken &token) {
        // Looked up at the highest level, so LEARN is found whatever level the text is at; callers
        // decide whether headers matter.
        const int index = FindWord(token.text, HighestLevel);
        return index != 0 && WordAt(index).group == WordGroup::Learn;
    };
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (!isLearn(tokens[i]) || tokens[i].opensWithin > 0 || tokens[i + 1].opensBefore > 0)
            continue;
        const ProgramToken &name = tokens[i + 1];
        ProcedureHeader header{name.text, {}, name.line, name.column};
        bool opened = name.opensWithin > 0;
        // In LEARN SQUARE SIZE [ FORWARD the loop takes SIZE and stops at FORWARD, whose
        // opensBefore is 1. In SI[ZE the bracket is inside the word, so SIZE is still taken and
        // ends the list.
        for (std::size_t j = i + 2; !opened && j < tokens.size() && tokens[j].opensBefore == 0; ++j) {
            header.parameters << tokens[j].text;
            opened = tokens[j].opensWithin > 0;
        }
        headers.push_back(std::move(header));
    }
    return headers;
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
        // The old line's break is replaced too, since the new line brings its own; without any
        // break the level line is the whole text.
        edit.replaced = int(lineEnd < 0 ? text.size() : lineEnd + 1);
    }
    return edit;
}

QString WithLevelLine(QStringView text, const LevelLineEdit &edit)
{
    // The edit must come from this same text, because replaced counts its characters.
    return edit.line + text.mid(edit.replaced).toString();
}

}  // namespace velt
