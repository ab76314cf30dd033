/*
 * Keeps a spin box and the caller's variable in step: the box's signal writes the variable, and
 * `refresh` brings outside changes back.
 */
#include "ui/form/spinner.h"

#include <QSpinBox>

namespace kovanta {

QWidget* Spinner::createWidget()
{
    auto* box = new QSpinBox;
    box->setRange(1, m_most);
    // Set before connecting, so a value clamped to the range is not written back.
    box->setValue(m_variable);
    box->setAlignment(Qt::AlignRight);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(box, &QSpinBox::valueChanged, this, [this](int value) { m_variable = value; });
    return box;
}

void Spinner::refresh()
{
    Control::refresh();
    if (auto* box = static_cast<QSpinBox*>(widget()); box->value() != m_variable)
        box->setValue(m_variable);
}

} // namespace kovanta
