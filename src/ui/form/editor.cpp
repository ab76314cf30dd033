/*
 * Connects one box on a form with one bound value: a line, a text area, a tick or, in subclasses,
 * a list. Typing sets m_typing and stays in the widget until `leave` reads it, checks it and
 * passes it to `take`, which writes the binding and runs the change rules. Ticks and calendar
 * dates skip the typing and reach `take` through `chosen`. In the other direction `refresh` shows
 * the bound value, except while m_typing is set. m_inside, set by `entered` and cleared by
 * `leave`, decides between the text for editing and the masked one.
 */
#include "ui/form/editor.h"

#include "platform/text/czech.h"
#include "platform/values/mask.h"
#include "ui/base/window.h"
#include "ui/form/typing.h"
#include "ui/look.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>

namespace kovanta {
namespace {

// With no width declared, a text field of 15 characters gets a box of exact width, one of 16 a box
// that can grow.
constexpr int widestFixedText = 15;

/// A text area that asks for just its least height, so that forms full of them stay small.
class TextArea : public QPlainTextEdit
{
public:
    QSize sizeHint() const override { return {160, minimumHeight()}; }
};

/// Removes the end of what was just typed or pasted, as far as the text has outgrown its width. False when there was
/// nothing to remove.
bool takeBackExcess(QPlainTextEdit& area, int width)
{
    // The document counts a closing paragraph mark, hence the - 1. With width 10 and 12 characters
    // typed, the count is 13 and the excess 2.
    const int excess = area.document()->characterCount() - 1 - width;
    if (excess <= 0)
        return false;
    // Without the blocker, the removal would raise textChanged and enter the handler again.
    const QSignalBlocker quiet(area);
    QTextCursor caret = area.textCursor();
    // Cuts backwards from the caret, not from the end of the text, so that a paste in the middle
    // loses its own tail and what follows it stays.
    caret.setPosition(std::max(caret.position() - excess, 0), QTextCursor::KeepAnchor);
    caret.removeSelectedText();
    return true;
}

QCalendarWidget* newCalendar()
{
    auto* calendar = new QCalendarWidget;
    calendar->setFirstDayOfWeek(Qt::Monday);
    // The theme's dark arrows cannot be seen on the calendar's dark bar.
    for (const auto& [name, arrow] : {std::pair("qt_calendar_prevmonth", "◄"), {"qt_calendar_nextmonth", "►"}}) {
        // These names belong to the inside of Qt's calendar, so a button that is not found is
        // passed over.
        if (auto* turn = calendar->findChild<QToolButton*>(name)) {
            turn->setToolButtonStyle(Qt::ToolButtonTextOnly);
            turn->setText(arrow);
            turn->setStyleSheet("color: white; border: none; padding: 2px");
        }
    }
    return calendar;
}

int widthOfBox(const QWidget& box, const Field& field, int chars)
{
    // Text is measured by the wide X, other kinds by their mask or by nines: a number with chars 4
    // gets the width of "9999" plus 12 pixels.
    const QFontMetrics metrics = box.fontMetrics();
    constexpr int frame = 12;
    if (field.isText())
        return (chars > 0 ? chars : field.width) * metrics.horizontalAdvance(u'X') + frame + 4;
    return metrics.horizontalAdvance(chars > 0 ? QString(chars, u'9') : maskOf(field)) + frame;
}

void showAsReadOnly(QWidget& box, bool readOnly)
{
    // Tab passes a read-only box by, while a click still lets the user select and copy.
    // `Compound::focus` skips it for the same reason.
    box.setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
    // Starting from a fresh palette brings the normal background back when the box becomes
    // writable again.
    QPalette palette;
    if (readOnly)
        palette.setColor(QPalette::Base, palette.color(QPalette::Disabled, QPalette::Base));
    box.setPalette(palette);
}

} // namespace

Editor::Editor(Window& window, Field field, Binding binding)
    : Declared(window), m_field(std::move(field)), m_binding(std::move(binding))
{
    label(m_field.caption.trimmed()).named(m_field.name);
}

Editor& Editor::onDoubleClick(Action action)
{
    m_onDoubleClick = std::move(action);
    // F2 looks up m_onDoubleClick when it is pressed, so after a second call the key runs the
    // newer action.
    return onKey("F2", [this] {
        if (!isReadOnly())
            m_onDoubleClick();
    });
}

void Editor::retype(const Field& field)
{
    // A change of name or caption alone needs no work on the widget. Otherwise the existing widget
    // stays, with its kind and width, and a line gets new typing limits and its text anew.
    const bool same = field.type == m_field.type && field.width == m_field.width && field.decimals == m_field.decimals
                      && field.mask == m_field.mask;
    m_field = field;
    if (same || !hasWidget())
        return;
    if (auto* line = qobject_cast<QLineEdit*>(widget()))
        restrictTyping(*line, m_field,
                       [this] { QMetaObject::invokeMethod(this, &Editor::tellOverflow, Qt::QueuedConnection); });
    refresh();
}

QString Editor::labelText() const
{
    // A tick carries its caption itself, so a label would show it twice.
    return m_field.type == FieldType::Logical ? QString() : m_label;
}

QWidget* Editor::createWidget()
{
    if (m_field.type == FieldType::Logical)
        return createTick();
    // Zero means that no number of lines was declared: a memo then gets three and anything else
    // one. A memo declared with one line becomes a line edit.
    if (m_lines == 0)
        m_lines = m_field.type == FieldType::Memo ? 3 : 1;
    return m_lines > 1 ? createLines() : createLine();
}

QWidget* Editor::createLine()
{
    auto* line = new QLineEdit;
    // Queued: the validator is in the middle of the keystroke.
    restrictTyping(*line, m_field,
                   [this] { QMetaObject::invokeMethod(this, &Editor::tellOverflow, Qt::QueuedConnection); });
    if (m_password) {
        line->setEchoMode(QLineEdit::Password);
        line->setMaxLength(m_field.width);
        // This must follow restrictTyping, since a line edit keeps a single validator and the last
        // one set counts.
        line->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9A-Za-z]*"), line));
    }
    // A declared width, a kind other than text or a short text fixes the width, with 24 pixels
    // more for the calendar's button. Other boxes start at six characters and may stretch.
    if (m_chars > 0 || !m_field.isText() || (m_field.width > 0 && m_field.width <= widestFixedText))
        line->setFixedWidth(widthOfBox(*line, m_field, m_chars) + (m_calendar ? 24 : 0));
    else
        line->setMinimumWidth(widthOfBox(*line, m_field, 6));
    if (line->minimumWidth() == line->maximumWidth())
        line->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (m_calendar) {
        const QAction* drop = line->addAction(icon("view-calendar"), QLineEdit::TrailingPosition);
        connect(drop, &QAction::triggered, this, &Editor::dropCalendar);
    }
    line->installEventFilter(this);
    // textEdited is raised by the user's typing and not by setText, so showing a value does not
    // count as typing.
    connect(line, &QLineEdit::textEdited, this, &Editor::typed);
    return line;
}

