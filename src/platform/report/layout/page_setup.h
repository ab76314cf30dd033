#pragma once

#include <QPageLayout>

#include <optional>

// The .FRX file of a layout: the section [page] and, in a standard layout, its entry of the [catalogue].
namespace kovanta {

/// Throws when the text does not start with the page set-up, or when a value is not valid.
QPageLayout parsePageSetup(const QString& text, const QString& file);

/// The text with the page set-up reduced to its orientation and margins, on A4, and so freed of what belongs to one
/// printer. Nothing when it does not start with the page set-up.
std::optional<QString> withoutPrinterSettings(const QString& text);

} // namespace kovanta
