// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QByteArray>
#include <QString>

namespace velt {

// A file name as the system holds it (bytes, in any encoding) and as Qt holds it (text), one to
// one, so that every name the shell gives can be opened: valid UTF-8 is decoded as it is, and
// each byte that is not part of valid UTF-8 becomes the lone code point U+DC80 to U+DCFF, which
// no valid UTF-8 decodes to and which FileNameBytes turns back into that byte (as Python's
// "surrogateescape" does). QFile::encodeName would turn those bytes into "?" instead.
QString FileNameFromBytes(const QByteArray &name);
QByteArray FileNameBytes(const QString &name);

}  // namespace velt
