/*
 * Builds small input controls for numbers, years, times, periods, dates and amounts, alone or in
 * from/to pairs. They hold references to the caller's variables, so those must outlive the
 * controls, and corrections are written straight into them. Numbers pass through one masked-field
 * helper, while periods use a spinner whose arrows and leave check work on yyyymm arithmetic in
 * its owner. The pairs are composed from these parts and keep their order through leave, arrow or
 * refresh handlers, except the pair of years, which has no such rule.
 */
#include "dormant/inputs/tq_get.h"

#include "platform/values/mask.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>

namespace kovanta::tq_get {
namespace {

Editor& numberBox(Builder& form, qint64& value, const QString& name, const QString& mask)
{
    return form.field(value, Field::number(name, int(mask.size())).masked(mask)).label("");
}

/// Whether the focus has gone from the compound's own widgets; the leave rules run once it has moved.
bool leftCompound(Control& compound)
{
    // No focused widget at all counts as having left.
    const QWidget* now = compound.window().focusWidget();
    return !now || !compound.widget()->isAncestorOf(now);
}

qint64 month(qint64 period)
{
    // A period is one number, so 202405 splits into month 5 here and year 2024 below.
    return period % 100;
}
qint64 year(qint64 period)
{
    return period / 100;
}

} // namespace

Editor& tq_vars(Builder& form, qint64& value, const QString& name)
{
    return numberBox(form, value, name, "9999999999");
}

Editor& tq_rok(Builder& form, qint64& value, const QString& name)
{
    return numberBox(form, value, name, "9999");
}

Editor& tq_ucet(Builder& form, qint64& value, const QString& name)
{
    return numberBox(form, value, name, "99999");
}

QString maskOfAnalytic(int pocetau)
{
    // Three digits plus the analytic part: 4 gives seven nines, while 0 or 6 falls back to 2 and
    // gives five.
    return QString(3 + (pocetau >= 1 && pocetau <= 5 ? pocetau : 2), u'9');
}

Editor& tq_aucet(Builder& form, qint64& value, int pocetau, const QString& name)
{
    const QString mask = maskOfAnalytic(pocetau);
    return form.field(value, Field::number(name, mask.size()).masked("@L " + mask)).label("");
}

qint64 correctedTime(qint64 hhmm)
{
    // Minutes are carried before the hour is tested, so 1275 becomes 1300, and 9999 becomes 10000
    // and then 2400.
    if (hhmm % 100 > 59)
        hhmm = (hhmm / 100 + 1) * 100;
    return hhmm / 100 > 24 ? 2400 : hhmm;
}

Editor& tq_cas(Builder& form, qint64& value, const QString& name)
{
    // Building the box clears the caller's variable, so a starting time has to be set after this
    // call.
    value = 0;
    return form.field(value, Field::number(name, 4).masked("@L 99:99")).label("").onLeave([&value, &form] {
        value = correctedTime(value);
        form.host().refresh();
    });
}

Editor& tq_edit(Builder& form, QString& note)
{
    return form.field(note, Field::memo("tq_editbox1")).label("Poznámka").lines(3);
}

tq_cena::tq_cena(Window& window, Decimal& amount) : Compound(window), m_amount(amount)
{
    named("tq_cena");
}

Item tq_cena::content()
{
    return Line{field(m_amount, Field::number("tq_tbox1", 13, 2).masked("9,999,999,999.99")).label(""),
                text("Kč").named("tq_label6")};
}

/// The spinner itself: its arrows step through the months as the control says, and it shows yyyy/mm.
class tq_obdobi::Box : public QSpinBox
{
public:
    explicit Box(tq_obdobi& owner) : m_owner(owner)
    {
        setRange(0, 999999);
        setAlignment(Qt::AlignRight);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Without tracking, the spinner's value lags behind the text being typed, which is why
        // typed() reads the line edit instead.
        setKeyboardTracking(false);
    }

