/*
 * Reads and writes the text memo of a saved filter and turns its lines into the condition of a
 * query. `readFilterMemo` splits the memo into lines; `conditionOf` checks each line, asks for the
 * values left open, makes tokens of connectors, brackets and comparisons, and lets `Parser` build
 * one criterion from them. The relation code ties the parts together: the same number picks the
 * text shown and the comparison made. A bad connector, bracket or field name ends in an `Error`.
 */
#include "dormant/designer/saved_filter.h"

#include "data/table_registry.h"
#include "dormant/designer/text_prefilter.h"
#include "platform/error.h"

#include <QRegularExpression>

namespace kovanta::tq_forms {
namespace {

// A relation's code is its place here plus one, and the code is what the memo stores, so a changed
// order would change the meaning of saved filters. The number and text lists differ only in the
// seventh entry.
const QStringList numberTexts{"JE ROVNO", "NENÍ ROVNO", "MENŠÍ", "MENŠÍ,ROVNO", "VĚTŠÍ,ROVNO", "VĚTŠÍ", "JE MEZI"};
const QStringList textTexts{"JE ROVNO", "NENÍ ROVNO", "MENŠÍ", "MENŠÍ,ROVNO", "VĚTŠÍ,ROVNO", "VĚTŠÍ", "OBSAHUJE"};
const QStringList logicalTexts{"PRAVDA", "NEPRAVDA"};

bool isNumberType(QChar type)
{
    return QStringLiteral("NIYFB").contains(type);
}

bool isDateType(QChar type)
{
    return type == u'D' || type == u'T';
}

QString padded(const QString& text, int width)
{
    return text.leftJustified(width, u' ');
}

[[noreturn]] void refuse(const QString& message)
{
    throw Error(ErrorCode::Format, message);
}

/// What may be shown of a stored text that is refused: its start, on one line.
QString quoted(const QString& text)
{
    const QString line = text.simplified();
    return "„" + (line.size() > 40 ? line.left(40) + "…" : line) + "“";
}

// Code 1 and codes without a case of their own mean equality; `lineCondition` handles 7 before it
// gets here.
Comparison comparisonOf(int code)
{
    switch (code) {
    case 2:
        return Comparison::NotEqual;
    case 3:
        return Comparison::Less;
    case 4:
        return Comparison::LessOrEqual;
    case 5:
        return Comparison::GreaterOrEqual;
    case 6:
        return Comparison::Greater;
    default:
        return Comparison::Equal;
    }
}

// An empty or unreadable text counts as 0.
Decimal numberOf(const QString& text)
{
    return Decimal::parse(text.trimmed()).value_or(Decimal(0));
}

// Day and month are read with or without a leading zero; a text that fits neither format gives a
// null date.
QDate dateOf(const QString& text)
{
    for (const char* format : {"dd.MM.yyyy", "d.M.yyyy"})
        if (const QDate date = QDate::fromString(text.trimmed(), QString::fromLatin1(format)); date.isValid())
            return date;
    return {};
}

/// A qualified name of plain identifiers, which may name a field that its table no longer has.
bool isPlainName(const QString& name)
{
    static const QRegularExpression plain("^[A-Za-z_][A-Za-z0-9_]*\\.[A-Za-z_][A-Za-z0-9_]*$");
    return plain.match(name).hasMatch();
}

/// The lines as tokens, parsed with AND before OR; brackets are checked to pair before.
class Parser
{
public:
    struct Token
    {
        enum Kind { And, Or, Open, Close, Leaf } kind;
        Criterion leaf;
    };

    explicit Parser(std::vector<Token> tokens) : m_tokens(std::move(tokens)) {}

    Criterion parse()
    {
        // A filter without lines gives no tokens and lets every row through.
        if (m_tokens.empty())
            return Criterion::always();
        Criterion result = anyOf();
        // All tokens have to be used up; a rest means that they did not form one condition.
        if (m_at != m_tokens.size())
            refuse("Filtr nelze přečíst: podmínky nenavazují.");
        return result;
    }

private:
    // Steps over the token only if it is of the wanted kind, so a caller can try one kind after
    // another.
    bool next(Token::Kind kind)
    {
        if (m_at < m_tokens.size() && m_tokens[m_at].kind == kind) {
            ++m_at;
            return true;
        }
        return false;
    }

    // Splits at OR and leaves each part to `allOf`, which makes AND bind tighter: a OR b AND c
    // becomes any of a and (all of b, c). A single part is returned without a wrapper.
    Criterion anyOf()
    {
        std::vector<Criterion> alternatives{allOf()};
        while (next(Token::Or))
            alternatives.push_back(allOf());
        return alternatives.size() == 1 ? alternatives.front() : Criterion::any(std::move(alternatives));
    }

    Criterion allOf()
    {
        std::vector<Criterion> conditions{single()};
        while (next(Token::And))
            conditions.push_back(single());
        return conditions.size() == 1 ? conditions.front() : Criterion::all(std::move(conditions));
    }

