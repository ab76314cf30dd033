#pragma once

#include "ui/base/window.h"

class QSpinBox;

namespace kovanta::tq_get {

// The single boxes: a number with a fixed mask each. A plain text box (`tq_text`) is `Builder::field` itself.
/// `tq_vars`: a number of up to ten digits.
Editor& tq_vars(Builder& form, qint64& value, const QString& name = "tq_vars");
/// `tq_rok`: a year.
Editor& tq_rok(Builder& form, qint64& value, const QString& name = "tq_rok");
/// `tq_ucet`: a synthetic account.
Editor& tq_ucet(Builder& form, qint64& value, const QString& name = "tq_ucet");
/// The mask of `tq_aucet` for `pocetau` digits of the analytic part: from 1 to 5, else as for 2.
QString maskOfAnalytic(int pocetau);
/// `tq_aucet`: an analytic account, shown with leading zeros.
Editor& tq_aucet(Builder& form, qint64& value, int pocetau = 2, const QString& name = "tq_aucet");
/// `tq_cas`: a time hhmm, shown hh:mm; leaving it makes 60 minutes and more the next full hour, and caps it at 24:00.
Editor& tq_cas(Builder& form, qint64& value, const QString& name = "tq_cas");
/// What `tq_cas` makes of a typed time.
qint64 correctedTime(qint64 hhmm);

/// `tq_edit`: a note with its label "Poznámka".
Editor& tq_edit(Builder& form, QString& note);
/// `tq_cena`: an amount in crowns.
class tq_cena : public Compound<tq_cena>
{
public:
    tq_cena(Window& window, Decimal& amount);

private:
    Item content() override;
    QString labelText() const override { return {}; }

    Decimal& m_amount;
};

/// `tq_obdobi`: a period yyyymm with arrows, shown yyyy/mm. The arrows go over the year's end; leaving it brings the
/// month within `obd_min` and `obd_max` and refuses a value that is no year and month.
class tq_obdobi : public Declared<tq_obdobi>
{
public:
    tq_obdobi(Window& window, qint64& period);

    int obd_min = 1;
    int obd_max = 12;
    /// In place of the correction after a down arrow, as a pair of spinners keeps its own order. The arrow has
    /// already lowered the value by one.
    std::function<void()> onDown;
    /// In place of the correction after an up arrow, which has already raised the value by one.
    std::function<void()> onUp;
    /// In place of the spinner's own check on leaving.
    std::function<void()> onLeave;

    qint64 value() const { return m_period; }
    void setValue(qint64 period);

    void refresh() override;
    void entered() override;
    bool leave() override;

private:
    class Box;
    friend class Box;
    QWidget* createWidget() override;
    void stepped(int steps);
    void takeTyped();

    qint64& m_period;
    QPointer<Box> m_box;
};

/// `tq_2vars`: two numbers `vars1` and `vars2`; when the focus leaves the pair, a second below the first becomes it.
class tq_2vars : public Compound<tq_2vars>
{
public:
    tq_2vars(Window& window, qint64& from, qint64& to);

private:
    Item content() override;
    QString labelText() const override { return {}; }
    void leftBox();

    qint64& m_from;
    qint64& m_to;
};

/// `tq_2obdobi`: two periods kept in order: the one left moves the other. Every refresh puts them in order too, a
/// second below the first becoming it, so that periods that a form sets show in order.
class tq_2obdobi : public Compound<tq_2obdobi>
{
public:
    tq_2obdobi(Window& window, qint64& from, qint64& to);

    void refresh() override;

private:
    Item content() override;
    QString labelText() const override { return {}; }
    void raiseSecond();
    void lowerFirst();

    qint64& m_from;
    qint64& m_to;
};

/// `tq_2datum`: two dates kept in order: the one left moves the other. The empty date is the earliest.
class tq_2datum : public Compound<tq_2datum>
{
public:
    tq_2datum(Window& window, QDate& from, QDate& to);

private:
    Item content() override;
    QString labelText() const override { return {}; }

    QDate& m_from;
    QDate& m_to;
};

/// `tq_2rok`: two years, with no rule between them.
class tq_2rok : public Compound<tq_2rok>
{
public:
    tq_2rok(Window& window, qint64& from, qint64& to);

private:
    Item content() override;
    QString labelText() const override { return {}; }

    qint64& m_from;
    qint64& m_to;
};

/// `sel_2obd`: "Interval:" switches two periods on; a down arrow on either keeps them in order.
class sel_2obd : public Compound<sel_2obd>
{
public:
    sel_2obd(Window& window, bool& on, qint64& from, qint64& to);

private:
    Item content() override;
    QString labelText() const override { return {}; }

    bool& m_on;
    qint64& m_from;
    qint64& m_to;
};

} // namespace kovanta::tq_get
