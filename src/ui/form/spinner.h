#pragma once

#include "ui/form/control.h"

namespace kovanta {

/// A whole number from 1 up, with arrows. The variable follows every change.
class Spinner : public Declared<Spinner>
{
public:
    Spinner(Window& window, int& variable, int most) : Declared(window), m_variable(variable), m_most(most) {}

    void refresh() override;

private:
    QWidget* createWidget() override;

    int& m_variable;
    int m_most;
};

} // namespace kovanta
