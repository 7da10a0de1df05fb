// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "word_kinds.h"

#include "command_list.h"
#include "program_tokens.h"
#include "word_table.h"

#include <algorithm>

namespace velt {

namespace {

// The order decides: a number first, then a word of the table, then a procedure name, and a
// parameter name last. A name used for both a procedure and a parameter is therefore shown as a
// procedure.
std::optional<WordKind> kindOfWord(const QString &word, const WordContext &context)
{
    if (TextToInt(word))
        return WordKind::Number;
    // Uses the context's level, so a word of a higher level is not found here and can still match
    // a name of the text.
    const int index = FindWord(word, context.level);
    if (index == 0) {
        const QString key = NameKey(word);
        if (context.procedures.contains(key))
            return WordKind::Procedure;
        if (context.parameters.contains(key))
            return WordKind::Parameter;
        return std::nullopt;
    }
    switch (WordAt(index).group) {
    case WordGroup::Command:
    case WordGroup::WholeCommand:
    case WordGroup::Learn:
        return WordKind::Command;
    case WordGroup::Close:
        return WordKind::Bracket;
    case WordGroup::Mission:
        return WordKind::Mission;
    case WordGroup::Compass:
        return WordKind::Compass;
    }
    return std::nullopt;
}

// One word being read: its letters without the skipped "[", and where its pieces stand.
class WordReader {
public:
    // Keeps references to both arguments, so the span list and the context must outlive the
    // reader.
    WordReader(std::vector<WordSpan> &spans, const WordContext &context)
        : spans_(spans)
        , context_(context)
    {
    }

    void addLetter(int offset)
    {
        // Starts a new piece when the offset does not continue the last one, as after a skipped
        // "[". FOR[WARD gives the pieces 0 to 2 and 4 to 7. The kind set here is only provisional
        // until end() knows the whole word.
        if (pieces_.empty() || pieces_.back().start + pieces_.back().length != offset)
            pieces_.push_back({offset, 0, WordKind::Command});
        ++pieces_.back().length;
    }
    void addInnerBracket(int offset) { innerBrackets_.push_back({offset, 1, WordKind::Bracket}); }
    void append(QChar c) { word_ += c; }
    bool reading() const { return !pieces_.empty(); }

    // Ends the word: its pieces get the word's kind, in the line's order with the skipped brackets.
    void end()
    {
        // With no word pending this adds nothing, so end() may be called after several blanks in a
        // row.
        const std::optional<WordKind> kind = word_.isEmpty() ? std::nullopt : kindOfWord(word_, context_);
        std::vector<WordSpan> ordered;
        if (kind) {
            for (WordSpan &piece : pieces_) {
                piece.kind = *kind;
                ordered.push_back(piece);
            }
        }
        // Skipped brackets are kept even when the word has no kind and its letters stay plain.
        ordered.insert(ordered.end(), innerBrackets_.begin(), innerBrackets_.end());
        // Puts the brackets back between the pieces: FOR[WARD comes out as start 0 length 3, start
        // 3 length 1, start 4 length 4.
        std::sort(ordered.begin(), ordered.end(),
                  [](const WordSpan &a, const WordSpan &b) { return a.start < b.start; });
        spans_.insert(spans_.end(), ordered.begin(), ordered.end());
        pieces_.clear();
        innerBrackets_.clear();
        word_.clear();
    }

private:
    std::vector<WordSpan> &spans_;
    const WordContext &context_;
    std::vector<WordSpan> pieces_;
    std::vector<WordSpan> innerBrackets_;
    QString word_;
};

// CR LF counts as two breaks, which does no harm because callers only use a break to leave a
// comment.
bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

}  // namespace

WordContext ContextOfText(const QString &text, LanguageLevel chosen)
{
    WordContext context;
    context.level = LevelOfText(text, chosen);
    // Below this level the name sets stay empty, so the text need not be split into tokens.
    if (context.level < LanguageLevel::ProceduresAndPen)
        return context;
    for (const ProcedureHeader &header : ProcedureHeaders(ProgramTokens(text))) {
        context.procedures.insert(NameKey(header.name));
        // Parameters of all procedures share one set, so a parameter name is recognised throughout
        // the text and not just in its own procedure.
        for (const QString &parameter : header.parameters)
            context.parameters.insert(NameKey(parameter));
    }
    return context;
}

std::vector<WordSpan> ClassifyLine(QStringView line, const WordContext &context)
{
    std::vector<WordSpan> spans;
    WordReader word(spans, context);
    for (int i = 0; i < int(line.size()); ++i) {
        const QChar c = line[i];
        if (c == u'/') {
            word.end();
            spans.push_back({i, int(line.size()) - i, WordKind::Comment});
            return spans;
        }
        if (c == u'[') {
            // Inside a word the "[" is skipped and the word goes on; outside it stands alone.
            if (word.reading())
                word.addInnerBracket(i);
            else
                spans.push_back({i, 1, WordKind::Bracket});
            continue;
        }
        if (c == u' ' || c == u'*') {
            word.end();
            if (c == u'*')
                spans.push_back({i, 1, WordKind::Star});
            continue;
        }
        word.addLetter(i);
        word.append(c);
    }
    word.end();
    return spans;
}

// Scans from the start of the text wherever position lies, since both the comment state and the
// open brackets depend on what comes before it.
std::optional<int> MatchingBracket(const QString &text, int position)
{
    if (position < 0 || position >= text.size())
        return std::nullopt;
    const QChar bracket = text[position];
    if (bracket != u'[' && bracket != u']')
        return std::nullopt;
    // The "[" still open before each position, outside comments.
    std::vector<int> open;
    std::optional<int> partner;
    bool inComment = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isLineBreak(c)) {
            inComment = false;
            continue;
        }
        if (c == u'/')
            inComment = true;
        if (inComment) {
            // A bracket inside a comment has no partner; the others there are skipped without
            // touching the stack.
            if (i == position)
                return std::nullopt;
            continue;
        }
        if (c == u'[') {
            open.push_back(i);
        } else if (c == u']') {
            // A "]" with nothing open is ignored, so it does not upset the pairs that follow.
            if (open.empty()) {
                if (i == position)
                    return std::nullopt;
                continue;
            }
            const int opening = open.back();
            open.pop_back();
            // For a "]" at position the partner is the "[" just popped. For a "[" at position the
            // scan goes on until the "]" that pops it.
            if (i == position)
                return opening;
            if (opening == position)
                partner = i;
        }
        if (partner)
            return partner;
    }
    return std::nullopt;
}

// Pairs brackets with the same stack rule as MatchingBracket. In ][[] the "]" at 0 meets an empty
// stack, the "]" at 3 closes the "[" at 2, and the "[" at 1 stays open, so the result is 0 and 1.
std::vector<int> UnmatchedBrackets(const QString &text)
{
    std::vector<int> open;
    std::vector<int> unmatched;
    bool inComment = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isLineBreak(c))
            inComment = false;
        else if (c == u'/')
            inComment = true;
        if (inComment)
            continue;
        if (c == u'[') {
            open.push_back(i);
        } else if (c == u']') {
            if (open.empty())
                unmatched.push_back(i);
            else
                open.pop_back();
        }
    }
    unmatched.insert(unmatched.end(), open.begin(), open.end());
    std::sort(unmatched.begin(), unmatched.end());
    return unmatched;
}

}  // namespace velt
