/*
 * Shows the order's standard texts in one language at a time. The boxes stay the same when the
 * language changes, because their bindings put the field name together from `m_language` at each
 * read and write. The language choice stands outside the lock, so a locked order can still be
 * viewed in other languages.
 */
#include "orders/windows/card/texts_page.h"

#include "orders/rules/standard_texts.h"

namespace kovanta {

Item TextsPage::content()
{
    // With `std_jazyk` 2 only the caption changes to Slovak; the value remains `Preklad::Czech`,
    // so the same fields are used.
    const Options languages{{m_firm.std_jazyk == 2 ? "Slovenština" : "Čeština", Preklad::Czech},
                            {"Němčina", Preklad::German},
                            {"Angličtina", Preklad::English}};
    return Column{
        choice(m_language, languages).named("jazyk").label("Jazyk").chars(14),
        lockedWhenInvoiced(Form{
            standardText("pla_fa", "Std. text pro zaplacení faktury"),
            standardText("pla_fa1", "Std. text pro zaplacení faktury 1"),
            standardText("vykl", "Std. text pro místo vykládky"),
            standardText("spl_fa", "Std. text pro splatnost faktur"),
            standardText("zvl_disp", "Std. text pro zvláštní dispozice"),
            standardText("text_pal", "Std. text pro palety"),
            standardText("text_pn", "Std. text pro palety"),
            standardText("text_sk", "Std. text pro skonto"),
        }),
    };
}

Editor& TextsPage::standardText(const QString& name, const QString& label)
{
    const Field& czech = ObjednRow::table().field(name);
    // `name` is captured by copy, since the caller's string is a temporary that ends with the
    // call.
    const Binding inChosenLanguage{
        [this, name] { return RecordView(m_order).value(name + languageSuffixes[m_language]); },
        [this, name](const Value& text) { RecordRef(m_order).set(name + languageSuffixes[m_language], text); }};
    // The hint tells the two pallet texts apart.
    return field(czech, inChosenLanguage)
        .label(label)
        .lines(2)
        .hint(palletTexts.contains(name) ? czech.caption : QString());
}

} // namespace kovanta
