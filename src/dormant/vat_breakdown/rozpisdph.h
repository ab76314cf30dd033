#pragma once

#include "ui/base/window.h"

namespace kovanta::dormant {

/// `rozpisdph`: splits a total, VAT included, into an exempt part and the bases and VAT of three rates, and keeps the
/// parts adding up to the total (within 1) as the user moves through the boxes.
class Rozpisdph : public Compound<Rozpisdph>
{
public:
    explicit Rozpisdph(Window& window);

    // Set by the host before the user works in the panel.
    Decimal lncastka;
    Decimal lnsazbadph1; ///< first reduced rate, per cent
    Decimal lnsazbadph2; ///< standard rate
    Decimal lnsazbadph3; ///< second reduced rate; 0 when there is none

    // What the host reads afterwards.
    Decimal cas0, cas1, dan1, cas2, dan2, cas3, dan3;

    /// The buttons: everything into one pair (1, 2, 3) or exempt (0).
    void allTo(int pair);
    /// What entering a box does.
    void enterBase(int pair);
    void enterVat(int pair);

private:
    Item content() override;
    QString labelText() const override { return {}; }
    bool hasThirdRate() const { return !lnsazbadph3.isZero(); }
    Editor& box(const QString& name, Decimal& value, const QString& mask, std::function<void()> onEntry);
};

} // namespace kovanta::dormant
