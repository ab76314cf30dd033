#include "platform/report/sample_data.h"

namespace kovanta {
namespace {

/// The names that a layout reads.
struct Names
{
    void add(const QString& name, bool isNumber = false)
    {
        // A name once used as a number stays one, whatever its other uses say.
        if (!name.isEmpty())
            numeric[name] |= isNumber;
    }

    void add(const Pattern& pattern)
    {
        for (const Pattern::Piece& piece : pattern.pieces)
            if (piece.operand)
                add(piece.operand->name, piece.operand->kind == ReportOperand::Kind::Sum || !piece.text.isEmpty());
    }

    void add(const Element& element)
    {
        add(element.text);
        add(element.per);
        add(element.alignsLike);
        for (const Guard& guard : element.guards)
            add(guard.operand.name);
        if (!element.each.isEmpty())
            lists.append(element.each);
        if (element.kind == Element::Kind::Picture && element.text.pieces.size() == 1 && element.text.pieces[0].operand)
            pictures.append(element.text.pieces[0].operand->name);
        for (const Element& child : element.children)
            add(child);
    }

    std::map<QString, bool> numeric;
    QStringList lists;
    QStringList pictures;
};

QString standIn(const QString& name)
{
    // order.total gives ‹total›; a name without a dot is kept whole.
    return u'‹' + name.section(u'.', -1) + u'›';
}

} // namespace

ReportData sampleData(const Layout& layout)
{
    Names names;
    for (const Band& band : layout.bands)
        names.add(band.content);
    // What the layout defines itself needs no column. Erasing comes before the definitions' own
    // texts are read, so a name that one of them uses still gets a column.
    for (const Layout::Definition& definition : layout.definitions)
        names.numeric.erase(definition.name);
    for (const Layout::Definition& definition : layout.definitions)
        names.add(definition.text);
    for (const Layout::Group& group : layout.groups)
        names.add(group.column);

    std::vector<Field> fields;
    NamedValues values;
    for (const auto& [name, isNumber] : names.numeric) {
        fields.push_back(isNumber ? Field::number(name, 12, 2) : Field::memo(name));
        values.push_back({name, isNumber ? Value(1234.5_d) : Value(standIn(name))});
    }
    ReportData data{Rows(fields)};
    data.rows.append(values);
    for (const QString& list : names.lists)
        data.setList(list, data.rows);
    QImage grey(200, 100, QImage::Format_RGB32);
    grey.fill(qRgb(235, 235, 235));
    for (const QString& picture : names.pictures)
        data.setPicture(standIn(picture), grey);
    return data;
}

} // namespace kovanta
