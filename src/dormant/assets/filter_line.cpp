/*
 * Turns one ticked line of a filter window into a condition and a readable description of it. The
 * item's type letter steers everything: nastav_tridu derives the operators and the empty values
 * from it, valueField the shape of the boxes, and sestav_filtr the kind of comparison. The
 * controls write into ticked, chosen and the two values, and each change or leaving of a box
 * builds the result anew from these members. The constructor prepares the type first, because
 * content reads the operators when it creates the controls.
 */
#include "dormant/assets/filter_line.h"

#include <QRegularExpression>

namespace kovanta::tq_zpt {
namespace {

// These codes overlap with those of Range: chosen == 1 is "contains" for type C but "equal" for N,
// D and CN. The type has to be tested before the code is interpreted.
enum Operator { Contains = 1, Equals = 2 };
// The first three follow the order of the comparisons and signs arrays in sestav_filtr, which are
// indexed with chosen - 1.
enum Range { Equal = 1, AtLeast = 2, AtMost = 3, Between = 4 };

/// A value box that tells the filter window when it is entered, before its own handling.
class EnteredBox : public Editor
{
public:
    EnteredBox(Window& window, Field field, Binding binding, std::function<void(Editor&)> hook)
        : Editor(window, std::move(field), std::move(binding)), m_hook(std::move(hook))
    {
    }
    void entered() override
    {
        // The hook may be empty, as it is by default, and calling an empty std::function would
        // throw.
        if (m_hook)
            m_hook(*this);
        Editor::entered();
    }

private:
    std::function<void(Editor&)> m_hook;
};

QString twoDecimals(const Decimal& number)
{
    // Serves the description only; the condition compares with the value as entered.
    return number.rounded(2).toString(2);
}

} // namespace

Decimal numberOfText(const QString& text)
{
    // The anchored pattern takes the leading number and ignores what follows: " 3,5 kg" gives 3.5
    // and "12a" gives 12. "abc" and ".5" do not match, since a digit must come first, and give 0.
    static const QRegularExpression number(R"(^\s*([+-]?\d+(?:[.,]\d+)?))");
    const auto match = number.match(text);
    if (!match.hasMatch())
        return {};
    return Decimal::parse(match.captured(1).replace(u',', u'.')).value_or(Decimal());
}

txt_filtr::txt_filtr(Window& window, const Table* table, Item item, std::function<void(Editor&)> Nastav_seznam)
    : Compound(window), m_table(table), m_item(std::move(item)), m_nastavSeznam(std::move(Nastav_seznam))
{
    named("txt_filtr");
    nastav_tridu();
}

// Puts the operator back to the first one and, except for type L, empties both values. lcfiltr
// keeps its earlier state until sestav_filtr runs.
bool txt_filtr::nastav_tridu()
{
    const QString& type = m_item.lctyp_polozky;
    if (type == u"C") {
        lehodnota1 = lehodnota2 = QString();
        laPodminka = {{"$ (obsahuje)", Contains}, {"= (je rovno)", Equals}};
    } else if (type == u"L") {
        laPodminka = {{"A (je označeno)", 1}, {"N (není označeno)", 2}};
    } else {
        laPodminka = {{"= (je rovno)", Equal},
                      {">= (je větší nebo rovno)", AtLeast},
                      {"<= (je menší nebo rovno)", AtMost},
                      {"<> (je v rozmezí)", Between}};
        // The empty value already has the type of its box: 0 for N, a null date for D and an empty
        // text for CN.
        lehodnota1 = lehodnota2 = type == u"N" ? Value(Decimal()) : type == u"D" ? Value(QDate()) : Value(QString());
    }
    chosen = 1;
    return true;
}

bool txt_filtr::isRange() const
{
    // Code 4 stands for a range only with the types that use the Range codes.
    return m_item.lctyp_polozky != u"C" && m_item.lctyp_polozky != u"L" && chosen == Between;
}

bool txt_filtr::shows(int box) const
{
    // A logical field needs no value box, and the second box appears only for the upper bound of a
    // range.
    return m_item.lctyp_polozky != u"L" && (box == 1 || isRange());
}

Field txt_filtr::valueField(const QString& name) const
{
    const QString& type = m_item.lctyp_polozky;
    // Stays null when the table is not open or lacks the field; the fixed widths below then apply.
    const Field* own = m_table && m_table->hasField(m_item.lcfield) ? &m_table->field(m_item.lcfield) : nullptr;
    if (type == u"N") {
        // The item's own mask takes precedence over one derived from the field.
        if (!m_item.lcimask.isEmpty())
            return Field::number(name, 16, 3).masked(m_item.lcimask);
        if (own && own->isNumeric()) {
            // The field's width includes the decimal point. Width 12 with 2 decimals leaves 12 - 3
            // = 9 digits before it, so the mask is "999999999.99".
            QString mask(own->width - (own->decimals > 0 ? own->decimals + 1 : 0), u'9');
            if (own->decimals > 0)
                mask += u'.' + QString(own->decimals, u'9');
            return Field::number(name, own->width, own->decimals).masked(mask);
        }
        return Field::number(name, 12, 2).masked("999999999.99");
    }
    if (type == u"D")
        return Field::date(name).masked("99.99.9999");
    if (type == u"CN")
        return Field::text(name, 10).masked(m_item.lcimask.isEmpty() ? "XXXXXXXXXX" : m_item.lcimask);
    const int width = own && own->isText() && own->width > 0 ? own->width : 50;
    Field text = Field::text(name, width);
    return m_item.lcimask.isEmpty() ? text : text.masked(m_item.lcimask);
}

Binding txt_filtr::valueBinding(Value& value)
{
    // Holds a reference, so the value must outlive the box. content passes the members lehodnota1
    // and lehodnota2.
    return {[&value] { return value; }, [&value](const Value& typed) { value = typed; }};
}

kovanta::Item txt_filtr::content()
{
    Options operators;
    for (const auto& [text, code] : laPodminka)
        operators.push_back({text, code});
    const auto valueBox = [this](Value& value, const QString& name, int box) -> Editor& {
        Editor& editor = add<EnteredBox>(valueField(name), valueBinding(value), m_nastavSeznam)
                             .named(name)
                             .label("")
                             .enabledIf([this] { return ticked; })
                             .visibleIf([this, box] { return shows(box); })
                             .onLeave([this] { sestav_filtr(); });
        return editor;
    };
    Editor& first = valueBox(lehodnota1, "tq_tbox1", 1);
    Editor& second = valueBox(lehodnota2, "tq_tbox2", 2);
    return Line{
        field(ticked, Field::logical("tq_cbox1", "Prefix")).named("tq_cbox1").onChange([this] { sestav_filtr(); }),
        choice(chosen, operators)
            .named("tq_combobox1")
            .label("")
            .chars(22)
            .enabledIf([this] { return ticked; })
            .onChange([this] { sestav_filtr(); }),
        first,
        text("-").named("tq_label1").enabledIf([this] { return ticked; }).visibleIf([this] { return isRange(); }),
        second,
    };
}

void txt_filtr::sestav_filtr()
{
    // Cleared before the early return, so that a line switched off leaves no condition from an
    // earlier build.
    lcfiltr.reset();
    lcfiltr_popis.clear();
    if (!ticked || m_item.lcalias.trimmed().isEmpty() || m_item.lcfield.trimmed().isEmpty())
        return;
    const QString& type = m_item.lctyp_polozky;
    const QString& name = m_item.lcfield;
    QString description = m_item.lcpopis_polozky.trimmed();
    const auto typedText = [](const Value& value) { return value.isText() ? value.text().trimmed() : QString(); };
    static const Comparison comparisons[] = {Comparison::Equal, Comparison::GreaterOrEqual, Comparison::LessOrEqual};
    static const char* signs[] = {"=", ">=", "<="};
    if (type == u"C") {
        const QString typed = typedText(lehodnota1);
        // Both sides are trimmed and in capitals, which makes the comparison ignore case. The
        // description keeps the text as it was typed.
        const Operand needle = Operand::value(typed.toUpper());
        lcfiltr = chosen == Contains ? Criterion::contains(Operand::trimmedUpper(name), needle)
                                     : Criterion::compare(Operand::trimmedUpper(name), Comparison::Equal, needle);
        description += (chosen == Contains ? " $ " : " = ") + typed;
    } else if (type == u"L") {
        lcfiltr = chosen == 1 ? Criterion::isTrue(name) : Criterion::isFalse(name);
        description += chosen == 1 ? " = ANO" : " = NE";
    } else if (type == u"N" || type == u"D") {
        const auto shown = [&](const Value& value) {
            return type == u"N"
                       ? twoDecimals(value.isNumber() ? value.decimal() : Decimal())
                       : (value.isDate() && value.date().isValid() ? value.date().toString("dd.MM.yyyy") : QString());
        };
        // A value that is not a number counts as 0, in the condition as in the description. Dates
        // are passed on unchanged.
        const Value low = type == u"N" && !lehodnota1.isNumber() ? Value(Decimal()) : lehodnota1;
        const Value high = type == u"N" && !lehodnota2.isNumber() ? Value(Decimal()) : lehodnota2;
        if (chosen == Between) {
            lcfiltr = Criterion::between(Operand::field(name), Operand::value(low), Operand::value(high));
            description += " = " + shown(low) + "-" + shown(high);
        } else {
            // Between was handled above, so chosen is 1 to 3 here; 2 picks GreaterOrEqual and the
            // sign ">=".
            lcfiltr = Criterion::compare(Operand::field(name), comparisons[chosen - 1], Operand::value(low));
            description += QString(" ") + signs[chosen - 1] + " " + shown(low);
        }
    } else if (type == u"CN") {
        // A blank bound reads as "0", both for the comparison by number and in the description.
        const QString low = typedText(lehodnota1).isEmpty() ? "0" : typedText(lehodnota1);
        const QString high = typedText(lehodnota2).isEmpty() ? "0" : typedText(lehodnota2);
        if (chosen == Between) {
            lcfiltr = Criterion::between(Operand::numberOfText(name), Operand::value(numberOfText(low)),
                                         Operand::value(numberOfText(high)));
            description += " = " + low + "-" + high;
        } else if (chosen == Equal) {
            // Equality compares the whole text and not the number in it: "007" does not match "7",
            // though under >= both count as 7. The typed text is used directly, so a blank box is
            // not turned into "0" here.
            lcfiltr = Criterion::compare(Operand::trimmedUpper(name), Comparison::Equal,
                                         Operand::value(typedText(lehodnota1).toUpper()));
            description += " = " + typedText(lehodnota1);
        } else {
            lcfiltr = Criterion::compare(Operand::numberOfText(name), comparisons[chosen - 1],
                                         Operand::value(numberOfText(low)));
            description += QString(" ") + signs[chosen - 1] + " " + low;
        }
    }
    lcfiltr_popis = description;
}

} // namespace kovanta::tq_zpt
