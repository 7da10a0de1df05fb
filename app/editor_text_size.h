// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QObject>

class QAction;
class QMenu;
class QPlainTextEdit;

namespace velt {

// View > "Larger text" (Ctrl++) and "Smaller text" (Ctrl+-): the editor's font a step larger or
// smaller, for a projector; the line numbers follow the font. Each stops at its limit (the item
// is then disabled). The text, the undo history and the modified flag are untouched.
class EditorTextSize : public QObject {
    Q_OBJECT
public:
    // Pixels a step, and the smallest and largest size the steps reach.
    static constexpr int StepPixels = 2;
    static constexpr int SmallestPixels = 9;
    static constexpr int LargestPixels = 49;

    EditorTextSize(QMenu *view, QPlainTextEdit *editor);

    void larger();
    void smaller();

private:
    int pixels() const;
    void setPixels(int pixels);

    QPlainTextEdit *editor_;
    QAction *larger_;
    QAction *smaller_;
};

}  // namespace velt
