#include "platform/report/composer.h"

#include "platform/files/files.h"
#include "platform/values/mask.h"

#include <QImageReader>

namespace kovanta {
namespace {

/// The rows divided by the value of a column, whatever its letter case, in the order of those values.
std::vector<std::vector<int>> partsOf(const Scope& scope, const QString& name, int column)
{
    QHash<QString, std::vector<int>> byValue;
    std::vector<int> firstRows;
    const auto partOf = [&](int row) -> auto&
    {
        return byValue[formatValue(scope.rows->value(row, column)).trimmed().toUpper()];
    };
    for (const int row : scope.indexes) {
        std::vector<int>& part = partOf(row);
        if (part.empty())
            firstRows.push_back(row);
        part.push_back(row);
    }
    scope.rows->sortIndexes(firstRows, {{name}});
    std::vector<std::vector<int>> parts;
    for (const int row : firstRows)
        parts.push_back(partOf(row));
    return parts;
}

/// An amount keeps the decimals that it is shown with. A number whose mask makes it a code, such as 0012/24, is a text.
Value exportedValue(const Value& value, QString text)
{
    if (!value.isNumber())
        return value;
    const std::optional<Decimal> shown = Decimal::parse(text.remove(u'.'));
    return shown && formatNumber(*shown) == text ? Value(*shown) : Value();
}

} // namespace

std::vector<Block> Composer::compose(const Element& element, const Scope& scope, double width)
{
    std::vector<Block> blocks;
    forEachOccurrence(element, scope, [&](const Scope& own) {
        if (!isShown(element, own))
            return;
        Block block = blockOf(element, own, width);
        const bool lacksValue =
            element.needsValue && (block.children.empty() || block.children.back().contentHeight == 0);
        if (block.rect.height() > 0 && !lacksValue)
            blocks.push_back(std::move(block));
    });
    return blocks;
}

void Composer::forEachOccurrence(const Element& element, const Scope& scope, const Visit& visit)
{
    if (!element.each.isEmpty()) {
        const Rows& list = m_evaluator.list(element.each, element.place);
        for (int row = 0; row < list.size(); ++row)
            visit({&list, {&row, 1}, &scope});
    } else if (!element.per.isEmpty()) {
        const int column = Evaluator::columnOf(*scope.rows, element.per, element.place);
        for (const std::vector<int>& part : partsOf(scope, element.per, column))
            visit({scope.rows, part, scope.outer});
    } else {
        visit(scope);
    }
}

bool Composer::isShown(const Element& element, const Scope& scope)
{
    return std::ranges::all_of(element.guards,
                               [&](const Guard& guard) { return m_evaluator.holds(guard, scope, element.place); });
}

Block Composer::blockOf(const Element& element, const Scope& scope, double width)
{
    const Style& style = element.style;
    Block block{&element, {0, 0, width, 0}};
    block.align = style.text.align;
    switch (element.kind) {
    case Element::Kind::Box:
        fillBox(block, scope);
        break;
    case Element::Kind::Row:
        fillRow(block, scope);
        break;
    case Element::Kind::Cell:
        fillCell(block, scope);
        break;
    case Element::Kind::Picture:
        fillPicture(block, scope);
        break;
    }
    const double padded =
        block.contentHeight > 0 ? block.contentHeight + style.padding.top() + style.padding.bottom() : 0;
    block.rect.setHeight(element.kind == Element::Kind::Picture ? padded : std::max(padded, style.height));
    return block;
}

void Composer::fillBox(Block& box, const Scope& scope)
{
    const QRectF inner = box.inner();
    for (const Element& element : box.element->children) {
        for (Block& child : compose(element, scope, inner.width())) {
            child.rect.moveTo(inner.left(), box.children.empty() ? 0 : box.contentHeight + box.style().gap);
            box.contentHeight = child.rect.bottom();
            box.children.push_back(std::move(child));
        }
    }
}

void Composer::fillRow(Block& row, const Scope& scope)
{
    std::vector<std::pair<const Element*, double>> shares;
    double weights = 0;
    for (const Element& element : row.element->children) {
        if (!element.each.isEmpty() || !element.per.isEmpty())
            element.place.fail("Opakovat lze jen prvky pod sebou, ne části řádku.");
        if (!isShown(element, scope))
            continue;
        weights += element.weight;
        if (element.joins && !shares.empty())
            shares.back().second += element.weight;
        else
            shares.emplace_back(&element, element.weight);
    }

    const double gap = row.style().gap;
    const double room = std::max(row.inner().width() - gap * (std::ssize(shares) - 1), 0.0);
    double left = row.inner().left();
    row.children.reserve(shares.size());
    for (const auto& [element, share] : shares) {
        Block& child = row.children.emplace_back(blockOf(*element, scope, weights > 0 ? room * share / weights : room));
        child.rect.moveLeft(left);
        left = child.rect.right() + gap;
        row.contentHeight = std::max(row.contentHeight, child.rect.height());
    }
    const Style& style = row.style();
    row.contentHeight = std::max(row.contentHeight, style.height - style.padding.top() - style.padding.bottom());
    for (Block& child : row.children)
        child.rect.setHeight(row.contentHeight);
}

void Composer::fillCell(Block& cell, const Scope& scope)
{
    const Element& element = *cell.element;
    const Evaluator::Text content = m_evaluator.textOf(element.text, scope, element.place);
    cell.text = content.text;
    cell.value = exportedValue(content.value, content.text);
    cell.showsPageNumber = content.showsPageNumber;
    if (!element.alignsLike.isEmpty()
        && m_evaluator.valueOf({ReportOperand::Kind::Name, element.alignsLike}, scope, element.place).isNumber())
        cell.align = Qt::AlignRight;

    const bool wraps = element.style.wraps && !content.value.isNumber() && !content.value.isDate();
    cell.typeface = &typefaceOf(element.style.text);
    cell.lines = cell.typeface->linesOf(cell.text, wraps ? cell.inner().width() : qInf());
    cell.contentHeight = cell.lines.size() * cell.typeface->lineHeight();
}

void Composer::fillPicture(Block& block, const Scope& scope)
{
    constexpr double usualHeight = 20 * dotsPerMillimetre;
    const Element& element = *block.element;
    const QImage& picture = pictureNamed(m_evaluator.textOf(element.text, scope, element.place).text.trimmed());
    if (picture.isNull() || block.inner().width() <= 0)
        return;
    block.picture = &picture;
    block.contentHeight = std::min(element.style.height > 0 ? element.style.height : usualHeight,
                                   block.inner().width() * picture.height() / picture.width());
}

const Typeface& Composer::typefaceOf(const TextStyle& style)
{
    return m_supplies.typefaces.try_emplace({style.family, style.points, style.bold, style.italic}, style)
        .first->second;
}

const QImage& Composer::pictureNamed(const QString& name)
{
    const auto [entry, isNew] = m_supplies.pictures.try_emplace(name, m_data.pictures.value(name));
    if (isNew && entry->second.isNull() && !name.isEmpty()) {
        if (const QString path = resolvePath(m_data.folder, name); QFileInfo(path).isFile()) {
            QImageReader reader(path);
            reader.setAutoTransform(true);
            entry->second = reader.read();
        }
    }
    return entry->second;
}

} // namespace kovanta