QWidget* Editor::createLines()
{
    auto* area = new TextArea;
    area->setTabChangesFocus(true);
    area->document()->setDocumentMargin(2);
    area->setMinimumHeight(m_lines * area->fontMetrics().lineSpacing() + 10);
    // Mouse events of a text area go to its viewport, so the filter has to sit there.
    area->viewport()->installEventFilter(this);
    // Unlike textEdited, this signal also follows changes made by code, which is why `showValue`
    // blocks it. Just Text fields are cut to their width; a memo may grow.
    connect(area, &QPlainTextEdit::textChanged, this, [this, area] {
        if (m_field.type == FieldType::Text && takeBackExcess(*area, m_field.width))
            tellOverflow();
        typed(area->toPlainText());
    });
    return area;
}

QWidget* Editor::createTick()
{
    auto* tick = new QCheckBox(m_label);
    connect(tick, &QCheckBox::clicked, this, [this](bool ticked) { chosen(ticked); });
    return tick;
}

void Editor::dropCalendar()
{
    // What was typed is taken over first, so that the calendar opens on that date; a refusal keeps
    // it closed.
    if (isReadOnly() || !window().commitFocused())
        return;
    QMenu popup;
    QCalendarWidget* calendar = newCalendar();
    calendar->setSelectedDate(value().isEmpty() ? window().context().uz_datum : value().date());
    QWidgetAction holder(nullptr);
    // The action takes ownership of the calendar, which therefore needs no delete.
    holder.setDefaultWidget(calendar);
    popup.addAction(&holder);

    QDate picked;
    for (const auto signal : {&QCalendarWidget::clicked, &QCalendarWidget::activated})
        connect(calendar, signal, &popup, [&](QDate date) {
            picked = date;
            popup.close();
        });
    // The calendar can take the focus once the menu is open, so the call waits for the event loop
    // that exec starts.
    QTimer::singleShot(0, calendar, [calendar] { calendar->setFocus(); });
    popup.exec(widget()->mapToGlobal(widget()->rect().bottomLeft()));
    // The date is taken after the popup has closed, so rules and their messages do not run beneath
    // it. Closing it without a choice leaves `picked` invalid and the value unchanged.
    if (picked.isValid())
        chosen(picked);
}

