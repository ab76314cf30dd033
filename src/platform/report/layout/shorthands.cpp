/*
 * Rewrites shorthand statements as the rows, cells and bands they stand for. `expanded` handles
 * the single elements. `bandsOfTable` collects the columns, groups and total of a table in a
 * Table, which then builds each band by asking every Column for a cell with the fitting text. The
 * result consists of ordinary statements that keep the places of their sources, so later faults
 * still point to the right line.
 */
#include "platform/report/layout/shorthands.h"

#include <QRegularExpression>

namespace kovanta {
namespace {

QStringList without(QStringList words, const QString& option)
{
    words.removeIf([&](const QString& word) { return word.section(u'=', 0, 0) == option; });
    return words;
}

// The split is the share of the first cell: split=30 gives cells of 30 and 70, and without it they
// are 40 and 60. A split that is not a number reads as 0 and is refused. The word itself is taken
// out, since the row has no use for it.
Statement rowOfPair(const Statement& pair)
{
    const double split = pair.option("split").value_or("40").toDouble();
    if (pair.texts.size() != 2 || !(split > 0 && split < 100) || !pair.children.empty())
        pair.place.fail("Prvek pair má dva texty a split mezi 0 a 100.");
    return {pair.place,
            "row",
            pair.number,
            {},
            without(pair.words, "split") << "needs-value",
            {{pair.place, "cell", split, {pair.texts[0]}, {"left", "label"}},
             {pair.place, "cell", 100 - split, {pair.texts[1]}}}};
}

/// One `column` of a table.
struct Column
{
    // Derives what the heading, detail and total cells need from the one content text. Its first
    // placeholder names the column; without a placeholder the name stays empty.
    explicit Column(const Statement& statement) : source(statement), words(statement.words)
    {
        // Group 1 is the name and group 2 the mask with its colon. A placeholder that is already a
        // function, such as {count()}, does not match and is left alone.
        static const QRegularExpression placeholder(R"(\{([\w.]+)(:[^}]*)?\})");
        if (source.texts.isEmpty() || source.texts.size() > 2 || !source.children.empty())
            source.place.fail("Sloupec má nadpis a obsah, nebo jen obsah.");
        const QRegularExpressionMatch first = placeholder.match(content());
        name = first.captured(1);
        // "{cena:0.00} Kč" becomes "{sum(cena):0.00} Kč", so a total keeps the mask and the text
        // around it.
        sum = content().replace(placeholder, "{sum(\\1)\\2}");
        // removeAll returns how many it removed, so this both reads the flag and keeps "sum" out
        // of the words of the detail cell.
        summed = words.removeAll("sum");

        // The condition is shared so that a hidden column loses its heading and totals too.
        // Alignment follows the value only when none is chosen and the content is a single
        // placeholder: "{cena:0.00}" gets align-like=cena, "{cena} Kč" does not.
        const QStringList chosen = words.filter(QRegularExpression("^(left|center|right)$"));
        placement = words.filter(QRegularExpression("^if=")) + chosen;
        if (chosen.isEmpty() && first.hasMatch() && first.captured() == content())
            placement.append("align-like=" + name);
    }

    QString content() const { return source.texts.last(); }
    QString heading() const
    {
        return source.texts.size() == 2 ? source.texts.first() : name.isEmpty() ? "" : "{caption(" + name + ")}";
    }

    Statement cell(const QString& text, const QStringList& looks = {}) const
    {
        return {source.place, "cell", source.number, {text}, QStringList{"table-cell"} + placement + looks};
    }

    Statement source;
    QStringList words;
    QStringList placement; ///< the words that its heading and totals share
    QString name;
    QString sum;
    bool summed = false;
};

class Table
{
public:
    // Until a `total` is found, m_total is an empty statement at the table's place, so sums
    // without a `total` still have a place and the default label. A later `total` replaces an
    // earlier one.
    explicit Table(const Statement& table) : m_table(table), m_total{table.place}
    {
        for (const Statement& part : table.children) {
            if (part.keyword == "column")
                m_columns.emplace_back(part);
            else if (part.keyword == "group" && !part.words.isEmpty() && !part.texts.isEmpty())
                m_groups.push_back(part);
            else if (part.keyword == "total")
                m_total = part;
            else
                part.place.fail("Do tabulky patří jen column, total a group se jménem sloupce a textem.");
        }
    }