    // A bracket starts again at `anyOf`, so an OR inside it is grouped before an AND outside.
    Criterion single()
    {
        if (next(Token::Open)) {
            Criterion inner = anyOf();
            if (!next(Token::Close))
                refuse("Chyba v závorkách - neuzavřená poslední závorka.");
            return inner;
        }
        if (m_at < m_tokens.size() && m_tokens[m_at].kind == Token::Leaf)
            return m_tokens[m_at++].leaf;
        refuse("Filtr nelze přečíst: podmínky nenavazují.");
    }

    std::vector<Token> m_tokens;
    size_t m_at = 0;
};

} // namespace

std::vector<FilterLine> readFilterMemo(const QString& memo)
{
    std::vector<FilterLine> lines;
    QString text = memo;
    // The CR LF pair is replaced first, so that it counts as one break.
    text.replace("\r\n", "\r").replace(u'\n', u'\r');
    for (const QString& line : text.split(u'\r')) {
        // Skips the empty rest after the last line end as well as lines too short to hold a
        // condition.
        if (line.size() < 2)
            continue;
        QStringList fields = line.split(u'\t');
        // A line with fewer fields reads as if the others were empty, and the indexes up to 6 used
        // below exist.
        while (fields.size() < 7)
            fields << QString();
        bool isNumber = false;
        // A code that is no number becomes 0, which `normalisedCode` later turns into 1.
        const int code = fields[3].trimmed().toInt(&isNumber);
        lines.push_back({fields[0].trimmed(), fields[1].trimmed(), fields[2].trimmed(), isNumber ? code : 0,
                         fields[4].trimmed(), fields[5].trimmed(), fields[6].trimmed()});
    }
    return lines;
}

// Pads the texts to a fixed width but does not cut longer ones. The TABs separate the fields, not
// the widths, and the reader trims the padding off. Each line ends with CR, the last one too.
QString writeFilterMemo(const std::vector<FilterLine>& lines)
{
    QString memo;
    for (const FilterLine& line : lines)
        memo += QStringList{padded(line.spojka, 3),       padded(line.zavorka1, 1),  padded(line.pole, 20),
                            QString::number(line.relace), padded(line.hodnota1, 30), padded(line.hodnota2, 30),
                            padded(line.zavorka2, 1)}
                    .join(u'\t')
                + u'\r';
    return memo;
}

// For a logical field 2 stays and everything else becomes 1, so 7 gives 1. For other types 1 to 7
// stay, and 0 or 9 gives 1.
int normalisedCode(int code, QChar type)
{
    if (type == u'L')
        return code == 2 ? 2 : 1;
    return code >= 1 && code <= 7 ? code : 1;
}

QStringList relationTexts(QChar type)
{
    if (type == u'L')
        return logicalTexts;
    return isNumberType(type) || isDateType(type) ? numberTexts : textTexts;
}

// A code outside the type's range is shown as type and number, so 9 on type N gives "N-9".
QString relationText(int code, QChar type)
{
    if (type == u'L' && (code == 1 || code == 2))
        return logicalTexts[code - 1];
    if (type != u'L' && code >= 1 && code <= 6)
        return numberTexts[code - 1];
    if (type != u'L' && code == 7)
        return relationTexts(type)[6];
    return QString(type) + u'-' + QString::number(code);
}

// Brackets do not nest: a pair must close before the next opens. Opening is looked at before
// closing, so one line may hold both. With "(" on rows 0 and 1 and no ")" on row 0, the fault is
// on row 1. A bracket left open at the end is reported on the last row, in the closing column.
std::optional<BracketFault> checkBrackets(const std::vector<FilterLine>& lines)
{
    bool open = false;
    for (int row = 0; row < static_cast<int>(lines.size()); ++row) {
        const FilterLine& line = lines[row];
        if (line.zavorka1 == u"(") {
            if (open)
                return BracketFault{row, true, "Chyba v závorkách - navíc levá závorka."};
            open = true;
        }
        if (line.zavorka2 == u")") {
            if (!open)
                return BracketFault{row, false, "Chyba v závorkách - navíc pravá závorka."};
            open = false;
        }
    }
    if (open)
        return BracketFault{static_cast<int>(lines.size()) - 1, false,
                            "Chyba v závorkách - neuzavřená poslední závorka."};
    return std::nullopt;
}

// The table's name goes in front of a joined table's field, so that it does not clash with a field
// of the same name in the queried table.
QString resultName(const DesignerField& field, const Table& queried)
{
    return field.table == &queried ? field.field.name : field.table->name + "__" + field.field.name;
}

// The field's type decides how the values are read. `value2` counts only for relation 7 of numbers
// and dates, and a logical field ignores both.
Criterion lineCondition(const DesignerField& field, const QString& column, int code, const QString& value1,
                        const QString& value2)
{
    const QChar type = field.type();
    code = normalisedCode(code, type);
    if (type == u'L')
        return code == 1 ? Criterion::isTrue(column) : Criterion::isFalse(column);
    if (isNumberType(type)) {
        const Operand low = Operand::value(Value(numberOf(value1)));
        if (code == 7)
            return Criterion::between(Operand::field(column), low, Operand::value(Value(numberOf(value2))));
        return Criterion::compare(Operand::field(column), comparisonOf(code), low);
    }
    if (isDateType(type)) {
        const auto typed = [&](const QString& text) {
            return isDateType(type) ? Operand::value(Value(dateOf(text))) : Operand::value(Value(numberOf(text)));
        };
        if (code == 7)
            return Criterion::between(Operand::field(column), typed(value1), typed(value2));
        return Criterion::compare(Operand::field(column), comparisonOf(code), typed(value1));
    }
    if (type == u'C' || type == u'M') {
        // The column is compared trimmed and in upper case, so the value must be brought to the
        // same form; one with lower-case letters would never equal it.
        const Operand needle = Operand::value(Value(value1.trimmed().toUpper()));
        if (code == 7)
            return Criterion::contains(Operand::trimmedUpper(column), needle);
        return Criterion::compare(Operand::trimmedUpper(column), comparisonOf(code), needle);
    }
    // A type with no comparison above restricts nothing.
    return Criterion::always();
}

DesignerCondition conditionOf(const std::vector<FilterLine>& lines, const std::vector<DesignerField>& fields,
                              const Table& queried, const ValueQuestion& ask)
{
    // Only these tables may be named by a line whose field is missing from the list.
    QStringList tables;
    for (const DesignerField& field : fields)
        if (!tables.contains(field.table->name))
            tables << field.table->name;

    DesignerCondition result;
    std::vector<Parser::Token> tokens;
    // A search in a text of the queried table that every row must pass narrows the rows read already in SQL.
    std::vector<Condition> searches;
    // With an OR in the filter a row may pass without meeting the search, so no narrowing is made:
    // for "text contains X or number is 5" it would lose the rows that only have the 5. An OR
    // inside brackets counts too.
    bool anyAlternative = false;
    for (size_t at = 0; at < lines.size(); ++at) {
        const FilterLine& line = lines[at];
        if (at > 0) {
            // The first line's connector is never read.
            const QString connector = line.spojka.toUpper();
            if (connector != u"AND" && connector != u"OR")
                refuse("Filtr obsahuje neplatnou spojku " + quoted(line.spojka) + ".");
            tokens.push_back({connector == u"AND" ? Parser::Token::And : Parser::Token::Or, {}});
            anyAlternative = anyAlternative || connector == u"OR";
        }
        if (!line.zavorka1.isEmpty() && line.zavorka1 != u"(")
            refuse("Filtr obsahuje neplatnou závorku " + quoted(line.zavorka1) + ".");
        if (!line.zavorka2.isEmpty() && line.zavorka2 != u")")
            refuse("Filtr obsahuje neplatnou závorku " + quoted(line.zavorka2) + ".");
        if (line.zavorka1 == u"(")
            tokens.push_back({Parser::Token::Open, {}});

        // A value that starts with "?" is a question to the user. Its whole text goes to `ask`,
        // line by line, the first value before the second.
        const QString value1 = line.hodnota1.startsWith(u'?') ? ask(line.hodnota1) : line.hodnota1;
        const QString value2 = line.hodnota2.startsWith(u'?') ? ask(line.hodnota2) : line.hodnota2;
        Criterion leaf;
        if (const DesignerField* field = DesignerAccess::find(fields, line.pole)) {
            leaf = lineCondition(*field, resultName(*field, queried), line.relace, value1, value2);
            // Added once for each line, so a field used in two lines is here twice.
            result.fields.push_back(*field);
            if (field->table == &queried && (field->type() == u'C' || field->type() == u'M')
                && normalisedCode(line.relace, field->type()) == 7)
                searches.push_back(containsSuperset(queried, field->field.name, value1.trimmed()));
        } else {
            // A field that its table has lost is met by every row; nothing else outside the list is let through.
            const QString table = line.pole.section(u'.', 0, 0).toLower();
            const QString name = line.pole.section(u'.', 1).toLower();
            // The table must be one of the field list's and the field gone from its description; a
            // field that exists but is not listed is refused, and so is a hidden name.
            const Table* described = tables.contains(table) ? findTable(table) : nullptr;
            if (!isPlainName(line.pole) || !described || described->hasField(name) || DesignerAccess::isHidden(name))
                refuse("Filtr obsahuje položku " + quoted(line.pole) + ", kterou nelze použít.");
        }
        tokens.push_back({Parser::Token::Leaf, leaf});
        if (line.zavorka2 == u")")
            tokens.push_back({Parser::Token::Close, {}});
    }
    // Comes before parsing, so that a surplus bracket is reported as such and the parser gets only
    // paired ones.
    if (const std::optional<BracketFault> fault = checkBrackets(lines))
        refuse(fault->message);
    result.criterion = Parser(std::move(tokens)).parse();
    // Only a narrowing that the engines can read quickly is worth it; the condition itself decides.
    if (Condition superset = allOf(searches); !anyAlternative && superset.values().size() <= Criterion::mostValuesInSql)
        result.superset = std::move(superset);
    return result;
}

} // namespace kovanta::tq_forms
