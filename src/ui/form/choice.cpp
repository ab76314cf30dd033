/*
 * Lets the user choose a value from a set of options, in a drop-down list or a group of radio
 * buttons. A choice goes through `chosen` into the binding, and `refresh` brings the bound value
 * back to the widget. The signals used, activated and clicked, come from the user's own actions
 * and not from setting the widget in `refresh`, so showing a value does not write it back. Both
 * classes find the row by its position in the options, so widget rows and options must stay in
 * step.
 */
#include "ui/form/choice.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QWheelEvent>

namespace kovanta {
namespace {

/// Scrolling a page must not change the lists that pass under the pointer.
class ListBox : public QComboBox
{
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

    /// Ctrl with a letter is a command of the window; Qt would look for an entry that starts with it.
    void keyPressEvent(QKeyEvent* event) override
    {
        // Key codes up to Key_Z take in letters, digits and punctuation, while arrows and function
        // keys lie far above. Ctrl+N is therefore left to the window, but Ctrl+Down still reaches
        // the list.
        if (event->modifiers() == Qt::ControlModifier && event->key() <= Qt::Key_Z)
            event->ignore();
        else
            QComboBox::keyPressEvent(event);
    }

    void showPopup() override
    {
        // The popup may be wider than its box, so that long entries can be read in a narrow one.
        view()->setMinimumWidth(view()->sizeHintForColumn(0) + 24);
        QComboBox::showPopup();
    }
};

int indexOf(const Options& options, const Value& value)
{
    // Of several options with the same value the first is found; -1 makes a combo box show
    // nothing.
    const auto found = std::ranges::find(options, value, &Option::value);
    return found == options.end() ? -1 : static_cast<int>(found - options.begin());
}

} // namespace

DropDown::DropDown(Window& window, Field field, Binding binding, std::function<Options()> options)
    : Editor(window, std::move(field), std::move(binding)), m_options(std::move(options))
{
}

QWidget* DropDown::createWidget()
{
    auto* list = new ListBox;
    list->setFocusPolicy(Qt::StrongFocus);
    list->setMaxVisibleItems(20);
    if (m_chars > 0) {
        list->setFixedWidth(m_chars * list->fontMetrics().horizontalAdvance(u'9') + 34);
    } else {
        list->setMinimumWidth(90);
        list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // The value is copied because `chosen` takes a reference, and a refresh during its rules may
    // replace m_shown.
    connect(list, &QComboBox::activated, this, [this](int index) { chosen(Value(m_shown[index].value)); });
    return list;
}

void DropDown::refresh()
{
    Control::refresh();
    if (!hasWidget())
        return;
    auto* list = static_cast<QComboBox*>(widget());
    // Rows are rebuilt only when the options differ. A separator takes up a row too, so the index
    // of a row is also its index in m_shown.
    if (Options options = m_options(); options != m_shown) {
        m_shown = std::move(options);
        list->clear();
        for (const Option& option : m_shown) {
            option == Option::separator() ? list->insertSeparator(list->count()) : list->addItem(option.text);
            if (option.disabled)
                static_cast<QStandardItemModel*>(list->model())->item(list->count() - 1)->setEnabled(false);
        }
    }
    // An open list keeps the row that the user is pointing at.
    if (!list->view()->isVisible())
        list->setCurrentIndex(indexOf(m_shown, value()));
    // A combo box has no read-only state, so a read-only one is disabled, over what
    // Control::refresh has set.
    list->setEnabled(isEnabled() && !isReadOnly());
}

OptionGroup::OptionGroup(Window& window, Field field, Binding binding, Options options, Qt::Orientation orientation)
    : Editor(window, std::move(field), std::move(binding)), m_options(std::move(options)), m_orientation(orientation)
{
}

QWidget* OptionGroup::createWidget()
{
    auto* group = new QWidget;
    auto* layout =
        new QBoxLayout(m_orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, group);
    layout->setContentsMargins({});
    for (const Option& option : m_options) {
        auto* button = new QRadioButton(option.text);
        layout->addWidget(button);
        // The lambda refers to the element inside m_options, so that list must not change once the
        // buttons exist. Buttons with the same parent exclude each other by themselves.
        connect(button, &QRadioButton::clicked, this, [this, &option] { chosen(option.value); });
    }
    group->setFocusProxy(group->findChild<QRadioButton*>());
    return group;
}

void OptionGroup::refresh()
{
    Control::refresh();
    if (!hasWidget())
        return;
    const int current = indexOf(m_options, value());
    // Children come in the order of their creation, which is the order of m_options.
    const auto buttons = widget()->findChildren<QRadioButton*>();
    if (current >= 0)
        buttons[current]->setChecked(true);
    widget()->setEnabled(isEnabled() && !isReadOnly());
}

} // namespace kovanta