bool Editor::eventFilter(QObject*, QEvent* event)
{
    // A password box takes only the keys of its characters and of moving within it: Shift+Tab goes nowhere.
    if (m_password && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && key->modifiers() & Qt::ShiftModifier))
            return true;
    }
    // Returning true keeps the event from the box, which would otherwise select the word under the
    // pointer.
    if (event->type() == QEvent::MouseButtonDblClick && m_onDoubleClick && !isReadOnly()) {
        window().perform(m_onDoubleClick);
        return true;
    }
    if (event->type() == QEvent::ContextMenu && m_onRightClick) {
        window().perform(m_onRightClick);
        return true;
    }
    return false;
}

void Editor::tellOverflow()
{
    // Remembered so that `leave` clears the message this box has put up and no other.
    m_toldOverflow = true;
    window().tell(overflowText(m_field));
}

void Editor::typed(const QString& text)
{
    // Set before the hook runs, because a refresh caused by the hook would otherwise overwrite the
    // text being typed.
    m_typing = true;
    if (m_onTyping)
        window().run([&] { m_onTyping(text); });
}

QString Editor::typedText()
{
    if (const auto* area = qobject_cast<QPlainTextEdit*>(widget()))
        return area->toPlainText();
    // The cast relies on the widget being a line when it is not an area. `leave` asks for the text
    // just while m_typing is set, which ticks do not do.
    return static_cast<QLineEdit*>(widget())->text();
}

void Editor::dropTyping()
{
    // The flag has to fall first, or `refresh` would leave the typed text standing instead of the
    // bound value.
    m_typing = false;
    refresh();
}

void Editor::focus()
{
    Control::focus();
    if (auto* line = qobject_cast<QLineEdit*>(widget()))
        line->selectAll();
}

void Editor::refresh()
{
    Control::refresh();
    // Typed text survives a refresh; the hint and the enabled state are still brought up to date.
    if (hasWidget() && !m_typing)
        showValue();
}

