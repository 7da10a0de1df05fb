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

// Puts a program's text into the editor, which takes a U+2029 (paragraph separator) in it for its
// own line break; the line that such a character begins is marked, so that EditorFileText gives
// it back where it was.
void SetEditorText(QPlainTextEdit *editor, const QString &text);
// The text to write to the program file: EditorText with each U+2029 that SetEditorText found
// kept (the line after it may be edited; a separator deleted goes with its mark).
QString EditorFileText(const QPlainTextEdit *editor);

}  // namespace velt
