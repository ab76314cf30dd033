/*
 * Runs a layout over data and spreads the result over pages. Bands are composed into blocks, and a
 * page is a list of slices that say which part of a block stands where. A Paginator is good for
 * one run, since run() gives its result away; bands flow downwards from m_y to m_bottom, and
 * startPage() resets both. Headings wait until what they head is placed, and are then repeated on
 * later pages. When something depends on the number of pages, paginate() runs a second time with
 * the count from the first.
 */
#include "platform/report/paginator.h"

#include "platform/text/czech.h"

#include <numeric>

namespace kovanta {
namespace {

using Kind = Band::Kind;

/// Page heads and feet must leave this much, or the report would never end.
constexpr double leastBody = 15 * dotsPerMillimetre;

bool sameKey(const Value& left, const Value& right)
{
    return left == right || (left.isText() && sameText(left.text(), right.text()));
}

// Guards count in any case, because they decide whether an element takes up room; texts count only
// when the caller asks for them.
bool readsPageCount(const Element& element, bool inTexts)
{
    const auto isCount = [](const std::optional<ReportOperand>& operand) {
        return operand && operand->kind == ReportOperand::Kind::Pages;
    };
    return std::ranges::any_of(element.guards, isCount, &Guard::operand)
           || (inTexts && std::ranges::any_of(element.text.pieces, isCount, &Pattern::Piece::operand))
           || std::ranges::any_of(element.children,
                                  [&](const Element& child) { return readsPageCount(child, inTexts); });
}

class Paginator
{
public:
    // The initializers rely on the order of the members: m_all views m_indexes, and m_composer
    // uses m_evaluator and the supplies of m_result. The indexes are filled in only afterwards,
    // which m_all sees because the vector already has its final size; it must not be resized
    // later.
    Paginator(const Layout& layout, const ReportData& data, int expectedPages)
        : m_layout(layout), m_rows(data.rows), m_area(printArea(layout.page)),
          m_indexes(data.rows.size()), m_all{&data.rows, m_indexes}, m_evaluator(data),
          m_composer(data, m_evaluator, m_result->supplies)
    {
        std::iota(m_indexes.begin(), m_indexes.end(), 0);
        m_evaluator.pages = expectedPages;
    }

    /// Whether the number of pages is needed for more than the texts of the page feet.
    bool needsPageCount() const
    {
        // The texts of page feet are filled in after the last page is known. Their guards still
        // matter, since they change the height that each page reserves.
        return std::ranges::any_of(
            m_layout.bands, [](const Band& band) { return readsPageCount(band.content, band.kind != Kind::PageFoot); });
    }

    std::unique_ptr<Pagination> run()
    {
        // The definitions come first because startPage() already composes the background and the
        // page head.
        m_evaluator.define(m_layout.definitions, m_all);
        startPage();
        flow(Kind::Title, m_all);
        m_waiting = piecesOf(Kind::ColumnHead, m_all);
        flowGroups(m_all, 0);
        // Without any detail the column heads would still be waiting here, so they are placed on
        // their own.
        placeWaiting(0);
        flow(Kind::Summary, m_all);
        addPageFeet();
        return std::move(m_result);
    }

private:
    struct Piece
    {
        double height() const { return block->rect.height(); }

        const Block* block;
        const Band* band;
    };
    using Pieces = std::vector<Piece>;

    static double heightOf(const Pieces& pieces)
    {
        return std::transform_reduce(pieces.begin(), pieces.end(), 0.0, std::plus(), std::mem_fn(&Piece::height));
    }

    // Composes the bands anew at each call, with the page number the evaluator has at that moment.
    // The pieces point into m_result->blocks, so that container must not move its elements as it
    // grows.
    Pieces piecesOf(Kind kind, const Scope& scope, int group = -1)
    {
        Pieces pieces;
        for (const Band& band : m_layout.bands)
            if (band.kind == kind && band.group == group)
                for (Block& block : m_composer.compose(band.content, scope, m_area.width()))
                    pieces.push_back({&m_result->blocks.emplace_back(std::move(block)), &band});
        return pieces;
    }

