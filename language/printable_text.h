// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QString>
#include <QStringView>

namespace velt {

// A piece of a file's text as a message quotes it, for a terminal or a box: what would act
// instead of being seen (control characters such as ESC, NUL and the carriage return; format
// characters such as the right-to-left override; line and paragraph separators) or cannot be
// seen (the replacement character that stands for bytes that were no text, unpaired surrogates,
// unassigned and private characters) is written as an escape, \x1b or \ufffd (\U0001f600 beyond
// the 16-bit range), and the backslash as \\, so that every escape reads one way. Everything
// else stands as it is. A box that shows rich text needs the HTML escaping on top.
QString PrintableText(QStringView text);

}  // namespace velt
