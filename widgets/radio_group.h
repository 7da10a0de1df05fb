#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace velt {

// A captioned group of radio buttons, one per item, at most one of them checked, read and set by
// the index of the checked item (-1 for none).
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString &caption, const QStringList &items, QWidget *parent = nullptr);

    int itemIndex() const;
    void setItemIndex(int index);  // -1, or any index that names no item, clears the selection
    int count() const;

signals:
    void itemIndexChanged(int index);

private:
    QButtonGroup buttons_;
};

}  // namespace velt
