/*
 * Splits the gross amount `lncastka` into an untaxed part and up to three pairs of base and VAT.
 * The boxes are bound to the amounts, and the rules run as the focus enters a box: a base box
 * takes up what the other parts leave of the total, while a VAT box works out the tax from its own
 * base. The buttons put the whole amount into one part. The third pair takes part only while
 * `hasThirdRate` says so.
 */
#include "dormant/vat_breakdown/rozpisdph.h"

#include <QEvent>
#include <QWidget>

namespace kovanta::dormant {
namespace {

// A split that misses the total by no more than this is left alone, so small corrections by hand
// survive a pass through the base boxes.
const Decimal tolerance(1);

Decimal money(const Decimal& amount)
{
    return amount.rounded(2);
}

/// The base within a gross amount at the rate.
Decimal baseOf(const Decimal& gross, const Decimal& rate)
{
    // A gross amount of 121 at 21 percent gives 12100 / 121 = 100.
    return (gross * Decimal(100)).dividedBy(Decimal(100) + rate, 2);
}

const QColor enabledColour(255, 255, 255);
const QColor disabledColour(212, 212, 212);

/// A box that runs a rule as the focus enters it, before it selects its text. It is white while it can be used and
/// grey while it cannot, whether the panel or the box itself is disabled.
class EnteredBox : public Editor
{
public:
    EnteredBox(Window& window, Field field, Binding binding, std::function<void()> onEntry)
        : Editor(window, std::move(field), std::move(binding)), m_onEntry(std::move(onEntry))
    {
    }

    void entered() override
    {
        m_onEntry();
        // The rule may have changed the amounts, so the window is refreshed before the box selects
        // its text.
        window().refresh();
        Editor::entered();
    }

protected:
    QWidget* createWidget() override
    {
        QWidget* box = Editor::createWidget();
        // The first colour is set here, as the event filter repaints only when the enabled state
        // changes.
        paint(*box);
        return box;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt tells a box of its own state and of its panel's alike.
        if (event->type() == QEvent::EnabledChange)
            if (auto* box = qobject_cast<QWidget*>(watched))
                paint(*box);
        return Editor::eventFilter(watched, event);
    }

private:
    static void paint(QWidget& box)
    {
        QPalette palette = box.palette();
        palette.setColor(QPalette::Base, box.isEnabled() ? enabledColour : disabledColour);
        box.setPalette(palette);
    }

    std::function<void()> m_onEntry;
};

} // namespace

Rozpisdph::Rozpisdph(Window& window) : Compound(window)
{
    named("rozpisdph");
}

Editor& Rozpisdph::box(const QString& name, Decimal& value, const QString& mask, std::function<void()> onEntry)
{
    Field description = Field::number(name, 12, 2);
    description.mask = mask;
    return add<EnteredBox>(description, bindingTo(value), std::move(onEntry)).named(name).label({});
}

Item Rozpisdph::content()
{
    constexpr auto baseMask = "999 999 999.99";
    constexpr auto vatMask = "99 999 999.99";
    const auto third = [this] { return hasThirdRate(); };
    auto button = [&](const QString& caption, int pair) -> Item {
        return Builder::button(caption, {}, [this, pair] { allTo(pair); }).notInTabOrder();
    };
    return Line{
        text("DPH:"),
        box("cas0", cas0, baseMask, [this] { enterBase(0); }),
        box("cas1", cas1, baseMask, [this] { enterBase(1); }),
        box("dan1", dan1, vatMask, [this] { enterVat(1); }),
        box("cas2", cas2, baseMask, [this] { enterBase(2); }),
        box("dan2", dan2, vatMask, [this] { enterVat(2); }),
        // Without a second reduced rate the third pair would be counted by nothing else, so it stays off.
        box("cas3", cas3, baseMask, [this] { enterBase(3); }).enabledIf(third),
        box("dan3", dan3, vatMask, [this] { enterVat(3); }).enabledIf(third),
        button("1.Sníž", 1),
        button("Zákl.", 2),
        Builder::button("2.Sníž.", {}, [this] { allTo(3); }).notInTabOrder().enabledIf(third),
        button("Osv.", 0),
    };
}

void Rozpisdph::allTo(int pair)
{
    cas0 = cas1 = dan1 = cas2 = dan2 = cas3 = dan3 = Decimal();
    // VAT is what remains after the rounded base, not a rounding of its own, so the pair adds up
    // to the total. For 100 at 21 percent the base is 82.64 and the VAT 17.36.
    const auto fill = [this](Decimal& base, Decimal& vat, const Decimal& rate) {
        base = baseOf(lncastka, rate);
        vat = money(lncastka - base);
    };
    switch (pair) {
    case 1:
        fill(cas1, dan1, lnsazbadph1);
        break;
    case 2:
        fill(cas2, dan2, lnsazbadph2);
        break;
    case 3:
        if (hasThirdRate())
            fill(cas3, dan3, lnsazbadph3);
        break;
    default:
        cas0 = lncastka;
    }
}

void Rozpisdph::enterBase(int pair)
{
    // Amounts in the third pair are left out of the sums while there is no third rate.
    const Decimal third = hasThirdRate() ? cas3 + dan3 : Decimal();
    // `rest` is the sum of the other parts. With a total of 1000 and 400 already elsewhere, an
    // empty pair at 21 percent gets the base 495.87 and the VAT 104.13.
    const auto balance = [this](Decimal& base, Decimal& vat, const Decimal& rest, const Decimal& rate) {
        if ((lncastka - base - vat - rest).abs() <= tolerance)
            return;
        base = baseOf(lncastka - rest, rate);
        vat = money(lncastka - rest - base);
    };
    switch (pair) {
    case 1:
        balance(cas1, dan1, cas0 + cas2 + dan2 + third, lnsazbadph1);
        break;
    case 2:
        balance(cas2, dan2, cas0 + cas1 + dan1 + third, lnsazbadph2);
        break;
    case 3:
        if (hasThirdRate())
            balance(cas3, dan3, cas0 + cas1 + cas2 + dan1 + dan2, lnsazbadph3);
        break;
    default:
        // The untaxed part carries no VAT, so it takes the remainder whole.
        if (const Decimal rest = cas1 + cas2 + dan1 + dan2 + third; (lncastka - cas0 - rest).abs() > tolerance)
            cas0 = lncastka - rest;
    }
}

// The VAT in the box is replaced on each entry, and the total is not consulted. A difference that
// this leaves is evened out only when a base box is next entered, and only above the tolerance.
void Rozpisdph::enterVat(int pair)
{
    switch (pair) {
    case 1:
        dan1 = money(cas1.percent(lnsazbadph1));
        break;
    case 2:
        dan2 = money(cas2.percent(lnsazbadph2));
        break;
    default:
        dan3 = money(cas3.percent(lnsazbadph3));
    }
}

} // namespace kovanta::dormant
