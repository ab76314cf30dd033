/*
 * Holds what the controls of a form have in common: making the widget and its label on demand,
 * showing their state, taking the focus and answering keys. A subclass supplies `createWidget`,
 * and its own `refresh` builds on the one here. Until the widget exists `refresh` does nothing, so
 * properties can be declared in any order before first use.
 */
#include "ui/form/control.h"

#include "ui/base/window.h"

#include <QStackedWidget>
#include <QTabWidget>

namespace kovanta {
namespace {

void turnToPageOf(QWidget* widget)
{
    // Climbs to the top, so that with tabs inside tabs each level turns to the page that holds the
    // widget. A tab widget keeps its pages in a stacked widget, hence the two steps up.
    for (QWidget* page = widget; page->parentWidget(); page = page->parentWidget()) {
        const auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
        if (auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
            tabs->setCurrentWidget(page);
    }
}

/// A widget that no layout has taken must not become a window of its own.
void showInForm(QWidget* widget, bool visible)
{
    if (widget && (!visible || widget->parentWidget()))
        widget->setVisible(visible);
}

} // namespace

QKeySequence keyNamed(const QString& name)
{
    static QHash<QString, QKeySequence> read;
    const auto known = read.constFind(name);
    return known != read.constEnd() ? *known : *read.insert(name, QKeySequence(name));
}

Control::Control(Window& window) : m_window(window) {}

Control::~Control()
{
    // A widget in a form is deleted by its parent, one that was never placed is deleted here. The
    // pointers turn null when Qt has deleted the widget first.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_widget, m_labelWidget})
        if (widget && !widget->parentWidget())
            delete widget;
}

QWidget* Control::widget()
{
    if (!m_widget) {
        m_widget = createWidget();
        // The names are copied just once, so `named`, `label` and `hint` must be called before
        // this to count. A button with neither caption nor hint is announced by its object name.
        m_widget->setObjectName(objectName());
        m_widget->setAccessibleName(m_label.isEmpty() ? (m_hint.isEmpty() ? objectName() : m_hint) : m_label.trimmed());
    }
    return m_widget;
}

QLabel* Control::labelWidget()
{
    if (!m_labelWidget && !labelText().isEmpty()) {
        m_labelWidget = new QLabel(labelText());
        m_labelWidget->setTextFormat(Qt::PlainText);
        m_labelWidget->setMinimumHeight(m_labelWidget->fontMetrics().height() + 7);
    }
    return m_labelWidget;
}

void Control::focus()
{
    // Qt gives no focus to a disabled or hidden widget, so the state is brought up to date and the
    // page turned first.
    refresh();
    turnToPageOf(widget());
    widget()->setFocus(Qt::TabFocusReason);
}

void Control::refresh()
{
    if (!m_widget)
        return;
    m_widget->setToolTip(m_hint);
    m_widget->setEnabled(isEnabled());
    if (m_labelWidget)
        m_labelWidget->setText(labelText());
    // Without a test of its own the control's visibility is left as it is.
    if (m_visibleIf) {
        showInForm(m_widget, isVisible());
        showInForm(m_labelWidget, isVisible());
    }
}

bool Control::holds(const QWidget* focused) const
{
    return m_widget && (focused == m_widget || m_widget->isAncestorOf(focused));
}

bool Control::handleKey(const QKeySequence& key)
{
    for (const auto& [own, action] : m_keys) {
        // The first declaration of a key wins. Esc goes through `run`, so that a box refusing to
        // be left cannot hold it back.
        if (own == key) {
            key == QKeySequence(Qt::Key_Escape) ? m_window.run(action) : m_window.perform(action);
            return true;
        }
    }
    return false;
}

} // namespace kovanta