    // Every band has one cell per column in the same order and with the same weights, apart from
    // the group heads, which are a single cell. The summary is made when a column is summed or the
    // total has a text of its own.
    std::vector<Statement> bands() const
    {
        Statement headings = row("table-head"), values = row("table-row");
        for (const Column& column : m_columns) {
            headings.children.push_back(column.cell(column.heading()));
            values.children.push_back(column.cell(column.content(), column.words));
        }
        std::vector bands{band("column-head", {}, headings), band("detail", {}, values)};
        for (const Statement& group : m_groups) {
            const Statement heading{group.place, "cell", {}, {group.texts.first()}, {"table-cell", "table-group"}};
            bands.push_back(band("group-head", group.words, heading));
            // The second text of a group labels its foot. "new-page" stays with the head, so the
            // foot does not take it over from the group.
            if (hasSums())
                bands.push_back(band("group-foot", without(group.words, "new-page"),
                                     sums("table-subtotal", group.texts.value(1, "Celkem"))));
        }
        // "per" is not a word for the band: sums() puts it on the row, which is then repeated
        // within the one summary.
        if (hasSums() || !m_total.texts.isEmpty())
            bands.push_back(band("summary", without(m_total.words, "per") << "under-headings",
                                 sums("table-total", m_total.texts.value(0, "Celkem"))));
        return bands;
    }

private:
    bool hasSums() const { return std::ranges::any_of(m_columns, &Column::summed); }
    Statement row(const QString& style) const { return {m_table.place, "row", {}, {}, {style}}; }

    Statement band(const QString& kind, const QStringList& words, const Statement& content) const
    {
        return {content.place, kind, {}, {}, words + m_table.words, {content}};
    }

    /// The label takes the room of the columns before the first sum.
    Statement sums(const QString& style, const QString& label) const
    {
        const std::optional<QString> per = m_total.option("per");
        Statement sums = row(style);
        if (per)
            sums.words.append("per=" + *per);
        // The label cell has weight 0 and gets its width from the "join" cells behind it. With
        // columns of 10 and 50 before a summed one of 20, the label is 60 wide and the sum stays
        // under its column. When the first column is summed there is no room for a label, and none
        // is made.
        bool leading = !m_columns.empty() && !m_columns.front().summed;
        if (leading)
            sums.children.push_back({m_total.place, "cell", 0, {label}, {"table-cell"}});
        for (const Column& column : m_columns) {
            // Once a summed column is met this stays false, so later columns without a sum get
            // empty cells instead of joining.
            leading &= !column.summed;
            // In a total for each value of a column, that column shows the value the sums belong
            // to. If it stands before the first sum it joins the label instead.
            const bool namesTheSum = per && column.name.compare(*per, Qt::CaseInsensitive) == 0;
            sums.children.push_back(leading ? column.cell({}, {"join"})
                                            : column.cell(column.summed ? column.sum
                                                          : namesTheSum ? column.content()
                                                                        : ""));
        }
        return sums;
    }

    const Statement& m_table;
    std::vector<Column> m_columns;
    std::vector<Statement> m_groups;
    Statement m_total;
};

} // namespace

Statement expanded(const Statement& statement)
{
    if (statement.keyword == "pair")
        return rowOfPair(statement);
    Statement result = statement;
    // The defaults stand in front of the statement's own words. Style::apply overwrites what was
    // set before, so when the words are applied in order, an own "height=1" wins over the default.
    if (statement.keyword == "rule")
        result.words = QStringList{"border=bottom", "height=0.01", "rule"} + statement.words;
    else if (statement.keyword == "space")
        result.words.prepend("height=" + QString::number(statement.number.value_or(3)));
    else
        return result;
    result.keyword = "cell";
    return result;
}

std::vector<Statement> bandsOfTable(const Statement& table)
{
    // Table keeps a reference to `table`, so it must not outlive this call; the bands it returns
    // are copies.
    return Table(table).bands();
}

} // namespace kovanta
