#pragma once

#include "app/core/context.h"
#include "ui/grid/search_memory.h"

#include <QMdiArea>
#include <QPointer>

#include <any>
#include <typeindex>

namespace kovanta {

class ChildWindow;
class Window;
class Workspace;

/// One row of the launcher's table: a window, the key by which the menu and the toolbar name it, and, for one that
/// other windows open, the type of request declared beside its feature's rules that they open it with.
struct FormEntry
{
    using Request = std::any;

    QString key;
    std::function<QString(const Request&)> caption;
    std::function<std::unique_ptr<ChildWindow>(Workspace&, const Request&)> create;
    /// For a card, open at most once per stored record: that record, or 0 for a new one. Every other window is open
    /// at most once per caption.
    std::function<Id(const Request&)> record;
    /// Whether two requests for one caption mean the same record; null where they always do.
    std::function<bool(const Request&, const Request&)> sameSubject;
    std::type_index request = typeid(void);
    /// What the key alone stands for.
    Request byKey;
};

/// What a caller that names a list by its key hands it in pick mode: the record to stand on, the caption of the
/// caller's window, where the picked record goes, and for some callers their window itself.
struct PickRequest
{
    Id current = 0;
    QString caller;
    std::function<void(Id)> onPick;
    /// The window of the control that asks, for a list that works with it; null when the caller does not give it.
    QPointer<Window> form;

    bool operator==(const PickRequest& other) const { return current == other.current; }
};

/// A row of the launcher's table for a window that a request of type `R` opens.
template <class R>
FormEntry requestedBy(const QString& key, std::function<QString(const R&)> caption,
                      std::function<std::unique_ptr<ChildWindow>(Workspace&, const R&)> create)
{
    FormEntry entry{
        .key = key,
        .caption = [caption](const std::any& request) { return caption(std::any_cast<const R&>(request)); },
        .create = [create](Workspace& workspace,
                           const std::any& request) { return create(workspace, std::any_cast<const R&>(request)); },
        .sameSubject =
            [](const std::any& one, const std::any& other) {
                return std::any_cast<const R&>(one) == std::any_cast<const R&>(other);
            },
        .request = typeid(R),
        .byKey = R(),
    };
    if constexpr (requires(const R& request) { request.record(); })
        entry.record = [](const std::any& request) { return std::any_cast<const R&>(request).record(); };
    return entry;
}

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
    ChildWindow* frm_reg(const QString& key);
    /// The same with a pick request, for the callers that name the list by its key.
    ChildWindow* frm_reg(const QString& key, const PickRequest& request);
    /// Opens the window that the request is for, as `frm_reg` does: `open(OrderCard{.order = id, .number = shown})`.
    template <class R>
    requires(!std::convertible_to<const R&, QString>) // a key goes to `frm_reg`
        ChildWindow* open(const R& request)
    {
        return open(typeid(R), std::any(request));
    }

    /// The open windows, oldest first.
    std::vector<ChildWindow*> windows() const;
    /// The first open window of that object name, or null.
    ChildWindow* logged(const QString& name) const;
    ChildWindow* active_form() const;
    /// The one that was active before, or null.
    ChildWindow* pre_form() const;
    /// Brings it forward, restoring it when it is minimised.
    void activate(ChildWindow& window);
    /// Brings it forward as it is: a minimised window stays minimised.
    void bringForward(ChildWindow& window);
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
        std::any request;
    };

    ChildWindow* open(std::type_index type, const std::any& request);
    const FormEntry* entryOf(const QString& key);
    ChildWindow* launch(const FormEntry& form, const std::any& request);
    void login(std::unique_ptr<ChildWindow> window, const QString& identity, const std::any& request);
    void logout(ChildWindow& window);
    void place(QMdiSubWindow& frame, const ChildWindow& window);
    void noteActivation(QMdiSubWindow* frame);
    void letOnlyInactiveFramesTakeFocus();

    Context& m_context;
    std::vector<FormEntry> m_forms;
    std::vector<Registered> m_registered;
    std::vector<ChildWindow*> m_history; ///< the active one last
    SearchMemory m_searchMemory;
    int m_orderYear = 0;
};

} // namespace kovanta
