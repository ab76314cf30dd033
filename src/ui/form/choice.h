#pragma once

#include "ui/form/editor.h"

namespace kovanta {

/// A drop-down list. A value that no option has stays as it is, and the list shows nothing.
class DropDown : public Editor
{
public:
    /// `options` is called at every refresh: give it a list that is already in memory.
    DropDown(Window& window, Field field, Binding binding, std::function<Options()> options);
    void refresh() override;

private:
    QWidget* createWidget() override;
    QString labelText() const override { return m_label; }

    std::function<Options()> m_options;
    Options m_shown;
};

/// A few options side by side or one under another, of which one is chosen.
class OptionGroup : public Editor
{
public:
    OptionGroup(Window& window, Field field, Binding binding, Options options, Qt::Orientation orientation);
    void refresh() override;

private:
    QWidget* createWidget() override;
    QString labelText() const override { return m_label; }

    Options m_options;
    Qt::Orientation m_orientation;
};

} // namespace kovanta
