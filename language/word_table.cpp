// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "word_table.h"

namespace velt {

namespace {

constexpr LanguageLevel First = LanguageLevel::FirstSteps;

}  // namespace

const std::array<WordTableEntry, WordCount> WordTable = {{
    {u"FORWARD", u"F", WordGroup::Command, First},
    {u"LEFT", u"L", WordGroup::Command, First},
    {u"RIGHT", u"R", WordGroup::Command, First},
    {u"REPEAT", u"D", WordGroup::Command, First},
    {u"MISSION", u"P", WordGroup::Command, First},
    {u"DIRECTION", u"K", WordGroup::Command, First},
    {u"]", u"]", WordGroup::Close, First},
    {u"ALPHA", u"0", WordGroup::Mission, First},
    {u"BETA", u"1", WordGroup::Mission, First},
    {u"GAMMA", u"2", WordGroup::Mission, First},
    {u"DELTA", u"3", WordGroup::Mission, First},
    {u"EPSILON", u"4", WordGroup::Mission, First},
    {u"N", u"0", WordGroup::Compass, First},
    {u"W", u"270", WordGroup::Compass, First},
    {u"E", u"90", WordGroup::Compass, First},
    {u"S", u"180", WordGroup::Compass, First},
    {u"NW", u"315", WordGroup::Compass, First},
    {u"NE", u"45", WordGroup::Compass, First},
    {u"SW", u"225", WordGroup::Compass, First},
    {u"SE", u"135", WordGroup::Compass, First},
    // The intermediate points are spelt as the pupils know them (NWW, not WNW); half degrees round up.
    {u"NNW", u"338", WordGroup::Compass, First},
    {u"NWW", u"293", WordGroup::Compass, First},
    {u"SSW", u"203", WordGroup::Compass, First},
    {u"SWW", u"248", WordGroup::Compass, First},
    {u"NNE", u"23", WordGroup::Compass, First},
    {u"NEE", u"68", WordGroup::Compass, First},
    {u"SSE", u"158", WordGroup::Compass, First},
    {u"SEE", u"113", WordGroup::Compass, First},
    // The pen, lifted and lowered: commands without an argument.
    {u"PENUP", u"PU", WordGroup::WholeCommand, LanguageLevel::ProceduresAndPen},
    {u"PENDOWN", u"PD", WordGroup::WholeCommand, LanguageLevel::ProceduresAndPen},
    // LEARN NAME P1 P2 [ ... ]: a procedure, which its calls put into the list; no entry of its own.
    {u"LEARN", u"", WordGroup::Learn, LanguageLevel::ProceduresAndPen},
}};

namespace {

// Only a to z fold: a Turkish dotless i or a German sharp s must not turn into a table word.
char16_t upperAscii(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c;
}

bool sameWord(QStringView token, QStringView word)
{
    if (token.size() != word.size())
        return false;
    for (qsizetype i = 0; i < token.size(); ++i) {
        if (upperAscii(token[i].unicode()) != word[i].unicode())
            return false;
    }
    return true;
}

}  // namespace

int FindWord(QStringView token, LanguageLevel level)
{
    for (int index = 1; index <= WordCount; ++index) {
        if (WordAt(index).level <= level && sameWord(token, WordAt(index).word))
            return index;
    }
    return 0;
}

}  // namespace velt
