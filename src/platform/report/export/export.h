#pragma once

#include "platform/report/report.h"

namespace kovanta {

enum class ExportFormat { Pdf, Html, Doc, Xls, Tiff };

/// The format that the extension of a file asks for.
std::optional<ExportFormat> exportFormatOf(const QString& path);

/// The content of the file. Throws.
QByteArray exportReport(const Report& report, ExportFormat format, PageRange range = {},
                        const PageProgress& progress = {});

/// The pages of the file followed by those of `added`. Throws when the file is no readable PDF.
QByteArray appendedPdf(const QString& path, const QByteArray& added);

} // namespace kovanta
