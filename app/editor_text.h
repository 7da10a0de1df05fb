// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QString>

class QPlainTextEdit;

namespace velt {

// An editor's whole text with "\n" between its lines and every other character as it stands:
// unlike toPlainText, no-break spaces and line separators are kept, so that a file read into the
// editor is written back byte for byte.
QString EditorText(const QPlainTextEdit *editor);

} // namespace velt
