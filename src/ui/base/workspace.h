#pragma once

#include "app/core/context.h"
#include "ui/grid/search_memory.h"

#include <QMdiArea>

namespace kovanta {

class ChildWindow;
class Workspace;

/// What a window is opened with. Each key of the launcher's table says which of these it reads.
struct FormArguments
{
    Id id = 0;                          ///< the record to show; for a new one, the record to copy
    bool isNew = false;                 ///< a new record
    QString label;                      ///< the record as the caption names it, such as its number
    QList<Id> orders;                   ///< the orders that an invoice is for
    bool collective = false;            ///< it is a collective invoice, even of one order
    Id owner = 0;                       ///< the record that a new one will belong to
    int type = 0;                       ///< the kind of invoice or attachment
    const void* unsavedOwner = nullptr; ///< stands for an owner that has no id yet
    std::function<void(Id)> onPick;     ///< a list in pick mode hands the chosen record to this
};

/// One row of the launcher's table.
struct FormEntry
{
    QString key;
    std::function<QString(const FormArguments&)> caption;
    std::function<std::unique_ptr<ChildWindow>(Workspace&, const FormArguments&)> create;
    /// A card, open at most once per stored record. Every other window is open at most once per caption.
    bool perRecord = false;
};

/// The inside of the main window: the launcher and the registry of the open windows.
class Workspace : public QMdiArea
{
    Q_OBJECT

public:
    Workspace(Context& context, std::vector<FormEntry> forms);
    ~Workspace() override;

    Context& context() const { return m_context; }
    /// What the interactive search of every grid here remembers.
    SearchMemory& searchMemory() { return m_searchMemory; }
    /// The year that the order list shows, which the order reports read when they print; 0 until one is chosen.
    int orderYear() const { return m_orderYear; }
    void showOrderYear(int year) { m_orderYear = year; }

    /// Opens the window of that key, or brings it forward when it is open already. Null when it did not open.
    ChildWindow* frm_reg(const QString& key, const FormArguments& arguments = {});

    /// The open windows, oldest first.
    std::vector<ChildWindow*> windows() const;
    /// The first open window of that object name, or null.
    ChildWindow* logged(const QString& name) const;
    ChildWindow* active_form() const;
    /// The one that was active before, or null.
    ChildWindow* pre_form() const;
    /// Brings it forward, restoring it when it is minimised.
    void activate(ChildWindow& window);
    void minimiseAll();

signals:
    /// A window was opened, closed or activated.
    void windowsChanged();

protected:
    /// Ctrl+Tab turns the pages of a window that has some; only in other windows it goes to the next window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ChildWindow;
    struct Registered
    {
        ChildWindow* window;
        QString identity;
        FormArguments arguments;
    };

    void login(std::unique_ptr<ChildWindow> window, const QString& identity, const FormArguments& arguments);
    void logout(ChildWindow& window);
    void place(QMdiSubWindow& frame, const ChildWindow& window);
    void noteActivation(QMdiSubWindow* frame);

    Context& m_context;
    std::vector<FormEntry> m_forms;
    std::vector<Registered> m_registered;
    std::vector<ChildWindow*> m_history; ///< the active one last
    SearchMemory m_searchMemory;
    int m_orderYear = 0;
};

} // namespace kovanta