    // Splits the rows into runs with the same key, one level of groups after another, until each
    // row is a detail of its own. Only neighbouring rows are compared, so the keys A, A, B, A make
    // three groups and the data must come sorted.
    void flowGroups(const Scope& scope, size_t level)
    {
        if (level == m_layout.groups.size()) {
            for (const int& row : scope.indexes)
                flow(Kind::Detail, {&m_rows, {&row, 1}});
            return;
        }
        const int column = Evaluator::columnOf(m_rows, m_layout.groups[level].column, m_layout.groups[level].place);
        for (std::span<const int> rest = scope.indexes; !rest.empty();) {
            const Value key = m_rows.value(rest.front(), column);
            const auto end =
                std::ranges::find_if(rest, [&](int row) { return !sameKey(key, m_rows.value(row, column)); });
            flowGroup({&m_rows, {rest.begin(), end}}, level);
            rest = {end, rest.end()};
        }
    }

    // The head joins those of the outer groups in m_waiting, so all of them land on the page of
    // the first detail. placeWaiting(0) covers a group that placed nothing else. Once the group is
    // over, its heads must leave m_headings, or later pages would repeat them.
    void flowGroup(const Scope& scope, size_t level)
    {
        for (const Piece& head : piecesOf(Kind::GroupHead, scope, level))
            m_waiting.push_back(head);
        flowGroups(scope, level + 1);
        flow(Kind::GroupFoot, scope, level);
        placeWaiting(0);
        std::erase_if(m_headings, [&](const Piece& heading) { return heading.band->group == int(level); });
    }

    void flow(Kind kind, const Scope& scope, int group = -1)
    {
        for (const Piece& piece : piecesOf(kind, scope, group)) {
            // Set before any new page is started for this piece, since startPage() reads it. A
            // summary without underHeadings thus gets pages with no column head.
            m_repeatsHeadings = kind != Kind::Summary || piece.band->underHeadings;
            if (piece.band->startsPage && !m_pageIsFresh)
                startPage();
            // Needed even when nothing is waiting, as this is also where a piece that does not fit
            // gets its new page.
            placeWaiting(leastRoomFor(piece));
            place(piece);
        }
    }

    /// A short piece moves to the next page whole; a long one starts wherever a few lines have room.
    double leastRoomFor(const Piece& piece) const
    {
        // On a print area 240 mm high the limit is 60 mm: a detail of 50 mm moves whole, while one
        // of 100 mm may start where 15 mm are left.
        const bool keeps = piece.band->content.keeps || piece.band->endsPage;
        const bool isShort = piece.band->kind != Kind::Title && piece.height() < m_area.height() / 4;
        return keeps || isShort ? piece.height() : std::min(piece.height(), leastBody);
    }

    /// Headings wait for what they head, so that none stands alone at the bottom of a page.
    void placeWaiting(double following)
    {
        // Emptied first and added to m_headings only once placed; otherwise the startPage() below
        // would repeat headings that are about to be placed anyway.
        const Pieces waiting = std::exchange(m_waiting, {});
        const bool startsPage = std::ranges::any_of(waiting, [](const Piece& piece) { return piece.band->startsPage; });
        // On a fresh page another one would give no more room. A heading that asks for a new page
        // gets it only after some detail was placed, so the first group follows the title
        // directly.
        if (!m_pageIsFresh && ((startsPage && m_hasDetail) || heightOf(waiting) + following > room()))
            startPage();
        for (const Piece& piece : waiting) {
            place(piece);
            m_headings.push_back(piece);
        }
    }

    /// What is taller than a whole page runs over its edge, since no later page would have more room.
    std::optional<std::pair<double, double>> firstLeftOver(Slice& slice) const
    {
        for (;;) {
            // Widens the slice only on a fresh page and only for something that starts no lower
            // than the slice does. Cutting in front of that would leave the next page with the
            // same slice again, without end.
            const auto next = firstReachingBelow(*slice.block, slice.bottom);
            if (!next || !m_pageIsFresh || next->first > slice.top)
                return next;
            slice.bottom = next->second;
        }
    }

    // Cuts the piece into slices while its rest is higher than the room. If 100 dots are free and
    // a line starting at 95 would cross that edge, the next slice starts at 95, and `after`
    // records that the former one reached to 100.
    void place(const Piece& piece)
    {
        Slice slice{piece.block, piece.band->kind};
        while (piece.height() - slice.top > room()) {
            slice.y = m_y;
            slice.bottom = slice.top + room();
            // Has to come before push_back, which copies the slice, because it may lower
            // slice.bottom.
            const auto next = firstLeftOver(slice);
            page().push_back(slice);
            slice.top = next ? std::min(next->first, slice.bottom) : piece.height();
            slice.after = slice.bottom;
            slice.repeated = true;
            // Only empty space was left over, so no page is spent on it; this one simply counts as
            // full.
            if (!next) {
                m_y = m_bottom;
                m_pageIsFresh = false;
                return;
            }
            startPage();
        }
        const double height = piece.height() - slice.top;
        // Moving m_y down to m_bottom leaves no room, so whatever follows goes to the next page.
        slice.y = piece.band->endsPage ? m_bottom - height : m_y;
        slice.bottom = piece.height() + tolerance;
        page().push_back(slice);
        m_y = slice.y + height;
        m_pageIsFresh = false;
        m_hasDetail |= piece.band->kind == Kind::Detail;
    }

