#include "dormant/inputs/code_picker.h"

#include "app/core/code_list.h"
#include "ui/grid/grid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QTimer>

namespace kovanta::tq_get {
namespace {

constexpr char alreadyKnown[] = "Záznam s požadovaným označením je již zaveden.";
constexpr int listHeight = 100;

bool isEmpty(const Value& value)
{
    return value.isText() ? value.text().trimmed().isEmpty() : value == Value() || value.decimal() == Decimal();
}

} // namespace

tq_cis::tq_cis(Window& window, DataSession& session, QString calias, Value& code)
    : Compound(window), m_session(session), m_alias(std::move(calias)), m_code(code)
{
    named("tq_cis");
    // The list closes when the user goes elsewhere in the window.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!m_rearranging && (m_listOpen || m_entering) && hasWidget() && now && this->window().isAncestorOf(now)
            && !widget()->isAncestorOf(now))
            xxdefault();
    });
}

Cursor& tq_cis::rows() const
{
    return m_session.cursor(m_alias);
}

const Field& tq_cis::codeField() const
{
    const std::vector<Field>& fields = rows().fields();
    const bool ownNumber = rows().table() && fields.front().name == rows().table()->key.name;
    return fields[ownNumber ? 1 : 0];
}

const Field& tq_cis::nameField() const
{
    const std::vector<Field>& fields = rows().fields();
    return fields[&codeField() - fields.data() + 1];
}

