#pragma once

#include "data/data_session.h"
#include "ui/base/child_window.h"

namespace kovanta::tq_forms {

/// The data session of a window of the libraries: its own, or one that it shares with other windows, as a list
/// opened to pick for a card works in the card's session.
class WithDataSession
{
public:
    virtual ~WithDataSession() = default;

    DataSession& dataSession() const { return *m_session; }

protected:
    /// Null: a session of its own.
    WithDataSession(Context& context, std::shared_ptr<DataSession> session);
    /// `uklid` of `tq_forms`, for a window that is already out of the registry: unless another registered window
    /// works in the session, every alias open there is closed, and with it its table lock. True when it closed them.
    bool closeUnlessShared(const Workspace& workspace);

private:
    std::shared_ptr<DataSession> m_session;
};

/// `add_dele`: the two buttons that add an entry to a list and remove one; the window gives them their actions.
class add_dele : public Compound<add_dele>
{
public:
    add_dele(Window& window, Action add, Action remove);

private:
    Item content() override;
    QString labelText() const override { return {}; }

    Action m_add;
    Action m_remove;
};

/// `ciselnik`: a strip for editing a code list, whose controls get their actions from the window.
class ciselnik : public Compound<ciselnik>
{
public:
    struct Actions
    {
        Action sortByName;
        Action sortByNumber;
        Action cancel;
        Action print;
    };

    ciselnik(Window& window, qint64& number, QString& name, Actions actions);

private:
    Item content() override;
    QString labelText() const override { return {}; }

    qint64& m_number;
    QString& m_name;
    Actions m_actions;
};

/// What a report dialog's subclass supplies.
struct ReportRoutines
{
    /// `qf_vyber`: prepares the data from the conditions; true when there is something to print or export.
    std::function<bool()> qf_vyber;
    std::function<void()> qf_tisk;
    std::function<void()> qf_export;
    /// `qf_close`: after every attempt, whatever `qf_vyber` answered.
    std::function<void()> qf_close;
};

/// `frmtisk`: the base of report dialogs, with the bounds of their conditions and the buttons print, export and close.
/// While it prints, the main toolbar `tool` is off.
class frmtisk : public ChildWindow
{
public:
    frmtisk(Workspace& workspace, const QString& name, ReportRoutines routines, QWidget* tool);

    qint64 qobd1 = 0, qobd2 = 0;
    QString qzbo1, qzbo2;
    QDate qdat1, qdat2;
    qint64 qsku1 = 0, qsku2 = 99;
    qint64 qskl1 = 0, qskl2 = 999;
    int qvolba1 = 1, qvolba2 = 1;
    bool enabled_export = true;
    bool enabled_tisk = true;

protected:
    /// The buttons, for the subclass to place below its conditions.
    Item tlacitka();

private:
    void print();
    void exportReport();

    ReportRoutines m_routines;
    QPointer<QWidget> m_tool;
};

} // namespace kovanta::tq_forms
