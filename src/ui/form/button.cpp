/*
 * Puts commands and texts on a form. A click, a key of the window and Return in the focused button
 * end in `Button::press`, which checks that the button may act and then hands the action to the
 * window. The widgets are made late, from the properties declared until then, and `refresh` writes
 * the present caption, letter or text into them.
 */
#include "ui/form/button.h"

#include "ui/base/window.h"
#include "ui/look.h"

#include <QPushButton>

namespace kovanta {

Button::Button(Window& window, const QString& caption, QString iconName, Action action)
    : Declared(window), m_iconName(std::move(iconName)), m_action(std::move(action))
{
    label(caption).named(caption.trimmed().isEmpty() ? m_iconName : caption.trimmed());
}

Button& Button::key(const QString& key)
{
    window().addKey(key, [this] { press(); });
    return *this;
}

void Button::press()
{
    // The widget is asked as well, because a disabled panel around the button disables it while
    // its own test still says yes.
    if (!isEnabled() || !isVisible() || !widget()->isEnabled())
        return;
    m_skipsRules ? window().run(m_action) : window().perform(m_action);
}

void Button::refresh()
{
    Control::refresh();
    if (!hasWidget())
        return;
    auto* button = static_cast<QPushButton*>(widget());
    // The text goes first: setText replaces the shortcut, so one set before it would be lost.
    button->setText(shown());
    // A letter that the caption cannot show is told by the hint.
    if (const QChar key = m_accessKey.key; !key.isNull() && accessKeyOf(shown()).isNull()) {
        button->setShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key.unicode()))));
        // Control::refresh has just put the plain hint back, so repeated refreshes do not pile up
        // letters.
        button->setToolTip((hintText().isEmpty() ? QString() : hintText() + u' ') + "(Alt+" + key + u')');
    }
}

void Button::passCaptions(const std::function<QString(const QString&)>& hook)
{
    Control::passCaptions(hook);
    if (!m_accessKey.caption.isEmpty())
        m_accessKey.caption = hook(m_accessKey.caption);
}

bool Button::handleKey(const QKeySequence& key)
{
    if (key != QKeySequence(Qt::Key_Return))
        return Control::handleKey(key);
    // Return counts as used even when `press` finds the button disabled and does nothing.
    press();
    return true;
}

QWidget* Button::createWidget()
{
    auto* button = new QPushButton(icon(m_iconName), m_label);
    // A click leaves the focus where it is; pressing runs the leave rules itself, so that a refusal can stop it.
    button->setFocusPolicy(m_inTabOrder ? Qt::TabFocus : Qt::NoFocus);
    // Captions of up to three characters get a tight button; an icon without a caption makes it 0
    // + 30 pixels wide.
    if (m_label.size() <= 3)
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(m_label) + (m_iconName.isEmpty() ? 18 : 30));
    connect(button, &QPushButton::clicked, this, &Button::press);
    return button;
}

void Label::refresh()
{
    Control::refresh();
    if (hasWidget())
        static_cast<QLabel*>(widget())->setText(m_text());
}

void Label::passCaptions(const std::function<QString(const QString&)>& hook)
{
    // The old function moves into the new one, so a second hook works on the first one's result.
    // The hook is copied because later refreshes call it again.
    m_text = [text = std::move(m_text), hook] { return hook(text()); };
}

QWidget* Label::createWidget()
{
    auto* label = new QLabel(m_text());
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(m_wrapped);
    if (m_wrapped)
        label->setSizePolicy({QSizePolicy::Expanding, QSizePolicy::Preferred});
    QFont font = label->font();
    font.setBold(m_bold);
    label->setFont(font);
    return label;
}

} // namespace kovanta
