// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "file_name.h"

namespace velt {

namespace {

// Where a byte that is no part of valid UTF-8 goes: 0x80 to 0xFF become U+DC80 to U+DCFF.
constexpr char16_t EscapeBase = 0xDC00;

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The code point of the valid UTF-8 sequence at name[at], with its length; length 0 when the
// bytes there are no valid sequence (overlong, a surrogate, past U+10FFFF, cut short).
std::pair<char32_t, int> decodeAt(const QByteArray &name, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(name[at + i]); };
    const unsigned char lead = byte(0);
    int length = 0;
    char32_t least = 0;
    char32_t point = 0;
    if (lead < 0x80)
        return {lead, 1};
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        least = 0x80;
        point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        least = 0x800;
        point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        least = 0x10000;
        point = lead & 0x07;
    } else {
        return {0, 0};
    }
    if (at + length > name.size())
        return {0, 0};
    for (int i = 1; i < length; ++i) {
        if (!isContinuation(byte(i)))
            return {0, 0};
        point = (point << 6) | (byte(i) & 0x3F);
    }
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return {0, 0};
    return {point, length};
}

}  // namespace

QString FileNameFromBytes(const QByteArray &name)
{
    QString text;
    text.reserve(name.size());
    for (qsizetype at = 0; at < name.size();) {
        const auto [point, length] = decodeAt(name, at);
        if (length == 0) {
            text += QChar(char16_t(EscapeBase + static_cast<unsigned char>(name[at])));
            ++at;
            continue;
        }
        text += QString::fromUcs4(&point, 1);
        at += length;
    }
    return text;
}

QByteArray FileNameBytes(const QString &name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            bytes += name.mid(i, 2).toUtf8();
            ++i;
        } else if (unit >= EscapeBase + 0x80 && unit <= EscapeBase + 0xFF) {
            bytes += char(unit - EscapeBase);
        } else {
            bytes += QString(QChar(unit)).toUtf8();
        }
    }
    return bytes;
}

}  // namespace velt
