#include "ui/base/window.h"

#include "ui/base/access_keys.h"
#include "ui/form/button.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>

namespace kovanta {
namespace {

/// The key as windows declare it: the numeric keypad's Enter is Return.
QKeySequence keyOf(const QKeyEvent& event)
{
    const Qt::Key key = event.key() == Qt::Key_Enter ? Qt::Key_Return : Qt::Key(event.key());
    return QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, key);
}

/// An option group is one stop: its chosen option, or any while none is chosen.
bool isPassedOption(const QWidget& widget, const QWidget& from)
{
    const auto* option = qobject_cast<const QRadioButton*>(&widget);
    if (!option)
        return false;
    const auto group = option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    return option->parentWidget() == from.parentWidget()
           || (!option->isChecked() && std::ranges::any_of(group, &QRadioButton::isChecked));
}

/// Holds the status bar's label. A label asks for the window to be laid out again at every new text; the status bar
/// passes that on only when the label's height changes, as the width is the window's, so that a new text repaints
/// the label alone.
class StatusLine : public QWidget
{
public:
    explicit StatusLine(QLabel& label) : m_label(label), m_heights(heightsOf(label))
    {
        label.setParent(this);
        // Its own background, so that a new text does not paint the window and its frame behind it again.
        label.setAutoFillBackground(true);
        setSizePolicy(label.sizePolicy());
    }

    QSize sizeHint() const override { return m_label.sizeHint(); }
    QSize minimumSizeHint() const override { return m_label.minimumSizeHint(); }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest) {
            if (const auto heights = heightsOf(m_label); heights != m_heights) {
                m_heights = heights;
                updateGeometry();
            }
            return true;
        }
        return QWidget::event(event);
    }

    void resizeEvent(QResizeEvent*) override { m_label.setGeometry(rect()); }

private:
    static std::pair<int, int> heightsOf(const QLabel& label)
    {
        return {label.sizeHint().height(), label.minimumSizeHint().height()};
    }

    QLabel& m_label;
    std::pair<int, int> m_heights;
};

/// Shows the window the keys typed into its controls before they have them.
class KeyPreview : public QObject
{
public:
    KeyPreview(Window& window, std::function<bool(const QKeySequence&)> take)
        : QObject(&window), m_window(window), m_take(std::move(take))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        // A dialog opened over the window is a window of its own, whose controls it does not hold.
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (!widget || widget == &m_window || !m_window.isAncestorOf(widget))
            return false;
        return m_take(keyOf(*static_cast<const QKeyEvent*>(event)));
    }

private:
    Window& m_window;
    std::function<bool(const QKeySequence&)> m_take;
};

/// On a page of a tab frame, rather than on the window itself.
bool isOnPage(const QWidget& widget)
{
    for (const QWidget* parent = widget.parentWidget(); parent; parent = parent->parentWidget())
        if (qobject_cast<const QStackedWidget*>(parent))
            return true;
    return false;
}

void scrollTo(QWidget* widget)
{
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(parent))
            area->ensureWidgetVisible(widget);
}

} // namespace

Window::Window(Context& context, const QString& name) : Builder(*this), m_context(context)
{
    setObjectName(name);
}

Window::~Window() = default;

void Window::setContent(const Item& content, StatusBar statusBar)
{
    Items items{content};
    if (statusBar == StatusBar::Shown) {
        m_statusBar = new QLabel;
        m_statusBar->setObjectName("StatusBar1");
        m_statusBar->setTextFormat(Qt::PlainText);
        m_statusBar->setFrameShape(QFrame::StyledPanel);
        m_statusBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        items = {tall(content), wide(new StatusLine(*m_statusBar))};
    }
    setLayout(Column(items).layout);
    layout()->setContentsMargins(8, 6, 8, 6);
}

QSize Window::preferredSize() const
{
    return (m_preferredSize.isValid() ? m_preferredSize : sizeHint()).expandedTo(minimumSizeHint());
}

void Window::zapis(const QString& text)
{
    if (m_statusBar)
        m_statusBar->setText(text.trimmed());
}

void Window::tell(const QString& text)
{
    m_statusBar ? zapis(text) : m_context.prompts.status(text);
}

void Window::forEachControl(void (Control::*event)())
{
    // By index: a compound control adds its members when its widget is first needed.
    for (size_t index = 0; index < m_controls.size(); ++index)
        (m_controls[index].get()->*event)();
}

void Window::dropControlsIn(const QWidget& area)
{
    for (std::unique_ptr<Control>& control : m_controls) {
        if (!control->liesIn(area))
            continue;
        m_focus.forget(*control);
        if (m_firstControl == control.get())
            m_firstControl = nullptr;
        // Out of the window at once, so that neither Tab nor a search by name finds them; deleted later, since the
        // command that asked for this may have come from one of them.
        for (QWidget* widget : std::initializer_list<QWidget*>{control->widget(), control->labelWidget()}) {
            if (widget) {
                widget->hide();
                widget->setParent(nullptr);
            }
        }
        control.release()->deleteLater();
    }
    std::erase(m_controls, nullptr);
    // The buttons that come in their place need letters, however many there are now.
    m_controlsWithKeys = 0;
}

void Window::refresh()
{
    if (m_wasShown)
        giveAccessKeys();
    forEachControl(&Control::refresh);
}

bool Window::commitFocused()
{
    if (!m_focus.settle() || !m_focus.leave())
        return false;
    return m_focus.settle();
}

