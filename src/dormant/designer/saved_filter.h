#pragma once

#include "data/criterion.h"
#include "dormant/designer/access.h"

#include <functional>

namespace kovanta::tq_forms {

/// One condition of a saved filter, as a line of the `filtr` memo holds it.
struct FilterLine
{
    QString spojka; ///< "AND" or "OR"; empty on the first line
    QString zavorka1;
    QString pole; ///< TABLE.FIELD
    int relace = 1;
    QString hodnota1;
    QString hodnota2;
    QString zavorka2;

    bool operator==(const FilterLine&) const = default;
};

/// The memo's lines, each field trimmed; lines of fewer than two characters are skipped. A code that does not read as
/// a number is 0.
std::vector<FilterLine> readFilterMemo(const QString& memo);
/// Seven fields a line, separated by TAB and padded to their widths, each line ending with CR.
QString writeFilterMemo(const std::vector<FilterLine>& lines);

/// A logical field knows codes 1 and 2, any other 1 to 7; a code outside counts as 1.
int normalisedCode(int code, QChar type);
/// The relation texts of the type, in the order of their codes.
QStringList relationTexts(QChar type);
/// `vrat_podminky`: the text of the code for the type, or the type letter, a hyphen and the code.
QString relationText(int code, QChar type);

/// Where the brackets of the rows go wrong, and how the editor says so; nothing when they are right.
struct BracketFault
{
    int row;
    bool opening; ///< the fault is in the "(" column
    QString message;
};
std::optional<BracketFault> checkBrackets(const std::vector<FilterLine>& lines);

/// A condition of the designer, ready for the query: the tree with its values bound, and the fields it names.
struct DesignerCondition
{
    Criterion criterion;
    std::vector<DesignerField> fields;
    /// SQL that lets through at least the rows that the criterion does, for what the criterion leaves to C++.
    Condition superset;
};

/// How the result of a query names a field: a field of the queried table under its own name, a field of a joined
/// table as table__field.
QString resultName(const DesignerField& field, const Table& queried);

/// Asks for a value that begins with "?": the stored value is the prompt; a cancelled box answers empty.
using ValueQuestion = std::function<QString(const QString& prompt)>;

/// `gen_filtr`: the filter's lines as one condition in which AND binds before OR and brackets group. A field must be
/// one of the list or a field that the queried table, or a table joined to it, no longer has (which every row meets);
/// anything else, a connector or a bracket that the format does not know, and brackets that do not pair are refused
/// with an `Error` whose message says why. No text of the lines becomes query text.
DesignerCondition conditionOf(const std::vector<FilterLine>& lines, const std::vector<DesignerField>& fields,
                              const Table& queried, const ValueQuestion& ask);

/// `gen_podm`: the condition of one line on a field of the list.
Criterion lineCondition(const DesignerField& field, const QString& column, int code, const QString& value1,
                        const QString& value2);

} // namespace kovanta::tq_forms
