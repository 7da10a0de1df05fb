#include "radio_group.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace velt {

RadioGroup::RadioGroup(const QString &caption, const QStringList &items, QWidget *parent)
    : QGroupBox(caption, parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        buttons_.addButton(button, i);
        layout->addWidget(button);
    }
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            emit itemIndexChanged(id);
    });
}

int RadioGroup::itemIndex() const
{
    return buttons_.checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (QAbstractButton *button = buttons_.button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; clearing needs the exclusivity lifted.
    QAbstractButton *checked = buttons_.checkedButton();
    if (!checked)
        return;
    buttons_.setExclusive(false);
    checked->setChecked(false);
    buttons_.setExclusive(true);
    emit itemIndexChanged(-1);
}

int RadioGroup::count() const
{
    return int(buttons_.buttons().size());
}

}  // namespace velt