Item tq_cis::content()
{
    const Field code = codeField();
    const Field name = nameField();
    m_list = &add<Grid>("tq_listbox1", rows(), Columns{{code.name, 10 * code.width + 10}, {name.name, 250}});
    m_list->visibleIf([this] { return m_listOpen; }).onActivate([this] { pick(); });
    // The list's own height, so that the container is as high as what it shows, and no higher once it closes.
    m_list->widget()->setFixedHeight(listHeight);
    m_list->widget()->setSizePolicy(m_list->widget()->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    m_list->onKey("Esc", [this] { close(); });
    m_list->onKey("Ctrl+V", [this] { startEntry(); });
    m_codeBox = &field(code.named("tq_tbox1").captioned({}),
                       {[this] { return m_code; }, [this](const Value& typed) { m_code = typed; }})
                     .label("")
                     .onLeave([this] { codeLeft(); })
                     .onDoubleClick([this] {
                         // Once the mouse's events are over, which would take the focus back.
                         QTimer::singleShot(0, this, [this] {
                             ivalid = false;
                             xxvyber();
                             ivalid = true;
                         });
                     });
    m_codeBox->widget()->installEventFilter(this);
    Editor& nameBox = display(name.named("tq_tbox2"), [this] { return m_name; }).label("");
    QString entryMask = code.isText() ? QString(code.width, u'!') : QString(code.width, u'9');
    m_newCodeBox = &field(code.named("tq_tbox3").masked(entryMask).captioned({}),
                          {[this] { return m_newCode; }, [this](const Value& typed) { m_newCode = typed; }})
                        .label("")
                        .leavesIf([this] { return newCodeIsFree(); })
                        .onKey("Esc", [this] { endEntry(); });
    Editor& newName = field(name.named("tq_tbox4").captioned({}),
                            {[this] { return m_newName; }, [this](const Value& typed) { m_newName = typed; }})
                          .label("")
                          .onKey("Esc",
                                 [this] {
                                     m_newName = {};
                                     endEntry();
                                 })
                          .onLeave([this] {
                              if (m_entering && xxvloz())
                                  endEntry();
                          });
    const Item boxes = Line{*m_codeBox, wide(nameBox)};
    const Item entries = shownIf([this] { return m_entering; }, Line{*m_newCodeBox, wide(newName)});
    return lNahoru ? Column{*m_list, boxes, entries} : Column{boxes, *m_list, entries};
}

bool tq_cis::eventFilter(QObject*, QEvent* event)
{
    // Only watched: the key goes on to the window, whose Esc may close it or run a command that leaves the box.
    if (event->type() == QEvent::KeyPress)
        m_lastKeyWasEscape = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    else if (event->type() == QEvent::FocusIn)
        m_lastKeyWasEscape = false;
    return false;
}

void tq_cis::codeLeft()
{
    if (isEmpty(m_code)) {
        m_name = {};
        return;
    }
    // Esc means that the user wants out, not the list.
    if (!ivalid || m_lastKeyWasEscape)
        return;
    const KeepSelection keep(m_session);
    if (rows().seek(codeField().name, codeField().normalized(m_code)))
        m_name = rows().current()->value(nameField().name);
    else
        xxvyber();
}

void tq_cis::xxvyber()
{
    if (isEmpty(m_code) && !rows().isEmpty())
        rows().setPosition(0);
    // A list open already, or a new row being typed, has changed the layout before.
    if (!m_listOpen && !m_entering)
        keepClosedLayout();
    arrange(true, false, *m_list);
}

void tq_cis::xxdefault()
{
    const QScopedValueRollback guard(m_rearranging, true);
    m_listOpen = false;
    m_entering = false;
    host().refresh();
    giveBackClosedLayout();
}

void tq_cis::close()
{
    arrange(false, false, *m_codeBox);
    giveBackClosedLayout();
}

QWidget* tq_cis::frame()
{
    if (host().isWindow())
        return &host();
    return qobject_cast<QMdiSubWindow*>(host().parentWidget());
}

void tq_cis::keepClosedLayout()
{
    if (!hasWidget() || !widget()->isVisible())
        return;
    zalheight = widget()->height();
    m_frameSize = frame() ? frame()->size() : QSize();
    m_layoutKept = true;
}

void tq_cis::giveBackClosedLayout()
{
    if (!std::exchange(m_layoutKept, false))
        return;
    // Laid out at once without the list, so that the window is measured as the closed layout needs it.
    for (QWidget* holder = widget(); holder && holder != &host(); holder = holder->parentWidget()) {
        if (QLayout* layout = holder->layout())
            layout->activate();
        holder->updateGeometry();
    }
    if (QLayout* layout = host().layout())
        layout->activate();
    // The window grew where it had no room for the list; the room goes back with the list, and with it the place
    // of every control that the growth moved.
    if (QWidget* grown = frame(); grown && m_frameSize.isValid() && grown->size() != m_frameSize)
        grown->resize(grown->size().boundedTo(m_frameSize));
}

void tq_cis::arrange(bool list, bool entering, Control& focused)
{
    // What comes is shown and focused before what goes is hidden, so that Qt moves the focus nowhere else.
    const QScopedValueRollback guard(m_rearranging, true);
    m_listOpen = m_listOpen || list;
    m_entering = m_entering || entering;
    host().refresh();
    focused.focus();
    m_listOpen = list;
    m_entering = entering;
    host().refresh();
}

void tq_cis::pick()
{
    if (const std::optional<Row> row = rows().current()) {
        m_code = row->value(codeField().name);
        m_name = row->value(nameField().name);
    }
    close();
}

void tq_cis::startEntry()
{
    m_newCode = codeField().emptyValue();
    m_newName = nameField().emptyValue();
    arrange(false, true, *m_newCodeBox);
}

void tq_cis::endEntry()
{
    m_entering = false;
    arrange(true, false, *m_list);
}

bool tq_cis::newCodeIsFree()
{
    if (!m_entering || isEmpty(m_newCode) || rows().find([this](const Row& row) {
            return row.value(codeField().name) == codeField().normalized(m_newCode);
        }) < 0)
        return true;
    context().prompts.note(alreadyKnown);
    return false;
}

bool tq_cis::xxvloz()
{
    if (isEmpty(m_newCode))
        return true;
    const Field code = codeField();
    const Field name = nameField();
    const Value key = code.isText() ? Value(m_newCode.text().trimmed().toUpper()) : code.normalized(m_newCode);
    const Value title = name.isText() ? Value(m_newName.text().trimmed()) : m_newName;
    // Checked again inside the transaction, since another user may have added the code meanwhile.
    const auto added = CodeList(context(), rows()).addKey(code.name, key, [&] {
        return NamedValues{{name.name, title}};
    });
    if (added == CodeList::Addition::Known) {
        context().prompts.note(alreadyKnown);
        m_newCodeBox->focus();
        return false;
    }
    return added == CodeList::Addition::Added;
}

} // namespace kovanta::tq_get
