#pragma once

#include "orders/rules/objednavka.h"
#include "ui/base/child_window.h"

namespace kovanta {

class OrderPage;

/// The card of one order: new, copied (`isNew` with an `id`) or stored.
class FmObj1 : public ChildWindow
{
public:
    FmObj1(Workspace& workspace, const FormArguments& arguments);
    ~FmObj1() override;

    bool Init() override;

private:
    void nastav_form();
    template <class Page, class... Arguments>
    Item page(Arguments&&... arguments);
    Item bottomBar();

    bool mayClose() override;
    void escape() override { Release(); }
    void leaveWithoutSaving();

    const Id m_source;
    const bool llNovy;
    /// Shared with the window of a new attachment, which may outlive the card.
    const std::shared_ptr<Objednavka> m_order;
    std::vector<std::unique_ptr<OrderPage>> m_pages;
};

} // namespace kovanta
