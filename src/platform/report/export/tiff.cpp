/*
 * Draws the pages of a report as images and puts them into one TIFF file, a directory for each
 * page. The file is built in a temporary folder, closed and read back as bytes.
 */
#include "platform/error.h"
#include "platform/files/files.h"
#include "platform/report/export/writers.h"

#include <QTemporaryDir>
#include <tiffio.h>

namespace kovanta {
namespace {

constexpr int resolution = 200;

bool addPage(TIFF* file, QImage image)
{
    // This format holds three bytes a pixel, as the tags for samples and bits below declare, so
    // its lines can be written as they are.
    image.convertTo(QImage::Format_RGB888);
    const std::pair<ttag_t, int> tags[]{{TIFFTAG_SUBFILETYPE, FILETYPE_PAGE},
                                        {TIFFTAG_IMAGEWIDTH, image.width()},
                                        {TIFFTAG_IMAGELENGTH, image.height()},
                                        {TIFFTAG_BITSPERSAMPLE, 8},
                                        {TIFFTAG_SAMPLESPERPIXEL, 3},
                                        {TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB},
                                        {TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG},
                                        {TIFFTAG_COMPRESSION, COMPRESSION_LZW},
                                        {TIFFTAG_ROWSPERSTRIP, 64},
                                        {TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH}};
    for (const auto& [tag, value] : tags)
        TIFFSetField(file, tag, value);
    // TIFFSetField takes variable arguments and reads the resolution as a double, so an int must
    // not be passed here.
    for (const ttag_t tag : {TIFFTAG_XRESOLUTION, TIFFTAG_YRESOLUTION})
        TIFFSetField(file, tag, double(resolution));
    for (int line = 0; line < image.height(); ++line)
        if (TIFFWriteScanline(file, image.scanLine(line), line) != 1)
            return false;
    // Finishes the page; the next tags begin a new one.
    return TIFFWriteDirectory(file) == 1;
}

} // namespace

QByteArray tiffOf(const Report& report, PageRange range, const PageProgress& progress)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("pages.tiff");
    std::unique_ptr<TIFF, void (*)(TIFF*)> file(TIFFOpen(QFile::encodeName(path), "w"), TIFFClose);
    report.forEachPage(range, progress, [&](int number) {
        // A file that could not be opened is noticed here, at the first page.
        if (!file || !addPage(file.get(), report.pageImage(number, resolution)))
            throw Error(ErrorCode::File, "Soubor " + path + " se nepodařilo zapsat.");
    });
    // Closing comes before reading, because the library may still have to write out the end of the
    // file.
    file.reset();
    return readFile(path);
}

} // namespace kovanta
