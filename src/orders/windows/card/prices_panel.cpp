/*
 * Builds the price frame: a matrix of customer's price, carrier's price and extra costs, and
 * beside it the quantity or toll, the terms and the commissions. Boxes that bear on the commission
 * share one action, which has the order recalculate it. Currency and rate boxes also run a rule
 * when they are left. A currency without a rate is reported to whoever registered for it, and
 * `rateBox` gives access to the matching box.
 */
#include "orders/windows/card/prices_panel.h"

#include "orders/rules/card/order_editing.h"
#include "platform/values/mask.h"

namespace kovanta {

Item PricesPanel::content()
{
    const Matrix amounts({
        {amount(customerPrice, "Částka od zákazníka."), currency(customerPrice, "Měna částky od zákazníka."),
         rate(customerPrice, "Kurz měny částky od zákazníka."), vat(m_order.dph, "Sazba DPH pro zákazníka.")},
        {amount(carrierPrice, "Částka pro přepravce."), currency(carrierPrice, "Měna částky pro přepravce."),
         rate(carrierPrice, "Kurz měny částky pro přepravce."), vat(m_order.dph_dopr, "Sazba DPH pro přepravce.")},
        {amount(extraCosts, "Vícenáklady."), currency(extraCosts, {}), rate(extraCosts, {})},
    });
    return Group{" Informace o cenách ", Line{amounts, Stretch(), Column{quantityOrToll(), terms(), commissions()}}};
}

Action PricesPanel::prepocet_cen()
{
    return [this] { m_order.VypocetProvize(); };
}

Editor& PricesPanel::amount(const Price& price, const QString& hint)
{
    return field(m_order.*price.amount).hint(hint).onChange(prepocet_cen());
}

Editor& PricesPanel::currency(const Price& price, const QString& hint)
{
    // A reference to the order's own member, since its address is what finds the table's field
    // below.
    const QString& code = m_order.*price.currency;
    // Typing goes through the rule instead of straight into the member. The rule stands first in
    // the condition, so it runs even when nobody has registered for a missing rate.
    const Binding binding{[&code] { return code; },
                          [this, &price](const Value& typed) {
                              if (!currencyTyped(m_order, price, typed.text()) && m_missingRate)
                                  m_missingRate(price);
                          }};
    return field(ObjednRow::table().fields[RecordView(m_order).fieldAt(&code)], binding)
        .label("Měna")
        .mask("!!!!")
        .hint(hint)
        .onLeave([this, &price] { currencyLeft(m_order, price); });
}

Editor& PricesPanel::rateBox(const Price& price) const
{
    // The price must be one of those that `content` has passed to `rate`, which fills this list.
    return *std::ranges::find(m_rateBoxes, price, &std::pair<Price, Editor*>::first)->second;
}

Editor& PricesPanel::rate(const Price& price, const QString& hint)
{
    // The rate can be edited only while the firm's `kurz_e` is zero. The condition is a function,
    // so it is evaluated against the firm's current row.
    Editor& box = field(m_order.*price.rate)
                      .label("Kurz")
                      .hint(hint)
                      .enabledIf([this] { return m_firm.kurz_e.isZero(); })
                      .onChange(prepocet_cen())
                      .onLeave([this, &price] { rateLeft(m_order, price); });
    m_rateBoxes.emplace_back(price, &box);
    return box;
}

Editor& PricesPanel::vat(Decimal& rate, const QString& hint)
{
    // Passed as a function, so the choices are worked out from the rate the order has when they
    // are asked for. A zero rate is shown as "0" and bypasses the mask.
    const auto nastav_form_dph = [this, &rate] {
        Options options;
        for (const Decimal& each : vatChoices(m_firm, m_vatDate, rate))
            options.push_back({each.isZero() ? "0" : formatNumber(each, u"99.99"), each});
        return options;
    };
    return choice(rate, nastav_form_dph).label("DPH").hint(hint).chars(5);
}

Item PricesPanel::quantityOrToll()
{
    // The toll boxes replace the quantity boxes, and unlike the quantity they do not trigger a
    // recalculation.
    if (m_firm.obj_myto)
        return Line{field(m_order.cena_myto).label("z toho mýto"), field(m_order.mena_myto).label("Měna")};
    return Line{
        field(m_order.mno_prep).label("Množství").hint("Přepravené množství.").onChange(prepocet_cen()),
        field(m_order.jm_prep).label("JMe").hint("Jednotka přepraveného množství."),
    };
}

Item PricesPanel::terms()
{
    Options dueDays;
    // Width of the box in characters, at least 3: texts of 2 and 7 characters give 7, a single
    // text of 2 gives 3. With nothing offered the box is hidden.
    qsizetype widest = 3;
    for (const auto& [text, days] : dueDaysOffered(m_firm)) {
        dueDays.push_back({text, days});
        widest = std::max(widest, text.size());
    }
    return Line{
        field(m_order.provize).label("Provize").mask("999,999,999.99").readOnly(),
        field(m_order.sk_proc_zak).label("Skonto").visibleIf(m_firm.sk_zak).onChange(prepocet_cen()),
        text("%").visibleIf(m_firm.sk_zak),
        choice(m_order.spl_dopr, dueDays)
            .label("Splatnost")
            .chars(static_cast<int>(widest))
            .visibleIf(!dueDays.empty())
            .onChange(rule(dueDaysChosen)),
    };
}

Item PricesPanel::commissions()
{
    // The switch is copied while building, so the commissions keep matching `quantityOrToll`,
    // which picks its boxes at the same time.
    return shownIf([shown = !m_firm.obj_myto] { return shown; },
                   Line{
                       field(m_order.obch_proc).label("Provize obchodního zástupce").mask("999.99").readOnly(),
                       text("%"),
                       field(m_order.obch_prov).label({}).mask("9,999,999.99").readOnly(),
                       text("Kč"),
                   });
}

} // namespace kovanta