void Editor::showValue()
{
    if (auto* tick = qobject_cast<QCheckBox*>(widget())) {
        tick->setChecked(value().flag());
        tick->setEnabled(isEnabled() && !isReadOnly());
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(widget())) {
        const QSignalBlocker quiet(area);
        // The area uses plain line feeds. Without the replacement a text stored with "\r\n" would
        // differ at each refresh, and setting it again would lose the caret.
        if (const QString text = value().text().replace("\r\n", "\n"); text != area->toPlainText())
            area->setPlainText(text);
        if (area->isReadOnly() != isReadOnly()) {
            area->setReadOnly(isReadOnly());
            showAsReadOnly(*area, isReadOnly());
        }
    } else if (auto* line = qobject_cast<QLineEdit*>(widget())) {
        // Inside the box the user sees the form meant for editing, unless the mask is to stay;
        // outside, the masked form.
        const QString text =
            m_inside && !m_maskedWhileEdited ? textToEdit(m_field, value()) : formatValue(value(), maskOf(m_field));
        if (text != line->text()) {
            line->setText(text);
            // Outside the box the caret goes to the start, so that a long text shows its
            // beginning.
            m_inside ? line->selectAll() : line->setCursorPosition(0);
        }
        if (line->isReadOnly() != isReadOnly()) {
            line->setReadOnly(isReadOnly());
            showAsReadOnly(*line, isReadOnly());
        }
    }
}

void Editor::entered()
{
    // Emptying writes the binding directly, without check or change rules, and comes before
    // m_entryValue is read, which then holds the empty value.
    if (m_emptiedOnEntry && !isReadOnly() && !value().text().isEmpty())
        m_binding.set(m_field.emptyValue());
    // Must precede `refresh`, which picks the text for editing by this flag.
    m_inside = true;
    m_entryValue = value();
    refresh();
    // The click that enters a box selects its text, as Tab does; a further click places the caret.
    if (auto* line = qobject_cast<QLineEdit*>(widget()); line && !m_typing)
        line->selectAll();
}

bool Editor::leave()
{
    // The steps run from the text outwards: reading it, the check in `take`, the condition for
    // leaving, then the leave rules, which thus find the new value in place. An unreadable text
    // stays in the box with m_typing still set, so that it can be corrected.
    if (m_typing) {
        const Typed typed = readTyped(m_field, typedText(), window().context().uz_datum);
        if (!typed.refusal.isEmpty()) {
            window().context().prompts.note(typed.refusal);
            return false;
        }
        if (!take(typed.value))
            return false;
    }
    if (m_leavesIf && !m_leavesIf())
        return false;
    if (!isReadOnly()) {
        for (const Action& rule : m_onLeave)
            rule();
    }
    // Reached when nothing has refused, so until then the box keeps its editing form.
    m_inside = false;
    if (std::exchange(m_toldOverflow, false))
        window().tell({});
    if (auto* area = qobject_cast<QPlainTextEdit*>(widget()))
        area->moveCursor(QTextCursor::Start);
    return true;
}

bool Editor::take(const Value& typed)
{
    m_typing = false;
    // Both sides are normalized, so that a mere difference in form does not count as a change.
    // Typing 5 over 5 returns true without check or rules.
    const Value before = m_field.normalized(value());
    Value after = m_field.normalized(typed);
    if (after == before)
        return true;
    // Set before the check and the change rules, so that they find the old value here.
    m_entryValue = before;
    const bool accepted = !m_check || m_check(after);
    // The check may have altered the value, so it is normalized again. If 7 is typed over 5 and
    // the check turns it back to 5, nothing is written and no change rule runs, but the check's
    // answer is still returned.
    after = m_field.normalized(after);
    if (after != before) {
        m_binding.set(after);
        runChangeRules();
    }
    return accepted;
}

void Editor::runChangeRules()
{
    for (const Action& rule : m_onChange)
        rule();
}

void Editor::chosen(const Value& value)
{
    window().perform([&] {
        // Asked inside the action, because the rules that `perform` runs first may have made the
        // box read-only.
        if (!isReadOnly())
            take(value);
    });
}

bool Editor::handleKey(const QKeySequence& key)
{
    if (Control::handleKey(key))
        return true;
    if (m_calendar && key == QKeySequence(Qt::ALT | Qt::Key_Down)) {
        dropCalendar();
        return true;
    }
    // Return on a tick is reported as used although nothing happens, which stops it here unless
    // m_enterPassesOn is set.
    return key == QKeySequence(Qt::Key_Return) && m_field.type == FieldType::Logical && !m_enterPassesOn;
}

} // namespace kovanta
