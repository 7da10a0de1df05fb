// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QDialog>

namespace velt {

class RadioGroup;

// The grid dialog: which length one cell of the preview stands for. Created once and kept, so
// its choice persists; Cancel (or the close box) puts back the choice it was opened with.
class TFormGrid : public QDialog {
    Q_OBJECT
public:
    explicit TFormGrid(QWidget *parent = nullptr);

    // 0 "10 cm", 1 "100 cm", 2 "10 m"; -1 when none is selected.
    int itemIndex() const;
    RadioGroup *radioGroup() const { return RadioGroup1; }

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void Button1Click();
    void Button2Click();

private:
    RadioGroup *RadioGroup1;
    int openedWith_ = 0;
};

}  // namespace velt
