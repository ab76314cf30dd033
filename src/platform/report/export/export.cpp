/*
 * Turns a finished report into the bytes of a file in the format asked for. PDF and TIFF are made
 * page by page, while the other formats get one run of blocks that flowingBlocks collects from the
 * pages. The writers that know only lines of cells break these blocks up with flatLines, which
 * goes down through rows and boxes and hands position, fill and border on to the cells. The blocks
 * are passed as pointers, so the report has to outlive the writing.
 */
#include "platform/report/export/export.h"

#include "platform/error.h"
#include "platform/files/files.h"
#include "platform/report/export/writers.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

namespace kovanta {
namespace {

QByteArray pdfOf(const Report& report, PageRange range, const PageProgress& progress)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(dotsPerInch);
    if (!report.print(writer, range, progress))
        throw Error(ErrorCode::Internal, "Soubor PDF se nepodařilo sestavit.");
    return buffer.data();
}

/// For formats without pages: each block once, under the headings of the first page and above the foot of the last.
Blocks flowingBlocks(const Report& report, PageRange range, const PageProgress& progress)
{
    Blocks blocks, foot;
    report.forEachPage(range, progress, [&, isFirst = true](int number) mutable {
        // Emptied on each page, so that only the foot of the last page visited is left to go in
        // after the loop.
        foot.clear();
        for (const Slice& slice : report.page(number)) {
            // With three pages, the repeated headings come from the first one, the later two add
            // only what is not repeated, and backgrounds are left out throughout. The first page
            // is the first of the range, whatever its number.
            if (slice.band == Band::Kind::PageFoot)
                foot.push_back(slice.block);
            else if (slice.band != Band::Kind::Background && (isFirst || !slice.repeated))
                blocks.push_back(slice.block);
        }
        isFirst = false;
    });
    blocks.insert(blocks.end(), foot.begin(), foot.end());
    return blocks;
}

std::vector<FlatLine> flatLines(const Block& block, FlatCell around)
{
    const Style& style = block.style();
    // Left edges add up on the way down: a cell at 20 in a box at 100 starts at 120. A block
    // without a fill of its own shows the one around it.
    FlatCell cell{&block, around.left + block.rect.left(), style.fill.isValid() ? style.fill : around.fill,
                  style.border | around.border};
    const Element::Kind kind = block.element->kind;
    // A page number means nothing without pages, so such a block gives no line at all.
    if (kind == Element::Kind::Cell || kind == Element::Kind::Picture)
        return block.showsPageNumber ? std::vector<FlatLine>() : std::vector<FlatLine>(1, {cell});

    // The cells of a row can draw its top and bottom edges between them. A box may spread over
    // several lines, so its frame is not handed down.
    cell.border &= kind == Element::Kind::Row ? Qt::TopEdge | Qt::BottomEdge : Qt::Edges();
    std::vector<FlatLine> lines;
    for (const Block& child : block.children) {
        // In a row each child starts again at the first line, in a box below the lines so far. A
        // row of a two-line box and a cell gives two lines, the first of them with cells from
        // both.
        size_t at = kind == Element::Kind::Row ? 0 : lines.size();
        for (const FlatLine& line : flatLines(child, cell)) {
            lines.resize(std::max(lines.size(), at + 1));
            std::ranges::copy(line, std::back_inserter(lines[at++]));
        }
    }
    return lines;
}

} // namespace

std::vector<FlatLine> flatLines(const Block& block)
{
    return flatLines(block, {});
}

QByteArray pngOf(const QImage& picture)
{
    QBuffer buffer;
    picture.save(&buffer, "PNG");
    return buffer.data();
}

std::optional<ExportFormat> exportFormatOf(const QString& path)
{
    // Only the part after the last dot counts, and case does not matter: "a.b.Pdf" is a PDF.
    const QString extension = QFileInfo(path).suffix().toUpper();
    const std::pair<const char*, ExportFormat> formats[]{{"PDF", ExportFormat::Pdf},   {"HTM", ExportFormat::Html},
                                                         {"HTML", ExportFormat::Html}, {"DOC", ExportFormat::Doc},
                                                         {"XLS", ExportFormat::Xls},   {"TIFF", ExportFormat::Tiff},
                                                         {"TIF", ExportFormat::Tiff}};
    for (const auto& [known, format] : formats)
        if (extension == known)
            return format;
    return std::nullopt;
}

QByteArray exportReport(const Report& report, ExportFormat format, PageRange range, const PageProgress& progress)
{
    if (format == ExportFormat::Pdf)
        return pdfOf(report, range, progress);
    if (format == ExportFormat::Tiff)
        return tiffOf(report, range, progress);
    const Blocks blocks = flowingBlocks(report, range, progress);
    if (format == ExportFormat::Html)
        return htmlOf(report, blocks);
    return format == ExportFormat::Doc ? rtfOf(report, blocks) : xlsOf(blocks);
}

QByteArray appendedPdf(const QString& path, const QByteArray& added)
{
    // The folder goes with its files when the function ends, so the result is read into memory
    // before that.
    const QTemporaryDir folder;
    writeFile(folder.filePath("added.pdf"), added);
    // The order matters to pdfunite: the sources come first in the order of their pages, and the
    // last name is the file to write.
    const QStringList files{QFileInfo(path).absoluteFilePath(), folder.filePath("added.pdf"),
                            folder.filePath("all.pdf")};
    if (QProcess::execute("pdfunite", files) != 0)
        throw Error(ErrorCode::Format, "K souboru " + path + " se nepodařilo připojit další strany.");
    return readFile(files.last());
}

} // namespace kovanta
