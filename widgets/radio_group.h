// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace velt {

// A captioned group of radio buttons, one per item, at most one of them checked, read and set by
// the index of the checked item (-1 for none). The items share the group's height evenly, top to
// bottom; where the group is too low for all of them (a font larger than the dialog was laid out for), they
// go on in further columns, as many as needed, so that no item lies over another.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString &caption, const QStringList &items, QWidget *parent = nullptr);

    int itemIndex() const;
    void setItemIndex(int index);  // -1, or any index that names no item, clears the selection
    int count() const;

signals:
    void itemIndexChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void arrangeItems();

    QButtonGroup buttons_;
};

}  // namespace velt