    // The base step is not called: the owner computes the new period and its refresh puts it back
    // into the box.
    void stepBy(int steps) override { m_owner.stepped(steps); }
    /// What is typed, read as a period.
    int typed() const { return valueFromText(lineEdit()->text()); }

protected:
    QString textFromValue(int value) const override
    {
        return QString("%1/%2").arg(value / 100, 4, 10, QChar(u'0')).arg(value % 100, 2, 10, QChar(u'0'));
    }
    int valueFromText(const QString& text) const override
    {
        // Only the first six digits count: "2024/05" gives 202405, "2024/5" gives 20245, and an
        // empty text gives 0.
        QString digits = text;
        digits.remove(QRegularExpression("[^0-9]"));
        return digits.left(6).toInt();
    }
    QValidator::State validate(QString& text, int&) const override
    {
        // Partial input such as "2024/" is acceptable too; whether it makes a period is decided
        // only on leaving.
        static const QRegularExpression period("^\\s*\\d{0,4}/?\\d{0,2}\\s*$");
        return period.match(text).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
    }
    // Both arrows stay enabled even at the ends of the range, because the limits are applied by
    // the owner.
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    tq_obdobi& m_owner;
};

tq_obdobi::tq_obdobi(Window& window, qint64& period) : Declared(window), m_period(period)
{
    named("tq_obdobi");
}

QWidget* tq_obdobi::createWidget()
{
    m_box = new Box(*this);
    m_box->setValue(int(m_period));
    return m_box;
}

void tq_obdobi::setValue(qint64 period)
{
    m_period = period;
    if (m_box)
        m_box->setValue(int(period));
}

void tq_obdobi::refresh()
{
    Control::refresh();
    // While the user types, the box still holds its old value, so a refresh with an unchanged
    // period leaves the typed text alone.
    if (m_box && m_box->value() != m_period)
        m_box->setValue(int(m_period));
}

void tq_obdobi::entered()
{
    if (m_box)
        m_box->selectAll();
}

void tq_obdobi::takeTyped()
{
    if (m_box)
        m_period = m_box->typed();
}

void tq_obdobi::stepped(int steps)
{
    // Typed text is taken first, so an arrow steps from what the user sees and not from the last
    // stored period.
    takeTyped();
    m_period += steps;
    if (steps < 0 && onDown) {
        onDown();
    } else if (steps > 0 && onUp) {
        onUp();
    } else if (steps < 0) {
        // With the default limits, 202401 less one is 202400 and becomes 202312; a typed 202445
        // steps to 202444 and becomes 202412. A handler in onDown replaces this, leaving 202400
        // for leave() to correct.
        if (month(m_period) < obd_min)
            m_period = (year(m_period) - 1) * 100 + obd_max;
        else if (month(m_period) > obd_max)
            m_period = year(m_period) * 100 + obd_max;
    } else if (month(m_period) > obd_max) {
        // 202412 plus one is 202413, which becomes 202501.
        m_period = (year(m_period) + 1) * 100 + obd_min;
    }
    window().refresh();
    m_box->selectAll();
}

bool tq_obdobi::leave()
{
    takeTyped();
    // A handler takes over entirely: no month correction and no refusal. The whole window is
    // refreshed because the handler may have changed another control's period.
    if (onLeave) {
        onLeave();
        window().refresh();
        return true;
    }
    if (month(m_period) > obd_max)
        m_period = year(m_period) * 100 + obd_max;
    else if (month(m_period) < obd_min)
        m_period = year(m_period) * 100 + obd_min;
    // The corrected period is shown even when it is then refused.
    refresh();
    // Six digits are required: 20245 has month 45, is corrected to 20212, and is refused with the
    // note.
    if (m_period >= 100000)
        return true;
    window().context().prompts.note("Období musíte zadat ve tvaru RRRR/MM !!!");
    return false;
}

tq_2vars::tq_2vars(Window& window, qint64& from, qint64& to) : Compound(window), m_from(from), m_to(to)
{
    named("tq_2vars");
}

Item tq_2vars::content()
{
    return Line{tq_vars(*this, m_from, "vars1").onLeave([this] { leftBox(); }), text("-"),
                tq_vars(*this, m_to, "vars2").onLeave([this] { leftBox(); })};
}

void tq_2vars::leftBox()
{
    // Where the focus goes is known once Tab or the click has moved it.
    QTimer::singleShot(0, this, [this] {
        // Moving between the two boxes changes nothing, so the user can enter 50 over an old 20
        // and still go on to type the second number. Leaving the pair then would make 20 into 50.
        if (leftCompound(*this) && m_from > m_to) {
            m_to = m_from;
            host().refresh();
        }
    });
}

tq_2obdobi::tq_2obdobi(Window& window, qint64& from, qint64& to) : Compound(window), m_from(from), m_to(to)
{
    named("tq_2obdobi");
}

Item tq_2obdobi::content()
{
    tq_obdobi& first = add<tq_obdobi>(m_from).named("tq_obdobi1");
    tq_obdobi& second = add<tq_obdobi>(m_to).named("tq_obdobi2");
    // The box just left wins. With 202405 and 202403, leaving the first raises the second to
    // 202405, and leaving the second lowers the first to 202403.
    first.onLeave = [this] { raiseSecond(); };
    second.onLeave = [this] { lowerFirst(); };
    return Line{first, text("-"), second};
}

void tq_2obdobi::raiseSecond()
{
    if (m_from > m_to)
        m_to = m_from;
}

void tq_2obdobi::lowerFirst()
{
    if (m_from > m_to)
        m_from = m_to;
}

// An arrow refreshes the window as well, so stepping the second period below the first brings it
// straight back up to the first.
void tq_2obdobi::refresh()
{
    // Before the spinners, which follow in the window's controls and show what this leaves.
    raiseSecond();
    lowerFirst();
    Compound::refresh();
}

tq_2datum::tq_2datum(Window& window, QDate& from, QDate& to) : Compound(window), m_from(from), m_to(to)
{
    named("tq_2datum");
}

Item tq_2datum::content()
{
    // The empty date is invalid, and earlier than any other.
    const auto later = [](const QDate& a, const QDate& b) { return a.isValid() && (!b.isValid() || a > b); };
    // Leaving a filled first date fills an empty second one, and clearing the second date clears
    // the first; an empty first date changes nothing.
    return Line{field(m_from, Field::date("tq_datum1")).label("").calendar().onLeave([this, later] {
                    if (later(m_from, m_to))
                        m_to = m_from;
                }),
                text("-"), field(m_to, Field::date("tq_datum2")).label("").calendar().onLeave([this, later] {
                    if (later(m_from, m_to))
                        m_from = m_to;
                })};
}

tq_2rok::tq_2rok(Window& window, qint64& from, qint64& to) : Compound(window), m_from(from), m_to(to)
{
    named("tq_2rok");
}

Item tq_2rok::content()
{
    return Line{tq_rok(*this, m_from, "tq_rok2"), text("-"), tq_rok(*this, m_to, "tq_rok3")};
}

sel_2obd::sel_2obd(Window& window, bool& on, qint64& from, qint64& to)
    : Compound(window), m_on(on), m_from(from), m_to(to)
{
    named("sel_2obd");
    // The interval starts switched off whatever the caller's flag held before.
    m_on = false;
}

Item sel_2obd::content()
{
    tq_obdobi& first = add<tq_obdobi>(m_from).named("tq_obdobi1").enabledIf([this] { return m_on; });
    tq_obdobi& second = add<tq_obdobi>(m_to).named("tq_obdobi2").enabledIf([this] { return m_on; });
    // The first period can still exceed the second after a down arrow if a larger one was typed:
    // 202408 over 202405 steps to 202407, and the second follows to 202407.
    first.onDown = [this] {
        if (m_from > m_to)
            m_to = m_from;
    };
    second.onDown = [this] {
        if (m_to < m_from)
            m_from = m_to;
    };
    // The refresh follows the flip because both spinners are enabled according to this flag.
    const auto toggle = [this] {
        m_on = !m_on;
        host().refresh();
    };
    return Line{field(m_on, Field::logical("tq_checkbox1", "Interval:")).onKey("Return", toggle), first, text("-"),
                second};
}

} // namespace kovanta::tq_get