void Window::perform(const Action& command)
{
    if (commitFocused())
        run(command);
}

void Window::run(const Action& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        m_context.tq.chyba(error);
    }
    try {
        refresh();
    } catch (const std::exception& error) {
        m_context.tq.chyba(error);
    }
}

void Window::runInPlace(const std::function<bool()>& command)
{
    const QPointer<QWidget> before = focusWidget();
    if (command() || !before || !before->isVisible())
        return;
    if (focusWidget() != before)
        before->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(before.data()))
        line->deselect();
}

void Window::onKey(const QString& key, Action command)
{
    addKey(key, [this, command] { perform(command); });
}

void Window::addKey(const QString& key, Action action)
{
    m_keys.emplace_back(keyNamed(key), std::move(action));
}

void Window::takeKeysFirst(std::function<KeyRoute(const QKeySequence&)> route)
{
    m_keyRoute = std::move(route);
    new KeyPreview(*this, [this](const QKeySequence& key) { return runOwnKey(key, true); });
}

bool Window::runOwnKey(const QKeySequence& key, bool beforeControl)
{
    const KeyRoute route = m_keyRoute ? m_keyRoute(key) : KeyRoute::ControlFirst;
    if (route == KeyRoute::ControlOnly || (beforeControl && route != KeyRoute::WindowFirst))
        return false;
    const auto own = std::ranges::find(m_keys, key, [](const auto& entry) { return entry.first; });
    if (own == m_keys.end())
        return false;
    // The box that the user leaves may refuse, and keep him in it.
    if (m_focus.settle())
        own->second();
    return true;
}

void Window::showEvent(QShowEvent*)
{
    if (std::exchange(m_wasShown, true))
        return;
    // Else lists and check boxes show no focus until Tab has been pressed, and people here move on with Enter.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    refresh();
    if (m_firstControl)
        m_firstControl->focus();
    else if (QWidget* first = focusWidget() ? nullptr : tabStopAfter(this, true))
        first->setFocus(Qt::TabFocusReason);
    m_focus.settle();
}

void Window::giveAccessKeys()
{
    // Pages and compound controls may add buttons later; those keep the letters that they were given.
    if (std::exchange(m_controlsWithKeys, m_controls.size()) == m_controls.size())
        return;
    // The window's own buttons choose first, then those of its pages, then those that a setting hides; none takes a
    // letter from a group before it, so the save button keeps its letter however many pages offer a colour to choose.
    std::array<std::vector<Button*>, 3> groups;
    QString taken = reservedAccessKeys.toString();
    for (const auto& control : m_controls) {
        auto* button = dynamic_cast<Button*>(control.get());
        if (!button
            || std::ranges::none_of(button->caption(), [](QChar character) { return character.isLetterOrNumber(); }))
            continue;
        if (const QChar given = button->accessKey(); !given.isNull())
            taken += given;
        else if (!button->isVisible())
            groups[2].push_back(button);
        else
            groups[button->isBuilt() && isOnPage(*button->widget()) ? 1 : 0].push_back(button);
    }
    for (const std::vector<Button*>& group : groups) {
        QStringList captions;
        QStringList hints;
        for (const Button* button : group) {
            captions.append(button->caption());
            hints.append(button->hintText());
        }
        const std::vector<AccessKey> keys = accessKeys(captions, hints, taken);
        for (size_t index = 0; index < group.size(); ++index) {
            group[index]->showAs(keys[index]);
            taken += keys[index].key.isNull() ? QString() : QString(keys[index].key);
        }
    }
}

void Window::keyPressEvent(QKeyEvent* event)
{
    event->setAccepted(handleKey(keyOf(*event)));
}

bool Window::handleKey(const QKeySequence& key)
{
    if (!m_focus.settle() || (m_focus.current() && m_focus.current()->handleKey(key)) || runOwnKey(key, false))
        return true;
    if (key == QKeySequence(Qt::Key_Return))
        focusNextPrevChild(true);
    else if (key == QKeySequence(Qt::Key_Escape))
        escape();
    else
        return false;
    return true;
}

bool Window::focusNextPrevChild(bool next)
{
    // Minimising and maximising hide the window for a while; the user stays where he is.
    if (!isVisible())
        return false;
    QWidget* from = focusWidget() ? focusWidget() : this;
    // Qt also calls this when the focused widget is hidden or disabled; rules must not start in the middle of that.
    const bool byUser = from->isVisible() && from->isEnabled();
    // The rules run first: they may refuse, move the focus themselves, or switch the next box on.
    if (byUser && (!m_focus.settle() || !m_focus.leave()))
        return true;
    if (QWidget* stop = focusWidget() == from || from == this ? tabStopAfter(from, next) : nullptr) {
        stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        scrollTo(stop);
    }
    if (byUser)
        m_focus.settle();
    return true;
}

QWidget* Window::tabStopAfter(QWidget* from, bool next) const
{
    const auto step = next ? &QWidget::nextInFocusChain : &QWidget::previousInFocusChain;
    for (QWidget* widget = (from->*step)(); widget != from; widget = (widget->*step)()) {
        const bool takesTab = (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && widget->isEnabled();
        if (takesTab && isAncestorOf(widget) && widget->isVisibleTo(this) && !isPassedOption(*widget, *from))
            return widget;
    }
    return nullptr;
}

} // namespace kovanta
