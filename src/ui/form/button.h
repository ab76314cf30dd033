#pragma once

#include "ui/base/access_keys.h"
#include "ui/form/control.h"

namespace kovanta {

/// A command: its button and its keys, which are switched on and off together.
class Button : public Declared<Button>
{
public:
    Button(Window& window, const QString& caption, QString iconName, Action action);

    /// A key that presses it from anywhere in the window: "Ctrl+N", "Del", "Esc". It may have several.
    Button& key(const QString& key);
    /// For leaving without saving: it runs even when the focused box would refuse to be left.
    Button& skipsRules() { return set(m_skipsRules, true); }
    Button& notInTabOrder() { return set(m_inTabOrder, false); }
    /// The Alt letter, marked by & in the caption where it is one of the caption's; the window chooses the letters of
    /// all its buttons.
    void showAs(const AccessKey& key) { m_accessKey = key; }
    const QString& caption() const { return m_label; }
    QChar accessKey() const { return m_accessKey.key; }
    bool isBuilt() const { return hasWidget(); }
    /// The caption as shown.
    const QString& shown() const { return m_accessKey.caption.isEmpty() ? m_label : m_accessKey.caption; }

    /// Does nothing while it is disabled or hidden.
    void press();
    void lock() override { enabledIf(false); }
    void refresh() override;
    bool handleKey(const QKeySequence& key) override;
    void passCaptions(const std::function<QString(const QString&)>& hook) override;

private:
    QWidget* createWidget() override;
    QString labelText() const override { return {}; }

    QString m_iconName;
    AccessKey m_accessKey;
    Action m_action;
    bool m_skipsRules = false;
    bool m_inTabOrder = true;
};

/// A text on a form, fixed or computed anew at every refresh.
class Label : public Declared<Label>
{
public:
    Label(Window& window, std::function<QString()> text) : Declared(window), m_text(std::move(text)) {}

    Label& bold() { return set(m_bold, true); }
    Label& wrapped() { return set(m_wrapped, true); }
    void refresh() override;
    void passCaptions(const std::function<QString(const QString&)>& hook) override;

private:
    QWidget* createWidget() override;

    std::function<QString()> m_text;
    bool m_bold = false;
    bool m_wrapped = false;
};

} // namespace kovanta