    void startPage()
    {
        m_result->pages.emplace_back();
        // Set before anything is composed, so that the background, heads and feet of this page see
        // its number.
        m_evaluator.page = m_result->pages.size();
        // Each background starts at the top of the area by itself, so several lie over one
        // another.
        for (const Piece& background : piecesOf(Kind::Background, m_all))
            stack(page(), {background}, m_area.top(), true);
        const Pieces heads = piecesOf(Kind::PageHead, m_all);
        m_y = stack(page(), heads, m_area.top(), m_evaluator.page > 1);

        // The feet are only measured here; they are filled when the number of pages is known.
        const Pieces feet = piecesOf(Kind::PageFoot, m_all);
        m_bottom = m_area.bottom() - heightOf(feet);
        if (room() < leastBody)
            (heads.empty() ? feet : heads).back().band->content.place.fail("Záhlaví a zápatí zabírají celou stranu.");

        // Headings that would take half of the room or more are left out, so that the page keeps
        // space for what follows.
        if (m_repeatsHeadings && heightOf(m_headings) < room() / 2)
            m_y = stack(page(), m_headings, m_y, true);
        m_pageIsFresh = true;
    }

    // Composes the feet once more for each page, now with the real count, and measures them again
    // so that they end at the lower edge of the area. Those of the last page are the only ones not
    // marked as repeated.
    void addPageFeet()
    {
        m_evaluator.pages = m_result->pages.size();
        m_evaluator.page = 0;
        for (Page& page : m_result->pages) {
            ++m_evaluator.page;
            const Pieces feet = piecesOf(Kind::PageFoot, m_all);
            stack(page, feet, m_area.bottom() - heightOf(feet), m_evaluator.page < m_evaluator.pages);
        }
    }

    /// Puts whole pieces one below the other and returns where they end.
    static double stack(Page& page, const Pieces& pieces, double y, bool repeated)
    {
        for (const Piece& piece : pieces) {
            page.push_back({piece.block, piece.band->kind, y, 0, 0, piece.height() + tolerance, repeated});
            y += piece.height();
        }
        return y;
    }

    double room() const { return m_bottom - m_y; }
    Page& page() { return m_result->pages.back(); }

    /// For the rounding of sums of heights.
    static constexpr double tolerance = 0.01;

    std::unique_ptr<Pagination> m_result = std::make_unique<Pagination>();
    const Layout& m_layout;
    const Rows& m_rows;
    const QRectF m_area;
    std::vector<int> m_indexes;
    const Scope m_all;
    Evaluator m_evaluator;
    Composer m_composer;

    Pieces m_waiting;  ///< headings that are not on a page yet
    Pieces m_headings; ///< headings that every new page repeats
    double m_y = 0;
    double m_bottom = 0;
    // No piece has been placed by place() yet; heads and repeated headings do not count.
    bool m_pageIsFresh = true;
    bool m_repeatsHeadings = true;
    // Keeps the first group from asking for a new page.
    bool m_hasDetail = false;
};

} // namespace

std::unique_ptr<Pagination> paginate(const Layout& layout, const ReportData& data)
{
    // The first run assumes one page. If that proves right, its result stands even where the count
    // is shown.
    Paginator paginator(layout, data, 1);
    std::unique_ptr<Pagination> result = paginator.run();
    if (paginator.needsPageCount() && result->pages.size() > 1)
        return Paginator(layout, data, result->pages.size()).run();
    return result;
}

// paintRect leaves out the margins; the points become dots, so a width of 500 points is 5000.
QRectF printArea(const QPageLayout& page)
{
    const QRectF points = page.paintRect(QPageLayout::Point);
    return {points.topLeft() * dotsPerPoint, points.size() * dotsPerPoint};
}

} // namespace kovanta
