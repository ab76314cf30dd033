#pragma once

#include "platform/report/block.h"
#include "platform/report/evaluator.h"

#include <map>

namespace kovanta {

/// The fonts and pictures that the blocks of a report point to.
struct Supplies
{
    std::map<std::tuple<QString, double, bool, bool>, Typeface> typefaces;
    std::map<QString, QImage> pictures;
};

/// Fills elements with data and measures them.
class Composer
{
public:
    Composer(const ReportData& data, Evaluator& evaluator, Supplies& supplies)
        : m_data(data), m_evaluator(evaluator), m_supplies(supplies)
    {
    }

    /// The blocks that the element gives, one below the other: none when it is left out, several when it repeats.
    std::vector<Block> compose(const Element& element, const Scope& scope, double width);

private:
    using Visit = std::function<void(const Scope&)>;

    void forEachOccurrence(const Element& element, const Scope& scope, const Visit& visit);
    bool isShown(const Element& element, const Scope& scope);
    Block blockOf(const Element& element, const Scope& scope, double width);
    void fillBox(Block& box, const Scope& scope);
    void fillRow(Block& row, const Scope& scope);
    void fillCell(Block& cell, const Scope& scope);
    void fillPicture(Block& block, const Scope& scope);
    const Typeface& typefaceOf(const TextStyle& style);
    const QImage& pictureNamed(const QString& name);

    const ReportData& m_data;
    Evaluator& m_evaluator;
    Supplies& m_supplies;
};

} // namespace kovanta
