// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "word_table.h"

namespace velt {

const std::array<WordTableEntry, WordCount> WordTable = {{
    {u"FORWARD", u"F"},
    {u"LEFT", u"L"},
    {u"RIGHT", u"R"},
    {u"REPEAT", u"D"},
    {u"MISSION", u"P"},
    {u"DIRECTION", u"K"},
    {u"]", u"]"},
    {u"ALPHA", u"0"},
    {u"BETA", u"1"},
    {u"GAMMA", u"2"},
    {u"DELTA", u"3"},
    {u"EPSILON", u"4"},
    {u"N", u"0"},
    {u"W", u"270"},
    {u"E", u"90"},
    {u"S", u"180"},
    {u"NW", u"315"},
    {u"NE", u"45"},
    {u"SW", u"225"},
    {u"SE", u"135"},
    // The intermediate points are spelt as the pupils know them (NWW, not WNW); half degrees round up.
    {u"NNW", u"338"},
    {u"NWW", u"293"},
    {u"SSW", u"203"},
    {u"SWW", u"248"},
    {u"NNE", u"23"},
    {u"NEE", u"68"},
    {u"SSE", u"158"},
    {u"SEE", u"113"},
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

int FindWord(QStringView token)
{
    for (int index = 1; index <= WordCount; ++index) {
        if (sameWord(token, WordAt(index).word))
            return index;
    }
    return 0;
}

}  // namespace velt
